// FUB480: the pocket reinforcement of a block footing (kind 4): the wall bars of the four sides
// (FU482 count, spacing and start, FU481 geometry), the closed hoops (FU483) and the writing of
// the rows (FUB484).
#include <cmath>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {
namespace {

using num::store;

// Values of a pocket row.
constexpr long kNumber = 1, kDia = 3, kCount = 4, kSpacing = 5, kX = 8, kY = 9, kZ = 10, kLen = 12, kLeg = 13,
               kLap = 14, kSideA = 15, kSideB = 16;
// Rows 1 to 4 hold the wall bars of sides 1 to 4. Row 5 holds the evenly spaced hoops and row 6
// the two closer ones at the top.
constexpr long kHoops = 5, kTopHoops = 6;

// Cut to millimetres (values in cm).
float mm_cut(double cm) { return store(num::trunc(10.0 * cm + 0.01) / 10.0); }

// Works out the pocket's bars and writes them into rows in centimetres; FUB484 turns them into
// millimetres later. For a side, FU482 fixes how many bars and where they start, then FU481 adds
// their lengths. FU483 runs once afterwards, because the hoops go round the finished wall bars.
struct Pocket {
  // Units are mixed: the lengths in words 1 to 18 are in metres and words 19 to 39 in centimetres.
  // Hence the factor 100 on R(1) to R(8) and none on R(20) or R(36) to R(38).
  const DesignRecord& R;
  PocketRows& rows;
  rt::Array<float, 8>& K;
  // In cm; FU481 takes it off the footing depth on top of the cover R(8).
  float H0;

  float r4() const { return store(100.0 * R(4)); }
  float r6() const { return store(100.0 * R(6)); }

  // FU482: count, spacing and start of side `side` (1 to 4) for a bar of d mm.
  void FU482(float d, float& count, float& spacing, float v, long side, long partner) {
    // Stays 0 when no list bar lies within 0.01 mm of d. Without a preset count the side then gets
    // no bars, which also keeps the division by A below from meeting zero.
    float A = 0.0f;
    for (long i = 1; i <= ruquer.n; ++i)
      if (std::fabs(double(ruquer.diameter(i)) - d) <= 0.01) {
        A = ruquer.area(i);
        break;
      }
    // Bars of sides 1 and 3 are spread along y over R(37), those of sides 2 and 4 along x over
    // R(38).
    const bool first_pair = side == 1 || side == 3;
    double L = first_pair ? R(37) : R(38);
    // A count above 0.1 comes in only for the governing side, whose bars are spread over the
    // pocket plus R(36) and one bar diameter at both ends. The opposite side gets the R(36)
    // allowance alone.
    if (count > 0.1f) L += 2.0 * d / 10.0 + 2.0 * R(36);
    if (side == partner) L += 2.0 * R(36);
    const float Lf = store(L);
    // n bars have n - 1 gaps: 4 bars over 90 cm stand 30 cm apart. A single bar would divide by
    // zero, so it takes half the length.
    auto spread = [&] { spacing = count == 1.0f ? store(Lf / 2.0) : store(Lf / (double(count) - 1.0)); };
    if (count > 0.1f) {
      spread();
    } else if (A == 0.0f) {
      count = 0.0f;
    } else {
      const double r = double(v) / A;
      // Less than half a bar is needed, so the length decides instead of the steel. Over 130 cm,
      // 130/40 - 0.5 = 2.75 gives 3 bars at 65 cm; just above 40 cm the result is 1, and up to 40
      // cm the side stays empty.
      if (r < 0.5) {
        if (Lf > 40.0f) {
          count = float(num::nint(Lf / 40.0 - 0.5));
          spread();
        } else {
          count = 0.0f;
          spacing = 0.0f;
        }
      } else {
        // Adding 0.5 before rounding lifts a fraction to the next bar: 2.3 becomes 2.8 and gives
        // 3. The minimum of 2 keeps the divisor of the next line above zero.
        count = float(std::max(num::nint(double(v) / A + 0.5), 2));
        spacing = store(Lf / (double(count) - 1.0));
      }
    }
    // Half the bar diameter in cm: 16 mm gives 0.8. Positions are bar axes, hence this offset from
    // the wall faces.
    const double off = d / 20.0;
    double x = 0, y = 0;
    switch (side) {
      case 1:
      case 3: {
        // Distance of the bar axis from the pocket centre. With R(38) = 50, R(36) = 10 and a 16 mm
        // bar it is 25 + 10 + 0.8 = 35.8 cm, to the left for side 1 and to the right for side 3.
        const double out = double(R(38)) / 2.0 + R(36) + off;
        x = side == 1 ? r4() - out : r4() + out;
        // A single bar sits on the centre line; several start at one end of the spread length.
        y = count == 1.0f ? double(r6()) : r6() - Lf / 2.0 + off;
        break;
      }
      default: {
        const double out = double(R(37)) / 2.0 + R(36) + off;
        y = side == 2 ? r6() + out : r6() - out;
        x = count == 1.0f ? double(r4()) : r4() - Lf / 2.0 + off;
        break;
      }
    }
    rows(side, kCount) = count;
    rows(side, kSpacing) = spacing;
    rows(side, kX) = mm_cut(x);
    rows(side, kY) = mm_cut(y);
  }

  // FU481: the geometry of side `side`'s bars.
  void FU481(float d, float number, long side) {
    rows(side, kNumber) = number;
    rows(side, kDia) = store(d / 10.0);
    const double f = d >= 20.0f ? 0.4 : 0.3;
    // Rounded to whole centimetres: a 16 mm bar gives 4.8 + 8 + 2 = 14.8, so 15; from 20 mm on the
    // factor is 0.4, and 20 mm gives 8 + 10 + 2 = 20.
    rows(side, kLap) = float(num::nint(f * d + 0.5 * d + 2.0));
    const bool second = side == 2 || side == 4;
    const double h = 100.0 * R(3), c = 100.0 * R(8);
    // Sides 2 and 4 come out one bar diameter shorter. With h = 100, H0 = 8, c = 5 and a 16 mm bar
    // the lengths are 87 and 85.4 cm.
    rows(side, kLen) = store(h - H0 - c - (second ? d / 10.0 : 0.0));
    // The leg runs from the outer face of its own bar under the pocket to the opposite footing
    // edge, less the cover. For side 1 with R(1) = 3 m, centre at 150, R(38) = 50, R(36) = 10, c =
    // 5 and 16 mm this is 300 - 150 + 25 + 6.6 = 181.6 cm.
    const double tail = double(R(36)) + d / 10.0 - c;
    double X = 0;
    switch (side) {
      case 1: X = 100.0 * R(1) - r4() + R(38) / 2.0 + tail; break;
      case 3: X = double(r4()) + R(38) / 2.0 + tail; break;
      case 2: X = double(r6()) + R(37) / 2.0 + tail; break;
      default: X = 100.0 * R(2) - r6() + R(37) / 2.0 + tail; break;
    }
    rows(side, kLeg) = store(X);
    rows(side, kZ) = store(h - c);
  }

  // FU483: the hoops, N of d mm, with the outer lengths E1, E2 of the wall bars.
  void FU483(float d, float N, float number, float E1, float E2) {
    const float H = store(double(R(20)) - 100.0 * R(8));
    // One hoop has no spacing: it takes the depth, and the over-depth row stays empty.
    const float t = N > 1.0f ? store(num::trunc(10.0 * H / (double(N) - 1.0) + 0.01) / 10.0) : H;
    const double f = d >= 20.0f ? 0.4 : 0.3;
    const float lap = store(f * d + 0.5 * d + 2.0);
    // Inner size E1 plus one hoop diameter on both sides and 0.5 cm of play: 73.2 with a 10 mm
    // hoop gives 75.7.
    const float A = store(2.0 * d / 10.0 + E1 + 0.5);
    const float B = store(2.0 * d / 10.0 + E2 + 0.5);
    const double top = 100.0 * R(3) - 100.0 * R(8);
    for (long r : {kHoops, kTopHoops}) {
      rows(r, kNumber) = number;
      rows(r, kDia) = store(d / 10.0);
      rows(r, kX) = store(r4() - A / 2.0);
      rows(r, kY) = store(r6() - B / 2.0);
      rows(r, kLen) = lap;
      rows(r, kSideA) = A;
      rows(r, kSideB) = B;
    }
    // N - 1 hoops stand t apart and the last two t/2 apart, so N + 1 are laid. With top = 95, t =
    // 20 and N = 5 the levels are 15, 35, 55, 75 and then 85, 95. For N = 1 this row has count 0
    // and FUB484 passes over it.
    rows(kHoops, kCount) = store(double(N) - 1.0);
    rows(kHoops, kSpacing) = t;
    rows(kHoops, kZ) = store(top - (double(N) - 1.0) * t);
    rows(kTopHoops, kCount) = 2.0f;
    rows(kTopHoops, kSpacing) = store(t / 2.0);
    rows(kTopHoops, kZ) = store(top - t / 2.0);
  }
};

// Takes lengths in cm and stores them in mm; number, count, angle and view go through unchanged.
// False means the results had no room for the row.
bool write_row(DesignResults& res, float number, float count, float spacing_cm, float x, float y, float z,
               float angle, float view) {
  PlacementRow p;
  p(1) = number;
  p(2) = count;
  p(3) = store(10.0 * spacing_cm);
  p(4) = store(10.0 * x);
  p(5) = store(10.0 * y);
  p(6) = store(10.0 * z);
  p(7) = angle;
  p(8) = view;
  return res.append_row(p);
}

// FUB484: the hoops first (one bar mark, two placements), then the side rows 1, 3, 2, 4.
bool FUB484(const PocketRows& rows, DesignResults& res, bool hoops) {
  const float half_pi = store(kDesignPi / 2.0);
  if (hoops) {
    const float number = rows(kHoops, kNumber);
    if (!write_row(res, number, 2.0f, rows(kTopHoops, kSpacing), rows(kHoops, kX), rows(kHoops, kY),
                   rows(kTopHoops, kZ), half_pi, 1.1f))
      return false;
    if (rows(kHoops, kCount) >= 0.5f &&
        !write_row(res, number, rows(kHoops, kCount), rows(kHoops, kSpacing), rows(kHoops, kX), rows(kHoops, kY),
                   rows(kHoops, kZ), half_pi, 1.1f))
      return false;
    const float A = store(10.0 * mm_cut(rows(kHoops, kSideA))), B = store(10.0 * mm_cut(rows(kHoops, kSideB)));
    const float lap = store(10.0 * mm_cut(rows(kHoops, kLen)));
    const float shape[9] = {store(10.0 * rows(kHoops, kDia)), 103.0f, 0.0f, B, A, B, B, lap, lap};
    // Both hoop placements carry the same mark, so the shape is stored just once.
    if (!res.append_shape(num::nint(number), shape, 9)) return false;
  }
  struct Side {
    long row;
    float angle, view;
  };
  // Same order as the marks are given out in FUB480. The angle points the leg across the pocket:
  // side 1 towards +x, side 3 towards -x, side 2 towards -y, side 4 towards +y.
  const Side order[] = {{1, 0.0f, 2.2f}, {3, kDesignPi, 4.4f}, {2, -half_pi, 3.3f}, {4, half_pi, 1.1f}};
  for (const Side& s : order) {
    // Rows are cleared at the start of FUB480, so a side that was not laid reads 0 and is left out
    // here.
    if (!(rows(s.row, kCount) >= 0.5f)) continue;
    if (!write_row(res, rows(s.row, kNumber), rows(s.row, kCount), rows(s.row, kSpacing), rows(s.row, kX),
                   rows(s.row, kY), rows(s.row, kZ), s.angle, s.view))
      return false;
    const float shape[6] = {store(10.0 * rows(s.row, kDia)), 107.0f, 0.0f, store(-10.0 * rows(s.row, kLen)),
                            store(10.0 * rows(s.row, kLeg)), store(10.0 * rows(s.row, kLap))};
    if (!res.append_shape(num::nint(rows(s.row, kNumber)), shape, 6)) return false;
  }
  return true;
}

}  // namespace

// Returns 0 even when no bar could be chosen: that case only gives a message, and the part
// concerned stays out. Just a lack of room in the results refuses the design. row(1) brings in the
// last mark used and takes back the new one.
std::int32_t FUB480(const DesignRecord& R, PocketRows& rows, rt::Array<float, 8>& K, float& hoop_dmin,
                    float& hoop_dmax, float& wall_dmin, float& wall_dmax, float wall_nmax, float hoop_nmin,
                    PlacementRow& row, float H0, float f1, float f2, float hoop_nmax, float /*unused*/,
                    DesignResults& res, std::string& fault) {
  rows = {};
  Pocket pk{R, rows, K, H0};
  // Reference lengths in metres: pocket plus R(36) on both sides, so 50 and 10 cm give 0.7.
  K(3) = store((2.0 * R(36) + R(37)) / 100.0);
  K(7) = store((2.0 * R(36) + R(38)) / 100.0);
  if (f2 < 0.5f)
    for (long i = 5; i <= 8; ++i) K(i) = 0.0f;
  // With nothing required in either direction a small amount is assumed; 1.2 against 1.1 makes
  // side 1 the governing one.
  if (K(1) < 0.5f && K(2) < 0.5f && f2 < 0.5f && f1 != 0.5f) {
    K(1) = 1.2f;
    K(2) = 1.1f;
  }
  // The governing side of each direction, and of both per metre of reference length.
  const long g1 = K(1) > K(2) ? 1 : 3;
  const float V1 = g1 == 1 ? K(1) : K(2);
  // Amount per metre, so that directions of different length can be compared: 4.2 over 0.7 m gives
  // 6. The test avoids dividing by an empty length.
  const float Q1 = K(3) > 0.0f ? store(V1 / double(K(3))) : 0.0f;
  long g2 = 0;
  float V2 = 0.0f, Q2 = 0.0f;
  if (f2 >= 0.5f) {
    g2 = K(5) > K(6) ? 2 : 4;
    V2 = g2 == 2 ? K(5) : K(6);
    Q2 = K(7) > 0.0f ? store(V2 / double(K(7))) : 0.0f;
  }
  const float m = std::max(V1, V2);
  const bool first = Q1 > Q2;
  const float v = first ? V1 : V2;
  const float w = first ? store(100.0 * K(3) + R(36)) : store(100.0 * K(7) + R(36));
  const long g = first ? g1 : g2;
  // The side opposite the governing one; it gets a minimum amount below and a longer spread in
  // FU482.
  const long p = first ? (g1 == 1 ? 3 : 1) : (g2 == 2 ? 4 : 2);

  float d = 0, N = 0;
  FUB471(d, N, v, wall_dmin, wall_dmax, 2.0f, wall_nmax, 800.0f, w, 1.0f, 1.0f, 1.0f);
  const bool walls = d > 0.0f && N > 0.0f;
  if (!walls) design_message("K\x94" "cherbewehrung: f\x81r die W\x84nde ist kein Stab w\x84hlbar.");

  float number = row(1);
  // The hoop mark is reserved before the walls are numbered: a last mark of 12 gives 13 to the
  // hoops and 14 onwards to the sides.
  const float hoop_number = store(double(number) + 1.0);
  number = hoop_number;
  if (walls) {
    struct SideK {
      long side, k, other1, other2;
    };
    // The partner rule looks at the other direction's two values as they stand.
    const SideK sides[] = {{1, 1, 5, 6}, {3, 2, 5, 6}, {2, 5, 1, 2}, {4, 6, 1, 2}};
    for (const SideK& s : sides) {
      // Raising the opposite side to 1 gets it past the next test, so the governing side does not
      // stand alone. FU482 then finds its count, by length if 1 is less than half a bar.
      if ((K(s.other1) < 0.5f || K(s.other2) < 0.5f) && K(s.k) <= 0.5f && s.side == p) K(s.k) = 1.0f;
      if (!(K(s.k) > 0.5f)) continue;
      number = store(double(number) + 1.0);
      // The governing side keeps the count chosen by FUB471; 0 tells FU482 to work one out.
      float count = s.side == g ? N : 0.0f, spacing = 0.0f;
      pk.FU482(d, count, spacing, K(s.k), s.side, p);
      pk.FU481(d, number, s.side);
    }
  }
  bool hoops = false;
  // The hoop size depends on the wall bar diameter, so without wall bars there are no hoops
  // either.
  if (walls) {
    const float E1 = store(2.0 * R(36) + R(38) + 2.0 * d / 10.0);
    const float E2 = store(2.0 * R(36) + R(37) + 2.0 * d / 10.0);
    float dh = 0, Nh = 0;
    FUB471(dh, Nh, m, hoop_dmin, hoop_dmax, hoop_nmin, hoop_nmax, 800.0f, R(20), 1.0f, 1.0f, 2.0f);
    hoops = dh > 0.0f && Nh > 0.0f;
    if (hoops) pk.FU483(dh, Nh, hoop_number, E1, E2);
    else design_message("K\x94" "cherbewehrung: f\x81r die B\x81gel ist kein Stab w\x84hlbar.");
  }
  row(1) = number;
  if (!FUB484(rows, res, hoops)) {
    fault = "Die Ergebnisfelder reichen f\x81r die K\x94" "cherbewehrung nicht aus.";
    return kDesignRefused;
  }
  return 0;
}

}  // namespace tes
