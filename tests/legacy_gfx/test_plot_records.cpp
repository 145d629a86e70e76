// The plot-record mode: every primitive writes 72-character records instead of drawing.
#include <cerrno>

#include "gfx_fixture.h"
#include "golden_listing.h"
#include "sys/io.h"

namespace {

using gfx_test::Graphics;

class PlotRecords : public Graphics {};

// Each routine once, in the order a plot would call them.
void plot_everything() {
  tes::Grawin(25, 41);
  tes::Gramov(1.0f, 2.0f);
  tes::Graplt(3.5f, -4.25f, 0);
  tes::Grapen(3);
  tes::Grascl(0.0f, 100.0f, -5.0f, 5.0f);
  float x0 = 0.0f, x1 = 100.0f, y0 = 0.0f, y1 = 10.0f;
  tes::Gramst(x0, x1, y0, y1);
  tes::Gracrc(5.0f, 6.0f, 1.5f, 2, 4, 11);
  tes::gracom.X(1) = 0.0f;
  tes::gracom.Y(1) = 0.0f;
  tes::gracom.X(2) = 10.0f;
  tes::gracom.Y(2) = 0.0f;
  tes::gracom.X(3) = 5.0f;
  tes::gracom.Y(3) = 1234.5f;
  tes::Grapfl(3, -1, 12, 3);
  tes::Gratxt(12, 34, 7.0f, 8.0f, 1, std::string_view("Pixeltext\0danach", 16), 14, 1, 2);
  tes::Gratxt(12, 34, 7.0f, 8.0f, 2, "Welttext", 15, 0, 4);
  tes::Gratxi(5, 6, 1.25f, 2.5f, 2, 56, 10, 1, 1);
  tes::Graclo(1, 0);
}

TEST_F(PlotRecords, EveryRoutineWritesItsRecordsOf72Characters) {
  open_plot_records("PLOT.REC");
  plot_everything();
  ASSERT_TRUE(rt::close(kPlotUnit).ok());
  const std::vector<std::string> lines = lines_of("TESSARO/P1W/PLOT.REC");
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 72u) << "[" << l << "]";
  ASSERT_GE(lines.size(), 4u);
  auto trimmed = [&](std::size_t i) { return lines[i].substr(0, rt::len_trim(lines[i])); };
  EXPECT_EQ(trimmed(0), "$GRAPH");
  EXPECT_EQ(trimmed(1), "$PLOTA    25    41");
  EXPECT_EQ(trimmed(2), "$MOVE  0.10000000E+01 0.20000000E+01");
  EXPECT_EQ(trimmed(lines.size() - 1), "$PLOTE");
  // Nothing opened the writer or set window 5.
  EXPECT_EQ(tes::gracom.GROPEN, 0);
  EXPECT_EQ(tes::wincom.COL1(tes::kGraphicsWindow), 0);
  timber_test::golden_listing(LEGACY_GFX_GOLDEN, "plot_records", lines);
}

// A plot record that cannot be written ends the program through the run-time's error.
TEST_F(PlotRecords, AWriteFailureEndsTheProgram) {
  EXPECT_EXIT(
      {
        open_plot_records("PLOT.REC");
        sys::FaultScope faults({{sys::Call::Write, 1, ENOSPC, true}});
        for (int i = 0; i < 2000; ++i) tes::Gramov(1.0f, 2.0f);
        rt::close(kPlotUnit);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "run-time error");
}

}  // namespace
