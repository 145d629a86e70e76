// A demo installation made by tes-setup (once per test program, copied for each test),
// the working folder in its program folder, and the program's start-up run on it.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../e2e/suite_setup.h"
#include "../p1/p1_fixture.h"
#include "framework/project/inialr.h"
#include "framework/project/screen_hooks.h"
#include "framework/project/stap.h"
#include "framework/screen/screen.h"
#include "incl/comdru.h"
#include "incl/comhm.h"
#include "incl/commal.h"
#include "incl/comnam.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "incl/tes_pos.h"
#include "ostrel/messages.h"
#include "window/qw.h"

namespace startup_test {

namespace fs = std::filesystem;
using p1test::read_file;
using p1test::write_file;

// Sets a key of tesaroKZ.ini's section [Bueroname]; an empty value removes the line.
inline void office_key(const fs::path& home, const std::string& key, const std::string& value) {
  const fs::path ini = home / "windows" / "tesaroKZ.ini";
  std::string text = read_file(ini), out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t e = text.find('\n', at);
    e = e == std::string::npos ? text.size() : e + 1;
    const std::string line = text.substr(at, e - at);
    if (line.rfind(key + "=", 0) != 0) out += line;
    at = e;
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  if (!value.empty()) out += key + "=" + value + "\r\n";
  write_file(ini, out);
}

// The folders this process made. A death test of the "threadsafe" style runs the test again
// in a new process that ends inside the test, so neither TearDown runs there: the folders
// are removed when that process exits. A forked child (another process id) leaves them to
// the parent.
struct ScratchFolders {
  pid_t owner = 0;
  fs::path folders[2];
  static ScratchFolders& get() {
    static ScratchFolders* s = [] {
      auto* f = new ScratchFolders;
      std::atexit([] {
        ScratchFolders& me = get();
        if (me.owner != getpid()) return;
        for (const fs::path& p : me.folders) {
          std::error_code ec;
          if (!p.empty()) fs::remove_all(p, ec);
        }
      });
      return f;
    }();
    return *s;
  }
  static void keep(int slot, const fs::path& p) {
    ScratchFolders& me = get();
    me.owner = getpid();
    me.folders[slot] = p;
  }
};

class Installed : public e2etest::SuiteFixture<Installed> {
 public:
  static void set_up_suite() {
    template_ = e2etest::temp_folder("/tmp/startup_tmpl.XXXXXX");
    ScratchFolders::keep(0, template_);
    const std::string cmd = std::string("'") + TES_SETUP_EXE + "' --home '" + (template_ / "home").string() +
                            "' --demo --data '" + TES_DATA_DIR + "' > /dev/null";
    e2etest::run_command(cmd);
  }

 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(template_, ec);
  }

  void SetUp() override {
    old_cwd_ = fs::current_path();
    SuiteFixture::SetUp();
    if (HasFatalFailure()) return;
    char tmpl[] = "/tmp/startup_test.XXXXXX";
    root_ = mkdtemp(tmpl);
    ScratchFolders::keep(1, root_);
    home_ = root_ / "home";
    fs::copy(template_ / "home", home_, fs::copy_options::recursive);
    setenv("TESSARO_HOME", home_.c_str(), 1);
    setenv("TES_BACKEND", "headless", 1);
    unsetenv("TES_OSTREL_LOG");
    fs::current_path(p1w());
    tes::commal = tes::Commal{};
    tes::compos = tes::Compos{};
    tes::comdru = tes::Comdru{};
    tes::comnam = tes::Comnam{};
    tes::comhm = tes::Comhm{};
    tes::Plnfre();
    tes::tes_pos = tes::TesPos{};
    tes::allgpf = tes::Allgpf{};
  }
  void TearDown() override {
    tes::set_screen_hooks({});
    tes::set_stapaus_painter({});
    tes::set_frame_command_hook(119, {});
    ostrel::set_message_presenter({});
    qw::set_idle_hook({});
    qw::kill_timer(qw::child_window(), tes::kClockTimer);
    qw::Message m;
    while (qw::peek_message(m, true)) {
    }
    tes::Plnfre();
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path drive(char d = 'c') const { return home_ / "drives" / std::string(1, d); }
  fs::path p1w() const { return drive() / "TESSARO" / "P1W"; }
  fs::path project() const { return drive() / "TESSARO" / "W1" / "D1"; }

  // The start-up as the groundwater input program calls it.
  void start(std::string_view code, std::string_view version, std::int32_t mode = tes::kStartFull,
             std::int32_t title_switch = 0) {
    const rt::Chars<5> c(code);
    const std::array<rt::Chars<12>, 5> table = {rt::Chars<12>("AQVO1"), rt::Chars<12>("AQVO2"), {}, {}, {}};
    const std::array<rt::Chars<5>, 5> codes = {c, c, c, c, c};
    const rt::Chars<5> v(version);
    tes::Inialr(16, 10, 0, 0, 16, c, table, title, 7, "RECHNEN", v, date, codes, mode, title_switch);
  }

  rt::Chars<50> title{"Grundwasserabsenkung"};
  rt::Chars<10> date{"24.05.2024"};
  fs::path root_, home_, old_cwd_;
  static inline fs::path template_;
};

}  // namespace startup_test
