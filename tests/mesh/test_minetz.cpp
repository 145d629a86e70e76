// The domain quadrilateral and the inside test.
#include <cmath>

#include "groundwater/mesh/mesh_work.h"
#include "incl/gracom.h"
#include "mesh_fixture.h"

namespace meshtest {
namespace {

using tes::aqvocm;

// Each test loads boreholes and has Minetz or find_domain build a domain of one element, read back
// as columns xc(0) and xc(1) and rows yn(row, column). The inside test sets its mesh directly
// instead.
class Domain : public MeshTest {};

TEST_F(Domain, RectangleInOnePass) {
  reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  std::int32_t mode = 0;
  tes::Minetz(mode);
  EXPECT_EQ(aqvocm.NX, 1);
  EXPECT_EQ(aqvocm.NY, 1);
  // Columns lie 0.0001 inside the outermost boreholes, while the rows meet y 0 and 50 exactly.
  EXPECT_EQ(xc(0), 0.0001f);
  EXPECT_EQ(xc(1), 99.9999f);
  EXPECT_EQ(yn(0, 0), 0.f);
  EXPECT_EQ(yn(1, 0), 50.f);
  EXPECT_EQ(yn(0, 1), 0.f);
  EXPECT_EQ(yn(1, 1), 50.f);
  EXPECT_EQ(aqvocm.TOPANG, 0.f);
  EXPECT_EQ(tes::mesh::last_domain_search().passes, 1);
  EXPECT_TRUE(records().empty());  // mode 0 draws nothing
}

TEST_F(Domain, DrawingModeDrawsThePlan) {
  reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  std::int32_t mode = 1;
  tes::Minetz(mode);
  // The element plan: the graphics frame cleared, the plot window set, then drawn.
  EXPECT_EQ(count_records("$SCALE"), 1);
  // The blank after $PLOT keeps the closing record $PLOTE out of the count.
  EXPECT_GT(count_records("$PLOT "), 0);
  // Its world window holds the boreholes with room for the axes on the left and below.
  EXPECT_LT(tes::gracom.XMIN, 0.f);
  EXPECT_GT(tes::gracom.XMAX, 100.f);
  EXPECT_LT(tes::gracom.YMIN, 0.f);
  EXPECT_GT(tes::gracom.YMAX, 50.f);
}

TEST_F(Domain, SteepHullTakesTwentyPasses) {
  // The top edge always runs on the hypotenuse, 84 degrees steep.
  reset_model({{0, 0}, {100, 0}, {100, 1000}});
  std::int32_t mode = 0;
  tes::Minetz(mode);
  const tes::mesh::DomainSearch& s = tes::mesh::last_domain_search();
  EXPECT_EQ(s.passes, 20);
  // The spacing starts at 1 and grows between passes, so pass 20 has seen 19 increases and works
  // with about 31.9.
  EXPECT_NEAR(s.spacing, std::pow(1.2, 19), 1e-9);  // 1, 1.2, 1.44 ... hundredths of 100
  EXPECT_GT(aqvocm.TOPANG, 30.f);
}

TEST_F(Domain, SurveyCoordinatesKeepTheInset) {
  reset_model({{3500000, 5000000}, {3500100, 5000000}, {3500100, 5000050}, {3500000, 5000050}});
  std::int32_t mode = 0;
  tes::Minetz(mode);
  // 0.0001 inside the outermost boreholes, rounded once to float.
  EXPECT_EQ(xc(0), static_cast<float>(3500000.0001));
  // Floats near 3.5 million are 0.25 apart, so the expected columns round to 3500000 and 3500100.
  // An error of one float step fails the exact comparison.
  EXPECT_EQ(xc(1), static_cast<float>(3500099.9999));
  EXPECT_EQ(yn(0, 0), 5000000.f);
  EXPECT_EQ(yn(1, 1), 5000050.f);
  EXPECT_EQ(tes::mesh::last_domain_search().passes, 1);
}

TEST_F(Domain, NegativeCoordinates) {
  reset_model({{-300, -80}, {-100, -80}, {-100, -20}, {-300, -20}});
  std::int32_t mode = 0;
  tes::Minetz(mode);
  // The inset points inward whatever the sign: 0.0001 is added to -300 and taken from -100.
  EXPECT_NEAR(xc(0), -299.9999, 1e-4);
  EXPECT_NEAR(xc(1), -100.0001, 1e-4);
  EXPECT_EQ(yn(0, 0), -80.f);
  EXPECT_EQ(yn(1, 0), -20.f);
}

// A flat direction is widened by 1 on both sides, so x 5 becomes 4 to 6. The diagonal has extent
// in x and y, so its box stays 0 to 3.
TEST_F(Domain, DegenerateSetsGiveTheBoxWidenedWhereFlat) {
  struct Case {
    const char* why;
    std::vector<Xy> b;
    float x0, x1, y0, y1;
  } cases[] = {
      {"one point", {{5, 7}, {5, 7}, {5, 7}}, 4, 6, 6, 8},
      {"vertical line", {{5, 0}, {5, 10}, {5, 4}}, 4, 6, 0, 10},
      {"diagonal", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0, 3, 0, 3},
      {"horizontal line", {{0, 4}, {10, 4}, {3, 4}}, 0, 10, 3, 5},
  };
  for (const Case& c : cases) {
    reset_model(c.b);
    EXPECT_FALSE(tes::mesh::find_domain()) << c.why;
    EXPECT_EQ(xc(0), c.x0) << c.why;
    EXPECT_EQ(xc(1), c.x1) << c.why;
    EXPECT_EQ(yn(0, 0), c.y0) << c.why;
    EXPECT_EQ(yn(1, 1), c.y1) << c.why;
  }
}

TEST_F(Domain, InsideTestCountsTheBorderAsInside) {
  // The borders slope: at x 5 the element reaches from y 1 to 11. A test against the box of y 0 to
  // 12 would wrongly accept (5, 0.99).
  set_mesh({0, 10}, {{0, 2}, {10, 12}});
  struct Case {
    float x, y;
    std::int32_t result;
  } cases[] = {
      {5, 5, 0}, {0, 0, 0}, {10, 12, 0}, {5, 1, 0}, {5, 11, 0},  // inside, corners, edges
      {5, 0.99f, 1}, {5, 11.01f, 1}, {-0.001f, 5, 1}, {10.001f, 5, 1},
  };
  for (Case c : cases) {
    // No case expects -1, so a result left unset fails.
    std::int32_t result = -1;
    tes::Kkonin(c.x, c.y, result);
    EXPECT_EQ(result, c.result) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace meshtest
