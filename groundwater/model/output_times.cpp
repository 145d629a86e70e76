// The time arithmetic of the time control: the end time, the output times of the equal and
// the quadratic modes, and the split of a time into hours, minutes and seconds.
#include "groundwater/model/gw_model.h"

namespace tes {

std::int64_t end_time_seconds(const Aqvocm& m) {
  return 3600LL * m.TC(1) + 60LL * m.TC(2) + m.TC(3);
}

void split_time(float t, std::int32_t& h, std::int32_t& min, std::int32_t& s) {
  const double x = t;
  h = static_cast<std::int32_t>(x / 3600.0);
  min = static_cast<std::int32_t>((x - 3600.0 * h) / 60.0);
  s = static_cast<std::int32_t>(x - 3600.0 * h - 60.0 * min);
}

void split_output_times(Aqvocm& m) {
  for (int k = 1; k <= m.NZ; ++k) split_time(m.TZ(k), m.TZH(k), m.TZM(k), m.TZS(k));
}

void compute_output_times(Aqvocm& m) {
  // The chapter keeps NZ at least 1; below that there is no time to compute.
  if (m.NZ < 1 || (m.TC(4) != kTimesEqual && m.TC(4) != kTimesQuadratic)) return;
  const std::int64_t t = end_time_seconds(m);
  if (m.TC(4) == kTimesEqual) {
    const std::int64_t step = t / m.NZ;  // whole seconds
    for (int i = 1; i <= m.NZ; ++i) m.TZ(i) = static_cast<float>(i * step);
  } else {
    for (int i = 1; i <= m.NZ; ++i) {
      const double f = static_cast<double>(i) / static_cast<double>(m.NZ);
      m.TZ(i) = static_cast<float>(static_cast<double>(t) * f * f);
    }
  }
  split_output_times(m);
}

}  // namespace tes
