// The 3D model hand-over.
#include "foundation/detail/modell3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/common/numbers.h"
#include "rt/format.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "velkon/velkon.h"

namespace tes {
namespace {

using num::store;
using velkon::int16;

// Turns a finished footing job into a fixed sequence of calls to the 3D library. One block of
// values is refilled and rescaled for the footing, for the placements and for the bar positions,
// and passed on after each filling. Metres are multiplied by 100 and millimetres by 0.1, so both
// arrive in centimetres. Bar positions must be handled before the views, because the largest
// diameter found there can set the viewing distance. Statuses are collected without stopping the
// sequence, and the model is stored only once the hand-over file is written.
constexpr float kHalfPi = 1.5707964f;

// Saturated at the 16-bit limits; taken as 64 bits, so that a sum of job words cannot overflow.
int16 to_int16(std::int64_t v) {
  return static_cast<int16>(std::clamp<std::int64_t>(v, std::numeric_limits<int16>::min(),
                                                     std::numeric_limits<int16>::max()));
}

// The value block: 20 reals reused by every step; what a step does not set stays.
struct Block {
  float v[velkon::kValues] = {};
  float& operator()(long i) {
    if (i < 1 || i > velkon::kValues) rt::index_fault(i, 1, velkon::kValues);
    return v[i - 1];
  }
  // Scales all slots, not only those just filled, so it runs once between a filling and the call
  // that takes the block; a second run would scale the same values again.
  void scale(float f) {
    for (float& x : v) x = store(double(x) * double(f));
  }
};

// Keeps the first non-zero status.
struct Statuses {
  int16 first = 0;
  void take(int16 s) {
    if (first == 0) first = s;
  }
};

// A polyline from (0, 0) by relative steps, as consecutive (x, y) pairs.
struct Polyline {
  Block& b;
  int n = 0;
  double x = 0, y = 0;
  // The origin is written at construction, so k steps take 2k + 2 values: nine steps fill the
  // block's 20, and a tenth runs into the index check.
  explicit Polyline(Block& block) : b(block) { point(); }
  void point() {
    b(++n) = store(x);
    b(++n) = store(y);
  }
  void step(double dx, double dy) {
    // The corner goes through store before the next step adds to it, so the running position stays
    // equal to the value written in the block.
    x = double(store(x + dx));
    y = double(store(y + dy));
    point();
  }
};

// Pairs the legs from both ends by magnitude, 1 with 7, 2 with 6 and 3 with 5; signs and the
// middle leg 4 do not count. The placement shift and the outline both rely on this test and have
// to agree on it.
bool symmetric(double L1, double L2, double L3, double L5, double L6, double L7) {
  return std::fabs(std::fabs(L1) - std::fabs(L7)) < 0.001f && std::fabs(std::fabs(L2) - std::fabs(L6)) < 0.001f &&
         std::fabs(std::fabs(L3) - std::fabs(L5)) < 0.001f;
}
// The stirrup outline of code 105 that is not symmetric but still drawn as a polyline.
bool open_stirrup(double L1, double L2, double L3, double L4, double L5, double L6, double L7, double L8) {
  // False only for a closed shape. Legs 100, 300, 500, 300, 500, 100, 0, 0 match in every pair and
  // go out as kind 51 instead of a polyline.
  return std::max(std::fabs(L7), std::fabs(L8)) >= 0.001f || std::fabs(std::fabs(L2) - std::fabs(L4)) >= 0.001f ||
         std::fabs(std::fabs(L1) - std::fabs(L6)) >= 0.001f || std::fabs(std::fabs(L3) - std::fabs(L5)) >= 0.001f;
}

// Chooses the slot layout by footing type; `count` is the number of leading slots filled. The
// slope flag JOBI(38) is read here, so the caller has to set it first.
void footing_values(const JobBlocks& job, Block& b, int16& kind, int16& count) {
  const auto& GEO = job.bokgeo.GEO;
  const auto& JOBI = job.fundih.JOBI;
  auto g = [&](long i) { return double(GEO(i)); };
  const bool sloped = JOBI(38) == 1;
  const std::int32_t type = JOBI(1);
  b(1) = GEO(1);
  b(2) = GEO(2);
  b(3) = GEO(4);
  b(4) = store(g(2) - g(6));
  b(5) = GEO(5);
  b(6) = GEO(7);
  const float drop = sloped ? store(g(3) - g(10)) : 0.0f;  // fall of the top to the edge
  // With GEO(3) = 0.8 and GEO(10) = 0.5 a sloped footing gets edge height 0.5 and fall 0.3, which
  // is 50 and 30 after scaling; a flat one gets 0.8 and 0.
  const float top = sloped ? GEO(10) : GEO(3);             // edge height
  if (type == 1 || type == 5) {
    kind = 1;
    count = 10;
    if (JOBI(37) == 2) b(6) = 0.0f;
    b(7) = sloped ? store(2.0 * g(12) + g(5)) : 0.0f;
    b(8) = sloped ? store(2.0 * g(13) + g(7)) : 0.0f;
    b(9) = top;
    b(10) = drop;
  } else if (type == 2) {
    kind = 2;
    count = 19;
    b(7) = sloped ? store(2.0 * g(12) + g(22)) : 0.0f;
    b(8) = sloped ? store(2.0 * g(13) + g(21)) : 0.0f;
    // The list order is the slot order: these seven values land in slots 9 to 15, directly before
    // the edge height in slot 16.
    const long rest[] = {22, 21, 24, 28, 23, 27, 35};
    for (long i = 0; i < 7; ++i) b(9 + i) = GEO(rest[i]);
    b(16) = top;
    b(17) = drop;
    b(18) = GEO(19);
    b(19) = GEO(20);
  } else {
    kind = 3;
    count = 16;
    b(7) = sloped ? store(2.0 * g(12) + g(38)) : 0.0f;
    b(8) = sloped ? store(2.0 * g(13) + g(37)) : 0.0f;
    const long rest[] = {38, 16, 37, 39, 35};
    for (long i = 0; i < 5; ++i) b(9 + i) = GEO(rest[i]);
    b(14) = top;
    b(15) = drop;
    b(16) = GEO(20);
  }
}

// Values 1 to 8 of placement i (mm and rad, before the scaling).
void placement_values(const Model3DArrays& w, long i, Block& b) {
  const auto& A = w.A;
  const auto& S = w.S;
  // Offset of the placement's ten reals: placement 3 has k = 20, so its position number is A(21)
  // and its bar count A(22).
  const long k = 10 * (i - 1);
  const double s = std::fabs(std::sin(double(A(k + 7))));
  const long a = num::itrunc(w.B(num::nint(A(k + 1))));
  const std::int32_t code = num::nint(S(a + 1));
  // Diameter, code and one more word precede the legs, so leg 1 is S(a + 3).
  auto L = [&](long j) { return double(S(a + 2 + j)); };
  const double spacing = A(k + 3);
  double X = A(k + 4), Y = A(k + 5), Z = A(k + 6);
  b(4) = A(k + 7);
  double v5 = 0, v6 = 0, v7 = 0, v8 = 0;
  // A bar angle at a multiple of pi puts the spacing in slot 7, any other angle in slot 6.
  if (s <= 0.001f)
    v7 = spacing;
  else
    v6 = spacing;
  // This line and the next replace the choice made from the angle. The next one runs last, so a
  // set A(k + 9) also wins over codes 100 to 104 and turns the spacing negative.
  if (code >= 100 && code <= 104) v5 = kHalfPi, v6 = 0, v7 = 0, v8 = spacing;
  if (A(k + 9) > 0.001f) v5 = kHalfPi, v6 = 0, v7 = 0, v8 = -spacing;

  // The reference height moves only for bars with end legs. With one end leg, a positive leg 1
  // lowers Z by its length, and a negative leg 3 raises Z if leg 1 is exactly 0.
  if (code == 1) {
    const double a1 = std::fabs(L(1)), a3 = std::fabs(L(3));
    if (std::max(a1, a3) >= 0.01f) {
      if (std::min(a1, a3) <= 0.01f) {
        if (L(1) > 0.001f)
          Z -= a1;
        else if (L(1) == 0.0 && L(3) < -0.001f)
          Z += a3;
      } else if (L(1) > 0.001f && !(L(3) < -0.001f && a1 - a3 <= 0.001f)) {
        // With both end legs present, a leg 3 pointing down and at least as long as leg 1 blocks
        // the shift: legs 200 and -150 lower Z by 200, legs 150 and -200 leave it.
        Z -= a1;
      }
    }
  } else if (code == 2) {
    if (std::max({std::fabs(L(4)), std::fabs(L(5)), std::fabs(L(7)), std::fabs(L(8))}) > 0.01f) {
      // Leg 7 is looked at only when leg 4 is practically zero; a negative leg 4 leaves Z as it
      // is, whatever leg 7 holds.
      if (std::fabs(L(4)) > 0.001f) {
        if (L(4) > 0.001f) Z -= std::fabs(L(4));
      } else if (std::fabs(L(7)) > 0.001f && L(7) < -0.001f) {
        Z += std::fabs(L(7));
      }
    }
  } else if (code == 106 || code == 107) {
    if (std::fabs(L(1)) > 0.001f) {
      // The longer of the two end legs sets the shift, not leg 1 alone.
      if (L(1) > 0.001f) Z -= std::max(std::fabs(L(1)), std::fabs(L(3)));
    } else if (std::fabs(L(3)) > 0.001f && L(3) < -0.001f) {
      Z += std::fabs(L(3));
    }
  } else if (code == 100) {
    X += 0.5 * L(3);
  } else if (code == 102) {
    if (s > 0.001f) {
      X = std::fabs(L(3)) + A(k + 4);
      Y = std::fabs(L(2)) + A(k + 5);
    } else {
      X = std::fabs(L(2)) + A(k + 4);
      Y = std::fabs(L(1) - L(3)) + A(k + 5);
    }
  } else if (code == 103) {
    Z = A(k + 6);
    if (s > 0.001f) {
      X = std::fabs(L(1) - L(4)) + A(k + 4);
      Y = std::fabs(L(5)) + A(k + 5);
      // Replaces the placement's own angle by exactly a quarter turn, or by 0 in the other branch,
      // so only the bar's axis is kept and not its sense.
      b(4) = kHalfPi;
    } else {
      X = std::fabs(L(2) - L(5)) + A(k + 4);
      Y = std::fabs(L(1) - L(4)) + A(k + 5);
      b(4) = 0.0f;
    }
  } else if (code == 105) {
    const double l8 = std::fabs(L(8));
    // The outline of this code opens with leg 8, so the start point is moved back by that leg,
    // along Y for a turned bar and along X otherwise.
    if (symmetric(L(1), L(2), L(3), L(5), L(6), L(7))) {
      if (s > 0.001f)
        Y -= l8;
      else
        X -= l8;
    } else if (l8 >= 0.01f && s > 0.001f && open_stirrup(L(1), L(2), L(3), L(4), L(5), L(6), L(7), L(8))) {
      Y -= l8;
    }
  }
  b(1) = store(X);
  b(2) = store(Y);
  b(3) = store(Z);
  b(5) = store(v5);
  b(6) = store(v6);
  b(7) = store(v7);
  b(8) = store(v8);
}

// The values, kind and count of bar position p (mm, before the scaling); dmax takes the
// largest diameter of codes 106 and 107. A code the table does not know keeps the previous
// position's kind and count.
void position_values(const Model3DArrays& w, long p, Block& b, int16& kind, int16& n, double& dmax) {
  const auto& S = w.S;
  const long a = num::itrunc(w.B(p));
  const std::int32_t code = num::nint(S(a + 1));
  auto L = [&](long j) { return double(S(a + 2 + j)); };
  // Refills the block from slot 1 and counts as it goes, so `n` always matches the number of
  // values listed.
  auto put = [&](std::initializer_list<double> vs) {
    n = 0;
    for (double v : vs) b(++n) = store(v);
  };
  if (code == 1) {
    const double a1 = std::fabs(L(1)), a3 = std::fabs(L(3));
    if (std::max(a1, a3) >= 0.01f) {
      // Kind 11 stands for one end leg and 21 for two; with neither, the bar goes out as kind 0
      // with its length as the single value.
      kind = std::min(a1, a3) <= 0.01f ? 11 : 21;
      put({L(1), L(2), L(3)});
    } else {
      kind = 0;
      put({std::fabs(L(2))});
    }
  } else if (code == 2) {
    kind = 99;
    Polyline pl(b);
    // Legs shorter than 0.01 add no corner, which keeps repeated points out of the line. In the
    // paired legs the even number is the vertical part and the odd one the horizontal part.
    if (std::fabs(L(1)) > 0.01f) pl.step(0, L(1));
    if (std::max(std::fabs(L(3)), std::fabs(L(2))) > 0.01f) pl.step(L(3), L(2));
    if (std::max(std::fabs(L(5)), std::fabs(L(4))) > 0.01f) pl.step(std::fabs(L(5)), L(4));
    if (std::fabs(L(6)) > 0.01f) pl.step(std::fabs(L(6)), 0);
    if (std::max(std::fabs(L(8)), std::fabs(L(7))) > 0.01f) pl.step(L(8), L(7));
    if (std::max(std::fabs(L(10)), std::fabs(L(9))) > 0.01f) pl.step(std::fabs(L(10)), L(9));
    if (std::fabs(L(12)) > 0.01f) pl.step(0, L(12));
    n = to_int16(pl.n);
  } else if (code == 3) {
    kind = 99;
    Polyline pl(b);
    // The leg count comes from where the next record starts, so B(p + 1) must be filled for the
    // last position too. B(p) = 21 and B(p + 1) = 31 give (10 - 2) / 2 = 4 steps, hence 5 points
    // and 10 values.
    const std::int32_t m = num::nint((double(w.B(p + 1)) - double(a) - 2.0) / 2.0);
    // The pairs start right after the code, at S(a + 2), one word earlier than the legs of the
    // other codes, with the vertical part first.
    for (long j = 1; j <= m; ++j) pl.step(S(a + 1 + 2 * j), S(a + 2 * j));
    n = to_int16(pl.n);
  } else if (code == 100) {
    kind = 77;
    put({0.5 * L(3), L(2)});
  } else if (code == 101 || code == 102) {
    kind = 51;
    put({std::fabs(L(1)), std::fabs(L(2)), std::fabs(L(3)), std::fabs(L(3))});
  } else if (code == 103) {
    kind = 99;
    Polyline pl(b);
    if (L(5) >= 0.01f) pl.step(L(5), 0);
    pl.step(0, L(4));
    pl.step(-L(2), 0);
    pl.step(0, -L(1));
    pl.step(L(2), 0);
    pl.step(0, L(3));
    if (L(6) >= 0.01f) pl.step(-L(6), 0);
    n = to_int16(pl.n);
  } else if (code == 105) {
    if (symmetric(L(1), L(2), L(3), L(5), L(6), L(7))) {
      kind = 99;
      Polyline pl(b);
      // Nine steps plus the origin make ten points, which fills the block exactly.
      pl.step(L(8), 0);
      pl.step(0, L(1));
      pl.step(L(2), 0);
      pl.step(0, L(3));
      pl.step(L(4), 0);
      pl.step(0, L(5));
      pl.step(L(6), 0);
      pl.step(0, L(7));
      pl.step(L(8), 0);
      n = to_int16(pl.n);
    } else if (open_stirrup(L(1), L(2), L(3), L(4), L(5), L(6), L(7), L(8))) {
      kind = 99;
      Polyline pl(b);
      if (std::fabs(L(8)) >= 0.01f) pl.step(L(8), 0);
      for (long j = 1; j <= 8; ++j) {
        if (std::fabs(L(j)) < 0.01f) continue;
        // Odd legs run vertically and even legs horizontally.
        if (j % 2 == 1)
          pl.step(0, L(j));
        else
          pl.step(L(j), 0);
      }
      n = to_int16(pl.n);
    } else {
      kind = 51;
      put({L(2), std::fabs(L(3)), L(1), L(1)});
    }
  } else if (code == 106 || code == 107) {
    kind = std::min({std::fabs(L(1)), std::fabs(L(2)), std::fabs(L(3))}) <= 0.001f ? 11 : 21;
    put({L(1), L(2), L(3)});
    dmax = std::max(dmax, double(S(a)));
  }
}

}  // namespace

std::string tesschn_v01_text(const JobBlocks& job) {
  std::vector<std::string> records;
  rt::Chars<55> na1 = job.boka.MODNA1, na2 = job.boka.MODNA2;
  std::int32_t flag = job.boka.MODFLG;
  float bv = job.boka.BV(102);
  // The four calls are made in the order in which the lines must stand in the file.
  rt::format_write("(i2)", rt::ItemList{rt::item(flag)}, records);
  rt::format_write("(a55)", rt::ItemList{rt::item(na1)}, records);
  rt::format_write("(a55)", rt::ItemList{rt::item(na2)}, records);
  rt::format_write("(f4.0)", rt::ItemList{rt::item(bv)}, records);
  std::string text;
  for (const std::string& r : records) text += r + "\r\n";
  return text;
}

// The first failing status is kept, but later calls are still made, so a non-zero status does not
// tell how much of the model arrived.
Model3DResult modell3D(const JobBlocks& job, const Model3DArrays& w) {
  auto& JOBI = job.fundih.JOBI;
  const auto& JOBR = job.fundih.JOBR;
  const auto& GEO = job.bokgeo.GEO;
  auto g = [&](long i) { return double(GEO(i)); };
  Model3DResult result;
  Statuses st;
  int16 zero = 0;

  // Header.
  int16 header[velkon::kHeader] = {107, 101, 0, 0, 0, 0, 1};
  header[7] = to_int16(JOBI(61));
  header[8] = to_int16(JOBI(60));
  auto word = [&](long i) { return std::int64_t{JOBI(i)}; };
  // Views, sections and their titles are counted by adding the switches: 1, 1, 0, 1 in JOBI(91) to
  // JOBI(94) announce 2 views, 1 section and 3 titles. This matches the calls below as long as the
  // switches are 0 or 1.
  header[9] = to_int16(word(91) + word(92));
  header[10] = to_int16(word(93) + word(94));
  header[11] = to_int16(word(91) + word(92) + word(93) + word(94));
  int16 twelve = velkon::kHeader;
  st.take(velkon::Allgemein_3D(zero, twelve, header));

  // Footing.
  JOBI(38) = std::fabs(g(3) - g(10)) > 0.00001f ? 1 : 0;
  Block b;
  int16 kind = 0, count = 0;
  footing_values(job, b, kind, count);
  b.scale(100.0f);
  {
    int16 z1 = 0, z2 = 0;
    st.take(velkon::Fundament_3D(zero, z1, z2, kind, count, b.v));
  }

  // Placements.
  const std::int32_t m = JOBI(60);
  for (long i = 1; i <= JOBI(61); ++i) {
    const std::int32_t p = num::nint(w.A(10 * (i - 1) + 1));
    const std::int32_t dir = job.bokbew.PLC(i, 2);
    // Must come before placement_values, which uses the position number as an index into B. A
    // skipped placement leaves a gap in the numbers passed on, since the index stays i - 1.
    if (p < 1 || p > m || dir < 1 || dir > 3) continue;
    placement_values(w, i, b);
    b.scale(0.1f);
    int16 index = to_int16(static_cast<std::int32_t>(i - 1)), pos = to_int16(p - 1), eight = 8;
    int16 bars = to_int16(num::nint(w.A(10 * (i - 1) + 2)));
    st.take(velkon::Verlegung_3D(zero, index, pos, bars, eight, b.v));
  }

  // Bar positions.
  double dmax = 0;
  int16 n = 0;
  // `kind` still holds the footing's value here. Clearing it and `n` gives a first position with
  // an unknown code kind 0 and count 0.
  kind = 0;
  for (long p = 1; p <= m; ++p) {
    position_values(w, p, b, kind, n, dmax);
    b.scale(0.1f);
    int16 index = to_int16(static_cast<std::int32_t>(p - 1)), four = 4, one1 = 1, one2 = 1;
    // The diameter is read straight from the shape record and not through the block, so it stays
    // in millimetres.
    float d = w.S(num::itrunc(w.B(p)));
    st.take(velkon::Position_3D(zero, index, four, d, kind, one1, one2, n, b.v));
  }

  // Views and sections with their titles.
  const std::int32_t type = JOBI(1);
  // Viewing distance in metres. For type 1 with dmax = 20, GEO(44) = 0.5 and GEO(3) = 0.6 the sum
  // 1.8 + 0.5 + 0.6 = 2.9 exceeds 3 * 0.6 = 1.8, so D = 2.9.
  float D;
  if (type == 1 || type == 5)
    D = store(std::max(double(store(double(0.09f) * dmax + g(44) + g(3))), 3.0 * g(3)));
  else if (type == 2)
    D = store(3.0 * double(store(g(19) + g(3))) - g(20));
  else
    D = store(3.0 * g(3) - g(20));
  // D = 2.9 and GEO(1) = 3 give E = 4.4, X1 = 7.4 and W = 8.8. Sections are set off by W, twice
  // the distance of the views, so the two do not fall on each other.
  const float E = store(double(D) + double(1.5f));
  const float X1 = store(g(1) + double(D) + double(1.5f));
  const float W = store(2.0 * double(store(double(D) + double(1.5f))));
  int16 view = 0, section = 0, title = 0;
  float height = 5.0f;
  // Views and sections share the title counter, so titles are numbered in the order they are
  // drawn.
  auto text = [&](const char* t, double x, double y, float angle) {
    int16 len = static_cast<int16>(std::char_traits<char>::length(t));
    float fx = store(x), fy = store(y);
    st.take(velkon::Text_3D(zero, title, height, len, fx, fy, angle, t));
    ++title;
  };
  // Views are numbered by those actually drawn: with this one switched off, the Y view becomes
  // view 0.
  if (JOBI(91) == 1) {
    int16 k2 = 2;
    float x = store(100.0 * double(X1)), y = 0, z = 0;
    st.take(velkon::Ansicht_3D(zero, view, k2, x, y, z));
    ++view;
    text("ANSICHT X", 100.0 * double(store(g(1) + double(1.3f))), 0, kHalfPi);
  }
  if (JOBI(92) == 1) {
    int16 k3 = 3;
    float x = 0, y = store(-100.0 * double(E)), z = 0;
    st.take(velkon::Ansicht_3D(zero, view, k3, x, y, z));
    ++view;
    text("ANSICHT Y", 0, -130.0, 0.0f);
  }
  if (JOBI(93) == 1) {
    int16 k3 = 3;
    float x = 0, y = store(-100.0 * double(W)), z = 0;
    // The cut is placed relative to GEO(2) - GEO(6), the same difference the footing body received
    // as its fourth value.
    float cx = 0, cy = store(100.0 * double(store(g(2) - g(6) - double(JOBR(80)))));
    float e1 = store(100.0 * g(1)), e2 = store(100.0 * double(D)), e3 = store(100.0 * double(JOBR(82)));
    st.take(velkon::Schnitt_3D(zero, section, k3, x, y, z, cx, cy, e1, e2, e3));
    ++section;
    text("SCHNITT A-A", 0, -100.0 * double(store(double(E) + double(1.2f))), 0.0f);
  }
  if (JOBI(94) == 1) {
    int16 k2 = 2;
    float x = store(100.0 * double(store(g(1) + double(W)))), y = 0, z = 0;
    float cx = store(100.0 * double(store(g(4) + double(JOBR(81))))), cy = 0;
    float e1 = store(100.0 * g(2)), e2 = store(100.0 * double(D)), e3 = store(100.0 * double(JOBR(83)));
    st.take(velkon::Schnitt_3D(zero, section, k2, x, y, z, cx, cy, e1, e2, e3));
    ++section;
    text("SCHNITT B-B", 100.0 * double(store(double(X1) + double(1.2f))), 0, kHalfPi);
  }

  // The hand-over file, then the model stored and released.
  sys::HostPath host = sys::host_path("TESSCHN.V01");
  // A folder path that cannot be formed is reported through the same error field as a failed
  // write, and either one keeps the model from being stored.
  result.file_error = host.ok() ? sys::replace_file(host.path, tesschn_v01_text(job), sys::Durability::Scratch)
                                : host.status;
  if (result.file_error == 0) st.take(velkon::Serialize_3D(zero));
  // Runs on success and failure alike, so no model stays behind in the library for the next
  // hand-over.
  velkon::Clear_3D();
  result.library_status = st.first;
  return result;
}

}  // namespace tes
