// The multi-part record through its routines: the defaults of a new position as the golden
// file, the read with its refusals, the captions, and the range check of stored indices.
#include <gtest/gtest.h>

#include <cstring>

#include "incl/commal.h"
#include "rt/codepage.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber/zlt2/zlt2.h"
#include "zlt2_fixture.h"
#include "zlt2_golden.h"

namespace {

using zlt2_test::Zlt2Test;

std::array<std::string, 5> captions_cp850() {
  std::array<std::string, 5> c;
  // The widths count bytes of code page 850, so the conversion comes before the padding: Lösch
  // takes six bytes in UTF-8 but five here, and resize adds one blank to reach 6. They equal the
  // distances between the captions' places in the record, 106 to 112 for the first.
  const std::size_t width[5] = {6, 7, 13, 25, 26};
  for (std::size_t i = 0; i < 5; ++i) {
    c[i] = rt::utf8_to_cp850(zlt2_test::kCaptionSource[i]);
    c[i].resize(width[i], ' ');
  }
  return c;
}

std::vector<std::uint8_t> golden_file() {
  // golden_data takes views of these strings, so c has to outlive the call.
  const auto c = captions_cp850();
  return zlt2_test::framed(zlt2_test::golden_data({c[0], c[1], c[2], c[3], c[4]}));
}

TEST_F(Zlt2Test, NewPositionOnTheInstalledDataIsTheGoldenFile) {
  tes::Zl2_dat();
  ASSERT_EQ(write_arb1(), 0);
  const auto file = zlt2_test::file_bytes(arb1());
  // 1996 data bytes make fifteen blocks of 128 and one of 76; with two length bytes per block and
  // the two marks that is 1996 + 32 + 2 = 2030.
  ASSERT_EQ(file.size(), 2030u);
  EXPECT_EQ(file, golden_file());

  // The record is cleared and the first file moved aside, so the second file can hold only what
  // the read brought back.
  tes::arb1_zlt2 = tes::Arb1Zlt2{};
  ASSERT_EQ(read_arb1(), 0);
  std::filesystem::rename(arb1(), program_ / "ARB1.OLD");
  ASSERT_EQ(write_arb1(), 0);
  EXPECT_EQ(zlt2_test::file_bytes(arb1()), golden_file());
}

TEST_F(Zlt2Test, DefaultsKeepTheWordsAbove35AndClearEverythingElse) {
  tes::arb1_zlt2.SketchGroup = 2;
  tes::arb1_zlt2.SketchLinesOff = 1;
  tes::arb1_zlt2.Words52to100[3] = 77;
  tes::arb1_zlt2.DeflectionHZ = 1;
  tes::arb1_zlt2.LoadH[2][3] = 4.0f;
  // Row 13 lies beyond the eight rows a grade fills, so only the clearing can bring it to zero,
  // not the lookup of grade 3.
  tes::arb1_zlt2.PartStress[1][12] = 9.0f;
  tes::arb1_zlt2.Text95to105 = "stale";
  tes::arb1_zlt2.ColumnLength = 3.0f;
  tes::Zl2_dat();
  EXPECT_EQ(tes::arb1_zlt2.SketchGroup, 2);
  EXPECT_EQ(tes::arb1_zlt2.SketchLinesOff, 1);
  EXPECT_EQ(tes::arb1_zlt2.Words52to100[3], 77);
  EXPECT_EQ(tes::arb1_zlt2.DeflectionHZ, 0);
  EXPECT_EQ(tes::arb1_zlt2.LoadH[2][3], 0.0f);
  EXPECT_EQ(tes::arb1_zlt2.PartStress[1][12], 0.0f);
  EXPECT_TRUE(tes::arb1_zlt2.Text95to105 == "");
  EXPECT_EQ(tes::arb1_zlt2.ColumnLength, 0.0f);
}

TEST_F(Zlt2Test, ReadingTakesTheCaptionsOfTheMaskFile) {
  tes::Zl2_dat();
  // The stored captions are deliberately wrong: the read replaces them with those of zl2ein.msk,
  // while the load value shows that other fields come from ARB1.
  tes::arb1_zlt2.CaptionDelete = "xxxxxx";
  tes::arb1_zlt2.CaptionDeflectionHZ = "old caption";
  tes::arb1_zlt2.LoadHZ[4][9] = -2.5f;
  ASSERT_EQ(write_arb1(), 0);
  tes::arb1_zlt2 = tes::Arb1Zlt2{};
  ASSERT_EQ(read_arb1(), 0);
  EXPECT_EQ(tes::arb1_zlt2.CaptionDelete.str(), captions_cp850()[0]);
  EXPECT_EQ(tes::arb1_zlt2.CaptionDeflectionHZ.str(), captions_cp850()[4]);
  EXPECT_EQ(tes::arb1_zlt2.LoadHZ[4][9], -2.5f);
}

struct BadArb1 {
  const char* what;
  bool present;
  std::size_t cut;     // file cut to this many bytes; 0: a record of `record` bytes
  std::size_t record;  // data bytes of the one record
};

TEST_F(Zlt2Test, BadFilesAreRefusedAndTheRecordAndFileStay) {
  // Cutting to 2029 loses only the end mark. The 1740 and 1997 byte records are framed correctly
  // and differ in length from the 1996 bytes of a valid record.
  const BadArb1 cases[] = {
      {"missing", false, 0, 0},           {"empty", true, 0, 0},
      {"cut to 2029", true, 2029, 0},     {"1740-byte record", true, 0, 1740},
      {"1997-byte record", true, 0, 1997},
  };
  for (const BadArb1& c : cases) {
    std::filesystem::remove(arb1());
    std::vector<std::uint8_t> bytes;
    if (c.cut != 0) {
      bytes = golden_file();
      bytes.resize(c.cut);
    } else if (c.record != 0) {
      bytes = zlt2_test::framed(std::vector<std::uint8_t>(c.record, 3));
    }
    if (c.present) zlt2_test::write_bytes(arb1(), bytes);
    tes::Zl2_dat();
    // Values unlike the defaults, so that a refusal that reset the record would show in the byte
    // comparison.
    tes::arb1_zlt2.PartB1 = 12.0f;
    tes::arb1_zlt2.SectionType = 4;
    const std::string before = bytes_of(tes::arb1_zlt2);
    EXPECT_NE(read_arb1(), 0) << c.what;
    EXPECT_EQ(bytes_of(tes::arb1_zlt2), before) << c.what;
    if (c.present) {
      EXPECT_EQ(zlt2_test::file_bytes(arb1()), bytes) << c.what;
    }
  }
}

// Three kinds of repair appear: indices go back to a default, the two counts move to the nearest
// limit (12 to 10, -3 to 0), and DowelType 40 becomes 3, the type of letter C. DeflectionHZ falls
// to 0 because UseHZ is 0. Values inside their range, such as SupportCaseZ = 3, stay.
TEST(Zlt2Range, OutOfRangeIndicesGoBackToTheirDefaults) {
  tes::Arb1Zlt2 r;
  r.SectionType = 9;
  r.SupportCaseY = 7;
  r.SupportCaseZ = 3;
  r.LoadShapeY1 = 0;
  r.LoadShapeZ1 = 1;
  r.LoadShapeY2 = 5;
  r.LoadShapeZ2 = 4;
  r.LoadCountH = 12;
  r.LoadCountHZ = -3;
  r.NailOption = 4;
  r.PartMaterial = {15, -1, 14};
  r.PartE = {1.0f, 2.0f, 3.0f};
  r.DowelType = 40;
  r.DowelLetter = "C";
  r.UseHZ = 0;
  r.DeflectionHZ = 1;
  EXPECT_TRUE(tes::zlt2_out_of_range(r));
  EXPECT_TRUE(tes::zlt2_reset_out_of_range(r));
  EXPECT_EQ(r.SectionType, 1);
  EXPECT_EQ(r.SupportCaseY, 2);
  EXPECT_EQ(r.SupportCaseZ, 3);
  EXPECT_EQ(r.LoadShapeY1, 2);
  EXPECT_EQ(r.LoadShapeZ1, 1);
  EXPECT_EQ(r.LoadShapeY2, 2);
  EXPECT_EQ(r.LoadShapeZ2, 4);
  EXPECT_EQ(r.LoadCountH, 10);
  EXPECT_EQ(r.LoadCountHZ, 0);
  EXPECT_EQ(r.NailOption, 1);
  EXPECT_EQ(r.PartMaterial, (std::array<std::int32_t, 3>{0, 0, 14}));
  EXPECT_EQ(r.PartE, (std::array<float, 3>{1.0f, 2.0f, 3.0f}));  // the values are kept
  EXPECT_EQ(r.DowelType, 3);
  EXPECT_EQ(r.DeflectionHZ, 0);
  EXPECT_FALSE(tes::zlt2_out_of_range(r));
  EXPECT_FALSE(tes::zlt2_reset_out_of_range(r));
}

TEST(Zlt2Range, EachIndexAloneIsCaught) {
  using Set = void (*)(tes::Arb1Zlt2&);
  const std::pair<const char*, Set> cases[] = {
      {"type 0", [](tes::Arb1Zlt2& r) { r.SectionType = 0; }},
      {"type 6", [](tes::Arb1Zlt2& r) { r.SectionType = 6; }},
      {"material 15", [](tes::Arb1Zlt2& r) { r.PartMaterial[2] = 15; }},
      {"support z 0", [](tes::Arb1Zlt2& r) { r.SupportCaseZ = 0; }},
      {"shape z2 5", [](tes::Arb1Zlt2& r) { r.LoadShapeZ2 = 5; }},
      {"nail option 0", [](tes::Arb1Zlt2& r) { r.NailOption = 0; }},
      {"11 load cases", [](tes::Arb1Zlt2& r) { r.LoadCountH = 11; }},
      {"-1 rows of HZ", [](tes::Arb1Zlt2& r) { r.LoadCountHZ = -1; }},
      {"dowel -2", [](tes::Arb1Zlt2& r) { r.DowelType = -2; }},
      {"dowel 6", [](tes::Arb1Zlt2& r) { r.DowelType = 6; }},
      {"deflection HZ without HZ", [](tes::Arb1Zlt2& r) { r.DeflectionHZ = 1; }},
  };
  for (const auto& [what, set] : cases) {
    // A fresh record at the edges of the ranges has to pass first; only then does the single
    // change made by set account for the failure. The last case relies on this record not using
    // HZ.
    tes::Arb1Zlt2 r;
    r.SectionType = 5;
    r.SupportCaseY = r.SupportCaseZ = 4;
    r.LoadShapeY1 = r.LoadShapeZ1 = r.LoadShapeY2 = r.LoadShapeZ2 = 1;
    r.NailOption = 3;
    r.LoadCountH = 10;
    EXPECT_FALSE(tes::zlt2_out_of_range(r)) << what;
    set(r);
    EXPECT_TRUE(tes::zlt2_out_of_range(r)) << what;
    EXPECT_TRUE(tes::zlt2_reset_out_of_range(r)) << what;
    EXPECT_FALSE(tes::zlt2_out_of_range(r)) << what;
  }
}

// Only A to E count, as 1 to 5. Plain subtraction would give 6 for F and -32 for a blank; both
// have to be 0.
TEST(Zlt2Range, DowelTypeOfALetter) {
  EXPECT_EQ(tes::Dowtyp('A'), 1);
  EXPECT_EQ(tes::Dowtyp('E'), 5);
  EXPECT_EQ(tes::Dowtyp('F'), 0);
  EXPECT_EQ(tes::Dowtyp('X'), 0);
  EXPECT_EQ(tes::Dowtyp('@'), 0);  // below "A": no negative type
  EXPECT_EQ(tes::Dowtyp(' '), 0);
}

// Three bad indices lead to one message, which the scripted Enter closes. The repair is made in
// memory only, so the second read, with prog_state 5, meets 9 and 12 again. beeps() is a running
// count, so 1 there means that no further message sounded.
TEST_F(Zlt2Test, AnEditReadPutsBackOutOfRangeIndicesAndSaysSoOnce) {
  tes::Zl2_dat();
  tes::arb1_zlt2.SectionType = 9;
  tes::arb1_zlt2.SupportCaseY = 7;
  tes::arb1_zlt2.LoadCountH = 12;
  ASSERT_EQ(write_arb1(), 0);
  const auto stored = zlt2_test::file_bytes(arb1());
  tes::commal.prog_state = 3;
  script("key Enter\n");
  ASSERT_EQ(read_arb1(), 0);
  EXPECT_EQ(tes::arb1_zlt2.SectionType, 1);
  EXPECT_EQ(tes::arb1_zlt2.SupportCaseY, 2);
  EXPECT_EQ(tes::arb1_zlt2.LoadCountH, 10);
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(zlt2_test::file_bytes(arb1()), stored);  // nothing is stored by the read

  // A print run changes nothing and shows nothing.
  tes::commal.prog_state = 5;
  ASSERT_EQ(read_arb1(), 0);
  EXPECT_EQ(tes::arb1_zlt2.SectionType, 9);
  EXPECT_EQ(tes::arb1_zlt2.LoadCountH, 12);
  EXPECT_EQ(beeps(), 1);
}

}  // namespace
