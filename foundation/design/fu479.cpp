// FU479: the straight plate bar with two upturned end legs, and its layer.
#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {

void FU479(BarRecord& Z, const WorkArray& work, const DesignRecord& R, std::int32_t& layer, float L, float& shape,
           float d) {
  const float c = R(8);
  Z(1) = 1.0f;
  shape = 1.0f;
  Z(2) = d;
  // Straight part: the dimension less both covers, cut to whole centimetres, in mm.
  Z(8) = num::store(10.0 * num::trunc(100.0 * (double(L) - 2.0 * c)));
  // End leg: 0.155 d + 0.005 m (0.165 d + 0.005 m from 2 cm on), cut to whole centimetres.
  const float f = d >= 2.0f ? 0.04f : 0.03f;
  Z(7) = num::store(-1000.0 * num::trunc(100.0 * (double(0.125f) * d + double(f) * d + double(0.005f))) / 100.0);
  Z(5) = num::store(1000.0 * num::cut5(c));
  // Total length in cm: the straight part and both legs, up to a multiple of 5 cm.
  Z(4) = num::store(num::ceil5(double(Z(8)) / 10.0 - double(0.2f) * Z(7)));
  Z(9) = num::store(double(Z(7)) + 10.0 * Z(4) - Z(8));
  if (layer == 0) layer = work(66) < work(67) ? 1 : 2;
  float height;
  if (layer == 2) {
    height = num::store(double(c) + d / 50.0);
    layer = 1;
  } else {
    height = num::store(double(c) + d / 200.0);
    layer = 2;
  }
  Z(6) = num::store(1000.0 * num::cut5(height));
}

}  // namespace tes
