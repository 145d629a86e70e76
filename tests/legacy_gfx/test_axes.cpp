// graaxe: the tick steps, the tick labels and the axes' positions, read from the plot
// records the axes write.
#include <sstream>

#include "gfx_fixture.h"

namespace {

using gfx_test::Graphics;

struct Label {
  float x, y;
  int direction;
  std::string text;
};

// The labels ("$TEXT " records and the text records after them) in the order written.
std::vector<Label> labels(const std::vector<std::string>& lines) {
  std::vector<Label> out;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("$TEXT ", 0) != 0) continue;
    std::istringstream in(lines[i].substr(6));
    Label l{};
    int px = 0, py = 0, mode = 0, colour = 0, style = 0, length = 0;
    in >> l.x >> l.y >> px >> py >> mode >> colour >> style >> l.direction >> length;
    l.text = lines[i + 1].substr(0, static_cast<std::size_t>(length));
    out.push_back(l);
  }
  return out;
}

std::vector<std::string> texts(const std::vector<Label>& ls, int direction) {
  std::vector<std::string> out;
  for (const Label& l : ls)
    if (l.direction == direction) out.push_back(l.text);
  return out;
}

class Axes : public Graphics {
 protected:
  // Draws the axes in plot-record mode with the world window (wx0..wx1, wy0..wy1).
  std::vector<Label> axes(int kind, float x0, float x1, float y0, float y1, float wx0, float wx1, float wy0,
                          float wy1, float dx = 0.0f, float dy = 0.0f) {
    open_plot_records("AXES.REC");
    tes::gracom.XMIN = wx0;
    tes::gracom.XMAX = wx1;
    tes::gracom.YMIN = wy0;
    tes::gracom.YMAX = wy1;
    xmin_ = x0;
    ymin_ = y0;
    tes::graaxe(kind, xmin_, x1, ymin_, y1, dx, dy, 4);
    EXPECT_TRUE(rt::close(kPlotUnit).ok());
    lines_ = lines_of("TESSARO/P1W/AXES.REC");
    return labels(lines_);
  }
  float xmin_ = 0, ymin_ = 0;
  std::vector<std::string> lines_;
};

using Texts = std::vector<std::string>;

struct TickCase {
  const char* what;
  float lo, hi;
  Texts ticks;
};

// With the world window equal to the range, and no tick length, every tick is labelled.
const TickCase kXTicks[] = {
    // ex = 2 reduced to 1 (100 / 100 < 3); step 10 doubled to 20 (10 ticks).
    {"0 to 100", 0.0f, 100.0f, {"0.0", "20.0", "40.0", "60.0", "80.0", "100.0"}},
    // ex = 0, step 1.
    {"0 to 7", 0.0f, 7.0f, {"0.0", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0"}},
    // The first x tick is never placed below 0; the last is 40 (|40 - 50| <= 0.75 * 20).
    {"-50 to 50", -50.0f, 50.0f, {"0.0", "20.0", "40.0"}},
};

TEST_F(Axes, XTicksFollowTheRange) {
  for (const TickCase& c : kXTicks) {
    SCOPED_TRACE(c.what);
    const auto ls = axes(1, c.lo, c.hi, 0.0f, 10.0f, c.lo, c.hi, 0.0f, 10.0f);
    EXPECT_EQ(texts(ls, 2), c.ticks);
  }
}

TEST_F(Axes, YLabelsShowTheMagnitude) {
  const auto ls = axes(1, 0.0f, 10.0f, -100.0f, 0.0f, 0.0f, 10.0f, -100.0f, 0.0f);
  EXPECT_EQ(texts(ls, 1), (Texts{"100.0", "80.0", "60.0", "40.0", "20.0", "0.0"}));
  bool found = false;
  for (const Label& l : ls)
    if (l.direction == 1 && l.text == "20.0") {
      EXPECT_FLOAT_EQ(l.y, -20.0f);
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST_F(Axes, KindOneReturnsTheAxesPositions) {
  axes(1, 0.0f, 100.0f, 0.0f, 100.0f, -10.0f, 110.0f, -10.0f, 110.0f, 2.0f, 3.0f);
  EXPECT_FLOAT_EQ(xmin_, -2.0f);  // the y axis: first x tick - dx
  EXPECT_FLOAT_EQ(ymin_, -3.0f);  // the x axis: first y tick - dy
}

TEST_F(Axes, KindTwoSkipsTicksNearTheLeftEdge) {
  struct Case {
    float world_left;
    Texts ticks;
  };
  // Step 20: a tick below the world window's left edge + 13.33 is skipped.
  const Case cases[] = {{0.0f, {"20.0", "40.0", "60.0", "80.0", "100.0"}},
                        {6.0f, {"20.0", "40.0", "60.0", "80.0", "100.0"}},
                        {7.0f, {"40.0", "60.0", "80.0", "100.0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world_left);
    const auto ls = axes(2, 0.0f, 100.0f, 0.0f, 10.0f, c.world_left, 100.0f, 0.0f, 10.0f);
    EXPECT_EQ(texts(ls, 2), c.ticks);
    EXPECT_TRUE(texts(ls, 1).empty());  // no y axis
  }
}

TEST_F(Axes, KindThreeDrawsOnlyTheYAxis) {
  const auto ls = axes(3, 0.0f, 100.0f, 0.0f, 10.0f, 0.0f, 100.0f, 0.0f, 10.0f);
  EXPECT_TRUE(texts(ls, 2).empty());
  EXPECT_FALSE(texts(ls, 1).empty());
}

// A range of zero is widened by 1 before the decades are taken; nothing traps.
TEST_F(Axes, AZeroRangeDrawsOneUnit) {
  rt::enable_fp_traps();
  const auto ls = axes(1, 5.0f, 5.0f, 2.0f, 2.0f, 5.0f, 6.0f, 2.0f, 3.0f);
  rt::disable_fp_traps();
  EXPECT_FALSE(texts(ls, 2).empty());
}

}  // namespace
