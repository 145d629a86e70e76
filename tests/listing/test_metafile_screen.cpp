// The metafile writer in screen mode: the same calls drawn by the stroke-font plotter.
#include <filesystem>
#include <fstream>

#include "framework/project/metafile.h"
#include "incl/maske.h"
#include "incl/olicom.h"
#include "metafile_fixture.h"
#include "stroke_font_fixture.h"
#include "rt/fpenv.h"
#include "window/qw.h"

namespace {

using listing_test::Installation;
using tes::metcom;

constexpr int kUnit = 21;

class Screen : public Installation {
 protected:
  void SetUp() override {
    Installation::SetUp();
    saved_maske_ = tes::maske;
    tes::maske.colour[14] = 15;
    old_cwd_ = listing_test::start_screen_drawing(FONT_SOURCE, host("TESSARO/P1W"));
    bconf_before_ = listing_test::slurp(host("TESSARO/P1W/bconf"));
  }
  void TearDown() override {
    std::filesystem::current_path(old_cwd_);
    tes::maske = saved_maske_;
    Installation::TearDown();
  }
  static int lit_count() { return test_support::lit_count(); }
  static void start() { tes::Metini(kUnit, "", 0, 0, 0, 0, 0); }

  std::filesystem::path old_cwd_;
  std::string bconf_before_;
  tes::Maske saved_maske_;
};

TEST_F(Screen, StartsThePlotterOnTheResolutionClassWindow) {
  start();
  EXPECT_EQ(metcom.screen, 1);
  EXPECT_EQ(metcom.colour, 15);
  EXPECT_FLOAT_EQ(metcom.text_scale, 2.6f);
  EXPECT_FLOAT_EQ(metcom.stretch, 1.0f / 0.729f);
  EXPECT_EQ(metcom.viewport, (std::array<std::int32_t, 4>{0, 349, 639, 0}));
  // The pixel window before the stretch: 639 / stretch, rounded.
  EXPECT_EQ(tes::olicom.pixels, (std::array<float, 4>{0.0f, 466.0f, 0.0f, 349.0f}));
  EXPECT_TRUE(rt::is_open(kUnit));
  tes::Metend();
  EXPECT_FALSE(rt::is_open(kUnit));
  // Screen mode leaves the configuration file alone.
  EXPECT_EQ(listing_test::slurp(host("TESSARO/P1W/bconf")), bconf_before_);
}

TEST_F(Screen, ALineAcrossTheMiddleIsDrawnOnTheCanvas) {
  start();
  tes::Mmove(0.0f, 90.0f);
  tes::Mplot(240.0f, 90.0f);
  tes::Metend();
  const int y = 349 - tes::nint(90.0 * double(tes::olicom.scale));
  EXPECT_NE(qw::canvas().get_pixel(320, y), qw::rgb(0, 0, 0));
  EXPECT_EQ(qw::canvas().get_pixel(320, y - 2), qw::rgb(0, 0, 0));
  EXPECT_EQ(qw::canvas().get_pixel(320, y + 2), qw::rgb(0, 0, 0));
}

TEST_F(Screen, ManyDrawingsInOneRunKeepNoUnitOpen) {
  for (int i = 0; i < 200; ++i) {
    start();
    tes::Mmove(10.0f, 10.0f);
    tes::Mplot(20.0f, 20.0f);
    tes::Metend();
  }
  EXPECT_FALSE(rt::is_open(kUnit));
}

TEST_F(Screen, TextsAndFormattedValuesAreDrawn) {
  start();
  tes::Mmove(20.0f, 90.0f);
  tes::Mcsize(2.0f, 2.0f, 0.0f);
  tes::Mcplot("", 5, 2.5f, "(F5.1)", 6);
  const int value = lit_count();
  EXPECT_GT(value, 0);
  qw::canvas().clear(qw::rgb(0, 0, 0));
  tes::Mcplot("", 3, 1e30f, "(I3)", 4);
  EXPECT_GT(lit_count(), 0);
  qw::canvas().clear(qw::rgb(0, 0, 0));
  // A blank text is drawn too: blanks leave nothing visible.
  tes::Mcplot("   ", 3, 0.0f, "", 0);
  EXPECT_EQ(lit_count(), 0);
  tes::Metend();
}

struct BadConfig {
  int line;  // 0-based line of the configuration
  const char* text;
};

class BadConfigs : public Screen, public ::testing::WithParamInterface<BadConfig> {};

// With the program thread's traps on, a configuration that cannot place a picture draws
// nothing and traps nowhere.
TEST_P(BadConfigs, DrawNothingAndDoNotTrap) {
  auto lines = listing_test::standard_bconf();
  lines[static_cast<std::size_t>(GetParam().line)] = GetParam().text;
  write_bconf(lines);
  rt::enable_fp_traps();
  start();
  tes::Mmove(0.0f, 90.0f);
  tes::Mplot(240.0f, 90.0f);
  tes::Mcsize(2.0f, 2.0f, 0.0f);
  tes::Mcplot("ABC", 3, 0.0f, "", 0);
  tes::Metend();
  rt::disable_fp_traps();
  EXPECT_EQ(lit_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Configs, BadConfigs,
                         ::testing::Values(BadConfig{3, "   0.000"}, BadConfig{3, "  -1.000"},
                                           BadConfig{2, "0 0 0 0"}));

TEST_F(Screen, ZeroRowsAndColumnsAreTheStandardScreen) {
  auto lines = listing_test::standard_bconf();
  lines[4] = "2 23 79 3 0 0";
  write_bconf(lines);
  rt::enable_fp_traps();
  tes::Metini(kUnit, "", 0, 8.0f, 8.0f, 5.0f, 5.0f);
  tes::Metend();
  rt::disable_fp_traps();
  EXPECT_EQ(metcom.window, (std::array<float, 4>{24.0f, 216.0f, 36.0f, 144.0f}));
}

TEST_F(Screen, HugeValuesSaturateWithTheTrapsOn) {
  start();
  rt::enable_fp_traps();
  tes::Mmove(1e30f, -1e30f);
  tes::Mplot(-1e30f, 1e30f);
  tes::Mcsize(2.0f, 2.0f, 0.0f);
  tes::Mcplot("", 3, -1e30f, "(I3)", 4);
  rt::disable_fp_traps();
  tes::Metend();
  EXPECT_EQ(tes::nint(1e30), 2147483647);
  EXPECT_EQ(tes::nint(-1e30), -2147483647 - 1);
  EXPECT_EQ(tes::nint(2.5), 3);
  EXPECT_EQ(tes::nint(-2.5), -3);
  EXPECT_EQ(tes::nint(-0.4), 0);
}

}  // namespace
