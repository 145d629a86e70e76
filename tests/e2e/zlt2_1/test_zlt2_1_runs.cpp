// ZLT2_1 run headless as a program of its own on a demo installation, started by the
// manager or for one position, with a key script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_installation.h"
#include "p1_fixture.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "zlt2_golden.h"

namespace {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;
using p1test::write_file;

constexpr std::int32_t kDemoColumn = 5;  // MSTUETZE1's plan slot

class Zlt2_1Run : public e2etest::DemoInstallation<Zlt2_1Run> {
 public:
  static void set_up_suite() { make_template(ZLT2_1_EXE, "ZLT2_1", {"ZLT2_2", "STAPEL", "Lexor32", "KZMAN"}); }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    tes::ArbiRecord a = hand_over_record("MSTUETZE1", kDemoColumn);
    a.code = "F.092";
    a.ret_prog = "ZLT2_1.EXE";
    store_hand_over(a);
  }

  int run(const std::string& script, const std::string& args) {
    // A program that stops waiting for input must not hold up the tests.
    return start(script_variable(script), "timeout -s KILL 60 " + quoted(program_.string()) + " " + args);
  }
  fs::path column(int n) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat%04d.%03d", kDemoColumn, n);
    return project() / b;
  }
  std::string spawned() const { return read_file(root_ / "spawn.log"); }
  std::string boxes() const { return read_file(root_ / "shots" / "boxes.log") + read_file(root_ / "ostrel.log"); }
  std::string out() const { return read_file(root_ / "out.txt") + boxes(); }
};

// The record of a file of one framed record; false when it does not decode.
bool record_of(const std::string& file, tes::Arb1Zlt2& r) {
  std::vector<std::uint8_t> data;
  for (std::size_t at = 1; at + 1 < file.size();) {
    const auto n = static_cast<std::uint8_t>(file[at]);
    const std::size_t len = n == 0x81 ? 128 : n;
    if (at + 1 + len > file.size()) return false;
    data.insert(data.end(), file.begin() + static_cast<long>(at + 1), file.begin() + static_cast<long>(at + 1 + len));
    at += len + 2;
  }
  return tes::arb1_zlt2_decode(data, r) == tes::ARB1_OK;
}

TEST_F(Zlt2_1Run, StartedForAPositionSavesFromTheScreenChoice) {
  const std::string before = read_file(column(1));
  ASSERT_EQ(before.size(), 2030u);
  EXPECT_EQ(run("text 6\n", "MSTUETZE1"), 0) << out();
  const std::string after = read_file(column(1));
  ASSERT_EQ(after.size(), 2030u) << out();
  tes::Arb1Zlt2 want, got;
  ASSERT_TRUE(record_of(before, want));
  ASSERT_TRUE(record_of(after, got));
  // The record comes back as it was, with the captions of the installed mask file.
  want.CaptionDelete = got.CaptionDelete;
  want.CaptionInsert = got.CaptionInsert;
  want.CaptionUseHZ = got.CaptionUseHZ;
  want.CaptionDeflectionH = got.CaptionDeflectionH;
  want.CaptionDeflectionHZ = got.CaptionDeflectionHZ;
  EXPECT_EQ(got.CaptionDelete.str(), "L\x94sch ");
  EXPECT_EQ(tes::arb1_zlt2_encode(got), tes::arb1_zlt2_encode(want));
}

// A record that is missing, empty, cut short or of another length: a box, no screen, no
// temporary-save question, and data file 1 as it was.
TEST_F(Zlt2_1Run, AnUnreadableRecordEndsWithoutASave) {
  const std::string good = read_file(column(1));
  std::vector<std::uint8_t> data(1740, 0), longer(1997, 0);
  const auto f1740 = zlt2_test::framed(data), f1997 = zlt2_test::framed(longer);
  const std::vector<std::string> bad = {"", good.substr(0, 2029), std::string(f1740.begin(), f1740.end()),
                                        std::string(f1997.begin(), f1997.end())};
  for (std::size_t i = 0; i <= bad.size(); ++i) {
    SCOPED_TRACE(i);
    TearDown();
    SetUp();
    const bool missing = i == bad.size();
    if (missing) {
      fs::remove(column(1));
    } else {
      write_file(column(1), bad[i]);
    }
    EXPECT_EQ(run("", "MSTUETZE1"), 0) << out();
    if (missing) {
      EXPECT_FALSE(fs::exists(column(1)));
    } else {
      EXPECT_EQ(read_file(column(1)), bad[i]) << out();
    }
    const std::string shown = boxes();
    EXPECT_NE(shown.find("ARB1"), std::string::npos) << out();
    EXPECT_EQ(shown.find("dialog"), std::string::npos) << out();
    EXPECT_EQ(shown.find("tempor"), std::string::npos) << out();
  }
}

// A print run for one position: the input listing into data file 3, closed, then the
// viewer for the position.
TEST_F(Zlt2_1Run, APrintRunListsThePositionAndStartsTheViewer) {
  start_state(5);
  const std::string input = read_file(column(1));
  EXPECT_EQ(run("", "MSTUETZE1"), 0) << out();
  EXPECT_EQ(spawned().rfind("Lexor32\t", 0), 0u) << spawned() << out();
  EXPECT_NE(spawned().find("\t/pos\tMSTUETZE1"), std::string::npos) << spawned();
  ASSERT_TRUE(fs::exists(column(3))) << out();
  // The listing was complete, and closed, when the viewer was started: its sections are
  // there up to the buckling lengths.
  const std::string listing = read_file(column(3));
  EXPECT_NE(listing.find("Querschnittstyp"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Lastfall HZ"), std::string::npos) << listing;
  // The record is stored back as it was read, with the captions of the mask file.
  tes::Arb1Zlt2 before, after;
  ASSERT_TRUE(record_of(input, before));
  ASSERT_TRUE(record_of(read_file(column(1)), after));
  EXPECT_EQ(after.PartMaterial, before.PartMaterial);
  EXPECT_EQ(after.LoadSumH, before.LoadSumH);
  EXPECT_EQ(after.CaptionInsert.str(), "Einf\x81g.");
}

// Through the manager in one process: the edit of the position cancelled on screen 1,
// edited again and saved, then its print run; each pass takes the link table afresh, and
// no pass fails for it.
TEST_F(Zlt2_1Run, PassAfterPassInOneProcess) {
  // The manager's edit: the name, "no copy", the description and its end field, then the
  // screen choice.
  std::string edit = "text 2\nkey Enter\ntext MSTUETZE1\nkey Enter\nkey Enter\nkey Enter\n";
  for (int i = 0; i < 26; ++i) edit += "key Enter\n";
  // Page Up twice on b1 stays on screen 1; Esc leaves it, and the temporary save is refused.
  const std::string keys = "on-end fail\n" + edit + "text 1\nkey PgUp\nkey PgUp\nkey Esc\nanswer 2\n" + edit + "text 6\n" +
                           "text 4\nkey Enter\ntext MSTUETZE1\nkey Enter\n";
  EXPECT_EQ(run(keys, ""), 0) << out();
  EXPECT_EQ(boxes().find("Speicher"), std::string::npos) << out();
  EXPECT_NE(spawned().find("Lexor32"), std::string::npos) << spawned() << out();
  tes::Arb1Zlt2 r;
  ASSERT_TRUE(record_of(read_file(column(1)), r)) << out();
  EXPECT_EQ(r.PartMaterial[1], 9);
}

// The manager's compute action hands the position over to ZLT2_2, started by its bare name.
TEST_F(Zlt2_1Run, ComputeStartsTheCalculationProgram) {
  EXPECT_EQ(run("on-end fail\ntext 3\nkey Enter\ntext MSTUETZE1\nkey Enter\nkey PgDn\n", ""), 0) << out();
  const std::vector<std::string> starts = p1test::text_lines(spawned());
  ASSERT_FALSE(starts.empty()) << out();
  EXPECT_EQ(starts.back(), "ZLT2_2") << spawned();
}

// F11 on screen 3 saves temporarily with the screen reached; the next edit of the position
// offers only screens 1 to 3: 6, 5 and 4 are refused, 3 opens the load case table.
TEST_F(Zlt2_1Run, F11OnScreenThreeLimitsTheScreenChoice) {
  EXPECT_EQ(run("text 3\nkey F11\nkey Esc\n", "MSTUETZE1"), 0) << out();
  const std::string plan = read_file(project() / "PLANN");
  ASSERT_GE(plan.size(), 5u * 400u);
  EXPECT_EQ(plan.substr(4 * 400 + 85, 10), "    3    1") << out();
  EXPECT_EQ(run("text 6\ntext 5\ntext 4\ntext 3\nshot page\nkey Esc\n", "MSTUETZE1"), 0) << out();
  const std::string page = read_file(root_ / "shots" / "page.txt");
  EXPECT_NE(page.find("Lasten des Lastfalls H"), std::string::npos) << page;
}

// A new position from the manager's first entry: screen 1 and 2 as they stand, one load
// of N -50 on screen 3, the length 3.0 on screen 5 (no system screen), then the save.
TEST_F(Zlt2_1Run, ANewPositionIsEnteredAndSaved) {
  std::string keys = "on-end fail\nkey 1\nkey Enter\ntext MPOS1\nkey Enter\nkey Enter\n";
  for (int i = 0; i < 26; ++i) keys += "key Enter\n";  // the description and its end field
  keys += "key PgDn\nkey Enter\nkey PgDn\nkey Enter\n";
  keys += "text Last\nkey Enter\ntext -50\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey PgDn\nkey Enter\n";
  keys += "text 3\nkey Enter\nkey PgDn\nkey Enter\nkey Esc\n";
  EXPECT_EQ(run(keys, ""), 0) << out();
  const fs::path stored = project() / "dat0012.001";
  ASSERT_TRUE(fs::exists(stored)) << out();
  const std::string file = read_file(stored);
  ASSERT_EQ(file.size(), 2030u);
  tes::Arb1Zlt2 r;
  ASSERT_TRUE(record_of(file, r));
  EXPECT_EQ(r.SectionType, 1);
  EXPECT_EQ(r.PartMaterial, (std::array<std::int32_t, 3>{3, 3, 3}));
  EXPECT_FLOAT_EQ(r.PartE[0], 10000.0f);
  EXPECT_EQ(r.ConnectionType, 1);
  EXPECT_EQ(r.NailText.str(), "18 x  35  ");  // the automatic nail without part sizes
  EXPECT_EQ(r.LoadCountH, 1);
  EXPECT_EQ(r.LoadSumH, (tes::LoadSums{-50, 0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(r.ColumnLength, 3.0f);
  EXPECT_FLOAT_EQ(r.BucklingLengthY1, 3.0f);
  EXPECT_FLOAT_EQ(r.BucklingLengthZ1, 3.0f);
  EXPECT_TRUE(fs::exists(project() / "dat0012.016"));
  const std::string plan = read_file(project() / "PLANN");
  ASSERT_GE(plan.size(), 10u * 400u);
  EXPECT_EQ(plan.substr(11 * 400 + 345, 21), "MPOS1           F.092");
}

}  // namespace
