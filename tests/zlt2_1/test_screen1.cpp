// Screen 1 of ZLT2_1 (section type, dimensions, materials, factor) driven by key scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens_fixture.h"
#include "timber/zlt2_1/screens.h"

namespace {

using zlt2_1_test::ScreenTest;

class Screen1 : public ScreenTest {
 protected:
  std::int32_t run(const std::string& keys) { return ScreenTest::run(keys, tes::Zl2_1); }
  // The keys that move from b1 down to field `n` (0 = b1) without taking a value.
  static std::string down(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key Down\n";
    return s;
  }
};

// A negative dimension is refused with the field's message; b3 and h3 are fields of
// type 5 only.
TEST_F(Screen1, NegativeDimensionsGiveTheFieldsMessages) {
  struct Case {
    std::int32_t type;
    int field;  // 0 b1, 1 h1, 2 b2, 3 h2, 4 b3, 5 h3
    int message;
  };
  const Case cases[] = {
      {1, 0, -19}, {1, 1, -21}, {1, 2, -21}, {1, 3, -19},  // the outer parts' b1 and h2, the middle part
      {2, 3, -20},                                          // type 2: h2 is a height
      {3, 1, -20},                                          // type 3: h1 is a height
      {5, 4, -22}, {5, 5, -23},                             // the third part of type 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " field " << c.field);
    rec().SectionType = c.type;
    EXPECT_EQ(run(down(c.field) + "text -5\nkey Enter\nkey Esc"), 3);
    EXPECT_EQ(messages(), (std::vector<int>{c.message}));
  }
  EXPECT_FLOAT_EQ(rec().PartB1, 0.0f);
  EXPECT_FLOAT_EQ(rec().PartH3, 0.0f);
}

TEST_F(Screen1, ZeroAndPositiveDimensionsPass) {
  EXPECT_EQ(run("text 20\nkey Enter\ntext 0\nkey Enter\ntext 12.5\nkey Enter\nkey Esc"), 3);
  EXPECT_TRUE(messages().empty());
  EXPECT_FLOAT_EQ(rec().PartB1, 20.0f);
  EXPECT_FLOAT_EQ(rec().PartH1, 0.0f);
  EXPECT_FLOAT_EQ(rec().PartB2, 12.5f);
}

// The factor button opens the factor window: 1.2 sets the flag and shows in the caption.
TEST_F(Screen1, AFactorSetsTheFlagAndShowsInTheButton) {
  EXPECT_EQ(run("click 10 23\ntext 1.2\nkey Enter\nexpect-row 23 \"\"\nkey Esc"), 3);
  EXPECT_EQ(rec().FactorFlag, 1);
  EXPECT_FLOAT_EQ(rec().GlobalFactor, 1.2f);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find(" 1.200"), std::string::npos) << captured()[0];
  // The stresses of the parts with a material are scaled: S 10 bends at 10.
  EXPECT_FLOAT_EQ(rec().PartStress[1][0], 12.0f);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Screen1, AZeroFactorIsRefused) {
  EXPECT_EQ(run("click 10 23\ntext 0\nkey Enter\nkey Esc\nkey Esc"), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-4}));
  EXPECT_EQ(rec().FactorFlag, 0);
  EXPECT_FLOAT_EQ(rec().GlobalFactor, 1.0f);
}

// Material 0 of part 1 asks for the values by hand; leaving them empty stops the end
// step at E with message -4.
TEST_F(Screen1, EmptyHandValuesStopAtE) {
  const std::string keys = down(4) + "text 0\nkey Enter\nkey PgDn\nkey Enter\nkey Esc";
  EXPECT_EQ(run(keys), 3);
  EXPECT_EQ(rec().PartMaterial[0], 0);
  EXPECT_EQ(messages(), (std::vector<int>{-4}));
}

TEST_F(Screen1, MaterialsOutsideTheListAreRefused) {
  EXPECT_EQ(run(down(4) + "text 20\nkey Enter\ntext -1\nkey Enter\nkey Esc"), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-40, -40}));
  EXPECT_EQ(rec().PartMaterial[0], 3);
}

// Hardwood sets the pre-drilling at the end step; it stays set with softwood later.
TEST_F(Screen1, HardwoodSetsPreDrillingForGood) {
  EXPECT_EQ(run(down(4) + "text 12\nkey Enter\nkey PgDn\nkey Enter"), 0);
  EXPECT_EQ(rec().PartMaterial[0], 12);
  EXPECT_EQ(rec().PreDrilled, 1);
  EXPECT_FLOAT_EQ(rec().PartE[0], 12500.0f);
  EXPECT_EQ(run(down(4) + "text 3\nkey Enter\nkey PgDn\nkey Enter"), 0);
  EXPECT_EQ(rec().PartMaterial[0], 3);
  EXPECT_EQ(rec().PreDrilled, 1);
}

// Types 1 to 4: part 3 takes part 1's material, moduli and stresses, but not E-perp.
TEST_F(Screen1, TheEndStepCopiesPartOneIntoPartThree) {
  rec().PartMaterial[2] = 9;
  rec().PartE[2] = 999.0f;
  rec().PartEPerp[2] = 123.0f;
  rec().PartStress[3][0] = 77.0f;
  rec().PartClass[2] = 7;
  EXPECT_EQ(run("key PgDn\nkey Enter"), 0);
  EXPECT_EQ(rec().PartMaterial[2], 3);
  EXPECT_FLOAT_EQ(rec().PartE[2], rec().PartE[0]);
  EXPECT_FLOAT_EQ(rec().PartG[2], rec().PartG[0]);
  EXPECT_FLOAT_EQ(rec().PartGRed[2], rec().PartGRed[0]);
  EXPECT_EQ(rec().PartStress[3], rec().PartStress[1]);
  EXPECT_FLOAT_EQ(rec().PartEPerp[2], 123.0f);
  EXPECT_EQ(rec().PartClass[2], 7);
}

// A click on the picture of type 5 switches to it and loads part 3's material.
TEST_F(Screen1, TypeFiveTakesItsThirdPart) {
  rec().PartE[2] = 0.0f;
  EXPECT_EQ(run("click 36 7\nkey Esc"), 3);
  EXPECT_EQ(rec().SectionType, 5);
  EXPECT_FLOAT_EQ(rec().PartE[2], 10000.0f);
}

}  // namespace
