// Interpolation of a borehole height slot in the triangle net.
#include <cmath>
#include <cstdint>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/net_plane.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"

namespace tes {

namespace {
// Looks through the triangles in index order for the first one that contains the point, lays a
// plane through its three corner values and evaluates the plane there. The corner values come from
// a callback, so the search itself knows nothing of heights; Zkoten supplies one borehole height
// slot. When no triangle accepts the point, a message is shown, STATE becomes kStateFailed and
// value keeps what it held, so callers must check STATE before using it.
constexpr std::int32_t kTextOutsideHeights = 477;
constexpr float kAreaSlack = 0.05f;
}  // namespace

void net_plane(float px, float py, const std::function<float(long)>& corner, std::int32_t text, float& value) {
  const double x = px, y = py;
  for (long t = 1; t <= aqvocm.NT; ++t) {
    const long b1 = aqvocm.TRI1(t), b2 = aqvocm.TRI2(t), b3 = aqvocm.TRI3(t);
    const double x1 = aqvocm.BX(b1), y1 = aqvocm.BY(b1);
    const double x2 = aqvocm.BX(b2), y2 = aqvocm.BY(b2);
    const double x3 = aqvocm.BX(b3), y3 = aqvocm.BY(b3);
    const float d = static_cast<float>(y3 * x2 + y1 * x3 + y2 * x1 - y3 * x1 - y1 * x2 - y2 * x3);
    if (d == 0.0f) continue;  // corners on one line: no plane, no point inside
    const float a = static_cast<float>(std::fabs(d / 2.0));
    const float a1 = static_cast<float>(std::fabs(((y2 - y3) * x + (y3 - y) * x2 + (y - y2) * x3) / 2.0));
    const float a2 = static_cast<float>(std::fabs(((y3 - y1) * x + (y1 - y) * x3 + (y - y3) * x1) / 2.0));
    const float a3 = static_cast<float>(std::fabs(((y1 - y2) * x + (y - y1) * x2 + (y2 - y) * x1) / 2.0));
    // The areas the point forms with the three sides add up to a inside and to more outside. For
    // corners (0,0), (4,0), (0,3) a is 6: point (1,1) gives 6, point (4,3) gives 18. The slack is
    // an absolute area, and the negated test also skips NaN.
    if (!(static_cast<double>(a) + kAreaSlack >= static_cast<double>(a1) + a2 + a3)) continue;
    const double z1 = corner(b1), z2 = corner(b2), z3 = corner(b3);
    // The plane is z = pa + pb x + pc y; d keeps its sign, so either corner orientation works.
    const float pa = static_cast<float>((y3 * z1 * x2 + z2 * y1 * x3 + z3 * y2 * x1 - z3 * y1 * x2 - y2 * z1 * x3 -
                                         y3 * z2 * x1) / d);
    const float pb = static_cast<float>((y3 * z2 + z3 * y1 + y2 * z1 - z2 * y1 - z3 * y2 - y3 * z1) / d);
    const float pc = static_cast<float>((z3 * x2 + z1 * x3 + z2 * x1 - z1 * x2 - z2 * x3 - z3 * x1) / d);
    value = static_cast<float>(static_cast<double>(pc) * y + static_cast<double>(pb) * x + pa);
    return;
  }
  Winclr(0, 4);
  Winerr(text, text);
  Winclr(0, 4);
  aqvocm.STATE = kStateFailed;
}

void Zkoten(float& x, float& y, std::int32_t& c, float& value) {
  const long slot = c;
  net_plane(x, y, [slot](long b) { return aqvocm.HT(b, slot); }, kTextOutsideHeights, value);
}

}  // namespace tes
