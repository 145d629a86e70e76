// Screens 3 to 5 of ZLT2_1 through the shared load, system and buckling pages, with the
// bindings of this program: the material word of the tension test, the message numbers of
// the system screens, and the buckling lengths of screen 5.
#include <gtest/gtest.h>

#include <vector>

#include "framework/project/loadbind.h"
#include "screens_fixture.h"
#include "timber/common/load_page.h"
#include "timber/zlt2_1/screens.h"

namespace {

using zlt2_1_test::ScreenTest;

class Pages : public ScreenTest {
 protected:
  void load_h(std::array<float, 5> values) {
    rec().LoadCountH = 1;
    rec().LoadNameH[0] = "Last";
    for (std::size_t k = 0; k < 5; ++k) {
      rec().LoadH[k][0] = values[k];
      rec().LoadSumH[k] = values[k];
    }
  }
};

// Tension without an axial-force link: refused while a part in use has material 1.
TEST_F(Pages, TensionWithMaterialOneIsRefused) {
  load_h({10, 0, 0, 0, 0});
  struct Case {
    std::array<std::int32_t, 3> materials;
    std::int32_t type;
    std::int32_t result;
  };
  const Case cases[] = {
      {{1, 3, 3}, 1, -10},
      {{3, 1, 3}, 1, -10},
      {{3, 3, 1}, 1, 0},  // part 3 is not in use for type 1
      {{3, 3, 1}, 5, -10},
      {{3, 3, 3}, 1, 0},
  };
  for (const Case& c : cases) {
    rec().PartMaterial = c.materials;
    rec().SectionType = c.type;
    EXPECT_EQ(tes::load_leave_check(tes::zl2_load_view(rec(), 1)), c.result);
  }
  // An axial force taken over from another position is not checked.
  rec().PartMaterial = {1, 3, 3};
  link(1, 1, 1);
  EXPECT_EQ(tes::load_leave_check(tes::zl2_load_view(rec(), 1)), 0);
}

// The system pages' fixed numbers become this program's messages.
TEST_F(Pages, SystemMessagesAreRenumbered) {
  script("key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Esc");
  for (std::int32_t n : {-19, -20, -22, -17, -4}) tes::zl2_system_message(n);
  EXPECT_EQ(messages(), (std::vector<int>{-36, -38, -39, -17, -4}));
}

TEST_F(Pages, SupportCaseFourWithShapeOneShowsMessage36) {
  load_h({-20, 0, 0, 5, 0});
  rec().ColumnLength = 3.0f;
  rec().DeflectionH = 1;
  rec().LoadShapeY1 = 1;
  EXPECT_EQ(run("key Down\ntext 4\nkey Enter\nkey Esc", tes::Zl2_3), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-36}));
  EXPECT_EQ(rec().SupportCaseY, 2);
}

TEST_F(Pages, ALengthNotBeyondTheLoadShowsMessage38) {
  load_h({-20, 0, 0, 5, 0});
  rec().ColumnLength = 3.0f;
  rec().DeflectionH = 1;
  rec().LoadShapeY1 = 4;
  rec().LoadPosY1 = 2.5f;
  EXPECT_EQ(run("text 2\nkey Enter\nkey Esc", tes::Zl2_3), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-38}));
  EXPECT_FLOAT_EQ(rec().ColumnLength, 3.0f);
}

// With screen 4 in use the lengths come from the support cases: 2 * 3.0 and 0.5 * 3.0.
TEST_F(Pages, BucklingLengthsFromTheSupportCases) {
  load_h({-20, 0, 0, 5, 5});
  rec().ColumnLength = 3.0f;
  rec().DeflectionH = 1;
  rec().SupportCaseY = 1;
  rec().SupportCaseZ = 4;
  rec().BucklingLengthsSet = 0;
  EXPECT_EQ(run("key Esc", tes::Zl2_4), 3);
  EXPECT_FLOAT_EQ(rec().BucklingLengthY1, 6.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthY2, 6.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthZ1, 1.5f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthZ2, 1.5f);
  EXPECT_EQ(rec().BucklingLengthsSet, 1);
}

// Without screen 4 the length is edited here; a new length sets all four lengths.
TEST_F(Pages, ANewLengthSetsAllBucklingLengths) {
  load_h({-20, 0, 0, 5, 5});
  rec().ColumnLength = 3.0f;
  rec().BucklingLengthY1 = rec().BucklingLengthY2 = 3.0f;
  rec().BucklingLengthZ1 = rec().BucklingLengthZ2 = 3.0f;
  EXPECT_EQ(run("text 4\nkey Enter\nkey Esc", tes::Zl2_4), 3);
  EXPECT_FLOAT_EQ(rec().ColumnLength, 4.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthY1, 4.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthY2, 4.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthZ1, 4.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthZ2, 4.0f);
}

// Tension alone with screen 4 in use: screen 5 is passed over and its lengths are 0.
TEST_F(Pages, TensionOnlySkipsScreenFive) {
  load_h({10, 0, 0, 0, 0});
  rec().DeflectionH = 1;
  rec().BucklingLengthY1 = rec().BucklingLengthY2 = 2.0f;
  rec().BucklingLengthZ1 = rec().BucklingLengthZ2 = 2.0f;
  std::int32_t code = 7;
  tes::Zl2_4(code);
  EXPECT_EQ(code, 7);
  EXPECT_FLOAT_EQ(rec().BucklingLengthY1, 0.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthY2, 0.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthZ1, 0.0f);
  EXPECT_FLOAT_EQ(rec().BucklingLengthZ2, 0.0f);
  // Without screen 4 the length is still needed: the screen is shown.
  rec().DeflectionH = 0;
  EXPECT_TRUE(tes::zl2_4_demand(rec(), {}, {}).shown);
  // A linked moment counts whatever UseHZ says.
  rec().DeflectionH = 1;
  tes::ComponentLinks hz{};
  hz[3] = true;
  EXPECT_TRUE(tes::zl2_4_demand(rec(), {}, hz).shown);
}

}  // namespace
