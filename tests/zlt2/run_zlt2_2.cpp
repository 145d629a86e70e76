// The stand-in of the multi-part column's calculation program run headless as a program of
// its own on a demo installation: its lock, hand-over file, note in the listing, findings
// and next program, and that it leaves the plan file alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_installation.h"
#include "framework/project/stap.h"
#include "ostrel/locks.h"
#include "p1_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "timber/zlt2/arb1_zlt2_record.h"

namespace {

namespace fs = std::filesystem;
using e2etest::kFolder;
using p1test::quoted;
using p1test::read_file;

// A record that passes every check: type 1, grade 3 for both parts, one load case.
tes::Arb1Zlt2 good_record() {
  tes::Arb1Zlt2 r;
  r.PartMaterial = {3, 3, 3};
  r.SectionType = 1;
  r.ConnectionType = 1;
  r.SupportCaseY = r.SupportCaseZ = 2;
  r.LoadShapeY1 = r.LoadShapeZ1 = r.LoadShapeY2 = r.LoadShapeZ2 = 2;
  r.NailOption = 1;
  r.MaterialFileFlag = 1;
  r.GlobalFactor = 1.0f;
  r.PartE.fill(10000.0f);
  for (std::size_t c = 1; c <= 3; ++c) r.PartStress[c][0] = 10.0f;
  r.PartB1 = r.PartB2 = 12.0f;
  r.PartH1 = r.PartH2 = 20.0f;
  r.LoadCountH = 1;
  r.LoadH[0][0] = -50.0f;
  r.LoadSumH[0] = -50.0f;
  return r;
}

class Zlt2_2Run : public e2etest::DemoInstallation<Zlt2_2Run> {
 public:
  static void set_up_suite() { make_template(ZLT2_2_EXE, "ZLT2_2", {"STAPEL", "Lexor32"}); }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    write_record(good_record());
    fs::remove(file(16));
    hand_over();
    plan_ = read_file(project() / "PLANN");
  }
  void write_record(const tes::Arb1Zlt2& r) {
    fs::remove(file(1));
    rt::OpenSpec s;
    s.host_path = file(1).string();
    s.status = rt::OpenStatus::New;
    s.form = rt::Form::Unformatted;
    ASSERT_TRUE(rt::open(61, s).ok());
    ASSERT_EQ(tes::arb1_zlt2_write(61, r), tes::ARB1_OK);
    rt::close(61);
  }
  // The hand-over file as the compute action writes it for position 1 of code F.092.
  void hand_over() {
    tes::ArbiRecord a = hand_over_record("STUETZE1", 1);
    a.code = "F.092";
    a.ret_prog = "ZLT2_1.EXE";
    store_hand_over(a);
    if (HasFatalFailure()) return;
    ASSERT_EQ(tes::Stapwr(13, a.name, a.code, 1), 0);
  }
  void batch_run() {
    std::vector<std::string> lines = p1test::crlf_lines(read_file(p1w() / "stapcom"));
    ASSERT_GE(lines.size(), 4u);
    lines[3] = std::string("2").append(lines[3].size() > 1 ? lines[3].size() - 1 : 0, ' ');
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    p1test::write_file(p1w() / "stapcom", text);
  }
  int run() { return start("", quoted(program_.string())); }
  std::string spawned() const { return read_file(root_ / "spawn.log"); }
  std::string log() const { return read_file(root_ / "ostrel.log"); }
  // The listing's lines in UTF-8 without their trailing blanks, each ended by "\n".
  std::string listing() const {
    std::string out;
    for (std::string l : p1test::crlf_lines(read_file(file(3)))) {
      l.erase(l.find_last_not_of(' ') + 1);
      out += rt::cp850_to_utf8(l) + "\n";
    }
    return out;
  }
  std::string plan_;
};

TEST_F(Zlt2_2Run, ARecordThatPassesGetsTheNoteAndTheViewer) {
  const std::string input = read_file(file(1));
  EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt") << read_file(root_ / "shots" / "boxes.log");
  EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
  EXPECT_FALSE(fs::exists(project() / "LOCKS" / "0001"));
  EXPECT_EQ(spawned(), "Lexor32\t/p\t/s\tZLT2\t/prj\tC:\\\\DEMO\t/pos\tSTUETZE1\n");
  EXPECT_EQ(return_program(), "STAPEL.EXE");
  EXPECT_EQ(read_file(project() / "PLANN"), plan_);  // no plan entry
  EXPECT_EQ(read_file(file(1)), input);
  const std::string text = listing();
  EXPECT_NE(text.find("POS.: STUETZE1"), std::string::npos) << text;
  // The note, whole: no line is cut at the listing's 66 characters.
  EXPECT_NE(text.find("         Das Rechenprogramm ZLT2_2 ist nicht Teil dieses Systems.\n"
                      "         Die Position wurde nicht berechnet; ihre Eingabe wurde\n"
                      "         nur geprüft:\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("keine Beanstandungen"), std::string::npos) << text;
}

// The viewer shows the listing the stand-in wrote: the note with the position's header.
TEST_F(Zlt2_2Run, TheViewerShowsTheNote) {
  ASSERT_EQ(run(), 0) << read_file(root_ / "out.txt");
  const fs::path out = root_ / "view";
  const int rc = start("", quoted(TES_VIEW_EXE) + " " + quoted(file(3).string()) + " --out " + quoted(out.string()));
  ASSERT_EQ(rc, 0) << read_file(root_ / "out.txt");
  const std::string text = read_file(out / "dat0001.003.txt");
  EXPECT_NE(text.find("POS.: STUETZE1"), std::string::npos) << text;
  EXPECT_NE(text.find("Das Rechenprogramm ZLT2_2 ist nicht Teil dieses Systems."), std::string::npos) << text;
  EXPECT_NE(text.find("keine Beanstandungen"), std::string::npos) << text;
}

// The batch road: the batch program starts the stand-in for the pending position, the
// stand-in hands back to it, and the next round finds nothing pending.
TEST_F(Zlt2_2Run, TheBatchProgramFindsNothingPendingAfterTheStandIn) {
  // The batch program with the stand-in beside it, the folder it starts programs from.
  const fs::path stapel = root_ / "STAPEL";
  fs::copy_file(STAPEL_EXE, stapel);
  fs::copy_file(program_, root_ / "ZLT2_2");
  fs::copy_file(fs::path(TES_DATA_DIR) / "stapel.tab", p1w() / "stapel.tab", fs::copy_options::overwrite_existing);
  // Position 1 is a multi-part column in the plan, and pending in the batch list (its
  // state field blank).
  std::string plan = read_file(project() / "PLANN");
  ASSERT_GE(plan.size(), 400u);
  plan.replace(361, 5, "F.092");
  p1test::write_file(project() / "PLANN", plan);
  std::string list = read_file(p1w() / "STAP");
  ASSERT_GE(list.size(), 36u);
  list.replace(25, 4, "    ");
  p1test::write_file(p1w() / "STAP", list);
  ASSERT_EQ(start("", quoted(stapel.string())), 0) << read_file(root_ / "out.txt");
  EXPECT_EQ(spawned(), "ZLT2_2\n") << read_file(root_ / "out.txt");
  fs::remove(root_ / "spawn.log");
  EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt");
  EXPECT_EQ(spawned(), "STAPEL\n");  // the batch run hands back to the batch program
  EXPECT_NE(listing().find("keine Beanstandungen"), std::string::npos);
  EXPECT_FALSE(fs::exists(project() / "LOCKS" / "0001"));
  EXPECT_EQ(read_file(project() / "PLANN"), plan);
  fs::remove(root_ / "spawn.log");
  fs::remove(root_ / "ostrel.log");
  ASSERT_EQ(start("", quoted(stapel.string())), 0) << read_file(root_ / "out.txt");
  EXPECT_EQ(spawned(), "");  // nothing left to start
  EXPECT_NE(log().find("SetForeground_TessaroKZManager"), std::string::npos) << log();
}

TEST_F(Zlt2_2Run, FindingsAreListedOneALineAndEndWithStatusOne) {
  tes::Arb1Zlt2 r = good_record();
  r.SectionType = 9;
  r.PartE[1] = 0.0f;
  r.PartH1 = -1.0f;
  r.LoadCountH = 0;
  write_record(r);
  EXPECT_EQ(run(), 1) << read_file(root_ / "out.txt");
  EXPECT_FALSE(fs::exists(project() / "LOCKS" / "0001"));
  const std::string text = listing();
  for (const char* want : {"\n         Wert außerhalb seines Bereichs: SectionType.\n", "Teil 2: E-Modul nicht größer als 0.",
                           "Teil 1: Höhe kleiner als 0.", "Kein Lastfall eingegeben."})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  EXPECT_EQ(text.find("keine Beanstandungen"), std::string::npos);
  EXPECT_EQ(read_file(project() / "PLANN"), plan_);
}

TEST_F(Zlt2_2Run, ARecordThatDoesNotReadIsAFinding) {
  p1test::write_file(file(1), std::string(2029, '\x4B'));
  EXPECT_EQ(run(), 1);
  EXPECT_NE(listing().find("ARB1"), std::string::npos) << listing();
  EXPECT_FALSE(fs::exists(project() / "LOCKS" / "0001"));
}

TEST_F(Zlt2_2Run, ABatchRunHandsOnToTheBatchProgram) {
  batch_run();
  EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt");
  EXPECT_EQ(spawned(), "STAPEL\n");
  EXPECT_NE(listing().find("keine Beanstandungen"), std::string::npos);
}

TEST_F(Zlt2_2Run, APositionLockedByAnotherUserIsLeftAlone) {
  ASSERT_EQ(ostrel::LockPosition(1, "jemand", kFolder), 0);
  const std::string arbi = read_file(p1w() / "arbi");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(spawned().substr(0, 6), "STAPEL");
  EXPECT_EQ(ostrel::lock_state(1, kFolder), ostrel::LockState::Other);
  EXPECT_EQ(read_file(p1w() / "arbi"), arbi);
  EXPECT_FALSE(fs::exists(file(3)));
}

}  // namespace
