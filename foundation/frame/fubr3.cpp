// FUBR3: the foot of a corner starter bar.
#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"

namespace tes {

using num::store;

void FUBR3(float& work, const SideFlags& flags, float LX, float LY, float CX, float CY, float c, float BX, float BY,
           float cc, float d, float& flag, float& angle, float pi, float& s, float corner, float& free,
           float& work2) {
  const int n = num::nint(corner);
  const double e = double(cc) + c + d;
  const double p = CX > LX / 2.0 ? BX / 2.0 + CX : double(LX) - CX + BX / 2.0;
  // The x-foot runs from the -x corners in +x (angle 0), from the +x corners in -x (pi); the
  // y-foot from the -y corners in +y (pi/2), from the +y corners in -y (3 pi/2).
  const bool low_x = n == 1 || n == 2;
  const bool low_y = n == 1 || n == 4;
  const int x_side = low_x ? 2 : 4;
  const int y_side = low_y ? 1 : 3;
  const double x_angle = low_x ? 0.0 : double(pi);
  const double x_free = low_x ? double(LX) - CX + BX / 2.0 - e : BX / 2.0 + CX - e;
  const double y_angle = low_y ? pi / 2.0 : 3.0 * pi / 2.0;
  const double q = low_y ? double(LY) - CY + BY / 2.0 : BY / 2.0 + CY;
  const double y_free = q - e;
  const float fx = flags(x_side), fy = flags(y_side);
  const double tx = num::trunc(fx), ty = num::trunc(fy);
  bool x_foot;
  if (ty != 0.0) {
    x_foot = true;
  } else if (tx != 0.0) {
    x_foot = false;
  } else {
    x_foot = n == 4 ? p < q : !(p < q);
    if (n != 4 && x_foot && fy == 0.1f && fx != 0.1f) x_foot = false;
    if ((n == 2 || n == 4) && !x_foot && fx == 0.1f && fy != 0.1f) x_foot = true;
  }
  if (x_foot) {
    angle = store(x_angle);
    free = store(x_free);
    flag = fx;
  } else {
    angle = store(y_angle);
    free = store(y_free);
    flag = fy;
  }
  s = (n == 1 || n == 3) && flags(5) != 0.0f ? 1.0f : 0.0f;
  work = store(p);
  work2 = store(q);
}

}  // namespace tes
