// BKN4SD: the section-position dialog: where the sections along y and x and the plan cut
// the footing (JOBR(52), JOBR(53), JOBR(54)), each refused outside the footing's box.
#include <algorithm>
#include <string_view>

#include "foundation/detail/boka3.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/fundih.h"
#include "incl/mpull.h"
#include "incl/tes_mqw.h"
#include "ostrel/tabframe.h"
#include "timber/common/pomoc.h"

namespace tes {

namespace {

constexpr std::string_view kMaskFile = "BOKARECH.MSK";
constexpr std::int32_t kFieldColumn = 51;
constexpr std::int32_t kFirstFieldRow = 11;

// Whether value v of field k (1 x, 2 y, 3 z) lies in the footing's box.
bool inside(std::int32_t k, float v) {
  const FootingBox box = footing_box();
  const std::size_t axis = k == 1 ? 0 : k == 2 ? 1 : 2;
  return v >= box.lo[axis] && v <= box.hi[axis];
}

}  // namespace

void BKN4SD() {
  rdmsk(kMaskFile, 45);
  std::int32_t l = 0, t = 0, r = 0, b = 0;
  ostrel::TAB_N1(l, t, r, b, tes_mqw.res);
  static constexpr std::int32_t kSlots[3] = {11, 9, 11};
  for (std::int32_t k = 0; k < 3; ++k) Lmumra(7, 21, 15, 60, l + k, t + k, r - k, b - k, kSlots[k], 2);
  Lmtueb(9, 30, 17, msktxt(1).view().substr(0, 17));
  for (std::int32_t k = 0; k < 3; ++k) {
    Lmprin(1, 2, 22, kFirstFieldRow + k, 38, msktxt(2 + k).view().substr(0, 38), 1);
  }

  std::int32_t mode = 1;  // first shown, then edited from the first field
  std::int32_t k = 1;
  for (;;) {
    if (k <= 3) {
      float& value = fundih.JOBR(51 + k);
      mpull.help_no = -75;
      std::int32_t code = 0;
      float result = value;
      rt::Chars<80> text;
      Fne(kFieldColumn, kFirstFieldRow + k - 1, 4, "f6.3", value, 'N', value, "", code, mode, result, text.ref());
      if (mode == 1) {
        // The display pass: every field shown once.
        if (++k > 3) {
          Endc(mode, code);
          k = 1;
        }
        continue;
      }
      switch (code) {
        case 0:
          if (!inside(k, result)) {
            Pomoc(-14);
            continue;
          }
          value = result;
          ++k;
          break;
        case 4: ++k; break;
        case 2: k = k == 1 ? 1 : k - 1; break;
        case 5: k = 1; break;
        case 1: k = 4; break;
        case 3: mpull.help_no = 0; return;
        default: ++k; break;
      }
      continue;
    }
    // The end-of-mask keys: 4 waits again, 2 and 5 go back to x.
    std::int32_t code = 4;
    while (code == 4) Endc(mode, code);
    if (code != 2 && code != 5) break;
    k = 1;
  }
  mpull.help_no = 0;
}

}  // namespace tes
