// The status line and its clock, the hotkeys of mask buttons, the end-of-mask button and
// the fonts of the window set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/tes_mqw.h"
#include "incl/tes_pos.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

rt::DateTime g_time;

class Status : public ScreenTest {
 protected:
  void SetUp() override {
    set(17, 9, 5, 7);
    rt::set_clock([] { return g_time; });
    ScreenTest::SetUp();
  }
  void TearDown() override {
    rt::set_clock({});
    tes::tes_pos.plan_numbers = 0;
    ScreenTest::TearDown();
  }
  static void set(int day, int h, int m, int s) {
    g_time.year = 2024, g_time.month = 5, g_time.day = day;
    g_time.hour = h, g_time.minute = m, g_time.second = s, g_time.hundredth = 0;
  }
  static std::string row25() { return rt::cp850_to_utf8(qw::canvas().shadow().row_bytes(25)); }
  static std::string clock() { return qw::canvas().shadow().row_bytes(25).substr(1, 10); }
};

TEST_F(Status, StatusLineInClass2) {
  EXPECT_EQ(qw::canvas().width(), 800);
  EXPECT_EQ(qw::canvas().height(), 600);
  EXPECT_EQ(row25(), " " + std::string(" 09:05:07 ") + "  " + " Position : " + std::string(45, ' ') +
                         " [«]  [»] ");
  const std::filesystem::path png = home_ / "status.png";
  ASSERT_TRUE(qw::canvas().write_png(png.string()));
  EXPECT_GT(std::filesystem::file_size(png), 0u);

  tes::tes_pos.plan_numbers = 1;
  tes::maske.status_redraw = -1;
  tes::Eas();
  EXPECT_EQ(qw::canvas().shadow().row_bytes(25).substr(13, 12), " Plan Nr. : ");
}

TEST_F(Status, ClockRedrawsOnlyOnChange) {
  set(17, 9, 5, 8);
  tes::Lmtime();
  EXPECT_EQ(clock(), " 09:05:08 ");
  const auto v = qw::canvas().version();
  tes::Lmtime();
  EXPECT_EQ(qw::canvas().version(), v);  // unchanged second: nothing drawn

  tes::maske.clock_mode = 1;
  tes::Lmtime();
  EXPECT_EQ(clock(), "17.05.2024");
  tes::maske.clock_mode = 2;
  tes::Lmtime();
  EXPECT_EQ(clock(), " LADE PRG ");
  EXPECT_EQ(tes::maske.clock_mode, 0);
  tes::maske.clock_mode = 7;
  const auto v2 = qw::canvas().version();
  tes::Lmtime();
  EXPECT_EQ(qw::canvas().version(), v2);
  tes::maske.clock_mode = 0;
  tes::Lmtime();
  EXPECT_EQ(clock(), " 09:05:08 ");
}

TEST_F(Status, DateAfterTimeWithTheSameNumberShowsAtOnce) {
  set(17, 9, 5, 17);
  tes::Lmtime();
  EXPECT_EQ(clock(), " 09:05:17 ");
  tes::maske.clock_mode = 1;
  tes::Lmtime();
  EXPECT_EQ(clock(), "17.05.2024");
  tes::maske.clock_mode = 0;
  tes::Lmtime();
  EXPECT_EQ(clock(), " 09:05:17 ");
}

TEST_F(Status, HotkeysAndClicks) {
  struct Case {
    int key_code, mask_state, cursor_row, cursor_col, hit;
  };
  const Case cases[] = {
      {32, 1, 0, 0, 1},    // Alt+D: position 32 is D
      {13, 1, 0, 0, 0},    // position 13 is a "."
      {51, 1, 0, 0, 0},    // beyond the layout
      {0, 2, 10, 21, 7},   // a click inside the button hits with the value
      {0, 2, 10, 25, 0},   // right of it
      {0, 1, 10, 21, 0},   // no click waiting
  };
  for (const Case& c : cases) {
    tes::maske.key_code = c.key_code;
    tes::maske.mask_state = c.mask_state;
    tes::maske.cursor_row = c.cursor_row;
    tes::maske.cursor_col = c.cursor_col;
    tes::maske.hot_row = 4;
    tes::maske.hot_col = 9;
    std::int32_t code = 0, hit = -1;
    tes::Lmtein(20, 10, 5, " Date", 2 + 0 * 1, code, 0, 7, hit);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(hit, c.hit) << c.key_code << " " << c.cursor_col;
  }
  // Lower-case hotkey letters and the Alt + digit codes.
  tes::maske.key_code = 32;
  std::int32_t code = 0, hit = 0;
  tes::Lmtein(20, 10, 5, " date", 2, code, 0, 7, hit);
  EXPECT_EQ(hit, 1);
  EXPECT_EQ(tes::maske.key_code, -1);
  EXPECT_EQ(tes::maske.cursor_row, 4);
  tes::maske.key_code = 122;
  tes::Lmtein(20, 10, 5, " 3   ", 2, code, 0, 7, hit);
  EXPECT_EQ(hit, 1);
  tes::maske.key_code = 122;
  tes::Lmtein(20, 10, 5, " 4   ", 2, code, 0, 7, hit);
  EXPECT_EQ(hit, 0);
}

TEST_F(Status, EndOfMaskButton) {
  std::vector<int> calls;
  tes::set_endc_editor([&calls](std::int32_t column, std::int32_t row, rt::CharsRef, std::int32_t length,
                                std::int32_t& code) {
    calls.push_back(column * 100 + row);
    EXPECT_EQ(length, 1);
    code = 1;
  });
  std::int32_t mode = 1, code = -1;
  tes::Endc(mode, code);  // step 1
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(code, 5);
  EXPECT_EQ(tes::maske.mask_state, 1);
  EXPECT_EQ(tes::maske.hot_row, 0);

  tes::maske.mask_state = 2;  // step 2: a click on the mask
  tes::maske.cursor_row = 5;
  tes::maske.hot_row = 5;
  tes::maske.key_code = 0;
  tes::Endc(mode, code);
  EXPECT_EQ(code, 5);
  EXPECT_TRUE(calls.empty());

  tes::maske.mask_state = 2;  // a click on row 25 with the jump target on the mask
  tes::maske.cursor_row = 25;
  tes::maske.hot_row = 24;
  tes::Endc(mode, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tes::maske.mask_state, 1);
  EXPECT_TRUE(calls.empty());
  tes::maske.cursor_row = 25;
  tes::maske.hot_row = 25;
  tes::maske.mask_state = 2;
  tes::Endc(mode, code);  // step 3: the one-character entry on the button
  EXPECT_EQ(calls, std::vector<int>{7625});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(tes::maske.mask_state, 1);
  // Step 4 drew the button raised again.
  EXPECT_EQ(qw::canvas().shadow().row_bytes(25).substr(75, 5), " [\xAF] ");
  tes::set_endc_editor({});
}

TEST_F(Status, CodePageOfTheFonts) {
  rt::Chars<1> out;
  tes::tes_mqw.font_def[0] = "t'Courier'h18w10b";
  tes::outte68x2("\x8E", out.ref(), 1);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xC4);
  tes::tes_mqw.font_def[0] = "t'Terminal'h18w10b";
  tes::outte68x2("\x8E", out.ref(), 1);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x8E);
}

struct FontCase {
  int res;
  const char* ini_font;  // nullptr: the default
  std::vector<std::string> tried;
};

class Fonts : public ScreenTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(Fonts, FallbackOnlyInClass2) {
  const FontCase& c = GetParam();
  const int xp[] = {640, 640, 800, 960, 960};
  const int yp[] = {350, 475, 600, 750, 750};
  const char* sections[] = {"EGAFont", "VGAFont", "SVGAFont", "XRESFont", "ZRESFont"};
  std::string ini = "[Graphic]\r\nRes=" + std::to_string(c.res) + "\r\nxpixels=" + std::to_string(xp[c.res]) +
                    "\r\nx=" + std::to_string(xp[c.res]) + "\r\nypixels=" + std::to_string(yp[c.res]) +
                    "\r\ny=" + std::to_string(yp[c.res]) + "\r\n";
  if (c.ini_font) ini += std::string("[") + sections[c.res] + "]\r\nFont_32=" + c.ini_font + "\r\n";
  write_file(home_ / "windows/tessaro.ini", ini);
  std::vector<std::string> tried;
  tes::set_font_selector([&tried](std::string_view def) {
    tried.emplace_back(def);
    // Only the definitions with height 18 and the screen face at the cell size are there.
    return def.find("h18") != std::string_view::npos || def == "t'Terminal'h14w8b" || def == "t'Terminal'h19w8b" ? 0
                                                                                                               : -1;
  });
  tes::set_screen_height(2000);
  tes::iniqwwin("Test", "F.111");
  tes::set_screen_height(-1);
  tes::set_font_selector({});
  EXPECT_EQ(tried, c.tried);
  EXPECT_EQ(tes::tes_mqw.xpixels, xp[c.res]);
  qw::kill_timer(qw::child_window(), tes::kClockTimer);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, Fonts,
    ::testing::Values(FontCase{2, "t'Terminal'h12w10b", {"t'Terminal'h12w10b", "t'Terminal'h18w10b"}},
                      FontCase{2, nullptr, {"t'Terminal'h8w8b", "t'Terminal'h18w8b"}},
                      FontCase{0, nullptr, {"t'Terminal'h8w8b", "t'Terminal'h14w8b"}},
                      FontCase{1, "t'Terminal'h12w8b", {"t'Terminal'h12w8b", "t'Terminal'h19w8b"}}));

// A definition that cannot be met (an absurd height) falls back to the screen face at the
// cell size; the text cells then hold what the configured font gives them: frame
// characters and umlauts of code page 850, not their ANSI stand-ins.
TEST_F(ScreenTest, AFallbackFontKeepsTheTextCells) {
  std::string cells[2];
  const char* fonts[2] = {"t'Terminal'h14w8b", "t'Terminal'h999w8b"};
  for (int i = 0; i < 2; ++i) {
    write_file(home_ / "windows/tessaro.ini", std::string("[Graphic]\r\nRes=0\r\nxpixels=640\r\nx=640\r\nypixels=350\r\n"
                                                          "y=350\r\n[EGAFont]\r\nFont_32=") +
                                                  fonts[i] + "\r\n");
    tes::iniqwwin("Test", "F.111");
    qw::kill_timer(qw::child_window(), tes::kClockTimer);
    ASSERT_TRUE(qw::canvas().has_font()) << fonts[i];
    const qw::CellGeometry g = qw::canvas().cell_geometry();
    // "╔═ä»1" at row 3, column 5.
    tes::outte68x(g.y_margin + 2 * g.cell_h, g.x_margin + 4 * g.cell_w, "\xC9\xCD\x84\xAF" "1", 5, 0);
    cells[i] = qw::canvas().shadow().row_bytes(3).substr(4, 5);
  }
  EXPECT_EQ(cells[0], "\xC9\xCD\x84\xAF" "1");
  EXPECT_EQ(cells[1], cells[0]);
}

}  // namespace
}  // namespace screen_test
