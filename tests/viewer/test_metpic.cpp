// Metpic on the canvas: the installation's files in the current folder, the message box
// for a missing file, and the next picture drawn after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "font_source.h"
#include "framework/project/picture.h"
#include "picture_fixture.h"
#include "rt/fpenv.h"
#include "test_support.h"
#include "window/qw.h"
#include "incl/tes_mqw.h"
#include "window/window_state.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class Metpic : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::make_temp_dir("metpic");
    old_cwd_ = std::filesystem::current_path();
    ::setenv("TESSARO_HOME", dir_.c_str(), 1);
    std::filesystem::current_path(dir_);
    put("bconf", test_support::bconf_800x600("1 25 80 1 25 80"));
    std::vector<std::uint8_t> font;
    std::string error;
    ASSERT_TRUE(mkfont::font_bytes(FONT_SOURCE, font, error)) << error;
    put("zgra.dat", std::string(font.begin(), font.end()));
    // White frame of the world window and its diagonal.
    put("pic.met", viewer_test::meta({" 1", "94.48819 70.86614", " 2", "0 240. 0 180.", "140", "15", " 4", "0 0",
                                      " 6", "240. 180."}));
    ASSERT_TRUE(qw::set_window_config(800, 600));
    qw::canvas().clear(qw::rgb(0, 0, 0));
    log_ = dir_ + "/boxes.log";
    std::lock_guard<std::mutex> lock(qw::detail::state().mu);
    qw::detail::state().box_log_path = log_;
  }
  void TearDown() override {
    {
      std::lock_guard<std::mutex> lock(qw::detail::state().mu);
      qw::detail::state().box_log_path.clear();
    }
    tes::metpic_run() = tes::PictureRun{};
    std::filesystem::current_path(old_cwd_);
    ::unsetenv("TESSARO_HOME");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string log() const { return slurp(log_); }
  // The Enter key that answers the message box of the next call.
  static void answer_box() {
    qw::post_message(qw::Message{qw::child_window(), qw::WM_CHAR, 13, qw::key_lparam(0x1C, 0)});
  }

  std::string dir_, log_;
  std::filesystem::path old_cwd_;
};

TEST_F(Metpic, DrawsTheDiagonalInTheRectangle) {
  rt::enable_fp_traps();
  EXPECT_EQ(tes::Metpic(" pic.met"), 0);
  rt::disable_fp_traps();
  const qw::Canvas& cv = qw::canvas();
  // The world window is centred: its lower left corner near the bottom left, the diagonal
  // rises to the right; the screen's corners outside the drawn square stay dark.
  int lit = test_support::lit_count();
  EXPECT_GT(lit, 500);
  // B = 10.05 puts the world's 240 by 180 units on 796 by 597 pixels, centred one pixel
  // in: the diagonal runs from (1, 598) to (797, 1).
  const auto lit_near = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (cv.get_pixel(x + dx, y + dy) == qw::rgb(255, 255, 255)) return true;
    return false;
  };
  EXPECT_TRUE(lit_near(1, 598));
  EXPECT_TRUE(lit_near(797, 1));
  EXPECT_TRUE(lit_near(399, 300));
  EXPECT_FALSE(lit_near(100, 100));
  EXPECT_EQ(cv.get_pixel(799, 599), qw::rgb(0, 0, 0));
  EXPECT_EQ(cv.line_style(), qw::kSolidLine);
  EXPECT_TRUE(log().empty());
}

// The stroke font's texts turn with record 9's angle about their start, the current
// point: their strokes run along the turned baseline.
TEST_F(Metpic, TurnedStrokeTextRunsAlongItsBaseline) {
  const std::vector<std::string> head = {" 1", "94.48819 70.86614", " 2", "0 240. 0 180.", "140", "15"};
  const auto picture = [&](std::vector<std::string> tail) {
    std::vector<std::string> r = head;
    r.insert(r.end(), tail.begin(), tail.end());
    put("pic.met", viewer_test::meta(r));
    qw::canvas().clear(qw::rgb(0, 0, 0));
    EXPECT_EQ(tes::Metpic(" pic.met"), 0);
    return viewer_test::ink(qw::rgb(0, 0, 0));
  };
  const viewer_test::Ink start = picture({"11", "120. 90."});
  ASSERT_EQ(start.n, 1);
  for (const auto& [angle, degrees] : {std::pair{"0", 0.0}, {"0.5235988", 30.0}, {"1.570796", 90.0}}) {
    const viewer_test::Ink k =
        picture({"91", " 0", " 9", "4.0 4.0 " + std::string(angle), " 4", "120. 90.", " 8", " 8", "HEHEHEHE"});
    ASSERT_GT(k.n, 60) << angle;
    EXPECT_LT(viewer_test::axis_apart(k.degrees, degrees), 4.0) << angle << ": " << k.degrees;
    // The capitals stand on the baseline, which starts at the current point: the text's
    // lowest point is there; the letters lie to its left when it runs upwards.
    EXPECT_LE(std::abs(k.bottom - start.top), 3) << angle;
    const int w = k.right - k.left + 1, h = k.bottom - k.top + 1;
    if (degrees == 0.0) {
      EXPECT_LE(std::abs(k.left - start.left), 3);
      EXPECT_GT(w, 4 * h) << w << "x" << h;
    } else if (degrees == 90.0) {
      EXPECT_LE(std::abs(k.right - start.left), 3);
      EXPECT_GT(h, 4 * w) << w << "x" << h;
    } else {
      EXPECT_LT(k.left, start.left);
      EXPECT_GT(k.right, start.left + w / 2);
      EXPECT_TRUE(w > h && h > w / 3) << w << "x" << h;
    }
  }
}

struct MissingCase {
  const char* file;
  const char* message;
};

class MetpicMissing : public Metpic, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MetpicMissing, BoxShownAndTheNextPictureDraws) {
  std::filesystem::path saved = std::filesystem::path(dir_) / "saved";
  if (std::string(GetParam().file) != "pic.met") std::filesystem::rename(GetParam().file, saved);
  answer_box();
  EXPECT_EQ(tes::Metpic(std::string(GetParam().file) == "pic.met" ? "nothere.met" : "pic.met"), -1);
  EXPECT_EQ(test_support::lit_count(), 0);
  const std::string l = log();
  EXPECT_NE(l.find("DUVIV"), std::string::npos) << l;
  EXPECT_NE(l.find(GetParam().message), std::string::npos) << l;
  if (std::string(GetParam().file) != "pic.met") std::filesystem::rename(saved, GetParam().file);
  EXPECT_EQ(tes::Metpic("pic.met"), 0);
  EXPECT_GT(test_support::lit_count(), 500);
}

INSTANTIATE_TEST_SUITE_P(Cases, MetpicMissing,
                         ::testing::Values(MissingCase{"pic.met", "Fehler beim Oeffnen von Metafile!"},
                                           MissingCase{"zgra.dat", "Characterfile kann nicht geoeffnet werden!"},
                                           MissingCase{"bconf", "Initialisierungsfile BCONF kann nicht geoeffnet werden!"}));

TEST_F(Metpic, ShortFontIsAReadError) {
  put("zgra.dat", std::string(100, '\0'));
  answer_box();
  EXPECT_EQ(tes::Metpic("pic.met"), -1);
  EXPECT_NE(log().find("Lesefehler in ZGRA.DAT"), std::string::npos);
}

TEST_F(Metpic, UnusableConfigurationShowsTheConfigurationMessage) {
  put("bconf", test_support::bconf_800x600("1 25 80 1 0 80"));
  answer_box();
  EXPECT_EQ(tes::Metpic("pic.met"), -1);
  EXPECT_NE(log().find("Initialisierungsfile BCONF"), std::string::npos);
  EXPECT_EQ(test_support::lit_count(), 0);
}

}  // namespace

namespace {

TEST(Frelib, ReleasesTheResourceLibrary) {
  ::setenv("TES_RESOURCES", RESOURCES, 1);
  const std::intptr_t saved = tes::tes_mqw.res_lib;
  tes::tes_mqw.res_lib = qw::load_library("tes_res.dll");
  const std::intptr_t lib = tes::tes_mqw.res_lib;
  ASSERT_NE(lib, 0);
  EXPECT_EQ(tes::Frelib(), 0);
  EXPECT_EQ(tes::tes_mqw.res_lib, 0);
  EXPECT_FALSE(qw::free_library(lib));  // already released
  tes::tes_mqw.res_lib = saved;
  ::unsetenv("TES_RESOURCES");
}

}  // namespace
