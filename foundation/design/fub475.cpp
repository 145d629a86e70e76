// FUB475: the bar-choice dialog of the plate's bottom reinforcement.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"
#include "foundation/design/screen_text.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"

namespace tes {
namespace {

constexpr std::string_view kMasks = "boka2.msk";
constexpr std::int32_t kDialogMask = 2;

// A run of screen rows: the first row and how many follow from it.
struct Block {
  std::int32_t first, rows;
};

}  // namespace

// Shows the given, computed and chosen values and lets the user edit the answer. The values are
// only displayed; answer is the one result, and it keeps its old value when the user leaves
// without a new one.
void FUB475(std::int32_t dmin_mm, std::int32_t n, float dmax, float smin, float smax, float width, float areq,
            float provided, float s_computed, float d, float s, float& answer) {
  std::int32_t mode = 1;
  Eas();
  // The display uses other units than the arguments: diameters go from cm to mm, spacings from m
  // to cm, so 0.15 m shows as 15.0.
  std::int32_t dmax_mm = num::nint(10.0 * dmax), d_mm = num::nint(10.0 * d), count = n, dmin = dmin_mm;
  float smin_cm = num::store(100.0 * smin), smax_cm = num::store(100.0 * smax);
  float sc_cm = num::store(100.0 * s_computed), s_cm = num::store(100.0 * s);
  float w = width, ar = areq, ap = provided;
  for (;;) {
    // The dialog: the mask, then the three blocks of values.
    rdmsk(kMasks, kDialogMask);
    // One entry for each screen row, in display order and as wide as the 74 columns printed below.
    const std::vector<rt::Chars<74>> lines = {
        rt::Chars<74>(" VORGEGEBENE STANDARDWERTE"),
        screen_line("(' MINIMALER STABDURCHMESSER =',I4,                 ' mm    MIMIMALER STABABSTAND =',F7.1,"
                    "' cm')",
                    {rt::item(dmin), rt::item(smin_cm)}),
        screen_line("(' MAXIMALER STABDURCHMESSER =',I4,                 ' mm    MAXIMALER STABABSTAND =',F7.1,"
                    "' cm ')",
                    {rt::item(dmax_mm), rt::item(smax_cm)}),
        screen_line("(' ERRECHNETE WERTE',10X,                            '(IM STUETZENBEREICH AUF ',F8.1,' cm) ')",
                    {rt::item(w)}),
        screen_line("(' ERFORDERLICH        AS =',F7.2,                  ' cm2   VORHANDEN   AS        =',F7.1,"
                    "' cm2 ')",
                    {rt::item(ar), rt::item(ap)}),
        screen_line("(' ERRECHNETER STABABST.  =',F6.1,                  '  cm    ERRECHNETE STABANZAHL =   ',I4)",
                    {rt::item(sc_cm), rt::item(count)}),
        rt::Chars<74>(" GEWAEHLTE WERTE"),
        screen_line("(' STABDURCHMESSER           =',I4,                ' mm    STABABSTAND           =',F7.1,"
                    "' cm ')",
                    {rt::item(d_mm), rt::item(s_cm)}),
    };
    // Runs on across the blocks, whose 3 + 3 + 2 rows must match the eight entries of lines;
    // adding a line means changing a block too.
    std::size_t next = 0;
    for (const Block& b : {Block{5, 3}, Block{9, 3}, Block{13, 2}}) {
      Lmphel(b.first, 4, b.rows, 74, 0);
      for (std::int32_t r = 0; r < b.rows; ++r) Lmprin(17, 18, 4, b.first + r, 74, lines[next++].view(), 1);
      Lmphel(b.first, 4, b.rows, 74, 1);
    }
    // The answer field, edited until the end-of-mask prompt lets it go.
    bool redraw = false;
    while (!redraw) {
      // The field position comes from the mask, so row and column are read again on each round
      // instead of being fixed here.
      rdpull(1);
      const std::int32_t row = mskpar(1), column = mskpar(2);
      std::int32_t code = 0;
      float value = 0.0f;
      Numein(column, row, 2, "I1", answer, 1.0f, code, mode, value, 0.0f, 1.0f);
      // Code 2 asks for the field again, while code 5 leaves the inner loop so that mask and
      // values are drawn afresh.
      if (code == 2) continue;
      if (code == 5) {
        redraw = true;
        continue;
      }
      // Leaves at once, without storing value and without the closing prompt.
      if (code == 3) return;
      // Codes 1 and 4 keep the answer as it stands.
      if (code != 1 && code != 4) answer = value;
      // The prompt can change the code and send the user back; an answer stored above is then what
      // the field starts from.
      Endc(mode, code);
      if (code == 2) continue;
      if (code == 5) {
        redraw = true;
        continue;
      }
      return;
    }
  }
}

}  // namespace tes
