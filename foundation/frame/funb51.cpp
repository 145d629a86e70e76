// FUNB51: the starter bars of a single footing: the column bars from a count or an area, the
// ratio check, lap and anchorage lengths, the layout over the column section into FU7, and
// the new bar positions and placements appended to the result arrays.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"
#include "foundation/frame/round_steel.h"
#include "foundation/frame/schedule.h"
#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "framework/project/stap.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/boka_inc.h"
#include "ostrel/boxes.h"
#include "rt/chars.h"

namespace tes {

namespace {

using num::store;

constexpr float kPi = num::kPi5;
constexpr std::int32_t kFu7RecordWords = 15;

// Reads with a one-based index; an index outside the span gives 0. FUNB51 relies on this when it
// fetches the next free word of fu6: a missing entry becomes 0 and is then caught by its i6 < 1
// test.
float word(std::span<const float> a, long k) {
  return k >= 1 && k <= static_cast<long>(a.size()) ? a[static_cast<std::size_t>(k - 1)] : 0.0f;
}

std::string trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The job's round-steel list into the starter-bar table; list 1 with a warning when the job
// names a list that is not there.
void take_list() {
  qswlesen();
  std::int32_t list = named_list(boka.RSLIST);
  if (list == 0) {
    list = 1;
    ostrel::box(kListBoxTitle,
                "Rundstahlliste \"" + trimmed(boka.RSLIST.view()) + "\" nicht gefunden, Liste 1 verwendet",
                ostrel::BoxIcon::Warning);
  }
  // The clamp keeps the copy loop inside the fixed table even when the list is longer than
  // kRoundSteelBars. A count of 0 is possible, so FUNB51 tests nb before it reads a diameter.
  starter_bars.n = std::clamp(rund_new.n(list), 0, static_cast<std::int32_t>(kRoundSteelBars));
  for (long j = 1; j <= starter_bars.n; ++j) {
    starter_bars.dia(j) = rund_new.value1(list, j);
    starter_bars.area(j) = rund_new.value2(list, j);
  }
}

// Working state of one run, with lengths in cm. FUNB51 fills it, then corner() and inner() fetch
// the leg data of a bar, write_bar() turns them into a record and put() stores it on FU7. The
// members smax and running carry over from one pass() to the next, so the order of the passes
// matters.
struct Starter {
  explicit Starter(rt::Array<float, 150>& bv) : BV(bv) {}
  rt::Array<float, 150>& BV;
  // Geometry (cm) and data of the job.
  float LX = 0, LY = 0, h = 0, CX = 0, BX = 0, CY = 0, BY = 0, c = 0, cc = 0, type = 0, dL = 0;
  bool round = false;
  float d = 0, a = 0, ds = 0, t = 0, lreq = 0, lb = 0, smax = 0, smin = 0;
  float stirrups = 0, spacing = 0;
  // 1: one total shared by all four sides; 2: the governing bars lie along the +-y sides; 3: they
  // lie along the +-x sides.
  std::int32_t code = 1;
  float pair1 = 0, pair2 = 0;  // bars between the corners on the sides 1/3 and 2/4
  tes::SideFlags flags;
  // Records written so far. It also fixes where put() writes next, so it must be set by hand when
  // another routine has written records.
  std::int32_t records = 0;
  // First nonzero status of an FU7 access; later ones do not replace it.
  std::int32_t st = 0;
  rt::Array<float, 4> running;  // running numbers of the sides

  // One bar: legs by FUBR1, then its record at the next FU7 record.
  void write_bar(float x, float y, float side, float number, float flag, float angle, float s, float free) {
    BarLegArgs legs;
    legs.flag = flag;
    legs.d = d;
    legs.pi = kPi;
    legs.type = type;
    legs.h = h;
    legs.lreq = lreq;
    legs.k = 1.0f;
    legs.t = t;
    legs.free = free;
    legs.s = s;
    legs.dL = dL;
    legs.lb = lb;
    FUBR1(legs);
    // The field order is fixed, since the grouping and the appending in FUNB51 read the record by
    // index: 1 count, 2 spacing, 3 to 5 position, 7 side, 8 diameter, 9 code, 10 to 12 legs, 14
    // number. Field 0 is later overwritten with the position number.
    put({legs.free, legs.count, legs.spacing, x, y, legs.z, angle, side, d, legs.code, legs.L2, legs.L1, legs.L3,
         legs.L, number});
  }
  void put(const std::array<float, 15>& r) {
    // Word 1 of FU7 holds the record count, so record k, counted from 0, starts at word 15k + 2;
    // the third record starts at word 32.
    lib44.pos(kStarterUnit) = kFu7RecordWords * records + 2;
    ++records;
    const std::int32_t s = FUB512(r);
    if (st == 0) st = s;
  }
  // The caller passes the number of a corner bar, and the running numbers stay untouched. n is the
  // corner, 1 to 4, counted from (-x, -y) by way of +y.
  void corner(float x, float y, float side, float number, int n) {
    float work = 0, work2 = 0, flag = 0, angle = 0, s = 0, free = 0;
    FUBR3(work, flags, LX, LY, CX, CY, c, BX, BY, cc, d, flag, angle, kPi, s, static_cast<float>(n), free, work2);
    write_bar(x, y, side, number, flag, angle, s, free);
  }
  void inner(float x, float y, int side) {
    float free = 0, flag = 0, angle = 0, s = 0, pair = 0;
    FUBR2(static_cast<float>(side), flags, free, LX, LY, CX, CY, c, BX, BY, cc, d, flag, angle, kPi, s, pair, pair1,
          pair2);
    // The number is raised before use: a side that starts at 1, the number of its corner bar,
    // gives 2 to its first inner bar.
    running(side) = store(double(running(side)) + 1.0);
    write_bar(x, y, static_cast<float>(side), running(side), flag, angle, s, free);
  }

  // One pass of `pairs` mirrored pairs between the corners: along the +-y sides, or (along_x)
  // along the +-x sides; `xo`, `yo` the bar axes, `sign` -1 for a second row (numbers negative).
  void pass(std::int32_t pairs, bool along_x, double xo, double yo) {
    if (pairs <= 0) return;
    // The bars move along the other axis than the one that names their sides: on the +-x sides y
    // varies, so yo limits the row.
    const double half = along_x ? yo : xo;
    // `pairs` bars between two corners leave pairs + 1 gaps. With half = 20 and 3 pairs the step
    // is 40 / 4 = 10, which puts bars at +-10 and one in the middle.
    double step = num::trunc(2.0 * half / (pairs + 1));
    // For codes 2 and 3 the limit gives way to the even spacing. The raised smax is a member and
    // therefore also holds for the passes that follow.
    if (code > 1.5 && smax / 2.0 < step) smax = store(2.0 * step);
    // a1 and a2 are the distances from the corner already used up by odd and even k. These lie on
    // opposite sides, so each needs its own sum.
    double a1 = 0, a2 = 0, previous = half;
    const double halves = num::trunc(pairs / 2.0);
    for (std::int32_t k = 1; k <= pairs; ++k) {
      // Replaces the even step when the innermost bar would lie more than smax from the corner.
      // From the fifth pair on it applies in any case, but only k = 5 and k = 7 set a new step
      // there.
      if (step * halves > smax || k >= 5) {
        if (pairs <= 5) {
          // A single pair has halves = 0; the test avoids the division, and the bar goes to the
          // middle of the side anyway.
          if (halves > 0) step = smax / halves;
        } else if (k <= 4) {
          step = smax / 2.0;
        } else if (k == 5) {
          // Sets the fifth and sixth pair close behind the last one. With half = 30, smax = 10, d
          // = 2, ds = 1, smin = 2 and 8 pairs, pairs 1 to 4 end at +-20; target is trunc(20 - 2 -
          // 0.5 - 2 + 0.5) = 16 and step = 30 - 16 - 10 = 4.
          const double target = num::trunc(std::abs(previous) - d - ds / 2.0 - smin + 0.5);
          step = half - target - (k % 2 != 0 ? a1 : a2);
        } else if (k == 7) {
          // Spreads the remaining pairs over the middle, again limited by smax. In the same
          // example min(trunc(32 / 3), 10 / 1) = 10 brings pairs 7 and 8 to +-6. Since k is 7
          // here, pairs is at least 7 and neither divisor can be zero.
          step = std::min(num::trunc(std::abs(2.0 * previous) / (pairs - 5)), smax / ((pairs - 6) / 2.0));
        }
      }
      // The last pair of an odd count has no partner on the opposite side, so it is split: one bar
      // in the middle of each of the two sides.
      if (pairs % 2 != 0 && k == pairs) {
        if (along_x) {
          inner(store(-xo), 0.0f, 2);
          inner(store(xo), 0.0f, 4);
        } else {
          inner(0.0f, store(yo), 3);
          inner(0.0f, store(-yo), 1);
        }
        break;
      }
      double& acc = k % 2 != 0 ? a1 : a2;
      acc += step;
      previous = half - acc;
      if (along_x) {
        const int side = k % 2 != 0 ? 2 : 4;
        const double x = side == 2 ? -xo : xo;
        inner(store(x), store(-(yo - acc)), side);
        inner(store(x), store(yo - acc), side);
      } else {
        const int side = k % 2 != 0 ? 3 : 1;
        const double y = side == 3 ? yo : -yo;
        inner(store(-(xo - acc)), store(y), side);
        inner(store(xo - acc), store(y), side);
      }
    }
  }
};

}  // namespace

// Works in stages that build on each other: bar choice, ratio check, lap values, layout into FU7,
// grouping, appending. Each return goes through finish(), which closes FU7. result is 1 for too
// many placement words and 2 for too much steel; a full fu4, fu5 or fu6 is reported by the return
// value instead.
ResultLimit FUNB51(std::int32_t& status, std::int32_t /*control*/, rt::Array<float, 150>& BV, const CalcRecord& BGV,
                   std::int32_t& n4, std::int32_t& n5, std::int32_t& n6, std::span<float> fu4, std::span<float> fu5,
                   std::span<float> fu6, std::int32_t& result, std::int32_t& repeat) {
  result = 0;
  repeat = 0;
  Berwin(rt::Chars<25>("Berechnung l\x84uft").ref(), rt::Chars<25>("Anschlussbewehrung").ref());
  take_list();
  const std::int32_t nb = starter_bars.n;
  const float smallest = nb > 0 ? starter_bars.dia(1) : 0.0f;
  const float largest = nb > 0 ? starter_bars.dia(nb) : 0.0f;
  // A setting of -1 stands for the smallest diameter of the list and 0 for the largest; other
  // values are taken as diameters in mm.
  auto setting = [&](long k) {
    const float v = boka.SETR(k);
    return v == -1.0f ? smallest : (v == 0.0f ? largest : v);
  };
  const float dmin = store(setting(6) / 10.0);
  const float dmax = store(std::min(setting(7), largest) / 10.0);
  Openan(kStarterUnit, status, 3, "FU7", kOpenOld, kFormUnformatted, kAccessDirect, kWordRecordBytes, 4);
  // The new totals are collected in this copy and written to BV(1) to BV(21) only after all
  // records are appended, so an early return does not leave half of them changed.
  std::array<float, 21> copy{};
  for (long i = 1; i <= 21; ++i) copy[static_cast<std::size_t>(i - 1)] = BV(i);

  Starter S(BV);
  // BGV holds metres; the factor 100 brings them to the cm used throughout the layout.
  S.LX = store(BGV(1) * 100.0);
  S.LY = store(BGV(2) * 100.0);
  S.h = store(BGV(3) * 100.0);
  S.CX = store(BGV(4) * 100.0);
  S.BX = store(BGV(5) * 100.0);
  S.CY = store(BGV(6) * 100.0);
  S.BY = store(BGV(7) * 100.0);
  S.c = store(BGV(8) * 100.0);
  S.cc = store(BGV(17) * 100.0);
  S.type = BGV(18);
  S.dL = store(BGV(44) * 100.0);
  S.round = num::nint(BGV(46)) == 1;
  float steel = BV(93);
  const float concrete = BV(95);
  ResultLimit limit = ResultLimit::none;

  auto finish = [&] {
    // BV(2) to BV(3) is the range of placement words. A placement takes 8 words, so 480 words are
    // 60 placements.
    if (double(BV(3)) - BV(2) + 1.0 > 480.0) {
      result = 1;
      rdmsk("boka2.msk", 3);
    }
    const std::int32_t fs = Lib44nf();
    std::int32_t cs = 0;
    close_word_unit(kStarterUnit, cs);  // only FU7: unit 9 is not this routine's
    // A status that is already set wins, then the first FU7 access error, then the status of
    // Lib44nf, and the close status last.
    if (status == 0) status = S.st != 0 ? S.st : (fs != 0 ? fs : cs);
    return limit;
  };
  // Only types 1 and 5 get starter bars, and a negative dL switches them off. BV(21), the last
  // position number, then equals BV(20), the last one before this run: no new positions.
  if (!(S.type == 1.0f || S.type == 5.0f) || S.dL < 0.0f) {
    BV(21) = BV(20);
    return finish();
  }

  // Starter-bar data.
  for (long i = 1; i <= 4; ++i) S.flags(i) = BV(35 + i);
  S.flags(5) = BV(40);
  for (long i = 6; i <= 9; ++i) S.flags(i) = 1.0f;
  S.t = store(BV(46) / 10.0);
  S.ds = store(BV(34) / 10.0);
  S.stirrups = BV(35);
  lib44.pos(kStarterUnit) = 1;

  // Column bars.
  double N = 0, total = 0, provided = 0, required = 0, second = 0;
  std::int32_t extra = 0;  // extra bars of the weaker pair of sides
  // BV(27) = 1 means that bar counts and a diameter are given; otherwise BV(29) to BV(31) are
  // steel areas from which both are chosen.
  const bool counts = BV(27) == 1.0f;
  if (counts) {
    S.d = store(BV(33) / 10.0);
    bool in_list = false;
    for (long j = 1; j <= nb; ++j) {
      if (starter_bars.dia(j) == BV(33)) {
        S.a = starter_bars.area(j);
        in_list = true;
        break;
      }
    }
    // A diameter that is not in the list gets its circle area, for example 3.14 cm2 for d = 2 cm.
    if (!in_list) S.a = store(double(kPi) * S.d * S.d / 4.0);
    if (BV(28) != 0.0f) {
      N = BV(29);
      total = N;
      // The four corner bars are taken off: N = 12 leaves 12 / 4 - 1 = 2 bars between the corners
      // on each side.
      S.pair1 = S.pair2 = store(N / 4.0 - 1.0);
    }
    if (BV(28) != 1.0f) {
      // p and q are bars per side including the corners, which are counted once, in N. p = 6 and q
      // = 4 give code 2, N = 12, total = 2 * 2 + 12 = 16 and extra = 4, so N + extra is again 16.
      double p = BV(30), q = BV(31);
      if (p > q) {
        S.code = 2;
        N = 2.0 * p;
        total = 2.0 * (q - 2.0) + 2.0 * p;
      } else {
        S.code = 3;
        N = 2.0 * q;
        total = 2.0 * (p - 2.0) + 2.0 * q;
      }
      const double r = std::min(p, q);
      if (r > 2.0) extra = num::nint(2.0 * (r - 2.0));
      S.pair1 = store(p - 2.0);
      S.pair2 = store(q - 2.0);
    }
    provided = total * S.a;
    required = provided;
  } else {
    if (BV(28) == 1.0f) {
      required = std::abs(double(BV(29)));
    } else {
      // The areas are given per side, hence the factor 2 for the opposite side. The larger pair
      // governs the diameter and N; the smaller one is met later through `extra`.
      const double a30 = std::abs(double(BV(30))) * 2.0, a31 = std::abs(double(BV(31))) * 2.0;
      if (a31 >= a30) {
        S.code = 3;
        required = a31;
        second = a30;
      } else {
        S.code = 2;
        required = a30;
        second = a31;
      }
    }
    std::int32_t found = 0;
    if (S.type == 5.0f) {
      float d5 = 0, a5 = 0;
      FU515(S.BX, S.BY, dmin, dmax, store(required), d5, a5, found);
      if (found == 1) {
        S.d = d5;
        S.a = a5;
      }
    }
    // Tries growing diameters at a fixed count, then raises the count by 2 and starts again at
    // `first`. Only the diameter and its area are kept from this search; the count is determined
    // afresh below.
    if (found != 1 && nb > 0) {
      N = 4;
      const double b = std::min(S.BX, S.BY);
      // Limits the diameter to an eighth of the smaller column side: 2.0 cm for b = 16. Below 10
      // cm it is 1.0 cm, and from 20 cm on dmax caps it as well.
      const double upper = b < 10.0 ? 1.0 : (b < 20.0 ? b / 8.0 : std::min(b / 8.0, double(dmax)));
      const std::int32_t first = std::min(b >= 20.0 ? 4 : 3, nb);
      std::int32_t j = first;
      for (;;) {
        const float dj = store(starter_bars.dia(j) / 10.0);
        const double aj = starter_bars.area(j);
        // The area is rounded to a tenth before the comparison: 4 bars of 3.14 give 12.56 and
        // count as 12.6.
        const double A = num::trunc(10.0 * N * aj + 0.5) / 10.0;
        bool grow = false, accept = false;
        if (required > A) {
          // The list's last bar counts as the largest diameter.
          if (dj == dmax || j == nb) {
            grow = true;
          } else {
            ++j;
          }
        } else if (dj > upper) {
          grow = true;
        } else if (required < 9.0 || N > 50.0) {
          accept = true;
        } else {
          const double s = N * aj - required;
          if (aj <= s && N >= 12.0) {
            accept = true;
          } else if (0.75 * aj <= s) {
            grow = true;
          } else if ((S.code == 1 && (N == 8.0 || N == 10.0)) || N == 6.0) {
            grow = true;
          } else {
            accept = true;
          }
        }
        // The cap of 100 bars ends the search even when no diameter is enough, so the loop cannot
        // run on.
        if (accept || (grow && N >= 100.0)) {
          S.d = dj;
          S.a = static_cast<float>(aj);
          break;
        }
        if (grow) {
          N += 1.0;
          if (std::fmod(N, 2.0) != 0.0) N += 1.0;
          j = first;
        }
      }
    }
    // The count for the accepted diameter.
    N = 100.0;
    // Takes the smallest permitted even count, passing over 6 for codes 2 and 3 and over 8 and 10
    // for code 1. For 30 cm2 and bars of 3.14, code 1 gives 12 and code 2 gives 10. If even 100
    // bars are too few, N stays 100.
    for (double n = 4.0; n <= 100.0; n += 2.0) {
      if (n == 6.0 && S.code != 1) continue;
      if ((n == 8.0 || n == 10.0) && S.code == 1) continue;
      if (n * S.a >= required) {
        N = n;
        break;
      }
    }
    // The corner bars also serve the weaker pair of sides, so only the area beyond 4 bars is
    // added, rounded up to an even count for two sides. With second = 20 and a = 3.14, 7.44 cm2
    // need 3 bars, which become 4.
    if (S.code != 1 && second > 4.0 * S.a) {
      for (std::int32_t i = 1; i <= 30; ++i) {
        if (i * double(S.a) >= second - 4.0 * S.a) {
          extra = i % 2 != 0 ? i + 1 : i;
          break;
        }
      }
    }
    total = N + extra;
    provided = N * S.a;
    S.pair1 = S.pair2 = store(N / 4.0 - 1.0);
  }
  const double NN = N + extra;

  // Ratio check.
  if (NN * S.a / (double(S.BX) * S.BY) * 100.0 > 6.0) {
    result = 2;
    Fnw(18, 20, 45, "BEWEHRUNGSGEHALT > 6%  KEIN STOSS MOEGLICH !!");
    Fnw(18, 21, 25, "POSITION " + std::string(boka.POSNAM.view()));
    return finish();
  }

  // Lap values.
  S.spacing = S.stirrups >= 2.0f
                  ? store((double(S.h) - S.c - S.d - S.t - 6.0) / (double(S.stirrups) - 1.0))
                  : 0.0f;
  // The later rules override the earlier ones: ds = 0.8 gives 12, d up to 2 cm lowers it to 10,
  // and ds over 1 cm sets 15 whatever d is.
  S.smax = store(15.0 * S.ds);
  if (S.d <= 2.0f) S.smax = 10.0f;
  if (S.ds > 1.0f) {
    S.smax = 15.0f;
    if (steel != 3.0f && steel != 4.0f) steel = 3.0f;
  }
  const float strength = steel == 4.0f ? 500.0f : 420.0f;
  const float l1 = store(num::trunc(double(VERAL0(1, concrete, strength)) * S.d + 0.5));
  S.lb = l1;
  // With counts the required area is the provided one: lreq = l1.
  S.lreq = counts ? l1 : store(num::trunc(required / (N * S.a) * l1 + 0.5));

  // Row capacity.
  const double w = S.code == 2 ? S.BX : (S.code == 3 ? S.BY : std::max(S.BX, S.BY));
  const double wi = w - 2.0 * (double(S.cc) + S.ds);
  S.smin = std::max(S.d, 2.0f);
  const double e = S.d < 2.0f ? 0.05 : 0.19;
  std::int32_t m = 1;
  // Searches downwards, so m is the largest number of bars that fits in one row. With wi = 22, d =
  // 2 and smin = 2, 7 bars leave gaps of 1.33 and fail, while 6 leave 2.0 and fit. The allowance e
  // lets a gap fall slightly short of smin.
  for (std::int32_t k = 50; k >= 2; --k) {
    if ((wi - k * double(S.d)) / (k - 1) + e >= S.smin) {
      m = k;
      break;
    }
  }
  // For codes 2 and 3 this is the row on one side including its corners; for code 1 it is half of
  // the bars around the whole section.
  std::int32_t h2 = num::itrunc(N / 2.0);
  bool second_row = false;
  if (h2 == m) S.smax = store(2.0 * S.smin + 2.0 * S.d);
  if (h2 > m) {
    if (S.code == 1) {
      // Reached from h2 = 26, that is 52 bars: 44 stay in the outer row and the rest goes to a
      // second row inside it.
      if (num::trunc(h2 / 2.0) + 1.0 > 13.0) {
        h2 = 22;
        second_row = true;
      }
    } else {
      std::int32_t surplus = h2 - m;
      if (surplus % 2 != 0) {
        ++surplus;
        total += 2.0;
      }
      extra += surplus;
      h2 = m;
      S.smax = store(2.0 * S.smin + 2.0 * S.d);
    }
  }
  lib44.pos(kStarterUnit) = 1;
  // The count in word 1 does not include the stirrup record yet; it is written again with one more
  // after that record.
  if (const std::int32_t s = Lib44nw(kStarterUnit, store(total)); S.st == 0) S.st = s;

  // Full-lap rule.
  const double section = S.round ? double(S.BX) * S.BX * kPi / 4.0 : double(S.BX) * S.BY;
  // Above 4.5 % of the section, 40.5 cm2 for 30 x 30 cm, flag 5 is set whatever BV(40) said. This
  // must precede the layout, which passes the flags on for each bar.
  if (0.045 * section < provided) S.flags(5) = 1.0f;

  // Layout.
  if (S.round) {
    BarLegArgs legs;
    legs.flag = BV(26);
    legs.d = S.d;
    legs.pi = kPi;
    legs.type = S.type;
    legs.h = S.h;
    legs.lreq = S.lreq;
    legs.t = S.t;
    legs.dL = S.dL;
    legs.lb = S.lb;
    lib44.pos(kStarterUnit) = 2;
    if (const std::int32_t s = FUBR4(S.BX, S.cc, S.ds, store(NN), S.flags, S.LX, S.LY, S.CX, S.CY, S.c, legs, 1.0f);
        S.st == 0)
      S.st = s;
    // FUBR4 writes the bars itself, without put(); the record count must catch up or the stirrup
    // would overwrite the first bar.
    S.records = num::nint(NN);
  } else {
    // Distance of the bar axes from the column centre: 30 / 2 - 3 - 1 - 2 / 2 = 10 for cc = 3, ds
    // = 1 and d = 2.
    const double xo = S.BX / 2.0 - S.cc - S.ds - S.d / 2.0;
    const double yo = S.BY / 2.0 - S.cc - S.ds - S.d / 2.0;
    const std::int32_t extra_pairs = extra / 2;
    float cnum = 0;
    for (long i = 1; i <= 4; ++i) S.running(i) = 1.0f;
    if (S.code == 1) {
      // The corners at +y follow the inner bars in the numbering: h2 = 6 puts 2 inner bars on a
      // side, so the corner gets 4.
      cnum = h2 % 2 == 0 ? static_cast<float>(h2 / 2 + 1)
                         : static_cast<float>(num::trunc(h2 / 2.0) + (S.BX > S.BY ? 1.0 : 2.0));
    } else if (S.code == 2) {
      S.running(2) = S.running(4) = static_cast<float>(h2);
      cnum = static_cast<float>(extra_pairs + 2);
    } else {
      S.running(2) = static_cast<float>(h2);
      cnum = static_cast<float>(h2);
      S.running(4) = static_cast<float>(extra_pairs + 2);
    }
    S.corner(store(-xo), store(-yo), 2.0f, 1.0f, 1);
    S.corner(store(-xo), store(yo), 2.0f, cnum, 2);
    S.corner(store(xo), store(yo), 4.0f, cnum, 3);
    S.corner(store(xo), store(-yo), 4.0f, 1.0f, 4);
    // The corner bars are already written and are taken off the row here.
    const std::int32_t hin = std::min(h2, second_row ? 22 : h2) - 2;
    if (S.code == 1) {
      if (hin % 2 == 0) {
        S.pass(hin / 2, false, xo, yo);
        S.pass(hin / 2, true, xo, yo);
      } else {
        const std::int32_t half = hin / 2;
        const bool wide = S.BX > S.BY;
        S.pass(wide ? half + 1 : half, true, xo, yo);
        S.pass(wide ? half : half + 1, false, xo, yo);
      }
    } else {
      S.pass(hin, S.code == 3, xo, yo);
      S.pass(extra_pairs, S.code != 3, xo, yo);
    }
    if (second_row && N > 44.0) {
      // Moves the second row inwards by one bar and one clear gap. For N = 52 each pass sets (52 -
      // 44) / 4 = 2 bars per side, 8 together.
      const double inset = S.d + S.smin;
      S.pass(num::itrunc((N - 44.0) / 4.0), false, xo - inset, yo - inset);
      S.pass(num::itrunc((N - 44.0) / 4.0), true, xo - inset, yo - inset);
    }
  }

  // Stirrups.
  {
    const double halfcm = num::half(S.spacing);
    const float height = store(num::trunc(double(S.ds) + S.t + 6.0) * 10.0);
    if (S.round) {
      float L = 0, hook = 0;
      LRUNDB(L, store(double(S.BX) - 2.0 * S.cc - S.ds), S.ds, hook, kPi);
      // Unlike the bars, a stirrup is stored with its final position in mm; codes 100 and 101 tell
      // the appending loop not to convert it again. A stirrup count of 0 makes the grouping skip
      // the record.
      S.put({0, S.stirrups, store(halfcm), store((double(S.cc) + S.CX - S.BX / 2.0) * 10.0), store(S.CY * 10.0),
             height, 0, 1, S.ds, 100, L, hook, store(double(S.BX) - 2.0 * S.cc), L, 0});
    } else {
      const double L1 = double(S.BX) - 2.0 * S.cc, L2 = -(double(S.BY) - 2.0 * S.cc);
      // L2 is negative, so L1 - L2 adds both sides. BV(34) is the stirrup diameter in mm and, read
      // as cm, supplies ten diameters per hook; L3 is the hook that remains once L has been
      // rounded.
      const double L = num::len5(2.0 * (L1 - L2 + double(BV(34))));
      const double L3 = (L - 2.0 * (L1 + std::abs(L2))) / 2.0;
      S.put({0, S.stirrups, store(halfcm), store((double(S.cc) + S.CX - S.BX / 2.0) * 10.0),
             store((double(S.cc) + S.CY - S.BY / 2.0) * 10.0), height, 0, 1, S.ds, 101, store(L2), store(L1),
             store(L3), store(L), 0});
    }
  }
  lib44.pos(kStarterUnit) = 1;
  if (const std::int32_t s = Lib44nw(kStarterUnit, store(total + 1.0)); S.st == 0) S.st = s;
  const std::int32_t R = S.records;

  // Grouping.
  std::vector<std::array<float, 15>> rec(static_cast<std::size_t>(R));
  for (std::int32_t k = 0; k < R; ++k) {
    lib44.pos(kStarterUnit) = kFu7RecordWords * k + 2;
    if (const std::int32_t s = FUB511(rec[static_cast<std::size_t>(k)]); S.st == 0) S.st = s;
    // Clears the field for the position number; 0 now means "not grouped yet".
    rec[static_cast<std::size_t>(k)][0] = 0.0f;
  }
  float counter = BV(20);
  std::int32_t stirrup_positions = 0, bar_positions = 0;
  for (std::int32_t k = 0; k < R; ++k) {
    auto& r = rec[static_cast<std::size_t>(k)];
    if (r[0] != 0.0f || r[1] == 0.0f) continue;
    counter = store(double(counter) + 1.0);
    r[0] = counter;
    if (r[9] == 100.0f || r[9] == 101.0f) {
      ++stirrup_positions;
    } else {
      ++bar_positions;
    }
    for (std::int32_t j = k + 1; j < R; ++j) {
      auto& o = rec[static_cast<std::size_t>(j)];
      // Records with the same diameter and the same three legs share one position. The comparison
      // is exact, so even a small difference in a leg opens a new position.
      if (o[0] == 0.0f && o[1] != 0.0f && o[8] == r[8] && o[10] == r[10] && o[11] == r[11] && o[12] == r[12])
        o[0] = counter;
    }
  }
  for (std::int32_t k = 0; k < R; ++k) {
    lib44.pos(kStarterUnit) = kFu7RecordWords * k + 2;
    if (const std::int32_t s = FUB512(rec[static_cast<std::size_t>(k)]); S.st == 0) S.st = s;
  }

  // Appending.
  long i4 = num::nint(BV(3)) + 1;
  const long p0 = num::nint(BV(20));
  // fu5(p) is the first fu6 word of position p, and the entry after the last position marks the
  // next free word.
  long i6 = num::nint(word(fu5, p0 + 1));
  double last = static_cast<double>(p0);
  double bv10 = 0, bv11 = 0, bv13 = 0, bv14 = 0;
  for (const auto& r : rec) {
    if (r[0] == 0.0f) continue;
    const bool stirrup = r[9] == 100.0f || r[9] == 101.0f;
    // Checked before writing, for all 8 words of the placement. On this exit n4 and BV keep their
    // old values.
    if (i4 + 7 > std::min<long>(kFu4Words, static_cast<long>(fu4.size()))) {
      limit = ResultLimit::fu4_words;
      return finish();
    }
    // Bars are stored in cm from the column centre and are moved by CX, CY and converted to mm
    // here. The last word joins number and side: bar 3 on side 2 becomes 3.2.
    const std::array<float, 8> pl = {
        r[0],
        r[1],
        store(r[2] * 10.0),
        stirrup ? r[3] : store((double(S.CX) + r[3]) * 10.0),
        stirrup ? r[4] : store((double(S.CY) + r[4]) * 10.0),
        stirrup ? r[5] : store(r[5] * 10.0),
        r[6],
        store(double(r[14]) + r[7] / 10.0)};
    for (float v : pl) fu4[static_cast<std::size_t>(i4++ - 1)] = v;
    // The shape is written once per position. This works because the grouping numbers new
    // positions in record order, so the first record of a position is the first with a number
    // above `last`.
    if (r[0] > last) {
      const long p = num::nint(r[0]);
      if (p + 1 > std::min<long>(kFu5Entries + 1, static_cast<long>(fu5.size()))) {
        limit = ResultLimit::fu5_entries;
        return finish();
      }
      if (i6 < 1 || i6 + 5 > std::min<long>(kFu6Words, static_cast<long>(fu6.size()))) {
        limit = ResultLimit::fu6_words;
        return finish();
      }
      fu5[static_cast<std::size_t>(p - 1)] = static_cast<float>(i6);
      const std::array<float, 6> shape = {store(r[8] * 10.0), r[9], 0.0f,
                                          stirrup ? store(10.0 * std::abs(r[10])) : store(-10.0 * r[10]),
                                          store(10.0 * r[11]), store(10.0 * r[12])};
      for (float v : shape) fu6[static_cast<std::size_t>(i6++ - 1)] = v;
      // Keeps the end mark one entry behind the new position, where the next run looks for its
      // starting word.
      fu5[static_cast<std::size_t>(p)] = static_cast<float>(i6);
      n5 = static_cast<std::int32_t>(p) + 2;
      if (r[9] == 101.0f) {
        bv13 = std::max(bv13, std::abs(10.0 * r[10]));
        bv14 += std::abs(10.0 * r[11]);
      } else if (r[9] == 100.0f) {
        // The round stirrup is measured by its outer diameter in field 12, since its field 10
        // holds the developed length.
        bv13 = std::max(bv13, std::abs(10.0 * r[12]));
        bv14 += std::abs(10.0 * r[12]);
      } else {
        bv10 = std::max(bv10, std::abs(10.0 * r[10]));
        bv11 += std::abs(10.0 * r[11]);
      }
      last = r[0];
    }
  }
  n4 = static_cast<std::int32_t>(i4);
  n6 = static_cast<std::int32_t>(i6);
  copy[2] = static_cast<float>(i4 - 1);
  copy[9] = store(bv10);
  copy[10] = store(bv11);
  copy[11] = static_cast<float>(bar_positions);
  copy[12] = store(bv13);
  copy[13] = store(bv14);
  copy[14] = static_cast<float>(stirrup_positions);
  copy[20] = store(last);
  for (long i = 1; i <= 21; ++i) BV(i) = copy[static_cast<std::size_t>(i - 1)];
  return finish();
}

}  // namespace tes
