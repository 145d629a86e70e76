// Fixtures of the drawing tests: a scratch installation whose position 7 takes the
// metafiles, a job set from its text, and the records of a metafile read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/detail/drawing.h"
#include "foundation/frame/job_file.h"
#include "foundation_fixture.h"
#include "framework/project/metafile.h"
#include "framework/project/pfadx.h"
#include "fund_text.h"
#include "incl/compos.h"
#include "incl/metcom.h"
#include "metafile_fixture.h"
#include "timber/common/dimension.h"

namespace drawtest {

// Footings of the drawing and listing tests, as job texts.
// The worked single footing: type 1, 2.0 by 1.5 by 0.6 m, column 0.3 by 0.3 at 1.0 from
// the low-x and 0.75 from the high-y edge, flat top.
inline constexpr const char* kWorkedSingle =
    "JOBI(1) = 1\n"
    "JOBI(85) = 10\n"
    "GEO(1) = 2 1.5 0.6 1 0.3 0.75 0.3\n"
    "GEO(10) = 0.6 0.6\n";
// A pocket footing: walls 0.8 m on a 0.5 m slab, walls and floor offsets of their own on
// each side.
inline constexpr const char* kChainPocket =
    "JOBI(1) = 2\n"
    "GEO(1) = 2.4 2 0.5 1.2 0.4 1 0.4\n"
    "GEO(10) = 0.5 0.5\n"
    "GEO(19) = 0.8 0.7 1 1.1 0.25 0.2 0.25 0.3 0.3 0.35 0.3 0.4 0.05 0.1 0.05 0.05 0.05\n";
// A block footing by booklet 326 with a sloped top and a pocket 0.6 by 0.6 by 0.5 m.
inline constexpr const char* kChainBlock =
    "JOBI(1) = 4\n"
    "GEO(1) = 2.4 2 0.8 1.2 0.4 1 0.4\n"
    "GEO(10) = 0.5 0.5 0.1 0.1\n"
    "GEO(16) = 0.5\n"
    "GEO(20) = 0.5\n"
    "GEO(37) = 0.6 0.6 0.5\n"
    "GEO(45) = 0.15 0.15\n";

// One record of a metafile: its opcode and the numbers of its data line (none for 67).
struct Record {
  int op = 0;
  std::vector<double> v;
  std::string text;  // the data line as written
};

class DrawTest : public fdtest::Scratch {
 protected:
  void SetUp() override {
    fdtest::Scratch::SetUp();
    tes::JobData().store(tes::shared_job_blocks());
    tes::Pfads(2, 14, "\\TESSARO\\P1W\\");
    tes::compos.pos_number = 7;
    tes::compos.pos_values[0] = 0;
    saved_metcom_ = tes::metcom;
    tes::metcom = tes::Metcom{};
    std::ofstream out(p1w() / "bconf", std::ios::binary | std::ios::trunc);
    for (const auto& l : listing_test::standard_bconf()) out << l << "\r\n";
  }
  void TearDown() override {
    tes::JobData().store(tes::shared_job_blocks());
    tes::metcom = saved_metcom_;
    fdtest::Scratch::TearDown();
  }
  void job(const std::string& text) {
    std::string error;
    ASSERT_TRUE(tesfund::parse_job("job\n" + text, tes::shared_job_blocks(), error)) << error;
  }
  // The lines of a file of the position folder, CR LF cut.
  std::vector<std::string> lines_of(const std::string& name) const {
    std::ifstream in(p1w() / name, std::ios::binary);
    std::vector<std::string> out;
    std::string l;
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      out.push_back(l);
    }
    return out;
  }
  // Draws into a metafile of its own through the writer (mode 1) and gives its records.
  std::vector<Record> drawn(const std::function<void()>& draw) {
    tes::Metini(21, "\\TESSARO\\P1W\\dat0007.199", 25, 0, 0, 0, 0);
    draw();
    tes::Metend();
    return records(lines_of("dat0007.199"));
  }
  tes::Metcom saved_metcom_;
  static std::vector<Record> records(const std::vector<std::string>& lines);
  std::vector<Record> records_of(const std::string& name) const { return records(lines_of(name)); }
  // The records compared with the golden file (rewritten with TES_WRITE_GOLDEN=1).
  void golden(const std::string& file, const std::string& golden_name) const {
    const std::string path = std::string(DRAW_GOLDEN) + "/" + golden_name;
    std::ifstream in(p1w() / file, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    if (std::getenv("TES_WRITE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << got.str();
    std::ifstream g(path, std::ios::binary);
    std::stringstream want;
    want << g.rdbuf();
    EXPECT_FALSE(want.str().empty()) << path;
    EXPECT_EQ(got.str(), want.str()) << golden_name;
  }
};

}  // namespace drawtest
