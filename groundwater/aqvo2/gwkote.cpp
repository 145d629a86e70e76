// Interpolation of the boreholes' first value in the triangle net.
#include <cstdint>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/net_plane.h"
#include "incl/aqvocm.h"

namespace tes {

namespace {
constexpr std::int32_t kTextOutsideValues = 478;
}

void Gwkote(float& x, float& y, float& value) {
  net_plane(x, y, [](long b) { return aqvocm.BVA(b); }, kTextOutsideValues, value);
}

}  // namespace tes
