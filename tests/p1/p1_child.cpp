// Helper program for the project-service tests: plays a program that locks a position and
// ends in one of several ways. Environment: TESSARO_HOME, TES_USER, TES_SPAWN_LOG,
// TES_OSTREL_LOG as the test sets them.
//
//   p1_child ostrel-lock POS FOLDER           lock through the support library and exit 0
//   p1_child calc END                         read arbi in calculation mode (lock), then end:
//       plsir | open-fail | stapel | divzero | keep-boka3 | keep-missing | exit
//       | hold FILE (writes its process id into FILE, then waits until it is killed)
//   p1_child race POS FOLDER ROUNDS SYNCDIR   take part in a lock race (see the test)
//   p1_child plwr-direct REC FOLDER          write plan record REC directly
// P1_PROGRAMS names the program folder where started programs are looked up.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/position_lock.h"
#include "incl/commal.h"
#include "incl/tes_pos.h"
#include "ostrel/locks.h"
#include "rt/fpenv.h"
#include "rt/runtime.h"
#include "sys/process.h"

namespace fs = std::filesystem;

namespace {

void set_paths() {
  tes::Pfads(1, 13, "\\TESSARO\\P1W\\");
  tes::Pfads(4, 13, "\\TESSARO\\P1W\\");
  tes::Pfads(6, 13, "\\tessaro\\p1w\\");
}

void wait_for(const fs::path& p) {
  while (!fs::exists(p)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void touch(const fs::path& p, const std::string& text) {
  const fs::path tmp = p.string() + ".tmp";
  { std::ofstream(tmp) << text; }
  fs::rename(tmp, p);
}

int race(int pos, const std::string& folder, int rounds, const fs::path& sync, const std::string& me) {
  tes::Pfads(2, static_cast<std::int32_t>(folder.size()), folder);
  for (int r = 0; r < rounds; ++r) {
    const std::string n = std::to_string(r);
    wait_for(sync / ("go" + n));
    const std::int32_t rc = tes::Lock_current_position(pos);
    touch(sync / ("res" + n + me), rc == 0 ? "won" : "lost");
    wait_for(sync / ("unlock" + n));
    if (rc == 0) tes::Unlock_current_position(pos);
    touch(sync / ("done" + n + me), "done");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  if (const char* programs = std::getenv("P1_PROGRAMS")) sys::set_program_folder(programs);
  set_paths();
  const std::string action = argc > 1 ? argv[1] : "";
  if (action == "ostrel-lock" && argc > 3) {
    return ostrel::LockPosition(std::atoi(argv[2]), std::getenv("TES_USER") ? std::getenv("TES_USER") : "", argv[3]);
  }
  if (action == "plwr-direct" && argc > 3) {
    // A calculation program writes its plan record straight into the project's plan file.
    tes::Pfads(2, static_cast<std::int32_t>(std::strlen(argv[3])), argv[3]);
    tes::commal.prog_version = "6.20 ";
    std::int32_t st = 0;
    tes::Openan(3, st, 5, "PLANN", 2, 2, 1, 400, 2, 10);
    std::array<std::int16_t, 15> values{};
    rt::Chars<50> d2("direkt"), d1;
    tes::Plwr(std::atoi(argv[2]), 3, rt::Chars<20>("1"), values, 0.0f, d2, d1, rt::Chars<34>(),
              rt::Chars<16>("B-DIRECT"), rt::Chars<5>("F.086"));
    rt::stop(0);
  }
  if (action == "race" && argc > 5) {
    const char* u = std::getenv("TES_USER");
    return race(std::atoi(argv[2]), argv[3], std::atoi(argv[4]), argv[5], u ? u : "");
  }
  if (action == "calc" && argc > 2) {
    const std::string end = argv[2];
    tes::tes_pos.calc_mode = 1;
    tes::ArbiRecord r;
    r.folder_len = 80;
    r.ret_len = 12;
    tes::Pllir(7, r);
    if (end == "plsir") {
      tes::Plsir(7, r, 2);
      rt::stop(0);
    }
    if (end == "open-fail") {
      std::int32_t st = 0;
      tes::Openan(20, st, 7, "missing", 2, 1, 2, 0, 2, 10);
      rt::stop(0);
    }
    if (end == "stapel") {
      rt::Chars<30> t("STAPEL");
      tes::Chai30(t);
    }
    if (end == "keep-boka3") {
      tes::keep_position_lock();
      rt::Chars<30> t("BOKA3");
      tes::Chai30(t);
    }
    if (end == "keep-missing") {
      tes::keep_position_lock();
      rt::Chars<30> t("NOSUCH");
      tes::Chai30(t);
    }
    if (end == "hold" && argc > 3) {
      sys::ProcessId self;
      sys::this_process(self);
      touch(argv[3], std::to_string(self.pid));
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (end == "divzero") {
      rt::enable_fp_traps();
      volatile double zero = 0.0;
      volatile double x = 1.0 / zero;
      std::printf("%f\n", x);
      rt::stop(0);
    }
    rt::stop(0);
  }
  std::fprintf(stderr, "p1_child: unknown action\n");
  return 2;
}
