// Field states of a new page.
#include <cstdint>

#include "incl/wincom.h"
#include "legacy/pages.h"

namespace tes {

// Resets the entries of fields 1 to n, inverts the order list and zeroes the graphics window's
// corners, which Winclr takes as a window never set.
void Vuxe01(std::int32_t help, std::int32_t n, Paracm::Ints& helps, Paracm::Ints& enabled, const Paracm::Ints& order,
            Paracm::Ints& inverse, Paracm::Ints& marks, Paracm::Ints& edited) {
  for (std::int32_t i = 1; i <= n; ++i) {
    helps(i) = help;
    enabled(i) = 1;
    marks(i) = 0;
    edited(i) = kFreeSlot;
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t p = order(i);
    // Entry 2 naming field 7 gives inverse(7) = 2; numbers outside the page are skipped.
    if (p >= 1 && p <= kPageItems) inverse(p) = i;
  }
  wincom.ROW1(kGraphicsWindow) = 0;
  wincom.COL1(kGraphicsWindow) = 0;
  wincom.ROW2(kGraphicsWindow) = 0;
  wincom.COL2(kGraphicsWindow) = 0;
}

}  // namespace tes
