// FUB471: bar choice from the working bar table (diameter and count).
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {
namespace {

// The values of the current bar, taken afresh each time a bar is taken.
struct Choice {
  float areq, nmax, nmin, hook_room, width, count_step, area_factor;
  float count = 0.0f;
  float d = 0.0f, a1 = 0.0f, h = 0.0f;
  float nb = 0.0f;  // bars that fit across the width

  void take(long i) {
    d = ruquer.diameter(i);
    const float dc = num::store(d / 10.0);
    a1 = num::store(double(area_factor) * ruquer.area(i));
    const float p = dc > 2.0f ? num::store(2.0 * dc) : num::store(double(dc) + 2.0);
    nb = num::store(num::trunc((double(width) - dc) / p) + 1.0);
    h = d < 20.0f ? num::store(2.0 * d + 4.0 * d) : num::store(2.0 * d + 7.0 * d);
  }
  bool enough() const { return double(count) * a1 >= areq; }
  // Counts are compared as whole numbers.
  bool fits_max(double c) const { return num::nint(c) <= num::nint(nmax); }
};

}  // namespace

void FUB471(float& diameter, float& count, float areq, float& dmin, float& dmax, float nmin, float nmax,
            float hook_room, float width, float mode, float count_step, float area_factor) {
  Choice ch{areq, nmax, nmin, hook_room, width, count_step, area_factor};
  const long n = ruquer.n;
  auto fail = [&] {
    diameter = 0.0f;
    count = 0.0f;
  };
  ch.count = nmin;
  if (n < 1) return fail();
  if (ruquer.diameter(1) > dmin) dmin = ruquer.diameter(1);
  if (ruquer.diameter(n) < dmax) dmax = ruquer.diameter(n);
  if (dmin > dmax) dmax = dmin;

  long start = 1;
  while (start <= n && ruquer.diameter(start) < dmin) ++start;
  if (start > n) return fail();

  long i = start;
  ch.take(i);
  diameter = ch.d;
  auto done = [&] {
    diameter = ch.d;
    count = ch.count;
  };

  if (mode <= 0.5f) {
    for (;;) {
      // Smallest diameter that is enough with the current count, up to the largest permitted.
      while (i < n && ruquer.diameter(i + 1) <= dmax && !ch.enough()) ch.take(++i);
      if (!ch.enough()) {
        while (!ch.enough()) {
          if (!ch.fits_max(double(ch.count) + ch.count_step)) return fail();
          ch.count = num::store(double(ch.count) + ch.count_step);
        }
        i = start;
        ch.take(i);
        continue;
      }
      if (ch.hook_room >= ch.h) return done();
      if (!ch.fits_max(double(ch.count) + 2.0)) return fail();
      ch.count = num::store(double(ch.count) + 2.0);
      i = start;
      ch.take(i);
    }
  }

  // Mode 1. A (bar, count) reached a second time would repeat the same search for ever: the
  // hook remedy sets the count afresh from the area, so that is a hook that cannot fit.
  std::vector<std::pair<long, float>> seen;
  for (;;) {
    if (double(ch.nb) * ch.a1 > areq) ch.count = num::store(num::trunc(double(areq) / ch.a1) + 1.0);
    if (num::nint(ch.count) < num::nint(nmin)) ch.count = nmin;
    if (num::nint(ch.count) > num::nint(nmax)) ch.count = nmax;
    const std::pair<long, float> state{i, ch.count};
    if (std::find(seen.begin(), seen.end(), state) != seen.end()) return fail();
    seen.push_back(state);
    if (ch.enough()) {
      if (ch.hook_room >= ch.h) return done();
      if (!ch.fits_max(double(ch.count) + 2.0)) return fail();
      ch.count = num::store(double(ch.count) + 2.0);
      i = start;
      ch.take(i);
      continue;
    }
    if (ch.fits_max(double(ch.count) + ch.count_step)) {
      ch.count = num::store(double(ch.count) + ch.count_step);
      if (i >= n) return fail();
      ch.take(++i);
      continue;
    }
    if (ch.d >= dmax) return fail();
    ch.count = nmin;
    if (i >= n) return fail();
    ch.take(++i);
  }
}

}  // namespace tes
