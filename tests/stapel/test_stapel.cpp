// The batch program: its program table, one round on a small installation, and the
// program started as its own process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <string>
#include <vector>

#include "framework/project/arbi.h"
#include "framework/project/install_position.h"
#include "framework/project/plan.h"
#include "framework/project/project_files.h"
#include "framework/project/stapcom.h"
#include "incl/tes_pos.h"
#include "ostrel/notify.h"
#include "p1_fixture.h"
#include "rt/units.h"
#include "stapel.h"
#include "sys/process.h"

namespace {

namespace fs = std::filesystem;
using p1test::crlf_lines;
using p1test::quoted;
using p1test::read_file;
using p1test::stapcom_text;
using p1test::write_file;

// ---- the program table -------------------------------------------------------------------

struct TableCase {
  const char* text;
  bool ok;
  std::size_t rows;
  const char* error_part;  // part of the message of a refused table
};

TEST(StapelTable, RowsAndRefusals) {
  const TableCase cases[] = {
      {"F.086 ZLT1_2 16 17\nF.092 ZLT2_2 16 17\nF.111 aqvo2\n", true, 3, ""},
      {"# comment\n\n  \nF.099\tTCALC\t16 17\r\n", true, 1, ""},
      {"F.099 TCALC.EXE", true, 1, ""},
      {"F.086\n", false, 0, "Zeile 1"},
      {"F.086 ZLT1_2\nF.0921 X\n", false, 0, "Zeile 2"},
      {"F.086 ZLT/2\n", false, 0, "ZLT/2"},
      {"F.086 ZLT1_2 1\n", false, 0, ": 1"},
      {"F.086 ZLT1_2 16 x7\n", false, 0, "x7"},
      {"F.086 ZLT1_2 1000\n", false, 0, "1000"},
      {"F.086 A 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22\n", false, 0, "20"},
      {"F.086 A\nF.086 B\n", false, 0, "zweimal"},
  };
  for (const TableCase& c : cases) {
    std::vector<stapel::TableRow> rows;
    std::string error;
    EXPECT_EQ(stapel::parse_table(c.text, rows, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(rows.size(), c.rows) << c.text;
    } else {
      EXPECT_NE(error.find(c.error_part), std::string::npos) << c.text << " -> " << error;
    }
  }
}

TEST(StapelTable, FieldsOfARow) {
  std::vector<stapel::TableRow> rows;
  std::string error;
  ASSERT_TRUE(stapel::parse_table("F.086 ZLT1_2 16 17\nF.111 aqvo2\n", rows, error));
  const stapel::TableRow* r = stapel::find_row(rows, "F.086");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->program, "ZLT1_2");
  EXPECT_EQ(r->files, (std::vector<std::int32_t>{16, 17}));
  r = stapel::find_row(rows, "F.111");
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->files.empty());
  EXPECT_EQ(stapel::find_row(rows, "F.099"), nullptr);
}

TEST(StapelTable, TheShippedTableReads) {
  const std::string text = read_file(fs::path(STAPEL_EXE).parent_path() / "stapel.tab");
  std::vector<stapel::TableRow> rows;
  std::string error;
  ASSERT_TRUE(stapel::parse_table(text, rows, error)) << error;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(stapel::find_row(rows, "F.092")->program, "ZLT2_2");
  EXPECT_EQ(stapel::find_row(rows, "F.111")->program, "aqvo2");
  // The design program loads its data file 18 itself.
  ASSERT_NE(stapel::find_row(rows, "F.107"), nullptr);
  EXPECT_EQ(stapel::find_row(rows, "F.107")->program, "BOKA2");
  EXPECT_TRUE(stapel::find_row(rows, "F.107")->files.empty());
}

// ---- the batch list ----------------------------------------------------------------------

std::string record(std::string_view name, std::string_view code, std::string_view number, std::string_view state) {
  std::string r(36, ' ');
  r.replace(0, name.size(), name);
  r.replace(16, code.size(), code);
  r.replace(21, number.size(), number);
  r.replace(25, state.size(), state);
  return r;
}

std::string empty_record() { return record("xxxxxxxxxxxxxxxx", "xxxxx", "xxxx", ""); }

std::string list_of(const std::vector<std::string>& recs) {
  std::string t;
  for (const std::string& r : recs) t += r;
  for (std::size_t i = recs.size(); i < 60; ++i) t += empty_record();
  return t;
}

TEST(StapelList, NextPending) {
  struct Case {
    std::string list;
    std::size_t next;
  };
  const std::string done = record("POS1", "F.086", "   1", "   0");
  const std::string skipped = record("POS2", "F.086", "   2", "  -1");
  const std::string pending = record("POS3", "F.086", "   3", "");
  const Case cases[] = {
      {list_of({}), 0},
      {list_of({done, skipped}), 0},
      {list_of({done, pending}), 2},
      {list_of({done, empty_record(), pending}), 3},
      {list_of({pending, pending}), 1},
      {done + pending.substr(0, 35), 0},     // a part record is not read
      {done + pending + "x", 2},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(stapel::next_pending(c.list), c.next) << c.list.size();
}

// ---- a round -----------------------------------------------------------------------------

// A path table with the given paths 1 to 10 (records 5 to 14).
void write_path_table(const fs::path& file, const std::vector<std::string>& paths) {
  write_file(file, "");
  for (std::size_t k = 0; k < paths.size(); ++k)
    ASSERT_EQ(tes::write_table_record(file.string(), static_cast<std::int32_t>(k + 5),
                                      static_cast<std::int32_t>(paths[k].size()), paths[k]),
              0);
}

const char kStuetze[] = "ST\x9ATZE 2";

class StapelRound : public p1test::Install {
 protected:
  void SetUp() override {
    Install::SetUp();
    tes::tes_pos.calc_mode = 0;
    write_path_table(p1w() / "rechnen", {"\\TESSARO\\P1W\\", "C:\\TESSARO\\W1\\D1\\", "", "\\TESSARO\\P1W\\"});
    write_file(p1w() / "stapel.tab", "F.086 ZLT1_2 16 17\nF.092 ZLT2_2 16 17\nF.111 aqvo2\n");
    write_file(p1w() / "stapcom", stapcom_text());
    // pronamew: record 86 - 64 = 22 names the title of F.086.
    std::string pronamew(58 * 22, ' ');
    pronamew.replace(21 * 58, 12, "ZLT1_1.EXE  ");
    pronamew.replace(21 * 58 + 24, 30, "Zweifeldtraeger               ");
    write_file(p1w() / "pronamew", pronamew);

    pos1 = add("POS1", "F.086");
    stuetze = add(kStuetze, "F.086");
    pos3 = add("POS3", "F.086");
    for (std::int32_t n : {stuetze, pos3})
      for (int f : {1, 16, 17}) write_file(stored(n, f), "stored " + std::to_string(n) + "." + std::to_string(f));

    // The last hand-over names the project.
    write_file(p1w() / "arbi", "");
    tes::ArbiRecord a;
    a.name = "POS1";
    a.pos_number = pos1;
    a.version = "V1.0";
    ASSERT_EQ(tes::Plsir(7, a, 2), 0);
  }
  void TearDown() override {
    tes::Plnfre();
    tes::tes_pos.plan_holder = {0, 0};
    Install::TearDown();
  }

  std::int32_t add(std::string_view name, std::string_view code) {
    tes::NewPosition p;
    p.name = name;
    p.code = code;
    p.desc1 = "Beschreibung " + std::string(name);
    return tes::Install_position(project().string(), p, 1);
  }
  fs::path stored(std::int32_t n, int f) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat%04d.%03d", n, f);
    return project() / b;
  }
  // Changes bytes of plan record r.
  void patch_plan(std::int32_t r, std::size_t at, std::string_view bytes) {
    std::string plan = read_file(project() / "PLANN");
    plan.replace(static_cast<std::size_t>(r - 1) * 400 + at, bytes.size(), bytes);
    write_file(project() / "PLANN", plan);
  }
  static std::string num(std::int32_t n) {
    char b[8];
    std::snprintf(b, sizeof b, "%4d", n);
    return b;
  }
  void write_list(const std::vector<std::string>& recs) { write_file(p1w() / "stap", list_of(recs)); }
  std::string state(std::size_t r) { return read_file(p1w() / "stap").substr((r - 1) * 36 + 25, 4); }
  std::vector<std::string> arbi() { return crlf_lines(read_file(p1w() / "arbi")); }
  std::vector<std::string> stapcom() { return crlf_lines(read_file(p1w() / "stapcom")); }
  static std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // The standard list: POS1 handed over, the other two pending.
  void standard_list() {
    write_list({record("POS1", "F.086", num(pos1), "   0"), record(kStuetze, "F.086", num(stuetze), ""),
                record("POS3", "F.086", num(pos3), "")});
  }
  int foreground_calls() const {
    int n = 0;
    for (const std::string& e : ostrel::notifications()) n += e == "SetForeground_TessaroKZManager";
    return n;
  }

  std::int32_t pos1 = 0, stuetze = 0, pos3 = 0;
};

TEST_F(StapelRound, HandsOverThePendingPositionsOneAfterAnother) {
  standard_list();
  ASSERT_EQ(stapel::run(), 0);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"ZLT1_2"}));
  EXPECT_EQ(state(1), "   0");
  EXPECT_EQ(state(2), "   0");
  EXPECT_EQ(state(3), "    ");

  const std::vector<std::string> a = arbi();
  ASSERT_EQ(a.size(), 20u);
  EXPECT_EQ(trim(a[3]), num(stuetze).insert(0, " "));
  EXPECT_EQ(trim(a[4]), "    1");
  EXPECT_EQ(trim(a[8]), kStuetze);
  EXPECT_EQ(trim(a[9]), "dat0002.001");
  EXPECT_EQ(trim(a[10]), "F.086");
  EXPECT_EQ(trim(a[12]), "V1.0");
  EXPECT_EQ(trim(a[13]), "Zweifeldtraeger");
  EXPECT_EQ(trim(a[14]), "dat0002.003");
  EXPECT_EQ(trim(a[15]), "dat0002.002");
  EXPECT_EQ(trim(a[16]), "dat0002.");
  EXPECT_EQ(trim(a[17]), "C:\\TESSARO\\W1\\D1\\");
  EXPECT_EQ(trim(a[18]), "STAPEL.EXE");

  EXPECT_EQ(read_file(p1w() / "arb1"), "stored 2.1");
  EXPECT_EQ(read_file(p1w() / "arb16"), "stored 2.16");
  EXPECT_EQ(read_file(p1w() / "arb17"), "stored 2.17");

  const std::vector<std::string> s = stapcom();
  ASSERT_EQ(s.size(), 43u);
  EXPECT_EQ(trim(s[0]), "9");   // handed on
  EXPECT_EQ(trim(s[3]), "2");   // run mode
  for (int line = 17; line <= 20; ++line) EXPECT_EQ(trim(s[static_cast<std::size_t>(line - 1)]), "0") << line;
  EXPECT_EQ(trim(s[8]), "0");   // entry 8
  EXPECT_EQ(trim(s[21]), "4");  // state
  EXPECT_EQ(trim(s[22]), "9");  // the batch word as it was
  EXPECT_EQ(trim(s[23]), "1");
  EXPECT_EQ(trim(s[24]), std::to_string(stuetze));
  EXPECT_EQ(trim(s[26]), "0");
  EXPECT_EQ(trim(s[27]), "9");
  EXPECT_EQ(trim(s[33]), kStuetze);
  EXPECT_EQ(trim(s[34]), "TEXT35");
  EXPECT_EQ(trim(s[35]), std::string("Beschreibung ") + kStuetze);
  EXPECT_EQ(trim(s[36]), "Zweifeldtraeger");
  EXPECT_EQ(foreground_calls(), 0);

  // The calculation's end starts the next round: POS3.
  ASSERT_EQ(stapel::run(), 0);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(state(3), "   0");
  EXPECT_EQ(trim(arbi()[8]), "POS3");
  EXPECT_EQ(read_file(p1w() / "arb16"), "stored 3.16");
  EXPECT_EQ(trim(stapcom()[24]), std::to_string(pos3));

  // Nothing is left: the manager comes to the front, nothing is started.
  const std::string before = read_file(p1w() / "stap");
  ASSERT_EQ(stapel::run(), 0);
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(foreground_calls(), 1);
  EXPECT_EQ(read_file(p1w() / "stap"), before);
}

TEST_F(StapelRound, TheRecordIsMarkedBeforeTheCalculationStarts) {
  standard_list();
  std::vector<std::string> at_start;
  sys::set_spawn_recorder([&](const std::vector<std::string>& argv) {
    at_start.push_back(state(2) + "|" + trim(arbi()[8]) + "|" + trim(stapcom()[21]));
    spawned.push_back(argv);
  });
  ASSERT_EQ(stapel::run(), 0);
  EXPECT_EQ(at_start, (std::vector<std::string>{std::string("   0|") + kStuetze + "|4"}));
}

TEST_F(StapelRound, ACalculationThatBreaksOffIsNotStartedAgain) {
  write_list({record("POS1", "F.086", num(pos1), "   0"), record(kStuetze, "F.086", num(stuetze), "")});
  ASSERT_EQ(stapel::run(), 0);
  ASSERT_EQ(spawned.size(), 1u);
  // The calculation ended without its hand-over; the next start finds nothing pending.
  ASSERT_EQ(stapel::run(), 0);
  EXPECT_EQ(spawned.size(), 1u);
  EXPECT_EQ(foreground_calls(), 1);
}

TEST_F(StapelRound, RecordsThatFailTheCheckAreSkipped) {
  const std::int32_t other = add("ANDERE", "F.086");
  const std::int32_t noinput = add("LEER", "F.086");
  const std::int32_t unknown = add("FREMD", "F.099");
  patch_plan(pos3, 90, "    1");      // temporarily saved
  patch_plan(noinput, 0, "0");        // no input stored
  write_list({
      record("POS3", "F.086", num(pos3), ""),       // temporarily saved
      record("FREMD", "F.099", num(unknown), ""),   // no row in the table
      record("LEER", "F.086", num(noinput), ""),    // no input
      record("POS1", "F.086", num(other), ""),      // another position's number
      record("POS1", "F.092", num(pos1), ""),       // another code
      record("POS1", "F.086", "  x1", ""),          // number does not read
      record("POS1", "F.086", "   0", ""),          // number 0
      record("POS1", "F.086", " 999", ""),          // past the plan
      record(kStuetze, "F.086", num(stuetze), ""),  // the one that runs
  });
  ASSERT_EQ(stapel::run(), 0);
  for (std::size_t r = 1; r <= 8; ++r) EXPECT_EQ(state(r), "  -1") << r;
  EXPECT_EQ(state(9), "   0");
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(trim(arbi()[8]), kStuetze);
}

TEST_F(StapelRound, AMissingStoredInputIsNoFailureAndLeavesNoStaleWorkFile) {
  fs::remove(stored(stuetze, 1));
  write_file(p1w() / "arb1", "stale");
  write_list({record(kStuetze, "F.086", num(stuetze), "")});
  ASSERT_EQ(stapel::run(), 0);
  EXPECT_EQ(state(1), "   0");
  EXPECT_EQ(spawned.size(), 1u);
  EXPECT_FALSE(fs::exists(p1w() / "arb1"));
  EXPECT_EQ(read_file(p1w() / "arb16"), "stored 2.16");
}

TEST_F(StapelRound, ARowWithoutFurtherFilesLeavesTheOtherWorkFiles) {
  const std::int32_t n = add("AQVO", "F.111");
  write_file(stored(n, 1), "aqvo input");
  write_file(p1w() / "arb16", "kept");
  write_list({record("AQVO", "F.111", num(n), "")});
  write_file(bin() / "aqvo2", "#!/bin/sh\nexit 0\n");
  fs::permissions(bin() / "aqvo2", fs::perms::owner_all);
  ASSERT_EQ(stapel::run(), 0);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0][0], std::string("aqvo2"));
  EXPECT_EQ(read_file(p1w() / "arb1"), "aqvo input");
  EXPECT_EQ(read_file(p1w() / "arb16"), "kept");
}

TEST_F(StapelRound, AWriteProtectedStoredFileIsSkipped) {
  fs::permissions(stored(stuetze, 17), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  standard_list();
  ASSERT_EQ(stapel::run(), 0);
  EXPECT_EQ(state(2), "  -1");
  EXPECT_EQ(state(3), "   0");
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(trim(arbi()[8]), "POS3");
  EXPECT_EQ(read_file(p1w() / "arb17"), "stored 3.17");
}

TEST_F(StapelRound, ACalculationProgramThatCannotStartIsSkipped) {
  const std::int32_t n = add("ZWEI", "F.092");  // ZLT2_2 is not in the program folder
  write_list({record("ZWEI", "F.092", num(n), ""), record("POS3", "F.086", num(pos3), "")});
  ASSERT_EQ(stapel::run(), 0);
  EXPECT_EQ(state(1), "  -1");
  EXPECT_EQ(state(2), "   0");
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0][0], std::string("ZLT1_2"));
}

TEST_F(StapelRound, AShortListEndsAtItsLastWholeRecord) {
  const std::string list = record("POS1", "F.086", num(pos1), "   0") + record("POS3", "F.086", num(pos3), "").substr(0, 30);
  write_file(p1w() / "stap", list);
  ASSERT_EQ(stapel::run(), 0);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(foreground_calls(), 1);
  EXPECT_EQ(read_file(p1w() / "stap"), list);
}

TEST_F(StapelRound, MissingFilesEndTheRunStartingNothing) {
  struct Case {
    const char* file;
    fs::path where;
  };
  standard_list();
  const std::string list = read_file(p1w() / "stap");
  const std::string arbi_text = read_file(p1w() / "arbi");
  const std::string stapcom_before = read_file(p1w() / "stapcom");
  const Case cases[] = {{"stap", p1w() / "stap"},
                        {"arbi", p1w() / "arbi"},
                        {"stapcom", p1w() / "stapcom"},
                        {"stapel.tab", p1w() / "stapel.tab"},
                        {"rechnen", p1w() / "rechnen"},
                        {"PLANN", project() / "PLANN"}};
  for (const Case& c : cases) {
    const std::string kept = read_file(c.where);
    fs::rename(c.where, c.where.string() + ".weg");
    // With no table in the shared program folder the one beside the executable is read;
    // the fixture's program folder has none.
    EXPECT_EQ(stapel::run(), 1) << c.file;
    fs::rename(c.where.string() + ".weg", c.where);
    EXPECT_EQ(read_file(c.where), kept) << c.file;
  }
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(read_file(p1w() / "stap"), list);
  EXPECT_EQ(read_file(p1w() / "arbi"), arbi_text);
  EXPECT_EQ(read_file(p1w() / "stapcom"), stapcom_before);
  EXPECT_EQ(foreground_calls(), 0);
}

// A path table cut inside a record would send the run to other folders: it ends naming
// the table, and nothing is started or written.
TEST_F(StapelRound, ADamagedPathTableEndsTheRunNamingIt) {
  standard_list();
  const std::string list = read_file(p1w() / "stap");
  const std::string table = read_file(p1w() / "rechnen");
  write_file(p1w() / "rechnen", table.substr(0, 5 * 52 + 10));
  testing::internal::CaptureStderr();
  EXPECT_EQ(stapel::run(), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("STAPEL: Die Pfadtabelle C:\\TESSARO\\P1W\\rechnen ist besch\xC3\xA4" "digt"), std::string::npos)
      << said;
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(read_file(p1w() / "stap"), list);
}

TEST_F(StapelRound, AMalformedTableEndsTheRun) {
  standard_list();
  write_file(p1w() / "stapel.tab", "F.086\n");
  EXPECT_EQ(stapel::run(), 1);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(state(2), "    ");
}

// ---- the program ------------------------------------------------------------------------

// Runs STAPEL as its own process from a copy in the fixture's program folder, recording the
// programs it starts; stderr is kept.
int run_program(const fs::path& bin, const fs::path& cwd, const fs::path& home, const fs::path& spawn_log,
                const fs::path& ostrel_log, const fs::path& err) {
  fs::copy_file(STAPEL_EXE, bin / "STAPEL", fs::copy_options::overwrite_existing);
  const std::string cmd = "cd " + quoted(cwd.string()) + " && TESSARO_HOME=" + quoted(home.string()) +
                          " TES_SPAWN_LOG=" + quoted(spawn_log.string()) +
                          " TES_OSTREL_LOG=" + quoted(ostrel_log.string()) + " " +
                          quoted((bin / "STAPEL").string()) + " 2>" + quoted(err.string());
  const int rc = std::system(cmd.c_str());
  return rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST_F(StapelRound, TheProgramRecordsItsStartAndTheManagerCall) {
  standard_list();
  const fs::path log = home_ / "spawn.log", events = home_ / "ostrel.log", err = home_ / "err.txt";
  EXPECT_EQ(run_program(bin(), p1w(), home_, log, events, err), 0);
  EXPECT_EQ(read_file(log), std::string("ZLT1_2") + "\n");
  EXPECT_EQ(state(2), "   0");
  EXPECT_EQ(run_program(bin(), p1w(), home_, log, events, err), 0);
  EXPECT_EQ(run_program(bin(), p1w(), home_, log, events, err), 0);
  EXPECT_EQ(read_file(log), std::string("ZLT1_2") + "\n" + std::string("ZLT1_2") + "\n");
  EXPECT_EQ(read_file(events), "SetForeground_TessaroKZManager\n");
}

TEST_F(StapelRound, TheProgramSaysWhichFileIsMissing) {
  standard_list();
  fs::remove(p1w() / "arbi");
  const fs::path log = home_ / "spawn.log", events = home_ / "ostrel.log", err = home_ / "err.txt";
  EXPECT_EQ(run_program(bin(), p1w(), home_, log, events, err), 1);
  EXPECT_NE(read_file(err).find("arbi"), std::string::npos) << read_file(err);
  EXPECT_FALSE(fs::exists(log));
}

}  // namespace
