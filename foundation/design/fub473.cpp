// FUB473: the two bar marks of the ring bars from FUB472's position table.
#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {

bool FUB473(RingShape& S, PlacementRow& P, rt::Array<float, 6>& marks, const RingTable& T, DesignResults& res) {
  P(7) = num::store(kDesignPi / 2.0);
  P(8) = 0.0f;
  auto put = [&](float count, float spacing, float x, float y) {
    P(2) = count;
    P(3) = spacing;
    P(4) = x;
    P(5) = y;
    return res.append_row(P);
  };
  // Two marks: groups 1 and 4 (legs T(9)), groups 2 and 3 (legs T(19)).
  for (int mark = 0; mark < 2; ++mark) {
    const long a = mark == 0 ? 0 : 10, b = mark == 0 ? 30 : 20;
    marks(6) = num::store(double(marks(6)) + 1.0);
    P(1) = marks(6);
    if (!put(T(a + 3), T(a + 4), T(a + 1), T(a + 2))) return false;
    if (T(a + 5) >= 0.5f && !put(T(a + 5), T(a + 6), T(a + 7), T(a + 8))) return false;
    if (T(b + 5) >= 0.5f && !put(T(b + 5), T(b + 6), T(b + 7), T(b + 2))) return false;
    if (!put(T(b + 3), T(b + 4), T(b + 1), T(b + 2))) return false;
    S(5) = float(10 * num::nint(T(a + 9) / 10.0));
    S(7) = -S(5);
    if (!res.append_shape(num::itrunc(P(1)), S.data(), 12)) return false;
  }
  return true;
}

}  // namespace tes
