// Dimension chains and ellipse arcs: the labels a chain writes, the arc record, the arc on
// the screen plotter and the line-ellipse intersection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "font_source.h"
#include "golden_listing.h"
#include "framework/project/metafile.h"
#include "framework/project/plotter.h"
#include "incl/metcom.h"
#include "incl/ogracom.h"
#include "incl/olicom.h"
#include "timber/common/dimension.h"
#include "timber/common/world.h"
#include "timber/zlt2/sketch.h"
#include "zlt2_fixture.h"

namespace {

using zlt2_test::Zlt2Test;

// A metafile as its records: opcode and the data lines up to the next opcode.
struct Record {
  int opcode;
  std::vector<std::string> data;
};

class Drawing : public Zlt2Test {
 protected:
  void SetUp() override {
    Zlt2Test::SetUp();
    saved_ = tes::metcom;
    // The installation's stroke font, so that the plotter starts without a message.
    std::string error;
    ASSERT_TRUE(mkfont::build_font_file(FONT_SOURCE, (std::filesystem::current_path() / "ZGRA.DAT").string(), error))
        << error;
  }
  // Each drawing starts from the writer's state of a fresh program.
  void start_metafile() {
    tes::metcom = tes::Metcom{};
    tes::Metini(21, kName, static_cast<std::int32_t>(std::string_view(kName).size()), 0, 0, 0, 0);
    tes::metcom.rotation = 0.0f;
  }
  // The records written since start_metafile, after the two header lines.
  std::vector<Record> records() {
    tes::Metend();
    std::istringstream in(read_file(std::filesystem::current_path() / kName));
    std::vector<std::string>& lines = lines_;
    lines.clear();
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    std::vector<Record> out;
    // Opcode lines are "(I2)": two characters, a number; text lines follow opcode 8 and its count.
    for (std::size_t i = 2; i < lines.size(); ++i) {
      if (lines[i].size() == 2 && std::isdigit(static_cast<unsigned char>(lines[i][1]))) {
        out.push_back({std::stoi(lines[i]), {}});
        if (out.back().opcode == 8 && i + 2 < lines.size()) {
          out.back().data = {lines[i + 1], lines[i + 2]};
          i += 2;
        }
      } else if (!out.empty()) {
        out.back().data.push_back(lines[i]);
      }
    }
    return out;
  }
  // The texts of the records with the numbers line of the move before each.
  static std::vector<std::pair<std::string, std::string>> texts(const std::vector<Record>& rs) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string last_move;
    for (const Record& r : rs) {
      if (r.opcode == 4 && !r.data.empty()) last_move = r.data[0];
      if (r.opcode == 8) out.emplace_back(r.data.size() > 1 ? r.data[1] : "", last_move);
    }
    return out;
  }
  static constexpr const char* kName = "MASS.MET";
  void TearDown() override {
    tes::metcom = saved_;
    Zlt2Test::TearDown();
  }
  std::vector<std::string> lines_;  // the lines of the metafile records() read last
  tes::Metcom saved_;
};

TEST_F(Drawing, LabelKinds) {
  struct Case {
    std::int32_t kind;
    float length;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {2, 2.50f, {"2.5"}},      {2, 2.00f, {"2"}},  {1, 1.255f, {"1.25", "5"}},
      {3, 1.500f, {"1.5"}},     {3, 2.000f, {"2"}}, {0, 2.50f, {"2.50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.length));
    start_metafile();
    const float L[1] = {c.length};
    tes::Mmasli(L, 1, 10.0f, 20.0f, 0.0f, 1.0f, 1, c.kind, 0.0f);
    const auto t = texts(records());
    ASSERT_EQ(t.size(), c.want.size());
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].first, c.want[i]);
  }
}

TEST_F(Drawing, LabelsStandCentredAndTheThirdDecimalRaised) {
  start_metafile();
  const float L[2] = {2.5f, 1.255f};
  tes::Mmasli(L, 2, 10.0f, 20.0f, 0.0f, 1.0f, 1, 1, 0.0f);
  const auto t = texts(records());
  // Kind 1: "2.500" shows "2.50" (the last 0 dropped); "1.255" shows "1.25" and a raised "5".
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].first, "2.50");
  // Four characters 2.54 wide centred on the segment of 2.5: x = 10 + 1.25 - 5.08, y = 22.
  EXPECT_EQ(t[0].second, tes::pack_reals(std::vector<float>{static_cast<float>(10.0 + (1.25 - 5.08)), 22.0f}));
  EXPECT_EQ(t[1].first, "1.25");
  EXPECT_EQ(t[2].first, "5");
  const float dx = static_cast<float>(1.255f / 2.0 - 5 * 2.54 / 2.0);
  EXPECT_EQ(t[2].second, tes::pack_reals(std::vector<float>{static_cast<float>(12.5 + dx + 4 * 2.54), 23.27f}));
}

TEST_F(Drawing, WithoutLabelsOrPositiveTotalNoText) {
  start_metafile();
  const float L[2] = {2.5f, 1.0f};
  tes::Mmasli(L, 2, 0.0f, 0.0f, 0.0f, 1.0f, 0, 2, 5.0f);
  const auto rs = records();
  EXPECT_TRUE(texts(rs).empty());
  // Overall line: a start and an end dot; chain: a start dot and two end dots.
  std::size_t arcs = 0;
  for (const Record& r : rs) arcs += r.opcode == 15;
  EXPECT_EQ(arcs, 5u);

  start_metafile();
  tes::metcom.rotation = 0.25f;
  const float none[2] = {0.0f, -1.0f};
  tes::Mmasli(none, 2, 0.0f, 0.0f, 0.5f, 1.0f, 1, 2, 5.0f);
  EXPECT_EQ(tes::metcom.rotation, 0.25f);
  for (const Record& r : records()) EXPECT_TRUE(r.opcode != 15 && r.opcode != 8 && r.opcode != 5) << r.opcode;
}

TEST_F(Drawing, ArcRecordHasTheTurnedCentreAndTheRotationInDegrees) {
  start_metafile();
  tes::metcom.rotation = 0.5f;
  tes::Mcirc(60.0f, 10.0f, 0.0f, 2.0f, 1.0f, 0.0f, 3.0f, 0.25f);
  EXPECT_EQ(tes::metcom.rotation, 0.5f);
  std::vector<Record> rs;
  for (const Record& r : records())
    if (r.opcode == 15) rs.push_back(r);
  ASSERT_EQ(rs.size(), 1u);
  ASSERT_EQ(rs[0].data.size(), 1u);
  const float xc = static_cast<float>(std::cos(0.5) * 10.0), yc = static_cast<float>(std::sin(0.5) * 10.0);
  const float deg = static_cast<float>(double(0.75f) * 180.0 / 3.1415927);
  EXPECT_EQ(rs[0].data[0], tes::pack_reals(std::vector<float>{60.0f, xc, yc, 2.0f, 1.0f, 0.0f, 3.0f, deg}));
}

TEST_F(Drawing, AStep60CircleIsAHexagonOnTheScreen) {
  tes::Zeiini();
  const float xc = 120.0f, yc = 90.0f;
  tes::Omove(xc + 10.0f, yc);
  std::int32_t count = 0;
  tes::Ocircl(0, 60.0f, xc, yc, 10.0f, 10.0f, 0.0f, 6.2831855f, 0.0f, count);
  EXPECT_EQ(count, 12);  // six visible segments, each counting clip result 1 + 1
  EXPECT_NEAR(tes::olicom.pen_x, xc + 10.0f, 1e-4);
  EXPECT_NEAR(tes::olicom.pen_y, yc, 1e-4);
  // Step 0 draws nothing instead of dividing by zero; a negative sweep draws nothing.
  count = 0;
  tes::Ocircl(0, 0.0f, xc, yc, 10.0f, 10.0f, 0.0f, 6.2831855f, 0.0f, count);
  tes::Ocircl(0, 60.0f, xc, yc, 10.0f, 10.0f, 0.0f, -6.2831855f, 0.0f, count);
  EXPECT_EQ(count, 0);
  // A tiny sweep still draws one segment.
  tes::Ocircl(0, 60.0f, xc, yc, 10.0f, 10.0f, 0.0f, 0.1f, 0.0f, count);
  EXPECT_EQ(count, 2);
}

TEST_F(Drawing, ScreenArcStartsOnTheArc) {
  tes::Zeiini();
  tes::metcom.rotation = 0.0f;
  // A turned ellipse: its first point is the turned (a cos start, b sin start).
  tes::Mcirc(10.0f, 120.0f, 90.0f, 20.0f, 5.0f, 0.0f, 0.5f, 1.0f);
  const double end = 0.5;
  const double u = 20.0 * std::cos(end), v = 5.0 * std::sin(end);
  EXPECT_NEAR(tes::olicom.pen_x, 120.0 + std::cos(1.0) * u - std::sin(1.0) * v, 1e-3);
  EXPECT_NEAR(tes::olicom.pen_y, 90.0 + std::sin(1.0) * u + std::cos(1.0) * v, 1e-3);
}

TEST_F(Drawing, ArcOutsideTheWindowIsDrawnOnlyWhenItMeetsAnEdgeLine) {
  tes::Zeiini();
  const float x2 = tes::olicom.window[1], y2 = tes::olicom.window[3];
  std::int32_t drawn = -1;
  // Centre beyond the right edge, radius reaching back over the edge line.
  tes::Omove(x2 + 5.0f, y2 / 2);
  tes::Okreis(60.0f, x2 + 5.0f, y2 / 2, 10.0f, 10.0f, 0.0f, 6.2831855f, 0.0f, drawn);
  EXPECT_EQ(drawn, 1);
  // Far outside, meeting no edge line: not drawn.
  tes::Okreis(60.0f, x2 + 500.0f, y2 + 500.0f, 10.0f, 10.0f, 0.0f, 6.2831855f, 0.0f, drawn);
  EXPECT_EQ(drawn, 0);
  // Centre inside: drawn.
  tes::Okreis(60.0f, x2 / 2, y2 / 2, 1.0f, 1.0f, 0.0f, 6.2831855f, 0.0f, drawn);
  EXPECT_EQ(drawn, 1);
}

TEST(Ozquad, RootsAndTheirAbsence) {
  struct Case {
    double A, B, C;
    float r1, r2;
    std::int32_t flag;
  };
  const Case cases[] = {
      {0.005, 2, -4, 2, 2, 0},   // A about 0: the linear root twice
      {1, 0, -4, 2, -2, 0},      // two roots
      {1, -2, 1, 1, 1, 0},       // discriminant 0: one root twice
      {1, 0, 4, 0, 0, 1},        // none
      {0.001, 0.005, 1, 0, 0, 1},  // neither quadratic nor linear
  };
  for (const Case& c : cases) {
    float r1 = -9, r2 = -9;
    std::int32_t flag = -1;
    tes::Ozquad(r1, r2, c.A, c.B, c.C, flag);
    EXPECT_EQ(flag, c.flag) << c.A << " " << c.B << " " << c.C;
    EXPECT_EQ(r1, c.r1) << c.A << " " << c.B << " " << c.C;
    EXPECT_EQ(r2, c.r2) << c.A << " " << c.B << " " << c.C;
  }
}

TEST(Ozschn2, LinesAgainstATurnedEllipse) {
  float X1, Y1, X2, Y2;
  std::int32_t flag = -1;
  // Horizontal line through the centre of a circle of radius 5 at (10, 10).
  tes::Ozschn2(X1, Y1, X2, Y2, 0, 10, 20, 10, 10, 10, 5, 5, 0, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_FLOAT_EQ(X1, 15.0f);
  EXPECT_FLOAT_EQ(X2, 5.0f);
  EXPECT_FLOAT_EQ(Y1, 10.0f);
  // A vertical line x = 12 against the ellipse a = 4, b = 2 turned by 90 degrees (so 2 wide,
  // 4 high): it misses.
  tes::Ozschn2(X1, Y1, X2, Y2, 12.5f, 0, 12.5f, 20, 10, 10, 4, 2, 1.5707964f, flag);
  EXPECT_EQ(flag, 1);
  tes::Ozschn2(X1, Y1, X2, Y2, 11.0f, 0, 11.0f, 20, 10, 10, 4, 2, 1.5707964f, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(X1, 11.0f, 1e-4);
  EXPECT_NEAR(std::fabs(Y1 - 10.0f), 4.0 * std::sqrt(1.0 - 0.25), 1e-3);
  // One point twice: no line.
  tes::Ozschn2(X1, Y1, X2, Y2, 3, 3, 3, 3, 10, 10, 4, 2, 0, flag);
  EXPECT_EQ(flag, 1);
}

}  // namespace

namespace {

class Sketches : public Drawing {
 protected:
  // The sketch drawn into a metafile on the 240 x 180 world window; its records.
  std::vector<Record> sketch(const std::function<void()>& draw, std::vector<std::string>& lines) {
    start_metafile();
    tes::Mwscal(0, 240, 0, 180, tes::metcom.window[0], tes::metcom.window[1], tes::metcom.window[2],
                tes::metcom.window[3], 0);
    draw();
    const std::vector<Record> rs = records();
    lines = lines_;
    return rs;
  }
  static std::vector<std::string> labels(const std::vector<Record>& rs) {
    std::vector<std::string> out;
    for (const auto& [text, move] : texts(rs)) out.push_back(text);
    return out;
  }
};

TEST_F(Sketches, SmallPicturesOfTheFiveTypes) {
  std::vector<std::string> lines;
  const auto rs = sketch([] { tes::Zl2_typ(); }, lines);
  timber_test::golden_listing(std::filesystem::path(TES_SOURCE_DIR) / "tests/zlt2/golden", "zl2_typ", lines);
  // Seventeen rectangles: a move and four sides each, nothing else drawn.
  std::size_t moves = 0, sides = 0;
  for (const Record& r : rs) {
    moves += r.opcode == 4;
    sides += r.opcode == 5;
  }
  EXPECT_EQ(moves, 17u);
  EXPECT_EQ(sides, 68u);
  EXPECT_TRUE(labels(rs).empty());
}

TEST_F(Sketches, TypeSketchesWithTheirDimensionNames) {
  const std::vector<std::vector<std::string>> want = {
      {"z", "y", "b1", "b2", "h2", "h1", "h1"},
      {"z", "y", "b1", "h2", "h1", "h1", "b2/2", "b2/2"},
      {"z", "y", "b2", "h2", "h1", "h1", "b1/2", "b1/2"},
      {"z", "y", "b1", "b2", "h2", "h1"},
      {"z", "y", "b1", "b2", "h2", "h1", "h3", "b3"},
  };
  for (std::int32_t type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    std::vector<std::string> lines;
    const auto rs = sketch([type] { tes::Typdim(type); }, lines);
    timber_test::golden_listing(std::filesystem::path(TES_SOURCE_DIR) / "tests/zlt2/golden",
                                "typdim" + std::to_string(type), lines);
    EXPECT_EQ(labels(rs), want[static_cast<std::size_t>(type - 1)]);
  }
}

}  // namespace
