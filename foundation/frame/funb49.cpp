// FUNB49: the steel schedule: placements in rows by direction and shape, equal shapes under
// one position number, the result arrays written back compact, counts and summaries in BV.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/common/numbers.h"
#include "foundation/frame/schedule.h"
#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "framework/project/stap.h"
#include "rt/chars.h"

namespace tes {

namespace {

// Builds the schedule in stages that lean on each other. Placements from fu4 are first collected
// into rows by direction and family code, with their shape words copied to the scratch unit FU2.
// Rows with equal shapes then share a position number, and fu5, fu6 and fu4 are rewritten
// compactly in place. Summaries for BV come last, read from the rows and FU2. FUNB49 snaps the
// angles beforehand, as directions are compared exactly, and may run the whole build twice.
constexpr float kPi = num::kPi5;       // 3.14159012
constexpr float kHalfPi = 1.5707951f;  // pi / 2 as the schedule writes it
constexpr float kThreeHalfPi = 4.7123385f;

using Row = std::array<float, 13>;  // columns 1 to 12 (index 0 unused)

// Index k counts from 1. Outside the span the result is 0, which matches no family code, so a
// placement pointing nowhere is passed over.
float word(std::span<const float> a, long k) {
  return k >= 1 && k <= static_cast<long>(a.size()) ? a[static_cast<std::size_t>(k - 1)] : 0.0f;
}

// Refers to the caller's arrays, so a second build starts from what the first wrote back. In a
// row, columns 1 to 8 are the placement, 9 and 10 the first two shape words (10 is the family
// code), 11 and 12 the first FU2 position and the one past the last.
struct Build {
  rt::Array<float, 150>& BV;
  std::span<float> fu4, fu5, fu6;
  std::vector<Row> rows;

  // Shape words of row i from FU2 into `w` (words past the row's last read as 0); their count.
  std::int32_t shape_words(const Row& row, std::array<float, kShapeWords + 1>& w, std::int32_t& st) {
    w.fill(0.0f);
    const std::int32_t first = num::nint(row[11]), after = num::nint(row[12]);
    // Moves the shared position of the unit, so all shapes must be written before the first one is
    // read back.
    lib44.pos(kScheduleUnit) = first;
    for (std::int32_t k = 1; k <= after - first; ++k) {
      const std::int32_t s = Lib44n(kScheduleUnit, w[static_cast<std::size_t>(k)]);
      if (st == 0) st = s;
    }
    return after - first;
  }
};

// The family codes the first two passes take (by the angle), and the third (every angle).
constexpr int kCodes12[] = {1, 2, 3, 101, 102, 103, 104, 105, 107};
// Code 104 stands in both lists, so such a placement gets two rows when the third pass runs.
constexpr int kCodes3[] = {100, 104, 106, 107};

// The third pass runs for every footing type but 2, 3 and 4.
bool third_pass(float type) { return !(type == 2.0f || type == 3.0f || type == 4.0f); }

// Snaps the angles the design wrote in single precision to the schedule's values.
void snap(std::span<float> fu4, std::int32_t n4) {
  const long last = std::min<long>(n4, static_cast<long>(fu4.size()));
  for (long k = 0; k < last; ++k) {
    float& v = fu4[static_cast<std::size_t>(k)];
    // For example 3.1415927 becomes kPi, which the exact comparisons in the passes need.
    if (v > 3.1415f && v < 3.1416f) v = kPi;
    if (v > 1.5707f && v < 1.5708f) v = kHalfPi;
    if (v > 4.7123f && v < 4.7124f) v = kThreeHalfPi;
  }
}

// One build, steps 3 to 8. `rw` words a placement record.
ResultLimit build(Build& b, const CalcRecord& BGV, std::int32_t rw, std::int32_t& n4, std::int32_t& n5,
                  std::int32_t& n6, std::int32_t& st) {
  auto& BV = b.BV;
  b.rows.clear();
  lib44.pos(kScheduleUnit) = 1;
  // BV(2) and BV(3) are the first and last word: 1 and 16 with 8-word records give 2. The 0.001 in
  // the loop absorbs rounding in the division.
  const double records = (double(BV(3)) - BV(2) + 1.0) / double(rw);
  std::vector<std::array<float, 9>> rec;
  for (long j = 1; static_cast<double>(j) <= records + 0.001 && (j - 1) * rw < static_cast<long>(b.fu4.size()); ++j) {
    std::array<float, 9> r{};
    for (long k = 1; k <= 8; ++k) r[static_cast<std::size_t>(k)] = word(b.fu4, rw * (j - 1) + k);
    rec.push_back(r);
  }
  const bool pass3 = third_pass(BGV(18));
  auto collect = [&](int pass, int K) -> ResultLimit {
    for (const auto& r : rec) {
      const long p = num::nint(r[1]);
      const long a = num::nint(word(b.fu5, p));
      // Shape p fills fu6 from fu5(p) up to the word before fu5(p + 1); its second word is the
      // family code.
      if (word(b.fu6, a + 1) != static_cast<float>(K)) continue;
      const float angle = r[7];
      const bool main_dir = angle == 0.0f || angle == kPi;
      // Pass 1 takes the angles other than 0 and pi, pass 2 just those two, so the directions form
      // separate blocks of rows.
      if ((pass == 1 && main_dir) || (pass == 2 && !main_dir)) continue;
      if (pass == 3) {
        const double w = r[8];
        // The first decimal of word 8 picks the counter: 2.25 gives 2 and raises BV(17).
        const std::int32_t d = num::itrunc(10.0 * (w - num::trunc(w)));
        if (d >= 0 && d <= 9) BV(15 + d) = num::store(double(BV(15 + d)) + 1.0);  // other digits count nowhere
      }
      const long after = num::nint(word(b.fu5, p + 1));
      if (after < a) return ResultLimit::fu5_order;
      // Also keeps shape_words within its buffer, which holds kShapeWords words from index 1 on.
      if (after - a > kShapeWords) return ResultLimit::shape_words;
      if (a < 1 || after - 1 > static_cast<long>(b.fu6.size())) return ResultLimit::fu6_words;
      if (static_cast<std::int32_t>(b.rows.size()) >= kScheduleRows) return ResultLimit::schedule_rows;
      Row row{};
      for (int k = 1; k <= 8; ++k) row[static_cast<std::size_t>(k)] = r[static_cast<std::size_t>(k)];
      row[11] = static_cast<float>(lib44.pos(kScheduleUnit));
      for (long k = a; k < after; ++k) {
        const float v = word(b.fu6, k);
        if (k == a) row[9] = v;
        if (k == a + 1) row[10] = v;
        const std::int32_t s = Lib44nw(kScheduleUnit, v);
        if (st == 0) st = s;
      }
      row[12] = static_cast<float>(lib44.pos(kScheduleUnit));
      b.rows.push_back(row);
    }
    return ResultLimit::none;
  };
  for (int pass = 1; pass <= 3; ++pass) {
    if (pass == 3 && !pass3) break;
    const std::span<const int> codes = pass == 3 ? std::span<const int>(kCodes3) : std::span<const int>(kCodes12);
    for (const int K : codes) {
      if (const ResultLimit lim = collect(pass, K); lim != ResultLimit::none) return lim;
    }
  }
  const std::size_t N = b.rows.size();

  // Position numbers: equal shape words, one number.
  for (auto& row : b.rows) row[1] = 0.0f;
  // From here fu5 and fu6 are overwritten. That is possible only because the rows and FU2 already
  // hold all that is still needed from them.
  std::int32_t P = 0;
  long idx = 1;
  std::array<float, kShapeWords + 1> wi{}, wk{};
  for (std::size_t i = 0; i < N; ++i) {
    Row& row = b.rows[i];
    // A row with 0 in word 2 starts no position, and it is left out when fu4 is written back.
    if (row[2] == 0.0f || row[1] != 0.0f) continue;
    ++P;
    // Leaves room for the closing entry, which marks where the last shape ends.
    if (P + 1 > std::min<long>(kFu5Entries + 1, static_cast<long>(b.fu5.size()))) return ResultLimit::fu5_entries;
    row[1] = static_cast<float>(P);
    const std::int32_t nw = b.shape_words(row, wi, st);
    if (idx - 1 + nw > std::min<long>(kFu6Words, static_cast<long>(b.fu6.size()))) return ResultLimit::fu6_words;
    b.fu5[static_cast<std::size_t>(P - 1)] = static_cast<float>(idx);
    for (std::int32_t k = 1; k <= nw; ++k) b.fu6[static_cast<std::size_t>(idx++ - 1)] = wi[static_cast<std::size_t>(k)];
    // End of this shape and start of the next: a first shape of 6 words gives fu5(1) = 1 and
    // fu5(2) = 7.
    b.fu5[static_cast<std::size_t>(P)] = static_cast<float>(idx);
    n5 = P + 2;
    for (std::size_t k = i + 1; k < N; ++k) {
      Row& other = b.rows[k];
      if (num::nint(other[12]) - num::nint(other[11]) != nw) continue;
      b.shape_words(other, wk, st);
      // Shapes match only if length and all words are exactly equal; there is no tolerance.
      if (std::equal(wi.begin() + 1, wi.begin() + 1 + nw, wk.begin() + 1)) other[1] = static_cast<float>(P);
    }
  }
  n6 = static_cast<std::int32_t>(idx);

  // FU4 back, 8 words a kept row.
  long out = 0;
  for (const Row& row : b.rows) {
    if (row[2] == 0.0f) continue;
    if (out + 8 > std::min<long>(kFu4Words, static_cast<long>(b.fu4.size()))) return ResultLimit::fu4_words;
    for (int k = 1; k <= 8; ++k) b.fu4[static_cast<std::size_t>(out++)] = row[static_cast<std::size_t>(k)];
  }
  BV(3) = static_cast<float>(out);
  // Like n5 and n6, one past the last used word, while BV(3) holds the last word itself.
  n4 = static_cast<std::int32_t>(out) + 1;

  // Summaries of the two directions.
  double bv10 = 0, bv11 = 0, bv12 = 0, bv13 = 0, bv14 = 0, bv15 = 0, highest = 0;
  double count[2] = {0, 0}, extent[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    // Run 0 covers angles 0 and pi and ends in BV(6) and BV(7); run 1 goes to BV(4) and BV(5).
    const float a1 = run == 0 ? 0.0f : kHalfPi, a2 = run == 0 ? kPi : -kHalfPi;
    double last = 0;
    for (const Row& row : b.rows) {
      if (!(row[7] == a1 || row[7] == a2)) continue;
      const std::int32_t nw = b.shape_words(row, wi, st);
      auto sw = [&](int k) { return double(wi[static_cast<std::size_t>(k)]); };
      highest = std::max(highest, double(row[1]));
      // Neighbouring rows of one position count once: numbers 1, 1, 2 give two fresh rows.
      const bool fresh = row[1] > last;
      const float code = row[10];
      if (code >= 100.0f && code <= 103.0f) {
        bv13 = std::max(bv13, sw(4));
        if (fresh) {
          bv14 += sw(5);
          bv15 += 1.0;
        }
      } else if (code == 104.0f) {
      } else if (code >= 105.0f && code <= 107.0f) {
        bv10 = std::max(bv10, std::abs(sw(6)));
        if (fresh) {
          bv11 += std::abs(sw(7));
          bv12 += 1.0;
        }
      } else if (fresh) {
        count[run] += 1.0;
        double e = 0.0;
        if (code == 2.0f) {
          e = std::abs(num::trunc(sw(10)));
        } else if (code == 3.0f) {
          double sum = 0.0, lo = 0.0, hi = 0.0;
          for (int k = 3; k <= nw - 1; k += 2) {
            const double w = sw(k);
            // Follows the signed legs, whole parts only, and takes the span between the extremes,
            // the start at 0 included. Legs 20, -50, 10 lead to 20, -30, -20, so the extent is 50.
            sum += (w > 0 ? 1.0 : w < 0 ? -1.0 : 0.0) * num::trunc(std::abs(w));
            lo = std::min(lo, sum);
            hi = std::max(hi, sum);
          }
          e = hi - lo;
        }
        extent[run] += e;
      }
      last = row[1];
    }
  }
  BV(4) = num::store(count[1]);
  BV(5) = num::store(extent[1]);
  BV(6) = num::store(count[0]);
  BV(7) = num::store(extent[0]);
  BV(10) = num::store(bv10);
  BV(11) = num::store(bv11);
  BV(12) = num::store(bv12);
  BV(13) = num::store(bv13);
  BV(14) = num::store(bv14);
  BV(15) = num::store(bv15);
  BV(20) = num::store(highest);
  // Needs BV(12) and BV(20) stored first.
  BV(21) = num::store(double(BV(12)) + BV(20));
  return ResultLimit::none;
}

}  // namespace

// Number of schedule rows one placement of this code yields. Passes 1 and 2 exclude each other by
// angle and count once: 104 gives 2 with the third pass and 1 without, 100 gives 1 or 0.
std::int32_t schedule_rows_of(std::int32_t code, float type) {
  const auto takes = [code](std::span<const int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  return (takes(kCodes12) ? 1 : 0) + (third_pass(type) && takes(kCodes3) ? 1 : 0);
}

// Runs the build and always closes the scratch unit, even after a limit was hit. A limit met while
// collecting leaves fu4, fu5 and fu6 as snapped; a later one may leave them partly rewritten.
ResultLimit FUNB49(std::int32_t& status, std::int32_t /*control*/, rt::Array<float, 150>& BV, const CalcRecord& BGV,
                   std::int32_t& n4, std::int32_t& n5, std::int32_t& n6, std::span<float> fu4, std::span<float> fu5,
                   std::span<float> fu6, std::int32_t record_words) {
  snap(fu4, n4);
  Openan(kScheduleUnit, status, 3, "FU2", kOpenOld, kFormUnformatted, kAccessDirect, kWordRecordBytes, 4);
  Berwin(rt::Chars<25>("Berechnung l\x84uft").ref(), rt::Chars<25>("Stahlauszug").ref());
  Build b{BV, fu4, fu5, fu6, {}};
  std::int32_t st = 0;
  ResultLimit lim = build(b, BGV, record_words, n4, n5, n6, st);
  if (lim == ResultLimit::none && BV(44) != 0.0f) {
    // A repeat request: one further build on the compacted arrays (8-word records now).
    BV(45) = 1.0f;
    // Record length is 8 now, whatever record_words was, because fu4 has been compacted.
    lim = build(b, BGV, 8, n4, n5, n6, st);
  }
  std::int32_t fs = Lib44nf();
  std::int32_t cs = 0;
  close_word_unit(kScheduleUnit, cs);
  // The earliest error wins: opening, then word transfers, then Lib44nf, then closing.
  if (status == 0) status = st != 0 ? st : (fs != 0 ? fs : cs);
  return lim;
}

}  // namespace tes
