// The primitives in a print metafile: clipping to the plot window, circles, fills, texts.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "gfx_fixture.h"
#include "golden_listing.h"
#include "legacy/boxes.h"
#include "metafile_records.h"
#include "rt/fpenv.h"
#include "sys/io.h"

namespace {

using gfx_test::Graphics;
using gfx_test::Metafile;
using gfx_test::Segment;

// The listing pictures' writer window is 3..237 by 28.8..172.8; lines are clipped to
// 3..237 by 29.8..171.7.
constexpr float kLeft = 3.0f, kRight = 237.0f, kBottom = 29.8f, kTop = 171.7f;

// World point of a plot point for the world window 0..10 by 0..10.
float world_x(double px) { return static_cast<float>(10.0 - (237.0 - px) / 23.4); }
float world_y(double py) { return static_cast<float>(10.0 - (172.8 - py) / 14.4); }

bool horizontal(const Segment& s) { return s.y1 == s.y2; }

struct Case {
  const char* name;
  std::function<void()> draw;
  std::function<void(const Metafile&)> check;
};

void square(float a, float b) {
  tes::gracom.X(1) = a;
  tes::gracom.Y(1) = a;
  tes::gracom.X(2) = b;
  tes::gracom.Y(2) = a;
  tes::gracom.X(3) = b;
  tes::gracom.Y(3) = b;
  tes::gracom.X(4) = a;
  tes::gracom.Y(4) = b;
}

long count_if(const Metafile& m, const std::function<bool(const Segment&)>& f) {
  return std::count_if(m.lines.begin(), m.lines.end(), f);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> k = {
      {"below_window",  // within 1.0 of the writer's window bottom: below the plot window
       [] {
         tes::Gramov(1.0f, 0.02f);
         tes::Graplt(9.0f, 0.05f, 4);
       },
       [](const Metafile& m) { EXPECT_TRUE(m.lines.empty()); }},
      {"inside_to_above",  // ends on the plot window's top, 1.1 below the writer's
       [] {
         tes::Gramov(2.0f, 5.0f);
         tes::Graplt(6.0f, 15.0f, 4);
       },
       [](const Metafile& m) {
         ASSERT_EQ(m.lines.size(), 1u);
         EXPECT_FLOAT_EQ(m.lines[0].x1, tes::Grafbx(2.0f));
         EXPECT_FLOAT_EQ(m.lines[0].y1, tes::Grafby(5.0f));
         EXPECT_NEAR(m.lines[0].y2, kTop, 1e-4);
         // On the line: x where it meets the top.
         const double t = (double(kTop) - tes::Grafby(5.0f)) / (double(tes::Grafby(15.0f)) - tes::Grafby(5.0f));
         EXPECT_NEAR(m.lines[0].x2, tes::Grafbx(2.0f) + t * (double(tes::Grafbx(6.0f)) - tes::Grafbx(2.0f)), 1e-3);
       }},
      {"past_a_corner",  // both ends above the top after the corner rules: not drawn
       [] {
         tes::Gramov(world_x(kLeft - 5.0), world_y(kTop - 2.0));
         tes::Graplt(world_x(kLeft + 8.0), world_y(kTop + 11.0), 4);
       },
       [](const Metafile& m) { EXPECT_TRUE(m.lines.empty()); }},
      {"across_the_window",  // a crossing segment is clipped on both sides
       [] {
         tes::Gramov(world_x(-2.0), world_y(100.0));
         tes::Graplt(world_x(250.0), world_y(120.0), 4);
       },
       [](const Metafile& m) {
         ASSERT_EQ(m.lines.size(), 1u);
         EXPECT_NEAR(m.lines[0].x1, kLeft, 1e-4);
         EXPECT_NEAR(m.lines[0].x2, kRight, 1e-4);
         EXPECT_NEAR(m.lines[0].y1, 100.0 + 5.0 * 20.0 / 252.0, 2e-3);
         EXPECT_NEAR(m.lines[0].y2, 100.0 + 239.0 * 20.0 / 252.0, 2e-3);
       }},
      {"vertical_through",  // an axis-parallel segment moves its ends onto the edges
       [] {
         tes::Gramov(5.0f, -3.0f);
         tes::Graplt(5.0f, 13.0f, 4);
       },
       [](const Metafile& m) {
         ASSERT_EQ(m.lines.size(), 1u);
         EXPECT_FLOAT_EQ(m.lines[0].y1, kBottom);
         EXPECT_FLOAT_EQ(m.lines[0].y2, kTop);
       }},
      {"circle_outline",  // fill kind 0: the 72 steps only
       [] { tes::Gracrc(5.0f, 5.0f, 2.0f, 4, 12, 0); },
       [](const Metafile& m) {
         EXPECT_EQ(m.lines.size(), 72u);
         // The points stay in the point lists; the last closes the circle.
         EXPECT_NEAR(tes::gracom.X(72), 7.0f, 1e-5);
         EXPECT_NEAR(tes::gracom.Y(18), 7.0f, 1e-4);
       }},
      {"circle_solid",  // fill kind 11: scan lines 0.514 apart, then the outline again
       [] { tes::Gracrc(5.0f, 5.0f, 1.0f, 4, 12, 11); },
       [](const Metafile& m) {
         const long fills = static_cast<long>(m.lines.size()) - 144;
         // 28.8 plot units high: 56 scan lines (the last through the top corner), one
         // chord each.
         EXPECT_EQ(fills, 56);
         for (std::size_t i = 72; i < 72 + static_cast<std::size_t>(std::max(fills, 0L)); ++i) {
           EXPECT_TRUE(horizontal(m.lines[i]));
           EXPECT_LE(m.lines[i].x1, m.lines[i].x2);
         }
       }},
      {"circle_dashed",  // fill kind 3: dashes 0.73125 long at a period of 4.3875
       [] { tes::Gracrc(5.0f, 5.0f, 1.0f, 4, 12, 3); },
       [](const Metafile& m) {
         ASSERT_GT(m.lines.size(), 144u);
         for (std::size_t i = 72; i < m.lines.size() - 72; ++i) {
           const Segment& s = m.lines[i];
           EXPECT_TRUE(horizontal(s));
           EXPECT_NEAR(s.x2 - s.x1, 0.73125, 1e-4);
           const double k = (double(s.x1) - kLeft) / 4.3875;
           EXPECT_NEAR(k, std::round(k), 1e-3);
         }
       }},
      {"polygon_without_outline",  // pen -1: the fill only
       [] {
         square(2.0f, 8.0f);
         tes::Grapfl(4, -1, 5, 11);
       },
       [](const Metafile& m) {
         EXPECT_GT(m.lines.size(), 100u);
         EXPECT_EQ(count_if(m, [](const Segment& s) { return !horizontal(s); }), 0);
       }},
      {"polygon_with_outline",
       [] {
         square(2.0f, 8.0f);
         tes::Grapfl(4, 6, 5, 11);
       },
       [](const Metafile& m) {
         EXPECT_EQ(count_if(m, [](const Segment& s) { return !horizontal(s); }), 2);  // the two sides
         EXPECT_EQ(tes::maske.colour[14], 6);
       }},
      {"device_two_default_pen",  // output device 2 leaves out what the default pen draws
       [] {
         tes::gracom.GRMODE = 2;
         tes::Gramov(1.0f, 1.0f);
         tes::Graplt(2.0f, 2.0f, 0);
         tes::Graplt(3.0f, 3.0f, 9);
         tes::Graplt(4.0f, 4.0f, 5);  // the one line drawn
         square(2.0f, 8.0f);
         tes::Grapfl(4, 5, 0, 11);  // colour 0 is the default pen: no fill and no outline
         tes::gracom.GRMODE = tes::kDevicePrint;
       },
       [](const Metafile& m) {
         ASSERT_EQ(m.lines.size(), 1u);
         EXPECT_FLOAT_EQ(m.lines[0].x1, tes::Grafbx(3.0f));
         EXPECT_FLOAT_EQ(m.lines[0].x2, tes::Grafbx(4.0f));
       }},
      {"turned_texts",  // each direction's angle in the text size record
       [] {
         for (int d = 1; d <= 4; ++d) tes::Gratxt(0, 0, 5.0f, 5.0f, 2, "Text", 3, 1, d);
       },
       [](const Metafile& m) {
         ASSERT_EQ(m.sizes.size(), 5u);  // the writer's start, then one per text
         const float angles[] = {0.0f, 1.5707963f, 3.1415925f, 4.7123889f};
         for (int d = 0; d < 4; ++d) {
           ASSERT_EQ(m.sizes[static_cast<std::size_t>(d + 1)].size(), 3u);
           EXPECT_NEAR(m.sizes[static_cast<std::size_t>(d + 1)][2], angles[d], 1e-6);
         }
         EXPECT_EQ(m.texts, (std::vector<std::string>(4, "Text")));
       }},
  };
  return k;
}

class Metafiles : public Graphics {};

TEST_F(Metafiles, GoldenCases) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    tes::metcom = tes::Metcom{};  // each metafile starts from the writer's first state
    open_metafile();
    tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
    c.draw();
    const auto lines = close_metafile();
    const Metafile m = gfx_test::read_metafile(lines);
    c.check(m);
    // The library's colour routine is not the writer's: no colour record 140.
    EXPECT_EQ(std::count(m.opcodes.begin(), m.opcodes.end(), 140), 0);
    timber_test::golden_listing(LEGACY_GFX_GOLDEN, std::string("meta_") + c.name, lines);
  }
}

// The listing pictures (last row 23 from column 2): the configuration file's picture
// rectangle, the page size, window 5 and the pixel viewport.
TEST_F(Metafiles, GrawouSetsTheConfigurationAndThePageSize) {
  open_metafile();
  std::int32_t v[4] = {};
  for (int i = 0; i < 4; ++i) tes::Uwbcx(6 + i, v[i]);
  EXPECT_EQ((std::vector<std::int32_t>(v, v + 4)), (std::vector<std::int32_t>{2, 21, 79, 2}));
  EXPECT_EQ(tes::wincom.ROW1(5), 2);
  EXPECT_EQ(tes::wincom.COL1(5), 2);
  EXPECT_EQ(tes::wincom.ROW2(5), 21);
  EXPECT_EQ(tes::wincom.COL2(5), 79);
  EXPECT_EQ(tes::gracom.VPL, 9);
  EXPECT_EQ(tes::gracom.VPT, 15);
  EXPECT_EQ(tes::gracom.VPW, 622);
  EXPECT_EQ(tes::gracom.VPH, 277);
  const auto lines = close_metafile();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], " 1");
  EXPECT_EQ(lines[3], "92.12598 56.69291");
  EXPECT_EQ(tes::wincom.COL1(5), 0);
  EXPECT_FALSE(rt::is_open(kMetaUnit));
  // The configuration file keeps the picture rectangle.
  const std::string bconf = listing_test::slurp(host("TESSARO/P1W/bconf"));
  EXPECT_NE(bconf.find("2 21 79 2"), std::string::npos) << bconf;
}

// A saw of 49 teeth over the full point lists: every scan line through the teeth holds 98
// crossings and draws 49 pieces.
TEST_F(Metafiles, ASawOfAHundredPointsFillsEveryTooth) {
  open_metafile();
  tes::Grascl(0.0f, 100.0f, 0.0f, 10.0f);
  tes::gracom.X(1) = 0.0f;
  tes::gracom.Y(1) = 0.0f;
  tes::gracom.X(2) = 98.0f;
  tes::gracom.Y(2) = 0.0f;
  long k = 3;
  for (int i = 48; i >= 0; --i) {
    tes::gracom.X(k) = static_cast<float>(2 * i + 2);  // valley
    tes::gracom.Y(k++) = 2.0f;
    tes::gracom.X(k) = static_cast<float>(2 * i + 1);  // tooth
    tes::gracom.Y(k++) = 8.0f;
  }
  ASSERT_EQ(k, 101);
  tes::Grapfl(100, -1, 5, 11);
  const Metafile m = gfx_test::read_metafile(close_metafile());
  std::map<float, int> pieces;
  for (const Segment& s : m.lines)
    if (s.y1 > tes::Grafby(2.5f) && s.y1 < tes::Grafby(7.5f)) ++pieces[s.y1];
  EXPECT_GT(pieces.size(), 5u);
  for (const auto& [y, n] : pieces) EXPECT_EQ(n, 49) << y;
}

// The print frame of window 5 runs along the plot window the lines are clipped to: the
// writer's window with the bottom raised by 1.0 and the top lowered by 1.1.
TEST_F(Metafiles, ThePrintFrameLiesOnThePlotWindow) {
  open_metafile();
  tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
  tes::Winclr(5, 0);
  const auto lines = close_metafile();
  const std::vector<std::string> frame = {" 4", "3. 29.8", " 5", "234. 0", " 5", "0 142.9", " 5", "-234. 0", " 5", "0 -142.9"};
  EXPECT_NE(std::search(lines.begin(), lines.end(), frame.begin(), frame.end()), lines.end());
}

// A metafile that cannot be written ends the program through the run-time's error.
TEST_F(Metafiles, AWriteFailureEndsTheProgram) {
  EXPECT_EXIT(
      {
        open_metafile();
        tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
        sys::FaultScope faults({{sys::Call::Write, 1, ENOSPC, true}});
        tes::Gracrc(5.0f, 5.0f, 2.0f, 4, 12, 0);
        tes::Graclo(0, 0);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "run-time error");
}

// Degenerate world windows are widened, polygons without points draw nothing, a flat
// polygon draws its outline only; with the traps on, nothing traps.
TEST_F(Metafiles, DegenerateInputDrawsNothingOrIsWidened) {
  open_metafile();
  rt::enable_fp_traps();
  tes::Grascl(4.0f, 4.0f, 7.0f, 7.0f);
  EXPECT_FLOAT_EQ(tes::gracom.XMIN, 3.0f);
  EXPECT_FLOAT_EQ(tes::gracom.XMAX, 5.0f);
  EXPECT_FLOAT_EQ(tes::gracom.YMIN, 6.0f);
  EXPECT_FLOAT_EQ(tes::gracom.YMAX, 8.0f);
  float x0 = 1.0f, x1 = 1.0f, y0 = 2.0f, y1 = 2.0f;
  tes::Gramst(x0, x1, y0, y1);
  EXPECT_LT(x0, x1);
  EXPECT_LT(y0, y1);
  tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
  tes::Grapfl(0, 4, 5, 11);
  for (int i = 1; i <= 3; ++i) {
    tes::gracom.X(i) = 5.0f;
    tes::gracom.Y(i) = 5.0f;
  }
  tes::Grapfl(3, -1, 5, 11);
  tes::Grapfl(3, 4, 5, 3);
  tes::Gracrc(5.0f, 5.0f, 0.0f, 4, 5, 11);
  rt::disable_fp_traps();
  const Metafile m = gfx_test::read_metafile(close_metafile());
  for (const Segment& s : m.lines) {
    EXPECT_FLOAT_EQ(s.x1, s.x2);
    EXPECT_FLOAT_EQ(s.y1, s.y2);
  }
}

}  // namespace
