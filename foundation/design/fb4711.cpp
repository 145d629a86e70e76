// FB4711: the bar and the count a side of the bent-up bars.
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"
#include "framework/screen/screen.h"
#include "rt/units.h"

namespace tes {
namespace {

void no_room_message(float d, std::string_view direction, float top_level) {
  Fnw(5, 15, 34, "BEI ERMITTLUNG DER SCHUBBEWEHRUNG ");
  rt::Chars<64> line;
  std::int32_t dmm = num::nint(10.0 * d);
  rt::Chars<16> name(direction);
  const rt::Item items[] = {rt::item(dmm), rt::item(name)};
  rt::write_internal(line.ref(), "('KEIN PLATZ FUER VERANKERUNG VON D=',I3,            ' PARALLEL ',A)", items);
  Fnw(5, 16, 64, line.view());
  rt::Chars<37> level;
  float top = top_level;
  const rt::Item li[] = {rt::item(top)};
  rt::write_internal(level.ref(), "('O.K.-BIEGEBEWEHRUNG  (MM)',F12.3)", li);
  Fnw(5, 17, 37, level.view());
}

}  // namespace

// Mode 0 starts at the last bar of the shared block, mode 1 one below the previous i. From there
// it walks down while two bars are enough. A count of 0 on return reports failure.
void FB4711(float areq, float d_lim, float& usable, float& d, float& quarter, float& provided, float top_level,
            std::string_view direction, std::int32_t& n, std::int32_t mode, std::int32_t& i, bool messages) {
  if (mode == 0)
    i = ruquer.n;
  else
    i = std::max<std::int32_t>(i - 1, 1);
  struct Kept {
    std::int32_t n, i;
    float d, provided;
  };
  // Remembers the latest bar that managed with two. With a quarter of 3.0 and areas 2.01, 1.54 and
  // 1.13, the last needs three, so the 1.54 bar is restored.
  bool kept = false;
  Kept k{};
  for (;;) {
    d = num::store(ruquer.diameter(i) / 10.0);
    const float a = ruquer.area(i);
    n = 2;
    // Set again for each bar, because F4712 clears it when an anchorage does not fit.
    usable = 1.0f;
    provided = num::store(double(n) * a);
    quarter = num::store(double(areq) / 4.0);
    while (provided < quarter) {
      ++n;
      provided = num::store(double(n) * a);
      // Bars thicker than d_lim may go on counting beyond 20; the others give up there.
      if (n > 20 && !(d > d_lim)) {
        if (messages) no_room_message(d, direction, top_level);
        n = 0;
        return;
      }
    }
    if (n == 2) {
      kept = true;
      k = {n, i, d, provided};
      if (i > 1) {
        --i;
        continue;
      }
    }
    if (kept) {
      n = k.n;
      i = k.i;
      d = k.d;
      provided = k.provided;
    }
    return;
  }
}

}  // namespace tes
