// The mesh plot with its section lines, and the golden print metafiles of every plot.
#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "plots_fixture.h"

namespace plottest {
namespace {

using tes::aqvocm;
using meshtest::reset_model;
using meshtest::set_mesh;
using meshtest::set_element;
using meshtest::xc;
using meshtest::yn;

constexpr int C1 = 15, C4 = 12, C3 = 10;

class MeshPlot : public PlotTest {
 protected:
  // A mesh of three columns and three rows over the rectangle, a row section (line 2,
  // row 1) and a column section (line 6, column 2).
  void sections() {
    layered_model();
    set_mesh({0.0001f, 50, 99.9999f}, {{0, 0, 0}, {20, 25, 30}, {50, 50, 50}});
    aqvocm.NSECT = 2;
    aqvocm.SECTB(1) = 1, aqvocm.SECTC(1) = 2;
    aqvocm.SECTB(2) = 2, aqvocm.SECTC(2) = 6;
  }
  // Elements of kinds 2, 5 and 6 inside the rectangle.
  static void elements() {
    set_element(2, 1, {20, 10, 40, 10, 30, 30, 0, 0, 1});
    set_element(5, 1, {60, 10, 60, 40});
    set_element(6, 1, {80, 25, 0});
  }
};

TEST_F(MeshPlot, AFailingMeshRunDrawsNothing) {
  reset_model({{0, 0}, {10, 10}, {20, 20}});
  aqvocm.STATE = 2;  // left over: the plot clears it before its run
  tes::Pverti();
  EXPECT_EQ(aqvocm.STATE, 1);
  EXPECT_EQ(meshtest::box_ranges(*boxes), std::vector<std::string>{"390-390"});
  EXPECT_TRUE(lines().empty());
  EXPECT_TRUE(windows("$SCALE").empty());
}

TEST_F(MeshPlot, SelectorZeroBuildsTheMeshFirst) {
  const float shifts[][2] = {{0, 0}, {3500000, 5000000}};
  for (const auto& s : shifts) {
    fresh();
    sections();
    layered_model(s[0], s[1]);
    aqvocm.NSECT = 0;
    aqvocm.PLOTMODE = 0;
    tes::Pverti();
    ASSERT_EQ(aqvocm.STATE, 0);
    ASSERT_EQ(aqvocm.NX, 16);
    ASSERT_EQ(aqvocm.NY, 8);
    const auto l = lines();
    ASSERT_GE(l.size(), 17u + 9u * 16u);
    // The mesh lines close the plot: the columns in C3, then the rows.
    const std::size_t first = l.size() - (17 + 9 * 16);
    for (int c = 0; c <= 16; ++c) {
      const meshtest::Line& k = l[first + c];
      EXPECT_EQ(k.pen, C3);
      EXPECT_NEAR(k.x1, xc(c), s[0] == 0 ? 1e-5 : 0.5) << c;
      EXPECT_EQ(k.x1, k.x2);
      EXPECT_NEAR(k.y2 - k.y1, 50, 0.5) << c;
    }
    // The window holds the mesh at its survey coordinates.
    const auto w = windows("$SCALE");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_LT(w[0][0], s[0]);
    EXPECT_GT(w[0][1], s[0] + 100);
    EXPECT_LT(w[0][2], s[1]);
    EXPECT_GT(w[0][3], s[1] + 50);
  }
}

TEST_F(MeshPlot, TheSelectedSectionReachesTheWindowEdges) {
  struct Case {
    std::int32_t selector;
    std::size_t emphasised;
  } cases[] = {{2, 2}, {6, 2}, {5, 0}};
  for (const Case& c : cases) {
    fresh();
    sections();
    aqvocm.PLOTMODE = c.selector;
    tes::Pverti();
    EXPECT_EQ(aqvocm.NX, 2) << "no mesh run with a selector";
    const auto l = lines();
    const auto w = windows("$SCALE");
    ASSERT_EQ(w.size(), 1u);
    // The sections close the plot: row 1 (its two segments), then column 2, each with its
    // emphasis before it.
    ASSERT_GE(l.size(), 3u + c.emphasised);
    std::vector<meshtest::Line> tail(l.end() - static_cast<long>(3 + c.emphasised), l.end());
    std::size_t i = 0;
    if (c.selector == 2) {
      EXPECT_EQ(tail[0].pen, C1);
      EXPECT_EQ(tail[0].x1, w[0][0]);
      EXPECT_EQ(tail[0].y1, 20.f);
      EXPECT_EQ(tail[0].x2, xc(0));
      EXPECT_EQ(tail[1].x1, xc(2));
      EXPECT_EQ(tail[1].y1, 30.f);
      EXPECT_EQ(tail[1].x2, w[0][1]);
      i = 2;
    }
    EXPECT_EQ(tail[i].pen, C4);
    EXPECT_EQ(tail[i].y1, yn(1, 0));
    EXPECT_EQ(tail[i + 1].y2, yn(1, 2));
    i += 2;
    if (c.selector == 6) {
      EXPECT_EQ(tail[i].pen, C1);
      EXPECT_EQ(tail[i].x1, xc(2));
      EXPECT_EQ(tail[i].y1, w[0][2]);
      EXPECT_EQ(tail[i].y2, yn(0, 2));
      EXPECT_EQ(tail[i + 1].y2, w[0][3]);
      i += 2;
    }
    EXPECT_EQ(tail[i].pen, C4);
    EXPECT_EQ(tail[i].x1, xc(2));
    EXPECT_EQ(tail[i].y1, yn(0, 2));
    EXPECT_EQ(tail[i].y2, yn(2, 2));
  }
}

// Werber's range mode gives the mesh's range, a flat one widened by 1.
TEST_F(MeshPlot, WerberRange) {
  set_mesh({10, 20}, {{5, 5}, {5, 5}});
  std::int32_t mode = -1;
  float x0, x1, y0, y1, spare = 0;
  tes::Werber(mode, x0, x1, y0, y1, spare);
  EXPECT_EQ(x0, 10.f);
  EXPECT_EQ(x1, 20.f);
  EXPECT_EQ(y0, 4.f);
  EXPECT_EQ(y1, 6.f);
  mode = 1;
  tes::Werber(mode, x0, x1, y0, y1, spare);
  EXPECT_NEAR(x1, 21, 1e-5);   // a tenth of the width to the right
  EXPECT_NEAR(x0, 9, 1e-5);    // the width is the wider extent here: no extra width
  EXPECT_NEAR(y0, 4 - (y1 - y0) / 1.2 / 10, 1e-4);
}

TEST_F(MeshPlot, GoldenMetafiles) {
  struct Case {
    const char* name;
    std::function<void()> draw;
  } cases[] = {
      {"pprofe", [] { tes::Pprofe(); }},
      {"pkonel", [] { tes::Pkonel(); }},
      {"prodre", [] { tes::Prodre(); }},
      {"prokon", [] { tes::Prokon(); }},
      {"ppsche", [] { tes::Ppsche(); }},
      {"pverti", [] { tes::Pverti(); }},
      {"pdreie", [] { tes::Pdreie(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    sections();
    elements();
    aqvocm.IANF = 1;
    aqvocm.PLOTMODE = 2;  // the row section emphasised, the triangles numbered
    const auto lines = golden_metafile(std::string("meta_") + c.name, c.draw);
    EXPECT_EQ(lines.front(), "ANFANG METAFILE");
  }
}

}  // namespace
}  // namespace plottest
