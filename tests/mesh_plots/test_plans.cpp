// The plans of the boreholes, the triangle net and the oblique view, read from their plot
// records.
#include <cmath>

#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "plots_fixture.h"
#include "rt/fpenv.h"

namespace plottest {
namespace {

using tes::aqvocm;
using meshtest::reset_model;
using meshtest::Xy;

constexpr int C1 = 15, C2 = 14, C3 = 10, C4 = 12, C5 = 13, C6 = 9;

struct Traps {
  Traps() { rt::enable_fp_traps(); }
  ~Traps() { rt::disable_fp_traps(); }
};

// Centre and half size of a marker square.
Xy centre(const Polygon& p) { return {(p.points[0].x + p.points[1].x) / 2, (p.points[0].y + p.points[2].y) / 2}; }

class Plans : public PlotTest {};

// One borehole is widened to a 2 by 2 range before the fit: its plan is the plan of two
// boreholes at the corners of that range.
TEST_F(Plans, ASingleBoreholeGivesATwoByTwoRange) {
  reset_model({{40, 30}});
  tes::Pprofe();
  const auto single = windows("$SCALE");
  const auto marker = polygons();
  fresh();
  reset_model({{39, 29}, {41, 31}});
  tes::Pprofe();
  const auto pair = windows("$SCALE");
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single, pair);
  ASSERT_EQ(marker.size(), 1u);
  ASSERT_EQ(marker[0].points.size(), 4u);
  EXPECT_FLOAT_EQ(centre(marker[0]).x, 40);
  EXPECT_FLOAT_EQ(centre(marker[0]).y, 30);
}

// The plan of a field at survey coordinates is the plan of the same field at the origin,
// moved: markers on the boreholes, the window moved by the same amounts.
TEST_F(Plans, SurveyCoordinatesAreDrawnWhereTheyLie) {
  const float dx = 3500000, dy = 5000000;
  layered_model();
  tes::Pprofe();
  const auto near = windows("$SCALE");
  const auto near_markers = polygons();
  fresh();
  layered_model(dx, dy);
  tes::Pprofe();
  const auto far = windows("$SCALE");
  const auto markers = polygons();
  ASSERT_EQ(near.size(), 1u);
  ASSERT_EQ(far.size(), 1u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(far[0][i] - (i < 2 ? dx : dy), near[0][i], 0.75) << i;
  ASSERT_EQ(markers.size(), 4u);
  for (int b = 1; b <= 4; ++b) {
    const Polygon& p = markers[b - 1];
    EXPECT_NEAR(centre(p).x, aqvocm.BX(b), 0.5) << b;
    EXPECT_NEAR(centre(p).y, aqvocm.BY(b), 0.5) << b;
    EXPECT_NEAR(p.points[1].x - p.points[0].x, near_markers[b - 1].points[1].x - near_markers[b - 1].points[0].x, 0.5);
    EXPECT_EQ(p.pen, C3);
  }
  // The names beside them in C2.
  const auto t = texts();
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[t.size() - 4].text, "B1");
  EXPECT_EQ(t.back().colour, C2);
}

// The axis margin left of the fitted window is a third of its width, a sixth on a
// viewport of more than three quarters of the drawing area.
TEST_F(Plans, AxisMarginsFollowTheViewport) {
  struct Case {
    std::int32_t vpw;
    double divisor;
  } cases[] = {{500, 3}, {tes::gracom.PIXW, 6}};
  for (const Case& c : cases) {
    fresh();
    tes::gracom.VPW = c.vpw;
    layered_model();
    tes::Pprofe();
    const auto w = windows("$SCALE");
    const auto m = polygons();
    ASSERT_EQ(w.size(), 1u);
    ASSERT_FALSE(m.empty());
    const double fitted_width = 250.0 * (m[0].points[1].x - m[0].points[0].x) / 2;
    const double fitted_xmin = w[0][1] - 1.2 * fitted_width;
    EXPECT_NEAR((w[0][1] - fitted_xmin) / (fitted_xmin - w[0][0]), c.divisor, 1e-3) << c.vpw;
  }
  tes::gracom.VPW = 500;
}

// A borehole at the point of the one before it gets no marker of its own; labels are the
// names (mode 1) or the numbers without a leading blank (mode 2).
TEST_F(Plans, BoreholeMarkersAndLabels) {
  struct Case {
    std::vector<Xy> points;
    std::int32_t mode;
    std::vector<std::string> labels;
  } cases[] = {
      {{{0, 0}, {10, 5}, {10, 5}}, 2, {"1", "2"}},
      {{{10, 5}, {0, 0}, {10, 5}}, 2, {"1", "2", "3"}},
      {{{0, 0}, {10, 5}, {10, 5}}, 1, {"B1", "B2"}},
  };
  for (const Case& c : cases) {
    fresh();
    reset_model(c.points);
    for (int b = 1; b <= aqvocm.NB; ++b) aqvocm.BNAME(b) = "B" + std::to_string(b);
    std::int32_t mode = c.mode, marker = C3, text = C2;
    float h = 0.5f;
    tes::Pprofi(mode, h, marker, text);
    std::vector<std::string> got;
    for (const Text& t : texts()) got.push_back(t.text);
    EXPECT_EQ(got, c.labels);
    EXPECT_EQ(polygons().size(), c.labels.size());
  }
}

TEST_F(Plans, PprofmOnFlatBoreholeSetsDoesNotTrap) {
  const std::vector<std::vector<Xy>> sets = {{{7, 7}}, {{5, 0}, {5, 10}, {5, 30}}, {{3500000, 5000000}}};
  for (const auto& set : sets) {
    fresh();
    reset_model(set);
    std::int32_t title = C1, marker = C3, axis = C2;
    {
      Traps traps;
      tes::Pprofm(title, marker, axis);
    }
    const auto w = windows("$MSTAB");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_LT(w[0][0], w[0][1]);
    EXPECT_LT(w[0][2], w[0][3]);
    const auto m = polygons();
    ASSERT_FALSE(m.empty());
    EXPECT_NEAR(centre(m[0]).x, set[0].x, 0.5);
    EXPECT_NEAR(centre(m[0]).y, set[0].y, 0.5);
  }
}

// Pprofm fits its own copy of the limits: the markers are sized by the limits before the
// fit, a 250th of the width with its axis margin.
TEST_F(Plans, PprofmSizesTheMarkersByItsOwnLimits) {
  layered_model();
  std::int32_t title = C1, marker = C3, axis = C2;
  tes::Pprofm(title, marker, axis);
  const auto m = polygons();
  ASSERT_EQ(m.size(), 4u);
  const double width = 100.0 + 100.0 / 8;  // x margin of an eighth (the viewport is small)
  EXPECT_NEAR(m[0].points[1].x - m[0].points[0].x, 2 * width / 250, 1e-4);
  // The axis labels in the axis colour, the title (text 333) in the title colour.
  int titles = 0;
  for (const Text& t : texts()) {
    if (t.tag == "$TEXTI") {
      EXPECT_EQ(t.colour, C1) << t.text;
      titles += t.text == "333";
    } else if (t.text.find('.') != std::string::npos) {
      EXPECT_EQ(t.colour, C2) << t.text;
    }
  }
  EXPECT_EQ(titles, 1);
}

TEST_F(Plans, TrianglesCarryTheirNumbers) {
  layered_model();
  aqvocm.NT = 12;
  for (int t = 3; t <= 12; ++t) aqvocm.TRI1(t) = 1, aqvocm.TRI2(t) = 2, aqvocm.TRI3(t) = 4;
  std::int32_t pen = C4, fill = 0, numbered = 1;
  tes::Pdrnet(pen, fill, numbered);
  const auto t = texts();
  ASSERT_EQ(t.size(), 12u);
  EXPECT_EQ(t[6].text, "7");
  EXPECT_EQ(t[11].text, "12");
  EXPECT_EQ(t[0].colour, C4);
  EXPECT_EQ(t[0].direction, 1);
  const auto p = polygons();
  ASSERT_EQ(p.size(), 12u);
  EXPECT_EQ(p[0].kind, 0);
  EXPECT_EQ(p[1].points[2].x, 0.f);  // triangle 2 ends at borehole 4, (0, 50)
  EXPECT_EQ(p[1].points[2].y, 50.f);
  fresh();
  layered_model();
  fill = C2;
  numbered = 0;
  tes::Pdrnet(pen, fill, numbered);
  ASSERT_EQ(polygons().size(), 2u);
  EXPECT_EQ(polygons()[0].kind, 3);
  EXPECT_EQ(polygons()[0].colour, C2);
  EXPECT_TRUE(texts().empty());
}

// A triangle whose corner names no borehole is left out by every triangle plot.
TEST_F(Plans, TrianglesWithoutTheirBoreholesAreSkipped) {
  const std::vector<std::function<void()>> plots = {
      [] { tes::Prodre(); }, [] { tes::Pdreie(); },
      [] {
        std::int32_t pen = C4, fill = 0, numbered = 1;
        tes::Pdrnet(pen, fill, numbered);
      }};
  for (std::size_t i = 0; i < plots.size(); ++i) {
    fresh();
    layered_model();
    aqvocm.NT = 4;
    aqvocm.TRI1(3) = 0, aqvocm.TRI2(3) = 2, aqvocm.TRI3(3) = 3;
    aqvocm.TRI1(4) = 1, aqvocm.TRI2(4) = 5, aqvocm.TRI3(4) = 3;
    aqvocm.PLOTMODE = 1;
    plots[i]();
    int triangles = 0;
    for (const Polygon& p : polygons()) triangles += p.points.size() == 3;
    EXPECT_EQ(triangles, 2) << i;
  }
}

TEST_F(Plans, PdreieOnALineShowsText390AndDrawsNothing) {
  const std::vector<std::vector<Xy>> sets = {{{5, 0}, {5, 10}, {5, 30}}, {{0, 8}, {10, 8}, {40, 8}}};
  for (const auto& set : sets) {
    fresh();
    reset_model(set);
    tes::Pdreie();
    EXPECT_EQ(meshtest::box_ranges(*boxes), std::vector<std::string>{"390-390"});
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(polygons().empty());
    EXPECT_TRUE(texts().empty());
  }
}

TEST_F(Plans, PdreieDrawsTheDomainTheNetAndTheNumberedBoreholes) {
  layered_model();
  aqvocm.PLOTMODE = 2;
  tes::Pdreie();
  EXPECT_TRUE(boxes->calls().empty());
  const auto l = lines();
  ASSERT_EQ(l.size(), 4u);  // the domain quadrilateral
  EXPECT_EQ(l[0].pen, C2);
  EXPECT_NEAR(l[0].x1, 0.0001f, 1e-6);
  EXPECT_NEAR(l[1].x1, 99.9999f, 1e-4);
  EXPECT_EQ(l[3].x2, l[0].x1);
  EXPECT_EQ(l[3].y2, l[0].y1);
  const auto p = polygons();
  ASSERT_EQ(p.size(), 2u + 4u);
  EXPECT_EQ(p[0].pen, C2);
  EXPECT_EQ(p[2].pen, C3);
  const auto t = texts();
  ASSERT_EQ(t.size(), 1u + 2u + 4u);  // title, triangle numbers, borehole numbers
  EXPECT_EQ(t[0].tag, "$TEXTI");
  EXPECT_EQ(t[1].text, "1");
  EXPECT_EQ(t[6].text, "4");
  EXPECT_EQ(t[6].colour, C3);
}

TEST_F(Plans, ObliqueViewFollowsTheSelector) {
  struct Case {
    std::int32_t selector, ianf;
    bool drawn;
    int value_lines;
  } cases[] = {{0, 2, true, 1}, {2, 1, true, 2}, {1, 1, false, 0}, {3, 2, false, 0}};
  for (const Case& c : cases) {
    fresh();
    layered_model();
    aqvocm.PLOTMODE = c.selector;
    aqvocm.IANF = c.ianf;
    tes::Ppsche();
    const auto p = polygons();
    const auto l = lines();
    if (!c.drawn) {
      EXPECT_TRUE(records().empty()) << c.selector;
      continue;
    }
    ASSERT_EQ(p.size(), 4u * 3u) << c.selector;
    ASSERT_EQ(l.size(), 4u * c.value_lines) << c.selector;
    // Bands of borehole 1: outline, hatched, outline, each from the last bottom down.
    EXPECT_EQ(p[0].kind, 0);
    EXPECT_EQ(p[1].kind, 2);
    EXPECT_EQ(p[2].kind, 0);
    EXPECT_EQ(p[0].pen, C3);
    EXPECT_EQ(p[1].points[0].y, p[0].points[2].y);
    EXPECT_EQ(p[2].points[0].y, p[1].points[2].y);
    // Heights 2, 5, 9 below the top, scaled alike: (5 - 2) : (9 - 5) = 3 : 4.
    const double top = p[0].points[0].y;
    const double s = (top - p[0].points[2].y) / 2;
    EXPECT_GT(s, 0);
    EXPECT_NEAR(top - p[1].points[2].y, 5 * s, 1e-3 * s);
    EXPECT_NEAR(top - p[2].points[2].y, 9 * s, 1e-3 * s);
    // Value a (3) always in C6; value b (6) only with the switch, in C5, wider.
    const meshtest::Line& a = l[c.value_lines - 1];
    EXPECT_EQ(a.pen, C6);
    EXPECT_NEAR(top - a.y1, 3 * s, 1e-3 * s);
    if (c.value_lines == 2) {
      EXPECT_EQ(l[0].pen, C5);
      EXPECT_NEAR(top - l[0].y1, 6 * s, 1e-3 * s);
      EXPECT_GT(l[0].x2 - l[0].x1, p[0].points[1].x - p[0].points[0].x);
      EXPECT_EQ(a.x1, l[0].x1);  // value a on the last pair set
    } else {
      EXPECT_EQ(a.x1, p[0].points[0].x);
      EXPECT_EQ(a.x2, p[0].points[1].x);
    }
  }
}

TEST_F(Plans, ObliqueViewOfZeroHeightsDrawsFlatBands) {
  layered_model();
  for (int b = 1; b <= 4; ++b)
    for (int l = 0; l <= 2; ++l) aqvocm.HT(b, l) = -1;
  {
    Traps traps;
    tes::Ppsche();
  }
  const auto p = polygons();
  ASSERT_EQ(p.size(), 12u);
  for (const Polygon& q : p) EXPECT_EQ(q.points[0].y, q.points[2].y);
}

}  // namespace
}  // namespace plottest
