// The listing sections of the result output: the iteration result, the node table at the
// observation points with its time table, and the balances of the kinds 4 and 5.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "golden_listing.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "out_fixture.h"
#include "rt/units.h"

namespace aqvo2out {
namespace {

using tes::aqvocm;

const std::vector<float> kColumns = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

void listing_sections() {
  tes::Aqvo33();
  tes::Aqvo34();
  tes::Aqvo35();
}

// The lines of item 1: both changes 0 (in cm at column 57), and the point (50, 0) between
// the fixed columns at depth 2 with the start value 4 and the flow 0.4 l/s per metre.
void expect_item1_lines(const std::vector<std::string>& l) {
  int zeros = 0;
  for (const std::string& line : l) zeros += columns(line, 57, 8) == "  0.0000" && columns(line, 65, 1).empty();
  EXPECT_EQ(zeros, 2);
  const std::size_t at = index_of(l, "   50.00    0.00");
  ASSERT_LT(at, l.size());
  EXPECT_EQ(columns(l[at], 20, 8), "    2.00");
  EXPECT_EQ(columns(l[at], 28, 2), "  ") << "a free head has no marker";
  EXPECT_EQ(columns(l[at], 30, 8), "   2.000");
  EXPECT_EQ(columns(l[at], 43, 9), "    0.400");
}

// Item 1: both changes 0, and the point (50, 0) between the fixed columns at depth 2
// with the start value 4 and the flow 0.4 l/s per metre towards x.
TEST_F(OutTest, ConfinedStrip) {
  confined_strip();
  aqvocm.SW(9) = aqvocm.SW(10) = tes::kYes;
  points({{50, 0}});
  listing_sections();
  const std::vector<std::string> l = listing();
  timber_test::golden_listing(AQVO2_OUT_GOLDEN, "confined_strip", l);
  expect_item1_lines(l);
  EXPECT_EQ(l.back(), "\\  15   0   0");
  EXPECT_EQ(count_of(l, "-0.0"), 0);
  EXPECT_EQ(tes::paracm.LSTDONE, -1);
  EXPECT_EQ(tes::paracm.SCRMARK(100), tes::kFreeSlot);
}

// Item 1 computed by the driver on the mesh it generates: the same lines.
TEST_F(OutTest, ConfinedStripComputed) {
  aqvo2run::strip(1, 3);
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  listing_sections();
  const std::vector<std::string> l = listing();
  timber_test::golden_listing(AQVO2_OUT_GOLDEN, "computed_confined_strip", l);
  expect_item1_lines(l);
}

// Item 3 computed by the driver, with 6 and with 7 observation points.
TEST_F(OutTest, TransientComputed) {
  for (int n : {6, 7}) {
    aqvo2run::strip(1, 3);
    for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
    aqvocm.KIND = tes::kTransient;
    aqvocm.NZ = 4;
    const float times[4] = {225, 900, 2025, 3600};
    for (int k = 1; k <= 4; ++k) aqvocm.TZ(k) = times[k - 1], aqvocm.TZF(k) = 1;
    aqvocm.TOLA = aqvocm.TOLB = 0;
    run();
    ASSERT_EQ(aqvocm.STATE, 0);
    // Points on the generated mesh: the first node of every other column, the 7th on the
    // last row.
    std::vector<std::pair<float, float>> all;
    for (long i = 1; i <= tes::grid_columns() && all.size() < 6; i += 2) all.push_back({tes::column_x(i), tes::node_y(1, i)});
    all.push_back({tes::column_x(3), tes::node_y(tes::grid_rows(), 3)});
    ASSERT_EQ(all.size(), 7u);
    points(std::vector<std::pair<float, float>>(all.begin(), all.begin() + n));
    tes::Aqvo34();
    const std::vector<std::string> l = listing();
    timber_test::golden_listing(AQVO2_OUT_GOLDEN, "computed_transient_" + std::to_string(n) + "_points", l);
    EXPECT_EQ(count_of(l, "Wasserstand am Punkt"), 2);
    // At 1:00:00 the heads lie between the fixed 1 and the start value 4.
    const std::size_t last = index_of(l, "    1  0  0");
    ASSERT_LT(last, l.size());
    for (std::size_t c = 24; c <= 64; c += 10) {
      const double h = std::atof(columns(l[last], c, 8).c_str());
      EXPECT_GE(h, 1.0) << l[last];
      EXPECT_LE(h, 4.0) << l[last];
    }
    rt::close(10);
    rt::OpenSpec s;
    s.host_path = (home_ / "druck.lst").string();
    s.status = rt::OpenStatus::Unknown;
    ASSERT_TRUE(rt::open(10, s).ok());
  }
}

// Switch 9 alone: the iteration page only; switch 9 off: no page at all.
TEST_F(OutTest, IterationPageFollowsSwitch9) {
  set_mesh(kColumns, {0, 10});
  write_itr(0.00123f, -0.0456f);
  aqvocm.SW(9) = tes::kYes;
  tes::Aqvo33();
  aqvocm.SW(9) = tes::kNo;
  tes::Aqvo33();
  const std::vector<std::string> l = listing();
  ASSERT_EQ(count_of(l, "ERGEBNIS DER ITERATION"), 1);
  EXPECT_EQ(columns(l[index_of(l, "Mittlere")], 57, 8), "  0.1230");
  EXPECT_EQ(columns(l[index_of(l, "Größte")], 57, 8), " -4.5600");
}

// A point that lies on no column, or on no node of its column, ends the section with its
// message; the stop state stays.
TEST_F(OutTest, PointOffTheMeshEndsTheSection) {
  struct Case {
    float x, y;
    const char* range;
  } cases[] = {{55, 0, "519-519"}, {50, 5, "520-520"}};
  for (const Case& c : cases) {
    boxes.reset();
    boxes = std::make_unique<tes::BoxRecorder>();
    set_mesh(kColumns, {0, 10});
    write_arb2(Arb2{{}, 0, 0, 0, 0, 0,
                    std::vector<std::vector<float>>(2, std::vector<float>(11, 1.0f)),
                    std::vector<std::vector<float>>(2, std::vector<float>(11, 0.0f)),
                    std::vector<std::vector<float>>(2, std::vector<float>(11, 0.0f)),
                    std::vector<std::vector<float>>(2, std::vector<float>(11, 0.0f)), {}});
    aqvocm.SW(10) = tes::kYes;
    points({{0, 0}, {c.x, c.y}});
    tes::Aqvo34();
    EXPECT_EQ(box_ranges(), std::vector<std::string>{c.range}) << c.x << "," << c.y;
    EXPECT_EQ(aqvocm.STATE, 0);
  }
  EXPECT_EQ(count_of(listing(), "KONTROLLPUNKTE"), 0);
}

// A transient state set directly: heads at every node of the strip moving from 4 towards
// the confined line over the output times 225, 900, 2025 and 3600 s; the computation
// reached `end` seconds.
class TransientOut : public OutTest {
 protected:
  void transient(double end) {
    set_mesh(kColumns, {0, 10});
    fixed_lines(1, 3);
    aqvocm.KIND = tes::kTransient;
    aqvocm.NZ = 4;
    const float tz[4] = {225, 900, 2025, 3600};
    for (int k = 1; k <= 4; ++k) aqvocm.TZ(k) = tz[k - 1], aqvocm.TZF(k) = tes::kYes;
    Arb2 a;
    a.hours = static_cast<float>(std::floor(end / 3600));
    a.minutes = static_cast<float>(std::floor((end - 3600 * a.hours) / 60));
    a.seconds = static_cast<float>(end - 3600 * a.hours - 60 * a.minutes);
    auto heads = [](double share) {
      std::vector<float> row;
      for (float x : kColumns) {
        const double line = x < 10 ? 1 : x > 90 ? 3 : 1 + (x - 10) / 40;
        const bool fixed = x == 10 || x == 90;
        row.push_back(static_cast<float>((fixed ? -1 : 1) * (fixed ? line : 4 - (4 - line) * share)));
      }
      return std::vector<std::vector<float>>(2, row);
    };
    a.heads = heads(1);
    a.changes = a.qx = a.qy = std::vector<std::vector<float>>(2, std::vector<float>(11, 0.0f));
    for (int k = 1; k <= 4; ++k)
      a.times.push_back(double(tz[k - 1]) <= end ? heads(double(tz[k - 1]) / 3600) : a.times.back());
    write_arb2(a);
    aqvocm.SW(10) = tes::kYes;
  }
};

// Item 3 with 6 and with 7 observation points: two blocks of the time table each, the
// second with the points beyond 5 only.
TEST_F(TransientOut, SixAndSevenPoints) {
  const std::vector<std::pair<float, float>> all = {{0, 0},  {20, 0}, {40, 0}, {50, 0},
                                                    {60, 0}, {80, 0}, {100, 10}};
  for (std::size_t n : {6u, 7u}) {
    transient(3600);
    points(std::vector<std::pair<float, float>>(all.begin(), all.begin() + static_cast<long>(n)));
    tes::Aqvo34();
    const std::vector<std::string> l = listing();
    timber_test::golden_listing(AQVO2_OUT_GOLDEN, "transient_" + std::to_string(n) + "_points", l);
    EXPECT_EQ(count_of(l, "Wasserstand am Punkt"), 2);
    // The second block's head row: the numbers from 6, and only those that exist.
    std::size_t second = index_of(l, "Wasserstand am Punkt", index_of(l, "Wasserstand am Punkt") + 1);
    ASSERT_LT(second + 1, l.size());
    EXPECT_EQ(l[second + 1], n == 6 ? std::string(28, ' ') + "  6" : std::string(28, ' ') + "  6" + std::string(7, ' ') + "  7");
    // The last line of the time table: 1:00:00 and the heads of the last points.
    const std::size_t end = l.size() - 1;
    EXPECT_EQ(l[end], "\\  15   0   0");
    EXPECT_EQ(columns(l[end - 1], 1, 11), "    1  0  0");
    EXPECT_EQ(columns(l[end - 1], 24, 8), "   2.750");
    rt::close(10);
    rt::OpenSpec s;
    s.host_path = (home_ / "druck.lst").string();
    s.status = rt::OpenStatus::Unknown;
    ASSERT_TRUE(rt::open(10, s).ok());
  }
}

// Blocks of five points: the table is tested after each block.
TEST_F(TransientOut, BlocksOfFivePoints) {
  struct Case {
    int points, blocks;
  } cases[] = {{1, 1}, {5, 1}, {6, 2}, {7, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 4}};
  for (const Case& c : cases) {
    rt::close(10);
    rt::OpenSpec s;
    s.host_path = (home_ / "druck.lst").string();
    s.status = rt::OpenStatus::Unknown;
    ASSERT_TRUE(rt::open(10, s).ok());
    transient(3600);
    std::vector<std::pair<float, float>> xy;
    for (int p = 0; p < c.points; ++p) xy.push_back({10.0f * static_cast<float>(p % 11), 10.0f * static_cast<float>(p / 11)});
    points(xy);
    tes::Aqvo34();
    const std::vector<std::string> l = listing();
    EXPECT_EQ(count_of(l, "Wasserstand am Punkt"), c.blocks) << c.points << " points";
    // Every block lists every output time.
    EXPECT_EQ(count_of(l, "  0 15  0"), c.blocks) << c.points << " points";
  }
}

// A prescribed head is marked, and an output time the computation did not reach shows its
// time without values.
TEST_F(TransientOut, MarkerAndUnreachedTime) {
  transient(2025);
  points({{10, 0}, {50, 0}});
  tes::Aqvo34();
  const std::vector<std::string> l = listing();
  timber_test::golden_listing(AQVO2_OUT_GOLDEN, "transient_marker_unreached", l);
  const std::size_t fixed = index_of(l, "   10.00    0.00");
  ASSERT_LT(fixed, l.size());
  EXPECT_EQ(columns(l[fixed], 20, 10), "    1.00 *");
  EXPECT_EQ(columns(l[fixed], 30, 8), "   0.000");
  EXPECT_EQ(columns(l[index_of(l, "   50.00    0.00")], 28, 2), "  ");
  EXPECT_EQ(l[index_of(l, "  0 33 45") + 1], "    1  0  0") << "3600 s was not reached";
  EXPECT_EQ(columns(l[index_of(l, "  0 33 45")], 24, 18), "   1.000     2.875");
}

// Item 4: a well of 2 l/s in the strip held at depth 2, inside a kind-4 area round it:
// the area's balance is the well's discharge.
TEST_F(OutTest, WellBalance) {
  // Lines every 5 m round the area, so that its sides' integrals stay close to the flow.
  set_mesh({0, 10, 20, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100}, {0, 1, 2, 3.5f, 5, 6.5f, 8, 9, 10});
  fixed_lines(2, 2);
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 2, aqvocm.BVB(b) = 4;
  aqvocm.KSW(4) = tes::kYes;
  aqvocm.KCNT(4) = 1;
  const float box[6] = {40, 2, 60, 2, 8, 8};
  for (int c = 1; c <= 6; ++c) aqvocm.ET4(1, c) = box[c - 1];
  open_stores(tes::StoreBacking::Memory);
  prepare();
  std::vector<float> q(15, 0.0f);
  q[7] = 2.0f;  // the node (50, 5)
  tes::write_block_row(tes::kBlockSource, 5, q.data());
  solve_steady();
  tes::Sb4000();
  ASSERT_EQ(aqvocm.STATE, 0);
  write_arb2(from_blocks());
  write_itr(aqvocm.SUMCHG, aqvocm.MAXCHG);
  close_stores();
  for (int sw : {9, 10, 11}) aqvocm.SW(sw) = tes::kYes;
  points({{50, 5}, {30, 5}, {70, 5}});
  listing_sections();
  const std::vector<std::string> l = listing();
  timber_test::golden_listing(AQVO2_OUT_GOLDEN, "well", l);
  const std::size_t at = index_of(l, "    1 ", index_of(l, "Flächen Art 4"));
  ASSERT_LT(at, l.size());
  const std::string row = l[at];
  EXPECT_NEAR(std::atof(columns(row, 17, 15).c_str()), -2.0, 0.1) << row;
  // The heads at the points beside the well mirror each other.
  const std::size_t left = index_of(l, "   30.00    5.00"), right = index_of(l, "   70.00    5.00");
  ASSERT_LT(right, l.size());
  EXPECT_EQ(columns(l[left], 20, 18), columns(l[right], 20, 18));
  EXPECT_EQ(aqvocm.STATE, 0);
}

// Balances by hand: a pass-through flow gives 0; of several matching columns the last
// counts; a line along a column and one along a row; an area off the mesh fails.
TEST_F(OutTest, Balances) {
  set_mesh({0, 10, 10, 20}, {0, 10, 20});
  Arb2 a;
  a.heads = a.changes = std::vector<std::vector<float>>(3, std::vector<float>(4, 1.0f));
  a.qx = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  a.qy = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  // The second column at x = 10 carries 3 in the middle row.
  a.qx[1][2] = 3;
  write_arb2(a);
  aqvocm.SW(11) = tes::kYes;
  aqvocm.KSW(4) = aqvocm.KSW(5) = tes::kYes;
  aqvocm.KCNT(4) = 1, aqvocm.KCNT(5) = 2;
  const float box[6] = {0, 0, 20, 0, 20, 20};
  for (int c = 1; c <= 6; ++c) aqvocm.ET4(1, c) = box[c - 1];
  const float lines[2][4] = {{10, 0, 10, 20}, {0, 10, 20, 15}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 4; ++c) aqvocm.ET5(r, c) = lines[r - 1][c - 1];
  tes::Aqvo35();
  EXPECT_EQ(aqvocm.STATE, 0);
  std::vector<std::string> l = listing();
  const std::size_t area = index_of(l, "Flächen Art 4"), line = index_of(l, "Linien Art 5");
  ASSERT_LT(area, l.size());
  ASSERT_LT(line, l.size());
  const std::size_t area_row = index_of(l, "    1 ", area);
  ASSERT_LT(area_row, l.size());
  EXPECT_EQ(columns(l[area_row], 17, 15), "          0.000");
  // Along the last column at x = 10: 1 x 5 + 3 x 10 + 1 x 5 = 40; along row 2 (its first
  // end's row) from x = 0 to 20, y flows 0.
  const std::size_t line_row = index_of(l, "     1 ", line);
  ASSERT_LT(line_row + 1, l.size());
  EXPECT_EQ(columns(l[line_row], 17, 15), "        -40.000");
  EXPECT_EQ(l[line_row + 1], "     2" + std::string(20, ' ') + "0.000");
  // An area whose upper left corner lies on no node of its column.
  aqvocm.ET4(1, 6) = 15;
  aqvocm.KSW(5) = tes::kNo;
  tes::paracm.LSTDONE = 7;
  tes::Aqvo35();
  EXPECT_EQ(aqvocm.STATE, tes::kStateFailed);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"517-518"});
  EXPECT_EQ(tes::paracm.LSTDONE, 7) << "a failed search does not end the section";
}

// The output driver: the sections in order, the closing record; a failed balance leaves
// the stop state, so no plan entry is written.
TEST_F(OutTest, DriverRunsTheSectionsInOrder) {
  confined_strip();
  for (int sw : {9, 10, 11}) aqvocm.SW(sw) = tes::kYes;
  points({{50, 0}});
  aqvocm.KSW(4) = tes::kYes;
  aqvocm.KCNT(4) = 1;
  const float box[6] = {40, 5, 60, 5, 8, 8};  // y 5 is on no node
  for (int c = 1; c <= 6; ++c) aqvocm.ET4(1, c) = box[c - 1];
  tes::Genrnd();
  EXPECT_EQ(aqvocm.STATE, tes::kStateFailed);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"517-518"});
  EXPECT_EQ(tes::wincom.W8LIST, 0);
  const std::vector<std::string> l = listing();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l.front(), "\\  26   0   0");
  EXPECT_LT(index_of(l, "ERGEBNIS DER ITERATION"), index_of(l, "KONTROLLPUNKTE"));
  EXPECT_EQ(l.back(), "\\   2   0   1 ");
}

// An answer 2 in a check box of a section ends the output at once.
TEST_F(OutTest, DriverStopsAtAnswer2) {
  confined_strip();
  for (int sw : {9, 10}) aqvocm.SW(sw) = tes::kYes;
  points({{55, 0}});
  tes::paracm.MSGANS = tes::kAnswerCorrect;
  boxes->answer(tes::kAnswerSkip);
  tes::Genrnd();
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"519-519"});
  const std::vector<std::string> l = listing();
  EXPECT_EQ(count_of(l, "\\   2   0"), 0);
  EXPECT_EQ(aqvocm.STATE, 0);
  tes::paracm.MSGANS = 0;
}

}  // namespace
}  // namespace aqvo2out
