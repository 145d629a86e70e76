// The single-part record in its work file: defaults, writer and reader, and the grade
// renumbering of old records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "canvas_state.h"
#include "framework/project/openan.h"
#include "framework/project/listing.h"
#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "timber/zlt1/zlt1.h"
#include "zlt1_core_fixture.h"

namespace {

using zlt1_core::CoreTest;
using zlt1_core::framed;

constexpr int kUnit = 40;

void put_int(std::string& d, int word, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) d[static_cast<std::size_t>(4 * (word - 1) + i)] = static_cast<char>(u >> (8 * i));
}

// The data of a new position, built byte by byte from the record's layout.
std::string golden_data() {
  std::string d(1740, '\0');
  for (int w : {1, 4, 6, 23}) put_int(d, w, 1);
  put_int(d, 2, 2);
  for (int w : {11, 12, 13, 14, 19, 20}) put_int(d, w, 2);
  put_int(d, 21, 3);
  // Real word 1, 1.0f.
  d[400] = 0x00;
  d[401] = 0x00;
  d[402] = static_cast<char>(0x80);
  d[403] = 0x3F;
  std::string text(200, ' ');
  text[80] = 'A';
  text.replace(81, 4, "S10 ");
  // The five captions in their fields of 6, 7, 13, 25 and 26 characters.
  const std::string captions = rt::utf8_to_cp850("Lösch Einfüg.Zusatzl. HZ  Verformung prüfen (H)    "
                                                 "Verformung prüfen (HZ)    ");
  EXPECT_EQ(captions.size(), 77u);
  text.replace(105, captions.size(), captions);
  d.replace(600, 200, text);
  // Load names of H and HZ blank, their values and sums zero.
  d.replace(800, 250, std::string(250, ' '));
  d.replace(1270, 250, std::string(250, ' '));
  return d;
}

void open_unit(const std::string& name) {
  std::int32_t status = 0;
  tes::Openan(kUnit, status, static_cast<std::int32_t>(name.size()), name, tes::kOpenUnknown, tes::kFormUnformatted,
              tes::kAccessSequential, 0, 4);
}

// Zlt1_s or Zlt1_l on the named file of the work folder; the status.
std::int32_t on_file(const std::string& name, void (*routine)(std::int32_t, std::int32_t&)) {
  open_unit(name);
  std::int32_t status = -1;
  routine(kUnit, status);
  std::int32_t cs = 0;
  tes::Closan(kUnit, cs);
  return status;
}
std::int32_t write_record(const std::string& name) { return on_file(name, tes::Zlt1_s); }
std::int32_t read_record(const std::string& name) { return on_file(name, tes::Zlt1_l); }

class Record : public CoreTest {};

TEST_F(Record, NewPositionIsTheGoldenFileAndReadsBackIdentical) {
  tes::Zl1_dat();
  ASSERT_EQ(write_record("ARB1"), 0);
  const std::string file = read_file(arb1());
  const std::string golden = framed(golden_data());
  ASSERT_EQ(golden.size(), 1770u);
  EXPECT_EQ(golden[0], '\x4B');
  EXPECT_EQ(golden.back(), '\x82');
  EXPECT_EQ(golden[82], '\x03');    // GradeNumber
  EXPECT_EQ(golden.substr(1270, 4), std::string(4, '\0'));  // LoadSumH(1)
  EXPECT_EQ(file, golden);

  tes::arb1_zlt1 = tes::Arb1Zlt1{};
  ASSERT_EQ(read_record("ARB1"), 0);
  ASSERT_EQ(write_record("ARB1.BAK"), 0);
  EXPECT_EQ(read_file(work() / "ARB1.BAK"), golden);
}

TEST_F(Record, ReadingRefreshesTheCaptionsFromTheMaskFile) {
  tes::Zl1_dat();
  tes::arb1_zlt1.CaptionDelete = "xxxxxx";
  tes::arb1_zlt1.CaptionDeflectionHZ = "old caption";
  tes::arb1_zlt1.LoadH[0][1] = -12.5f;
  ASSERT_EQ(write_record("ARB1"), 0);
  tes::arb1_zlt1 = tes::Arb1Zlt1{};
  ASSERT_EQ(read_record("ARB1"), 0);
  EXPECT_EQ(tes::arb1_zlt1.CaptionDelete.str(), rt::utf8_to_cp850("Lösch "));
  EXPECT_EQ(tes::arb1_zlt1.CaptionDeflectionHZ.str(), "Verformung pr\x81" "fen (HZ)    ");
  EXPECT_EQ(tes::arb1_zlt1.LoadH[0][1], -12.5f);
}

struct BadFile {
  const char* what;
  std::string bytes;
  bool present;
};

class BadRecord : public CoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadRecord, GivesAStatusAndLeavesTheRecordAlone) {
  const BadFile& c = GetParam();
  if (c.present) write_file(arb1(), c.bytes);
  tes::Zl1_dat();
  tes::arb1_zlt1.SectionB = 12.0f;
  tes::arb1_zlt1.GradeNumber = 7;
  const std::string before = bytes_of(tes::arb1_zlt1);
  EXPECT_NE(read_record("ARB1"), 0) << c.what;
  EXPECT_EQ(bytes_of(tes::arb1_zlt1), before) << c.what;
}

std::string golden_file() { return framed(golden_data()); }

INSTANTIATE_TEST_SUITE_P(
    Files, BadRecord,
    ::testing::Values(BadFile{"missing", "", false}, BadFile{"empty", "", true},
                      BadFile{"cut to 100 bytes", golden_file().substr(0, 100), true},
                      BadFile{"cut to 1,769 bytes", golden_file().substr(0, 1769), true},
                      BadFile{"a record of 1,739 bytes", framed(golden_data().substr(0, 1739)), true},
                      BadFile{"a record of 1,996 bytes", framed(golden_data() + std::string(256, 'x')), true},
                      BadFile{"two records", golden_file().substr(0, 1769) + golden_file().substr(1), true}));

// ---- renumbering of old grades ---------------------------------------------------------

class Renumber : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    tes::Zl1_dat();
    tes::arb1_zlt1.RenumberedFlag = 0;
    tes::commal.prog_state = 3;
  }
  // The listing control's run mode, put back after each test.
  static std::int32_t run_mode() {
    std::int32_t m = 0;
    tes::Zeilzn(6, -1, m, 0, " ");
    return m;
  }
};

struct OldGrade {
  std::int32_t old_grade, new_grade, kind;
};

class RenumberTable : public Renumber, public ::testing::WithParamInterface<OldGrade> {};

TEST_P(RenumberTable, OldGradeGetsItsNewNumberAndFields) {
  const OldGrade& c = GetParam();
  tes::arb1_zlt1.GradeNumber = c.old_grade;
  tes::arb1_zlt1.GradeShortName = "XX  ";
  script("key Enter");
  tes::Zl_norm();
  EXPECT_EQ(tes::arb1_zlt1.GradeNumber, c.new_grade);
  EXPECT_EQ(tes::arb1_zlt1.GradeKind, c.kind);
  EXPECT_EQ(tes::arb1_zlt1.RenumberedFlag, 1);
  EXPECT_EQ(tes::commal.key_result, 0);
}

INSTANTIATE_TEST_SUITE_P(OldGrades, RenumberTable,
                         ::testing::Values(OldGrade{1, 5, 1}, OldGrade{2, 3, 1}, OldGrade{3, 1, 1}, OldGrade{4, 9, 2},
                                           OldGrade{5, 8, 2}, OldGrade{6, 12, 3}, OldGrade{7, 13, 3},
                                           OldGrade{8, 14, 3}, OldGrade{0, 3, 1}, OldGrade{9, 3, 1},
                                           OldGrade{-4, 3, 1}));

TEST_F(Renumber, OldThreeTakesTheShortNameOfLineOne) {
  tes::arb1_zlt1.GradeNumber = 3;
  script("key Enter");
  tes::Zl_norm();
  EXPECT_EQ(tes::arb1_zlt1.GradeNumber, 1);
  EXPECT_EQ(tes::arb1_zlt1.GradeShortName.str(), "S7  ");
  EXPECT_EQ(tes::arb1_zlt1.ScratchText.view().substr(0, 56), tes::zlt1_grade_list()[0].view());
}

TEST_F(Renumber, OldSevenBecomesHardwoodBAndKeepsItsShortName) {
  tes::arb1_zlt1.GradeNumber = 7;
  tes::arb1_zlt1.GradeShortName = "MS17";
  script("key Enter");
  tes::Zl_norm();
  EXPECT_EQ(tes::arb1_zlt1.GradeNumber, 13);
  EXPECT_EQ(tes::arb1_zlt1.HardwoodLetter.str(), "B");
  EXPECT_EQ(tes::arb1_zlt1.GradeShortName.str(), "MS17");
}

TEST_F(Renumber, UnknownOldGradeShowsTheExtraLine) {
  tes::arb1_zlt1.GradeNumber = 9;
  std::string line;
  script("expect-row 14 \"\"\nkey Enter");
  tes::Zl_norm();
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("Alte Güte unbekannt"), std::string::npos) << captured()[0];
  EXPECT_EQ(tes::arb1_zlt1.GradeNumber, 3);
  EXPECT_EQ(tes::arb1_zlt1.GradeShortName.str(), "S10 ");
}

TEST_F(Renumber, KnownOldGradeShowsNoExtraLine) {
  tes::arb1_zlt1.GradeNumber = 2;
  script("expect-row 14 \"\"\nkey Enter");
  tes::Zl_norm();
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].find("Alte Güte unbekannt"), std::string::npos) << captured()[0];
}

TEST_F(Renumber, CurrentRecordOrPrintRunIsNotTouched) {
  tes::arb1_zlt1.RenumberedFlag = 1;
  tes::arb1_zlt1.GradeNumber = 7;
  const std::string current = bytes_of(tes::arb1_zlt1);
  tes::Zl_norm();
  EXPECT_EQ(bytes_of(tes::arb1_zlt1), current);

  tes::arb1_zlt1.RenumberedFlag = 0;
  tes::commal.prog_state = 5;
  const std::string old = bytes_of(tes::arb1_zlt1);
  tes::Zl_norm();
  EXPECT_EQ(bytes_of(tes::arb1_zlt1), old);
}

TEST_F(Renumber, EscapeGivesThreeAndTheWindowIsAsBefore) {
  tes::Lmprin(1, 2, 5, 9, 20, "Seite darunter", 0);
  tes::Lmfill(12, 10, 4, 30, 4);
  std::int32_t row = 13, column = 17;
  tes::Lmgpma(1, 6, row);
  tes::Lmgpma(1, 7, column);
  const auto pixels = zlt1_test::pixels();
  const auto rows = zlt1_test::rows();
  tes::arb1_zlt1.GradeNumber = 5;
  script("expect-row 9 \"\"\nkey Esc");
  tes::Zl_norm();
  EXPECT_EQ(tes::commal.key_result, 3);
  EXPECT_EQ(tes::arb1_zlt1.GradeNumber, 8);  // converted all the same
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0], rt::cp850_to_utf8(rows[8]));  // the notice covered the page
  EXPECT_EQ(zlt1_test::pixels(), pixels);
  EXPECT_EQ(zlt1_test::rows(), rows);
  std::int32_t r = 0, c = 0;
  tes::Lmgpma(2, 6, r);
  tes::Lmgpma(2, 7, c);
  EXPECT_EQ(r, 13);
  EXPECT_EQ(c, 17);
}

TEST_F(Renumber, BatchRunConvertsWithoutTheNotice) {
  const std::int32_t saved = run_mode();
  std::int32_t ignored = 0;
  tes::Zeilzn(6, 2, ignored, 0, " ");
  tes::commal.key_result = 7;
  tes::arb1_zlt1.GradeNumber = 7;
  const auto rows = zlt1_test::rows();
  // No key is scripted: a notice waiting for one would fail the test.
  tes::Zl_norm();
  tes::Zeilzn(6, saved, ignored, 0, " ");
  EXPECT_EQ(tes::arb1_zlt1.GradeNumber, 13);
  EXPECT_EQ(tes::arb1_zlt1.HardwoodLetter.str(), "B");
  EXPECT_EQ(tes::arb1_zlt1.RenumberedFlag, 1);
  EXPECT_EQ(tes::commal.key_result, 0);
  EXPECT_EQ(zlt1_test::rows(), rows);
}

TEST_F(Renumber, ReadingAnOldRecordConvertsItAndWritingStoresTheFlag) {
  tes::arb1_zlt1.GradeNumber = 4;
  ASSERT_EQ(write_record("ARB1"), 0);
  tes::arb1_zlt1 = tes::Arb1Zlt1{};
  script("key Enter");
  ASSERT_EQ(read_record("ARB1"), 0);
  EXPECT_EQ(tes::arb1_zlt1.GradeNumber, 9);
  ASSERT_EQ(write_record("ARB1"), 0);
  const std::string file = read_file(arb1());
  EXPECT_EQ(file[82], '\x09');       // GradeNumber, word 21
  EXPECT_EQ(file[90], '\x01');       // RenumberedFlag, word 23
}

}  // namespace
