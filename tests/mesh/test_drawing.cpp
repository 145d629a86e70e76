// The mesh lines and the marker symbols, as lines of the graphics primitives.
#include "groundwater/mesh/mesh_plots.h"
#include "incl/gracom.h"
#include "mesh_fixture.h"

namespace meshtest {
namespace {

using tes::aqvocm;

class Drawing : public MeshTest {};

TEST_F(Drawing, MeshLinesWithAHighlightedRow) {
  set_mesh({0, 10, 20}, {{0, 1, 2}, {5, 6, 7}, {10, 11, 12}});
  std::int32_t pen = 12, highlighted = 2, emphasis = 15;
  tes::Ppnetz(pen, highlighted, emphasis);
  std::vector<Line> l = lines();
  ASSERT_EQ(l.size(), 3u + 3u * 2u);
  // Columns from the bottom to the top node.
  EXPECT_EQ(l[1].x1, 10.f);
  EXPECT_EQ(l[1].y1, 1.f);
  EXPECT_EQ(l[1].y2, 11.f);
  // Row 1 (the highlighted row 2 counted from 1) in the emphasis pen, the others in pen.
  for (std::size_t i = 3; i < l.size(); ++i) {
    int row = static_cast<int>(i - 3) / 2;
    EXPECT_EQ(l[i].pen, row == 1 ? 15 : 12) << i;
    EXPECT_EQ(l[i].y2, yn(row, static_cast<int>(i - 3) % 2 + 1)) << i;
  }
}

TEST_F(Drawing, Markers) {
  struct Case {
    std::int32_t kind;
    std::vector<Line> want;  // from (x, y) = (10, 20), size 2
  } cases[] = {
      {1, {{9, 19, 11, 19, 7}, {11, 19, 10, 21, 7}, {10, 21, 9, 19, 7}}},
      {2, {{10, 19, 10, 21, 7}, {9, 21, 11, 21, 7}, {11, 21, 10, 23, 7}, {10, 23, 9, 21, 7}}},
      {5, {{9, 20, 11, 20, 7}, {7, 20, 9, 21, 7}, {9, 21, 9, 19, 7}, {9, 19, 7, 20, 7}}},
      {6, {}},
  };
  for (const Case& c : cases) {
    fresh();
    float x = 10, y = 20, size = 2;
    std::int32_t kind = c.kind, pen = 7;
    tes::Kmarke(x, y, size, kind, pen);
    std::vector<Line> l = lines();
    ASSERT_EQ(l.size(), c.want.size()) << c.kind;
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(l[i].x1, c.want[i].x1) << c.kind << " " << i;
      EXPECT_EQ(l[i].y1, c.want[i].y1) << c.kind << " " << i;
      EXPECT_EQ(l[i].x2, c.want[i].x2) << c.kind << " " << i;
      EXPECT_EQ(l[i].y2, c.want[i].y2) << c.kind << " " << i;
      EXPECT_EQ(l[i].pen, 7) << c.kind;
    }
  }
}

TEST_F(Drawing, BandsAreDrawnAPixelApart) {
  reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  set_element(1, 1, {10, 20, 60, 30, 5});
  tes::gracom.XMIN = 0, tes::gracom.XMAX = 500, tes::gracom.YMIN = 0, tes::gracom.YMAX = 100;
  std::int32_t a = 1, b = 2, c = 3;
  tes::Ppkele(a, b, c);
  std::vector<Line> l = lines();
  ASSERT_EQ(l.size(), 2u);
  // Half a screen pixel below and above the centre line (not the band's width), in pen B.
  double below = 20.0 - l[0].y1, above = l[1].y1 - 20.0;
  EXPECT_GT(below, 0);
  EXPECT_LT(below, 500.0 / 100);
  EXPECT_NEAR(above, below, 1e-5);
  EXPECT_NEAR(l[0].y2 - l[0].y1, 10, 1e-5);
  EXPECT_EQ(l[0].pen, 2);
  EXPECT_EQ(l[1].pen, 2);
}

}  // namespace
}  // namespace meshtest
