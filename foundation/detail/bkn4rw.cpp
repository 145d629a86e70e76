// Bkn4rw: the fault mark of a placement row at column 6 of its screen row: "*" when the
// placement fails the placement test. The empty row below the placements gets no mark.
#include "foundation/detail/boka3.h"
#include "framework/screen/screen.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"

namespace tes {

void Bkn4rw(std::int32_t i, std::int32_t screen_row) {
  std::int32_t fault = 0;
  if (i >= 1 && i <= fundih.JOBI(61) && i <= kPlacements) Bkn4pt(i, fault);
  if (fault != 0) Lmprin(16, 2, 6, screen_row, 1, "*", 1);
  else Lmprin(1, 2, 6, screen_row, 1, " ", 1);
}

}  // namespace tes
