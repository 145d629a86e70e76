// The installation of the position manager's end-to-end tests: tes-setup in a temporary
// folder, then the test programs' records (pronamew and versv of F.099), the program table
// row F.099 TCALC 16 17, a project W1\D1 with the positions POS1 (input, listing, files 7,
// 16 and 17, a result file of "M" and "H" lines), STÜTZE 2 (input only) and POS3 (saved
// temporarily), and a second project W2\D1 with the position W2POS.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../../p1/p1_fixture.h"

namespace p3test {

inline const std::string kStuetze = "ST\x9ATZE 2";  // code page 850

using p1test::crlf_lines;
using p1test::quoted;
using p1test::read_file;
using p1test::set_path;
using p1test::write_file;

std::string trim(std::string s);

// The batch list `file` of the given records (name, code, number, state; blank-padded to
// 16, 5, 4 and 4) and empty ones up to its 60 records.
inline void write_batch_list(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& records) {
  static constexpr std::size_t kWidth[4] = {16, 5, 4, 4};
  std::string list;
  for (const auto& r : records) {
    std::string rec(36, ' ');
    for (std::size_t i = 0, at = 0; i < r.size() && i < 4; ++i) {
      rec.replace(at, kWidth[i], (r[i] + std::string(kWidth[i], ' ')).substr(0, kWidth[i]));
      at += kWidth[i];
    }
    list += rec;
  }
  for (std::size_t i = records.size(); i < 60; ++i) list += std::string(25, 'x') + std::string(11, ' ');
  write_file(file, list);
}

class P3Install : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path drive() const { return home_ / "drives" / "c"; }
  std::filesystem::path p1w() const { return drive() / "TESSARO" / "P1W"; }
  std::filesystem::path project() const { return drive() / "TESSARO" / "W1" / "D1"; }
  std::filesystem::path project2() const { return drive() / "TESSARO" / "W2" / "D1"; }
  std::filesystem::path stored(std::int32_t n, int f) const;
  // Changes bytes of plan record r of the project.
  void patch_plan(std::int32_t r, std::size_t at, const std::string& bytes);
  // A position of the project: its number.
  std::int32_t add(const std::filesystem::path& project, const std::string& name, const std::string& code,
                   const std::string& flags);
  // The batch list of the given records (name, code, number, state) and empty ones.
  void write_batch_list(const std::vector<std::vector<std::string>>& records);
  std::string batch_state(std::size_t r) const;
  // arbi as the last calculation left it, naming the project.
  void write_arbi(const std::string& name, std::int32_t number);
  // The environment for a program of the build started in the program folder.
  std::string environment() const;
  // Waits until the support library's log holds `count` lines with `word` (or the wait
  // gives up); the number found.
  int wait_for_log(const std::string& word, int count) const;
  int log_count(const std::string& word) const;

  std::filesystem::path home_, bin_, ostrel_log_, old_cwd_;
  std::int32_t pos1_ = 0, stuetze_ = 0, pos3_ = 0;
};

}  // namespace p3test
