// The number of a triangle at the centroid of its corners.
#include <string>

#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"
#include "legacy/graphics.h"

namespace tes {

void Pldrnr(std::int32_t& t, std::int32_t& k1, std::int32_t& k2, std::int32_t& k3, std::int32_t& pen) {
  for (std::int32_t k : {k1, k2, k3})
    if (k < 1 || k > aqvocm.NB || k > kMaxBoreholes) return;
  float x = static_cast<float>((static_cast<double>(aqvocm.BX(k1)) + aqvocm.BX(k2) + aqvocm.BX(k3)) / 3);
  float y = static_cast<float>((static_cast<double>(aqvocm.BY(k1)) + aqvocm.BY(k2) + aqvocm.BY(k3)) / 3);
  // "(I2,A1)": the number in two places and a zero byte, shifted left over a leading blank.
  std::string label = t >= 0 && t <= 99 ? std::to_string(t) : std::string("**");
  if (label.size() < 2) label.insert(0, 1, ' ');
  label.push_back('\0');
  if (label[0] == ' ') label.erase(0, 1);
  Gratxt(0, 0, x, y, 2, label, pen, 1, 1);
}

}  // namespace tes
