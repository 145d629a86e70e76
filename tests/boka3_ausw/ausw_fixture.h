// The position selection on a headless screen: the installed BOKAMAS.MSK in the program
// folder and scratch drives whose project folders hold fixture plan and name files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/detail/ausw_pos.h"
#include "masks_fixture.h"
#include "rt/codepage.h"

namespace ausw_test {

// One plan record as the position selection reads it.
struct Entry {
  std::string key;   // its character 3 is the key digit
  std::string name;  // position name
  std::string code;  // program code
};

class AuswTest : public masks_test::MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    write_file(program_ / "BOKAMAS.MSK",
               rt::utf8_to_cp850(read_file(std::filesystem::path(TES_SOURCE_DIR) / "data/p1w/BOKAMAS.MSK")));
  }
  // The folder d:\tessaro\Wn of the scratch installation.
  std::filesystem::path project_dir(char drive, int n) const {
    const char d = static_cast<char>(drive - 'A' + 'a');
    return home_ / "drives" / std::string(1, d) / "tessaro" / ("W" + std::to_string(n));
  }
  // The plan file of project n: one 400-byte record per entry; `tail` bytes more after them.
  void plan(char drive, int n, const std::vector<Entry>& entries, std::size_t tail = 0) const {
    std::filesystem::create_directories(project_dir(drive, n) / "d1");
    std::string bytes;
    for (const Entry& e : entries) {
      std::string rec(tes::kAuswRecord, ' ');
      rec.replace(0, e.key.size(), e.key);
      rec.replace(345, e.name.size(), e.name);
      rec.replace(361, e.code.size(), e.code);
      bytes += rec;
    }
    bytes += std::string(tail, ' ');
    write_file(project_dir(drive, n) / "d1" / "plann", bytes);
  }
  void project_name(char drive, int n, const std::string& name) const {
    std::filesystem::create_directories(project_dir(drive, n));
    write_file(project_dir(drive, n) / "$.nam", rt::utf8_to_cp850(name) + "\r\n");
  }
};

}  // namespace ausw_test
