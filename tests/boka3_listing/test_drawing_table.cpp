// The metafile checker over the foundation drawings: footing types 1, 2 and 4, every set of
// views with and without the dimension chains, in the listing frame and the two frames of
// the placement editor (written as metafiles); the layout figures of the worked single
// footing; and a footing too large for the frame.
#include <cmath>

#include "listing_fixture.h"
#include "incl/bokgeo.h"
#include "rt/fpenv.h"

namespace listtest {
namespace {

using metacheck::Chain;

// Bars for every type: a 12 mm bottom bar of shape 3 each way, a 16 mm stirrup of shape 6
// across the plate, marked for both kinds of bar drawing.
const char* kBars =
    "JOBI(50) = 800\n"
    "JOBI(60) = 2 3\n"
    "PSC(1,1) = 3 0 1\n"
    "PSC(2,1) = 6\n"
    "PSR(1,1) = 0 0 2.3 0.012 0.19 1.89 0.22\n"
    "PSR(2,1) = 0 0 1.6 0.016 0.4 0.3\n"
    "PLC(1,1) = 1 2 10 1\n"
    "PLC(2,1) = 1 3 8 1\n"
    "PLC(3,1) = 2 2 5 6\n"
    "PLR(1,1) = -0.9 0.7 0.5 0.18\n"
    "PLR(2,1) = -0.95 0.6 0.48 0.16\n"
    "PLR(3,1) = -0.6 0.5 0.1 0.2\n"
    "PLN(1) = 6 6 6\n";

// The drawing tests' footings of the three type groups.
const std::string kSingle = std::string("job\n") + drawtest::kWorkedSingle;
const std::string kPocket = std::string("job\n") + drawtest::kChainPocket;
const std::string kBlock = std::string("job\n") + drawtest::kChainBlock;

struct Frame {
  float x, y, w, h;
};
// The listing frame and the small and large drawing windows of the placement editor.
constexpr Frame kFrames[] = {{0, 0, 240, 165.6f}, {46, 16, 186, 75}, {12, 31, 213, 123}};

class DrawingTable : public ListingTest {
 protected:
  // The drawing of the options in the frame into plot file 111; its records checked.
  std::int32_t draw(const Frame& f, std::int32_t options) {
    tes::fundih.JOBI(85) = 10;
    rt::Chars<14> name;
    std::int32_t status = -1;
    tes::bknzf(f.x, f.y, f.w, f.h, 1, options, name, status);
    file = std::string(name.view().substr(0, 11));
    check_file(file, expect_of_state());
    std::string error;
    const auto r = metacheck::parse(lines_of(file), error);
    EXPECT_TRUE(error.empty()) << error;
    found = metacheck::chains(r);
    bool bars = false;
    for (const auto& rec : r) {
      if (rec.op == 140 && rec.v.size() == 1) bars = rec.v[0] == 4;
      circles += metacheck::circle(rec);
      bar_lines += bars && (rec.op == 5 || rec.op == 6);
    }
    return status;
  }
  // Whether a chain along `dir` of the drawing totals `value` (within 1e-3).
  bool has_total(int dir, double value) const {
    return std::any_of(found.begin(), found.end(),
                       [&](const Chain& c) { return c.dir == dir && std::fabs(c.total() - value) <= 1e-3; });
  }
  const Chain* chain_at(double x, double y) const {
    for (const Chain& c : found)
      if (std::fabs(c.x - x) <= 1e-3 && std::fabs(c.y - y) <= 1e-3) return &c;
    return nullptr;
  }
  static double G(long k) { return tes::bokgeo.GEO(k); }
  // The file holds the start records of the writer (page, window, text size, pen) and
  // nothing drawn.
  void only_start_records() const {
    const auto r = records_of(file);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0].op, 1);
    EXPECT_EQ(r[1].op, 2);
    for (const auto& rec : r) EXPECT_TRUE(rec.op == 1 || rec.op == 2 || rec.op == 91 || rec.op == 9 || rec.op == 13 ||
                  rec.op == 14)
          << rec.op;
  }
  std::string file;
  std::vector<Chain> found;
  int circles = 0, bar_lines = 0;  // crossing circles and bar lines the checker saw
};

TEST_F(DrawingTable, TypesViewSetsAndChainsInEveryFrame) {
  struct Type {
    const std::string& job;
    int type;
  };
  const int sets[] = {2, 4, 8, 2 + 4, 2 + 8, 4 + 8, 2 + 4 + 8};
  for (const Type& t : {Type{kSingle, 1}, Type{kPocket, 2}, Type{kBlock, 4}}) {
    load(t.job + kBars);
    for (const Frame& f : kFrames) {
      for (int views : sets) {
        for (int chains : {0, 16}) {
          SCOPED_TRACE("type " + std::to_string(t.type) + " views " + std::to_string(views) + " chains " +
                       std::to_string(chains) + " frame " + std::to_string(f.w));
          const std::int32_t status = draw(f, views + chains + 32 + 128);
          if (status == 1) {
            // Only the pocket footing's plan over its section along x in the small window
            // fits without the chains' bands alone; its file keeps only the start records.
            // Only the bands of the chains leave no room; the file keeps the start records.
            EXPECT_EQ(chains, 16);
            only_start_records();
            EXPECT_EQ(draw(f, views + 32 + 128), 0);
            continue;
          }
          ASSERT_EQ(status, 0);
          const double s = tes::bokdraw.scale;
          if (chains == 0) {
            EXPECT_TRUE(found.empty());
            continue;
          }
          EXPECT_FALSE(found.empty());
          // The chains of the plan split the footing's plan dimensions; the pocket's wall
          // ring and opening, the block's pocket opening.
          if ((views & 2) != 0) {
            EXPECT_TRUE(has_total(0, G(1) * s)) << "AX";
            EXPECT_TRUE(has_total(1, G(2) * s)) << "AY";
            if (t.type == 2) {
              EXPECT_TRUE(has_total(0, G(22) * s)) << "WX";
              EXPECT_TRUE(has_total(0, (G(22) - G(24) - G(26)) * s)) << "FX";
            }
            if (t.type == 4) {
              EXPECT_TRUE(has_total(0, G(38) * s)) << "QX";
            }
          }
        }
      }
    }
  }
  // The checker had bars and circles to look at.
  EXPECT_GT(circles, 100);
  EXPECT_GT(bar_lines, 100);
}

TEST_F(DrawingTable, WorkedSingleFootingInTheListingFrame) {
  load(kSingle + kBars);
  const Frame listing = kFrames[0];
  ASSERT_EQ(draw(listing, 2), 0);
  EXPECT_NEAR(tes::bokdraw.scale, 110.4, 1e-4);

  ASSERT_EQ(draw(listing, 2 + 16), 0);
  EXPECT_NEAR(tes::bokdraw.scale, 85.4, 1e-4);
  struct Want {
    const char* name;
    double x, y;
    std::vector<double> segments;
  };
  for (const Want& w : {Want{"PX", 42.1, 7.5, {85.4, 85.4}}, Want{"AX", 42.1, 150.6, {72.59, 25.62, 72.59}},
                        Want{"AX overall", 42.1, 158.1, {170.8}}, Want{"AY", 34.6, 15, {51.24, 25.62, 51.24}},
                        Want{"PY", 220.4, 15, {64.05, 64.05}}}) {
    const Chain* c = chain_at(w.x, w.y);
    ASSERT_NE(c, nullptr) << w.name;
    ASSERT_EQ(c->segments.size(), w.segments.size()) << w.name;
    for (std::size_t k = 0; k < w.segments.size(); ++k) EXPECT_NEAR(c->segments[k], w.segments[k], 1e-3) << w.name;
  }
  // The overall chains equal the outline (42.1, 15, 170.8, 128.1).
  EXPECT_NEAR(chain_at(42.1, 7.5)->total(), 170.8, 1e-3);
  EXPECT_NEAR(chain_at(220.4, 15)->total(), 128.1, 1e-3);

  ASSERT_EQ(draw(listing, 2 + 4 + 8), 0);
  EXPECT_NEAR(tes::bokdraw.scale, 54.096, 1e-3);
  const double ox[] = {0, 122.4, 0}, oy[] = {84.456, 84.456, 0};
  for (long k = 1; k <= 3; ++k) {
    EXPECT_NEAR(tes::bokdraw.ox(k), ox[k - 1], 1e-3);
    EXPECT_NEAR(tes::bokdraw.oy(k), oy[k - 1], 1e-3);
    EXPECT_NEAR(tes::bokdraw.cw(k), 117.6, 1e-3);
    EXPECT_NEAR(tes::bokdraw.ch(k), 81.144, 1e-3);
  }
}

TEST_F(DrawingTable, TooLargeAFootingLeavesOnlyTheStartRecords) {
  load("job\nJOBI(1) = 1\nGEO(1) = 100000 1.5 0.6 1 0.3 0.75 0.3\n");
  for (const Frame& f : kFrames) {
    ASSERT_EQ(draw(f, 2 + 4 + 8 + 16), 1);
    only_start_records();
  }
}

TEST_F(DrawingTable, TinyExtentsDrawAtTheLargestScaleWithoutATrap) {
  // Plan extents far below a millimetre give quotients beyond the single range; the scale
  // of the plan is the smallest of them held to 1e10, and the drawing runs with the traps on.
  load("job\nJOBI(1) = 1\nGEO(1) = 1e-39 1e-39 1e-39 0 0 0 0\n");
  rt::enable_fp_traps();
  const std::int32_t status = draw(kFrames[0], 2);
  rt::disable_fp_traps();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(tes::bokdraw.scale, 1e10f);
}

TEST_F(DrawingTable, LengthsBeyondTheBoundDrawNothingWithoutATrap) {
  // The worked single footing with its bars; one value set anew. The drawing takes lengths
  // of at most 1e6 m either way: beyond, or no finite number, it draws nothing (status 1,
  // only the start records) and never traps; within, it draws (a footing extent of the
  // bound is too large for the frame all the same).
  const int all = 2 + 4 + 8, chains = 16, bars = 32, axes = 128;
  struct Field {
    const char* what;
    const char* name;
    std::int32_t options;
    bool scaled;  // the value sets the scale: no value near the bound fits the frame
  };
  const Field fields[] = {
      {"plan extent", "GEO(1)", all + chains + bars + axes, true},
      {"column offset of the sections", "GEO(12)", all + bars + axes, false},
      {"x of the first bar", "PLR(1,1)", all + chains + bars, false},
      {"section position along y", "JOBR(52)", all + chains + bars, false},
      {"leg a of a bar shape", "PSR(1,5)", all + chains + bars, false},
  };
  struct Value {
    const char* what;
    const char* text;  // as the job text writes it
    bool within;
  };
  const Value values[] = {
      {"a quiet NaN", "x:7FC00000", false},
      {"a signalling NaN", "x:7F800001", false},
      {"plus infinity", "x:7F800000", false},
      {"minus infinity", "x:FF800000", false},
      {"1.7e38 m", "1.7e38", false},
      {"-1.7e38 m", "-1.7e38", false},
      {"just over the bound", "x:49742401", false},  // 1000000.0625
      {"minus just over the bound", "x:C9742401", false},
      {"the bound", "1e6", true},
      {"just under the bound", "x:497423FF", true},  // 999999.9375
  };
  for (const Field& f : fields) {
    for (const Value& v : values) {
      SCOPED_TRACE(std::string(f.what) + " " + f.name + " = " + v.what);
      load(kSingle + kBars + f.name + " = " + v.text + "\n");
      rt::enable_fp_traps();
      const std::int32_t status = draw(kFrames[0], f.options);
      rt::disable_fp_traps();
      if (v.within && !f.scaled) {
        EXPECT_EQ(status, 0);
        const auto r = records_of(file);
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const auto& rec) { return rec.op == 6; })) << "nothing drawn";
      } else {
        EXPECT_EQ(status, 1);
        only_start_records();
      }
    }
  }
  // The same values outside the footing's placements are not the drawing's: a placement
  // naming no bar position is never drawn, nor read.
  load(kSingle + kBars + "PLC(1,1) = 9\nPLR(1,1) = x:7FC00000\n");
  rt::enable_fp_traps();
  EXPECT_EQ(draw(kFrames[0], all + chains + bars), 0);
  rt::disable_fp_traps();
}

}  // namespace
}  // namespace listtest
