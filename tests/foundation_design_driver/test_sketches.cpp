// The plan and section sketches of the hand input: their world windows, the plot calls they
// make, and where they land on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "foundation/common/numbers.h"
#include "foundation/design/sketches.h"
#include "window/qw.h"

namespace driver_test {
namespace {

class Sketch : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    tes::set_sketch_recorder([this](const tes::SketchCall& c) { calls.push_back(c); });
  }
  void TearDown() override {
    tes::set_sketch_recorder({});
    DriverTest::TearDown();
  }
  long count(const std::string& kind) const {
    return std::count_if(calls.begin(), calls.end(), [&](const tes::SketchCall& c) { return c.kind == kind; });
  }
  bool has_text(const std::string& t) const {
    return std::any_of(calls.begin(), calls.end(), [&](const tes::SketchCall& c) { return c.kind == "text" && c.text == t; });
  }
  bool has_box(float x, float y, float w, float h) const {
    return std::any_of(calls.begin(), calls.end(), [&](const tes::SketchCall& c) {
      return c.kind == "box" && std::fabs(c.a - x) < 1e-3 && std::fabs(c.b - y) < 1e-3 && std::fabs(c.c - w) < 1e-3 &&
             std::fabs(c.d - h) < 1e-3;
    });
  }
  std::vector<tes::SketchCall> calls;
};

rt::Array<float, 50> plan_record() {
  Footing f = example_a();
  f.BGV(1) = 3.0f;
  f.BGV(2) = 2.0f;
  f.BGV(4) = 1.0f;
  f.BGV(6) = 0.8f;
  return f.BGV;
}

TEST_F(Sketch, PlanOfA3By2Footing) {
  float cross = 0;
  tes::Fub485s(cross, plan_record());
  const tes::SketchState& s = tes::sketch_state;
  EXPECT_FLOAT_EQ(s.x0, -75.0f);
  EXPECT_FLOAT_EQ(s.x1, 375.0f);
  EXPECT_FLOAT_EQ(s.y0, -75.0f);
  EXPECT_NEAR(s.y1, 258.0f, 1e-4);
  EXPECT_FLOAT_EQ(s.ts, 375.0f / 90.0f);
  EXPECT_FLOAT_EQ(cross, 18.75f);
  EXPECT_TRUE(has_box(0, 0, 300, 200)) << "the footing";
  EXPECT_TRUE(has_box(80, 60, 40, 40)) << "the column, centred on (100, 80)";
  EXPECT_TRUE(has_text(" 300.0"));
  EXPECT_TRUE(has_text("200.0"));
  EXPECT_TRUE(has_text(" 100.0")) << "the chain to the column centre";
  EXPECT_TRUE(has_text("Koordinatenursprung"));
}

TEST_F(Sketch, BarRowsAndPolygonPoint) {
  float cross = 0;
  tes::Fub485s(cross, plan_record());
  for (const auto& [n, lines] : {std::pair{2.5f, 3L}, std::pair{0.4f, 1L}, std::pair{5.0f, 5L}}) {
    calls.clear();
    tes::Fub485r(70, 5, n, 190, 15, 1.5708f);
    EXPECT_EQ(count("line"), lines) << n;
  }
  // Vertical lines step in x.
  calls.clear();
  tes::Fub485r(70, 5, 2, 190, 15, 1.5708f);
  ASSERT_EQ(count("move"), 2);
  EXPECT_NEAR(calls[2].a, 85.0f, 1e-3);
  EXPECT_NEAR(calls[1].b, 190.0f, 1e-2);

  rt::Array<float, 30> g;
  float x = 0, y = 0;
  tes::Fub485e(x, y, 5, 55, g, 0, 2, 3);
  EXPECT_FLOAT_EQ(x, 7.0f);
  EXPECT_FLOAT_EQ(y, 58.0f);
  // Segments (40, 0) and (30, 30) with their coded DY: the exact point 75 / 85.
  g(11) = 0.1f;
  g(12) = 400;
  g(13) = 300.1f;
  g(14) = 300;
  tes::Fub485e(x, y, 5, 55, g, 2, 0, 0);
  EXPECT_FLOAT_EQ(x, 75.0f);
  EXPECT_FLOAT_EQ(y, 85.0f);
  g(13) = -300.1f;
  g(14) = -300;
  tes::Fub485e(x, y, 5, 55, g, 2, 0, 0);
  EXPECT_FLOAT_EQ(x, 15.0f);
  EXPECT_FLOAT_EQ(y, 25.0f);
}

// The section outlines: the moves and lines of the first outline call by footing type.
TEST_F(Sketch, SectionOutlines) {
  struct Case {
    float T;
    long outline_lines;
    const char* label;
  };
  // Type 1: the column faces and the footing, 7 lines; type 2: the pocket's top line and 12
  // lines around walls and pocket; type 3: the opening and 8 lines around footing and pocket.
  const Case cases[] = {{1, 7, " 40.0"}, {2, 1 + 12, " 10.0"}, {3, 1 + 8, " 60.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    calls.clear();
    float cross = 0;
    tes::Fub485g(c.T, 200, 60, 60, 60, 80, 80, 70, 10, 12, 10, 12, 40, 100, 55, cross, 60, 40);
    // The outline runs from after the frame (pen 3, colour 11) to the next pen 1 and colour 15.
    long lines = 0;
    bool in_outline = false, seen = false;
    for (std::size_t k = 0; k < calls.size(); ++k) {
      const tes::SketchCall& s = calls[k];
      if (s.kind == "colour" && s.a == 11.0f) in_outline = seen = k > 6;
      if (s.kind == "colour" && s.a == 15.0f && seen) break;
      if (in_outline && s.kind == "line") ++lines;
    }
    EXPECT_EQ(lines, c.outline_lines);
    EXPECT_TRUE(has_text(c.label));
    EXPECT_TRUE(has_text("OK-Biegebewehrung"));
    EXPECT_TRUE(has_text(" 200.0")) << "the width";
  }
}

TEST_F(Sketch, LiesInsideItsCells) {
  std::vector<qw::Pixel> before, after;
  qw::canvas().snapshot(before);
  float cross = 0;
  tes::Fub485s(cross, plan_record());
  qw::canvas().snapshot(after);
  const qw::CellGeometry g = qw::canvas().cell_geometry();
  const int width = int(qw::canvas().width());
  int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!(before[i] == after[i])) {
      const int x = int(i) % width, y = int(i) / width;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  ASSERT_GE(x1, 0) << "the sketch drew something";
  // The sketch window's frame runs along the borders of the cleared cells (rows 13 to 24,
  // columns 3 to 40); its line, three pixels thick, may reach half a cell over them.
  const int hx = g.cell_w / 2 + 1, hy = g.cell_h / 2 + 1;
  EXPECT_GE(x0, g.x_margin + 2 * g.cell_w - hx) << "from column 3";
  EXPECT_LE(x1, g.x_margin + 40 * g.cell_w + hx) << "to column 40";
  EXPECT_GE(y0, g.y_margin + 12 * g.cell_h - hy) << "from row 13";
  EXPECT_LE(y1, g.y_margin + 24 * g.cell_h + hy) << "to row 24";
  EXPECT_GT(x1 - x0, 30 * g.cell_w) << "and it fills the window";
  EXPECT_GT(y1 - y0, 9 * g.cell_h);
}

}  // namespace
}  // namespace driver_test

namespace driver_test {
namespace {

TEST(Segments, Coding) {
  struct Case {
    float cm, dx, dy;
    const char* why;
  };
  const Case cases[] = {
      {-12.34f, -123.0f, -123.1f, "cut to whole mm"},
      {-0.04f, -0.0f, -0.1f, "below 1 mm: the sign stays on DY's 0.1"},
      {0.04f, 0.0f, 0.1f, ""},
      {0.0f, 0.0f, 0.1f, "0 counts as positive"},
      {30.0f, 300.0f, 300.1f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cm);
    EXPECT_EQ(tes::segment_dx(c.cm), c.dx) << c.why;
    EXPECT_FLOAT_EQ(tes::segment_dy(c.cm), c.dy) << c.why;
  }
  EXPECT_EQ(tes::segment_dy_cm(0.1f), 0.0f) << "an entered 0 shows as 0.0";
  EXPECT_FLOAT_EQ(tes::segment_dy_cm(-123.1f), -12.3f);
  EXPECT_EQ(tes::segment_dy_cm(0.0f), 0.0f);
  EXPECT_EQ(tes::num::sign_of(0.0), 1.0);
  EXPECT_EQ(tes::num::sign_of(-0.4), -1.0);
}

}  // namespace
}  // namespace driver_test
