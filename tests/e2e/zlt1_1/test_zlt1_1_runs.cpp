// ZLT1_1 run headless as a program of its own on a demo installation, started for one
// position with a key script.
#include <gtest/gtest.h>

#include <algorithm>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "column_record.h"
#include "call_counts.h"
#include "demo_installation.h"
#include "p1_fixture.h"
#include "rt/codepage.h"
#include "timber/common/arb1_record.h"

namespace {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;
using p1test::write_file;

class Zlt1_1Run : public e2etest::DemoInstallation<Zlt1_1Run> {
 public:
  static void set_up_suite() { make_template(ZLT1_1_EXE, "ZLT1_1", {"ZLT1_2", "STAPEL", "Lexor32", "KZMAN"}); }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    hand_over();
  }

  // The hand-over file as the suite's main program leaves it for position 1.
  void hand_over(const std::string& name = "STUETZE1", std::int32_t number = 1) {
    store_hand_over(hand_over_record(name, number));
  }

  int run(const std::string& script, const std::string& args) {
    // A program that stops waiting for input must not hold up the tests.
    return start(script_variable(script), "timeout -s KILL 60 " + quoted(program_.string()) + " " + args);
  }
  std::string spawned() const { return read_file(root_ / "spawn.log"); }
  std::string boxes() const { return read_file(root_ / "shots" / "boxes.log") + read_file(root_ / "ostrel.log"); }
  std::string out() const { return read_file(root_ / "out.txt") + boxes(); }
  // After a run that left page 2 of the new position: the question after the cancelled
  // page was asked, and position 8 holds the record as page 2 left it.
  void stored_page_two() const;
};

// The record's data bytes from a file of one framed record.
tes::Arb1Zlt1 record_of(const std::string& file) {
  std::vector<std::uint8_t> data;
  for (std::size_t at = 1; at + 1 < file.size();) {
    const auto n = static_cast<std::uint8_t>(file[at]);
    const std::size_t len = n == 0x81 ? 128 : n;
    data.insert(data.end(), file.begin() + static_cast<long>(at + 1), file.begin() + static_cast<long>(at + 1 + len));
    at += len + 2;
  }
  tes::Arb1Zlt1 r;
  EXPECT_EQ(tes::arb1_decode(data, r), tes::ARB1_OK);
  return r;
}

void Zlt1_1Run::stored_page_two() const {
  EXPECT_NE(boxes().find("dialog 112"), std::string::npos) << out();
  const fs::path stored = project() / "dat0012.001";
  ASSERT_TRUE(fs::exists(stored)) << out();
  const tes::Arb1Zlt1 r = record_of(read_file(stored));
  EXPECT_EQ(r.GradeNumber, 5);
  EXPECT_EQ(r.LoadCountH, 1);
  EXPECT_EQ(r.LoadSumH[0], -50.0f);
}

TEST_F(Zlt1_1Run, StartedForAPositionSavesFromTheJumpPage) {
  const std::string before = read_file(file(1));
  ASSERT_EQ(before.size(), 1770u);
  EXPECT_EQ(run("text 5\n", "STUETZE1"), 0) << out();
  const std::string after = read_file(file(1));
  ASSERT_EQ(after.size(), 1770u) << out();
  // The record comes back as it was, with the captions of the current mask file.
  tes::Arb1Zlt1 want = record_of(before);
  tes::arb1_set_captions(want, {"L\x94sch", "Einf\x81g.", "Zusatzl. HZ", "Verformung pr\x81" "fen (H)",
                                "Verformung pr\x81" "fen (HZ)"});
  const auto bytes = tes::arb1_encode(want);
  const auto got = tes::arb1_encode(record_of(after));
  EXPECT_EQ(got, bytes) << out();
}

TEST_F(Zlt1_1Run, AnUnreadableRecordEndsWithoutASaveOrATemporarySaveQuestion) {
  for (std::size_t cut : {std::size_t{0}, std::size_t{100}, std::size_t{1769}}) {
    SCOPED_TRACE(cut);
    TearDown();
    SetUp();
    const std::string bytes = read_file(file(1)).substr(0, cut);
    write_file(file(1), bytes);
    EXPECT_EQ(run("", "STUETZE1"), 0) << out();
    EXPECT_EQ(read_file(file(1)), bytes) << out();
    const std::string shown = boxes();
    EXPECT_NE(shown.find("ARB1"), std::string::npos) << out();
    EXPECT_EQ(shown.find("dialog"), std::string::npos) << out();
    EXPECT_EQ(shown.find("tempor"), std::string::npos) << out();
  }
}

// An old record: the notice, then the jump page; saved in the current numbering.
TEST_F(Zlt1_1Run, AnOldRecordIsRenumberedAndStoredSo) {
  tes::Arb1Zlt1 old = record_of(read_file(file(1)));
  old.RenumberedFlag = 0;
  old.GradeNumber = 7;
  const auto data = tes::arb1_encode(old);
  std::string framed(1, '\x4B');
  for (std::size_t at = 0; at < data.size(); at += 128) {
    const std::size_t n = std::min<std::size_t>(128, data.size() - at);
    const char len = n == 128 && at + n < data.size() ? '\x81' : static_cast<char>(n);
    framed += len;
    framed.append(reinterpret_cast<const char*>(data.data() + at), n);
    framed += len;
  }
  write_file(file(1), framed + '\x82');
  ASSERT_EQ(record_of(read_file(file(1))).GradeNumber, 7);
  EXPECT_EQ(run("shot notice\nkey Enter\ntext 5\n", "STUETZE1"), 0) << out();
  EXPECT_NE(read_file(root_ / "shots" / "notice.txt").find("Hinweis"), std::string::npos)
      << read_file(root_ / "shots" / "notice.txt");
  const tes::Arb1Zlt1 r = record_of(read_file(file(1)));
  EXPECT_EQ(r.GradeNumber, 13);
  EXPECT_EQ(r.GradeKind, 3);
  EXPECT_EQ(r.HardwoodLetter.str(), "B");
  EXPECT_EQ(r.RenumberedFlag, 1);
}

// A print run for one position: the input listing into data file 3, then the viewer.
TEST_F(Zlt1_1Run, APrintRunListsThePositionAndStartsTheViewer) {
  start_state(5);
  const std::string input = read_file(file(1));
  EXPECT_EQ(run("", "STUETZE1"), 0) << out();
  EXPECT_NE(spawned().find("Lexor32"), std::string::npos) << spawned() << out();
  const std::string listing = read_file(file(3));
  EXPECT_NE(listing.find("STUETZE1"), std::string::npos) << listing;
  EXPECT_EQ(record_of(read_file(file(1))).GradeNumber, record_of(input).GradeNumber);
}

// Nothing to list: a box, no viewer, and the run for the one position ends.
TEST_F(Zlt1_1Run, APrintRunOfAnUnreadableRecordStartsNoViewer) {
  start_state(5);
  write_file(file(1), read_file(file(1)).substr(0, 100));
  EXPECT_EQ(run("", "STUETZE1"), 0) << out();
  EXPECT_EQ(spawned().find("Lexor32"), std::string::npos) << spawned();
  EXPECT_NE(boxes().find("ARB1"), std::string::npos) << out();
  EXPECT_EQ(read_file(file(1)).size(), 100u);
}

// A record holding a value that is not a number is neither listed nor stored: a box names
// the value as the input page labels it, and no viewer starts.
TEST_F(Zlt1_1Run, APrintRunOfARecordHoldingNaNNamesTheValueAndStartsNoViewer) {
  start_state(5);
  tes::Arb1Zlt1 r = record_of(read_file(file(1)));
  r.SectionH = std::numeric_limits<float>::quiet_NaN();
  e2etest::write_column_record(file(1), r);
  const std::string input = read_file(file(1));
  EXPECT_EQ(run("", "STUETZE1"), 0) << out();
  EXPECT_EQ(spawned().find("Lexor32"), std::string::npos) << spawned();
  EXPECT_NE(boxes().find("Ung\xC3\xBCltiger Eingabewert: H\xC3\xB6he h (Seite 1) ist keine Zahl."), std::string::npos)
      << out();
  EXPECT_TRUE(read_file(file(1)) == input) << "data file 1 changed";
  EXPECT_FALSE(fs::exists(file(3)) && read_file(file(3)).find("STUETZE1") != std::string::npos) << "listed";
}

// The manager's first entry, the name and the description of a new position, page 1 with
// grade 5 (row 8 of the grade list), height 20 and width 12, and on page 2 one load N -50,
// Qy 5, Qz 0, My 5, Mz 0 and the deflection switch.
std::string new_position_to_page_two() {
  std::string keys = "key 1\nkey Enter\ntext STUETZE9\nkey Enter\nkey Enter\n";
  for (int i = 0; i < 26; ++i) keys += "key Enter\n";  // the description and its end field
  keys += "click 20 8\ntext 20\nkey Enter\ntext 12\nkey Enter\nkey Enter\n";
  return keys + "text Eigengewicht\nkey Enter\ntext -50\nkey Enter\ntext 5\nkey Enter\nkey Enter\ntext 5\n"
                "key Enter\nkey Enter\nkey Alt+E\n";
}

// A new position entered on the pages, from the manager's first entry to the save.
TEST_F(Zlt1_1Run, ANewPositionIsEnteredAndSaved) {
  std::string keys = new_position_to_page_two() + "key PgDn\nkey Enter\n";
  // Page 3: length 3.0, support cases 2 and 2 as they stand; page 4: the derived lengths.
  keys += "text 3\nkey Enter\nkey PgDn\nkey Enter\nshot page4\nkey PgDn\nkey Enter\n";
  EXPECT_EQ(run(keys, ""), 0) << out();
  const fs::path stored = project() / "dat0012.001";
  ASSERT_TRUE(fs::exists(stored)) << out();
  const std::string file = read_file(stored);
  ASSERT_EQ(file.size(), 1770u);
  const tes::Arb1Zlt1 r = record_of(file);
  EXPECT_EQ(r.GradeNumber, 5);
  EXPECT_EQ(r.GradeKind, 1);
  EXPECT_EQ(r.GradeShortName.str(), "S13 ");
  EXPECT_EQ(r.RenumberedFlag, 1);
  EXPECT_EQ(r.SectionKind, 1);
  EXPECT_EQ(r.SectionH, 20.0f);
  EXPECT_EQ(r.SectionB, 12.0f);
  EXPECT_EQ(r.LoadCountH, 1);
  EXPECT_EQ(r.LoadNameH[0].str(), tes::LoadNames::value_type("Eigengewicht").str());
  EXPECT_EQ(r.LoadH[0][0], -50.0f);
  EXPECT_EQ(r.LoadH[1][0], 5.0f);
  EXPECT_EQ(r.LoadH[3][0], 5.0f);
  EXPECT_EQ(r.LoadSumH, (tes::LoadSums{-50.0f, 5.0f, 0.0f, 5.0f, 0.0f}));
  EXPECT_EQ(r.UseHZ, 0);
  EXPECT_EQ(r.DeflectionH, 1);
  EXPECT_EQ(r.ColumnLength, 3.0f);
  EXPECT_EQ(r.SupportCaseY, 2);
  EXPECT_EQ(r.SupportCaseZ, 2);
  // Page 4 derived the lengths once from the support cases; no moment about z.
  EXPECT_EQ(r.BucklingLengthsSet, 1);
  EXPECT_EQ(r.BucklingLengthY1, 3.0f);
  EXPECT_EQ(r.BucklingLengthZ1, 3.0f);
  EXPECT_EQ(r.BucklingLengthZ2, 3.0f);
  EXPECT_EQ(r.BucklingLengthY2, 0.0f);
  EXPECT_EQ(r.SketchLinesOff, 0);
  // The plan file holds the new position.
  const std::string plan = read_file(project() / "PLANN");
  EXPECT_NE(plan.find("STUETZE9"), std::string::npos);
}

// Esc on page 2 and the temporary save: the record as it stood is stored, and the next
// edit of the position offers only the pages up to page 2.
TEST_F(Zlt1_1Run, ATemporarySaveKeepsTheInputAndThePageReached) {
  EXPECT_EQ(run(new_position_to_page_two() + "key Esc\nanswer 1\nkey Esc\n", ""), 0) << out();
  stored_page_two();

  // The start state of the installation (edit a stored position) and the hand-over file.
  fs::copy_file(template_ / "home" / "drives" / "c" / "TESSARO" / "P1W" / "stapcom", p1w() / "stapcom",
                fs::copy_options::overwrite_existing);
  hand_over("STUETZE9", 8);
  // 5, 4 and 3 are not offered; 2 opens page 2.
  EXPECT_EQ(run("text 5\ntext 4\ntext 3\ntext 2\nshot page\nkey Esc\n", "STUETZE9"), 0) << out();
  const std::string page = read_file(root_ / "shots" / "page.txt");
  EXPECT_NE(page.find("Lasten des Lastfalls H"), std::string::npos) << page;
}

// F11 on page 2 saves temporarily at once: the record as it stands and the page reached go
// into the project; the question after the cancelled page, answered "no", changes nothing.
TEST_F(Zlt1_1Run, F11OnAPageSavesTemporarily) {
  EXPECT_EQ(run(new_position_to_page_two() + "key F11\nkey Esc\nanswer 2\nkey Esc\n", ""), 0) << out();
  stored_page_two();
  // Plan values 14 and 15 of record 12: the page reached and the temporary save.
  const std::string plan = read_file(project() / "PLANN");
  ASSERT_GE(plan.size(), 10u * 400u);
  EXPECT_EQ(plan.substr(11 * 400 + 85, 10), "    2    1");
}

// Started and ended at once a second time, the input program writes its control files
// stapcom and LPOSN with the bytes they hold since the first time (which entered the
// program in them): neither is replaced (same inode and time), and nothing is flushed or
// renamed.
TEST_F(Zlt1_1Run, StartedAndEndedAtOnceRewritesNothing) {
  ASSERT_EQ(run("key Esc\n", ""), 0) << out();
  const auto before = e2etest::tree_state(home_);
  const std::string calls = (root_ / "calls").string();
  ASSERT_EQ(start(script_variable("key Esc\n") + " TES_CALLS=" + quoted(calls), quoted(program_.string())), 0) << out();
  const auto after = e2etest::tree_state(home_);
  for (const char* f : {"drives/c/TESSARO/P1W/stapcom", "drives/c/TESSARO/W1/D1/LPOSN"}) {
    SCOPED_TRACE(f);
    ASSERT_EQ(before.count(f), 1u);
    ASSERT_EQ(after.count(f), 1u);
    EXPECT_TRUE(after.at(f) == before.at(f));
  }
  // Only the version register's record is written in place on every start, with the
  // bytes it holds.
  EXPECT_EQ(e2etest::changed_entries(before, after), std::vector<std::string>{"drives/c/TESSARO/P1W/versv"});
  EXPECT_TRUE(std::get<0>(after.at("drives/c/TESSARO/P1W/versv")) == std::get<0>(before.at("drives/c/TESSARO/P1W/versv")));
  const std::map<std::string, int> made = e2etest::calls_of(calls, "ZLT1_1");
  ASSERT_FALSE(made.empty()) << read_file(calls);
  EXPECT_EQ(made.at("fsync"), 0) << read_file(calls);
  EXPECT_EQ(made.at("rename"), 0) << read_file(calls);
}

// The first start and end on a new installation enters the program in stapcom and
// changes LPOSN: both are replaced, LPOSN as user data (the file and its folder flushed),
// the control file stapcom, which every run writes afresh, without flushing the program
// folder.
TEST_F(Zlt1_1Run, TheFirstStartReplacesTheControlFileWithoutFlushingItsFolder) {
  const auto before = e2etest::tree_state(home_);
  const std::string calls = (root_ / "calls").string();
  ASSERT_EQ(start(script_variable("key Esc\n") + " TES_CALLS=" + quoted(calls), quoted(program_.string())), 0) << out();
  const auto after = e2etest::tree_state(home_);
  const std::vector<std::string> changed = e2etest::changed_entries(before, after);
  for (const char* f : {"drives/c/TESSARO/P1W/stapcom", "drives/c/TESSARO/W1/D1/LPOSN"})
    EXPECT_NE(std::find(changed.begin(), changed.end(), f), changed.end()) << f;
  const std::map<std::string, int> made = e2etest::calls_of(calls, "ZLT1_1");
  ASSERT_FALSE(made.empty()) << read_file(calls);
  EXPECT_EQ(made.at("rename"), 2) << read_file(calls);
  EXPECT_EQ(made.at("fsync"), 3) << read_file(calls);  // stapcom, LPOSN and LPOSN's folder
}

}  // namespace

// The frame's menu worked from the keyboard on the position manager: F10 opens the first
// popup, Left wraps round to "Hilfe"; each item shows its key right-aligned. Alt alone
// and the underlined letters choose the about box.
TEST_F(Zlt1_1Run, TheMenuOpensFromTheKeyboardAndShowsTheKeys) {
  const std::string keys =
      "key F10\nshot datei\nkey Left\nshot hilfe\nkey Esc\nkey Esc\n"
      "key LAlt\nkey H\nkey I\nanswer OK\nkey Esc\n";
  EXPECT_EQ(run(keys, ""), 0) << out();
  std::vector<std::string> datei;
  std::istringstream rows(read_file(root_ / "shots" / "datei.txt"));
  for (std::string r; std::getline(rows, r);) datei.push_back(r);
  const std::string hilfe = read_file(root_ / "shots" / "hilfe.txt");
  ASSERT_GE(datei.size(), 4u) << read_file(root_ / "shots" / "datei.txt");
  EXPECT_EQ(datei[1].substr(0, 28), "  Projekt wechseln...  F12  ");
  EXPECT_EQ(datei[2].substr(0, 28), "  Positionen           F11  ");
  EXPECT_EQ(datei[3].substr(0, 28), "  Beenden                   ");
  EXPECT_NE(hilfe.find("Hilfe zum Feld    F1  "), std::string::npos) << hilfe;
  EXPECT_NE(hilfe.find("Eingabehilfe  Strg+I  "), std::string::npos) << hilfe;
  EXPECT_EQ(hilfe.find("\\t"), std::string::npos);
  const std::string log = boxes();
  EXPECT_NE(log.find("menu \"Hilfe\" -> closed\n"), std::string::npos) << log;
  EXPECT_NE(log.find("menu \"Hilfe\" -> 127 \"&Info über Tessaro...\"\ndialog 103"), std::string::npos) << log;
}

// The description editor's hint names what its keys do: Esc cancels the typed lines (the
// new position is not made), Page Down goes to the end, where Enter goes on to page 1.
TEST_F(Zlt1_1Run, TheDescriptionHintSaysWhatTheKeysDo) {
  const std::string to_description = "key 1\nkey Enter\ntext STUETZE9\nkey Enter\nkey Enter\nshot desc\ntext Zeile eins\n";
  EXPECT_EQ(run(to_description + "key Esc\nshot after\nkey Esc\n", ""), 0) << out();
  std::vector<std::string> rows;
  std::istringstream text(read_file(root_ / "shots" / "desc.txt"));
  for (std::string r; std::getline(text, r);) rows.push_back(r);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[22].substr(0, 62), "   Pfeiltasten: Zeile wählen, Bild ab: zum Ende, Esc: Abbruch");
  EXPECT_NE(read_file(root_ / "shots" / "after.txt").find("Positionsverwaltung"), std::string::npos);
  EXPECT_FALSE(fs::exists(project() / "dat0012.000"));
  EXPECT_FALSE(fs::exists(project() / "dat0012.001"));

  EXPECT_EQ(run(to_description + "key PgDn\nkey PgDn\nkey Enter\nshot page1\nkey Esc\nanswer 2\nkey Esc\n", ""), 0)
      << out();
  EXPECT_NE(read_file(root_ / "shots" / "page1.txt").find("Holzg\xc3\xbcte, Beiwert und Querschnitt"), std::string::npos)
      << read_file(root_ / "shots" / "page1.txt");
}

// The copy option of the open dialog says J/N as its field and its list show them.
TEST_F(Zlt1_1Run, TheCopyPromptUsesTheWordsOfItsField) {
  EXPECT_EQ(run("key 2\nkey Enter\ntext STUETZE1\nkey Enter\nshot copy\nkey Esc\nkey Esc\n", ""), 0) << out();
  const std::string copy = read_file(root_ / "shots" / "copy.txt");
  EXPECT_NE(copy.find("Position kopieren (J/N) :        N    JA"), std::string::npos) << copy;
  EXPECT_NE(copy.find(" NEIN "), std::string::npos) << copy;
  EXPECT_EQ(copy.find("(0/1)"), std::string::npos);
}
