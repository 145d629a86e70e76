/*
 * Builds a throwaway installation with two small projects for each test and gives the test ways to
 * alter and inspect it. SetUp runs the setup program on a temporary home, fills the process-wide
 * path table, creates the projects, installs the positions and makes the program folder the
 * working folder. Tests then store a batch list or hand-over file, start programs behind the
 * environment prefix and poll the log those programs append to. Path entry 2 is shared state: it
 * holds the project folder set last.
 */
#include "p3_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "framework/project/arbi.h"
#include "framework/project/install_position.h"
#include "framework/project/lsteun.h"
#include "framework/project/openan.h"
#include "incl/allgpf.h"
#include "incl/tes_pos.h"

namespace p3test {

namespace fs = std::filesystem;

// Strips trailing blanks only; leading blanks stay, and a string of blanks becomes empty.
std::string trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

namespace {

// Exactly n characters: longer text is cut, shorter text filled with blanks, so "TIN.EXE" at 12
// gains five.
std::string padded(const std::string& s, std::size_t n) {
  std::string t = s.substr(0, n);
  t.resize(n, ' ');
  return t;
}

// A project folder of one plan: empty plan file, steuern, LPOSN, the name file one level up.
void make_project(const fs::path& folder, const std::string& logical, const std::string& name) {
  fs::create_directories(folder);
  write_file(folder / "PLANN", std::string(20 * 400, ' '));
  write_file(folder.parent_path() / "$.NAM", name + "\r\n");
  set_path(2, logical);
  std::int32_t unit = 1, status = 0;
  tes::Openan(unit, status, 7, "steuern", tes::kOpenUnknown, tes::kFormFormatted, tes::kAccessSequential, 0, 2, 10);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(tes::Lstval(1, 0, 1, 0, 0, unit), 0);
  std::int32_t cs = 0;
  tes::Closan(unit, cs);
  const rt::Chars<16> pos;
  const rt::Chars<50> d2, d1;
  const rt::Chars<5> code;
  tes::Lstpow(unit, status, 1, pos, d2, d1, code);
  ASSERT_EQ(status, 0);
}

}  // namespace

// Looks in the first project only: n = 1, f = 3 gives dat0001.003.
fs::path P3Install::stored(std::int32_t n, int f) const {
  char b[16];
  std::snprintf(b, sizeof b, "dat%04d.%03d", n, f);
  return project() / b;
}

// Record r counts from 1, `at` from 0 within its 400 bytes: r = 3, at = 90 overwrites from byte
// 890. The bytes must end inside the file, or it grows.
void P3Install::patch_plan(std::int32_t r, std::size_t at, const std::string& bytes) {
  std::string plan = read_file(project() / "PLANN");
  plan.replace(static_cast<std::size_t>(r - 1) * 400 + at, bytes.size(), bytes);
  write_file(project() / "PLANN", plan);
}

// The result is the plan record number, which stored() and patch_plan() take.
std::int32_t P3Install::add(const fs::path& folder, const std::string& name, const std::string& code,
                            const std::string& flags) {
  tes::NewPosition p;
  p.name = name;
  p.code = code;
  p.flags = flags;
  p.desc1 = "Beschreibung " + name;
  return tes::Install_position(folder.string(), p, 1);
}

void P3Install::SetUp() {
  old_cwd_ = fs::current_path();
  char tmpl[] = "/tmp/p3test.XXXXXX";
  home_ = mkdtemp(tmpl);
  bin_ = P3_BIN;
  ostrel_log_ = home_ / "ostrel.log";
  setenv("TESSARO_HOME", home_.c_str(), 1);
  const std::string setup = quoted(TES_SETUP) + " --home " + quoted(home_.string()) + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(setup.c_str()), 0);

  for (int k = 1; k <= 10; ++k) set_path(k, "");
  set_path(1, "\\TESSARO\\P1W\\");
  set_path(4, "\\TESSARO\\P1W\\");
  set_path(6, "\\TESSARO\\P1W\\");
  // The second project comes first because make_project leaves path 2 on its own folder; the
  // positions added below belong to W1\D1.
  make_project(project2(), "C:\\TESSARO\\W2\\D1\\", "Zweites Projekt");
  ASSERT_EQ(add(project2(), "W2POS", "F.099", "10000000000000000000"), 1);
  make_project(project(), "C:\\TESSARO\\W1\\D1\\", "Testprojekt");
  write_file(drive() / "TESSARO" / "cpr00000.000",
             "$NAME:             TEST\r\n$PFAD:             W1\\\r\n$NAME:             ZWEI\r\n"
             "$PFAD:             W2\\\r\n");

  pos1_ = add(project(), "POS1", "F.099", "10100010000000011000");
  stuetze_ = add(project(), kStuetze, "F.099", "10000000000000000000");
  pos3_ = add(project(), "POS3", "F.099", "10000000000000000000");
  patch_plan(pos3_, 90, "    1");  // value 15: saved temporarily
  for (int f : {1, 3, 16, 17}) write_file(stored(pos1_, f), "POS1 " + std::to_string(f) + "\r\n");
  write_file(stored(pos1_, 7),
             "Auflager A     M   12.500\r\nAuflager A     H    3.250\r\nAuflager B     M    8.000\r\n");
  write_file(stored(stuetze_, 1), "STUETZE 1\r\n");
  write_file(stored(pos3_, 1), "POS3 1\r\n");

  // The test programs' records: F.099 is program 99, record 35.
  std::string pronamew(58 * 35, ' ');
  // The three fields fill 54 of the record's 58 bytes, replacing as many as they supply, so later
  // offsets would hold.
  pronamew.replace(34 * 58, 54, padded("TIN.EXE", 12) + padded("TIN", 12) + padded("Testeingabe", 30));
  write_file(p1w() / "pronamew", pronamew);
  std::string versv(15 * 35, ' ');
  versv.replace(34 * 15, 15, "V1.0 21.12.2026");
  write_file(p1w() / "versv", versv);
  write_file(p1w() / "stapel.tab", "F.086 ZLT1_2 16 17\r\nF.092 ZLT2_2 16 17\r\nF.111 aqvo2\r\nF.099 TCALC 16 17\r\n");
  fs::current_path(p1w());
}

// Leaves the temporary folder before deleting it. P3_KEEP set to anything, even empty, keeps it
// for inspection.
void P3Install::TearDown() {
  fs::current_path(old_cwd_);
  std::error_code ec;
  if (std::getenv("P3_KEEP") == nullptr) fs::remove_all(home_, ec);
}

void P3Install::write_batch_list(const std::vector<std::vector<std::string>>& records) {
  // The qualification is needed: the member of the same name hides the free function.
  p3test::write_batch_list(p1w() / "stap", records);
}

// Records are 36 bytes and r starts at 1, so r = 2 reads four characters at offset 61.
std::string P3Install::batch_state(std::size_t r) const {
  return read_file(p1w() / "stap").substr((r - 1) * 36 + 25, 4);
}

void P3Install::write_arbi(const std::string& name, std::int32_t number) {
  set_path(2, "C:\\TESSARO\\W1\\D1\\");
  write_file(p1w() / "arbi", "");
  tes::tes_pos.calc_mode = 0;
  tes::ArbiRecord a;
  a.name = name;
  a.pos_number = number;
  a.version = "V1.0";
  a.ret_prog = "STAPEL.EXE";
  a.ret_len = 10;
  ASSERT_EQ(tes::Plsir(7, a, 2), 0);
}

// Ends without a blank, so the caller adds one before the command; the variables apply to that
// command alone.
std::string P3Install::environment() const {
  return "cd " + quoted(p1w().string()) + " && TESSARO_HOME=" + quoted(home_.string()) +
         " TES_BACKEND=headless TES_OSTREL_LOG=" + quoted(ostrel_log_.string()) + " TES_USER=tester";
}

// Counts substrings, not whole words: "LockPosition" also matches inside "UnLockPosition".
int P3Install::log_count(const std::string& word) const {
  int n = 0;
  const std::string text = read_file(ostrel_log_);
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Gives up after 600 waits of 100 ms, about a minute, and returns the count reached, which the
// caller must compare.
int P3Install::wait_for_log(const std::string& word, int count) const {
  // The chain of detached programs ends when the last batch round brings the manager to
  // the front; a broken chain never does, and the wait gives up.
  for (int i = 0; i < 600; ++i) {
    const int n = log_count(word);
    if (n >= count) return n;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return log_count(word);
}

}  // namespace p3test
