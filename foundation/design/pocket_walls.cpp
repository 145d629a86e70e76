// The pocket walls of pocket footings (kind 2) and block footings (kind 3): the horizontal bars
// of both wall pairs, the ring bars of a pocket footing and the vertical bars of the walls.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {
namespace {

using num::store;

// Works out the bars in the walls of a pocket and hands them to the caller's results as placement
// rows and bending shapes. run() settles the areas, picks a bar for each wall pair, then lays pair
// 1, pair 2, the ring bars and the vertical bars in that order. The order counts: the steps share
// p.row, p.K and the mark counter, pair_two() adds to the K(2) left by pair_one(), and rings()
// needs a leg saved from pair 1's shape. A laying step that returns false ends the run with its
// reason in fault, while a pair without a bar is left out.
float half_mm(double cm) { return store(10.0 * num::half(cm)); }

// The centred spacing of n bars over a width b in a pocket of width w: spacing s, offset o.
void centred(float n, double b, double w, float& s, float& o) {
  s = store(b / (double(n) + 1.0));
  const std::int32_t k = num::nint(n);
  // Both branches put the middle of the row at w / 2, where an even count has a gap and an odd
  // count has a bar. With b = 100 and w = 160, n = 4 gives s = 20 and bars from 80 - (20 + 10) =
  // 50 to 110; n = 3 gives s = 25 and bars at 55, 80 and 105.
  if (k % 2 == 0) o = store(w / 2.0 - ((double(n) / 2.0 - 1.0) * s + s / 2.0));
  else o = store(w / 2.0 - ((double(n) - 1.0) / 2.0) * s);
}

struct Walls {
  PocketWalls& p;
  std::string& fault;
  const DesignRecord& R;
  bool kind2;
  // FU470 fills these in run(). nw and dw are the count and the diameter in cm for the vertical
  // bars; (c, su, t) and (e, se, u) are two further groups, each as count, spacing and level.
  float nw = 0, dw = 0, q = 0, c = 0, e = 0, o = 0, su = 0, se = 0, t = 0, u = 0;
  float rw = 1.0f;
  float dA = 0, nA = 0, rA = 1.0f, dB = 0, nB = 0, rB = 1.0f;
  bool pair1 = false, pair2 = false;
  float n_centre = 0;  // the count of pair 1's centre row
  float leg6 = 0;      // shape value 6 of pair 1's bars, for the ring bars
  float b = 0, b2 = 0;

  Walls(PocketWalls& pw, std::string& f) : p(pw), fault(f), R(pw.R), kind2(num::nint(pw.R(18)) == 2) {}

  bool refuse(const char* why) {
    fault = why;
    return false;
  }
  bool append(const PlacementRow& row) {
    return p.res.append_row(row) || refuse("Die Ergebnisfelder reichen f\x81r die K\x94" "cherbewehrung nicht aus.");
  }
  // The shape is filed under the mark in p.row(1), so it has to be written before the row is
  // cleared or given the next mark.
  bool shape(const float* v, std::int32_t k) {
    return p.res.append_shape(num::nint(p.row(1)), v, k) ||
           refuse("Die Ergebnisfelder reichen f\x81r die K\x94" "cherbewehrung nicht aus.");
  }
  float next_mark() {
    p.marks(6) = store(double(p.marks(6)) + 1.0);
    return p.marks(6);
  }

  // A wall pair's bar choice; false (with its message) when no bar can be chosen.
  bool choose(int pair, float areq, float hook_room, float width, float& d, float& n, float& r) {
    float dia = 0;
    const float nmin = kind2 ? p.lim.S(13) : p.lim.S(17), nmax = kind2 ? p.lim.S(14) : p.lim.S(18);
    FUB471(dia, n, areq, p.lim.S(9), p.lim.S(10), nmin, nmax, hook_room, width, kind2 ? 0.0f : 1.0f,
           kind2 ? 2.0f : 1.0f, 2.0f);
    if (!(dia > 0.0f && n > 0.0f)) {
      // This reports without setting fault, so run() carries on with whatever does not need this
      // pair.
      design_message(std::string("K\x94" "cherbewehrung: f\x81r das Wandpaar ") + char('0' + pair) +
                     " ist kein Stab w\x84hlbar.");
      return false;
    }
    d = store(dia / 10.0);
    // Needed over provided area, each bar counting with two legs: areq = 4.0, d = 0.8 and n = 5
    // give 4.0 / (0.503 * 5 * 2), about 0.80.
    r = store(areq / (double(d) * d * kDesignPi / 4.0 * n * 2.0));
    return true;
  }

  // The spacing (mm) of half the pair's bars over a wall length Lw at the pitch pt.
  float wall_spacing(double Lw, double pt) const {
    // m is the number of whole pitches that fit in the wall; a wall shorter than one pitch ends
    // with spacing 0.
    const double m = num::trunc(Lw / pt);
    float v3 = m > 0.0 ? store(num::half(10.0 * Lw / m)) : 0.0f;
    const double half_n = double(nA) / 2.0;
    // When more places fit than half the bars need, those bars are spread over the full length
    // instead. Lw = 30, pt = 4 and nA = 8 give m = 7, so 8 places for 4 bars and a spacing of 300
    // / 3 = 100 mm.
    if (num::nint(m + 1.0) > num::nint(half_n)) v3 = half_n - 1.0 > 0.0 ? store(num::half(10.0 * Lw / (half_n - 1.0))) : 0.0f;
    return v3;
  }

  bool pair_one() {
    PlacementRow& row = p.row;
    const float counter = next_mark();
    const float t0 = store(2.0 * R(36) + 2.0 * dw + dA);
    const float L1 = store(double(R(23)) - t0), L2 = store(double(R(25)) - t0);
    // The pitch is the larger of 2 dA and dA + 2, which leaves a clear gap of at least one
    // diameter and at least 2 cm: 3.2 for dA = 1.2, 5.0 for dA = 2.5.
    const float pt = dA > 2.0f ? store(2.0 * dA) : store(double(dA) + 2.0);
    row = {};
    if (kind2) {
      row(2) = store(double(nA) / 2.0);
      row(3) = wall_spacing(L1, pt);
    }
    row(1) = counter;
    // Sets K(2) afresh with pair 1's diameter included; pair_two() later adds its own diameter on
    // top.
    p.K(2) = store(100.0 * R(8) + p.dY + p.dX + dA);
    BendShape S;
    float L = 0;
    FU474(row, R, S, p.K, dA, dw, L, R(24), R(26), R(22), p.lim.S(15), p.VA, rA);
    leg6 = S(6);
    p.work(kWorkLevel) = store(double(p.work(kWorkLevel)) + 10.0 * dA);
    float n = nA;
    if (kind2) {
      row(4) = half_mm(100.0 * R(4) - R(22) / 2.0 + R(24) - dw - R(36));
      row(5) = half_mm(100.0 * R(6) - R(21) / 2.0 + (R(23) - L1) / 2.0 + 0.3);
      if (!append(row)) return false;
      // The centre row of kind 2 gets one bar for each full 30 cm: R(36) = 3 and b = 70 give
      // trunc(76 / 30) = 2. It replaces nA here because the wall rows before and after carry nA /
      // 2 bars each.
      n = store(num::trunc((2.0 * R(36) + b) / 30.0));
    }
    const float w = kind2 ? R(21) : R(37);
    if (!kind2) row(4) = half_mm(R(24) - 1.2 * dw - R(36));
    float s = 0, off = 0;
    centred(n, b, w, s, off);
    row(3) = half_mm(s);
    row(5) = half_mm(100.0 * R(6) - w / 2.0 + off);
    row(2) = n;
    n_centre = n;
    if (!append(row)) return false;
    if (kind2) {
      row(2) = store(double(nA) / 2.0);
      row(3) = wall_spacing(L2, pt);
      // The row is placed from its far end: the first bar lies back from the outer face by the
      // cover terms and the whole run of the row, so 4 bars at 100 mm start 30 cm before the last
      // one.
      row(5) = half_mm(R(21) / 2.0 + 100.0 * R(6) -
                       ((double(row(2)) - 1.0) * row(3) / 10.0 + R(36) + dA / 2.0 + dw + 0.3));
      if (!append(row)) return false;
    }
    return shape(S.data(), 11);
  }

  bool pair_two() {
    PlacementRow& row = p.row;
    // These starting values serve the case with the switch S2 off, where pair 2 repeats pair 1's
    // bar, and for kind 3 its count too.
    float ratio = 1.0f, end = 1.0f, n = n_centre, d = dA;
    if (p.S2 >= 0.5f) {
      n = nB;
      d = dB;
      if (!kind2) {
        ratio = rB;
        end = p.lim.S(15);
      }
    }
    // The row is not cleared here, so fields not set below keep what pair_one() left in them.
    row(1) = next_mark();
    row(7) = store(kDesignPi / 2.0);
    p.K(2) = store(double(p.K(2)) + d);
    BendShape S;
    float L = 0;
    FU474(row, R, S, p.K, d, dw, L, R(23), R(25), R(21), end, p.VA, ratio);
    const float w = kind2 ? R(22) : R(38);
    if (kind2) n = store(num::trunc(b2 / 30.0));
    row(2) = n;
    float s = 0, off = 0;
    centred(n, b2, w, s, off);
    row(3) = half_mm(s);
    row(4) = half_mm(100.0 * R(4) - w / 2.0 + off);
    row(5) = kind2 ? half_mm(100.0 * R(6) - R(21) / 2.0 + R(23) - R(36) - dw) : half_mm(R(23) - R(36) - 1.2 * dw);
    if (!append(row)) return false;
    return shape(S.data(), 11);
  }

  bool rings() {
    PlacementRow& row = p.row;
    RingShape S;
    S(6) = leg6;
    RingTable T;
    FUB472(S, row, R, T, float(num::nint(double(nB) / 2.0)), dB, dw, dA);
    return FUB473(S, row, p.marks, T, p.res) ||
           refuse("Die Ergebnisfelder reichen f\x81r die Ringst\x84" "be nicht aus.");
  }

  bool verticals() {
    PlacementRow& row = p.row;
    const double sw = p.lim.sw;
    // Spacing in cm that fits nw bars into the upper third, capped at sw, which is in mm. (R(20) -
    // R(35)) / 3 = 30 less 5 for cover and bars leaves 25, so nw = 4 gives 8.33. A single bar
    // takes the cap, which also avoids dividing by zero.
    const double cand = nw > 1.0f ? ((double(R(20)) - R(35)) / 3.0 - R(36) - dA - dw) / (double(nw) - 1.0) : sw / 10.0;
    const float ms = half_mm(std::min(cand, sw / 10.0));
    const float lm = half_mm(100.0 * R(3) + R(19) - R(36) - dA - dw - (ms / 10.0) * (double(nw) - 1.0));
    float ne;
    // Counts the full sw steps between the top of the group at t and the upper group at lm. lm =
    // 900, t = 100, c = 3, su = 100 and sw = 250 give trunc(600 / 250) = 2; le is then 400, so the
    // sets at 400 and 650 lead up to 900 in even steps.
    if (t > 0.001f) ne = store(num::trunc((double(lm) - t - (double(c) - 1.0) * su) / sw));
    else if (kind2) ne = store(num::trunc((lm / 10.0 - 100.0 * R(3)) / (sw / 10.0)));
    else ne = store(num::trunc((double(R(20)) - R(19) - 100.0 * R(3) + lm / 10.0) / (sw / 10.0)));
    const float le = half_mm(lm / 10.0 - sw * ne / 10.0);
    const float X1 = kind2 ? store(10.0 * (100.0 * R(4) - R(22) / 2.0 + R(36))) : store(10.0 * R(36));
    const float Y1 = kind2 ? store(10.0 * (100.0 * R(6) - R(21) / 2.0 + R(36)))
                           : store(10.0 * (100.0 * R(6) - R(37) / 2.0 - R(36) - dw));
    const float Y2 = store(10.0 * (100.0 * R(6) + R(21) / 2.0 - R(25) + R(36)));
    const float X2 = store(10.0 * (100.0 * R(4) + R(22) / 2.0 - R(26) + R(36)));
    const float X3 = store(10.0 * (100.0 * R(4) - R(38) / 2.0 - R(36) - dw));
    const float half_pi = store(kDesignPi / 2.0);
    struct Wall {
      bool both;  // kinds 2 and 3, or kind 2 only
      bool second_pair;
      float angle, x, y, b1, b2;
    };
    const float k3a = store(2.0 * (2.0 * R(36) + dw) + R(37)), k3b = store(2.0 * (2.0 * R(36) + dw) + R(38));
    const Wall walls[] = {
        {true, false, 0.0f, X1, Y1, R(22), kind2 ? R(23) : k3a},
        {false, false, 0.0f, X1, Y2, R(22), R(25)},
        {true, true, half_pi, kind2 ? X1 : X3, kind2 ? Y1 : store(10.0 * R(36)), R(21), kind2 ? R(24) : k3b},
        {false, true, half_pi, X2, Y1, R(21), R(26)},
    };
    for (const Wall& wl : walls) {
      if (!wl.both && !kind2) continue;
      // The anchorage shape.
      double l = double(dw) * p.VA * rw * 20.0;
      double f = 0.75;
      // ms is in mm and dw in cm, so this asks for a spacing of at least ten diameters. The
      // reduced factor is then 0.735 or 0.945 and the lower limit lifts it to 1; closer bars give
      // 1.05 or 1.35.
      if (100.0 * dw <= ms) f *= 0.7;
      f *= dw < 1.6f ? 1.4 : 1.8;
      f = std::max(f, 1.0);
      l *= f;
      float S[9] = {store(10.0 * dw), 0.0f, 0.0f};
      S[3] = float(10 * num::nint(double(wl.b1) - 2.0 * R(36)));
      S[4] = float(10 * num::nint(double(wl.b2) - 2.0 * R(36)));
      row = {};
      row(1) = next_mark();
      std::int32_t k = 9;
      // Three shapes in order of preference: hooks if half the length fits the short side, a lap
      // along the long side if the full length fits there, otherwise full legs with bent tails.
      if (double(num::cut5(l / 2.0)) <= S[4]) {
        S[5] = float(10 * num::nint(dw >= 2.0f ? 4.0 * dw + 10.0 * dw : 3.0 * dw + 10.0 * dw));
        S[1] = 102.0f;
        k = 6;
      } else if (num::cut5(l) <= S[3]) {
        // Each leg is (S[3] + l) / 2 long, so two of them overlap by l: S[3] = 740 and l = 400
        // give legs of 570, and 2 * 570 - 740 = 400.
        S[6] = float(10 * num::nint(((double(S[3]) - l) / 2.0 + l) / 10.0));
        S[5] = S[6];
        S[7] = S[8] = 0.0f;
        S[1] = 103.0f;
      } else {
        l *= 0.7;
        S[8] = float(10 * num::nint((l - S[3]) / 10.0));
        S[7] = S[8];
        S[6] = S[3];
        S[5] = S[6];
        S[1] = 103.0f;
        // The shortened length can already fit in the leg, leaving no tail to compute; ten
        // diameters are then used.
        if (!(S[7] > 0.0f)) S[8] = S[7] = store(100.0 * dw);
      }
      row(4) = wl.x;
      row(5) = wl.y;
      row(7) = wl.angle;
      // Puts the second pair's sets 1.1 diameters lower (dw is in cm, the level in mm), so that
      // crossing sets do not share a level.
      const double down = wl.second_pair ? 11.0 * dw : 0.0;
      auto lay = [&](float count, float spacing, float level) {
        row(2) = count;
        row(3) = spacing;
        row(6) = store(level - down);
        return append(row);
      };
      if (!lay(nw, ms, lm)) return false;
      if (kind2) {
        if (ne >= 0.001f && !lay(ne, float(sw), le)) return false;
        if (t >= 0.0001f && !lay(c, su, t)) return false;
        if (e >= 0.0001f && !lay(e, se, u)) return false;
      }
      if (!shape(S, k)) return false;
    }
    return true;
  }

  bool run() {
    p.K(1) = R(18);
    // The larger requirement governs the vertical bars of both directions. A(3) is left alone
    // because each pair chooses its own horizontal bar from A(3) or ZR(3).
    if (p.ZR(1) > p.A(1)) {
      p.A(1) = p.ZR(1);
      p.A(2) = p.ZR(2);
      p.A(4) = p.ZR(4);
    }
    float unused = 0;
    FU470(p.K, p.A, R, nw, 0.0f, dw, c, e, o, su, se, t, u, p.lim.S(16), p.lim.sw, p.rough, p.lim.pocket_min, unused,
          q);
    if (q > 0.0f && nw > 0.0f) rw = store(double(p.A(1)) / (double(q) * nw * (kind2 ? 4.0 : 2.0)));
    const float room1 = store( 10.0 * std::max(double(R(24)) - 2.0 * dw - 2.0 * R(36), double(R(26)) - 2.0 * dw - 2.0 * R(36)));
    pair1 = choose(1, p.A(3), room1, kind2 ? store(double(R(21)) - R(23) - R(25)) : R(37), dA, nA, rA);
    if (p.S2 >= 0.5f) {
      const float room2 = store( 10.0 * std::max(double(R(23)) - 2.0 * dw - 2.0 * R(36), double(R(25)) - 2.0 * dw - 2.0 * R(36)));
      pair2 = choose(2, p.ZR(3), room2, kind2 ? store(double(R(22)) - R(24) - R(26)) : R(38), dB, nB, rB);
    }
    b = store(double(R(21)) - R(23) - R(25));
    b2 = store(double(R(22)) - R(24) - R(26));
    // pair_one() will not run in this case, yet pair_two() still adds its diameter to K(2), so the
    // base value has to be set here.
    if (!pair1) p.K(2) = store(100.0 * R(8) + p.dY + p.dX);
    // A pair without a bar lays nothing, nor what takes its bar: the second pair with the switch
    // off, the ring bars and the vertical bars take the first pair's.
    if (pair1 && !pair_one()) return false;
    if ((p.S2 >= 0.5f ? pair2 : pair1) && !pair_two()) return false;
    if (kind2 && p.S2 >= 0.5f && pair1 && pair2 && !rings()) return false;
    if (pair1 && !verticals()) return false;
    return true;
  }
};

}  // namespace

// Returns 0 even when a pair was left out for want of a bar. On refusal, the rows and shapes
// already appended stay in p.res.
std::int32_t pocket_walls(PocketWalls& p, std::string& fault) {
  Walls w(p, fault);
  return w.run() ? 0 : kDesignRefused;
}

}  // namespace tes
