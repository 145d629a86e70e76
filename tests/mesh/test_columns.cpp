// Mesh columns: insertion with interpolation, the limit of 101 columns, the look-ups.
#include "mesh_fixture.h"

namespace meshtest {
namespace {

using tes::aqvocm;

class Columns : public MeshTest {};

TEST_F(Columns, InsertInterpolatesEveryRow) {
  set_mesh({0, 10, 20}, {{0, 0, 0}, {5, 5, 5}, {10, 10, 10}, {10, 20, 30}});
  float x = 15;
  tes::Spaein(x);
  ASSERT_EQ(aqvocm.STATE, 0);
  ASSERT_EQ(aqvocm.NX, 3);
  EXPECT_EQ(xc(2), 15.f);
  EXPECT_EQ(xc(3), 20.f);
  EXPECT_FLOAT_EQ(yn(3, 2), 25.f);  // halfway between 20 and 30 in row 3
  EXPECT_EQ(yn(3, 3), 30.f);        // the column moved up keeps its nodes
}

TEST_F(Columns, InsertOnOrBeyondAColumnFailsWith426) {
  for (float x : {0.f, 10.f, -1.f, 11.f}) {
    fresh();
    set_mesh({0, 10}, {{0, 0}, {1, 1}});
    tes::Spaein(x);
    EXPECT_EQ(aqvocm.STATE, tes::kMeshErrPlacement) << x;
    EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{"426-426"}) << x;
    EXPECT_EQ(aqvocm.NX, 1) << x;
    EXPECT_EQ(records(), std::vector<std::string>{"$PLOTE"}) << x;  // the graphics closed
  }
}

TEST_F(Columns, The101stColumnFitsAndThe102ndFails) {
  set_mesh({0, 1000}, {{0, 0}, {1, 1}});
  for (int i = 1; i <= 99; ++i) {
    float x = static_cast<float>(i);
    tes::Spaein(x);
  }
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(aqvocm.NX, 100);
  float x = 500;
  tes::Spaein(x);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
  EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{"483-484"});
  EXPECT_EQ(aqvocm.NX, 100);
  EXPECT_EQ(xc(100), 1000.f);
}

TEST_F(Columns, LookUps) {
  set_mesh({0, 1, 2, 3, 4, 5, 6}, {{0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}});
  std::int32_t found = 0;
  float x = 3;
  tes::Spavor(x, found);
  EXPECT_EQ(found, 1);
  x = 3.5f;
  tes::Spavor(x, found);
  EXPECT_EQ(found, 0);

  // Krecht: no upper limit, x0 on a column gives the next one to the right.
  float xr = 1e11f, x0 = 2;
  tes::Krecht(xr, x0, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(xr, 3.f);
  xr = 1e11f, x0 = 6;
  tes::Krecht(xr, x0, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(xr, 1e11f);

  // Klinks: below all columns, x0 on column 5 gives column 4.
  float xl = -1, x5 = 5;
  tes::Klinks(xl, x5, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(xl, 4.f);
}

}  // namespace
}  // namespace meshtest
