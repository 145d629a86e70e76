// Canvas primitives: colours, rectangles, lines, line styles, fill masks, pixels,
// clipping, cairo curves and presentation snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "window/canvas.h"

namespace {

using qw::Canvas;
using qw::FillMode;
using qw::Pixel;

constexpr Pixel kBlack = 0;
const Pixel kRed = qw::kPalette16[12];

// Pixels of the canvas that are not black.
std::set<std::pair<int, int>> lit(const Canvas& cv) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < cv.height(); ++y)
    for (int x = 0; x < cv.width(); ++x)
      if (cv.get_pixel(x, y) != kBlack) out.insert({x, y});
  return out;
}

TEST(CanvasColour, PaletteIndexAndPreviousValues) {
  Canvas cv(16, 16);
  EXPECT_EQ(qw::palette_index(qw::rgb(192, 192, 192)), 7);
  EXPECT_EQ(qw::palette_index(qw::rgb(0, 0, 128)), 1);
  EXPECT_EQ(qw::palette_index(qw::rgb(1, 2, 3)), qw::kNoColourIndex);
  cv.set_color(4);
  EXPECT_EQ(cv.set_color(12), 4);
  EXPECT_EQ(cv.color_rgb(), qw::rgb(255, 0, 0));
  EXPECT_EQ(cv.set_color_rgb(qw::rgb(1, 2, 3)), qw::rgb(255, 0, 0));
  EXPECT_EQ(cv.color_index(), qw::kNoColourIndex);
  EXPECT_EQ(cv.set_color(17), qw::kNoColourIndex);  // 17 is taken modulo 16
  EXPECT_EQ(cv.color_index(), 1);
}

struct RectCase {
  int x1, y1, x2, y2;
  int count;  // pixels set on a 20 x 20 canvas
};

class FilledRect : public ::testing::TestWithParam<RectCase> {};

TEST_P(FilledRect, IncludesBothCornersAndClips) {
  const RectCase& c = GetParam();
  Canvas cv(20, 20);
  cv.set_color(12);
  cv.rectangle(FillMode::Fill, c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(static_cast<int>(lit(cv).size()), c.count);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilledRect,
                         ::testing::Values(RectCase{2, 3, 2, 3, 1},       // one pixel
                                           RectCase{2, 3, 5, 4, 8},       // 4 x 2
                                           RectCase{5, 4, 2, 3, 8},       // corners swapped
                                           RectCase{-5, -5, 1, 1, 4},     // clipped top-left
                                           RectCase{18, 18, 40, 40, 4},   // clipped bottom-right
                                           RectCase{0, 0, 20, 20, 400},   // one past the edge
                                           RectCase{-9, -9, -1, -1, 0},   // wholly outside
                                           RectCase{25, 0, 30, 5, 0}));

TEST(CanvasRectangle, BorderIsTheOutlineWithBothCorners) {
  Canvas cv(12, 12);
  cv.set_color(15);
  cv.rectangle(FillMode::Border, 2, 3, 6, 8);
  const auto p = lit(cv);
  EXPECT_EQ(p.size(), static_cast<std::size_t>(2 * 5 + 2 * 4));
  for (auto xy : {std::pair{2, 3}, std::pair{6, 3}, std::pair{2, 8}, std::pair{6, 8}})
    EXPECT_TRUE(p.count(xy)) << xy.first << "," << xy.second;
  EXPECT_FALSE(p.count({4, 5}));  // inside stays empty
}

struct LineCase {
  int x1, y1, x2, y2;
};

class BresenhamLine : public ::testing::TestWithParam<LineCase> {};

// Every line: both end points, max(|dx|, |dy|) + 1 pixels, one per step of the major
// axis, each within half a pixel of the ideal line, and 8-connected.
TEST_P(BresenhamLine, ExactAndInclusive) {
  const LineCase& c = GetParam();
  Canvas cv(40, 40);
  cv.set_color(15);
  cv.move_to(c.x1, c.y1);
  cv.line_to(c.x2, c.y2);
  const auto p = lit(cv);
  const int dx = std::abs(c.x2 - c.x1), dy = std::abs(c.y2 - c.y1);
  EXPECT_EQ(static_cast<int>(p.size()), std::max(dx, dy) + 1);
  EXPECT_TRUE(p.count({c.x1, c.y1}));
  EXPECT_TRUE(p.count({c.x2, c.y2}));
  for (auto [x, y] : p) {
    double dist;
    if (dx >= dy) {
      const double ideal = c.y1 + (dx == 0 ? 0.0 : double(c.y2 - c.y1) * (x - c.x1) / (c.x2 - c.x1));
      dist = std::fabs(y - ideal);
    } else {
      const double ideal = c.x1 + double(c.x2 - c.x1) * (y - c.y1) / (c.y2 - c.y1);
      dist = std::fabs(x - ideal);
    }
    EXPECT_LE(dist, 0.5) << x << "," << y;
    bool neighbour = p.size() == 1;
    for (int ny = -1; ny <= 1; ++ny)
      for (int nx = -1; nx <= 1; ++nx)
        if ((nx || ny) && p.count({x + nx, y + ny})) neighbour = true;
    EXPECT_TRUE(neighbour) << x << "," << y;
  }
  int cx = 0, cy = 0;
  cv.current_point(cx, cy);
  EXPECT_EQ(cx, c.x2);
  EXPECT_EQ(cy, c.y2);
}

INSTANTIATE_TEST_SUITE_P(Cases, BresenhamLine,
                         ::testing::Values(LineCase{3, 3, 3, 3}, LineCase{1, 5, 30, 5},
                                           LineCase{30, 5, 1, 5}, LineCase{7, 2, 7, 33},
                                           LineCase{0, 0, 39, 39}, LineCase{2, 3, 30, 11},
                                           LineCase{30, 11, 2, 3}, LineCase{5, 35, 12, 1},
                                           LineCase{20, 20, 0, 27}));

TEST(CanvasLine, ClippedLineKeepsItsPixelsInside) {
  Canvas cv(10, 10);
  cv.set_color(15);
  cv.move_to(-5, 2);
  cv.line_to(14, 2);
  const auto p = lit(cv);
  EXPECT_EQ(p.size(), 10u);
  EXPECT_TRUE(p.count({0, 2}) && p.count({9, 2}));
}

struct StyleCase {
  std::uint16_t mask;
  const char* first32;  // pixels 0..31 of a horizontal line, '#' = drawn
};

class LineStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(LineStyle, Bit15IsTheFirstPixel) {
  const StyleCase& c = GetParam();
  Canvas cv(32, 1);
  cv.set_color(15);
  cv.set_line_style(c.mask);
  cv.move_to(0, 0);
  cv.line_to(31, 0);
  std::string got;
  for (int x = 0; x < 32; ++x) got.push_back(cv.get_pixel(x, 0) ? '#' : '.');
  EXPECT_EQ(got, c.first32);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, LineStyle,
    ::testing::Values(StyleCase{0xFFFF, "################################"},
                      StyleCase{0xCCCC, "##..##..##..##..##..##..##..##.."},
                      StyleCase{0xFFF0, "############....############...."},
                      StyleCase{0xFF00, "########........########........"},
                      StyleCase{0xC7F8, "##...########...##...########..."},
                      StyleCase{0x0000, "................................"}));

TEST(CanvasLineStyle, RhythmRunsOnAcrossLineToAndRestartsOnMoveTo) {
  Canvas cv(16, 2);
  cv.set_color(15);
  cv.set_line_style(0xF000);  // four on, twelve off
  cv.move_to(0, 0);
  cv.line_to(1, 0);  // pixels 0, 1: bits 15, 14
  cv.line_to(5, 0);  // pixel 1 again (bit 13), then 2..5 (bits 12..9)
  std::string got;
  for (int x = 0; x < 8; ++x) got.push_back(cv.get_pixel(x, 0) ? '#' : '.');
  EXPECT_EQ(got, "###.....");
  cv.move_to(0, 1);
  cv.line_to(7, 1);
  got.clear();
  for (int x = 0; x < 8; ++x) got.push_back(cv.get_pixel(x, 1) ? '#' : '.');
  EXPECT_EQ(got, "####....");
  EXPECT_EQ(cv.set_line_style(qw::kSolidLine), 0xF000);
}

TEST(CanvasFillMask, AnchoredAtTheOriginAndZeroBitsLeavePixels) {
  Canvas cv(16, 16);
  cv.set_color(2);
  cv.rectangle(FillMode::Fill, 0, 0, 15, 15);
  const std::uint8_t checker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  cv.set_fill_mask(checker);
  cv.set_color(12);
  cv.rectangle(FillMode::Fill, 3, 3, 12, 12);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 3 && x <= 12 && y >= 3 && y <= 12;
      const bool bit = ((x + y) & 1) == 0;  // 0xAA on even rows: bit 7 = x 0
      EXPECT_EQ(cv.get_pixel(x, y), inside && bit ? kRed : qw::kPalette16[2]) << x << "," << y;
    }
  }
  std::uint8_t back[8];
  cv.fill_mask(back);
  EXPECT_EQ(back[1], 0x55);
  cv.set_solid_fill();
  cv.fill_mask(back);
  EXPECT_EQ(back[1], 0xFF);
}

TEST(CanvasPixels, GetSetAndOutside) {
  Canvas cv(8, 8);
  cv.set_color(14);
  cv.set_pixel(3, 4);
  cv.set_pixel(8, 0);   // outside: nothing
  cv.set_pixel(-1, 0);  // outside: nothing
  cv.set_pixel_rgb(0, 0, qw::rgb(9, 8, 7));
  EXPECT_EQ(cv.get_pixel(3, 4), qw::kPalette16[14]);
  EXPECT_EQ(cv.get_pixel(0, 0), qw::rgb(9, 8, 7));
  EXPECT_EQ(cv.get_pixel(8, 0), qw::kOutside);
  EXPECT_EQ(cv.get_pixel(0, -1), qw::kOutside);
  EXPECT_EQ(lit(cv).size(), 2u);
  EXPECT_EQ(cv.color_index(), 14);  // set_pixel_rgb leaves the current colour
}

TEST(CanvasPixels, BulkForms) {
  Canvas cv(8, 8);
  const std::vector<int> xs{0, 1, 2, 9}, ys{0, 1, 2, 0};
  const std::vector<Pixel> cs{qw::kPalette16[1], qw::kPalette16[2], qw::kPalette16[3], qw::kPalette16[4]};
  cv.set_pixels(xs, ys, cs);
  std::vector<Pixel> got(4);
  cv.get_pixels(xs, ys, got);
  EXPECT_EQ(got[0], cs[0]);
  EXPECT_EQ(got[1], cs[1]);
  EXPECT_EQ(got[2], cs[2]);
  EXPECT_EQ(got[3], qw::kOutside);
}

TEST(CanvasRecolor, OnlyTheGivenColourInTheRectangleChanges) {
  Canvas cv(80, 25);  // cells of 1 x 1 pixel
  cv.set_color(5);
  cv.rectangle(FillMode::Fill, 0, 0, 79, 24);
  cv.set_color(3);
  cv.rectangle(FillMode::Fill, 10, 5, 19, 5);
  cv.recolor(12, 0, 4, 25, qw::kPalette16[3], qw::kPalette16[9]);
  EXPECT_EQ(cv.get_pixel(11, 5), qw::kPalette16[3]);
  EXPECT_EQ(cv.get_pixel(12, 5), qw::kPalette16[9]);
  EXPECT_EQ(cv.get_pixel(15, 5), qw::kPalette16[9]);
  EXPECT_EQ(cv.get_pixel(16, 5), qw::kPalette16[3]);
  EXPECT_EQ(cv.get_pixel(13, 6), qw::kPalette16[5]);
  EXPECT_EQ(cv.cell(6, 13).bg, 9);
  EXPECT_EQ(cv.cell(6, 17).bg, 3);
  EXPECT_EQ(cv.cell(7, 13).bg, 5);
}

TEST(CanvasCairo, FullEllipseStaysInItsBoxInTheExactColour) {
  Canvas cv(60, 40);
  cv.set_color(10);
  cv.arc(10, 5, 50, 35, 0, 0, 0, 0);  // equal rays: the whole ellipse
  const auto p = lit(cv);
  ASSERT_GT(p.size(), 60u);
  for (auto [x, y] : p) {
    EXPECT_GE(x, 10);
    EXPECT_LE(x, 49);
    EXPECT_GE(y, 5);
    EXPECT_LE(y, 34);
    EXPECT_EQ(cv.get_pixel(x, y), qw::kPalette16[10]);
  }
  EXPECT_TRUE(p.count({30, 5}) || p.count({29, 5}));  // top of the ellipse
}

TEST(CanvasCairo, ArcRunsCounterClockwiseFromStartToEnd) {
  Canvas cv(60, 60);
  cv.set_color(15);
  // From the ray to the right (3 o'clock) counter-clockwise to the ray up (12 o'clock):
  // the upper right quarter only.
  cv.arc(10, 10, 51, 51, 60, 30, 30, 0);
  bool upper_right = false;
  for (auto [x, y] : lit(cv)) {
    EXPECT_GE(x, 29) << y;
    EXPECT_LE(y, 31) << x;
    if (x > 40 && y < 20) upper_right = true;
  }
  EXPECT_TRUE(upper_right);
}

TEST(CanvasCairo, ThickLineCoversItsWidth) {
  Canvas cv(40, 20);
  cv.set_color(15);
  cv.thick_line(5, 10, 35, 10, 3.0);
  EXPECT_EQ(cv.get_pixel(20, 9), qw::kPalette16[15]);
  EXPECT_EQ(cv.get_pixel(20, 10), qw::kPalette16[15]);
  EXPECT_EQ(cv.get_pixel(20, 11), qw::kPalette16[15]);
  EXPECT_EQ(cv.get_pixel(20, 13), kBlack);
  EXPECT_EQ(cv.get_pixel(2, 10), kBlack);
}

TEST(CanvasPresent, VersionGrowsWithEveryChangeAndSnapshotCopies) {
  Canvas cv(4, 3);
  std::vector<Pixel> snap;
  const auto v1 = cv.snapshot(snap);
  ASSERT_EQ(snap.size(), 12u);
  cv.set_color(15);
  cv.set_pixel(1, 1);
  EXPECT_GT(cv.version(), v1);
  EXPECT_EQ(snap[5], kBlack);  // the earlier copy does not change
  const auto v2 = cv.snapshot(snap);
  EXPECT_EQ(v2, cv.version());
  EXPECT_EQ(snap[5], qw::kPalette16[15]);
  const auto v3 = cv.version();
  cv.get_pixel(1, 1);  // reading changes nothing
  EXPECT_EQ(cv.version(), v3);
}

}  // namespace

// A canvas whose pixels no one sees keeps the same text cells as one that draws, and
// changes no pixel (curves and turned text included).
TEST(CanvasUnseen, KeepsTheShadowAndLeavesThePixels) {
  Canvas seen(200, 100), unseen(200, 100);
  unseen.set_pixels_unseen(true);
  std::vector<std::uint8_t> image;
  for (Canvas* c : {&seen, &unseen}) {
    c->set_cell_geometry(10, 4, 0, 0);
    ASSERT_EQ(c->set_font("t'Terminal'h4w10u"), 0);
    c->clear(qw::kPalette16[1]);
    c->set_color(14);
    c->rectangle(FillMode::Fill, 0, 0, 99, 7);  // two rows of cells
    c->set_color(2);
    c->move_to(10, 4);
    c->out_text("Zeile\xC4\xB3");
    c->rectangle(FillMode::Border, 5, 5, 150, 60);
    c->move_to(0, 90);
    c->line_to(199, 99);
    c->set_pixel(3, 3);
    c->set_pixel_rgb(4, 4, qw::rgb(1, 2, 3));
    c->arc(20, 20, 80, 70, 80, 45, 80, 45);
    c->thick_line(10, 80, 190, 20, 3.0);
    c->move_to(120, 80);
    c->turned_text("Text", 90.0, 12, false);
    c->recolor(0, 0, 200, 100, qw::kPalette16[1], qw::kPalette16[4]);
    image.assign(c->image_size(0, 0, 49, 7), 0);
    ASSERT_TRUE(c->get_image(0, 0, 49, 7, image));
    ASSERT_TRUE(c->put_image(100, 40, image, qw::PutAction::Pset));
  }
  EXPECT_EQ(unseen.shadow_dump_utf8(), seen.shadow_dump_utf8());
  EXPECT_EQ(unseen.shadow().dump_colours(), seen.shadow().dump_colours());
  EXPECT_NE(seen.row_text_utf8(2).find("Zeile"), std::string::npos);
  std::vector<Pixel> px;
  unseen.snapshot(px);
  EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](Pixel p) { return p == 0; }));
  seen.snapshot(px);
  EXPECT_FALSE(std::all_of(px.begin(), px.end(), [](Pixel p) { return p == 0; }));
}
