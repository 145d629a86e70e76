// BKNGBH: the overall values of a bar position from its shape and legs.
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/frame/conversion.h"
#include "incl/bokbew.h"

namespace tes {

// Derives two overall dimensions and the bar length of position p from its legs and writes them to
// the first three words of its PSR row. The legs start at word 5, so the results never overwrite
// their own input. For shape 3, legs 200, 3000 and 150 give 3000, 200 and 3350.
void BKNGBH(long p) {
  auto& PSR = bokbew.PSR;
  auto L = [&](long k) { return double(PSR(p, 4 + k)); };
  double o1 = PSR(p, 1), o2 = PSR(p, 2), o3 = PSR(p, 3);
  auto hyp = [](double a, double b) { return std::sqrt(a * a + b * b); };
  switch (bokbew.PSC(p, 1)) {
    case 1: o1 = L(1); o2 = 0.0; o3 = L(1); break;
    case 2: o1 = L(2); o2 = L(1); o3 = L(1) + L(2); break;
    case 3: o1 = L(2); o2 = std::max(L(1), L(3)); o3 = L(1) + L(2) + L(3); break;
    case 4: o1 = L(3); o2 = std::max(L(2), L(4)); o3 = L(1) + L(2) + L(3) + L(4) + L(5); break;
    case 5: o1 = L(1); o2 = L(1); o3 = double(num::kPi5) * L(1) + 2.0 * L(2); break;
    case 6: o1 = L(1); o2 = L(2); o3 = 2.0 * (L(1) + L(2) + L(3)); break;
    case 7: o1 = L(1) + L(3) + L(4); o2 = L(2); o3 = hyp(L(1), L(2)) + hyp(L(2), L(4)) + L(3); break;
    case 8:
      o1 = std::max(L(1), L(5));
      o2 = std::max({L(2), L(3), L(4)});
      o3 = 2.0 * L(1) + L(2) + L(3) + L(4) + 2.0 * L(5);
      break;
    case 9: o1 = L(1) + L(2); o2 = L(3); o3 = hyp(L(2), L(3)) + L(1); break;
    case 10: o1 = L(1) + L(2) + L(4); o2 = L(3); o3 = hyp(L(2), L(3)) + L(1) + L(4); break;
    case 11:
      o1 = L(1) + 2.0 * L(2) + L(4) + L(5);
      o2 = L(3);
      o3 = 2.0 * hyp(L(2), L(3)) + L(1) + L(4) + L(5);
      break;
    // Leg 5 counts by magnitude, so a negative one still lengthens the bar.
    case 12: o1 = L(1); o2 = L(2); o3 = L(1) + 2.0 * (L(2) + L(3) + L(4) + std::abs(L(5))); break;
    case 13: {
      // Shape 13 holds n corner points as x, y pairs. Without points the results are zero and no
      // leg is read.
      const long n = bokbew.PSC(p, 2);
      if (n == 0) {
        o1 = o2 = o3 = 0.0;
        break;
      }
      double min_x = L(1), max_x = L(1), min_y = L(2), max_y = L(2), sum = 0.0;
      for (long j = 1; j < n; ++j) {
        const double x = L(1 + 2 * j), y = L(2 + 2 * j);
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
        // Adds the distance to the previous point. Points (0, 0), (300, 0) and (300, 400) give
        // extents 300 and 400 and length 700.
        sum += hyp(x - L(2 * j - 1), y - L(2 * j));
      }
      o1 = max_x - min_x;
      o2 = max_y - min_y;
      o3 = sum;
      break;
    }
    default: break;  // other shape codes keep their values
  }
  PSR(p, 1) = num::store(o1);
  PSR(p, 2) = num::store(o2);
  PSR(p, 3) = num::store(o3);
}

}  // namespace tes
