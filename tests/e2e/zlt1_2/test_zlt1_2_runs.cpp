// The calculation program run headless as a program of its own on a demo installation.
// Each case checks the lock log, the next program, the exit status, the return program in
// the hand-over file, the plan state and the bytes of the input and listing files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "column_record.h"
#include "call_counts.h"
#include "demo_installation.h"
#include "example_columns.h"
#include "link_entries.h"
#include "framework/project/arbi.h"
#include "framework/project/openan.h"
#include "framework/project/stap.h"
#include "incl/allgpf.h"
#include "incl/tes_pos.h"
#include "ostrel/locks.h"
#include "p1_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "timber/common/arb1_record.h"

namespace {

namespace fs = std::filesystem;
using p1test::read_file;
using p1test::write_file;

using e2etest::kFolder;
using p1test::quoted;

class Zlt1_2Run : public e2etest::DemoInstallation<Zlt1_2Run> {
 public:
  static void set_up_suite() {
    make_template(ZLT1_2_EXE, "ZLT1_2", {"STAPEL", "Lexor32"});
    // The batch program's table, which names the calculation programs.
    fs::copy_file(fs::path(TES_DATA_DIR) / "stapel.tab", bin() / "stapel.tab");
  }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    // The program's registers: version and names of the program code F.086 (record 22).
    write_file(p1w() / "versv", std::string(15 * 21, ' ') + "4.50c22.03.1993");
    std::string names(58 * 21, ' ');
    names += std::string("ZLT1_1.EXE  ") + "ZLT1        " + std::string("HOLZST\x9ATZE EINTEILIG").append(10, ' ') + "    ";
    write_file(p1w() / "pronamew", names);
    // Position 1: example 1 as its input, no links.
    fs::remove(project() / "dat0001.016");
    write_record(timber_test::column(12.0f, 20.0f, -100.0f));
    hand_over();
  }
  void write_record(const tes::Arb1Zlt1& r) { e2etest::write_column_record(file(1), r); }
  // The data of the record in data file 1 without its caption texts (bytes 600-799),
  // which the listing step refreshes when it stores the record once more; empty when the
  // file does not hold a record.
  std::string input_data() const {
    tes::Arb1Zlt1 r;
    if (!stored_record(r)) return {};
    const auto bytes = tes::arb1_encode(r);
    std::string out(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return out.substr(0, 600) + out.substr(800);
  }
  // The record that data file 1 holds; false when it holds none.
  bool stored_record(tes::Arb1Zlt1& r) const {
    rt::OpenSpec s;
    s.host_path = file(1).string();
    s.status = rt::OpenStatus::Old;
    s.form = rt::Form::Unformatted;
    s.read_only = true;
    if (!fs::is_regular_file(file(1)) || !rt::open(61, s).ok()) return false;
    const bool good = tes::arb1_read(61, r) == tes::ARB1_OK;
    rt::close(61);
    return good;
  }
  // Position 1 takes its axial force from STUETZE2, computed with the given reactions.
  void take_from_stuetze2(const std::vector<sadrik::Reaction>& reactions) {
    const auto age = [](const fs::path& p, int seconds) {
      fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
    };
    sadrik::ResultData d;
    d.supports = {{1, "A"}};
    d.loads = {{1, "G"}};
    d.reactions = reactions;
    write_file(project() / "dat0002.017", sadrik::result_file_bytes(d));
    write_file(file(16), sadrik::link_file_bytes({timber_test::link_entry(1, 1, 1, 1, "STUETZE2")}));
    age(project() / "dat0002.001", 300);
    age(project() / "dat0002.017", 200);
    age(file(16), 100);
  }
  // The hand-over file as the compute action writes it for position 1.
  void hand_over(std::int32_t number = 1, const char* name = "STUETZE1") {
    tes::ArbiRecord a = hand_over_record(name, number);
    a.desc2 = "Holzst\x81tze einteilig, Nachweis";
    store_hand_over(a);
    if (HasFatalFailure()) return;
    // The batch list of this one position.
    ASSERT_EQ(tes::Stapwr(13, a.name, a.code, number), 0);
  }
  // Run mode 2 (a batch run): entry 3 of the listing table in stapcom, its line 4.
  void batch_run(int mode = 2) {
    std::vector<std::string> lines = p1test::crlf_lines(read_file(p1w() / "stapcom"));
    ASSERT_GE(lines.size(), 4u);
    lines[3] = std::to_string(mode).append(lines[3].size() > 1 ? lines[3].size() - 1 : 0, ' ');
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    write_file(p1w() / "stapcom", text);
  }

  int run(const std::string& script = {}) {
    return start(script.empty() ? std::string() : script_variable(script), quoted(program_.string()));
  }
  // A run with more environment variables (" NAME=value ...").
  int run_with(const std::string& variables) { return start(variables, quoted(program_.string())); }

  int first_write_reported_as(const std::string& says);
  // The boxes shown: those of the support library and those of the window library.
  bool boxed() const {
    return log().find("box\t") != std::string::npos || read_file(root_ / "shots" / "boxes.log").find("box ") != std::string::npos;
  }
  char plan_state() const {
    const std::string plan = read_file(project() / "PLANN");
    return plan.size() >= 400 ? plan[2] : '?';
  }
  bool locked() const { return fs::exists(project() / "LOCKS" / "0001"); }
  // The text of the listing's note: its lines after the heading "Hinweis:", joined by
  // blanks; empty without a note.
  std::string note() const {
    const std::vector<std::string> lines = p1test::crlf_lines(read_file(file(3)));
    std::string text;
    bool in_note = false;
    for (const std::string& l : lines) {
      if (!in_note) {
        in_note = l.find("Hinweis:") != std::string::npos;
        continue;
      }
      const std::size_t a = l.find_first_not_of(' '), b = l.find_last_not_of(' ');
      if (a == std::string::npos || l[0] == '\\') break;
      text += (text.empty() ? "" : " ") + l.substr(a, b - a + 1);
    }
    return text;
  }
  // The number line "   n" of mask n of the installed listing mask file is given another
  // number, so that the file lacks mask n.
  void drop_listing_mask(int n) {
    std::string masks = read_file(p1w() / "zl1aus.msk");
    const std::string header = "\n   " + std::to_string(n) + "\r\n";
    const std::size_t at = masks.find(header);
    ASSERT_NE(at, std::string::npos) << "mask " << n;
    masks.replace(at, header.size(), "\n  999\r\n");
    write_file(p1w() / "zl1aus.msk", masks);
  }
};

TEST_F(Zlt1_2Run, AComputedPositionIsListedEnteredAndHandedToTheViewer) {
  const std::string input = input_data();
  ASSERT_FALSE(input.empty());
  EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt") << read_file(root_ / "shots" / "boxes.log");
  EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
  EXPECT_FALSE(locked());
  EXPECT_EQ(read_file(root_ / "spawn.log"), "Lexor32\t/p\t/s\tZLT1\t/prj\tC:\\\\DEMO\t/pos\tSTUETZE1\n");
  EXPECT_EQ(return_program(), "STAPEL.EXE");
  EXPECT_EQ(plan_state(), '1');
  EXPECT_TRUE(input_data() == input) << "the input of the position changed";
  // The result listing follows the position header.
  const std::string listing = read_file(file(3));
  // The golden listing is kept as UTF-8 text; the program writes code page 850 lines.
  std::string golden;
  for (char ch : rt::utf8_to_cp850(read_file(fs::path(TIMBER_GOLDEN) / "example1.lst"))) {
    if (ch == '\n') golden += '\r';
    golden += ch;
  }
  ASSERT_FALSE(golden.empty());
  ASSERT_GE(listing.size(), golden.size());
  EXPECT_EQ(listing.substr(listing.size() - golden.size()), golden);
}

TEST_F(Zlt1_2Run, TheDemoPositionsAreComputedAsInstalled) {
  struct Case {
    std::int32_t number;
    const char* name;
  };
  for (const Case& c : {Case{2, "STUETZE2"}, Case{3, "STUETZE3"}, Case{4, "STUETZE4"}}) {
    SCOPED_TRACE(c.name);
    hand_over(c.number, c.name);
    fs::remove(root_ / "spawn.log");
    EXPECT_EQ(run(), 0) << read_file(root_ / "shots" / "boxes.log");
    EXPECT_EQ(read_file(root_ / "spawn.log").substr(0, 8), "Lexor32\t");
    char b[16];
    std::snprintf(b, sizeof b, "dat%04d.003", static_cast<int>(c.number));
    EXPECT_NE(read_file(project() / b).find("u ="), std::string::npos);
    const std::string plan = read_file(project() / "PLANN");
    ASSERT_GE(plan.size(), static_cast<std::size_t>(c.number) * 400);
    EXPECT_EQ(plan[static_cast<std::size_t>(c.number - 1) * 400 + 2], '1');
  }
}

TEST_F(Zlt1_2Run, TheRunModeChoosesTheNextProgram) {
  struct Case {
    int mode;
    const char* started;  // the recorded start
  };
  const Case cases[] = {
      {1, "Lexor32\t/s\tZLT1\t/prj\tC:\\\\DEMO\t/pos\tSTUETZE1\n"},
      {2, "STAPEL\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    batch_run(c.mode);
    EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt") << read_file(root_ / "shots" / "boxes.log");
    EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
    EXPECT_EQ(read_file(root_ / "spawn.log"), c.started);
    EXPECT_EQ(return_program(), "STAPEL.EXE");
    EXPECT_EQ(plan_state(), '1');
  }
}

// The font files a run opens, seen in its calls (strace): a headless run whose screen no
// one sees (no screen dump in its script), batch run or not, opens no font file and asks
// nothing of fontconfig; a run whose screen is dumped opens the file the installation's
// font record names, without fontconfig; with the recorded files gone it asks
// fontconfig, and says nothing about it.
TEST_F(Zlt1_2Run, FontsComeFromTheRecordAndOnlyForAScreenThatIsSeen) {
  if (std::system("command -v strace > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  struct Case {
    const char* what;
    int mode;
    bool seen;        // the script writes a screen dump, so the pixels are seen
    bool gone;        // the record names files that are not there
    bool font_file;   // a font file is opened
    bool fontconfig;  // fontconfig reads its configuration
  };
  const Case cases[] = {
      {"batch run", 2, false, false, false, false},
      {"batch run with a screen dump", 2, true, false, true, false},
      {"run without a screen dump", 1, false, false, false, false},
      {"run with a screen dump", 1, true, false, true, false},
      {"recorded files gone", 1, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    batch_run(c.mode);
    const std::string record = read_file(home_ / "fonts.txt");
    ASSERT_NE(record.find("DejaVu Sans Mono\tregular\t"), std::string::npos) << record;
    if (c.gone) {
      std::string lines;
      for (const char* style : {"regular", "bold", "italic", "bold italic"})
        lines += std::string("DejaVu Sans Mono\t") + style + "\t0\t" + (root_ / "gone.ttf").string() + "\n";
      write_file(home_ / "fonts.txt", lines);
    }
    const fs::path trace = root_ / "trace.txt";
    // The leak check of a sanitizer build cannot run under the tracer; the run's files are
    // what this test looks at.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string no_leak_check =
        " ASAN_OPTIONS=" + quoted(std::string(asan != nullptr && *asan != '\0' ? asan + std::string(":") : "") +
                                  "detect_leaks=0");
    std::string script;
    if (c.seen) {
      write_file(root_ / "seen.script", "shot seen\n");
      script = " TES_SCRIPT=" + quoted((root_ / "seen.script").string());
    }
    EXPECT_EQ(start(no_leak_check + script, "strace -f -qq -e trace=open,openat -o " + quoted(trace.string()) + " " +
                                       quoted(program_.string())),
              0)
        << read_file(root_ / "out.txt");
    EXPECT_EQ(read_file(root_ / "out.txt"), "");
    bool font_file = false, fontconfig = false;
    std::istringstream calls(read_file(trace));
    for (std::string line; std::getline(calls, line);) {
      if (line.find("ENOENT") != std::string::npos) continue;
      const std::size_t open_quote = line.find('"'), close_quote = line.find('"', open_quote + 1);
      if (close_quote == std::string::npos) continue;
      const std::string path = line.substr(open_quote + 1, close_quote - open_quote - 1);
      if (path.ends_with(".ttf") || path.ends_with(".otf")) {
        font_file = true;
        if (!c.gone) {
          EXPECT_NE(record.find("\t" + path + "\n"), std::string::npos) << line;
        }
      }
      if (path.find("fonts.conf") != std::string::npos) fontconfig = true;
    }
    EXPECT_EQ(font_file, c.font_file);
    EXPECT_EQ(fontconfig, c.fontconfig);
    EXPECT_EQ(plan_state(), '1');
  }
}

TEST_F(Zlt1_2Run, AnOldRecordInABatchRunIsRenumberedWithoutADialog) {
  tes::Arb1Zlt1 old = timber_test::column(12.0f, 20.0f, -100.0f);
  old.RenumberedFlag = 0;
  old.GradeNumber = 7;
  write_record(old);
  batch_run();
  EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt") << read_file(root_ / "shots" / "boxes.log");
  EXPECT_EQ(read_file(root_ / "shots" / "boxes.log"), "");
  EXPECT_EQ(plan_state(), '1');
  tes::Arb1Zlt1 stored;
  ASSERT_TRUE(stored_record(stored));
  EXPECT_EQ(stored.RenumberedFlag, 1);
  EXPECT_EQ(stored.GradeNumber, 13);
  // Grade 13, hardwood of group B, in the input listing.
  const std::string listing = read_file(file(3));
  EXPECT_NE(listing.find("Holzart: Laubholz"), std::string::npos);
  EXPECT_NE(listing.find("Holzgruppe:    B"), std::string::npos);
}

TEST_F(Zlt1_2Run, ACancelledRenumberingNoticeComputesNothing) {
  tes::Arb1Zlt1 old = timber_test::column(12.0f, 20.0f, -100.0f);
  old.RenumberedFlag = 0;
  old.GradeNumber = 7;
  write_record(old);
  const std::string input = read_file(file(1));
  EXPECT_EQ(run("key Esc\n"), 1) << read_file(root_ / "shots" / "boxes.log");
  EXPECT_EQ(spawned(), "STAPEL");
  EXPECT_FALSE(locked());
  EXPECT_EQ(plan_state(), '0');
  EXPECT_EQ(return_program(), "STAPEL.EXE");
  EXPECT_TRUE(read_file(file(1)) == input) << "the input of the position changed";
  EXPECT_EQ(read_file(file(3)).find("Ausnutzung"), std::string::npos);
}

TEST_F(Zlt1_2Run, APositionComputedForAnotherHandsTheRunBack) {
  // Position 2 of the project chained here to have this one computed first.
  write_file(file(30), "arbi of position 2\r\n");
  write_file(file(31), kFolder + "dat0002.001\r\nzlt1_2.exe\r\n");
  EXPECT_EQ(run(), 0) << read_file(root_ / "shots" / "boxes.log");
  EXPECT_EQ(plan_state(), '1');
  EXPECT_FALSE(locked());
  EXPECT_EQ(read_file(root_ / "spawn.log"), "ZLT1_2\n");
  EXPECT_EQ(read_file(p1w() / "arbi"), "arbi of position 2\r\n");
  EXPECT_FALSE(fs::exists(file(30)));
  EXPECT_FALSE(fs::exists(file(31)));
}

TEST_F(Zlt1_2Run, APositionLockedByAnotherUserIsLeftAlone) {
  ASSERT_EQ(ostrel::LockPosition(1, "jemand", kFolder), 0);
  const std::string arbi = read_file(p1w() / "arbi");
  // Nothing is computed: the batch goes on, the exit status says so.
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(spawned(), "STAPEL");
  EXPECT_TRUE(boxed()) << log();
  EXPECT_TRUE(lock_events().empty()) << log();
  EXPECT_EQ(ostrel::lock_state(1, kFolder), ostrel::LockState::Other);
  EXPECT_EQ(read_file(p1w() / "arbi"), arbi);
  EXPECT_FALSE(fs::exists(file(3)));
  EXPECT_EQ(plan_state(), '0');
}

// Runs that compute nothing: a message, no plan entry, the position unlocked, the batch
// handed on, exit status 1, the input untouched.
TEST_F(Zlt1_2Run, RunsThatComputeNothingUnlockAndHandTheBatchOn) {
  struct Case {
    std::string what;
    std::function<void(Zlt1_2Run&)> make;
    bool listing;       // a listing with the note is written
    bool arbi_written;  // the hand-over file names the batch program
    std::string note = "";  // a part of the note (code page 850)
    bool batch = false;     // a batch run: no box, the note and the progress line only
    // Refused before anything is stored: data file 1 and the plan file keep their bytes,
    // and so does a listing file that is not written.
    bool stored_as_was = false;
    bool whole_note = false;  // `note` is the whole note, and the box shows it
  };
  const auto cp850 = [](const char* utf8) { return rt::utf8_to_cp850(utf8); };
  std::vector<Case> cases = {
      {"input cannot be loaded, another position's ARB1 present",
       [](Zlt1_2Run& t) {
         fs::remove(t.file(1));
         write_file(t.p1w() / "arb1", "another position");
       },
       false, true},
      {"short record",
       [](Zlt1_2Run& t) {
         const std::string bytes = read_file(t.file(1));
         write_file(t.file(1), bytes.substr(0, bytes.size() / 2));
       },
       true, true},
      {"no grade file", [](Zlt1_2Run& t) { fs::remove(t.p1w() / "MATHOLZ.DAT"); }, true, true, "MATHOLZ.DAT"},
      {"no grade file in a batch run", [](Zlt1_2Run& t) { fs::remove(t.p1w() / "MATHOLZ.DAT"); }, true, true,
       "MATHOLZ.DAT", true},
      {"grade missing in the file",
       [](Zlt1_2Run& t) { write_file(t.p1w() / "MATHOLZ.DAT", "Holzgueten\r\n"); },
       true, true},
      {"input write-protected", [](Zlt1_2Run& t) { fs::permissions(t.file(1), fs::perms::owner_read); }, false, false},
      {"taken-over load without results", [](Zlt1_2Run& t) { t.take_from_stuetze2({}); }, true, true,
       "Komponente 1"},
      {"taken-over load unreadable",
       [](Zlt1_2Run& t) { t.take_from_stuetze2({{1, 1, 2, 1, "Fx", 3.0}}); }, true, true, "Komponente 1"},
      {"no section up to 2 m", [](Zlt1_2Run& t) { t.write_record(timber_test::column(0.0f, 0.0f, -1.0e6f)); }, true,
       true, "2,00 m"},
      {"listing cannot be opened", [](Zlt1_2Run& t) { fs::create_directories(t.file(3)); }, false, false},
      // The listing's masks: the run stops before anything is listed or stored; the note
      // takes its heading from the program when the file lacks that mask too.
      {"listing masks cut in half",
       [](Zlt1_2Run& t) {
         const std::string masks = read_file(t.p1w() / "zl1aus.msk");
         write_file(t.p1w() / "zl1aus.msk", masks.substr(0, masks.size() / 2));
       },
       true, true, "C:\\TESSARO\\P1W\\zl1aus.msk fehlt die Maske 95", false, true},
      {"listing masks without the input listing's loads", [](Zlt1_2Run& t) { t.drop_listing_mask(30); }, true, true,
       "In der Maskendatei C:\\TESSARO\\P1W\\zl1aus.msk fehlt die Maske 30 oder die Datei ist abgeschnitten; die "
       "Liste kann nicht erstellt werden.",
       false, true, true},
      {"listing masks without the stability checks in a batch run", [](Zlt1_2Run& t) { t.drop_listing_mask(70); },
       true, true, "fehlt die Maske 70", true, true},
      // A listing that may not be written: nothing is listed, the listing stays.
      {"listing write-protected",
       [](Zlt1_2Run& t) {
         write_file(t.file(3), "listing of an earlier run\r\n");
         fs::permissions(t.file(3), fs::perms::owner_read);
       },
       false, true, "Die Liste C:\\TESSARO\\W1\\D1\\dat0001.003 ist schreibgesch\x81tzt", false, true},
  };
  // Input values that are not finite numbers, refused before anything is listed or stored
  // with the name the input pages give them.
  struct Bad {
    const char* label;  // UTF-8
    std::function<void(tes::Arb1Zlt1&, float)> set;
  };
  const Bad bad_values[] = {
      {"H\u00f6he h (Seite 1)", [](tes::Arb1Zlt1& r, float v) { r.SectionH = v; }},
      {"Breite b (Seite 1)", [](tes::Arb1Zlt1& r, float v) { r.SectionB = v; }},
      // A field that this section does not use is refused as well: no page can give it.
      {"Durchmesser d (Seite 1)", [](tes::Arb1Zlt1& r, float v) { r.SectionD = v; }},
      {"Beiwert (Seite 1)", [](tes::Arb1Zlt1& r, float v) { r.GlobalFactor = v; }},
      {"Nettowert An (Seite 1)", [](tes::Arb1Zlt1& r, float v) { r.NetArea = v; }},
      {"St\u00fctzenl\u00e4nge l", [](tes::Arb1Zlt1& r, float v) { r.ColumnLength = v; }},
      {"Laststelle um z ab Kopf, Lastfall H (Seite 3)", [](tes::Arb1Zlt1& r, float v) { r.LoadPosZ1 = v; }},
      {"Knickl\u00e4nge sky (Seite 4)", [](tes::Arb1Zlt1& r, float v) { r.BucklingLengthY1 = v; }},
      {"Kippl\u00e4nge lBy (Seite 4)", [](tes::Arb1Zlt1& r, float v) { r.BucklingLengthZ2 = v; }},
      {"Lastfall H, Zeile 1, N [kN] (Seite 2)", [](tes::Arb1Zlt1& r, float v) { r.LoadH[0][0] = v; }},
      {"Lastfall H, Zeile 7, My [kNm] (Seite 2)", [](tes::Arb1Zlt1& r, float v) { r.LoadH[3][6] = v; }},
      {"Lastfall H, Summe (ohne \u00dcbern.) N [kN] (Seite 2)", [](tes::Arb1Zlt1& r, float v) { r.LoadSumH[0] = v; }},
      {"Lastfall HZ, Zeile 2, Mz [kNm] (Seite 2z)", [](tes::Arb1Zlt1& r, float v) { r.LoadHZ[4][1] = v; }},
      {"Lastfall HZ, Summe (ohne \u00dcbern.) Qz [kN] (Seite 2z)",
       [](tes::Arb1Zlt1& r, float v) { r.LoadSumHZ[2] = v; }},
  };
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (std::size_t i = 0; i < std::size(bad_values); ++i) {
    const Bad& b = bad_values[i];
    // Each field with one of the three values, in turn.
    const float v = values[i % std::size(values)];
    cases.push_back({std::string("value not finite: ") + b.label + " = " + std::to_string(v),
                     [set = b.set, v](Zlt1_2Run& t) {
                       tes::Arb1Zlt1 r = timber_test::column(12.0f, 20.0f, -100.0f);
                       set(r, v);
                       t.write_record(r);
                     },
                     true, true,
                     std::string("Ung\x81ltiger Eingabewert: ") + cp850(b.label) +
                         (std::isnan(v) ? " ist keine Zahl." : " ist unendlich."),
                     false, true, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.make(*this);
    if (c.batch) batch_run();
    const std::string input = fs::is_regular_file(file(1)) ? read_file(file(1)) : std::string();
    const std::string data = input_data();
    const std::string plan = read_file(project() / "PLANN");
    const std::string listed_before = fs::is_regular_file(file(3)) ? read_file(file(3)) : std::string();
    EXPECT_EQ(run(), 1) << read_file(root_ / "out.txt");
    EXPECT_EQ(spawned(), "STAPEL");
    EXPECT_FALSE(locked());
    EXPECT_EQ(plan_state(), '0');
    // What reaches the user is German: the run-time's own texts stay out of the boxes.
    EXPECT_EQ(read_file(root_ / "shots" / "boxes.log").find("run-time"), std::string::npos)
        << read_file(root_ / "shots" / "boxes.log");
    if (c.stored_as_was) {
      EXPECT_TRUE(read_file(file(1)) == input) << "data file 1 changed";
      EXPECT_TRUE(read_file(project() / "PLANN") == plan) << "the plan file changed";
      if (!c.listing) {
        EXPECT_TRUE(read_file(file(3)) == listed_before) << "the listing changed";
      }
    }
    // The input stays: untouched, or stored once more by the listing step with the same data.
    const std::string now = fs::is_regular_file(file(1)) ? read_file(file(1)) : std::string();
    EXPECT_TRUE(now == input || (!data.empty() && input_data() == data)) << "the input of the position changed";
    EXPECT_EQ(return_program(), c.arbi_written ? "STAPEL.EXE" : "ZLT1_1.EXE");
    EXPECT_EQ(lock_events().front(), "LockPosition") << log();
    EXPECT_EQ(boxed(), !c.batch) << log();
    if (c.listing) {
      const std::string listing = read_file(file(3));
      EXPECT_NE(listing.find("Hinweis:"), std::string::npos) << listing;
      if (c.whole_note) EXPECT_EQ(note(), c.note) << listing;
      else EXPECT_NE(note().find(c.note), std::string::npos) << listing;
      EXPECT_EQ(listing.find("Ausnutzung"), std::string::npos) << listing;
    } else if (!c.stored_as_was) {
      EXPECT_FALSE(fs::is_regular_file(file(3)));
    }
    // The box says what the note says (the box log doubles backslashes).
    if (!c.batch && !c.note.empty() && (c.whole_note || !c.listing)) {
      std::string shown;
      for (char ch : rt::cp850_to_utf8(c.note)) shown += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
      EXPECT_NE(read_file(root_ / "shots" / "boxes.log").find(shown), std::string::npos)
          << read_file(root_ / "shots" / "boxes.log");
    }
  }
}

// A listing that cannot be written once it has started (a full disk, an I/O error) ends
// like the other failures of the run: a box naming the listing by its logical path with the
// reason, status 1, no plan entry, the lock released, the batch handed on.
// The number of the first write of a run whose failure the run reports with `says`; 0
// when no write up to the 80th does.
int Zlt1_2Run::first_write_reported_as(const std::string& says) {
  for (int n = 1; n <= 80; ++n) {
    TearDown();
    SetUp();
    run_with(" TES_FAULT=write:" + std::to_string(n) + ":ENOSPC");
    if (log().find(says) != std::string::npos) return n;
  }
  return 0;
}

TEST_F(Zlt1_2Run, AListingWriteThatFailsEndsWithABoxAndNoPlanEntry) {
  // The listing is written when it is closed, after the input was loaded and listed: the
  // first write whose failure names the listing is its write.
  const int listing_write = first_write_reported_as("Die Liste ");
  ASSERT_NE(listing_write, 0) << "no write of the listing failed";
  const struct {
    const char* error;
    const char* reason;
    bool batch;
  } cases[] = {
      {"ENOSPC", "Datentr\x84ger voll", false},
      {"EIO", "Lese- oder Schreibfehler des Datentr\x84gers", false},
      {"ENOSPC", "Datentr\x84ger voll", true},  // a batch run: the same end, without a box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.error) + (c.batch ? " batch" : ""));
    TearDown();
    SetUp();
    if (c.batch) batch_run();
    const int rc = run_with(" TES_FAULT=write:" + std::to_string(listing_write) + ":" + c.error);
    EXPECT_EQ(rc, 1) << read_file(root_ / "out.txt");
    const std::string said = log();
    EXPECT_EQ(boxed(), !c.batch) << said;
    if (!c.batch) {
      EXPECT_NE(said.find(std::string("Die Liste C:\\TESSARO\\W1\\D1\\dat0001.003 konnte nicht geschrieben "
                                       "werden: ") + c.reason + "."),
                std::string::npos)
          << said;
    }
    EXPECT_EQ((said + read_file(root_ / "shots" / "boxes.log")).find("run-time error"), std::string::npos) << said;
    EXPECT_EQ(said.find("(Status "), std::string::npos) << said;  // one message, without a bare number
    EXPECT_EQ(spawned(), "STAPEL");
    EXPECT_EQ(return_program(), "STAPEL.EXE");
    EXPECT_FALSE(locked());
    EXPECT_EQ(plan_state(), '0');
  }
}

// The listed record stored back into data file 1 fails: nothing is computed or entered in
// the plan, and the message names the data file and the reason.
TEST_F(Zlt1_2Run, AnInputThatCannotBeStoredBackIsNotComputed) {
  const std::string says = "Die Datei C:\\TESSARO\\W1\\D1\\dat0001.001 konnte nicht gespeichert werden: Datentr\x84ger voll.";
  const int store_write = first_write_reported_as(says);
  ASSERT_NE(store_write, 0) << "no write of data file 1 failed";
  TearDown();
  SetUp();
  EXPECT_EQ(run_with(" TES_FAULT=write:" + std::to_string(store_write) + ":ENOSPC"), 1) << read_file(root_ / "out.txt");
  EXPECT_NE(log().find(says), std::string::npos) << log();
  EXPECT_EQ(spawned(), "STAPEL");
  EXPECT_FALSE(locked());
  EXPECT_EQ(plan_state(), '0');
}

// A second run on the computed position computes the same results: every file of the
// installation keeps its bytes, and the files it replaces (the plan file, the hand-over
// record) also their time and inode. Nothing is flushed or renamed: the position's lock
// record for the run, removed at its end, is put in place by a second link. (The work copy arb1 and the
// listing are written in place through units, and the position file takes the work
// copy's time when it is copied back, so their times change.)
TEST_F(Zlt1_2Run, ARerunOnAComputedPositionRewritesNothing) {
  ASSERT_EQ(run(), 0) << read_file(root_ / "shots" / "boxes.log");
  ASSERT_EQ(plan_state(), '1');
  const auto before = e2etest::tree_state(home_);
  const std::string calls = (root_ / "calls").string();
  fs::remove(root_ / "spawn.log");
  ASSERT_EQ(start(" TES_CALLS=" + quoted(calls), quoted(program_.string())), 0)
      << read_file(root_ / "shots" / "boxes.log");
  EXPECT_EQ(spawned(), "Lexor32");
  EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition", "LockPosition", "UnLockPosition"}));
  const auto after = e2etest::tree_state(home_);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, state] : after) {
    ASSERT_EQ(before.count(name), 1u) << name;
    EXPECT_TRUE(std::get<0>(state) == std::get<0>(before.at(name))) << name << " changed its bytes";
  }
  for (const char* replaced : {"drives/c/TESSARO/W1/D1/PLANN", "drives/c/TESSARO/P1W/arbi"}) {
    EXPECT_TRUE(after.at(replaced) == before.at(replaced)) << replaced << " was written anew";
  }
  const std::map<std::string, int> made = e2etest::calls_of(calls, "ZLT1_2");
  ASSERT_FALSE(made.empty()) << read_file(calls);
  EXPECT_EQ(made.at("fsync"), 0) << read_file(calls);
  EXPECT_EQ(made.at("rename"), 0) << read_file(calls);
  EXPECT_EQ(made.at("link"), 1) << read_file(calls);  // the lock record
  EXPECT_GT(made.at("write"), 0);  // the run wrote its files (and found them equal)
}

}  // namespace
