// The result arrays of the edited job: FU4 placements, FU5 addresses and FU6 shape records
// with their family codes, the closed stirrup outline, the placement factor and the counts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/detail/boka3.h"
#include "foundation/detail/bokpl.h"
#include "foundation/detail/modell3d.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "result_fixture.h"

namespace {

using b3res_test::load_job;

// G1 2.0, G2 1.5, G3 0.6, G4 1.0, G5 0.3, G6 0.75, G7 0.3: a single footing.
const std::string kHead = "job\nJOBI(1) = 1\nGEO(1) = 2.0 1.5 0.6 1.0 0.3 0.75 0.3\nGEO(18) = 1\n";

// One placement: position, direction, bars, kind at x 0.2, y 0.3, z 0.05, spacing 0.15.
std::string placement(int i, int p, int dir, int n, int kind) {
  // The fixed coordinates give the numbers that return in the FU4 tests for a straight bar: X =
  // (1.0 + 0.2) * 1000 = 1200, Y = (0.75 - 0.3) * 1000 = 450 and Z = (0.6 - 0.05) * 1000 = 550,
  // with the spacing as 150. Changing one of them shifts the expected values of most FU4 tests
  // below.
  const std::string k = std::to_string(i);
  return "PLC(" + k + ",1) = " + std::to_string(p) + " " + std::to_string(dir) + " " + std::to_string(n) + " " +
         std::to_string(kind) + "\nPLR(" + k + ",1) = 0.2 0.3 0.05 0.15\n";
}

// Writes the number of positions and then the number of placements into consecutive words. They
// must agree with the PSC and PLC lines that a test adds.
std::string counts(int m, int n) { return "JOBI(60) = " + std::to_string(m) + " " + std::to_string(n) + "\n"; }

// Builds from the job loaded last, so each test calls load_job before this.
tes::ResultArrays arrays() {
  tes::ResultArrays r;
  tes::build_result_arrays(r);
  return r;
}

// Placement i owns the ten words 10 (i - 1) + 1 to 10 i, for example 11 to 20 for placement 2. FU4
// counts from 1 but the returned vector from 0, so word 4 of the record is element 3.
std::vector<float> fu4_record(const tes::ResultArrays& r, int i) {
  std::vector<float> w;
  for (int k = 1; k <= 10; ++k) w.push_back(r.FU4(10 * (i - 1) + k));
  return w;
}

// The record ends where the next address begins, so FU5 needs an entry behind the last position
// too. With FU5(1) = 1 and FU5(2) = 7 the words 1 to 6 are taken. The addresses are stored as
// floats and cast back for the loop.
std::vector<float> fu6_record(const tes::ResultArrays& r, int p) {
  std::vector<float> w;
  for (int k = static_cast<int>(r.FU5(p)); k < static_cast<int>(r.FU5(p + 1)); ++k) w.push_back(r.FU6(k));
  return w;
}

// The tolerance is 0.001 for values up to 1 in size and relative above that, so 1500 may differ by
// 1.5. The size check guards the indexing below it, but a failed ASSERT leaves just this helper
// and the calling test goes on.
void expect_near(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t k = 0; k < actual.size(); ++k)
    EXPECT_NEAR(actual[k], expected[k], 1e-3 * std::max(1.0f, std::abs(expected[k]))) << what << " word " << k + 1;
}

// ---- FU4 of a straight bar ----

TEST(ResultRecords, StraightBarDirection1) {
  load_job(kHead + counts(1, 1) + "PSC(1,1) = 1 2 0\nPSR(1,4) = 0.012 1.5\n" + placement(1, 1, 1, 4, 1));
  const tes::ResultArrays r = arrays();
  // Words 1 to 3 are the position, the number of bars and the spacing in mm, words 4 to 6 the
  // coordinates. Word 9 holds the quarter turn that a straight bar gets in direction 1.
  expect_near(fu4_record(r, 1), {1, 4, 150, 1200, 450, 550, 0, 0, 1.5707964f, 0}, "FU4");
  EXPECT_EQ(r.FU5(1), 1.0f);
  EXPECT_EQ(r.FU5(2), 7.0f);
  expect_near(fu6_record(r, 1), {12, 1, 0, 0, 1500, 0}, "FU6");
  // Each count points at the next free word: 10 + 1 after one FU4 record, 3 after the two FU5
  // addresses, and 6 + 1 after one FU6 record of six words.
  EXPECT_EQ(r.c4, 11);
  EXPECT_EQ(r.c5, 3);
  EXPECT_EQ(r.c6, 7);
}

TEST(ResultRecords, StraightBarDirections2And3) {
  // The directions are loaded in the order 3, 2, so that record 1 belongs to direction 3.
  // Direction 2 keeps Y at 450 and puts its quarter turn into word 7, where direction 1 uses word
  // 9.
  load_job(kHead + counts(1, 2) + "PSC(1,1) = 1 2 0\nPSR(1,4) = 0.012 1.5\n" + placement(1, 1, 3, 4, 1) +
           placement(2, 1, 2, 4, 1));
  const tes::ResultArrays r = arrays();
  // Direction 3: the last bar's y, (1 - n) s lower: 450 - 450.
  expect_near(fu4_record(r, 1), {1, 4, 150, 1200, 0, 550, 0, 0, 0, 0}, "direction 3");
  expect_near(fu4_record(r, 2), {1, 4, 150, 1200, 450, 550, 1.5707964f, 0, 0, 0}, "direction 2");
  EXPECT_EQ(r.c4, 21);
}

// ---- family codes ----

struct Family {
  // `code` is the expected second word of the shape record and `length` its number of words, so a
  // case checks the choice of the family and the room it takes.
  const char* name;
  int shape;
  std::vector<int> kinds;  // the placements of position 1, in order
  int code;
  int length;
};

// For shapes 2 and 3 the first placement decides: kinds {6, 7, 1} give 106, but {1, 6} stays at 1.
// Shape 6 behaves differently, since a kind 3 further down the list is enough for 105. That also
// lengthens the record from 6 to 11 words and so moves the address of the next position.
const Family kFamilies[] = {
    {"shape 2 first used by kind 6", 2, {6, 7, 1}, 106, 6},
    {"shape 2 first used by kind 7", 2, {7, 6}, 107, 6},
    {"shape 2 used by kind 1", 2, {1, 6}, 1, 6},
    {"shape 2 unused", 2, {}, 1, 6},
    {"shape 3 first used by kind 7", 3, {7}, 107, 6},
    {"shape 6 without kind 3", 6, {1, 2}, 102, 6},
    {"shape 6 with a later kind 3", 6, {1, 3}, 105, 11},
};

class FamilyCode : public ::testing::TestWithParam<Family> {};

TEST_P(FamilyCode, OfPosition) {
  const Family& f = GetParam();
  std::string job = kHead + counts(1, static_cast<int>(f.kinds.size())) + "PSC(1,1) = " + std::to_string(f.shape) +
                    " 3 0\nPSR(1,4) = 0.012 0.1 0.2 0.3\n";
  for (std::size_t i = 0; i < f.kinds.size(); ++i) job += placement(static_cast<int>(i + 1), 1, 1, 2, f.kinds[i]);
  load_job(job);
  const tes::ResultArrays r = arrays();
  const std::vector<float> rec = fu6_record(r, 1);
  // Must hold before rec[1] is read, and an ASSERT stops the test here when it does not.
  ASSERT_EQ(static_cast<int>(rec.size()), f.length);
  EXPECT_EQ(rec[1], static_cast<float>(f.code));
  // Bokplk answers with the kind of the first placement that uses the position, and with 0 for a
  // position that no placement uses.
  EXPECT_EQ(tes::Bokplk(1), f.kinds.empty() ? 0 : f.kinds[0]);
}

INSTANTIATE_TEST_SUITE_P(Table, FamilyCode, ::testing::ValuesIn(kFamilies), b3res_test::CaseName());

TEST(ResultRecords, Shape6With105Words) {
  load_job(kHead + counts(1, 1) + "PSC(1,1) = 6 3 0\nPSR(1,4) = 0.012 0.1 0.2 0.3\n" + placement(1, 1, 1, 2, 3));
  // The legs 300, 100 and 200 each occur once with either sign, so the sides add up to zero.
  expect_near(fu6_record(arrays(), 1), {12, 105, 0, 300, -100, -200, 100, 200, -300, 0, 0}, "105");
}

// ---- every shape and mirror code ----

// The non-zero words a + k of the record (k from 3), the family code and the length, with
// the legs L1..L5 = 100..500 mm and a diameter of 12 mm.
struct Shape {
  // The keys of `words` count from 0 within the record, so key 3 is its fourth word. Words that
  // are not listed are expected to be zero and are compared as well.
  int shape;
  int mirror;
  int code;
  int length;
  std::map<int, float> words;
};

// Twice L2 plus a half circle of diameter L1: (0.4 + 0.31416) * 1000 = 714.16 mm.
const float kArc = (2 * 0.2f + 3.1415927f * 0.1f) * 1000;

// Shape 3 shows how the mirror code works. Bit 1 swaps the outer legs, turning -100, 200, 300 into
// -300, 200, 100. Bit 2 reverses the signs of the outer legs, giving 100, 200, -300. Code 3 does
// both and gives 300, 200, -100. For shapes 1, 5, 6, 8 and 12 the rows with different mirror codes
// expect the same words.
const Shape kShapes[] = {
    {1, 0, 1, 6, {{4, 100}}},
    {1, 3, 1, 6, {{4, 100}}},
    {2, 0, 1, 6, {{3, -100}, {4, 200}}},
    {2, 1, 1, 6, {{4, 200}, {5, 100}}},
    {2, 2, 1, 6, {{3, 100}, {4, 200}}},
    {2, 3, 1, 6, {{4, 200}, {5, -100}}},
    {3, 0, 1, 6, {{3, -100}, {4, 200}, {5, 300}}},
    {3, 1, 1, 6, {{3, -300}, {4, 200}, {5, 100}}},
    {3, 2, 1, 6, {{3, 100}, {4, 200}, {5, -300}}},
    {3, 3, 1, 6, {{3, 300}, {4, 200}, {5, -100}}},
    {4, 0, 3, 12, {{3, -100}, {4, -200}, {7, 300}, {8, 400}, {11, -500}}},
    {4, 1, 3, 12, {{3, -500}, {4, -400}, {7, 300}, {8, 200}, {11, -100}}},
    {4, 2, 3, 12, {{3, -100}, {4, 200}, {7, 300}, {8, -400}, {11, -500}}},
    {4, 3, 3, 12, {{3, -500}, {4, 400}, {7, 300}, {8, -200}, {11, -100}}},
    {5, 0, 100, 6, {{3, kArc}, {4, 200}, {5, 100}}},
    {5, 2, 100, 6, {{3, kArc}, {4, 200}, {5, 100}}},
    {6, 0, 102, 6, {{3, 200}, {4, 100}, {5, 300}}},
    {6, 1, 102, 6, {{3, 200}, {4, 100}, {5, 300}}},
    {7, 0, 2, 15, {{6, -200}, {7, 100}, {8, 300}, {9, 200}, {10, 400}}},
    {7, 1, 2, 15, {{6, -200}, {7, -400}, {8, 300}, {9, 200}, {10, 100}}},
    {7, 2, 2, 15, {{6, 200}, {7, 100}, {8, 300}, {9, -200}, {10, 400}}},
    {7, 3, 2, 15, {{6, 200}, {7, 400}, {8, 300}, {9, -200}, {10, 100}}},
    {8, 0, 103, 9, {{3, 200}, {4, 100}, {5, 300}, {6, 400}, {7, 500}, {8, 500}}},
    {8, 3, 103, 9, {{3, 200}, {4, 100}, {5, 300}, {6, 400}, {7, 500}, {8, 500}}},
    {9, 0, 2, 15, {{5, 100}, {6, -300}, {7, 200}}},
    {9, 1, 2, 15, {{9, 300}, {10, 200}, {12, 100}}},
    {9, 2, 2, 15, {{5, 100}, {6, 300}, {7, 200}}},
    {9, 3, 2, 15, {{9, -300}, {10, 200}, {12, 100}}},
    {10, 0, 2, 15, {{5, 100}, {6, -300}, {7, 200}, {8, 400}}},
    {10, 1, 2, 15, {{8, 400}, {9, 300}, {10, 200}, {12, 100}}},
    {10, 2, 2, 15, {{5, 100}, {6, 300}, {7, 200}, {8, 400}}},
    {10, 3, 2, 15, {{8, 400}, {9, -300}, {10, 200}, {12, 100}}},
    {11, 0, 2, 15, {{5, 100}, {6, -300}, {7, 200}, {8, 400}, {9, 300}, {10, 200}, {12, 500}}},
    {11, 1, 2, 15, {{5, 500}, {6, -300}, {7, 200}, {8, 400}, {9, 300}, {10, 200}, {12, -100}}},
    {11, 2, 2, 15, {{5, 100}, {6, 300}, {7, 200}, {8, 400}, {9, -300}, {10, 200}, {12, 500}}},
    {11, 3, 2, 15, {{5, 500}, {6, 300}, {7, 200}, {8, 400}, {9, -300}, {10, 200}, {12, -100}}},
    {12, 0, 105, 11, {{3, 400}, {4, -300}, {5, -200}, {6, 100}, {7, 200}, {8, -300}, {9, -400}, {10, 500}}},
    {12, 1, 105, 11, {{3, 400}, {4, -300}, {5, -200}, {6, 100}, {7, 200}, {8, -300}, {9, -400}, {10, 500}}},
};

// All shapes of one mirror code in one job, so that each record is also found at the address
// after its predecessor.
TEST(ResultRecords, EveryShapeAndMirror) {
  for (int mirror = 0; mirror <= 3; ++mirror) {
    std::vector<const Shape*> cases;
    for (const Shape& s : kShapes)
      if (s.mirror == mirror) cases.push_back(&s);
    // No placements are loaded on purpose. An unused position keeps code 1 for shapes 2 and 3 and
    // code 102 for shape 6, whereas placements of kind 6, 7 or 3 could change the code and the
    // length.
    std::string job = kHead + counts(static_cast<int>(cases.size()), 0);
    for (std::size_t p = 1; p <= cases.size(); ++p) {
      const std::string k = std::to_string(p);
      // The position number follows the place in `cases`, not the shape number, because some
      // shapes are missing for some mirror codes. Every shape gets all five legs, so a leg that
      // the shape does not use would show up as an unexpected non-zero word.
      job += "PSC(" + k + ",1) = " + std::to_string(cases[p - 1]->shape) + " 5 " + std::to_string(mirror) + "\nPSR(" +
             k + ",4) = 0.012 0.1 0.2 0.3 0.4 0.5\n";
    }
    load_job(job);
    const tes::ResultArrays r = arrays();
    // Addresses start at 1 and grow by the record lengths. For mirror code 0 the lengths 6, 6, 6
    // and 12 put shapes 2 to 5 at 7, 13, 19 and 31. A wrong length in one record therefore fails
    // the addresses of the ones after it.
    int address = 1;
    for (std::size_t p = 1; p <= cases.size(); ++p) {
      const Shape& s = *cases[p - 1];
      const std::string what = "shape " + std::to_string(s.shape) + " mirror " + std::to_string(mirror);
      EXPECT_EQ(r.FU5(static_cast<long>(p)), static_cast<float>(address)) << what;
      std::vector<float> expected(static_cast<std::size_t>(s.length), 0.0f);
      expected[0] = 12;
      expected[1] = static_cast<float>(s.code);
      for (const auto& [k, v] : s.words) expected[static_cast<std::size_t>(k)] = v;
      expect_near(fu6_record(r, static_cast<int>(p)), expected, what);
      address += s.length;
    }
    // After the loop `address` is the first word behind the last record, which is what c6 has to
    // hold.
    EXPECT_EQ(r.c6, address);
  }
}

// ---- free shapes ----

std::string free_shape(const std::vector<std::pair<float, float>>& points, int count = -1) {
  // A negative `count` means the true number of points. Another value is written as it stands, so
  // that a test can let the count and the point list disagree. Position 2 is a plain 10 mm bar
  // whose record shows where the free shape's record ended.
  std::string s = "PSC(1,1) = 13 " + std::to_string(count < 0 ? points.size() : count) + " 0\nPSR(1,4) = 0.012";
  for (const auto& [x, y] : points) s += " " + std::to_string(x) + " " + std::to_string(y);
  return kHead + counts(2, 0) + s + "\nPSC(2,1) = 1 2 0\nPSR(2,4) = 0.01 1.0\n";
}

// Points 2 and 6 coincide at (0.3, 0.4) and close the rectangle. Points 1 and 8 are the ends of
// the two hooks.
const std::vector<std::pair<float, float>> kStirrup = {{.3f, .05f}, {.3f, .4f}, {0, .4f},    {0, 0},
                                                       {.3f, 0},    {.3f, .4f}, {.05f, .4f}, {.05f, .35f}};

TEST(FreeShape, ClosedStirrupOfEightPoints) {
  load_job(free_shape(kStirrup));
  const tes::ResultArrays r = arrays();
  // Each side gives one signed length, in x or in y: 0.4 - 0.05 = 350, 0 - 0.3 = -300, 0 - 0.4 =
  // -400 and so on to 0.35 - 0.4 = -50. Eleven words from address 1 put the next record at 12.
  expect_near(fu6_record(r, 1), {12, 105, 0, 350, -300, -400, 300, 400, -250, -50, 0}, "stirrup");
  EXPECT_EQ(r.FU5(2), 12.0f);
}

TEST(FreeShape, ReorderedPointsArePolygon) {
  // The same eight points with the first one moved to the end. The outline is recognised by the
  // order of its points, so this list has to fall back to code 3.
  std::vector<std::pair<float, float>> pts(kStirrup.begin() + 1, kStirrup.end());
  pts.push_back(kStirrup.front());
  load_job(free_shape(pts));
  std::vector<float> expected = {12, 3};
  // A polygon record stores the y difference before the x difference, the reverse of the input
  // order. Eight points have seven differences, which makes 2 + 2 * 7 = 16 words.
  for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
    expected.push_back((pts[k + 1].second - pts[k].second) * 1000);
    expected.push_back((pts[k + 1].first - pts[k].first) * 1000);
  }
  expect_near(fu6_record(arrays(), 1), expected, "polygon");
  EXPECT_EQ(expected.size(), 16u);
}

TEST(FreeShape, ClosedStirrupOfTenPoints) {
  // One more point at either end of the stirrup lengthens the hooks. The last word of the record
  // is now 0 - 0.05 = -50 instead of 0, and the length stays at 11.
  std::vector<std::pair<float, float>> pts = {{.35f, .05f}};
  pts.insert(pts.end(), kStirrup.begin(), kStirrup.end());
  pts.push_back({0, .35f});
  load_job(free_shape(pts));
  expect_near(fu6_record(arrays(), 1), {12, 105, 0, 350, -300, -400, 300, 400, -250, -50, -50}, "closed");
  // Not closed: the last point off the line of the hook.
  pts.back() = {0.1f, .35f};
  load_job(free_shape(pts));
  const tes::ResultArrays r = arrays();
  // As a polygon the ten points need 2 + 2 * 9 = 20 words.
  EXPECT_EQ(fu6_record(r, 1).size(), 20u);
  EXPECT_EQ(r.FU6(2), 3.0f);
}

TEST(FreeShape, NoPointsAndOnePointKeepTwoWords) {
  // Without two points there is no difference to store, so the record is just the diameter and
  // code 3. The following record then starts at address 3 and must still be read correctly.
  for (int n : {0, 1}) {
    load_job(free_shape({{0.5f, 0.5f}}, n));
    const tes::ResultArrays r = arrays();
    expect_near(fu6_record(r, 1), {12, 3}, "points " + std::to_string(n));
    expect_near(fu6_record(r, 2), {10, 1, 0, 0, 1000, 0}, "next record");
  }
}

TEST(FreeShape, CountAbove13ReadsAs13) {
  std::vector<std::pair<float, float>> pts;
  // The y values alternate between 0.05 and 0, so that the last difference is a non-zero 50 mm and
  // a record cut short would be noticed.
  for (int k = 1; k <= 13; ++k) pts.push_back({0.1f * static_cast<float>(k), k % 2 == 1 ? 0.05f : 0.0f});
  load_job(free_shape(pts, 127));
  EXPECT_EQ(tes::free_shape_points(1), 13);
  const tes::ResultArrays r = arrays();
  // Thirteen points give 2 + 2 * 12 = 26 words, hence 27 for the next record. Taking the count of
  // 127 literally would put it far behind that.
  EXPECT_EQ(r.FU5(2), 27.0f);
  EXPECT_NEAR(r.FU6(1 + 24), 50.0f, 1e-3);  // the last difference, y13 - y12
  EXPECT_NEAR(r.FU6(1 + 25), 100.0f, 1e-3);
  expect_near(fu6_record(r, 2), {10, 1, 0, 0, 1000, 0}, "next record");
}

// ---- FU4 coordinates by family code ----

struct Coordinates {
  // `X`, `Y` and `Z` are words 4 to 6 of the FU4 record, in mm.
  const char* name;
  std::string position;  // PSC and PSR of position 1
  int dir;
  int kind;
  float X, Y, Z;
};

const std::string kPolygon = "PSC(1,1) = 13 3 0\nPSR(1,4) = 0.012 0.1 0.2 0.4 -0.1 0.3 0.5\n";
// Begins after the shape number, so that a row puts the PSC word with its shape in front.
const std::string kLegs = " 5 0\nPSR(1,4) = 0.012 0.1 0.2 0.3 0.4 0.5\n";

// Each row picks a shape and kind that lead to the family code in its name: shape 6 with kind 1 to
// 102, or shape 2 with kind 6 to 106. With four bars at 150 mm, direction 3 lowers Y by 3 * 150 =
// 450, as the two rows of code 3 show with 450 in direction 2 and 0 in direction 3.
const Coordinates kCoordinates[] = {
    {"code 2", "PSC(1,1) = 7" + kLegs, 1, 1, 1200, 450, 750},
    {"code 3 direction 1", kPolygon, 1, 1, 1400, 550, 100},
    {"code 3 direction 2", kPolygon, 2, 1, 1200, 450, 650},
    {"code 3 direction 3", kPolygon, 3, 1, 1200, 0, 650},
    {"code 100", "PSC(1,1) = 5" + kLegs, 1, 1, 1200, 500, 100},
    {"code 102", "PSC(1,1) = 6" + kLegs, 1, 1, 1200, 450, 100},
    {"code 103", "PSC(1,1) = 8" + kLegs, 2, 1, 1200, 450, 100},
    {"code 105 direction 3", "PSC(1,1) = 12" + kLegs, 3, 1, 1500, 0, 350},
    {"code 105 direction 1", "PSC(1,1) = 12" + kLegs, 1, 1, 1200, 750, 350},
    {"code 106", "PSC(1,1) = 2" + kLegs, 3, 6, 1200, 0, 650},
};

class PlacementCoordinates : public ::testing::TestWithParam<Coordinates> {};

TEST_P(PlacementCoordinates, ByFamilyCode) {
  const Coordinates& c = GetParam();
  load_job(kHead + counts(1, 1) + c.position + placement(1, 1, c.dir, 4, c.kind));
  const std::vector<float> w = fu4_record(arrays(), 1);
  EXPECT_NEAR(w[3], c.X, 1e-2);
  EXPECT_NEAR(w[4], c.Y, 1e-2);
  EXPECT_NEAR(w[5], c.Z, 1e-2);
  EXPECT_EQ(w[8], 0.0f);  // only code 1 in direction 1 turns its bar
}

INSTANTIATE_TEST_SUITE_P(Table, PlacementCoordinates, ::testing::ValuesIn(kCoordinates), b3res_test::CaseName());

TEST(ResultRecords, AnglesAndFactorsOfTheKinds) {
  // Placements 1 to 3 use the straight bar and 4 and 5 the bent one. PLI gives the angle in
  // degrees for kinds 7 and 6, and word 7 receives it in radians: 90 becomes 1.5708.
  load_job(kHead + counts(2, 5) + "PSC(1,1) = 1 2 0\nPSR(1,4) = 0.012 1.5\nPSC(2,1) = 2 2 0\nPSR(2,4) = 0.012 0.2 1.0\n" +
           placement(1, 1, 1, 2, 4) + placement(2, 1, 2, 2, 8) + placement(3, 1, 2, 2, 2) + placement(4, 2, 1, 2, 7) +
           "PLI(4) = 90\n" + placement(5, 2, 1, 2, 6) + "PLI(5) = 180\n");
  const tes::ResultArrays r = arrays();
  EXPECT_FLOAT_EQ(fu4_record(r, 1)[6], 1.5707964f);  // kind 4 in any direction
  EXPECT_FLOAT_EQ(fu4_record(r, 2)[6], 1.5707964f);  // kind 8 in direction 2
  EXPECT_EQ(fu4_record(r, 3)[6], 0.0f);              // kind 2
  EXPECT_FLOAT_EQ(fu4_record(r, 4)[6], 90 * 0.017453292f);
  EXPECT_FLOAT_EQ(fu4_record(r, 4)[7], 1.1f);  // JOBI(37) 0
  EXPECT_FLOAT_EQ(fu4_record(r, 5)[6], 180 * 0.017453292f);
  // Kind 4 turns its bar as well but gets no factor, so word 8 stays zero.
  EXPECT_EQ(fu4_record(r, 1)[7], 0.0f);
}

// ---- the placement factor ----

struct Factor {
  // `i` is the number of the placement whose factor is asked for, counted from 1 in the order of
  // `kind6`.
  const char* name;
  std::vector<std::array<float, 3>> kind6;  // x, y, angle of the kind-6 placements
  int i;
  float factor;
};

// The decimal comes from the angle: .2 for 0, .1 for 90, .4 for 180, .3 for 270 and none for 45
// degrees. The whole part comes from the place among the other placements. A single one gives 1,
// and on the high-y side the leftmost gives 2 and the one to its right 3. The first of the longer
// rows is thus 3 + 0.4 = 3.4.
const Factor kFactors[] = {
    {"0 degrees", {{0.5f, 0.5f, 0}}, 1, 1.2f},
    {"90 degrees", {{0.5f, 0.5f, 90}}, 1, 1.1f},
    {"180 degrees", {{0.5f, 0.5f, 180}}, 1, 1.4f},
    {"270 degrees", {{0.5f, 0.5f, 270}}, 1, 1.3f},
    {"45 degrees", {{0.5f, 0.5f, 45}}, 1, 1.0f},
    {"180 on the low-x side below two others", {{0, 0.1f, 180}, {0, 0.5f, 0}, {0, 0.9f, 0}, {1, 0.5f, 0}}, 1, 3.4f},
    {"high-y side right of another", {{0, 0, 0}, {1, 0, 0}, {0.5f, 1, 0}, {0.2f, 1, 0}}, 3, 3.2f},
    {"high-y side leftmost", {{0, 0, 0}, {1, 0, 0}, {0.5f, 1, 0}, {0.2f, 1, 0}}, 4, 2.2f},
    {"low-y side", {{0, 0.5f, 0}, {1, 0.5f, 0}, {0.5f, 0, 270}, {0.7f, 0, 0}}, 3, 2.3f},
};

class PlacementFactor : public ::testing::TestWithParam<Factor> {};

TEST_P(PlacementFactor, OfAngledPlacement) {
  const Factor& f = GetParam();
  // The placement count is one higher than the list, for the kind-1 placement added after the
  // loop.
  std::string job = kHead + counts(1, static_cast<int>(f.kind6.size()) + 1) + "JOBI(37) = 1\n" +
                    "PSC(1,1) = 2 2 0\nPSR(1,4) = 0.012 0.2 1.0\n";
  int i = 1;
  for (const auto& [x, y, angle] : f.kind6) {
    const std::string k = std::to_string(i);
    job += "PLC(" + k + ",1) = 1 1 1 6\nPLR(" + k + ",1) = " + std::to_string(x) + " " + std::to_string(y) +
           " 0.05 0.1\nPLI(" + k + ") = " + std::to_string(static_cast<int>(angle)) + "\n";
    ++i;
  }
  // A kind-1 placement far away takes no part in the box.
  job += "PLC(" + std::to_string(i) + ",1) = 1 1 1 1\nPLR(" + std::to_string(i) + ",1) = 5 5 0.05 0.1\n";
  load_job(job);
  // The factor is asked for directly and then read from word 8 of the FU4 record, so both ways
  // have to agree.
  EXPECT_FLOAT_EQ(tes::Bokplf(f.i), f.factor);
  EXPECT_FLOAT_EQ(fu4_record(arrays(), f.i)[7], f.factor);
}

INSTANTIATE_TEST_SUITE_P(Table, PlacementFactor, ::testing::ValuesIn(kFactors), b3res_test::CaseName());

// ---- a placement that names no position, and the 3D hand-over's arrays ----

TEST(ResultRecords, PlacementWithoutPositionKeepsNoCoordinates) {
  // The job is built without job_check, which refuses a position past the declared number with
  // -11. The builder must therefore cope with position 3 of 1 by itself: it keeps the position,
  // the bar count and the spacing and leaves the coordinates at zero.
  load_job(kHead + counts(1, 2) + "PSC(1,1) = 1 2 0\nPSR(1,4) = 0.012 1.5\n" + placement(1, 3, 1, 4, 1) +
           placement(2, 1, 5, 4, 1));
  const tes::ResultArrays r = arrays();
  expect_near(fu4_record(r, 1), {3, 4, 150, 0, 0, 0, 0, 0, 0, 0}, "position 3 of 1");
  // A direction outside 1..3: the straight bar's coordinates, no turn.
  expect_near(fu4_record(r, 2), {1, 4, 150, 1200, 450, 550, 0, 0, 0, 0}, "direction 5");
}

TEST(ResultRecords, FillTheHandOverArrays) {
  load_job(kHead + counts(1, 1) + "PSC(1,1) = 1 2 0\nPSR(1,4) = 0.012 1.5\n" + placement(1, 1, 1, 4, 1));
  tes::Model3DArrays m;
  // The arguments stand in the order placements, addresses, shape records. The arrays are compared
  // as a whole and without a tolerance, so both ways of building them must give identical values.
  tes::Bokplb(m.A, m.B, m.S);
  const tes::ResultArrays r = arrays();
  EXPECT_EQ(m.A.v, r.FU4.v);
  EXPECT_EQ(m.B.v, r.FU5.v);
  EXPECT_EQ(m.S.v, r.FU6.v);
}

}  // namespace
