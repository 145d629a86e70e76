// Bkn4zf: the large drawing window of the options dialog.
#include "foundation/detail/boka3.h"
#include "foundation/detail/drawing.h"
#include "framework/screen/screen.h"
#include "incl/tes_mqw.h"
#include "ostrel/tabframe.h"

namespace tes {

void Bkn4zf(std::int32_t options, std::int32_t& status) {
  std::int32_t l = 0, t = 0, r = 0, b = 0;
  ostrel::TAB_N1(l, t, r, b, tes_mqw.res);
  Lmumra(4, 4, 21, 75, l - 3, t, r + 4, b - 3, 2, -4);
  rt::Chars<14> name;
  status = 0;
  bknzf(12.0f, 31.0f, 213.0f, 123.0f, 0, options, name, status);
}

}  // namespace tes
