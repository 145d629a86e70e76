// The bottom reinforcement of the footing plate (phase 5 of FUNB47): per direction one bar over
// the column, bar groups across the eight zones, merged into placement rows of one bar mark
// with a straight bar with two end legs.
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"
#include "incl/bokbew.h"

namespace tes {
namespace {

using num::store;

struct Group {
  float start = 0.0f;
  float spacing = 0.0f;
  float count = 0.0f;
  bool empty() const { return count == 0.0f; }
};

// Five groups a side at most: one per zone and the one bar of the end adjustment.
constexpr int kSideGroups = 5;

// The smallest count 1 to 100 whose area reaches areq; 0 for nothing required, 101 when 100
// bars are not enough.
std::int32_t bars_for(double areq, float a1) {
  if (areq <= 0.0) return 0;
  for (std::int32_t n = 1; n <= 100; ++n)
    if (double(n) * a1 >= areq) return n;
  return 101;
}

// One direction of the plate.
struct Direction {
  Direction(const PlateInput& input, float cover, float length, float diameter, float area)
      : in(input), B(input.B), A(input.A), c(cover), L(length), d(diameter), a1(area) {}
  const PlateInput& in;
  const ZoneWidths& B;
  const ZoneAreas& A;
  float c, L;         // cover and the footing dimension across the zones (m)
  float d, a1;        // the chosen bar (cm, cm2)
  float Wh1 = 0;        // zone widths of side 1, edge to column axis

  // The walk of one side.
  float W = 0, x = 0, s = 0, n = 0, Aprev = 0, carry = 0, Areq = 0, extent = 0, Wh = 0;
  bool changed = false, edge = false, side1 = true;
  Group groups[kSideGroups];
  int ngroups = 0;
  bool overflow = false;

  // Largest n (0 to 100) with n s < W - x.
  float bars_that_fit() const {
    const double room = double(W) - x;
    std::int32_t k = 0;
    while (k < 100 && double(k + 1) * s < room) ++k;
    return float(k);
  }

  void add_group(const Group& g) {
    if (ngroups >= kSideGroups) {
      overflow = true;
      return;
    }
    groups[ngroups++] = g;
  }

  void close_group() {
    Group g;
    g.start = side1 ? store(double(Wh1) - x) : store(double(Wh1) + x - extent);
    g.spacing = s;
    g.count = n;
    const float e1 = store(double(c) + 1.5 * d / 100.0);
    if (g.start < e1) {
      const float shift = store(double(e1) - g.start);
      g.start = e1;
      if (n > 1.0f) {
        x = in.literal_edge_shift ? store(double(x) + shift) : store(double(x) - shift);
        g.spacing = store(num::trunc(1000.0 * (double(g.spacing) - double(shift) / n)) / 1000.0);
        s = g.spacing;
      }
    }
    const float e2 = store(double(L) - c - 1.5 * d / 100.0);
    const float last = store(double(g.start) + (double(g.count) - 1.0) * g.spacing);
    if (last > e2) {
      if (n <= 1.0f) {
        g.start = e2;
      } else {
        const float over = store(double(last) - e2);
        g.start = store(double(g.start) - over);
        x = store(double(x) - over);
        g.spacing = store(num::trunc(1000.0 * (double(g.spacing) - double(over) / g.count)) / 1000.0);
        s = g.spacing;
      }
    }
    add_group(g);
  }

  void remove_last_group() {
    if (ngroups > 0) --ngroups;
  }

  void one_more_bar(float r) {
    s = r;
    x = store(std::fabs(double(x)) + r);
    n = 1.0f;
    extent = 0.0f;
    close_group();
  }

  // End the side: the last group, then the end adjustment (bars are taken off the last group
  // until the room left to the usable end exceeds 5 cm or one bar remains).
  void end_side() {
    for (;;) {
      x = store(double(x) + double(n) * s);
      extent = store((double(n) - 1.0) * s);
      close_group();
      const float s_old = s;
      const float r = store(num::cut5(double(Wh) - x - c - double(0.03f) * d));
      if (r > 0.05f) return one_more_bar(r);
      if (n >= 2.0f) {
        remove_last_group();
        x = store(double(x) - double(n) * s_old);
        s = s_old;
        n = store(double(n) - 1.0);
        continue;
      }
      remove_last_group();
      if (r >= 0.0f) return one_more_bar(r);
      s = s_old;
      close_group();
      return;
    }
  }

  void finish_side(long ke) {
    if (B(ke) == 0.0f) {
      add_group({});
      add_group({});
      return;
    }
    n = bars_that_fit();
    end_side();
  }

  // Walks one side from zone ks (next to the column) to ke with step sigma.
  void walk(long ks, long ke, long sigma, float s0, bool edge_on) {
    ngroups = 0;
    Aprev = 0.0f;
    carry = 0.0f;
    W = 0.0f;
    s = s0;
    x = store(s / 2.0);
    n = 0.0f;
    changed = false;
    edge = edge_on;
    side1 = sigma < 0;
    Wh = 0.0f;
    for (long j = 0; j < 4; ++j) Wh = store(double(Wh) + B(ks + sigma * j));
    long k = ks;
    while (sigma > 0 ? k <= ke : k >= ke) {
      W = store(double(W) + B(k));
      const bool unchanged = A(k) == Aprev || (B(k) > 0.0f && B(k) <= s);
      if (unchanged) {
        const float lim = edge ? store(double(Wh) - c - double(0.03f) * d)
                               : store(double(Wh) - c - double(0.03f) * d - s);
        W = std::min(W, lim);
        if (!(B(k) < 0.01f)) {
          Areq = store(double(B(k)) * A(k));
          Aprev = A(k);
          n = bars_that_fit();
          changed = false;
          carry = store(double(carry) + double(n) * a1 - Areq);
          if (k == ke || W == lim) return end_side();
        }
      } else {
        Areq = store(double(B(k)) * A(k) - carry);
        changed = true;
        n = float(bars_for(Areq, a1));
        if (k != ks) s = n == 0.0f ? B(k) : store(num::cut5(double(B(k)) / n));
        const long kn = k + sigma;
        const bool second_or_third = k == ks + sigma || k == ks + 2 * sigma;
        if (n == 1.0f && second_or_third && B(kn) >= 0.01f) {
          // One bar in the second or third zone: the next zone is taken in.
          Areq = store(double(Areq) + double(B(kn)) * A(kn));
          n = float(bars_for(Areq, a1));
          const float Wz = store(double(B(k)) + B(kn));
          s = store(num::cut5(double(Wz) / n));
          if (s > in.smax) {
            n = float(num::nint(double(Wz) / in.smax + double(0.25f)));
            s = store(num::cut5(double(Wz) / n));
          }
          k = kn;
          W = store(double(W) + B(kn));
        }
        if (s > in.smax) {
          s = in.smax;
          n = bars_that_fit();
        }
      }
      // Advance.
      if (k == ke) return finish_side(ke);
      if (B(k) == 0.0f) {
        add_group({});
        k += sigma;
        continue;
      }
      const float provided = store(double(n) * a1);
      x = k == ks ? store(double(x) + (double(n) - 1.0) * s) : store(double(x) + double(n) * s);
      extent = store((double(n) - 1.0) * s);
      if (changed) carry = store(double(provided) - Areq);
      Aprev = A(k);
      close_group();
      k += sigma;
    }
  }
};

// The fixed table spot of each side's groups: side 1's group j is direction group 6 - j, side
// 2's group j is 5 + j; groups a side did not produce stay empty.
void store_groups(WorkArray& work, long base, const Direction& dir, bool side1) {
  for (int j = 1; j <= kSideGroups; ++j) {
    const long g = side1 ? 6 - j : 5 + j;
    const Group grp = j <= dir.ngroups ? dir.groups[j - 1] : Group{};
    work(base + 3 * (g - 1) + 1) = grp.start;
    work(base + 3 * (g - 1) + 2) = grp.spacing;
    work(base + 3 * (g - 1) + 3) = grp.count;
  }
}

Group group_at(const WorkArray& work, long base, long g) {
  return {work(base + 3 * (g - 1) + 1), work(base + 3 * (g - 1) + 2), work(base + 3 * (g - 1) + 3)};
}

struct Plate {
  const PlateInput& in;
  WorkArray& work;
  std::int32_t& mark;
  std::int32_t& layer;
  DesignResults& res;
  const BarChoiceDialog& dialog;
  std::string& fault;
  BarRecord& G;
  rt::Array<float, 2> laid{};  // the diameter (cm) of each direction's bars, 0 without bars

  // Bar choice over the column zones a, a + 1: the bar (table index) and the column spacing.
  // Returns 0 with i = 0 when the column zones require nothing (the direction gets no bars).
  std::int32_t choose(long a, long& i, float& d, float& a1, float& s) {
    const ZoneWidths& B = in.B;
    const ZoneAreas& A = in.A;
    const float areq = store(double(B(a)) * A(a) + double(B(a + 1)) * A(a + 1));
    const float w = store(100.0 * (double(B(a)) + B(a + 1)));
    const long nb = ruquer.n;
    i = 1;
    while (i < nb && store(ruquer.diameter(i) / 10.0) < in.dmin) ++i;
    float provided = 0.0f;
    for (;;) {
      d = store(ruquer.diameter(i) / 10.0);
      a1 = ruquer.area(i);
      const std::int32_t n = bars_for(areq, a1);
      if (n == 0) {
        i = 0;
        return 0;
      }
      provided = n <= 100 ? store(double(n) * a1) : store(100.0 * a1);
      s = store(num::cut5((double(B(a)) + B(a + 1)) / n));
      const float s_computed = s;
      // The bar at Dmax, or the largest bar of the table not above it, ends the walk.
      const bool at_dmax = d == in.dmax || i >= nb || store(ruquer.diameter(i + 1) / 10.0) > in.dmax;
      bool accept = false;
      if (!(s < in.smin)) {
        bool step6 = at_dmax;
        if (!step6) {
          const double per_metre = double(a1) / double(0.15f);
          if (!(per_metre < A(a - 3) || per_metre < A(a + 4))) {
            if (A(a) > 3.14f) {
              step6 = true;
            } else {
              s = std::min(s, in.smax);
              accept = true;
            }
          }
        }
        if (step6) {
          if (s <= in.smax)
            accept = true;
          else
            s = in.smax;
        }
      }
      if (accept) return 0;
      if (at_dmax || (provided > areq && s >= in.smax)) {
        float answer = 1.0f;
        dialog(num::nint(10.0 * in.dmin), n, in.dmax, in.smin, in.smax, w, areq, provided, s_computed, d, s, answer);
        return answer == 1.0f ? 0 : kDesignLeft;
      }
      ++i;
    }
  }

  std::int32_t direction(int dirno) {
    const bool first = dirno == 1;
    const long a = first ? 4 : 12;
    const long base = first ? 0 : 30;
    const float c = in.R(8);
    const float L = first ? in.R(1) : in.R(2);
    if (first) work(kWorkLevel) = store(1000.0 * c);
    long i = 0;
    float d = 0, a1 = 0, s0 = 0;
    if (const std::int32_t st = choose(a, i, d, a1, s0); st != 0) return st;
    if (i == 0) return 0;  // nothing required over the column: no bar mark in this direction

    Direction dir(in, c, L, d, a1);
    dir.Wh1 = 0.0f;
    for (long k = a - 3; k <= a; ++k) dir.Wh1 = store(double(dir.Wh1) + in.B(k));
    auto close_to = [&](long other, long lo, long hi) {
      for (long k = lo; k <= hi; ++k)
        if (std::fabs(double(in.A(other)) - in.A(k)) < 0.5) return true;
      return false;
    };
    // The second direction's edge variant: side 1 looks at its outer zone, side 2 at its column zone.
    const bool edge1 = !first && close_to(9, 10, 12);
    const bool edge2 = !first && close_to(13, 14, 16);
    dir.walk(a, a - 3, -1, s0, edge1);
    if (dir.overflow) return refuse("Zu viele Stabgruppen.");
    store_groups(work, base, dir, true);
    dir.walk(a + 1, a + 4, +1, s0, edge2);
    if (dir.overflow) return refuse("Zu viele Stabgruppen.");
    store_groups(work, base, dir, false);

    float shape = 0.0f;
    FU479(G, work, in.R, layer, first ? in.R(2) : in.R(1), shape, d);
    PlacementRow row;
    row(7) = first ? store(kDesignPi / 2.0) : 0.0f;
    row(first ? 5 : 4) = G(5);
    row(6) = store(double(G(6)) - G(7));
    row(8) = 0.0f;
    ++mark;
    row(1) = float(mark);

    // Merge runs of equal spacing; an empty group breaks a run.
    long cur = 1;
    Group merged = group_at(work, base, 1);
    for (long g = 1; g <= 10; ++g) {
      const Group gi = group_at(work, base, g);
      if (gi.empty()) {
        cur = g + 1;
        if (cur <= 10) merged = group_at(work, base, cur);
        continue;
      }
      if (g < 10) {
        const Group next = group_at(work, base, g + 1);
        if (gi.spacing == next.spacing && !next.empty()) {
          merged.count = store(double(merged.count) + next.count);
          continue;
        }
      }
      if (const std::int32_t st = emit(row, merged, L, first); st != 0) return st;
      if (g < 10) {
        cur = g + 1;
        merged = group_at(work, base, cur);
      }
    }

    const float sh[6] = {store(10.0 * G(2)), G(1), 0.0f, G(7), G(8), G(9)};
    if (!res.append_shape(mark, sh, 6)) return refuse("Die Ergebnisfelder reichen f\x81r die Biegeformen nicht aus.");
    work(kWorkLevel) = store(double(work(kWorkLevel)) + sh[0]);
    laid(dirno) = d;
    return 0;
  }

  std::int32_t emit(PlacementRow& row, const Group& g, float L, bool first) {
    if (num::nint(g.count) > kCodeMax) return refuse("Mehr als 127 St\x84" "be in einer Verlegung.");
    row(2) = g.count;
    row(3) = store(1000.0 * g.spacing);
    const float p0 = store(1000.0 * num::cut5(g.start));
    row(first ? 4 : 5) = p0;
    const float q = p0;
    const double end = 1000.0 * L - 10.0;
    if (double(q) + (double(g.count) - 1.0) * row(3) > end && g.count > 1.0f)
      row(3) = store(num::trunc(1000.0 * (end - q) / (double(g.count) - 1.0)) / 1000.0);
    if (!res.append_row(row)) return refuse("Die Ergebnisfelder reichen f\x81r die Verlegungen nicht aus.");
    return 0;
  }

  std::int32_t refuse(const char* why) {
    fault = why;
    return kDesignRefused;
  }
};

}  // namespace

std::int32_t plate_reinforcement(const PlateInput& in, WorkArray& work, std::int32_t& mark, std::int32_t& layer,
                                 DesignResults& res, const BarChoiceDialog& dialog, std::string& fault,
                                 BarRecord* bar, rt::Array<float, 2>* diameters) {
  BarRecord own;
  if (ruquer.n < 1 || ruquer.n > kRoundSteelBars) {
    fault = "Die Rundstahlliste hat keine St\x84" "be.";
    return kDesignRefused;
  }
  Plate plate{in, work, mark, layer, res, dialog, fault, bar ? *bar : own};
  for (int dirno = 1; dirno <= 2; ++dirno)
    if (const std::int32_t st = plate.direction(dirno); st != 0) return st;
  if (diameters) *diameters = plate.laid;
  return 0;
}

}  // namespace tes
