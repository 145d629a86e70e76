// F4713: the bent-up shear bars of one direction, with the geometry of one side (F4712).
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {
namespace {

using num::store;

// Lengths in mm cut to 5 mm, to whole centimetres from metres, to half centimetres.
double mm5(double mm) { return 5.0 * num::trunc(mm / 5.0); }
// For example, 1.237 m gives 123 whole centimetres and so 1230 mm.
double cm_of_m(double m) { return 10.0 * num::trunc(100.0 * m); }

// Filled by F4712 and read by F4713, which needs both bends to find the raised middle part.
struct Side {
  float x1 = 0;  // the lower bend (m from the column axis, signed)
};

// F4712: the geometry of one side; pass 0 the side towards +x (slope G(17)), pass 1 towards -x.
void F4712(BentUpArgs& a, int pass, float& t, float hm, float c1, float c2, Side& side) {
  BarRecord& G = *a.G;
  const DesignRecord& R = *a.R;
  WorkArray& W = *a.work;
  // Intersects the footing's top line with the steep bar line, then fits the end anchorage. It
  // returns its verdict in a.usable, which it clears only when the anchorage does not fit, and may
  // replace the slope t that the caller goes on to use.
  const bool plus = pass == 0;
  const double sg = plus ? 1.0 : -1.0;
  const float slope = plus ? G(17) : G(16);
  const float off = store(a.d / 200.0 + a.c + a.e);
  const float y0 = store(-double(off));
  // Horizontal distance from the column face to the footing edge on this side, in metres; x_c is
  // measured from the edge towards -x.
  const double run = plus ? double(a.B) - a.x_c - a.b_c / 2.0 : double(a.x_c) - a.b_c / 2.0;
  const float xa = store(sg * a.b_c / 2.0);
  const float xe = plus ? store(double(a.B) - a.x_c) : store(-double(a.x_c));
  const float ye = store(double(y0) - run * slope);
  const double dy = double(ye) - y0;
  const double dx = double(xe) - xa;
  // The slope stays zero when the face and the edge nearly coincide, because dy / dx would then
  // divide by almost nothing.
  float m = 0.0f;
  const bool flat = plus ? (std::fabs(dy) < 0.001 && std::fabs(dx) < 0.001) : std::fabs(dy) < 0.001;
  if (!flat && std::fabs(dx) >= 0.001) m = store(dy / dx);
  // The 60 degree line through (0.7 hm + b2/2, -h/2).
  const double T = sg * t;
  const double xs = sg * (0.7 * hm + a.b_2 / 2.0);
  const double ys = -a.h / 2.0;
  // Equates y0 + m (x - xa) with ys + T (x - xs) and solves for x; sg mirrors T and xs, so one
  // formula serves both sides.
  double x1 = (double(y0) - m * double(xa) - ys + T * xs) / (T - m);
  const float y1 = store(double(y0) + m * (x1 - xa));
  if (std::fabs(double(R(3)) - R(10)) < 0.01 && std::fabs(double(R(3)) - R(11)) < 0.01) {
    if (num::nint(R(18)) == 3 && a.k != 1.0f)
      x1 = sg * (std::fabs(hm / double(t)) + a.w / 2.0);
    else
      x1 = sg * (std::fabs(hm / (2.0 * t)) + hm / 2.0 + a.b_2 / 2.0);
  }
  side.x1 = store(x1);
  // y1 counts down from the top, so y1 + h is the height above the underside; the level already
  // taken by lower bars, in mm, comes off.
  const float rise = store(cm_of_m(double(y1) + a.h - W(kWorkLevel) / 1000.0));
  G(plus ? 12 : 10) = rise;
  // The anchorage length shrinks with the steel in excess: a quarter of 3 against 4 provided
  // leaves 0.75 of it. It is set afresh on each call, so the 0.7 reduction below does not build
  // up.
  a.l_a = store(12.0 * a.f * a.d * (double(a.quarter) / a.provided));
  // In metres and at least 0.1001: a 1.6 cm bar gives 9.6 cm and is lifted to the minimum, a 2 cm
  // bar gives 18 cm.
  const float hook = std::max(store(F4715(a.d) / 100.0), 0.1001f);
  const bool kind3 = num::nint(R(18)) == 3 && a.k != 1.0f;
  if (kind3) {
    const double room = plus ? double(a.B) - a.x_c : double(a.x_c);
    // When bend, hook and cover exceed the room to the edge, the bend moves inwards and the slope
    // is derived again from the unchanged rise. The caller sees the new t.
    if (room < std::fabs(double(side.x1)) + hook + off) {
      side.x1 = store(sg * (room - hook - off));
      const double leg_run = std::fabs(double(side.x1)) - a.w / 2.0;
      t = leg_run < 0.001 ? 0.0f : store(rise / 1000.0 / leg_run);
    }
  }
  // Height left at the footing edge above the work level, in cm; it limits an upright end leg on
  // the second attempt.
  const float H70 = store(num::trunc(100.0 * (100.0 * a.h - 100.0 * std::fabs(double(ye)) - W(kWorkLevel) / 10.0)) / 100.0);
  const double reach = plus ? double(a.B) - a.x_c : double(a.x_c);
  float straight = store(cm_of_m(reach - std::fabs(double(side.x1)) - off));
  const float cs = plus ? c2 : c1;
  // The horizontal length divided by the cosine is the length along the sloped bar, which is what
  // the anchorage needs.
  const float p = store(straight / double(cs));
  float leg = 0.0f;
  if (p >= a.l_a) {
    straight = store(num::ceil5(double(cs) * a.l_a));
  } else if (kind3) {
    // This kind is not rejected: F4714 chooses between the full rise and ten diameters for the end
    // leg.
    F4714(a.h, R(20), R(35), a.l_a, a.d, y1, rise, t, straight, leg);
    G(5) = store(1000.0 * off);
  } else {
    const float full = a.l_a;
    // With an end leg of ten diameters, 0.7 of the anchorage length is enough. On the retry an
    // upright leg may make up the full length instead; failing both, the bar is marked unusable.
    a.l_a = store(double(0.7f) * a.l_a);
    if (p >= a.l_a)
      leg = store(100.0 * a.d);
    else if (a.retry == 1 && double(p) + 10.0 * H70 >= full)
      leg = store(10.0 * H70);
    else
      a.usable = 0.0f;
  }
  G(plus ? 14 : 8) = straight;
  G(plus ? 15 : 7) = leg;
}

}  // namespace

// Chooses a bar, fits it on both sides, then derives cut length, shape and spacing. Status 2 means
// the column is off centre by more than 0.01 m, status 1 that no bar could be anchored or counted.
void F4713(BentUpArgs& a) {
  BarRecord& G = *a.G;
  WorkArray& W = *a.work;
  a.status = 0;
  const float hm = store((double(W(66)) + W(67)) / 2.0);
  const float c1 = store(std::cos(std::atan(double(G(16)))));
  const float c2 = store(std::cos(std::atan(double(G(17)))));
  const float t60 = store(std::tan(double(kDesignPi) / 3.0));
  if (std::fabs(double(a.B) / 2.0 - a.x_c) > double(0.01f)) {
    a.status = 2;
    return;
  }
  Side s2, s1;
  a.retry = 0;
  std::int32_t mode = 0;
  // The first attempt runs without messages or long upright legs. If FB4711 finds no count, the
  // search restarts once from the last bar with both permitted.
  for (;;) {
    FB4711(a.areq, a.d_lim, a.usable, a.d, a.quarter, a.provided, W(kWorkLevel), a.name, a.n, mode, a.i,
           a.retry == 1);
    if (a.n == 0) {
      if (a.retry == 1) {
        a.status = 1;
        return;
      }
      a.retry = 1;
      mode = 0;
      continue;
    }
    // An anchorage that does not fit: the next smaller bar, from side 2 again; none below the first.
    const auto next_bar = [&] {
      if (a.i <= 1) a.status = 1;
      mode = 1;
      return a.i > 1;
    };
    // Reset before each side, since F4712 may have changed it.
    float t = t60;
    F4712(a, 0, t, hm, c1, c2, s2);
    if (a.usable == 0.0f) {
      if (next_bar()) continue;
      return;
    }
    G(13) = store(mm5(G(12) / double(t)));
    t = t60;
    F4712(a, 1, t, hm, c1, c2, s1);
    if (a.usable == 0.0f) {
      if (next_bar()) continue;
      return;
    }
    G(9) = store(mm5(G(10) / double(t)));
    break;
  }
  const float Y1 = store(cm_of_m(double(s2.x1) - G(13) / 1000.0));
  const float LA = store(mm5(std::sqrt(double(G(9)) * G(9) + double(G(10)) * G(10))));
  const float LB = store(mm5(std::sqrt(double(G(12)) * G(12) + double(G(13)) * G(13))));
  const float Y2 = store(cm_of_m(std::fabs(double(s1.x1)) - G(9) / 1000.0));
  G(14) = store(mm5(G(14)));
  G(11) = store(double(Y1) + Y2);
  // Raised only after both F4712 calls have read the old level, so that later bars lie above this
  // one.
  W(kWorkLevel) = store(double(W(kWorkLevel)) + 10.0 * a.d);
  G(6) = W(kWorkLevel);
  G(2) = a.d;
  G(3) = 0.0f;
  const double up8 = num::ceil5(G(8) / double(c1)), up14 = num::ceil5(G(14) / double(c2));
  G(4) = store(up14 + up8 + G(11) + G(15) + G(7) + LB + LA);
  // With an end leg the total goes up to a 50 mm step and the leg takes the surplus; without one
  // it goes down and G(8) is set from the rest. So 4120 becomes 4150 or 4100.
  if (G(7) > 0.0f) {
    G(4) = store(50.0 * num::trunc(G(4) / 50.0 + double(0.99f)));
    G(7) = store(double(G(4)) - LA - G(11) - up8 - LB - up14 - G(15));
  } else {
    G(4) = store(50.0 * num::trunc(G(4) / 50.0));
    G(8) = store(num::ceil5((double(G(4)) - LA - G(11) - LB - G(14) / double(c2) - G(15)) / c1));
  }
  G(1) = 2.0f;
  a.shape_code = 2.0f;
  // Needs the final lengths, and sets G(5) itself when there is no leg G(7).
  FU477(G, *a.shape, a.x_c);
  // Spreads n bars over n + 1 gaps, rounded to whole centimetres: 2 m and 5 bars give 0.33 m.
  float s = store(num::trunc(100.0 * a.L_s / (a.n + 1.0) + 0.5) / 100.0);
  s = std::max(s, a.s_min);
  a.s = s;
  // Half the group's width is taken from x_0, which centres the bars on it.
  G(18) = store(1000.0 * num::cut5(double(a.x_0) - (a.n - 1.0) * s / 2.0));
  G(19) = store(1000.0 * s);
  G(20) = float(a.n);
}

}  // namespace tes
