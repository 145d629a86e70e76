// VERAL0: the anchorage value of a steel value in a concrete class.
#include "foundation/common/numbers.h"
#include "foundation/frame/schedule.h"

namespace tes {

float VERAL0(std::int32_t kind, float concrete_class, float value) {
  double v = double(value) / 7.0 / (1.0 + double(0.4f) * num::trunc(concrete_class / 10.0));
  if (kind == 2) v *= 2.0;
  return num::store(v);
}

}  // namespace tes
