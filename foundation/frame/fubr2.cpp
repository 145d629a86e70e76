// FUBR2: the foot of a starter bar between the corners of a side.
#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"

namespace tes {

using num::store;

// Works out angle and free length of the foot for a bar on one side, then the flag that applies to
// it, the pair value and the alternating mark s. The last two choices lean on a running counter
// per side in flags(5 + n), read on entry and raised by one on exit. Bars of a side must therefore
// be passed in order, one call each.
void FUBR2(float side, SideFlags& flags, float& free, float LX, float LY, float CX, float CY, float c, float BX,
           float BY, float cc, float d, float& flag, float& angle, float pi, float& s, float& pair, float pair1,
           float pair2) {
  const int n = num::nint(side);
  const double e = double(cc) + c + d;
  switch (n) {
    case 1: angle = store(pi / 2.0); free = store(double(LY) - CY + BY / 2.0 - e); break;
    case 2: angle = 0.0f; free = store(double(LX) - CX + BX / 2.0 - e); break;
    case 3: angle = store(3.0 * pi / 2.0); free = store(BY / 2.0 + CY - e); break;
    default: angle = pi; free = store(BX / 2.0 + CX - e); break;
  }
  const long counter = 5 + n;
  std::int32_t k = num::itrunc(flags(counter));
  auto t = [&](long i) { return num::trunc(flags(i)); };
  const float own = flags(n);
  const bool y_side = n == 1 || n == 3;
  const long neighbour = y_side ? 2 : 1;
  flag = own;
  // The side keeps its own flag if that is 0.1 or agrees in whole part with the neighbour.
  // Otherwise the counter's parity picks an adjacent side, which counts only with whole part 0:
  // side 1 with k = 7 takes flags(2).
  if (!(own == 0.1f || t(n) == t(neighbour))) {
    if (y_side) {
      if (k % 2 == 0 && t(4) == 0.0) {
        flag = t(4) == t(n) ? own : flags(4);
      } else if (k % 2 != 0 && t(2) == 0.0) {
        flag = flags(2);
      }
    } else {
      if (k % 2 != 0 && t(3) == 0.0) {
        flag = t(3) == t(n) ? own : flags(3);
      } else if (k % 2 == 0 && t(1) == 0.0) {
        flag = flags(1);
      }
    }
  }
  pair = y_side ? pair2 : pair1;
  s = 0.0f;
  if (flags(5) == 1.0f) {
    if (pair <= 2.0f) {
      const float other = n == 1 || n == 2 ? flags(3) : flags(4);
      if (double(other) == num::trunc(other)) s = 1.0f;
    } else {
      // The pattern repeats after 12, so k and the stored counter drop together: 13 becomes 1, and
      // 2 is stored on exit.
      if (k > 12) {
        k -= 12;
        flags(counter) = store(double(flags(counter)) - 12.0);
      }
      const bool first_pattern = n == 1 || n == 4;  // 2, 3, 6, 7, 10, 11
      if (k < 1 || k > 12) {
        s = 1.0f;
      } else {
        // For k = 6 the phase is 1, a middle one: s is 1 on sides 1 and 4, 0 on sides 2 and 3.
        const int phase = (k - 1) % 4;  // 0 1 2 3 for k = 1 2 3 4, 5 6 7 8, ...
        const bool middle = phase == 1 || phase == 2;
        s = middle == first_pattern ? 1.0f : 0.0f;
      }
    }
  }
  flags(counter) = store(double(flags(counter)) + 1.0);
}

}  // namespace tes
