// The position-selection dialog driven by key scripts: the position, record and key digit
// it returns and what its window shows.
#include <string>

#include "ausw_fixture.h"
#include "framework/screen/screen.h"

namespace ausw_test {
namespace {

class Dialog : public AuswTest {
 protected:
  void SetUp() override {
    AuswTest::SetUp();
    plan('D', 9, {{"  0", "STUETZE", "F.086"}, {"  1", "FUND1", "F.105"}, {"  0", "FUND2", "F.105"},
                  {"AB3", "WAND", "F.105"}, {"  1", "FELD", "F.105"}});
    project_name('D', 9, "Wohnhaus");
    plan('D', 10, {{"  1", "STREIFEN", "F.105"}});  // no name file
    plan('E', 2, {{"  1", "FUND9", "F.105"}});
    project_name('E', 2, "Halle");
  }
  struct Result {
    char drive;
    std::int32_t project;
    std::string name;
    std::int32_t record, flag;
  };
  Result run(char drive, std::int32_t project) {
    Result r{drive, project, "", -1, -1};
    rt::Chars<16> name("vorher");
    tes::AUSW_POS(r.drive, r.project, name, r.record, r.flag);
    r.name = name.trimmed();
    EXPECT_EQ(script_left(), 0u);
    return r;
  }
};

TEST_F(Dialog, ChoosingAPositionReturnsItsRecordAndKeyDigit) {
  script("text FUND1\nkey Enter\nexpect-row 17 \"\"\nkey Enter");
  const Result r = run('D', 9);
  EXPECT_EQ(r.drive, 'D');
  EXPECT_EQ(r.project, 9);
  EXPECT_EQ(r.name, "FUND1");
  EXPECT_EQ(r.record, 2);
  EXPECT_EQ(r.flag, 1);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("Kennung setzen"), std::string::npos) << captured()[0];
}

TEST_F(Dialog, APositionWithoutKeyDigitShowsSoAndHasNoButton) {
  script("text FUND2\nkey Enter\nexpect-row 17 \"\"\nkey Enter");
  const Result r = run('D', 9);
  EXPECT_EQ(r.record, 3);
  EXPECT_EQ(r.flag, 0);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("Position ohne Kennung"), std::string::npos) << captured()[0];
}

TEST_F(Dialog, TheFlagButtonTogglesOnlyForKeyDigitOne) {
  struct Case {
    const char* position;
    int presses;
    std::int32_t record, flag;
  } cases[] = {{"FUND1", 1, 2, 0}, {"FUND1", 2, 2, 1}, {"WAND", 1, 4, 3}, {"WAND", 2, 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.position) + " " + std::to_string(c.presses));
    std::string keys = std::string("text ") + c.position + "\nkey Enter\n";
    for (int i = 0; i < c.presses; ++i) keys += "key Alt+K\n";
    script(keys + "key Enter");
    const Result r = run('D', 9);
    EXPECT_EQ(r.record, c.record);
    EXPECT_EQ(r.flag, c.flag);
  }
}

TEST_F(Dialog, ANameNotListedBeepsAndAsksAgain) {
  script("text FUND7\nkey Enter\ntext FUND2\nkey Enter\nkey Enter");
  const int before = beeps();
  const Result r = run('D', 9);
  EXPECT_GT(beeps(), before);
  EXPECT_EQ(r.record, 3);
}

// The offered list is one the user must choose from: a pattern typed over it is refused like
// any name that is not an entry, and the field is asked again.
TEST_F(Dialog, APatternTypedOverTheOfferedListIsRefused) {
  script("text F*\nkey Enter\ntext FELD\nkey Enter\nkey Enter");
  const int before = beeps();
  const Result r = run('D', 9);
  EXPECT_GT(beeps(), before);
  EXPECT_EQ(r.name, "FELD");
  EXPECT_EQ(r.record, 5);
}

TEST_F(Dialog, APlanFileWithoutFootingPositionsShowsTheEmptyListText) {
  plan('D', 9, {{"  1", "STUETZE", "F.086"}, {"  1", "FUND1", "F.086"}});
  script("expect-row 17 \"\"\ntext FUND1\nkey Enter\nkey Esc");
  const int before = beeps();
  const Result r = run('D', 9);
  EXPECT_EQ(r.record, 0);
  EXPECT_EQ(r.name, "");
  EXPECT_GT(beeps(), before);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("keine Position vorhanden"), std::string::npos) << captured()[0];
}

TEST_F(Dialog, AFixedProjectWithoutNameFileIsShownUnbekannt) {
  script("expect-row 10 \"\"\nexpect-row 12 \"\"\ntext STREIFEN\nkey Enter\nkey Enter");
  const Result r = run('D', 10);
  EXPECT_EQ(r.record, 1);
  ASSERT_EQ(captured().size(), 2u);
  EXPECT_EQ(captured()[0].substr(26, 1), "D");
  EXPECT_EQ(captured()[1].substr(26, 9), "unbekannt");
}

TEST_F(Dialog, TheProjectButtonMakesDriveAndProjectSelectable) {
  // The button, the drive kept, project 10 by its name "unbekannt", a position of it.
  script("key Alt+P\nkey Enter\ntext unbekannt\nkey Enter\ntext STREIFEN\nkey Enter\nkey Enter");
  const Result r = run('D', 9);
  EXPECT_EQ(r.drive, 'D');
  EXPECT_EQ(r.project, 10);
  EXPECT_EQ(r.record, 1);
  EXPECT_EQ(r.name, "STREIFEN");
}

TEST_F(Dialog, TheListsOfferTheDrivesTheProjectsAndThePositions) {
  script("key Alt+P\nexpect-row 10 \"\"\nexpect-row 11 \"\"\nkey Enter\nexpect-row 14 \"\"\nexpect-row 15 \"\"\nkey Enter\n"
         "expect-row 12 \"\"\nexpect-row 15 \"\"\nkey Esc");
  run('D', 9);
  ASSERT_EQ(captured().size(), 6u);
  // The drives with plan files from column 34, the letter in brackets.
  EXPECT_EQ(captured()[0].substr(33, 7), " [-D-] ");
  EXPECT_EQ(captured()[1].substr(33, 7), " [-E-] ");
  // The projects of drive D by their names from row 14, then its positions from row 12.
  EXPECT_EQ(captured()[2].substr(26, 10), " Wohnhaus ");
  EXPECT_EQ(captured()[3].substr(26, 11), " unbekannt ");
  EXPECT_EQ(captured()[4].substr(44, 7), " FUND1 ");
  EXPECT_EQ(captured()[5].substr(44, 6), " FELD ");
}

// Fourteen drives with plan files: twelve are shown, and scrolling the list fills its
// entries from the new first one.
TEST_F(Dialog, TheDriveListScrollsOverMoreThanTwelveDrives) {
  for (char d = 'F'; d <= 'Q'; ++d) plan(d, 1, {});
  std::string keys = "key Alt+P\nexpect-row 10 \"\"\nexpect-row 21 \"\"\n";
  for (int i = 0; i < 13; ++i) keys += "key Down\n";
  script(keys + "expect-row 10 \"\"\nexpect-row 21 \"\"\nkey Esc");
  run('D', 9);
  ASSERT_EQ(captured().size(), 4u);
  // D, E, F .. Q: D to O shown, then, two entries on, F to Q.
  EXPECT_EQ(captured()[0].substr(33, 7), " [-D-] ");
  EXPECT_EQ(captured()[1].substr(33, 7), " [-O-] ");
  EXPECT_EQ(captured()[2].substr(33, 7), " [-F-] ");
  EXPECT_EQ(captured()[3].substr(33, 7), " [-Q-] ");
}

TEST_F(Dialog, AnotherDriveClearsThePositionAndAsksForItsProject) {
  script("key Alt+P\ntext E\nkey Enter\ntext Halle\nkey Enter\ntext FUND9\nkey Enter\nkey Enter");
  const Result r = run('D', 9);
  EXPECT_EQ(r.drive, 'E');
  EXPECT_EQ(r.project, 2);
  EXPECT_EQ(r.record, 1);
  EXPECT_EQ(r.name, "FUND9");
}

TEST_F(Dialog, EscLeavesWithoutAPositionAndPutsThePageBack) {
  tes::Fnw(10, 12, 30, "eine Zeile der Seite darunter ");
  const std::string before = row(12);
  script("expect-row 12 \"\"\nkey Esc");
  const Result r = run('D', 9);
  EXPECT_EQ(r.record, 0);
  EXPECT_EQ(r.flag, 0);
  EXPECT_EQ(r.name, "");
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].substr(26, 8), "Wohnhaus");  // the dialog over the page
  EXPECT_EQ(row(12), before);
}

}  // namespace
}  // namespace ausw_test
