// Drawing on the screen: the graphics window beside a page, its opening and closing.
#include <filesystem>

#include "gfx_fixture.h"
#include "legacy/boxes.h"
#include "rt/fpenv.h"
#include "test_support.h"

namespace {

using gfx_test::Graphics;

class Screen : public Graphics {};

int open_descriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST_F(Screen, OpenAndCloseCyclesLeaveNoDescriptorOpen) {
  tes::Grawin(12, 51);  // the first drawing loads what stays loaded for the run
  tes::Graclo(0, 0);
  const int before = open_descriptors();
  for (int i = 0; i < 100; ++i) {
    tes::Grawin(12, 51);
    tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
    tes::Gramov(0.0f, 0.0f);
    tes::Graplt(10.0f, 10.0f, 4);
    tes::Graclo(0, 0);
  }
  EXPECT_EQ(open_descriptors(), before);
  EXPECT_FALSE(rt::is_open(77));
}

TEST_F(Screen, TheWindowBesideThePage) {
  tes::Grawin(12, 51);
  EXPECT_EQ(tes::wincom.ROW1(5), 2);
  EXPECT_EQ(tes::wincom.COL1(5), 51);
  EXPECT_EQ(tes::wincom.ROW2(5), 10);
  EXPECT_EQ(tes::wincom.COL2(5), 80);
  // 8 by 14 pixel cells.
  EXPECT_EQ(tes::gracom.VPL, 401);
  EXPECT_EQ(tes::gracom.VPT, 15);
  EXPECT_EQ(tes::gracom.VPW, 238);
  EXPECT_EQ(tes::gracom.VPH, 123);
  EXPECT_TRUE(rt::is_open(77));
  tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
  tes::Gramov(0.0f, 5.0f);
  tes::Graplt(10.0f, 5.0f, 4);
  EXPECT_EQ(tes::maske.colour[14], 4);
  // The line lies inside the graphics window's cells.
  const qw::Canvas& c = qw::canvas();
  int lit = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.get_pixel(x, y) != qw::rgb(0, 0, 0)) {
        ++lit;
        EXPECT_GE(x, 50 * 8 - 1) << x << "," << y;
        EXPECT_GE(y, 14 - 1) << x << "," << y;
        EXPECT_LE(y, 10 * 14 + 1) << x << "," << y;
      }
  EXPECT_GT(lit, 100);
  tes::Graclo(0, 0);
  EXPECT_EQ(tes::wincom.ROW1(5), 0);
  EXPECT_EQ(tes::wincom.COL2(5), 0);
  EXPECT_FALSE(rt::is_open(77));
}

// Graphics windows without width or height, or beyond the screen, draw without a trap.
TEST_F(Screen, DegenerateWindowsDoNotTrap) {
  struct Case {
    std::int32_t pixel_width, last_row, first_col;
  };
  // 2-pixel cells from column 80: a viewport 0 pixels wide; a window right of the last
  // column; one above its top row; no pixels at all.
  const Case cases[] = {{160, 12, 80}, {640, 12, 81}, {640, 3, 51}, {0, 12, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_col);
    tes::gracom.PIXW = c.pixel_width;
    rt::enable_fp_traps();
    tes::Grawin(c.last_row, c.first_col);
    tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
    tes::Gratxt(4, 4, 0.0f, 0.0f, 1, "Text", 3, 1, 1);
    tes::Gramov(0.0f, 0.0f);
    tes::Graplt(10.0f, 10.0f, 4);
    tes::Gracrc(5.0f, 5.0f, 2.0f, 4, 5, 11);
    tes::Graclo(0, 0);
    rt::disable_fp_traps();
    EXPECT_FALSE(rt::is_open(77));
  }
}

// A failed run closes its drawing and its caller closes it again: the second close only
// clears window 5.
TEST_F(Screen, ASecondCloseOnlyClearsWindowFive) {
  tes::Grawin(12, 51);
  tes::Graclo(0, 0);
  tes::wincom.ROW1(5) = 3;
  tes::Graclo(1, 0);  // nothing open: no continue box, no wait
  EXPECT_EQ(tes::wincom.ROW1(5), 0);
  EXPECT_FALSE(rt::is_open(77));
}

// A window from column 1 to 4 that reaches below row 22 on the screen clears the old
// graphics frame (in the window colour) before it opens.
TEST_F(Screen, AWindowOverThePageClearsTheOldFrame) {
  struct Case {
    std::int32_t last_row, first_col, device;
    bool cleared;
  };
  const Case cases[] = {{24, 2, tes::kDeviceScreen, true},
                        {25, 4, tes::kDeviceScreen, true},
                        {24, 5, tes::kDeviceScreen, false},
                        {22, 2, tes::kDeviceScreen, false},
                        {24, 2, tes::kDevicePrint, false}};
  tes::wincom.WINCOL = 9;
  tes::maske.colour[8] = 7;
  tes::maske.area_right = 639;  // the mask area is the 640 by 350 canvas
  tes::maske.area_bottom = 349;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last_row) + " " + std::to_string(c.first_col) + " " + std::to_string(c.device));
    qw::canvas().clear(qw::rgb(0, 0, 0));
    tes::gracom.GRMODE = c.device;
    tes::wincom.ROW1(5) = 2;
    tes::wincom.COL1(5) = 2;
    tes::wincom.ROW2(5) = 20;
    tes::wincom.COL2(5) = 79;
    tes::Grawin(c.last_row, c.first_col);
    // Row 10, column 40 of the old frame.
    EXPECT_EQ(qw::canvas().get_pixel(39 * 8 + 4, 9 * 14 + 7) != qw::rgb(0, 0, 0), c.cleared);
    tes::Graclo(0, 0);
  }
}

// wait = 1 shows the continue box before the drawing is closed; with nothing open there is
// no box.
TEST_F(Screen, WaitShowsTheContinueBox) {
  tes::BoxRecorder boxes;
  tes::Grawin(12, 51);
  tes::Graclo(1, 0);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].routine, tes::BoxRoutine::Winerr);
  EXPECT_EQ(boxes.calls()[0].first, 0);
  EXPECT_EQ(boxes.calls()[0].last, 0);
  tes::Graclo(1, 0);
  tes::Grawin(12, 51);
  tes::Graclo(0, 0);
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_FALSE(rt::is_open(77));
}

// In plot-record mode the close ends a metafile that Grawou started.
TEST_F(Screen, PlotRecordModeEndsAMetafileGrawouStarted) {
  open_plot_records("PLOT.REC");
  open_metafile();
  EXPECT_TRUE(rt::is_open(kMetaUnit));
  tes::Graclo(0, 0);
  EXPECT_FALSE(rt::is_open(kMetaUnit));
  ASSERT_TRUE(rt::close(kPlotUnit).ok());
  const auto lines = lines_of("TESSARO/P1W/PLOT.REC");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 6), "$PLOTE");
}

}  // namespace
