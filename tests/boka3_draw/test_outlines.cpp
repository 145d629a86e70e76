// View outlines: the plan's column, side numbers and sloped top, the sections' outlines
// and reference points.
#include "draw_fixture.h"

namespace drawtest {
namespace {

using tes::bokdraw;

class Outlines : public DrawTest {
 protected:
  std::vector<Record> view(std::int32_t symbols, std::uint8_t kind, float& xr, float& yr) {
    xr = yr = -1;
    return drawn([&] { tes::bknzf1(symbols, kind, 100, 80, 50, 1, xr, yr); });
  }
  static int count(const std::vector<Record>& r, int op) {
    int n = 0;
    for (const Record& rec : r) n += rec.op == op;
    return n;
  }
  static std::vector<std::string> texts(const std::vector<Record>& r) {
    std::vector<std::string> out;
    for (const Record& rec : r)
      if (rec.op == 8) out.push_back(rec.text.substr(rec.text.find('\n') + 1));
    return out;
  }
};

TEST_F(Outlines, CircularColumnWithSlopedTop) {
  // Edges 0.3 m below the 0.6 m top, no border or plateau widths: both rectangles still drawn.
  job("JOBI(1) = 1\nGEO(1) = 2 1.5 0.6 1 0.4 0.75 0.4\nGEO(10) = 0.3 0.3\nGEO(47) = 1\n");
  float xr = 0, yr = 0;
  const auto r = view(8, 1, xr, yr);
  EXPECT_EQ(count(r, 15), 1);        // the ellipse of the column
  EXPECT_TRUE(texts(r).empty());     // no side numbers for a round column
  // Outline, border and plateau: three rectangles (a move and four steps each); four lines.
  EXPECT_EQ(count(r, 5), 12);
  EXPECT_EQ(count(r, 6), 4);
  EXPECT_NEAR(xr, 100, 1e-4);
  EXPECT_NEAR(yr, 80, 1e-4);
}

TEST_F(Outlines, SideNumbersOfARectangularColumn) {
  job("JOBI(1) = 1\nGEO(1) = 2 1.5 0.6 1 0.4 0.75 0.4\nGEO(10) = 0.6 0.6\n");
  float xr = 0, yr = 0;
  const auto r = view(8, 1, xr, yr);
  EXPECT_EQ(texts(r), (std::vector<std::string>{"1", "3", "2", "4"}));
  EXPECT_EQ(count(r, 5), 8);  // column and outline, no sloped top
  EXPECT_EQ(count(r, 6), 0);
}

TEST_F(Outlines, SectionsReferToTheFootingTopAtTheColumn) {
  job("JOBI(1) = 1\nGEO(1) = 2 1.5 0.6 0.8 0.4 0.5 0.4\nGEO(10) = 0.6 0.6\n");
  float xr = 0, yr = 0;
  // Section along y: H + 0.6 = 1.2 m centred on x 100, so the top lies at 130 - 30; column centre
  // 0.5 m below the high-y edge.
  view(0, 2, xr, yr);
  EXPECT_NEAR(xr, 100, 1e-4);
  EXPECT_NEAR(yr, 80 + 50 * (0.75 - 0.5), 1e-4);
  view(0, 3, xr, yr);
  EXPECT_NEAR(xr, 100 + 50 * (0.8 - 1.0), 1e-4);
  EXPECT_NEAR(yr, 80 - 30 + 30, 1e-4);
  // Load signs and axis symbol in a section: the texts in their order.
  const auto r = view(2 + 4, 3, xr, yr);
  EXPECT_EQ(texts(r), (std::vector<std::string>{"x", "z", "+Hx", "+My"}));
  // An unknown kind draws nothing after the start records and leaves the point.
  const auto none = view(2 + 4 + 8, 4, xr, yr);
  EXPECT_EQ(xr, -1);
  EXPECT_EQ(count(none, 4), 0);
}

}  // namespace
}  // namespace drawtest
