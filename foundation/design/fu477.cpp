// FU477: the shape of a bent-up bar from its bar record.
#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {
namespace {

// A rise cut to whole millimetres, with 0.1 on its magnitude.
float rise(double mm) { return num::store(num::trunc(mm) + 0.1); }

}  // namespace

void FU477(BarRecord& G, rt::Array<float, 15>& shape, float x_c) {
  if (G(7) <= 0.0f) G(5) = num::store(1000.0 * x_c - G(11) / 2.0 - G(9) - G(8));
  shape(1) = num::store(10.0 * G(2));
  shape(2) = G(1);
  shape(3) = 0.0f;
  shape(4) = G(7);
  shape(5) = rise(double(G(8)) * G(16));
  shape(6) = G(8);
  shape(7) = -rise(G(10));
  shape(8) = G(9);
  shape(9) = G(11);
  shape(10) = rise(G(12));
  shape(11) = G(13);
  shape(12) = -rise(double(G(14)) * G(17));
  shape(13) = G(14);
  shape(14) = 0.0f;
  shape(15) = -G(15);
}

}  // namespace tes
