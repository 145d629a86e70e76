// FU470: the vertical wall bars of pocket and block footings.
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {

namespace {
using num::store;
// Half centimetres below, in mm.
float half_mm(double cm) { return store(10.0 * num::half(cm)); }
}  // namespace

void FU470(const BarRecord& G, const rt::Array<float, 17>& Q, const DesignRecord& R, float& n, float /*unused1*/,
           float& d, float& c, float& e, float& o, float& s, float& se, float& t, float& u, float N3, float s_max,
           float k, float d_min, float /*unused2*/, float& area) {
  c = e = s = se = t = u = 0.0f;
  o = store(double(R(19)) - R(20) + R(35));
  const bool kind3 = G(1) > 2.5f;
  const long nb = ruquer.n;
  if (nb < 1) {
    n = d = area = 0.0f;
    return;
  }
  float limit = 6.0f;
  double a = 0.0;
  // Each bar from the first: the count from its start up to the limit. Past the last bar the
  // limit rises by 2 while the pocket depth holds that many bars; otherwise the last bar takes
  // limit + 1 bars.
  for (long i = 1;; ++i) {
    const float di = store(ruquer.diameter(i) / 10.0);
    a = kind3 ? double(ruquer.area(i)) : 2.0 * ruquer.area(i);
    bool found = false;
    if (!(di < d_min)) {
      float cnt = kind3 ? N3 : 3.0f;
      while (!(double(cnt) * a > double(Q(1)) / 2.0) && cnt <= limit) cnt = store(double(cnt) + 1.0);
      if (cnt <= limit) {
        n = cnt;
        found = true;
      }
    }
    if (found || i == nb) {
      d = di;
      area = ruquer.area(i);
      if (found) break;
      if (di > 0.0f && double(R(20)) / di >= limit) {
        limit = store(double(limit) + 2.0);
        i = 0;
        continue;
      }
      n = store(double(limit) + 1.0);
      break;
    }
  }
  if (!kind3 && Q(2) > 0.0001f && k != 1.0f && o > -5.0f) {
    c = store(num::trunc(double(Q(2)) / 2.0 / a) + 1.0);
    if (c >= 2.0f) {
      double tt = 100.0 * R(3) + 4.0, uu = tt, ss = (double(R(19)) / 3.0) / (double(c) - 1.0);
      if (o > 0.0f) {
        tt += o;
        ss = ((double(R(19)) - o) / 3.0) / (double(c) - 1.0);
      }
      s = half_mm(ss);
      t = half_mm(tt);
      u = half_mm(uu);
      if (s > s_max) t = 0.0f;
      if (double(t) - u > s_max && s_max > 0.0f) {
        e = store(num::trunc((double(t) - u) / s_max));
        se = s_max;
        u = store(double(t) - double(s_max) * e);
      }
    }
  }
}

}  // namespace tes
