// The headless run of aqvo1 on a demo installation: the program in bin beside recording
// stand-ins, a key script, and the demo project's plan and data files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "demo_installation.h"
#include "p1_fixture.h"

namespace aqvo1_e2e {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;

constexpr std::size_t kPlanRecord = 400;

class Aqvo1Run : public e2etest::DemoInstallation<Aqvo1Run> {
 public:
  static void set_up_suite() { make_template(AQVO1_EXE, "aqvo1", {"aqvo2", "STAPEL", "Lexor32", "KZMAN"}); }

  int run(const std::string& script, const std::string& args) {
    return start(script_variable(script), "timeout -s KILL 60 " + quoted(program_.string()) + " " + args);
  }
  std::string spawned() const { return read_file(root_ / "spawn.log"); }
  std::string boxes() const { return read_file(root_ / "shots" / "boxes.log") + read_file(root_ / "ostrel.log"); }
  std::string out() const { return read_file(root_ / "out.txt") + boxes(); }

  // The record number of the position called `name` in the demo project's plan file (0
  // when it holds none).
  static int position_of(const std::string& plan, const std::string& name) {
    for (std::size_t at = 0; at + kPlanRecord <= plan.size(); at += kPlanRecord) {
      const std::string stored = plan.substr(at + 345, 16);
      if (stored == name + std::string(16 - name.size(), ' ')) return static_cast<int>(at / kPlanRecord) + 1;
    }
    return 0;
  }
  fs::path data_file(int pos, int n) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat%04d.%03d", pos, n);
    return project() / b;
  }
};

}  // namespace aqvo1_e2e
