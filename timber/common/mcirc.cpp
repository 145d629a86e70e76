// Mcirc: a turned ellipse arc on the screen or into the metafile.
#include <cmath>

#include "framework/project/metafile.h"
#include "framework/project/metafile_impl.h"
#include "incl/metcom.h"
#include "timber/common/dimension.h"

namespace tes {

namespace {

constexpr std::int32_t kArcRecord = 15;
constexpr double kDegreesPerRadian = 180.0 / 3.1415927;

}  // namespace

void Mcirc(float step, float x, float y, float a, float b, float start, float sweep, float rot) {
  const double R = metcom.rotation;
  const double c = std::cos(R), s = std::sin(R);
  const auto xc = static_cast<float>(c * x - s * y);
  const auto yc = static_cast<float>(s * x + c * y);
  const auto total = static_cast<float>(double(rot) + R);
  if (metcom.screen != 0) {
    // The pen goes to the arc's first point (Mmove turns it by R like the centre).
    const double u = a * std::cos(double(start)), v = b * std::sin(double(start));
    const double cr = std::cos(double(rot)), sr = std::sin(double(rot));
    Mmove(static_cast<float>(x + cr * u - sr * v), static_cast<float>(y + sr * u + cr * v));
    std::int32_t drawn = 0;
    Okreis(step, xc, yc, a, b, start, sweep, total, drawn);
    return;
  }
  metafile_detail::write_record(kArcRecord, {step, xc, yc, a, b, start, sweep,
                                             static_cast<float>(double(total) * kDegreesPerRadian)});
}

}  // namespace tes
