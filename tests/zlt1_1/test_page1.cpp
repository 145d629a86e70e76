// Page 1 of ZLT1_1 (grade, factor, cross-section) driven by key scripts on a headless
// screen with the installed input masks and help files; the messages shown are read from
// the help window each time it opens. Also the status window of the listing step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/project/help.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "help_log.h"
#include "help_source.h"
#include "incl/arb1_zlt1.h"
#include "incl/compos.h"
#include "incl/mpull.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "timber/common/arb1_record.h"
#include "timber/common/screen_helpers.h"
#include "timber/zlt1_1/page1.h"
#include "timber/zlt1_1/pages.h"
#include "window/window_state.h"

namespace {

namespace fs = std::filesystem;

// The help numbers by the first line of their text, from the program's help source.
std::map<std::string, int> help_numbers(const std::string& source) {
  std::vector<mkhelp::HelpRecord> records;
  std::string error;
  EXPECT_TRUE(mkhelp::compile(source, "zlt1.txt", records, error)) << error;
  std::map<std::string, int> out;
  for (const auto& r : records) {
    if (!r.lines.empty()) out[rt::cp850_to_utf8(r.lines[0])] = r.number;
  }
  return out;
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

class Page1 : public masks_test::MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    write_file(program_ / "zl1ein.msk", rt::utf8_to_cp850(read_file(fs::path(TES_SOURCE_DIR) / "data/p1w/zl1ein.msk")));
    std::string error;
    ASSERT_TRUE(mkhelp::build_help_files((fs::path(TES_SOURCE_DIR) / "data/help/zlt1.txt").string(), program_.string(),
                                         error))
        << error;
    tes::set_help_base("zlt1");
    numbers_ = help_numbers(read_file(fs::path(TES_SOURCE_DIR) / "data/help/zlt1.txt"));
    help_log_ = std::make_unique<masks_test::HelpLog>(shown_);
    saved_ = tes::arb1_zlt1;
    tes::arb1_zlt1 = tes::Arb1Zlt1{};
    tes::arb1_defaults(tes::arb1_zlt1);
  }
  void TearDown() override {
    help_log_.reset();
    tes::arb1_zlt1 = saved_;
    tes::mpull.help_no = 0;
    MaskTest::TearDown();
  }

  // Runs the page with the script; the page result.
  std::int32_t run(const std::string& keys) {
    script(keys);
    std::int32_t code = -1;
    tes::Zl1_1(code);
    return code;
  }
  // The help numbers of the messages shown, in order.
  std::vector<int> messages() const { return shown_; }
  // The help number whose text the help window shows last.
  int last_shown() const {
    const auto it = numbers_.find(rt::cp850_to_utf8(trimmed(tes::help_window.lines[0].data())));
    return it == numbers_.end() ? 0 : -it->second;
  }
  tes::Arb1Zlt1& rec() { return tes::arb1_zlt1; }
  void weakened_rectangle(std::int32_t by_percent) {
    rec().SectionB = 12.0f;
    rec().SectionH = 20.0f;
    rec().NetSection = 1;
    rec().NetByPercent = by_percent;
  }
  // Columns first..first + n - 1 of a row captured by the script.
  std::string captured_cells(std::size_t i, std::size_t first, std::size_t n) {
    if (i >= captured().size()) return "<not captured>";
    const std::string raw = rt::utf8_to_cp850(captured()[i]);
    return rt::cp850_to_utf8(raw.substr(first - 1, n));
  }

  std::vector<int> shown_;
  std::map<std::string, int> numbers_;
  std::unique_ptr<masks_test::HelpLog> help_log_;
  tes::Arb1Zlt1 saved_;
};

// The first field edited is SectionH (row 22); a click on a grade button ends it.
TEST_F(Page1, GradeSevenThenEscape) {
  EXPECT_EQ(run("click 20 10\nkey Esc"), 3);
  EXPECT_EQ(rec().GradeNumber, 7);
  EXPECT_EQ(rec().GradeKind, 1);
  EXPECT_EQ(rec().GradeShortName.view(), "MS17");
  EXPECT_EQ(rec().ScratchText.view(), rt::Chars<80>("MS17").view());
  EXPECT_TRUE(messages().empty());
}

TEST_F(Page1, HardwoodGrade) {
  EXPECT_EQ(run("click 20 16\nkey Esc"), 3);
  EXPECT_EQ(rec().GradeNumber, 13);
  EXPECT_EQ(rec().GradeKind, 3);
  EXPECT_EQ(rec().HardwoodLetter.view(), "B");
  EXPECT_EQ(rec().GradeShortName.view(), "S10 ");  // unchanged
}

TEST_F(Page1, GradeByItsKeyCharacter) {
  struct Case {
    const char* key;
    std::int32_t grade;
  };
  const Case cases[] = {{"Alt+N", 1}, {"Alt+D", 2}, {"Alt+L", 3}, {"Alt+H", 4}, {"Alt+O", 5}, {"Alt+Z", 6},
                        {"Alt+7", 7}, {"Alt+1", 8}, {"Alt+4", 9}, {"Alt+6", 10}, {"Alt+8", 11}, {"Alt+A", 12},
                        {"Alt+B", 13}, {"Alt+C", 14}};
  for (const Case& c : cases) {
    rec().GradeNumber = 3;
    EXPECT_EQ(run(std::string("key ") + c.key + "\nkey Esc"), 3) << c.key;
    EXPECT_EQ(rec().GradeNumber, c.grade) << c.key;
  }
}

TEST_F(Page1, AbsoluteNetValuesAreLimitedByTheGrossValues) {
  weakened_rectangle(0);
  const std::int32_t code = run(
      "key Down\nkey Down\n"
      "text 250\nkey Enter\nexpect-row 21 \"\"\nkey Enter\n"
      "text 8001\nkey Enter\nexpect-row 22 \"\"\nkey Enter\n"
      "text 2881\nkey Enter\nexpect-row 23 \"\"\nkey Esc");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(messages(), (std::vector<int>{-21, -21, -21}));
  EXPECT_EQ(last_shown(), -21);
  EXPECT_EQ(captured_cells(0, 35, 8), "  240.00");
  EXPECT_EQ(captured_cells(1, 36, 7), "   8000");
  EXPECT_EQ(captured_cells(2, 36, 7), "   2880");
  EXPECT_FLOAT_EQ(rec().NetArea, 240.0f);
  EXPECT_FLOAT_EQ(rec().NetInertiaY, 8000.0f);
  EXPECT_FLOAT_EQ(rec().NetInertiaZ, 2880.0f);
}

TEST_F(Page1, PercentagesOutsideZeroToHundred) {
  weakened_rectangle(1);
  const std::int32_t code =
      run("key Down\nkey Down\ntext 0\nkey Enter\ntext 101\nkey Enter\ntext 100\nkey Enter\nkey Esc");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(messages(), (std::vector<int>{-16, -16}));
  EXPECT_EQ(last_shown(), -16);
  EXPECT_FLOAT_EQ(rec().NetArea, 100.0f);
}

TEST_F(Page1, AStoredFractionalPercentageIsRefusedAtTheEndStep) {
  weakened_rectangle(1);
  rec().NetArea = 100.5f;
  rec().NetInertiaY = 50.0f;
  rec().NetInertiaZ = 50.0f;
  // PgDn goes to the end step, Enter there runs the checks; the cursor comes back on NetArea.
  const std::int32_t code = run("key PgDn\nkey Enter\nexpect-row 21 \"\"\nkey Esc");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(messages(), (std::vector<int>{-16}));
}

TEST_F(Page1, AnAcceptedPageLeavesWithTheEndStepCode) {
  weakened_rectangle(1);
  rec().NetArea = rec().NetInertiaY = rec().NetInertiaZ = 80.0f;
  EXPECT_EQ(run("key PgDn\nkey Enter"), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Page1, ZeroHeightWithAbsoluteValuesSwitchesToPercentages) {
  weakened_rectangle(0);
  rec().NetArea = 100.0f;
  rec().NetInertiaY = 1000.0f;
  rec().NetInertiaZ = 500.0f;
  const std::int32_t code = run("text 0\nkey Enter\nkey Esc");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(messages(), (std::vector<int>{-8}));
  EXPECT_EQ(last_shown(), -8);
  EXPECT_FLOAT_EQ(rec().SectionH, 0.0f);
  EXPECT_EQ(rec().NetByPercent, 1);
  EXPECT_FLOAT_EQ(rec().NetArea, 0.0f);
  EXPECT_FLOAT_EQ(rec().NetInertiaY, 0.0f);
  EXPECT_FLOAT_EQ(rec().NetInertiaZ, 0.0f);
}

TEST_F(Page1, NegativeDimensionIsRefused) {
  const std::int32_t code = run("text -5\nkey Enter\nkey Esc");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(messages(), (std::vector<int>{-15}));
  EXPECT_EQ(last_shown(), -15);
  EXPECT_FLOAT_EQ(rec().SectionH, 0.0f);
}

TEST_F(Page1, SwitchToAbsoluteNeedsTheDimensions) {
  rec().NetSection = 1;
  rec().NetByPercent = 1;
  EXPECT_EQ(run("click 10 23\nkey Esc"), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-8}));
  EXPECT_EQ(rec().NetByPercent, 1);
}

TEST_F(Page1, SwitchToAbsoluteClearsTheNetValues) {
  weakened_rectangle(1);
  rec().NetArea = 50.0f;
  EXPECT_EQ(run("click 10 23\nkey Esc"), 3);
  EXPECT_EQ(rec().NetByPercent, 0);
  EXPECT_FLOAT_EQ(rec().NetArea, 0.0f);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Page1, WithoutWeakeningTheChoicesDoNothing) {
  rec().NetSection = 0;
  rec().NetByPercent = 1;
  EXPECT_EQ(run("click 6 22\nclick 6 23\nkey Esc"), 3);
  EXPECT_EQ(rec().NetByPercent, 1);
  EXPECT_EQ(rec().NetSection, 0);
}

TEST_F(Page1, CircleKeepsTheRectangleDimensions) {
  rec().SectionB = 12.0f;
  rec().SectionH = 20.0f;
  EXPECT_EQ(run("click 70 20\ntext 30\nkey Enter\nkey Esc"), 3);
  EXPECT_EQ(rec().SectionKind, 2);
  EXPECT_FLOAT_EQ(rec().SectionD, 30.0f);
  EXPECT_FLOAT_EQ(rec().SectionB, 12.0f);
  EXPECT_FLOAT_EQ(rec().SectionH, 20.0f);
}

TEST_F(Page1, AClickIntoAPictureSwitchesTheKind) {
  // The circle's picture, then (on the diameter field) the rectangle's.
  EXPECT_EQ(run("click 68 15\nexpect-row 23 \"\"\nclick 52 15\nkey Esc"), 3);
  EXPECT_EQ(rec().SectionKind, 1);
  // With the circle, row 23 holds no width.
  EXPECT_EQ(captured_cells(0, 53, 26), std::string(26, ' '));
  EXPECT_EQ(run("key Alt+K\nkey Esc"), 3);
  EXPECT_EQ(rec().SectionKind, 2);
}

TEST_F(Page1, FactorMustBePositive) {
  rec().FactorFlag = 1;
  rec().GlobalFactor = 1.0f;
  EXPECT_EQ(run("text 0\nkey Enter\ntext 1.2\nkey Enter\nkey Esc"), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-4}));
  EXPECT_EQ(last_shown(), -4);
  EXPECT_FLOAT_EQ(rec().GlobalFactor, 1.2f);
}

TEST_F(Page1, FactorSwitchedOnIsTheFirstFieldEdited) {
  EXPECT_EQ(run("click 50 4\ntext 2.5\nkey Enter\nkey Esc"), 3);
  EXPECT_EQ(rec().FactorFlag, 1);
  EXPECT_FLOAT_EQ(rec().GlobalFactor, 2.5f);
}

TEST_F(Page1, FactorSwitchedOffClearsItsRow) {
  rec().FactorFlag = 1;
  rec().GlobalFactor = 1.5f;
  EXPECT_EQ(run("expect-row 5 \"\"\nclick 50 4\nexpect-row 5 \"\"\nkey Esc"), 3);
  EXPECT_EQ(rec().FactorFlag, 0);
  EXPECT_NE(captured_cells(0, 53, 26).find("1.500"), std::string::npos) << captured_cells(0, 53, 26);
  EXPECT_EQ(captured_cells(1, 53, 26), std::string(26, ' '));
}

TEST_F(Page1, WeakenedSwitchGoesToTheNetValues) {
  rec().SectionB = 12.0f;
  rec().SectionH = 20.0f;
  const std::int32_t code = run("click 10 20\ntext 80\nkey Enter\ntext 70\nkey Enter\ntext 60\nkey Enter\nkey Enter");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(rec().NetSection, 1);
  EXPECT_EQ(rec().NetByPercent, 1);
  EXPECT_FLOAT_EQ(rec().NetArea, 80.0f);
  EXPECT_FLOAT_EQ(rec().NetInertiaY, 70.0f);
  EXPECT_FLOAT_EQ(rec().NetInertiaZ, 60.0f);
  EXPECT_TRUE(messages().empty());
}

TEST(Page1Helpers, KeyCharacterPositions) {
  const std::int32_t expected[15] = {35, 2, 4, 6, 7, 8, 10, 35, 35, 35, 35, 35, 32, 32, 32};
  for (std::int32_t g = 0; g <= 14; ++g) EXPECT_EQ(tes::Grdpos(g), expected[g]) << g;
}

TEST(Page1Helpers, CircleLimits) {
  tes::Arb1Zlt1 r;
  r.SectionKind = 2;
  r.SectionD = 20.0f;
  const tes::GrossValues g = tes::gross_values(r);
  EXPECT_FLOAT_EQ(tes::offered_gross(g.area, 2), 314.15f);
  EXPECT_FLOAT_EQ(tes::offered_gross(g.inertia_y, 0), 7853.0f);
  EXPECT_FLOAT_EQ(tes::offered_gross(g.inertia_z, 0), 7853.0f);
  // The value offered passes the limit it came from.
  EXPECT_FALSE(tes::offered_gross(g.area, 2) > g.area);
}

TEST(Page1Helpers, RectangleLimits) {
  tes::Arb1Zlt1 r;
  r.SectionKind = 1;
  r.SectionB = 12.0f;
  r.SectionH = 20.0f;
  const tes::GrossValues g = tes::gross_values(r);
  EXPECT_FLOAT_EQ(g.area, 240.0f);
  EXPECT_FLOAT_EQ(tes::offered_gross(g.inertia_y, 0), 8000.0f);
  EXPECT_FLOAT_EQ(tes::offered_gross(g.inertia_z, 0), 2880.0f);
}

TEST_F(Page1, DimchkRules) {
  struct Case {
    std::int32_t percent;
    float value;
    std::int32_t refused;
    int message;
  };
  const Case cases[] = {{1, 0.0f, 1, -16}, {1, 100.5f, 1, -16}, {1, 100.0f, 0, 0}, {1, -3.0f, 1, -16},
                        {0, 0.0f, 1, -4},  {0, 5000.0f, 0, 0}, {0, -1.0f, 1, -4}};
  for (const Case& c : cases) {
    shown_.clear();
    std::int32_t key = 7;
    EXPECT_EQ(tes::Dimchk(c.percent, c.value, key, 10), c.refused) << c.value;
    EXPECT_EQ(key, c.refused != 0 ? 10 : 7);
    EXPECT_EQ(messages(), c.refused != 0 ? std::vector<int>{c.message} : std::vector<int>{}) << c.value;
  }
}

TEST_F(Page1, CircleWithAbsoluteValuesIsLimitedByTheCircle) {
  rec().SectionKind = 2;
  rec().SectionD = 20.0f;
  rec().NetSection = 1;
  rec().NetByPercent = 0;
  const std::int32_t code = run("key Down\ntext 400\nkey Enter\nexpect-row 21 \"\"\nkey Enter\nkey Esc");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(messages(), (std::vector<int>{-21}));
  EXPECT_EQ(captured_cells(0, 35, 8), "  314.15");
  EXPECT_FLOAT_EQ(rec().NetArea, 314.15f);
}

// The status window of the listing step: the position name on row 8, the texts on rows 10
// and 11, row 11 cleared by line 3.
TEST_F(Page1, Listwin) {
  tes::compos.pos_name = "POS 7";
  std::int32_t line = 0;
  tes::Listwin("zl1ein.msk", 250, "Formatierung Eingabedaten", line);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(tes::rdmsk_status(), 0);
  EXPECT_NE(row_utf8(8).find("POS 7"), std::string::npos) << row_utf8(8);
  EXPECT_NE(row_utf8(8).find("Position:"), std::string::npos) << row_utf8(8);
  EXPECT_NE(row_utf8(10).find("Formatierung Eingabedaten"), std::string::npos) << row_utf8(10);
  EXPECT_EQ(cells(10, 33, 25), "Formatierung Eingabedaten");
  EXPECT_EQ(cells(8, 33, 5), "POS 7");
  std::int32_t clock = 0;
  tes::Lmgpma(2, 5, clock);
  EXPECT_EQ(clock, 1);
  // A longer text shows its first 25 characters.
  line = 2;
  tes::Listwin("zl1ein.msk", 250, "Lasten und Systemwerte der Stuetze", line);
  EXPECT_EQ(cells(11, 33, 26), "Lasten und Systemwerte de ");
  line = 2;
  tes::Listwin("zl1ein.msk", 250, "Lasten", line);
  EXPECT_NE(row_utf8(11).find("Lasten"), std::string::npos) << row_utf8(11);
  EXPECT_NE(row_utf8(10).find("Formatierung"), std::string::npos);
  line = 3;
  tes::Listwin("zl1ein.msk", 250, "", line);
  EXPECT_EQ(row_utf8(11).find("Lasten"), std::string::npos) << row_utf8(11);
}

}  // namespace
