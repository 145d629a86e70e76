// Bokplb: the result arrays FU5 and FU6 from the job's bar positions, then FU4 from its
// placements, in the layouts the steel schedule and the 3D hand-over read.
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/detail/boka3.h"
#include "foundation/detail/bokpl.h"
#include "foundation/frame/result_limits.h"
#include "incl/bokbew.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace tes {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kDegree = 0.017453292f;
constexpr double kSame = double(0.0001f);  // metres within which two coordinates meet

// A length in metres as millimetres.
float mm(double metres) { return num::store(metres * 1000.0); }

// x and y of point k (1 to 13) of a free shape.
float px(std::int32_t p, std::int32_t k) { return bokbew.PSR(p, 3 + 2 * k); }
// Point coordinates alternate from column 5 on: point 1 is PSR(p,5) and PSR(p,6), point 13 is
// PSR(p,29) and PSR(p,30).
float py(std::int32_t p, std::int32_t k) { return bokbew.PSR(p, 4 + 2 * k); }

// Looks at every placement of the position, whereas Bokplk reports just the kind of the first one.
bool used_by_kind(std::int32_t p, std::int32_t kind) {
  const ResultCounts c = result_counts();
  for (std::int32_t i = 1; i <= c.n; ++i)
    if (bokbew.PLC(i, 1) == p && bokbew.PLC(i, 4) == kind) return true;
  return false;
}

// The closed stirrup outline of a free shape of 8 or 10 points: true with the seven
// differences and the closing word in w[3] to w[10].
bool stirrup_outline(std::int32_t p, std::int32_t points, ShapeRecord& r) {
  if (points != 8 && points != 10) return false;
  // With 10 points the end points 1 and 10 are left out here, so x(1) to x(8) are points 2 to 9.
  const std::int32_t o = points == 8 ? 0 : 1;  // the first tested point is o + 1
  const auto x = [&](std::int32_t k) { return double(px(p, o + k)); };
  const auto y = [&](std::int32_t k) { return double(py(p, o + k)); };
  // The seven legs must run in turn up, left, down, right, up, left, down, each strictly changing
  // its own coordinate.
  const bool outline = x(1) - x(2) <= kSame && y(1) < y(2) && y(2) - y(3) <= kSame && x(3) < x(2) &&
                       x(3) - x(4) <= kSame && y(4) < y(3) && y(4) - y(5) <= kSame && x(4) < x(5) &&
                       x(5) - x(6) <= kSame && y(5) < y(6) && y(6) - y(7) <= kSame && x(7) < x(6) &&
                       x(7) - x(8) <= kSame && y(8) < y(7);
  if (!outline) return false;
  const auto ax = [&](std::int32_t k) { return double(px(p, k)); };
  const auto ay = [&](std::int32_t k) { return double(py(p, k)); };
  // The two extra end legs of a 10-point shape must be level as well, their y values within 0.0001
  // m.
  if (points == 10 && !(std::abs(ay(1) - ay(2)) <= kSame && std::abs(ay(9) - ay(10)) <= kSame &&
                        (ax(1) - ax(2)) - (ax(9) - ax(10)) <= kSame))
    return false;
  // The differences keep their signs, which gives the same word layout as shape 12: words 4, 5, 8
  // and 9 come out negative.
  r.words[3] = mm(y(2) - y(1));
  r.words[4] = mm(x(3) - x(2));
  r.words[5] = mm(y(4) - y(3));
  r.words[6] = mm(x(5) - x(4));
  r.words[7] = mm(y(6) - y(5));
  r.words[8] = mm(x(7) - x(6));
  r.words[9] = mm(y(8) - y(7));
  r.words[10] = points == 8 ? 0.0f : mm(ax(2) - ax(1));
  return true;
}

// The stirrup test comes first because a matching outline gets its own family and a fixed 11
// words; any other shape is stored leg by leg. Word 0 is already set by shape_record, which also
// writes the family into word 1 afterwards.
void free_shape(std::int32_t p, ShapeRecord& r) {
  const std::int32_t points = free_shape_points(p);
  if (stirrup_outline(p, points, r)) {
    r.family = 105;
    r.length = 11;
    return;
  }
  r.family = 3;
  // Two leading words plus a pair for each leg: 4 points have 3 legs and give 8 words, 13 points
  // give 26, the full size of the record. A count of 1 or less leaves just the two leading words.
  r.length = std::max(2, 2 * points);
  for (std::int32_t k = 1; k <= points - 1; ++k) {
    // The y difference goes into the even word and the x difference into the odd word after it.
    r.words[static_cast<std::size_t>(2 * k)] = mm(double(py(p, k + 1)) - py(p, k));
    r.words[static_cast<std::size_t>(2 * k + 1)] = mm(double(px(p, k + 1)) - px(p, k));
  }
}

// The smallest x and y of the point columns PSR(p,5), PSR(p,7), ... and PSR(p,6), ... of
// the first k points (the legs of shape 4 stand in the same columns).
void lowest_point(std::int32_t p, std::int32_t k, float& u, float& v) {
  // Point 1 is taken whatever k is, so a count of 0 still yields defined values.
  u = px(p, 1);
  v = py(p, 1);
  for (std::int32_t j = 2; j <= k; ++j) {
    u = std::min(u, px(p, j));
    v = std::min(v, py(p, j));
  }
}

}  // namespace

// Clamping to the table rows keeps every loop over positions and placements inside PSC, PSR, PLC
// and PLR, whatever JOBI holds.
ResultCounts result_counts() {
  return {std::clamp<std::int32_t>(fundih.JOBI(60), 0, static_cast<std::int32_t>(kPositions)),
          std::clamp<std::int32_t>(fundih.JOBI(61), 0, static_cast<std::int32_t>(kPlacements))};
}

// Only the upper end is bounded; a count of 0 or below passes through, so callers must cope with
// it.
std::int32_t free_shape_points(std::int32_t p) { return std::min<std::int32_t>(bokbew.PSC(p, 2), kPolygonPoints); }

bool placement_named(std::int32_t i, const ResultCounts& counts) {
  const std::int32_t p = bokbew.PLC(i, 1), dir = bokbew.PLC(i, 2);
  return p >= 1 && p <= counts.m && dir >= 1 && dir <= 3;
}

// The words start at zero, and each case fills only those its shape uses. L(k) is PSR(p,4 + k) in
// millimetres, so L(1) is column 5; m selects the orientation by swapping legs or signs.
ShapeRecord shape_record(std::int32_t p) {
  ShapeRecord r;
  auto& w = r.words;
  const auto L = [p](std::int32_t k) { return mm(bokbew.PSR(p, 4 + k)); };
  const std::int32_t shape = bokbew.PSC(p, 1), m = bokbew.PSC(p, 3);
  w[0] = mm(bokbew.PSR(p, 4));
  r.length = 2;
  // The family depends on the first placement that uses the position, so the order of placements
  // matters. A position without placements gets kind 0 and thus family 1.
  const auto bent = [p]() {
    const std::int32_t k = Bokplk(p);
    return k == 6 ? 106 : k == 7 ? 107 : 1;
  };
  switch (shape) {
    case 1:
      r.family = 1;
      r.length = 6;
      w[4] = L(1);
      break;
    case 2:
      r.family = bent();
      r.length = 6;
      w[4] = L(2);
      // The single end leg sits in word 3 for m = 0 or 2 and in word 5 for m = 1 or 3: a leg of
      // 0.3 m gives w[3] = -300 for m = 0 and w[5] = -300 for m = 3.
      if (m == 0) w[3] = -L(1);
      if (m == 1) w[5] = L(1);
      if (m == 2) w[3] = L(1);
      if (m == 3) w[5] = -L(1);
      break;
    case 3:
      r.family = bent();
      r.length = 6;
      w[3] = -L(1);
      w[4] = L(2);
      w[5] = L(3);
      // m = 1 exchanges the two end legs, m = 2 reverses their signs, and m = 3 does both.
      if (m == 1) w[3] = -L(3), w[5] = L(1);
      if (m == 2) w[3] = L(1), w[5] = -L(3);
      if (m == 3) w[3] = L(3), w[5] = -L(1);
      break;
    case 4:
      // Same pair layout as a free shape, here with 6 points: left L(1), down L(2), right L(3), up
      // L(4), left L(5). The other word of each pair stays 0.
      r.family = 3;
      r.length = 12;
      w[3] = -L(1);
      w[4] = -L(2);
      w[7] = L(3);
      w[8] = L(4);
      w[11] = -L(5);
      if (m == 1) w[3] = -L(5), w[4] = -L(4), w[8] = L(2), w[11] = -L(1);
      if (m == 2) w[4] = L(2), w[8] = -L(4);
      if (m == 3) w[3] = -L(5), w[4] = L(4), w[8] = -L(2), w[11] = -L(1);
      break;
    case 5:
      r.family = 100;
      r.length = 6;
      w[3] = mm(2.0 * bokbew.PSR(p, 6) + double(num::kPi7) * bokbew.PSR(p, 5));
      w[4] = L(2);
      w[5] = L(1);
      break;
    case 6:
      // One placement of kind 3 is enough to turn the whole position into family 105, also for its
      // placements of other kinds.
      if (used_by_kind(p, 3)) {
        r.family = 105;
        r.length = 11;
        w[3] = L(3);
        w[4] = -L(1);
        w[5] = -L(2);
        w[6] = L(1);
        w[7] = L(2);
        w[8] = -L(3);
      } else {
        r.family = 102;
        r.length = 6;
        w[3] = L(2);
        w[4] = L(1);
        w[5] = L(3);
      }
      break;
    case 7:
      r.family = 2;
      r.length = 15;
      w[6] = -L(2);
      w[7] = L(1);
      w[8] = L(3);
      w[9] = L(2);
      w[10] = L(4);
      if (m == 1) w[7] = -L(4), w[10] = L(1);
      if (m == 2) w[6] = L(2), w[9] = -L(2);
      if (m == 3) w[6] = L(2), w[7] = L(4), w[9] = -L(2), w[10] = L(1);
      break;
    case 8:
      r.family = 103;
      r.length = 9;
      w[3] = L(2);
      w[4] = L(1);
      w[5] = L(3);
      w[6] = L(4);
      w[7] = L(5);
      w[8] = L(5);
      break;
    case 9:
    case 10:
      r.family = 2;
      r.length = 15;
      // The legs fill words 9, 10 and 12 or words 5, 6 and 7, never both groups. Shape 10 differs
      // from shape 9 only by word 8.
      if (m == 1 || m == 3) {
        w[9] = m == 1 ? L(3) : -L(3);
        w[10] = L(2);
        w[12] = L(1);
      } else {
        w[5] = L(1);
        w[6] = m == 2 ? L(3) : -L(3);
        w[7] = L(2);
      }
      if (shape == 10) w[8] = L(4);
      break;
    case 11:
      r.family = 2;
      r.length = 15;
      w[5] = L(1);
      w[6] = -L(3);
      w[7] = L(2);
      w[8] = L(4);
      w[9] = L(3);
      w[10] = L(2);
      w[12] = L(5);
      if (m == 1 || m == 3) w[5] = L(5), w[12] = -L(1);
      if (m == 2 || m == 3) w[6] = L(3), w[9] = -L(3);
      break;
    case 12:
      r.family = 105;
      r.length = 11;
      w[3] = L(4);
      w[4] = -L(3);
      w[5] = -L(2);
      w[6] = L(1);
      w[7] = L(2);
      w[8] = -L(3);
      w[9] = -L(4);
      w[10] = L(5);
      break;
    case 13:
      free_shape(p, r);
      break;
    default:
      break;
  }
  // Written last because the family is settled in the cases above; an unknown shape code keeps
  // family 0 and length 2.
  w[1] = static_cast<float>(r.family);
  return r;
}

// The shape records must be complete before the placements are worked out, since part 2 reads the
// family and leg lengths back through FU5 and FU6.
void Bokplb(rt::Array<float, 640>& FU4, rt::Array<float, 32>& FU5, rt::Array<float, 500>& FU6) {
  const auto& GEO = bokgeo.GEO;
  const auto& PLC = bokbew.PLC;
  const auto& PLR = bokbew.PLR;
  const ResultCounts c = result_counts();
  FU4.fill(0.0f);
  FU5.fill(0.0f);
  FU6.fill(0.0f);

  // Part 1: the shape records one after the other; words past FU6 are not stored (the job
  // check refuses such a job before its results are used).
  std::int32_t a = 0, step = 1;
  // Each address is the previous one plus the previous record's length: records of 6 and 12 words
  // give FU5(1) = 1, FU5(2) = 7 and the end mark FU5(3) = 19.
  for (std::int32_t p = 1; p <= c.m; ++p) {
    a += step;
    FU5(p) = static_cast<float>(a);
    const ShapeRecord r = shape_record(p);
    for (std::int32_t k = 0; k < r.length; ++k)
      if (a + k <= static_cast<std::int32_t>(FU6.hi)) FU6(a + k) = r.words[static_cast<std::size_t>(k)];
    step = r.length;
  }
  // One past the last record; without positions this is 1.
  FU5(c.m + 1) = static_cast<float>(a + step);

  // Part 2: the placements, 10 words each.
  const auto fu6 = [&FU6](std::int32_t k) { return k >= 1 && k <= static_cast<std::int32_t>(FU6.hi) ? FU6(k) : 0.0f; };
  for (std::int32_t i = 1; i <= c.n; ++i) {
    const std::int32_t p = PLC(i, 1), dir = PLC(i, 2), n = PLC(i, 3), kind = PLC(i, 4);
    const double x = PLR(i, 1), y = PLR(i, 2), z = PLR(i, 3), s = PLR(i, 4);
    const bool named = p >= 1 && p <= c.m;
    // An unnamed position gets code 0 and so reaches the default case below, without an access
    // outside FU5.
    const std::int32_t at = named ? num::nint(FU5(p)) : 0;
    const std::int32_t code = named ? num::nint(fu6(at + 1)) : 0;
    // Leg signs change with the orientation m, but the offsets below need plain lengths.
    const auto r = [&](std::int32_t k) { return std::abs(double(fu6(at + k))); };
    const auto w = [&](std::int32_t k) -> float& { return FU4(10 * (i - 1) + k); };
    w(1) = static_cast<float>(PLC(i, 1));
    w(2) = static_cast<float>(n);
    w(3) = mm(s);
    // Word 7 is an angle in radians; kinds 6 and 7 take theirs from PLI in degrees instead.
    if (((kind == 1 || kind == 3 || kind == 8) && dir == 2) || kind == 4) w(7) = kHalfPi;
    if (kind == 6 || kind == 7) {
      w(7) = num::store(double(bokbew.PLI(i)) * double(kDegree));
      w(8) = fundih.JOBI(37) == 1 ? Bokplf(i) : 1.1f;
    }
    if (code == 1 && dir == 1) w(9) = kHalfPi;

    const double G2 = GEO(2), G3 = GEO(3), G4 = GEO(4), G6 = GEO(6);
    // Zero for a single bar and negative for more: 5 bars at 0.2 m give -0.8.
    const double run = (1.0 - n) * s;  // from the first bar to the last
    double X = 0, Y = 0, Z = 0;
    switch (code) {
      case 1:
      case 106:
      case 107:
      case 2:
        // The job's y and z are reversed here: Y and Z fall as y and z grow. With G2 = 2, G6 = 0.1
        // and y = 0.5, Y is 1400 before any run is added.
        X = (x + G4) * 1000.0;
        Y = (G2 - y - G6) * 1000.0 + (dir == 3 ? run * 1000.0 : 0.0);
        Z = code == 2 ? r(6) + (G3 - z) * 1000.0 - r(3) - r(4) : r(3) + (G3 - z) * 1000.0;
        break;
      case 3: {
        const double x1 = bokbew.PSR(p, 5), y1 = bokbew.PSR(p, 6);
        float u = 0, v = 0;
        lowest_point(p, free_shape_points(p), u, v);
        // Directions 3 and 2 measure from the shape's smallest x: x1 = 0.5 and u = 0.2 put the
        // first point 0.3 m beyond the placement's own coordinate. A direction outside 1 to 3
        // leaves X, Y and Z at 0.
        if (dir == 3) {
          X = (x - u + x1 + G4) * 1000.0;
          Y = (run + G2 - y - G6) * 1000.0;
          Z = (y1 - z + G3 + v) * 1000.0;
        } else if (dir == 2) {
          X = (x + G4) * 1000.0;
          Y = (x1 - y - G6 - u + G2) * 1000.0;
          Z = (y1 - z + G3 + v) * 1000.0;
        } else if (dir == 1) {
          X = (x + x1 + G4 + u) * 1000.0;
          Y = (y1 - y - G6 + G2 + v) * 1000.0;
          Z = (run - z + G3) * 1000.0;
        }
        break;
      }
      case 100:
        X = (x + G4) * 1000.0;
        Y = (0.5 * bokbew.PSR(p, 5) - y - G6 + G2) * 1000.0;
        Z = (run - z + G3) * 1000.0;
        break;
      case 101:
      case 102:
      case 103:
        X = (x + G4) * 1000.0;
        Y = (G2 - y - G6) * 1000.0;
        Z = (run - z + G3) * 1000.0;
        break;
      case 105:
        // The outline starts up r(3), left r(4), down r(5), so its start lies r(5) - r(3) above
        // the foot of the third leg: 500 and 100 give 400. The shift by r(4) below accounts for
        // the leg to the left.
        Z = r(5) + (G3 - z) * 1000.0 - r(3);
        if (dir == 3) {
          X = r(4) + (x + G4) * 1000.0;
          Y = (run + G2 - y - G6) * 1000.0;
        } else {
          X = (x + G4) * 1000.0;
          Y = r(4) + (G2 - y - G6) * 1000.0;
        }
        break;
      default:
        break;  // a placement that names no position keeps X, Y and Z at 0
    }
    w(4) = num::store(X);
    w(5) = num::store(Y);
    w(6) = num::store(Z);
  }
}

// Bokplb has to run first, as c6 is read from the end mark it leaves in FU5. With N = 3, M = 2 and
// that mark at 19, the counts are c4 = 31, c5 = 4 and c6 = 19.
void build_result_arrays(ResultArrays& r) {
  Bokplb(r.FU4, r.FU5, r.FU6);
  const ResultCounts c = result_counts();
  r.c4 = 10 * c.n + 1;
  r.c5 = c.m + 2;
  r.c6 = num::nint(r.FU5(c.m + 1));
}

}  // namespace tes
