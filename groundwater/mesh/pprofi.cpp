// Borehole markers: a square per borehole with its name or number beside it.
#include <string>

#include "groundwater/mesh/mesh_plots.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "legacy/graphics.h"

namespace tes {

void Pprofi(std::int32_t& mode, float& h, std::int32_t& marker, std::int32_t& text) {
  for (int b = 1; b <= aqvocm.NB; ++b) {
    float x = aqvocm.BX(b), y = aqvocm.BY(b);
    if (b > 1 && x == aqvocm.BX(b - 1) && y == aqvocm.BY(b - 1)) continue;
    const float corners[4][2] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
    for (int i = 0; i < 4; ++i) {
      gracom.X(i + 1) = corners[i][0];
      gracom.Y(i + 1) = corners[i][1];
    }
    Grapfl(4, marker, marker, 1);
    std::string label;
    if (mode == 1) {
      label = std::string(aqvocm.BNAME(b).view());
    } else {
      // "(I2)" into three characters, a zero byte third, shifted left when led by a blank.
      label = b < 10 ? std::string(1, static_cast<char>('0' + b)) : std::to_string(b % 100);
      label.push_back('\0');
    }
    Gratxt(0, 0, x + 2 * h, y, 2, label, text, 1, 0);
  }
}

}  // namespace tes
