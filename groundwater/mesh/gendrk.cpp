// The triangle net over the boreholes, grown from the lowest edge: every open edge takes
// the borehole nearest to its midpoint that is not collinear with it, repeats no
// triangle and whose connection to the midpoint crosses no existing triangle edge; the
// two new edges are stacked (last in, first out) for later.
#include <cmath>
#include <vector>

#include "groundwater/mesh/mesh.h"
#include "incl/aqvocm.h"

namespace tes {

namespace {

constexpr float kSteep = 1.0e11f;      // slope mark of a (nearly) vertical pair
constexpr int kMaxStack = 200;

struct Pt {
  float x, y;
};

Pt bore(int b) { return {aqvocm.BX(b), aqvocm.BY(b)}; }

float slope(Pt a, Pt b) {
  double dx = static_cast<double>(a.x) - b.x;
  if (std::fabs(dx) <= 1.0e-5) return kSteep;
  return static_cast<float>((static_cast<double>(a.y) - b.y) / dx);
}

float dist(Pt a, Pt b) {
  double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool triangle_exists(int p, int q, int k) {
  auto in = [&](int c) { return c == p || c == q || c == k; };
  for (int t = 1; t <= aqvocm.NT; ++t)
    if (in(aqvocm.TRI1(t)) && in(aqvocm.TRI2(t)) && in(aqvocm.TRI3(t))) return true;
  return false;
}

int corner(int t, int i) {
  int c = i == 0 ? aqvocm.TRI1(t) : i == 1 ? aqvocm.TRI2(t) : aqvocm.TRI3(t);
  return c;
}

// Whether the line from the midpoint m towards k crosses an edge of an existing triangle
// between them. When k lies exactly above or below the midpoint, the midpoint moves to
// 0.55 of the way from p to q, for the rest of this edge's search.
bool crosses_net(Pt& m, Pt p, Pt q, Pt k) {
  for (int t = 1; t <= aqvocm.NT; ++t) {
    for (int i = 0; i < 3; ++i) {
      Pt o = m;
      if (k.x == m.x) {
        m.x = static_cast<float>(p.x + 0.55 * (static_cast<double>(q.x) - p.x));
        m.y = static_cast<float>(p.y + 0.55 * (static_cast<double>(q.y) - p.y));
      }
      float s = slope(m, k);
      Pt a = bore(corner(t, i)), b = bore(corner(t, (i + 1) % 3));
      float xs = 0, ys = 0;
      std::int32_t result = 0;
      sc7000(o.x, o.y, s, a.x, a.y, b.x, b.y, xs, ys, result);
      if (result != 1) continue;
      Pt x{xs, ys};
      float d1 = dist(x, k), d2 = dist(x, m), d3 = dist(m, k);
      if (d3 - 0.01f > d1 && d3 - 0.01f > d2) return true;
    }
  }
  return false;
}

// The borehole of smallest y among those other than b0 on one side of it (first on ties).
int lowest_beside(int b0, bool right) {
  int best = 0;
  float best_y = kSteep;
  for (int b = 1; b <= aqvocm.NB; ++b) {
    if (b == b0) continue;
    bool side = right ? aqvocm.BX(b) >= aqvocm.BX(b0) : aqvocm.BX(b) <= aqvocm.BX(b0);
    if (side && aqvocm.BY(b) < best_y) {
      best_y = aqvocm.BY(b);
      best = b;
    }
  }
  return best_y > 1.0e10f ? 0 : best;
}

}  // namespace

void Gendrk() {
  aqvocm.NT = 0;
  int nb = aqvocm.NB < 0 ? 0 : (aqvocm.NB > kMaxBoreholes ? kMaxBoreholes : aqvocm.NB);
  if (nb < 3) return;
  int b0 = 1;
  for (int b = 2; b <= nb; ++b)
    if (aqvocm.BY(b) < aqvocm.BY(b0)) b0 = b;
  int b1 = lowest_beside(b0, true);
  if (b1 == 0) b1 = lowest_beside(b0, false);
  if (b1 == 0) return;

  std::vector<std::pair<int, int>> stack;
  int p = b0, q = b1;
  for (;;) {
    Pt pp = bore(p), pq = bore(q);
    Pt m{static_cast<float>((static_cast<double>(pq.x) + pp.x) / 2), static_cast<float>((static_cast<double>(pq.y) + pp.y) / 2)};
    float s = slope(pp, pq);
    float best_d = kSteep;
    int best = 0;
    for (int k = 1; k <= nb; ++k) {
      if (k == p || k == q) continue;
      Pt pk = bore(k);
      float d = dist(m, pk);
      if (!(best_d > d)) continue;
      if (std::fabs(s - slope(pp, pk)) < 0.01f || std::fabs(s - slope(pq, pk)) < 0.01f) continue;
      if (triangle_exists(p, q, k)) continue;
      if (crosses_net(m, pp, pq, pk)) continue;
      best_d = d;
      best = k;
    }
    if (best != 0 && (aqvocm.NT == 0 || !triangle_exists(p, q, best))) {
      ++aqvocm.NT;
      aqvocm.TRI1(aqvocm.NT) = p;
      aqvocm.TRI2(aqvocm.NT) = q;
      aqvocm.TRI3(aqvocm.NT) = best;
      if (aqvocm.NT >= kMaxTriangles) return;
      if (static_cast<int>(stack.size()) + 2 <= kMaxStack) {
        stack.emplace_back(p, best);
        stack.emplace_back(q, best);
      }
    }
    if (stack.empty()) return;
    p = stack.back().first;
    q = stack.back().second;
    stack.pop_back();
  }
}

}  // namespace tes
