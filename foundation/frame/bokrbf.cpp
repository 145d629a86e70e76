// Bokrbf: the design's result arrays as the job's bar positions and placements.
#include <cmath>
#include <cstdint>

#include "foundation/common/numbers.h"
#include "foundation/frame/conversion.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace tes {

namespace {

// Element k (1-based) of a result array; a word the array does not hold reads as 0.
float word(std::span<const float> a, long k) {
  return k >= 1 && k <= static_cast<long>(a.size()) ? a[static_cast<std::size_t>(k - 1)] : 0.0f;
}

// Keeps the low eight bits only, so 300 would be stored as 44. The counts that go through it rely
// on bokrbf_check having run first.
std::uint8_t byte(std::int32_t v) { return static_cast<std::uint8_t>(v); }

// The points of a free shape under construction, in millimetres.
struct Polygon {
  long p;
  int k = 0;
  void point(double x, double y) {
    // Point k lies in columns 3 + 2k and 4 + 2k: point 1 in 5 and 6, point 13 in 29 and 30. The
    // width of the row is not tested here.
    ++k;
    bokbew.PSR(p, 3 + 2 * k) = num::store(x);
    bokbew.PSR(p, 4 + 2 * k) = num::store(y);
  }
  // Appends the point one step on; `skip_small` leaves out a step below 0.01 in both parts.
  void step(double dx, double dy, bool skip_small) {
    // A step left out is not added to the following one, which starts from the last point kept.
    if (skip_small && std::abs(dx) < 0.01 && std::abs(dy) < 0.01) return;
    // Reads the last point back from the row, so point() must have been called once before; with k
    // = 0 this would read columns 3 and 4, which hold other values.
    const double x = bokbew.PSR(p, 3 + 2 * k), y = bokbew.PSR(p, 4 + 2 * k);
    point(x + dx, y + dy);
  }
  // Code 13 marks a free shape. to_metres, placement and bokrbf_check all read PSC(p, 2) as a
  // number of points when they see it, not as a number of legs.
  void finish() {
    bokbew.PSC(p, 1) = 13;
    bokbew.PSC(p, 2) = byte(k);
  }
};

// Shape and legs (mm) of position p from its shape words w(k) = FU6(a + k).
void shape(long p, long a, std::span<const float> fu5, std::span<const float> fu6) {
  auto& PSR = bokbew.PSR;
  auto& PSC = bokbew.PSC;
  auto w = [&](long k) { return double(word(fu6, a + k)); };
  auto aw = [&](long k) { return std::abs(w(k)); };
  // Writes the shape code, the number of legs and the legs from column 5 on, still in millimetres.
  auto legs = [&](int shape_code, std::initializer_list<double> l) {
    PSC(p, 1) = byte(shape_code);
    PSC(p, 2) = byte(static_cast<std::int32_t>(l.size()));
    long col = 5;
    for (double v : l) PSR(p, col++) = num::store(v);
  };
  // Already stored in metres. to_metres starts at column 5 and so does not divide this one a
  // second time.
  PSR(p, 4) = num::store(w(0) / 1000.0);
  // Defaults for the codes below, some of which then set PSC(p, 3) from the side on which a leg
  // stands.
  PSC(p, 3) = 0;
  PSC(p, 4) = 1;
  PSC(p, 5) = 0;
  const std::int32_t c = num::nint(w(1));
  Polygon poly{p};
  switch (c) {
    case 1:
      // Words 3 and 5 are the two ends and word 4 the middle. Without ends the bar has one leg,
      // with both it has three, and with one end it has two legs, the end first.
      if (aw(3) < 0.001 && aw(5) < 0.001) {
        legs(1, {aw(4)});
      } else if (aw(3) > 0.001 && aw(5) > 0.001) {
        legs(3, {aw(3), w(4), aw(5)});
        if (w(3) > 0.0) PSC(p, 3) = 2;
      } else if (aw(3) > 0.001) {
        legs(2, {aw(3), w(4)});
        // The length is known to be above 0.001 here, so this tests the sign: -200 gives 2, and
        // 200 gives 0.
        PSC(p, 3) = w(3) < 0.001 ? 2 : 0;
      } else {
        legs(2, {aw(5), w(4)});
        PSC(p, 3) = w(5) < 0.001 ? 3 : 1;
      }
      break;
    case 2:
      // With words 3, 4, 11 and 14 absent and both slopes alike (6 with 9, 7 with 10), five legs
      // describe the bar. The next test also needs 5 and 12 absent but lets 7 and 10 differ, which
      // takes four legs. Anything else becomes a free shape.
      if (aw(3) < 0.01 && aw(4) < 0.01 && aw(11) < 0.01 && aw(14) < 0.01 && std::abs(w(6) - w(9)) < 0.01 &&
          std::abs(w(7) - w(10)) < 0.01) {
        legs(11, {aw(5), aw(7), aw(6), aw(8), aw(12)});
        if (w(6) < 0.001) PSC(p, 3) = 2;
      } else if (aw(3) < 0.01 && aw(4) < 0.01 && aw(5) < 0.01 && aw(11) < 0.01 && aw(12) < 0.01 && aw(14) < 0.01 &&
                 std::abs(w(6) - w(9)) < 0.01) {
        legs(7, {aw(7), aw(6), aw(8), aw(10)});
        if (w(6) < 0.001) PSC(p, 3) = 2;
      } else {
        // One start point and seven steps give at most eight points. The words come as y before x,
        // so a step takes the higher word as its x part.
        poly.point(0.0, 0.0);
        poly.step(0.0, w(3), true);
        poly.step(w(5), w(4), true);
        poly.step(w(7), w(6), true);
        poly.step(aw(8), 0.0, true);
        poly.step(w(10), w(9), true);
        poly.step(w(12), w(11), true);
        poly.step(0.0, w(14), true);
        poly.finish();
      }
      break;
    case 3: {
      // Words 0 and 1 come before the steps and each step takes two words. With a = 1 and the next
      // position at 13 there are (13 - 1 - 2) / 2 = 5 steps, hence 6 points.
      const long steps = num::nint((double(word(fu5, p + 1)) - double(a) - 2.0) / 2.0);
      poly.point(0.0, 0.0);
      // Small steps are kept, so that the number of points is steps + 1, the figure bokrbf_check
      // holds against kPolygonPoints.
      for (long j = 1; j <= steps; ++j) poly.step(w(2 * j + 1), w(2 * j), false);
      poly.finish();
      break;
    }
    case 100:
      legs(5, {w(5), w(4)});
      break;
    case 101:
    case 102:
      legs(6, {w(4), w(3), w(5)});
      break;
    case 103:
      // Equal end words 7 and 8 fit shape 8, which has a single leg for both. Otherwise the
      // outline is walked from one end to the other, and an end below 0.01 is left out.
      if (std::abs(w(8) - w(7)) < 0.001) {
        legs(8, {w(4), w(3), w(5), w(6), w(7)});
      } else {
        poly.point(0.0, 0.0);
        if (w(7) >= 0.01) poly.step(w(7), 0.0, false);
        poly.step(0.0, w(6), false);
        poly.step(-w(4), 0.0, false);
        poly.step(0.0, -w(3), false);
        poly.step(w(4), 0.0, false);
        poly.step(0.0, w(5), false);
        if (w(8) >= 0.01) poly.step(-w(8), 0.0, false);
        poly.finish();
      }
      break;
    case 105:
      // Symmetric about word 6 (3 with 9, 4 with 8, 5 with 7): the middle and one side are enough.
      // The second test finds a bar symmetric about words 5 and 7 without 9 and 10, and the free
      // shape takes at most ten points.
      if (std::abs(aw(3) - aw(9)) < 0.001 && std::abs(aw(4) - aw(8)) < 0.001 && std::abs(aw(5) - aw(7)) < 0.001) {
        legs(12, {aw(6), aw(5), aw(4), aw(3), w(10)});
      } else if (aw(9) < 0.001 && aw(10) < 0.001 && std::abs(aw(4) - aw(6)) < 0.001 &&
                 std::abs(aw(3) - aw(8)) < 0.001 && std::abs(aw(5) - aw(7)) < 0.001) {
        legs(6, {aw(4), aw(5), aw(3)});
      } else {
        poly.point(0.0, 0.0);
        poly.step(w(10), 0.0, true);
        poly.step(0.0, w(3), true);
        poly.step(w(4), 0.0, true);
        poly.step(0.0, w(5), true);
        poly.step(w(6), 0.0, true);
        poly.step(0.0, w(7), true);
        poly.step(w(8), 0.0, true);
        poly.step(0.0, w(9), true);
        poly.step(w(10), 0.0, true);
        poly.finish();
      }
      break;
    case 106:
    case 107:
      if (aw(3) < 0.001 && aw(5) < 0.001) {
        legs(1, {aw(4)});
      } else if (aw(3) > 0.001 && aw(4) > 0.001 && aw(5) > 0.001) {
        legs(3, {aw(3), aw(4), aw(5)});
      } else if (aw(3) < 0.01) {
        legs(2, {aw(5), aw(4)});
        PSC(p, 3) = 1;
      } else {
        legs(2, {aw(3), aw(4)});
      }
      break;
    default:
      break;  // the position keeps its shape, legs and counts
  }
}

// Legs to metres; a free shape moved so that its smallest x and y are 0.
void to_metres(long p) {
  auto& PSR = bokbew.PSR;
  const long n = bokbew.PSC(p, 2);
  const bool polygon = bokbew.PSC(p, 1) == 13;
  // A free shape has an x and a y for each point, so 4 points mean 8 values; other shapes have one
  // value for each leg.
  const long values = polygon ? 2 * n : n;
  for (long k = 0; k < values; ++k) PSR(p, 5 + k) = num::store(double(PSR(p, 5 + k)) / 1000.0);
  if (!polygon || n == 0) return;
  // x values of 0, -0.3 and 0.2 become 0.3, 0 and 0.5. Columns 5 and 6 then tell how far the first
  // point lies from the smallest x and y, and placement uses them to shift the reference point.
  float min_x = PSR(p, 5), min_y = PSR(p, 6);
  for (long j = 1; j < n; ++j) {
    if (PSR(p, 5 + 2 * j) < min_x) min_x = PSR(p, 5 + 2 * j);
    if (PSR(p, 6 + 2 * j) < min_y) min_y = PSR(p, 6 + 2 * j);
  }
  for (long j = 0; j < n; ++j) {
    PSR(p, 5 + 2 * j) = num::store(double(PSR(p, 5 + 2 * j)) - min_x);
    PSR(p, 6 + 2 * j) = num::store(double(PSR(p, 6 + 2 * j)) - min_y);
  }
}

// The right angle a placement code's first decimal digit names; 0 for any other digit.
std::int32_t right_angle(double r8) {
  // The rounding absorbs the float error: 2.3 leaves about 0.29999995, which times 10 rounds to 3
  // and gives 270.
  switch (num::nint(10.0 * (r8 - num::trunc(r8)))) {
    case 1: return 90;
    case 2: return 0;
    case 3: return 270;
    case 4: return 180;
    default: return 0;
  }
}

// An angle in whole degrees brought into 0 to 360: 360 added while negative, subtracted while
// above 360.
std::int32_t normal_angle(std::int32_t a) {
  // The remainder of a negative number is negative or 0 in C++: -90 gives 270, and -360 gives 0.
  if (a < 0) {
    const std::int32_t r = static_cast<std::int32_t>(a % 360);
    return r == 0 ? 0 : r + 360;
  }
  if (a > 360) {
    // 450 gives 90, while 720 gives 360 and not 0, as repeated subtraction would stop at 360.
    const std::int32_t r = a % 360;
    return r == 0 ? 360 : r;
  }
  return a;
}

// Fills row i of the placement tables from the eight words of placement i, going from its position
// number through FU5 to the shape words in FU6. It needs the position's row finished, in metres
// and with its overall sizes.
void placement(long i, std::span<const float> fu4, std::span<const float> fu5, std::span<const float> fu6) {
  auto& PLR = bokbew.PLR;
  auto& PLC = bokbew.PLC;
  auto& PSR = bokbew.PSR;
  auto& GEO = bokgeo.GEO;
  auto r = [&](long k) { return double(word(fu4, 8 * (i - 1) + k)); };
  const long p = num::nint(r(1));
  const long a = num::nint(word(fu5, p));
  const std::int32_t c = num::nint(word(fu6, a + 1));
  const double w3 = std::abs(double(word(fu6, a + 3)));
  const double w4 = std::abs(double(word(fu6, a + 4)));
  const double w5 = std::abs(double(word(fu6, a + 5)));
  const double w6 = std::abs(double(word(fu6, a + 6)));
  PLC(i, 1) = byte(static_cast<std::int32_t>(p));
  PLC(i, 3) = byte(num::nint(r(2)));
  PLC(i, 5) = 0;
  PLR(i, 4) = num::store(r(3) / 1000.0);
  boka.PLN(i) = 0;
  bokbew.PLI(i) = 0;
  // The later test wins: 3 by default, 2 when word 7 is not zero, and 1 for codes 100 to 104
  // whatever word 7 holds. Codes 106 and 107 set it anew from their angle.
  std::uint8_t dir = 3;
  if (std::abs(r(7)) > 0.001) dir = 2;
  if (c > 99 && c <= 104) dir = 1;
  PLC(i, 2) = dir;
  // Moves the origin and turns millimetres into metres. y and z run against the design's: with
  // GEO(3) = 0.8 and word 6 = 50, z0 is 0.75.
  const float x0 = num::store(r(4) / 1000.0 - GEO(4));
  const float y0 = num::store(double(GEO(2)) - GEO(6) - r(5) / 1000.0);
  const float z0 = num::store(double(GEO(3)) - r(6) / 1000.0);
  // The distance from the first bar to the last: 6 bars at 0.15 m span 0.75 m.
  const float g = num::store((double(PLC(i, 3)) - 1.0) * PLR(i, 4));
  const bool polygon = bokbew.PSC(p, 1) == 13;
  const std::uint8_t shape_code = bokbew.PSC(p, 1);
  auto set = [&](std::uint8_t kind, double x, double y, double z) {
    PLC(i, 4) = kind;
    PLR(i, 1) = num::store(x);
    PLR(i, 2) = num::store(y);
    PLR(i, 3) = num::store(z);
  };
  const double gy = dir == 3 ? g : 0.0;  // the group's extent where it runs along y
  switch (c) {
    case 1:
      set(1, x0, y0 - gy, z0 + w3 / 1000.0);
      break;
    case 2: {
      double x = x0, y = y0 - gy;
      // A free shape was moved to start at 0, so the reference point shifts by the first point's
      // offset. The sign differs between x and y because y is reversed.
      if (polygon) {
        if (dir == 3) {
          x -= PSR(p, 5);
        } else {
          y += PSR(p, 5);
        }
      }
      // Shapes 7 and 11 have no stored points, so their height is taken from PSR(p, 2), which
      // BKNGBH has set before.
      const double t = shape_code == 7 || shape_code == 11 ? double(PSR(p, 2)) : (w6 - w4 - w3) / 1000.0;
      set(1, x, y, z0 + t);
      break;
    }
    case 3: {
      double x = x0, y = y0 - gy;
      if (dir == 3) {
        x -= PSR(p, 5);
      } else {
        y += PSR(p, 5);
      }
      set(8, x, y, z0 + double(PSR(p, 6)));
      break;
    }
    case 100:
      set(2, x0, y0 + double(PSR(p, 5)) / 2.0, z0 - g);
      break;
    case 101:
      set(2, x0, y0, z0 - g);
      break;
    case 102: {
      std::uint8_t kind = r(7) < 0.001 ? 4 : 5;
      // Replaces the choice made from word 7 when JOBI(1) is 1 or 5.
      if (fundih.JOBI(1) == 1 || fundih.JOBI(1) == 5) kind = 2;
      set(kind, x0, y0, z0 - g);
      break;
    }
    case 103:
      set(r(7) < 0.001 ? 4 : 5, x0, y0, z0 - g);
      break;
    case 105: {
      const double x = dir == 3 ? x0 - w4 / 1000.0 : double(x0);
      const double y = dir == 3 ? y0 - g : y0 + w4 / 1000.0;
      // Shapes 12 and 6 hold legs in columns 5 and 6, not a first point, so the height comes from
      // the shape words instead.
      const double t = shape_code == 12 || shape_code == 6 ? (w5 - w3) / 1000.0 : double(PSR(p, 6));
      set(3, x, y, z0 + t);
      break;
    }
    case 106:
    case 107: {
      set(c == 106 ? 6 : 7, x0, y0 - gy, z0 + w3 / 1000.0);
      std::int32_t angle = 0;
      // The angle comes either from the decimal digit of word 8 or from word 7 in radians, where
      // 1.5708 gives 90.
      if (fundih.JOBI(37) == 1 && fundih.JOBI(1) != 5) {
        angle = right_angle(r(8));
      } else {
        angle = num::nint(r(7) * 180.0 / double(num::kPi7));
      }
      angle = normal_angle(angle);
      bokbew.PLI(i) = static_cast<std::int16_t>(angle);
      // 45 and 135 degrees still count as direction 3, and 46 to 134 as 2; the same holds half a
      // turn further on.
      PLC(i, 2) = (angle >= 46 && angle <= 134) || (angle >= 226 && angle <= 314) ? 2 : 3;
      break;
    }
    default:
      break;  // kind and reference point stay as they stood
  }
}

}  // namespace

// The order matters: placement reads the metre values and overall sizes of its position, so every
// position is finished first. to_metres divides in place and may run just once for each filled
// shape.
void Bokrbf(std::span<const float> fu4, std::span<const float> fu5, std::span<const float> fu6) {
  fundih.JOBI(50) = 942;
  const long m = fundih.JOBI(60);
  const long n = fundih.JOBI(61);
  for (long p = 1; p <= m; ++p) shape(p, num::nint(word(fu5, p)), fu5, fu6);
  for (long p = 1; p <= m; ++p) {
    to_metres(p);
    BKNGBH(p);
  }
  for (long i = 1; i <= n; ++i) placement(i, fu4, fu5, fu6);
}

}  // namespace tes
