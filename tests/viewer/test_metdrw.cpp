// Metdrw: the dialog renderer on the canvas, its failure result and malformed records.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/project/picture.h"
#include "picture_fixture.h"
#include "rt/fpenv.h"
#include "test_support.h"
#include "window/qw.h"

namespace {

namespace fs = std::filesystem;

int dark_count() {
  const qw::Canvas& c = qw::canvas();
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.get_pixel(x, y) != qw::rgb(255, 255, 255)) ++n;
  return n;
}

class Metdrw : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::make_temp_dir("metdrw");
    old_cwd_ = fs::current_path();
    ::setenv("TESSARO_HOME", dir_.c_str(), 1);
    fs::current_path(dir_);
    ASSERT_TRUE(qw::set_window_config(800, 600));
    qw::canvas().clear(qw::rgb(255, 255, 255));
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    ::unsetenv("TESSARO_HOME");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::int32_t draw(const std::vector<std::string>& records) {
    std::ofstream("p.met", std::ios::binary | std::ios::trunc) << viewer_test::meta(records);
    const tes::MetdrwWindow w{10, 40, 800, 600, 1, 2};
    return tes::Metdrw(w, 1, 2, 78, 21, "p.met");
  }
  std::string dir_;
  fs::path old_cwd_;
};

const std::vector<std::string> kHead = {" 1", "94.48819 70.86614", " 2", "0 240. 0 180."};

std::vector<std::string> with_head(std::vector<std::string> tail) {
  std::vector<std::string> r = kHead;
  r.insert(r.end(), tail.begin(), tail.end());
  return r;
}

TEST_F(Metdrw, TextModeZeroDrawsThenReportsFailure) {
  EXPECT_EQ(draw(with_head({" 4", "0 0", " 6", "240. 180.", "91", " 0", " 4", "0 180.", " 6", "240. 0"})), 1);
  // Both lines were drawn: the picture goes on after the malformed record.
  EXPECT_GT(dark_count(), 600);
}

TEST_F(Metdrw, GoodPictureGivesZero) {
  EXPECT_EQ(draw(with_head({" 4", "0 0", " 6", "240. 180."})), 0);
  const int n = dark_count();
  EXPECT_GT(n, 300);
  // Drawn inside the picture's cells of the dialog: 10 pixels a column from x = 10.
  const qw::Canvas& c = qw::canvas();
  for (int y = 0; y < c.height(); ++y) {
    EXPECT_EQ(c.get_pixel(5, y), qw::rgb(255, 255, 255));
  }
}

TEST_F(Metdrw, EndRecordDrawsItsRelativeLine) {
  EXPECT_EQ(draw(with_head({" 4", "0 0", "10", "100. 0"})), 0);
  const int after_end = dark_count();
  EXPECT_GT(after_end, 100);
  qw::canvas().clear(qw::rgb(255, 255, 255));
  // Nothing after the end record is read.
  EXPECT_EQ(draw(with_head({" 4", "0 0", "10", "100. 0", " 6", "0 180."})), 0);
  EXPECT_EQ(dark_count(), after_end);
}

TEST_F(Metdrw, EmptyNameIsZeroMissingFileIsOne) {
  const tes::MetdrwWindow w{0, 0, 800, 600, 0, 0};
  EXPECT_EQ(tes::Metdrw(w, 0, 0, 10, 10, ""), 0);
  EXPECT_EQ(tes::Metdrw(w, 0, 0, 10, 10, "fehlt.met"), 1);
}

class MetdrwMalformed : public Metdrw, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(MetdrwMalformed, ResultOneNoTrapGoodRecordsDrawn) {
  rt::enable_fp_traps();
  std::vector<std::string> recs = GetParam();
  recs.insert(recs.end(), {" 1", "94.48819 70.86614", " 2", "0 240. 0 180.", " 4", "0 0", " 6", "240. 180."});
  const std::int32_t r = draw(recs);
  rt::disable_fp_traps();
  EXPECT_EQ(r, 1);
  EXPECT_GT(dark_count(), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MetdrwMalformed,
    ::testing::Values(std::vector<std::string>{" 2", "0 0.5 0 180."},            // extent truncates to 0
                      std::vector<std::string>{" 2", "0 240. 0 180."},           // window before the page
                      std::vector<std::string>{" 1", "0 0"},                     // zero page
                      std::vector<std::string>{" 6", "1e39 0"},                  // beyond float
                      std::vector<std::string>{" 6", "x y"},                     // letters
                      std::vector<std::string>{" 8", " 0", "Text"},              // zero text length
                      std::vector<std::string>{"13", " 0"},                      // zero pen
                      std::vector<std::string>{"140", " 0"},                     // zero colour
                      std::vector<std::string>{"15", "1 2 3"}));                 // short arc

using viewer_test::ink;
using viewer_test::Ink;

// A text of eight letters at the current point (120, 90) of the demo help picture's
// window, with record 9's height h and angle a (radians).
std::vector<std::string> text_at(const std::string& h, const std::string& a) {
  return with_head({"91", " 1", " 9", "9.448819 " + h + " " + a, " 4", "120. 90.", " 8", " 8", "ABCDEFGH"});
}

// Record 9's angle turns the text about its start: its pixels run along the turned
// baseline, which starts at the current point.
TEST_F(Metdrw, TurnedTextRunsAlongItsBaseline) {
  struct Case {
    const char* angle;
    double degrees;
  };
  // The dialog's client area starts at (10, 40); the picture's mapping puts the point
  // (120, 90) at the pixel below.
  int px = 0, py = 0;
  {
    ASSERT_EQ(draw(with_head({" 4", "120. 90.", "12", "0 0"})), 0);
    const Ink dot = ink();
    ASSERT_EQ(dot.n, 1);
    px = dot.left;
    py = dot.top;
  }
  for (const Case& c : {Case{"0", 0.0}, Case{"0.5235988", 30.0}, Case{"1.570796", 90.0}}) {
    qw::canvas().clear(qw::rgb(255, 255, 255));
    ASSERT_EQ(draw(text_at("9.448819", c.angle)), 0) << c.angle;
    const Ink k = ink();
    ASSERT_GT(k.n, 60) << c.angle;
    EXPECT_LT(viewer_test::axis_apart(k.degrees, c.degrees), 4.0) << c.angle << ": " << k.degrees;
    const int w = k.right - k.left + 1, h = k.bottom - k.top + 1;
    if (c.degrees == 90.0) {
      // Upwards from the baseline's start, the letters on its left.
      EXPECT_GT(h, 4 * w) << w << "x" << h;
      EXPECT_LE(k.bottom, py + 2);
      EXPECT_LE(k.right, px + 3);
      EXPECT_GE(k.right, px - 3);
    } else if (c.degrees == 30.0) {
      // Up and to the right from the start: the box starts at the start point.
      EXPECT_GE(k.left, px - 8);
      EXPECT_LE(k.left, px + 2);
      EXPECT_LE(k.bottom, py + 8);
      EXPECT_LT(k.top, py - w / 3);
    } else {
      EXPECT_GT(w, 4 * h) << w << "x" << h;
      EXPECT_GE(k.left, px - 1);
      EXPECT_LE(k.bottom, py + 4);
    }
  }
}

// A text that the help window's mapping would make a few pixels high is drawn at a
// readable size, turned or not.
TEST_F(Metdrw, SmallTextsStayLegibleInTheHelpWindow) {
  for (const char* angle : {"0", "1.570796"}) {
    qw::canvas().clear(qw::rgb(255, 255, 255));
    ASSERT_EQ(draw(text_at("2.0", angle)), 0);
    const Ink k = ink();
    // The capitals' height across the baseline.
    const int across = std::string(angle) == "0" ? k.bottom - k.top + 1 : k.right - k.left + 1;
    EXPECT_GE(across, 8) << angle;
    EXPECT_LE(across, 14) << angle;
  }
}

TEST_F(Metdrw, HugeValuesInRangeDoNotTrap) {
  rt::enable_fp_traps();
  const std::int32_t r = draw(with_head({" 4", "3e38 3e38", " 6", "-3e38 -3e38", "15", "1 3e38 3e38 3e38 3e38 3e38 3e38 1",
                                         " 9", "3e38 3e38 0", " 8", " 3", "ABC", "13", " 6", " 5", "3e38 3e38"}));
  rt::disable_fp_traps();
  EXPECT_EQ(r, 0);
}

}  // namespace
