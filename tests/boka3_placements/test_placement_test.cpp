// The placement test: the box of a placement's bars against the footing's box, and the
// pairing of kinds 1 and 6 within one bar position.
#include <gtest/gtest.h>

#include <string>

#include "foundation/detail/boka3.h"
#include "foundation/frame/job_file.h"
#include "fund_text.h"
#include "incl/fundih.h"

namespace {

// The footing spans x -1..1, y -0.75..0.75, z 0..0.6 (type 2: from -0.4); position 1 is
// 0.5 long and 0.3 across, position 2 0.2 by 0.2.
const char* const kFooting =
    "job\n"
    "GEO(1) = 2 1.5 0.6 1.0 0 0.75\n"
    "GEO(19) = 0.4\n"
    "JOBI(60) = 2\n"
    "PSR(1,1) = 0.5 0.3 0.9 0.012\n"
    "PSR(2,1) = 0.2 0.2 0.4 0.010\n";

class PlacementTest : public ::testing::Test {
 protected:
  void TearDown() override { tes::JobData().store(tes::shared_job_blocks()); }
  void job(const std::string& text) {
    std::string error;
    ASSERT_TRUE(tesfund::parse_job(std::string(kFooting) + text, tes::shared_job_blocks(), error)) << error;
  }
};

TEST_F(PlacementTest, BoxOfThePlacementAgainstTheFooting) {
  struct Case {
    const char* what;
    int type;       // JOBI(1)
    const char* row;  // the statements of placement 1
    int fault;
  };
  const Case cases[] = {
      // Direction 2 runs the bars along x: 4 spacings of 0.1 from 0.65 end at 1.05.
      {"dir 2, n 5 beyond x", 1, "PLC(1,1) = 1 2 5 1\nPLR(1,1) = 0.65 0.5 0.5 0.1", 1},
      {"dir 2, n 4 fits", 1, "PLC(1,1) = 1 2 4 1\nPLR(1,1) = 0.65 0.5 0.5 0.1", 0},
      // Direction 2: y - L1 to y, z - L2 to z.
      {"dir 2, y - L1 below", 1, "PLC(1,1) = 1 2 1 1\nPLR(1,1) = 0 -0.3 0.5 0", 1},
      {"dir 2, z - L2 above the top", 1, "PLC(1,1) = 1 2 1 1\nPLR(1,1) = 0 0 0.2 0", 1},
      // Direction 1 runs them down in z from the reference point.
      {"dir 1, type 1, negative z", 1, "PLC(1,1) = 1 1 3 1\nPLR(1,1) = 0 0 -0.3 0.1", 1},
      {"dir 1, type 2, into the walls", 2, "PLC(1,1) = 1 1 3 1\nPLR(1,1) = 0 0 -0.3 0.1", 0},
      {"dir 1, type 2, above the walls", 2, "PLC(1,1) = 1 1 3 1\nPLR(1,1) = 0 0 -0.45 0.1", 1},
      {"dir 1, deeper than the footing", 1, "PLC(1,1) = 1 1 3 1\nPLR(1,1) = 0 0 0.45 0.1", 1},
      // Kind 4 stands across in direction 1: x + L2 and y - L1.
      {"dir 1, kind 1, x + L1 beyond", 1, "PLC(1,1) = 1 1 1 1\nPLR(1,1) = 0.6 0 0.1 0", 1},
      {"dir 1, kind 4, x + L2 fits", 1, "PLC(1,1) = 1 1 1 4\nPLR(1,1) = 0.6 0 0.1 0", 0},
      {"dir 1, kind 1, y - L2 fits", 1, "PLC(1,1) = 1 1 1 1\nPLR(1,1) = 0 -0.4 0.1 0", 0},
      {"dir 1, kind 4, y - L1 below", 1, "PLC(1,1) = 1 1 1 4\nPLR(1,1) = 0 -0.4 0.1 0", 1},
      // Direction 3 runs the bars along y.
      {"dir 3, y run beyond", 1, "PLC(1,1) = 1 3 4 1\nPLR(1,1) = 0 0.5 0.5 0.1", 1},
      {"dir 3, the upper x bound itself", 1, "PLC(1,1) = 1 3 1 1\nPLR(1,1) = 0.5 0 0.5 0", 0},
      {"dir 3, the lower x bound itself", 1, "PLC(1,1) = 1 3 1 1\nPLR(1,1) = -1 0 0.5 0", 0},
      // Kind 6 beyond 90 degrees runs towards negative x.
      {"kind 6 at 180, x - L1 below", 1, "PLC(1,1) = 1 3 1 6\nPLI(1) = 180\nPLR(1,1) = -0.6 0 0.5 0", 1},
      {"kind 6 at 180, x - L1 fits", 1, "PLC(1,1) = 1 3 1 6\nPLI(1) = 180\nPLR(1,1) = 0.6 0 0.5 0", 0},
      {"kind 6 at 0, x + L1 fits", 1, "PLC(1,1) = 1 3 1 6\nPLR(1,1) = -0.6 0 0.5 0", 0},
      {"kind 6 at 0, x + L1 beyond", 1, "PLC(1,1) = 1 3 1 6\nPLR(1,1) = 0.6 0 0.5 0", 1},
      {"kind 7 at 91, x - L1 below", 1, "PLC(1,1) = 1 3 1 7\nPLI(1) = 91\nPLR(1,1) = -0.6 0 0.5 0", 1},
      {"kind 7 at 90, x + L1 fits", 1, "PLC(1,1) = 1 3 1 7\nPLI(1) = 90\nPLR(1,1) = -0.6 0 0.5 0", 0},
      {"kind 1 at 180 ignores the angle", 1, "PLC(1,1) = 1 3 1 1\nPLI(1) = 180\nPLR(1,1) = -0.6 0 0.5 0", 0},
      // Kinds 2 and 6 may reach above the top; every kind stays above the bottom.
      {"kind 1 above the top", 1, "PLC(1,1) = 1 3 1 1\nPLR(1,1) = 0 0 0.2 0", 1},
      {"kind 2 above the top", 1, "PLC(1,1) = 1 3 1 2\nPLR(1,1) = 0 0 0.2 0", 0},
      {"kind 6 above the top", 1, "PLC(1,1) = 1 3 1 6\nPLR(1,1) = 0 0 0.2 0", 0},
      {"kind 2 below the bottom", 1, "PLC(1,1) = 1 3 1 2\nPLR(1,1) = 0 0 0.65 0", 1},
      // A placement that names no position of the job, or no direction, lies nowhere.
      {"position 0", 1, "PLC(1,1) = 0 3 1 1\nPLR(1,1) = 0 0 0.5 0", 1},
      {"position beyond M", 1, "PLC(1,1) = 3 3 1 1\nPLR(1,1) = 0 0 0.5 0", 1},
      {"position beyond the table", 1, "PLC(1,1) = 127 3 1 1\nPLR(1,1) = 0 0 0.5 0", 1},
      {"direction 0", 1, "PLC(1,1) = 1 0 1 1\nPLR(1,1) = 0 0 0.5 0", 1},
      {"direction 4", 1, "PLC(1,1) = 1 4 1 1\nPLR(1,1) = 0 0 0.5 0", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    job("JOBI(1) = " + std::to_string(c.type) + "\nJOBI(61) = 1\n" + c.row + "\n");
    std::int32_t fault = -1;
    tes::Bkn4pt(1, fault);
    EXPECT_EQ(fault, c.fault);
  }
}

TEST_F(PlacementTest, PairingOfKindsOneAndSix) {
  // Rows 1 and 2 place position 1 (kinds 1 and 6), row 3 position 2 (kind 6); row 4, past
  // N, would pair with row 3 but is no placement.
  job("JOBI(1) = 1\nJOBI(61) = 3\n"
      "PLC(1,1) = 1 3 1 1\nPLC(2,1) = 1 3 1 6\nPLC(3,1) = 2 3 1 6\nPLC(4,1) = 2 3 1 1\n");
  struct Case {
    int row, kind;
    bool bad;
  };
  const Case cases[] = {
      {2, 6, true},   // row 1 of the same position has kind 1
      {1, 1, true},   // row 2 of the same position has kind 6
      {2, 1, false},  // its own kind 6 does not count, row 1 is kind 1 like the choice
      {1, 6, false},  // row 2 is kind 6 like the choice
      {3, 6, false},  // position 2 has no other placement within N
      {3, 1, false},
      {2, 3, false},  // kinds other than 1 and 6 never pair badly
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " kind " << c.kind);
    EXPECT_EQ(tes::Bkn4pa(c.row, c.kind), c.bad);
  }
}

}  // namespace
