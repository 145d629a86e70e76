// The triangle net: a polygon through the three corner boreholes of every triangle.
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "legacy/graphics.h"

namespace tes {

namespace {
constexpr std::int32_t kOutlineOnly = 0;
constexpr std::int32_t kHatched = 3;

bool is_borehole(std::int32_t k) { return k >= 1 && k <= aqvocm.NB && k <= kMaxBoreholes; }
}  // namespace

void Pdrnet(std::int32_t& pen, std::int32_t& fill, std::int32_t& number) {
  for (std::int32_t t = 1; t <= aqvocm.NT && t <= kMaxTriangles; ++t) {
    std::int32_t k[3] = {aqvocm.TRI1(t), aqvocm.TRI2(t), aqvocm.TRI3(t)};
    // A corner that names no borehole (a damaged or half-edited table) leaves it out.
    if (!is_borehole(k[0]) || !is_borehole(k[1]) || !is_borehole(k[2])) continue;
    for (int i = 0; i < 3; ++i) {
      gracom.X(i + 1) = aqvocm.BX(k[i]);
      gracom.Y(i + 1) = aqvocm.BY(k[i]);
    }
    Grapfl(3, pen, fill, fill == 0 ? kOutlineOnly : kHatched);
    if (number != 0) Pldrnr(t, k[0], k[1], k[2], pen);
  }
}

}  // namespace tes
