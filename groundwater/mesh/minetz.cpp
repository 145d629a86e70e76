// The domain quadrilateral over the boreholes: hull chains, the largest trapezoid with
// vertical sides among 16 by 16 trial positions, widened until its edges are at most 30
// degrees steep (at most 20 passes). Trials and chain values are kept in double and only
// the result is rounded: in float the 0.0001 inset would vanish at survey coordinates.
#include <cmath>
#include <vector>

#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/mesh_work.h"

namespace tes {

using namespace mesh;

namespace {

constexpr double kPi = 3.1415925;   // as the angle formula has always used it
constexpr int kTrials = 16;
constexpr int kMaxPasses = 20;
constexpr double kMaxAngle = 30.0;

struct Point {
  double x, y;
};

DomainSearch search;

// Lower chain: from the start point rightwards, always to the candidate of smallest slope
// (straight down counts as -1e11; the first of equal slopes stays).
std::vector<Point> lower_chain(int start) {
  std::vector<Point> chain;
  int p = start;
  chain.push_back({aqvocm.BX(p), aqvocm.BY(p)});
  for (int step = 0; step < aqvocm.NB; ++step) {
    double px = aqvocm.BX(p), py = aqvocm.BY(p);
    int best = 0;
    double best_slope = 0;
    for (int b = 1; b <= aqvocm.NB; ++b) {
      double x = aqvocm.BX(b), y = aqvocm.BY(b);
      if (x == px && y == py) continue;
      if (!(x > px || (x == px && y < py))) continue;
      double s = x == px ? -1e11 : (y - py) / (x - px);
      if (best == 0 || s < best_slope) {
        best = b;
        best_slope = s;
      }
    }
    if (best == 0) break;
    p = best;
    chain.push_back({aqvocm.BX(p), aqvocm.BY(p)});
  }
  return chain;
}

// Upper chain: from the lower chain's last point leftwards, always to the candidate of
// largest reversed slope (straight up counts as +1e11).
std::vector<Point> upper_chain(const Point& from) {
  std::vector<Point> chain{from};
  double px = from.x, py = from.y;
  for (int step = 0; step < aqvocm.NB; ++step) {
    int best = 0;
    double best_slope = 0;
    for (int b = 1; b <= aqvocm.NB; ++b) {
      double x = aqvocm.BX(b), y = aqvocm.BY(b);
      if (x == px && y == py) continue;
      if (!(x < px || (x == px && y > py))) continue;
      double s = x == px ? 1e11 : (py - y) / (x - px);
      if (best == 0 || s > best_slope) {
        best = b;
        best_slope = s;
      }
    }
    if (best == 0) break;
    px = aqvocm.BX(best);
    py = aqvocm.BY(best);
    chain.push_back({px, py});
  }
  return chain;
}

double interpolate(const Point& a, const Point& b, double x) {
  return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x);
}

// Lower chain at x: the segment with left end below x and right end not below x (the last
// such when last is set, else the first).
bool lower_at(const std::vector<Point>& chain, double x, bool last, double& y) {
  bool found = false;
  for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
    if (chain[j].x < x && x <= chain[j + 1].x) {
      y = interpolate(chain[j], chain[j + 1], x);
      found = true;
      if (!last) break;
    }
  }
  return found;
}

// Upper chain (walked leftwards) at x: the segment whose end is not above x and whose
// start is above x.
bool upper_at(const std::vector<Point>& chain, double x, bool last, double& y) {
  bool found = false;
  for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
    if (chain[j + 1].x <= x && x < chain[j].x) {
      y = interpolate(chain[j], chain[j + 1], x);
      found = true;
      if (!last) break;
    }
  }
  return found;
}

double angle_of(double dy, double dx) { return std::fabs(std::atan(dy / dx)) * 180.0 / kPi; }

void set_quadrilateral(double xl, double xr, double bl, double tl, double br, double tr) {
  nc() = 1;
  nr() = 1;
  xcol(0) = static_cast<float>(xl);
  xcol(1) = static_cast<float>(xr);
  ynode(0, 0) = static_cast<float>(bl);
  ynode(1, 0) = static_cast<float>(tl);
  ynode(0, 1) = static_cast<float>(br);
  ynode(1, 1) = static_cast<float>(tr);
}

// The borehole box, widened by 1 on each side where it is flat.
void set_box_domain() {
  float x0 = 1e11f, x1 = -1e11f, y0 = 1e11f, y1 = -1e11f;
  for (int b = 1; b <= aqvocm.NB; ++b) {
    x0 = std::fmin(x0, aqvocm.BX(b));
    x1 = std::fmax(x1, aqvocm.BX(b));
    y0 = std::fmin(y0, aqvocm.BY(b));
    y1 = std::fmax(y1, aqvocm.BY(b));
  }
  if (aqvocm.NB < 1) x0 = x1 = y0 = y1 = 0;
  if (x1 == x0) {
    x0 = -raise_by(-x0, 1);
    x1 = raise_by(x1, 1);
  }
  if (y1 == y0) {
    y0 = -raise_by(-y0, 1);
    y1 = raise_by(y1, 1);
  }
  set_quadrilateral(x0, x1, y0, y1, y0, y1);
  aqvocm.TOPANG = 0;
}

}  // namespace

namespace mesh {

const DomainSearch& last_domain_search() { return search; }

bool find_domain() {
  search = {};
  int start = 0;
  double xmin = 1e11, xmax = -1e11;
  for (int b = 1; b <= aqvocm.NB; ++b) {
    if (aqvocm.BX(b) < xmin) {
      xmin = aqvocm.BX(b);
      start = b;
    }
    if (aqvocm.BX(b) > xmax) xmax = aqvocm.BX(b);
  }
  if (start == 0) {
    set_box_domain();
    return false;
  }
  std::vector<Point> lower = lower_chain(start);
  std::vector<Point> upper = upper_chain(lower.back());

  double range = xmax - xmin;
  double e = range / 100.0;
  double f = range / 10000.0;
  double best_xl = 0, best_xr = 0, bl = 0, tl = 0, br = 0, tr = 0;
  for (int pass = 0;; ) {
    search.passes = pass + 1;
    search.spacing = e;
    double best_area = 0;
    for (int i = 0; i < kTrials; ++i) {
      double xl = (xmin - f + 0.0001) + i * e + f;
      double ybl, ytl;
      if (!lower_at(lower, xl, true, ybl) || !upper_at(upper, xl, true, ytl)) continue;
      for (int k = 0; k < kTrials; ++k) {
        double xr = (xmax + f - 0.0001) - k * e - f;
        double ybr, ytr;
        if (!lower_at(lower, xr, false, ybr) || !upper_at(upper, xr, false, ytr)) continue;
        double area = ((ytr - ybr) + (ytl - ybl)) / 2.0 * (xr - xl);
        if (area > best_area) {
          best_area = area;
          best_xl = xl;
          best_xr = xr;
          bl = ybl;
          tl = ytl;
          br = ybr;
          tr = ytr;
        }
      }
    }
    if (!(best_area > 0)) {
      set_box_domain();
      return false;
    }
    double top = angle_of(tr - tl, best_xr - best_xl);
    double bottom = angle_of(br - bl, best_xr - best_xl);
    aqvocm.TOPANG = static_cast<float>(top);
    if (top <= kMaxAngle && bottom <= kMaxAngle) break;
    e *= 1.2;
    ++pass;
    if (pass >= kMaxPasses) break;
  }
  set_quadrilateral(best_xl, best_xr, bl, tl, br, tr);
  // A quadrilateral that is flat once rounded to the mesh's precision spans nothing.
  if (!(ynode(1, 0) > ynode(0, 0)) && !(ynode(1, 1) > ynode(0, 1))) {
    set_box_domain();
    return false;
  }
  return true;
}

}  // namespace mesh

void Minetz(std::int32_t& mode) {
  find_domain();
  if (mode != 0) Pkonel();
}

void Kkonin(float& x, float& y, std::int32_t& result) {
  double x0 = xcol(0), x1 = xcol(1);
  double bottom = ynode(0, 0) + (static_cast<double>(ynode(0, 1)) - ynode(0, 0)) / (x1 - x0) * (x - x0);
  double top = ynode(1, 0) + (static_cast<double>(ynode(1, 1)) - ynode(1, 0)) / (x1 - x0) * (x - x0);
  bool inside = x0 <= x && x <= x1 && bottom <= y && y <= top;
  result = inside ? 0 : 1;
}

}  // namespace tes
