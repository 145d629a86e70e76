// A program of the suite run headless as a program of its own on a demo installation.
// tes-setup --demo makes the installation once per test suite (in the suite's
// set_up_suite(), see suite_setup.h), with the program under test copied into its bin folder
// beside shell stand-ins of the programs it starts (recorded, never run); each test works on
// a fresh copy with the program folder P1W as its working folder.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/project/arbi.h"
#include "incl/allgpf.h"
#include "incl/tes_pos.h"
#include "p1_fixture.h"
#include "suite_setup.h"

namespace e2etest {

namespace fs = std::filesystem;

// The project folder W1\D1 of the demo installation as the hand-over file names it.
inline const std::string kFolder = "C:\\TESSARO\\W1\\D1\\";

// Suite is the test fixture itself, so that each suite has an installation of its own.
template <class Suite>
class DemoInstallation : public SuiteFixture<Suite> {
 public:
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(template_, ec);
  }

  // The installation of the suite: the program `exe` as bin/`name` (with the drawing
  // module beside it), and a stand-in that ends at once for each of `stand_ins`.
  static void make_template(const std::string& exe, const std::string& name,
                            std::initializer_list<const char*> stand_ins) {
    template_ = temp_folder("/tmp/" + name + "_tmpl.XXXXXX");
    program_ = template_ / "bin" / name;
    const std::string cmd = p1test::quoted(TES_SETUP_EXE) + " --home " + p1test::quoted((template_ / "home").string()) +
                            " --demo --data " + p1test::quoted(TES_DATA_DIR) + " > /dev/null";
    run_command(cmd);
    fs::create_directories(bin());
    fs::copy_file(exe, program_);
    // The window library's drawing modules, which a program loads from its own folder.
    for (const char* module : {"libtes_window_draw.so", "libtes_window_glyph.so"}) {
      const fs::path from = fs::path(exe).parent_path() / module;
      if (fs::exists(from)) fs::copy_file(from, bin() / module);
    }
    for (const char* prog : stand_ins) {
      p1test::write_file(bin() / prog, "#!/bin/sh\nexit 0\n");
      fs::permissions(bin() / prog, fs::perms::owner_all);
    }
  }
  static fs::path bin() { return template_ / "bin"; }

  void SetUp() override {
    old_cwd_ = fs::current_path();
    SuiteFixture<Suite>::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    char tmpl[] = "/tmp/demo_run.XXXXXX";
    root_ = mkdtemp(tmpl);
    home_ = root_ / "home";
    fs::copy(template_ / "home", home_, fs::copy_options::recursive);
    setenv("TESSARO_HOME", home_.c_str(), 1);
    fs::current_path(p1w());
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }

  // Line `line` (1-based) of the batch file stapcom set to `text`, the other lines kept.
  void stapcom_line(std::size_t line, const std::string& text) {
    std::vector<std::string> lines = p1test::crlf_lines(p1test::read_file(p1w() / "stapcom"));
    ASSERT_GE(lines.size(), line);
    lines[line - 1] = text;
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    p1test::write_file(p1w() / "stapcom", out);
  }
  // The start state in line 22 of the batch file stapcom.
  void start_state(int state) { stapcom_line(22, std::to_string(state) + std::string(13, ' ')); }
  // Batch word 2, line 23 of stapcom: above 1 a batch run of the detailing program shows
  // no editor.
  void batch_word2(int value) { stapcom_line(23, std::to_string(value) + std::string(13, ' ')); }
  // The run mode `mode` of the listing table in stapcom (its line 4); 2 is a batch run.
  void run_mode(int mode) {
    const std::vector<std::string> lines = p1test::crlf_lines(p1test::read_file(p1w() / "stapcom"));
    ASSERT_GE(lines.size(), 4u);
    stapcom_line(4, std::to_string(mode).append(lines[3].size() > 1 ? lines[3].size() - 1 : 0, ' '));
  }
  fs::path drive() const { return home_ / "drives" / "c"; }
  fs::path p1w() const { return drive() / "TESSARO" / "P1W"; }
  fs::path project() const { return drive() / "TESSARO" / "W1" / "D1"; }
  // Data file n of the position of plan record `number`.
  fs::path file(int n, std::int32_t number = 1) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat%04d.%03d", static_cast<int>(number), n);
    return project() / b;
  }
  // The lock record of the position of plan record `number`.
  fs::path lock_record(std::int32_t number) const {
    char b[8];
    std::snprintf(b, sizeof b, "%04d", static_cast<int>(number));
    return project() / "LOCKS" / b;
  }

  // The hand-over file's record for position `number` called `name`, to be started in the
  // project folder with the program code F.086 and ZLT1_1 as its return program.
  static tes::ArbiRecord hand_over_record(const std::string& name, std::int32_t number) {
    tes::ArbiRecord a;
    a.name = name;
    a.pos_number = number;
    a.mode_word = 1;
    a.flags = "10000000000000000000";
    a.code = "F.086";
    char stem[16];
    std::snprintf(stem, sizeof stem, "dat%04d.", static_cast<int>(number));
    a.file1 = std::string(stem) + "001";
    a.file2 = std::string(stem) + "002";
    a.file3 = std::string(stem) + "003";
    a.stem = stem;
    a.prog_index = 1;
    a.folder = kFolder;
    a.folder_len = static_cast<std::int32_t>(kFolder.size());
    a.ret_prog = "ZLT1_1.EXE";
    a.ret_len = 10;
    return a;
  }
  // Stores `a` as the hand-over file in the program folder, as the main program leaves it.
  void store_hand_over(tes::ArbiRecord a) {
    tes::tes_pos.calc_mode = 0;
    tes::allgpf.path[3] = "\\TESSARO\\P1W\\";
    tes::allgpf.path_len[3] = 13;
    if (!fs::exists(p1w() / "arbi")) p1test::write_file(p1w() / "arbi", "");
    ASSERT_EQ(tes::Plsir(7, a, 0), 0);
  }

  // The variable that hands `script` to the headless screen as its key script.
  std::string script_variable(const std::string& script) const {
    p1test::write_file(root_ / "keys.script", script);
    return " TES_SCRIPT=" + p1test::quoted((root_ / "keys.script").string());
  }
  // Runs `command` in the program folder, headless, with the installation and the logs of
  // this test and the further variables `variables`; its output goes to out.txt. The exit
  // status, 128 + the signal when a signal ended it.
  int start(const std::string& variables, const std::string& command) const {
    using p1test::quoted;
    const std::string cmd = "cd " + quoted(p1w().string()) + " && TESSARO_HOME=" + quoted(home_.string()) + variables +
                            " TES_BACKEND=headless TES_SHOTS=" + quoted((root_ / "shots").string()) +
                            " TES_USER=holzbau TES_SPAWN_LOG=" + quoted((root_ / "spawn.log").string()) +
                            " TES_OSTREL_LOG=" + quoted((root_ / "ostrel.log").string()) + " " + command + " > " +
                            quoted((root_ / "out.txt").string()) + " 2>&1";
    fs::create_directories(root_ / "shots");
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
  }

  // The support library's log of the runs of this test.
  std::string log() const { return p1test::read_file(root_ / "ostrel.log"); }
  // The program a run started first, without its arguments (empty when it started none).
  std::string spawned() const {
    const std::string s = p1test::read_file(root_ / "spawn.log");
    return s.substr(0, std::min(s.find('\t'), s.find('\n')));
  }

  // The lock calls a run made, from the support library's log: "LockPosition" or
  // "UnLockPosition" each.
  std::vector<std::string> lock_events() const {
    std::vector<std::string> out;
    const std::string text = log();
    for (std::size_t at = 0; at < text.size();) {
      std::size_t e = text.find('\n', at);
      if (e == std::string::npos) e = text.size();
      const std::string one = text.substr(at, e - at);
      if (one.rfind("LockPosition\t", 0) == 0 || one.rfind("UnLockPosition\t", 0) == 0)
        out.push_back(one.substr(0, one.find('\t')));
      at = e + 1;
    }
    return out;
  }
  // The program the hand-over file returns to (its line 19).
  std::string return_program() const {
    const std::vector<std::string> lines = p1test::crlf_lines(p1test::read_file(p1w() / "arbi"));
    return lines.size() >= 19 ? lines[18] : std::string();
  }

  fs::path root_, home_, old_cwd_;
  static inline fs::path template_;
  static inline fs::path program_;  // the program under test in the installation's bin folder
};

}  // namespace e2etest
