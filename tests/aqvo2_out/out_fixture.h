// The result output on the strip of the core and driver tests: a result file ARB2 written
// by the driver (run()), or written here in its record groups from the grid work file
// after the core's steps or from values set directly; the installed catalogue, the
// listing on a unit of its own and the pictures in the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "run_fixture.h"
#include "incl/comdru.h"

namespace aqvo2out {

using aqvo2test::fixed_lines;
using aqvo2test::set_mesh;

// What ARB2 holds; rows of nx + 1 values, one vector per grid row.
struct Arb2 {
  std::int32_t itcount = 0;
  float sumchg = 0, maxchg = 0, hours = 0, minutes = 0, seconds = 0;
  std::vector<std::vector<float>> heads, changes, qx, qy;
  std::vector<std::vector<std::vector<float>>> times;  // per output time
};

class OutTest : public aqvo2run::RunTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Item 1: the confined strip (columns every 10 m, heads 1 and 3 at x = 10 and 90, value
  // a and b 4), solved twice, its flows; ARB2 and aqvo.itr written, the stores closed.
  void confined_strip();
  // ARB2 of the current grid as it stands in the grid work file (blocks 28, 2, 25, 26).
  Arb2 from_blocks() const;
  // Writes ARB2 (grid and codes from the model) and aqvo.itr.
  void write_arb2(const Arb2& a) const;
  void write_itr(float sum, float max) const;
  // Observation points of kind 7.
  void points(const std::vector<std::pair<float, float>>& xy);
  // The listing so far (closes its unit), code page 850 as UTF-8.
  std::vector<std::string> listing();
  // The metafile of the drawing (GRMODE print), its lines.
  std::vector<std::string> metafile(const std::function<void()>& draw);
  // Records of ARB3: x, y, level, number.
  struct Arb3Record {
    float x, y, level;
    std::int32_t k;
  };
  std::vector<Arb3Record> arb3() const;

  tes::Comdru saved_;
};

// The text of columns first .. first + n - 1 of a line (characters, not bytes); the
// first line from `from` holding `what`; how many lines hold it.
std::string columns(const std::string& line, std::size_t first, std::size_t n);
std::size_t index_of(const std::vector<std::string>& lines, const std::string& what, std::size_t from = 0);
int count_of(const std::vector<std::string>& lines, const std::string& what);
// The lines of a text file (LF or CR LF).
std::vector<std::string> lines_of(const std::filesystem::path& p);

}  // namespace aqvo2out
