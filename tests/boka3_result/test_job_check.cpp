// The job check over a table of jobs: the first fault and its number, in the order
// placements (-11), shape codes (-62), shape records (-88), schedule rows (-89).
#include <gtest/gtest.h>

#include <string>

#include "foundation/detail/boka3.h"
#include "result_fixture.h"

namespace {

using b3res_test::load_job;

// A row of the table. What `index` counts depends on `message`: a placement number for -11, a
// position number for -62 and -88, and the number of rows reached for -89. A job without a fault
// expects 0 in both.
struct Case {
  const char* name;
  std::string job;
  std::int32_t message;
  std::int32_t index;
};

// A single footing of type `type` with the given positions and placements.
std::string footing(int type, int m, int n, const std::string& rows) {
  // The type goes into both JOBI(1) and GEO(18). `m` and `n` are written as given and not counted
  // from `rows`, so a case can declare two positions or placements and has to supply matching
  // lines itself.
  return "job\nJOBI(1) = " + std::to_string(type) + "\nJOBI(60) = " + std::to_string(m) + " " +
         std::to_string(n) + "\nGEO(1) = 2 2 0.6 1 0.4 1 0.4\nGEO(18) = " + std::to_string(type) + "\n" + rows;
}

// n placements of a position with kind `kind`, direction 1, at x 0.1, numbered from `first`.
std::string placements(int n, int kind, int position = 1, int first = 1) {
  // The last number written is first + n - 1. placements(1, 1, 2, 31) therefore adds just
  // placement 31, of position 2, behind an earlier block of 30.
  std::string s;
  for (int i = first; i < first + n; ++i)
    s += "PLC(" + std::to_string(i) + ",1) = " + std::to_string(position) + " 1 2 " + std::to_string(kind) +
         "\nPLR(" + std::to_string(i) + ",1) = 0.1 0.1 0.1 0.1\n";
  return s;
}

const std::string kStraight = "PSC(1,1) = 1 2 0\nPSR(1,4) = 0.012 1.5\n";
const std::string kBent = "PSC(1,1) = 2 2 0\nPSR(1,4) = 0.012 0.3 1.5\n";

// A free shape of `points` points on a line.
std::string free_shape(int p, int points) {
  // Point k lies at (0.1 k, 0), written as an x y pair after the diameter. The point count in the
  // second PSC word equals the number of pairs, also for the 11 and 13 points that the check must
  // refuse.
  std::string s = "PSC(" + std::to_string(p) + ",1) = 13 " + std::to_string(points) + " 0\nPSR(" + std::to_string(p) +
                  ",4) = 0.012";
  for (int k = 1; k <= points; ++k) s += " " + std::to_string(0.1 * k) + " 0";
  return s + "\n";
}

// Many rows hold two faults to pin the order of the checks. In the last one 49 kind-7 placements
// make 98 rows, yet placement 50 with direction 9 wins with -11. The row limit lies between 30 * 2
// = 60, accepted, and 30 * 2 + 1 = 61, refused. The edge case in x has 1.01 measured from 1.0 in a
// footing 2.0 long, so it ends at 2.01.
const Case kCases[] = {
    {"empty job", footing(1, 0, 0, ""), 0, 0},
    {"one straight bar", footing(1, 1, 1, kStraight + placements(1, 1)), 0, 0},
    {"position 0", footing(1, 1, 1, kStraight + "PLC(1,1) = 0 1 2 1\n"), -11, 1},
    {"position past M", footing(1, 1, 2, kStraight + placements(1, 1) + "PLC(2,1) = 2 1 2 1\n"), -11, 2},
    {"direction 0", footing(1, 1, 2, kStraight + placements(1, 1) + "PLC(2,1) = 1 0 2 1\n"), -11, 2},
    {"direction 4", footing(1, 1, 1, kStraight + "PLC(1,1) = 1 4 2 1\n"), -11, 1},
    {"placement fault before a shape code",
     footing(1, 1, 1, "PSC(1,1) = 14\nPLC(1,1) = 1 4 2 1\n"), -11, 1},
    {"placement 1 cm outside the footing",
     footing(1, 1, 2, kStraight + placements(1, 1) + "PLC(2,1) = 1 1 2 1\nPLR(2,1) = 1.01 0.1 0.1 0.1\n"), -11, 2},
    {"bar longer than the room", footing(1, 1, 1, "PSC(1,1) = 1 2 0\nPSR(1,1) = 1.5 0 1.5 0.012 1.5\n" +
                                                      placements(1, 1)), -11, 1},
    {"leaving the footing before a shape code",
     footing(1, 2, 1, kStraight + "PSC(2,1) = 0\nPLC(1,1) = 1 1 2 1\nPLR(1,1) = 0.1 0.1 -0.1 0.1\n"), -11, 1},
    {"shape code 0", footing(1, 2, 0, kStraight + "PSC(2,1) = 0\n"), -62, 2},
    {"shape code 14", footing(1, 1, 0, "PSC(1,1) = 14\n"), -62, 1},
    {"shape code before shape words",
     footing(1, 2, 0, free_shape(1, 11) + "PSC(2,1) = 20\n"), -62, 2},
    {"free shape of 10 points", footing(1, 1, 0, free_shape(1, 10)), 0, 0},
    {"free shape of 11 points", footing(1, 2, 0, kStraight + free_shape(2, 11)), -88, 2},
    {"free shape of 13 points", footing(1, 1, 0, free_shape(1, 13)), -88, 1},
    {"point count 127 reads as 13", footing(1, 1, 0, "PSC(1,1) = 13 127\nPSR(1,4) = 0.012\n"), -88, 1},
    {"60 rows", footing(1, 1, 30, kBent + placements(30, 7)), 0, 0},
    {"49 kind-7 placements of a shape-2 position, type 1", footing(1, 1, 49, kBent + placements(49, 7)), -89, 98},
    {"kind 7 in a type 2 footing takes one row", footing(2, 1, 49, kBent + placements(49, 7)), 0, 0},
    {"61 rows", footing(1, 2, 31, kBent + "PSC(2,1) = 1\n" + placements(30, 7) + placements(1, 1, 2, 31)), -89, 61},
    {"kind 6 takes the third pass only", footing(1, 1, 50, kBent + placements(50, 6)), 0, 0},
    {"50 straight placements", footing(1, 1, 50, kStraight + placements(50, 1)), 0, 0},
    {"rows before a later placement fault", footing(1, 1, 50, kBent + placements(49, 7) + "PLC(50,1) = 1 9\n"),
     -11, 50},
};

class JobCheck : public ::testing::TestWithParam<Case> {};

TEST_P(JobCheck, FirstFault) {
  const Case& c = GetParam();
  // job_check takes no argument and works on the job loaded last, so the load has to come first.
  load_job(c.job);
  const tes::JobFault f = tes::job_check();
  EXPECT_EQ(f.message, c.message);
  EXPECT_EQ(f.index, c.index);
}

// gtest wants parameter names that are unique and made of letters, digits and underscores, while
// the table names hold spaces. A new row needs a name that stays distinct after the conversion.
INSTANTIATE_TEST_SUITE_P(Table, JobCheck, ::testing::ValuesIn(kCases), b3res_test::CaseName());

// The schedule counts the rows of one build: kind 7 of a bent bar twice in a single
// footing, once in the types 2 to 4, a straight bar once.
TEST(ScheduleRows, ByPassesAndType) {
  // Three placements at two rows each give 6. The same placements in type 3 give 3.
  load_job(footing(1, 1, 3, kBent + placements(3, 7)));
  EXPECT_EQ(tes::schedule_rows(), 6);
  load_job(footing(3, 1, 3, kBent + placements(3, 7)));
  EXPECT_EQ(tes::schedule_rows(), 3);
  // The shape stays bent and just the kind changes to 1, which shows that the doubling hangs on
  // the kind as well as on the type.
  load_job(footing(1, 1, 3, kBent + placements(3, 1)));
  EXPECT_EQ(tes::schedule_rows(), 3);
}

}  // namespace
