// BKN3Z: the window of the bar-position editor that shows the dimensioned sketch of one
// bar position, redrawn until the user leaves it.
#include <string>

#include "foundation/detail/boka3.h"
#include "framework/project/metafile.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/mpull.h"
#include "incl/tes_mqw.h"
#include "ostrel/tabframe.h"
#include "rt/units.h"

namespace tes {

namespace {
constexpr std::int32_t kSketchHelp = -63;
}  // namespace

void BKN3Z(std::int32_t r) {
  rdmsk("BOKARECH.MSK", 32);
  std::int32_t t1 = 0, t2 = 0, t3 = 0, t4 = 0;
  ostrel::TAB_N4(t1, t2, t3, t4, tes_mqw.res);
  // The three frames share one cell range and nest: from call to call the first two offsets grow
  // by one and the last two shrink by one.
  Lmumra(3, 3, 22, 77, t1 - 2, t2, t3, t4, 1, 4);
  Lmumra(3, 3, 22, 77, t1 - 1, t2 + 1, t3 - 1, t4 - 1, 9, 4);
  Lmumra(3, 3, 22, 77, t1, t2 + 2, t3 - 2, t4 - 2, 1, 4);
  rt::Chars<80> title = msktxt(1);
  rt::Chars<2> number;
  std::int32_t rr = r;
  const rt::Item items[] = {rt::item(rr)};
  (void)rt::write_internal(number.ref(), "(i2)", items);
  std::string text(title.view());
  // Offset 37 is the 38th character, so the number fills the last two of the 39 characters shown;
  // position 7 gives " 7".
  text.replace(37, 2, number.view());
  Lmtueb(5, 18, 39, text);

  std::int32_t mode = 1, code = 0;
  while (true) {
    mpull.help_no = kSketchHelp;
    Endc(mode, code);
    // Codes 2, 4 and 5 keep the window open; any other code ends it.
    if (code != 2 && code != 4 && code != 5) return;
    // Only code 2 or 5 with a mode other than 1 reaches the redraw.
    if (code == 4 || mode == 1) continue;
    Metini(10, " ", 0, 0.0f, 0.0f, 0.0f, 0.0f);
    // The final 0 leaves out the listing header.
    Bkn3zd(25.0f, 27.0f, 193.0f, 114.0f, r, 0);
    Metend();
  }
}

}  // namespace tes
