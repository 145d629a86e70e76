// Bkn4zw: the small drawing window of the placement editor, beside the table's panel.
#include "foundation/detail/boka3.h"
#include "foundation/detail/drawing.h"
#include "framework/screen/screen.h"
#include "incl/tes_mqw.h"
#include "ostrel/tabframe.h"
#include "timber/common/pomoc.h"

namespace tes {

void Bkn4zw(std::int32_t options) {
  std::int32_t l = 0, t = 0, r = 0, b = 0;
  ostrel::TAB_N4(l, t, r, b, tes_mqw.res);
  Lmumra(12, 15, 23, 78, l, t, r, b - 1, 2, -4);
  rt::Chars<14> name;
  std::int32_t status = 0;
  bknzf(46.0f, 16.0f, 186.0f, 75.0f, 0, options, name, status);
  if (status == 1) Pomoc(-87);
}

}  // namespace tes
