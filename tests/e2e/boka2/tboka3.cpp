// TBOKA3: the detailing program as the chain tests need it, installed under the name BOKA3 in
// a test's installation only. It starts in calculation mode like the detailing program,
// looks at the lock record of the handed-over position before it takes the lock (whose user
// it names, and whether it was kept for it), takes the lock through the hand-over reader,
// reads the job arb18 and the result file ARB10 of the design, releases the lock and hands
// the batch on with "STAPEL".
//
// The log is boka3.log in the installation folder ($TESSARO_HOME), one line per run.
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/inialr.h"
#include "framework/project/openan.h"
#include "framework/project/position_lock.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "ostrel/locks.h"
#include "rt/runtime.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "window/qw.h"

namespace {

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
  return s;
}

// Lines 4 (the position number) and 18 (the project folder) of the hand-over file as the
// design program left it, read before the hand-over reader takes the lock.
bool handed_over(std::int32_t& pos, std::string& folder) {
  std::string text;
  if (sys::read_file("arbi", text) != 0) return false;
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t e = text.find('\n', at);
    if (e == std::string::npos) e = text.size();
    lines.push_back(trimmed(text.substr(at, e - at)));
    at = e + 1;
  }
  if (lines.size() < 18) return false;
  pos = std::stoi(lines[3]);
  folder = lines[17];
  return true;
}

// The lock record's holder as "user/kept" ("none" without a record).
std::string lock_holder(std::int32_t pos, const std::string& folder) {
  std::string text;
  if (sys::read_file(ostrel::lock_record_path(pos, folder), text) != 0) return "none";
  ostrel::Holder h;
  if (!ostrel::parse_holder(text, h)) return "unreadable";
  return h.user + (h.kept ? "/kept" : "/running");
}

long size_of(const char* name) {
  std::string text;
  return sys::read_file(name, text) == 0 ? static_cast<long>(text.size()) : -1;
}

[[noreturn]] void Tboka3() {
  // A blank version: a calculation run, the version from the register.
  std::array<rt::Chars<12>, 5> table{};
  table[0] = "BOKA3.EXE";
  std::array<rt::Chars<5>, 5> codes{};
  codes[0] = "F.107";
  const rt::Chars<5> code("F.107");
  rt::Chars<50> title("FUNDAMENT BEWEHREN");
  const rt::Chars<5> version;
  rt::Chars<10> date("24.09.1991");
  tes::Inialr(16, 10, 0, 0, 16, code, table, title, 7, "RECHNEN", version, date, codes, tes::kStartFull, 2);

  std::int32_t pos = 0;
  std::string folder;
  const std::string before = handed_over(pos, folder) ? lock_holder(pos, folder) : "no-arbi";

  tes::ArbiRecord r;
  r.folder_len = 80;
  r.ret_len = 80;
  r.line20_len = 14;
  tes::Pllir(tes::commal.u_arbi, r);
  std::int32_t cs = 0;
  tes::Closan(tes::commal.u_arbi, cs);

  std::string line = "pos=" + r.name.trimmed() + " number=" + std::to_string(r.pos_number) + " lock=" + before +
                     " held=" + (tes::position_lock_held() ? "1" : "0") + " arb18=" + std::to_string(size_of("arb18")) +
                     " ARB10=" + std::to_string(size_of("ARB10"));
  std::ofstream out(sys::tessaro_home() / "boka3.log", std::ios::app | std::ios::binary);
  out << line << "\n";
  out.close();

  tes::Unlock_current_position(r.pos_number);
  rt::Chars<30> next("STAPEL");
  tes::Endmsk();
  tes::Chai30(next.ref());
}

}  // namespace

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  return qw::run_program([]() -> int { Tboka3(); });
}
