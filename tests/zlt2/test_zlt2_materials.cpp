// Materials of the parts: values from the grade file or the older table, class names, the
// conversion of an older numbering and the smallest part dimensions.
#include <gtest/gtest.h>

#include "canvas_state.h"
#include "incl/commal.h"
#include "timber/zlt1_2/zl1mat.h"
#include "timber/zlt2/zlt2.h"
#include "zlt2_fixture.h"

namespace {

using zlt2_test::Zlt2Test;

// Collects what one Zl2mat call returns. The fields start at -1 so that a value the call leaves
// alone can be told from a zero it writes. run() refills only the stresses before each call; the
// other values carry over from call to call, and the tests of kept values depend on that.
struct PartValues {
  float G = -1, GRed = -1, E = -1, EPerp = -1, factor = 1.0f;
  std::array<float, 16> stress{};
  std::int32_t run(std::int32_t material, std::int32_t flag = 1, std::int32_t factor_flag = 0) {
    stress.fill(-1.0f);
    return tes::Zl2mat(material, G, GRed, E, EPerp, stress, factor_flag, factor, flag);
  }
};

TEST_F(Zlt2Test, Grade3FromTheInstalledFile) {
  PartValues v;
  ASSERT_EQ(v.run(3), tes::MAT_OK);
  EXPECT_EQ(v.E, 10000.0f);
  EXPECT_EQ(v.EPerp, 300.0f);
  EXPECT_EQ(v.G, 500.0f);
  EXPECT_EQ(v.GRed, 333.33334f);
  const float want[8] = {10.0f, 8.5f, 0.05f, 8.5f, 2.0f, 0.9f, 0.9f, 1.0f};
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(v.stress[k], want[k]) << k;
  EXPECT_EQ(v.stress[8], -1.0f);  // rows 9 to 16 are not touched
}

TEST_F(Zlt2Test, FactorGlulamAndMaterial2) {
  PartValues v;
  v.factor = 1.2f;
  ASSERT_EQ(v.run(9, 1, 1), tes::MAT_OK);
  EXPECT_EQ(v.GRed, v.G);  // glued laminated timber keeps G
  EXPECT_EQ(v.factor, 1.2f);
  ASSERT_EQ(v.run(2, 1, 1), tes::MAT_OK);
  // The product is formed in double and rounded once to float. A product of two floats could
  // differ in the last bit, which the exact comparison would report.
  EXPECT_EQ(v.stress[1], static_cast<float>(1.2f * 4.0));
  EXPECT_EQ(v.stress[2], static_cast<float>(1.2f * 0.05));
  EXPECT_EQ(v.run(2, 1, 0), tes::MAT_OK);  // without the factor flag the factor becomes 1
  EXPECT_EQ(v.factor, 1.0f);
  EXPECT_EQ(v.stress[1], 4.0f);
}

TEST_F(Zlt2Test, AGradeTheFileLacksGivesZerosNotTheLastLine) {
  PartValues v;
  ASSERT_EQ(v.run(3), tes::MAT_OK);
  // Grade 7 removed from the file: every value of the lookup is zero.
  std::string text = read_file(program_ / "MATHOLZ.DAT");
  const std::size_t at = text.find("\n 7 ");
  ASSERT_NE(at, std::string::npos);
  // The count includes the closing newline, so no blank line stays behind: with at = 100 and the
  // next newline at 150, characters 101 to 150 go.
  text.erase(at + 1, text.find('\n', at + 1) - at);
  write_file(program_ / "MATHOLZ.DAT", text);
  EXPECT_EQ(v.run(7), tes::MAT_NO_GRADE);
  EXPECT_EQ(v.E, 0.0f);
  EXPECT_EQ(v.EPerp, 0.0f);
  EXPECT_EQ(v.G, 0.0f);
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(v.stress[k], 0.0f) << k;
  std::filesystem::remove(program_ / "MATHOLZ.DAT");
  ASSERT_EQ(v.run(3), tes::MAT_NO_FILE);
  EXPECT_EQ(v.E, 0.0f);
}

TEST_F(Zlt2Test, MaterialZeroKeepsGAndOutOfRangeChangesNothing) {
  PartValues v;
  v.G = 450.0f;
  ASSERT_EQ(v.run(0), tes::MAT_OK);
  EXPECT_EQ(v.G, 450.0f);
  EXPECT_EQ(v.E, 0.0f);
  EXPECT_EQ(v.GRed, static_cast<float>(450.0f * 0.6666667f));
  // -1 and 15 are the nearest numbers outside 0 to 14. E is set to 5 each time because material 0
  // has left it at zero.
  for (const std::int32_t m : {-1, 15, 20}) {
    v.E = 5.0f;
    EXPECT_EQ(v.run(m), tes::MAT_GRADE_RANGE) << m;
    EXPECT_EQ(v.E, 5.0f) << m;
  }
}

// Flag 0 selects the older table and numbering, which needs no grade file. Here only 0 to 8 are
// valid, and material 0 gives a GRed of zero even with G at 77, unlike the lookup by file.
TEST(Zlt2OlderMaterials, TheBuiltInTable) {
  PartValues v;
  ASSERT_EQ(v.run(2, 0), tes::MAT_OK);  // old 2 is today's grade 3
  EXPECT_EQ(v.E, 10000.0f);
  EXPECT_EQ(v.GRed, 333.33334f);
  EXPECT_EQ(v.stress[0], 10.0f);
  ASSERT_EQ(v.run(4, 0), tes::MAT_OK);  // glued laminated timber
  EXPECT_EQ(v.GRed, v.G);
  v.G = 77.0f;
  ASSERT_EQ(v.run(0, 0), tes::MAT_OK);
  EXPECT_EQ(v.G, 77.0f);
  EXPECT_EQ(v.GRed, 0.0f);
  EXPECT_EQ(v.E, 0.0f);
  EXPECT_EQ(v.run(9, 0), tes::MAT_GRADE_RANGE);
}

// The index is the old number: old 4, glued laminated timber, becomes 9. A result of -1 means that
// no present number exists, which the conversion of a record turns into material 0.
TEST(Zlt2OlderMaterials, NewNumbers) {
  const std::int32_t want[9] = {0, 5, 3, 1, 9, 8, 12, 13, 14};
  for (std::int32_t old = 0; old <= 8; ++old) EXPECT_EQ(tes::zl2norm_new_material(old), want[old]) << old;
  EXPECT_EQ(tes::zl2norm_new_material(9), -1);
  EXPECT_EQ(tes::zl2norm_new_material(11), -1);
  EXPECT_EQ(tes::zl2norm_new_material(-1), -1);
}

// Both keys lead to the same converted record in memory; the refusal shows only in key_result, 3
// after Esc and 0 after Enter. ARB1 keeps its older content either way.
TEST_F(Zlt2Test, ConversionAcceptedOrRefused) {
  for (const char* key : {"key Enter", "key Escape"}) {
    SCOPED_TRACE(key);
    tes::Zl2_dat();
    tes::arb1_zlt2.MaterialFileFlag = 0;
    tes::arb1_zlt2.PartMaterial = {2, 11, 6};
    tes::arb1_zlt2.PartE[1] = 1234.0f;
    tes::arb1_zlt2.PartG[1] = 321.0f;
    ASSERT_EQ(write_arb1(), 0);
    const auto stored = read_file(arb1());
    tes::commal.prog_state = 3;
    const auto before = zlt1_test::pixels();
    script(std::string(key) + "\n");
    ASSERT_EQ(read_arb1(), 0);
    // The question's window is gone again: the screen is as it was.
    EXPECT_EQ(zlt1_test::pixels(), before);
    const tes::Arb1Zlt2& r = tes::arb1_zlt2;
    EXPECT_EQ(r.MaterialFileFlag, 1);
    // Old 2 is 3; old 11 has no present number: material 0 with its values kept; old 6 is 12.
    EXPECT_EQ(r.PartMaterial, (std::array<std::int32_t, 3>{3, 0, 12}));
    EXPECT_EQ(r.PartE[0], 10000.0f);
    EXPECT_EQ(r.PartE[1], 1234.0f);
    EXPECT_EQ(r.PartG[1], 321.0f);
    EXPECT_EQ(tes::commal.key_result, std::string(key) == "key Escape" ? 3 : 0);  // Esc refuses
    EXPECT_EQ(read_file(arb1()), stored);
  }
}

TEST_F(Zlt2Test, APrintRunLeavesAnOlderRecordAsItIs) {
  tes::Zl2_dat();
  tes::arb1_zlt2.MaterialFileFlag = 0;
  tes::arb1_zlt2.PartMaterial = {2, 3, 0};
  ASSERT_EQ(write_arb1(), 0);
  tes::commal.prog_state = 5;
  ASSERT_EQ(read_arb1(), 0);
  EXPECT_EQ(tes::arb1_zlt2.MaterialFileFlag, 0);
  EXPECT_EQ(tes::arb1_zlt2.PartMaterial, (std::array<std::int32_t, 3>{2, 3, 0}));
}

// Kinds 1 and 2 carry a short name, kind 3 a letter instead, and kind 4, for 0 and numbers outside
// the list, neither.
TEST_F(Zlt2Test, ClassNames) {
  struct Case {
    std::int32_t material, kind;
    const char* short_name;
    const char* letter;
  };
  const Case cases[] = {
      {3, 1, "S10 ", " "}, {7, 1, "MS17", " "}, {9, 2, "BS14", " "}, {12, 3, "    ", "A"},
      {14, 3, "    ", "C"}, {0, 4, "    ", " "}, {15, 4, "    ", " "}, {-2, 4, "    ", " "},
  };
  for (const Case& c : cases) {
    std::int32_t kind = -9;
    // Filled with x so that the blanks expected for an unused name or letter must be written by
    // the call.
    rt::Chars<4> name = "xxxx";
    rt::Chars<1> letter = "x";
    tes::Zl2holz(c.material, kind, name, letter);
    EXPECT_EQ(kind, c.kind) << c.material;
    EXPECT_EQ(name.str(), c.short_name) << c.material;
    EXPECT_EQ(letter.str(), c.letter) << c.material;
  }
  std::int32_t kind = 0;
  rt::Chars<4> name;
  rt::Chars<1> letter;
  // The long name comes back through the shared record's ScratchText; its leading blank is one of
  // the 17 characters.
  tes::Zl2holz(9, kind, name, letter);
  EXPECT_EQ(tes::arb1_zlt2.ScratchText.view().substr(0, 17), " Brettschichtholz");
}

TEST(Zlt2Min, SmallestDimensionsByType) {
  struct Case {
    std::int32_t type;
    float b1, b2, b3, h1, h2, h3;
    float min_b, min_h, b3_after, h3_after;
  };
  // In the second type 3 row half of h1 is 20, so h2 = 18 is the width, and b1 = 8 is below half
  // of b2 = 10. Type 2 halves h1 as well: 20 / 2 = 10 against 24. Type 4 leaves part 3 out of the
  // minimum and clears it, while type 5 counts it in and keeps it.
  const Case cases[] = {
      // Type 3: half of h1 as the width, half of b2 as the height; part 3 cleared.
      {3, 12, 20, 5, 30, 18, 5, 15, 10, 0, 0},
      {3, 8, 20, 0, 40, 18, 0, 18, 8, 0, 0},
      // Type 1: the smaller positive of the two; part 3 takes part 1.
      {1, 12, 10, 0, 20, 24, 0, 10, 20, 12, 20},
      {1, 0, 10, 0, 20, 24, 0, 10, 20, 0, 20},  // b1 not positive: b2
      {2, 12, 16, 0, 20, 24, 0, 12, 10, 12, 20},
      {4, 12, 16, 3, 20, 24, 3, 12, 20, 0, 0},
      {5, 12, 16, 8, 20, 24, 30, 8, 20, 8, 30},
      {9, 12, 16, 0, 20, 24, 0, 12, 20, 12, 20},  // outside 2 to 5: as type 1
  };
  for (const Case& c : cases) {
    float b3 = c.b3, h3 = c.h3, min_b = -1, min_h = -1;
    tes::Zl2min(c.type, c.b1, c.b2, b3, c.h1, c.h2, h3, min_b, min_h);
    EXPECT_EQ(min_b, c.min_b) << c.type << " " << c.b1;
    EXPECT_EQ(min_h, c.min_h) << c.type << " " << c.b1;
    EXPECT_EQ(b3, c.b3_after) << c.type;
    EXPECT_EQ(h3, c.h3_after) << c.type;
  }
}

}  // namespace
