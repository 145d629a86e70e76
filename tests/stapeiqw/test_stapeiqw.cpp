// The compute action: the batch dialog on the manager's mask file, the position checks, and
// the hand-over to the calculation program (batch list, arbi, work files, stapcom, LPOSN,
// the chained start). A start ends the program, so it runs in a child process; the files it
// leaves and the starts it records are read afterwards.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../masks/masks_fixture.h"
#include "../p1/p1_fixture.h"
#include "framework/project/install_position.h"
#include "framework/project/plan.h"
#include "framework/project/poslist.h"
#include "framework/project/work_files.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/stapeiqw.h"
#include "incl/COMZUS.h"
#include "incl/allgpf.h"
#include "incl/comdru.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/mpull.h"
#include "incl/tes_pos.h"
#include "ostrel/messages.h"
#include "rt/codepage.h"
#include "sys/io.h"
#include "sys/process.h"
#include "window/window_state.h"

namespace stapeiqw_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMasks = "..\\hoKZ.msk";
const std::string kStuetze = "ST\x9ATZE 2";  // code page 850

using p1test::crlf_lines;
using p1test::stapcom_text;
using p1test::set_path;

std::string trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class BatchDialog : public masks_test::MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    saved_paths_ = tes::allgpf;
    saved_commal_ = tes::commal;
    saved_comdru_ = tes::comdru;
    saved_compos_ = tes::compos;
    saved_comzus_ = tes::comzus;
    saved_tes_pos_ = tes::tes_pos;

    // The manager's mask file as installed: code page 850, CR LF, in the program folder's
    // parent.
    const std::string source = read_file(fs::path(TES_SOURCE_DIR) / "data" / "hoKZ.msk");
    std::string crlf;
    for (char c : rt::utf8_to_cp850(source)) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    write_file(program_.parent_path() / "hoKZ.msk", crlf);

    project_ = home_ / "drives/c/TESSARO/W1/D1";
    fs::create_directories(project_);
    write_file(project_ / "PLANN", "");
    set_path(1, "\\TESSARO\\P1W\\");
    set_path(2, "C:\\TESSARO\\W1\\D1\\");
    set_path(4, "\\TESSARO\\P1W\\");

    pos1_ = add("POS1", "10100000000000000000");
    stuetze_ = add(kStuetze, "10000000000000000000");
    pos3_ = add("POS3", "10000000000000000000");
    empty_ = add("LEER", "00000000000000000000");
    patch_plan(pos3_, 90, "    1");  // value 15: temporarily saved
    for (int f : {1, 16, 17}) write_file(stored(pos1_, f), "stored 1." + std::to_string(f));
    write_file(program_ / "arb16", "stale 16");
    write_file(program_ / "stapcom", stapcom_text());
    write_file(program_ / "arbi", "");
    tes::plannf();

    tes::commal.prog_code = "F.099";
    tes::commal.prog_codes.fill(rt::Chars<5>());
    tes::commal.prog_codes[0] = "F.099";
    tes::commal.prog_table.fill(rt::Chars<12>());
    tes::commal.prog_table[0] = "TIN.EXE";
    tes::commal.prog_table[1] = "TCALC.EXE";
    tes::commal.prog_title = "Testeingabe";
    tes::commal.prog_version = "V1.0";
    tes::commal.prog_state = 4;
    tes::commal.plan_pages = 1;
    tes::commal.caller_prog = "TIN.EXE";
    tes::comzus = tes::ComZus{};
    tes::comzus.zus_count = 2;
    tes::comzus.zus_files[0] = 16;
    tes::comzus.zus_files[1] = 17;
    tes::comdru.batch_words = {7, 1, 1};
    tes::tes_pos.calc_mode = 0;
    tes::tes_pos.plan_numbers = 0;
    propose("POS1", pos1_);

    // The selection list of the manager: its mask and its row-number field.
    tes::PoslistScreen s = tes::poslist_screen_defaults();
    s.draw_mask = [](std::int32_t m) { tes::rdmsk(kMasks, m); };
    s.edit_row_number = [](char type, float& value) {
      std::int32_t code = 0;
      rt::Chars<4> text;
      tes::Fne(tes::mpull.list_col - 4, tes::mpull.list_row, 4, "f3.0", 0.0f, type, 0.0f, "", code, 2, value,
               text.ref());
      return code;
    };
    tes::set_poslist_screen(s);
    tes::poslist_built() = 0;

    box_log_ = home_ / "boxes.log";
    qw::detail::state().box_log_path = box_log_.string();
    fs::create_directories(home_ / "bin");
    for (const char* prog : {"TCALC", "TIN"}) {
      write_file(home_ / "bin" / prog, "#!/bin/sh\nexit 0\n");
      fs::permissions(home_ / "bin" / prog, fs::perms::owner_all);
    }
  }
  void TearDown() override {
    qw::detail::state().box_log_path.clear();
    tes::set_poslist_screen({});
    tes::Plnfre();
    tes::allgpf = saved_paths_;
    tes::commal = saved_commal_;
    tes::comdru = saved_comdru_;
    tes::compos = saved_compos_;
    tes::comzus = saved_comzus_;
    tes::tes_pos = saved_tes_pos_;
    MaskTest::TearDown();
  }

  std::int32_t add(std::string_view name, std::string_view flags) {
    tes::NewPosition p;
    p.name = name;
    p.code = "F.099";
    p.flags = flags;
    p.desc1 = "Beschreibung " + std::string(name);
    return tes::Install_position(project_.string(), p, 1);
  }
  void propose(std::string_view name, std::int32_t number) {
    tes::compos = tes::Compos{};
    tes::compos.pos_name = name;
    tes::compos.pos_number = number;
    tes::compos.pos_code = "F.099";
  }
  fs::path stored(std::int32_t n, int f) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat%04d.%03d", n, f);
    return project_ / b;
  }
  void patch_plan(std::int32_t r, std::size_t at, std::string_view bytes) {
    std::string plan = read_file(project_ / "PLANN");
    plan.replace(static_cast<std::size_t>(r - 1) * 400 + at, bytes.size(), bytes);
    write_file(project_ / "PLANN", plan);
  }
  std::string boxes_logged() const { return fs::exists(box_log_) ? read_file(box_log_) : std::string(); }
  // The batch list is created as "STAP".
  bool batch_list_written() const { return fs::exists(program_ / "STAP") || fs::exists(program_ / "stap"); }
  std::vector<std::string> stapcom() const { return crlf_lines(read_file(program_ / "stapcom")); }
  std::vector<std::string> arbi() const { return crlf_lines(read_file(program_ / "arbi")); }

  // Runs the dialog with the keys in a child process, which ends through the chained start
  // of the calculation program; the starts are recorded in spawn.log.
  void start_with(const std::string& keys) {
    const fs::path log = home_ / "spawn.log";
    const fs::path bin = home_ / "bin";
    EXPECT_EXIT(
        {
          std::ofstream(log, std::ios::trunc).close();
          sys::set_program_folder(bin.string());
          sys::set_spawn_recorder([log](const std::vector<std::string>& argv) {
            std::ofstream out(log, std::ios::app);
            for (std::size_t i = 0; i < argv.size(); ++i) out << (i != 0 ? "\t" : "") << argv[i];
            out << "\n";
          });
          script(keys);
          std::int32_t status = 0;
          tes::Stapeiqw(status);
          std::_Exit(42);  // the dialog came back: no start
        },
        testing::ExitedWithCode(0), "");
    spawned_ = fs::exists(log) ? read_file(log) : std::string();
  }

  // Runs the dialog in this process until the user leaves it.
  std::int32_t leave_with(const std::string& keys) {
    script(keys);
    std::int32_t status = 7;
    tes::Stapeiqw(status);
    return status;
  }

  fs::path project_, box_log_;
  std::int32_t pos1_ = 0, stuetze_ = 0, pos3_ = 0, empty_ = 0;
  std::string spawned_;
  tes::Allgpf saved_paths_;
  tes::Commal saved_commal_;
  tes::Comdru saved_comdru_;
  tes::Compos saved_compos_;
  tes::ComZus saved_comzus_;
  tes::TesPos saved_tes_pos_;
};

// ---- the batch run (kind 0) ------------------------------------------------------------

TEST_F(BatchDialog, BatchRunHandsThePositionToTheCalculationProgram) {
  // Alt+1 picks the batch run; Enter takes the proposed name, Enter on the end key starts.
  start_with("key Alt+1\nkey Enter\nkey Enter\n");
  EXPECT_EQ(spawned_, "TCALC\n");

  const std::string list = read_file(program_ / "STAP");
  ASSERT_EQ(list.size(), 2160u);
  EXPECT_EQ(list.substr(0, 36), std::string("POS1") + std::string(12, ' ') + "F.099" + "   1" + "   0" +
                                    std::string(7, ' '));
  const std::string empty = std::string(16, 'x') + std::string(5, 'x') + std::string(4, 'x') + std::string(11, ' ');
  for (std::size_t r = 2; r <= 60; ++r) EXPECT_EQ(list.substr((r - 1) * 36, 36), empty) << r;

  const std::vector<std::string> a = arbi();
  ASSERT_EQ(a.size(), 20u);
  EXPECT_EQ(trim(a[3]), "    1");
  EXPECT_EQ(trim(a[4]), "    1");
  EXPECT_EQ(trim(a[8]), "POS1");
  EXPECT_EQ(trim(a[9]), "dat0001.001");
  EXPECT_EQ(trim(a[10]), "F.099");
  EXPECT_EQ(trim(a[12]), "V1.0");
  EXPECT_EQ(trim(a[13]), "Testeingabe");
  EXPECT_EQ(trim(a[14]), "dat0001.003");
  EXPECT_EQ(trim(a[15]), "dat0001.002");
  EXPECT_EQ(trim(a[16]), "dat0001.");
  EXPECT_EQ(trim(a[17]), "C:\\TESSARO\\W1\\D1\\");
  EXPECT_EQ(trim(a[18]), "TIN.EXE");
  EXPECT_EQ(trim(a[19]), "");
  // The plan record's flags: the hand-over is written before the work files are loaded.
  EXPECT_EQ(a[0], "10100000000000000000");

  EXPECT_EQ(read_file(program_ / "arb1"), "stored 1.1");
  EXPECT_EQ(read_file(program_ / "arb16"), "stored 1.16");
  EXPECT_EQ(read_file(program_ / "arb17"), "stored 1.17");

  const std::vector<std::string> s = stapcom();
  ASSERT_EQ(s.size(), 43u);
  EXPECT_EQ(trim(s[3]), "2");
  for (int line = 17; line <= 20; ++line) EXPECT_EQ(trim(s[static_cast<std::size_t>(line - 1)]), "0") << line;
  EXPECT_EQ(trim(s[21]), "4");
  EXPECT_EQ(trim(s[22]), "1");
  EXPECT_EQ(trim(s[23]), "1");
  EXPECT_EQ(trim(s[24]), "1");
  EXPECT_EQ(trim(s[26]), "0");
  EXPECT_EQ(trim(s[33]), "POS1");
  EXPECT_EQ(trim(s[34]), "TIN.EXE");
  EXPECT_EQ(trim(s[35]), "Beschreibung POS1");
  EXPECT_EQ(trim(s[36]), "Testeingabe");

  const std::vector<std::string> l = crlf_lines(read_file(project_ / "LPOSN"));
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(trim(l[0]), "1");
  EXPECT_EQ(trim(l[1]), "POS1");
  EXPECT_EQ(trim(l[3]), "Beschreibung POS1");
  EXPECT_EQ(trim(l[4]), "F.099");
}

TEST_F(BatchDialog, AMissingFileEndsTheProgramBeforeAnythingIsWritten) {
  struct Missing {
    fs::path file;
    std::string named;  // how the open-error box names it (lower case)
  };
  const std::vector<Missing> cases = {{program_ / "stapcom", "\\p1w\\stapcom"},
                                      {program_ / "arbi", "\\p1w\\arbi"},
                                      {project_ / "PLANN", "\\d1\\plann"}};
  const std::string plan = read_file(project_ / "PLANN");
  for (const Missing& m : cases) {
    SCOPED_TRACE(m.named);
    write_file(program_ / "stapcom", stapcom_text());
    write_file(program_ / "arbi", "");
    write_file(project_ / "PLANN", plan);
    fs::remove(m.file);
    const fs::path log = home_ / "spawn.log", events = home_ / "ostrel.log";
    fs::remove(events);
    EXPECT_EXIT(
        {
          ostrel::set_message_presenter([events](std::string_view title, std::string_view text, ostrel::BoxIcon) {
            std::ofstream(events, std::ios::app) << "box " << title << ": " << text << "\n";
          });
          sys::set_spawn_recorder([log](const std::vector<std::string>&) { std::ofstream(log) << "started\n"; });
          script("key Alt+1\nkey Enter\nkey Enter\nkey Enter\n");
          std::int32_t status = 0;
          tes::Stapeiqw(status);
          std::_Exit(0);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_FALSE(fs::exists(log));
    EXPECT_FALSE(batch_list_written());
    EXPECT_FALSE(fs::exists(project_ / "LPOSN"));
    EXPECT_EQ(read_file(program_ / "arb16"), "stale 16");
    if (fs::exists(program_ / "stapcom")) {
      EXPECT_EQ(read_file(program_ / "stapcom"), stapcom_text());
    }
    if (fs::exists(program_ / "arbi")) {
      EXPECT_EQ(read_file(program_ / "arbi"), "");
    }
    // The open-error box names the file.
    std::string said = fs::exists(events) ? read_file(events) : "";
    EXPECT_EQ(said.rfind("box Fehler", 0), 0u) << said;
    for (char& c : said) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(said.find(m.named), std::string::npos) << said;
  }
}

TEST_F(BatchDialog, AHandOverThatCannotBeWrittenStartsNothing) {
  // arbi cannot be replaced (a folder stands in its place): the program ends through the
  // failure path of the rewrite, before the batch list is made or anything is started.
  fs::remove(program_ / "arbi");
  fs::create_directory(program_ / "arbi");
  const fs::path log = home_ / "spawn.log";
  EXPECT_EXIT(
      {
        sys::set_spawn_recorder([log](const std::vector<std::string>&) { std::ofstream(log) << "started\n"; });
        script("key Alt+1\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n");
        std::int32_t status = 0;
        tes::Stapeiqw(status);
        std::_Exit(42);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_FALSE(fs::exists(log));
  EXPECT_FALSE(batch_list_written());
  EXPECT_EQ(read_file(program_ / "stapcom"), stapcom_text());
  EXPECT_EQ(read_file(program_ / "arb16"), "stale 16");
}

// The start of a batch run under failing file calls: the batch list STAP, arbi, stapcom
// and LPOSN are each written whole or not at all. A start that could not write one of
// them starts nothing and names the file by its logical path with the reason; a start
// that went ahead wrote all of them. No temporary file is left.
TEST_F(BatchDialog, EachFailingWriteOfTheStartIsNamedAndStartsNothing) {
  using sys::Call;
  const Call kinds[] = {Call::Mkstemp, Call::Write, Call::Chmod, Call::Fsync, Call::Close, Call::Rename};
  const fs::path counts = home_ / "counts", events = home_ / "ostrel.log", log = home_ / "spawn.log",
                 ended = home_ / "ended";
  const std::string keys = "key Alt+1\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n";
  // One run of the start in a child process with the given rules (none: only counted).
  auto run = [&](const std::vector<sys::FaultRule>& rules) {
    for (const fs::path& f : {counts, events, log, ended}) fs::remove(f);
    EXPECT_EXIT(
        {
          ostrel::set_message_presenter([events](std::string_view title, std::string_view text, ostrel::BoxIcon) {
            std::ofstream(events, std::ios::app) << "box " << title << ": " << text << "\n";
          });
          sys::set_program_folder((home_ / "bin").string());
          sys::FaultScope faults(rules);
          sys::set_spawn_recorder([&](const std::vector<std::string>&) {
            std::ofstream out(counts);
            for (const Call c : kinds) out << sys::calls_made(c) << "\n";
            std::ofstream(log) << "started\n";
          });
          script(keys);
          std::int32_t status = 0;
          tes::Stapeiqw(status);
          std::ofstream(ended) << "returned\n";
          std::_Exit(0);
        },
        [](int st) { return WIFEXITED(st); }, "");
  };
  const std::string plan = read_file(project_ / "PLANN");
  auto reset = [&] {
    write_file(program_ / "stapcom", stapcom_text());
    write_file(program_ / "arbi", "");
    write_file(program_ / "arb16", "stale 16");
    write_file(project_ / "PLANN", plan);
    fs::remove(program_ / "STAP");
    fs::remove(project_ / "LPOSN");
  };
  reset();
  run({});
  ASSERT_TRUE(fs::exists(log));
  std::map<Call, int> made;
  {
    std::ifstream in(counts);
    for (const Call c : kinds) in >> made[c];
  }
  EXPECT_GE(made[Call::Rename], 4);  // STAP, arbi, stapcom, LPOSN (and the work files)
  struct File {
    fs::path path;
    std::string old_bytes;  // "" and absent: it was not there
    std::string new_bytes;
  };
  const std::vector<File> files = {{program_ / "STAP", "", read_file(program_ / "STAP")},
                                   {program_ / "arbi", "", read_file(program_ / "arbi")},
                                   {program_ / "stapcom", stapcom_text(), read_file(program_ / "stapcom")},
                                   {project_ / "LPOSN", "", read_file(project_ / "LPOSN")}};
  int refused = 0;
  for (const Call c : kinds) {
    for (int n = 1; n <= made[c]; ++n) {
      SCOPED_TRACE(std::string(sys::call_name(c)) + ":" + std::to_string(n));
      reset();
      run({{c, n, ENOSPC, false}});
      const bool started = fs::exists(log);
      std::vector<std::string> still_old;
      for (const File& f : files) {
        const std::string now = fs::exists(f.path) ? read_file(f.path) : "";
        EXPECT_TRUE(now == f.old_bytes || now == f.new_bytes) << f.path;
        if (now != f.new_bytes) still_old.push_back(f.path.filename().string());
      }
      // A started calculation finds the stored work file or none, never what an earlier run
      // left.
      if (started && fs::exists(program_ / "arb16")) {
        EXPECT_EQ(read_file(program_ / "arb16"), "stored 1.16");
      }
      for (const fs::path& dir : {program_, project_})
        for (const auto& e : fs::directory_iterator(dir))
          EXPECT_EQ(e.path().filename().string().find(".tes-"), std::string::npos) << e.path();
      if (started) {
        EXPECT_EQ(still_old, std::vector<std::string>{});
        continue;
      }
      ++refused;
      // The box names a file of the start: mostly one that stayed old; a failure after the
      // last file was put in place (the flush of its folder) leaves it new and names it.
      still_old.clear();
      for (const File& f : files) still_old.push_back(f.path.filename().string());
      std::string said = (fs::exists(events) ? read_file(events) : "") + boxes_logged();
      EXPECT_NE(said.find("ger voll"), std::string::npos) << said;  // "Datentr\x84ger voll", in the log's code page
      bool named = false;
      for (const std::string& f : still_old) {
        std::string lower = said, name = f;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        named = named || lower.find("\\" + name) != std::string::npos;
      }
      EXPECT_TRUE(named) << said;
      qw::detail::state().box_log_path = box_log_.string();
      fs::remove(box_log_);
    }
  }
  EXPECT_GT(refused, 0);
}

TEST_F(BatchDialog, PlanProgramsShowTheirOwnMask) {
  tes::tes_pos.plan_numbers = 1;
  leave_with("expect-row 2 \"\"\nkey Esc\n");
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("Plan berechnen"), std::string::npos) << captured()[0];
}

// ---- the work files ------------------------------------------------------------------------

TEST_F(BatchDialog, WorkFilesOfThePositionAreLoadedFromItsStoredFiles) {
  struct Case {
    bool with_file1;
    bool protect17;
    bool writable;
    const char* arb1;
    const char* arb17;
  };
  const Case cases[] = {
      {true, false, true, "stored 1.1", "stored 1.17"},
      {false, false, true, "own input", "stored 1.17"},
      // A write-protected stored file is reported; the other files are loaded all the same.
      {true, true, false, "stored 1.1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.with_file1) + std::to_string(c.protect17));
    write_file(program_ / "arb1", "own input");
    write_file(program_ / "arb16", "stale 16");
    write_file(program_ / "arb17", "old 17");
    fs::permissions(stored(pos1_, 17), c.protect17 ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
    propose("POS1", pos1_);
    tes::compos.pos_flags = std::string(20, '0');
    std::int32_t status = -1;
    EXPECT_EQ(tes::load_work_files(status, c.with_file1), c.writable);
    EXPECT_EQ(read_file(program_ / "arb1"), c.arb1);
    EXPECT_EQ(read_file(program_ / "arb16"), "stored 1.16");
    if (c.protect17) {
      // The earlier work file was deleted before the copy: nothing stale stands for it.
      EXPECT_FALSE(fs::exists(program_ / "arb17"));
    } else {
      EXPECT_EQ(read_file(program_ / "arb17"), c.arb17);
    }
    EXPECT_EQ(tes::compos.pos_flags.view(), std::string(15, '0') + "11000");
  }
  fs::permissions(stored(pos1_, 17), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(BatchDialog, TheHandOverRecordCarriesThePlanRecordAndTheFileNames) {
  propose("POS1", 12);
  tes::compos.pos_flags = "10100000000000000000";
  tes::compos.pos_values[14] = 0;
  tes::compos.pos_desc1 = "Erste";
  tes::compos.pos_desc2 = "Zweite";
  const tes::ArbiRecord a = tes::position_handover();
  EXPECT_EQ(a.name.trimmed(), "POS1");
  EXPECT_EQ(a.pos_number, 12);
  EXPECT_EQ(a.mode_word, 1);
  EXPECT_EQ(a.flags.view(), "10100000000000000000");
  EXPECT_EQ(a.desc1.trimmed(), "Erste");
  EXPECT_EQ(a.desc2.trimmed(), "Zweite");
  EXPECT_EQ(a.code.trimmed(), "F.099");
  EXPECT_EQ(a.file1.trimmed(), "dat0012.001");
  EXPECT_EQ(a.file2.trimmed(), "dat0012.002");
  EXPECT_EQ(a.file3.trimmed(), "dat0012.003");
  EXPECT_EQ(a.stem.trimmed(), "dat0012.");
}

// ---- display and print ------------------------------------------------------------------

struct KindCase {
  const char* keys;
  const char* run_mode;
  const char* switches;
  const char* listing_word;  // stapcom line 27
  const char* pages;         // what the page store holds afterwards ("" untouched)
};

TEST_F(BatchDialog, KindsSetRunModeSwitchesAndPages) {
  const KindCase cases[] = {
      // The dialog opens with the display kind.
      {"key Enter\nkey Enter\n", "1", "1", "0", ""},
      // The batch run chosen by its hotkey on the end key of the status line.
      {"key Enter\nkey Alt+1\nkey Enter\n", "2", "0", "0", ""},
      // Print, with a single page 5: the page switch, then the page number.
      {"key Alt+2\ntext 1\nkey Enter\ntext 5\nkey Enter\nkey Enter\n", "0", "1", "7", "1 5\n"},
      // Print of all pages: the page number is not asked.
      {"key Alt+2\ntext 0\nkey Enter\nkey Enter\n", "0", "1", "7", "0 0\n"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.keys);
    fs::remove(home_ / "page_dbs.txt");
    write_file(program_ / "stapcom", stapcom_text());
    start_with(c.keys);
    EXPECT_EQ(spawned_, "TCALC\n");
    const std::vector<std::string> s = stapcom();
    ASSERT_EQ(s.size(), 43u);
    EXPECT_EQ(trim(s[3]), c.run_mode);
    for (int line = 17; line <= 20; ++line)
      EXPECT_EQ(trim(s[static_cast<std::size_t>(line - 1)]), c.switches) << line;
    EXPECT_EQ(trim(s[26]), c.listing_word);
    const std::string pages = fs::exists(home_ / "page_dbs.txt") ? read_file(home_ / "page_dbs.txt") : "";
    EXPECT_EQ(pages, c.pages);
  }
}

TEST_F(BatchDialog, PageValuesComeFromTheStoreWhenTheDialogOpens) {
  write_file(home_ / "page_dbs.txt", "1 12\n");
  script("key Alt+2\nexpect-row 16 \"\"\nexpect-row 18 \"\"\nkey Esc\n");
  std::int32_t status = 0;
  tes::Stapeiqw(status);
  ASSERT_EQ(captured().size(), 2u);
  // The switch and the page number are shown in their fields.
  EXPECT_EQ(captured()[0].substr(35, 1), "J");
  EXPECT_EQ(captured()[1].substr(32, 4), "  12");
  EXPECT_EQ(tes::commal.key_result, 3);
}

// ---- the position checks ----------------------------------------------------------------

struct CheckCase {
  std::string name;     // typed into the name field (code page 850 as UTF-8)
  std::string message;  // what the refusal says
  bool box_log;         // the message is a window box (else one of the support library's)
};

// A damaged mask file that has lost the dialog's mask: the mask reader's message names the
// file, and the compute action ends without a start, an empty box or a written file.
TEST_F(BatchDialog, ADamagedMaskFileEndsTheActionNamingIt) {
  const fs::path masks = program_.parent_path() / "hoKZ.msk";
  const std::string whole = read_file(masks);
  write_file(masks, whole.substr(0, whole.find("Position nicht gefunden")));
  EXPECT_EQ(leave_with("expect-row 15 \"\"\nkey Enter\n"), 0);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("Maskennummer  44 in ..\\HOKZ.MSK  nicht gefunden!"), std::string::npos) << captured()[0];
  EXPECT_EQ(boxes_logged(), "");
  EXPECT_FALSE(batch_list_written());
  EXPECT_EQ(read_file(program_ / "stapcom"), stapcom_text());
  EXPECT_EQ(read_file(program_ / "arbi"), "");
}

TEST_F(BatchDialog, RefusedPositionsKeepTheDialogOpenAndWriteNothing) {
  const std::vector<CheckCase> cases = {
      {"XYZ", "Position nicht gefunden", true},
      {"LEER", "Keine Eingabedaten gespeichert", true},
      {"POS3", "Bemerkung: Die Position wurde nur tempor", false},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(box_log_);
    boxes().clear();
    // The refusal asks for the name again; Esc there leaves.
    const std::string answer = c.box_log ? "key Enter\n" : "";
    EXPECT_EQ(leave_with("text " + c.name + "\nkey Enter\n" + answer + "key Esc\n"), 0);
    EXPECT_EQ(tes::commal.key_result, 3);
    if (c.box_log) {
      const std::string log = boxes_logged();
      EXPECT_NE(log.find("box \"Fehler\""), std::string::npos) << log;
      EXPECT_NE(log.find(c.message), std::string::npos) << log;
      EXPECT_NE(log.find("icon=hand"), std::string::npos) << log;
    } else {
      ASSERT_EQ(boxes().size(), 1u);
      EXPECT_EQ(boxes()[0].rfind(c.message, 0), 0u) << boxes()[0];
    }
    EXPECT_FALSE(batch_list_written());
    EXPECT_EQ(read_file(program_ / "arbi"), "");
    EXPECT_EQ(read_file(program_ / "stapcom"), stapcom_text());
    EXPECT_EQ(read_file(program_ / "arb16"), "stale 16");
  }
}

TEST_F(BatchDialog, TheStartChecksTheNameAgain) {
  // No proposal (POS3 is only temporarily saved) and no name typed: the start button (its
  // hotkey place shows the arrow, so it is clicked) refuses and the name is asked again.
  propose("POS3", pos3_);
  const std::int32_t st = leave_with("click 16 8\nkey Enter\nkey Esc\n");
  EXPECT_EQ(st, 0);
  EXPECT_NE(boxes_logged().find("Position nicht gefunden"), std::string::npos) << boxes_logged();
  EXPECT_FALSE(batch_list_written());
}

TEST_F(BatchDialog, LeavingWritesNothing) {
  for (const char* keys : {"key Esc\n", "key PgUp\n", "key Enter\nkey Esc\n"}) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(leave_with(keys), 0);
    EXPECT_TRUE(tes::commal.key_result == 3 || tes::commal.key_result == 5);
    EXPECT_FALSE(batch_list_written());
    EXPECT_FALSE(fs::exists(project_ / "LPOSN"));
    EXPECT_EQ(read_file(program_ / "arbi"), "");
    EXPECT_EQ(read_file(program_ / "stapcom"), stapcom_text());
    EXPECT_FALSE(fs::exists(program_ / "arb1"));
    EXPECT_EQ(tes::tes_pos.plan_holder[0], 0);
  }
}

// ---- the mask -----------------------------------------------------------------------------

struct ProposalCase {
  std::string name;
  std::int32_t number;
  std::string code;
  std::string shown;  // the name field when the dialog opens
};

TEST_F(BatchDialog, TheProposalIsAPositionOfTheProgramSavedForGood) {
  const std::vector<ProposalCase> cases = {
      {"POS1", 1, "F.099", "POS1"},
      {"POS3", 3, "F.099", ""},   // temporarily saved
      {"NICHTDA", 9, "F.099", ""},  // not in the plan
      {"POS1", 1, "F.086", ""},   // another program's position
  };
  for (const ProposalCase& c : cases) {
    SCOPED_TRACE(c.name + " " + c.code);
    captured().clear();
    propose(c.name, c.number);
    tes::compos.pos_code = c.code;
    leave_with("expect-row 6 \"\"\nkey Esc\n");
    ASSERT_EQ(captured().size(), 1u);
    EXPECT_EQ(trim(captured()[0].substr(14, 16)), c.shown);
  }
}

TEST_F(BatchDialog, MaskShowsCaptionsButtonsAndTheStartArrow) {
  leave_with("expect-row 8 \"\"\nexpect-row 11 \"\"\nexpect-row 13 \"\"\nexpect-row 16 \"\"\nkey Esc\n");
  ASSERT_EQ(captured().size(), 4u);
  tes::rdmsk(kMasks, 44);
  const std::int32_t w = tes::mskpar(4);
  const std::string start = rt::cp850_to_utf8(std::string(tes::msktxt(4).view().substr(0, static_cast<std::size_t>(w))));
  // The start button from column 15, its hotkey place w - 2 showing the arrow.
  std::string want = start;
  const std::string row8 = captured()[0];
  EXPECT_EQ(row8.substr(14, 6), " Start");
  EXPECT_NE(row8.find("\xC2\xBB"), std::string::npos) << row8;  // "»" as UTF-8
  EXPECT_EQ(row8.find("\xC2\xBB"), static_cast<std::size_t>(14 + w - 3)) << row8;
  EXPECT_EQ(trim(captured()[1].substr(14, static_cast<std::size_t>(w))),
            trim(std::string(tes::msktxt(1).view().substr(0, static_cast<std::size_t>(w)))));
  EXPECT_EQ(trim(captured()[2].substr(14, static_cast<std::size_t>(w))),
            trim(std::string(tes::msktxt(3).view().substr(0, static_cast<std::size_t>(w)))));
  // The page fields belong to the print kind only.
  EXPECT_EQ(trim(captured()[3].substr(14, 25)), "");
}

TEST_F(BatchDialog, PrintShowsThePageFieldsAndThePageNumberWithTheSwitch) {
  leave_with(
      "key Alt+2\nexpect-row 16 \"\"\nexpect-row 18 \"\"\ntext 1\nkey Enter\nexpect-row 18 \"\"\nkey Esc\n");
  ASSERT_EQ(captured().size(), 3u);
  tes::rdmsk(kMasks, 44);
  const std::string c5 = trim(std::string(tes::msktxt(5).view().substr(0, 20)));
  const std::string c6 = trim(std::string(tes::msktxt(6).view().substr(0, 17)));
  EXPECT_EQ(captured()[0].substr(14, c5.size()), c5);
  EXPECT_EQ(captured()[0].substr(35, 1), "N");
  EXPECT_EQ(trim(captured()[1]), "");
  EXPECT_EQ(captured()[2].substr(14, c6.size()), c6);
  EXPECT_EQ(captured()[2].substr(32, 4), "   0");
}

TEST_F(BatchDialog, AWildcardNameOpensTheListAndTakesTheChoice) {
  // "P*" lists POS1 only (POS3 is temporarily saved); row 1 is chosen, then started.
  start_with("text P*\nkey Enter\ntext 1\nkey Enter\nkey Enter\n");
  EXPECT_EQ(spawned_, "TCALC\n");
  EXPECT_EQ(trim(arbi().at(8)), "POS1");
}

TEST_F(BatchDialog, TheListButtonOpensTheListOfAllPositions) {
  // The button puts "*" into the name field; the list holds POS1 and STÜTZE 2.
  start_with("click 35 6\ntext 2\nkey Enter\nkey Enter\n");
  EXPECT_EQ(spawned_, "TCALC\n");
  EXPECT_EQ(trim(arbi().at(8)), kStuetze);
}

}  // namespace
}  // namespace stapeiqw_test
