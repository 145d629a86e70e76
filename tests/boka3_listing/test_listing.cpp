// The listings of the detailing program: golden listings with their plot files for the
// demo footing FUND1, a pocket footing, a block footing and a job with a position of every
// shape; the plot-file references; the edge cases of both listings.
#include <algorithm>

#include "listing_fixture.h"
#include "framework/project/listing.h"
#include "incl/compos.h"

namespace listtest {
namespace {

using timber_test::has;
using timber_test::line_with;

// Placement rows and positions shared by the fixtures below: a 12 mm bottom bar of shape 3
// each way and a 16 mm bent bar of shape 2.
const char* kBars =
    "JOBI(50) = 800\n"
    "JOBI(60) = 2 4\n"
    "JOBI(65) = 1 1 1 1 1 1 1 1 1 1\n"
    "JOBI(75) = 1\n"
    "PSC(1,1) = 3 0 1\n"
    "PSC(2,1) = 2 0 2\n"
    "PSR(1,1) = 0 0 2.3 0.012 0.19 1.89 0.22\n"
    "PSR(2,1) = 0 0 2.1 0.016 0.3 1.8\n"
    "PLC(1,1) = 1 2 10 1\n"
    "PLC(2,1) = 1 3 10 1\n"
    "PLC(3,1) = 2 3 1 6\n"
    "PLC(4,1) = 2 2 4 7\n"
    "PLR(1,1) = -0.9 0.9 0.45 0.18\n"
    "PLR(2,1) = -0.95 0.9 0.43 0.18\n"
    "PLR(3,1) = -0.9 0.3 0.1 0\n"
    "PLR(4,1) = -0.5 0.2 0.2 0.1\n"
    "PLI(1) = 0 0 45 135\n"
    "RSLIST = \"Liste 1 (6-28)\"\n";

// A pocket footing: walls 0.8 m on a 0.5 m slab (the drawing tests' pocket footing).
const char* kPocket =
    "job\n"
    "JOBI(1) = 2 3 3 0 1\n"
    "JOBR(5) = 1\n"
    "GEO(1) = 2.4 2 0.5 1.2 0.4 1 0.4 0.05\n"
    "GEO(10) = 0.5 0.5\n"
    "GEO(19) = 0.8 0.7 1 1 0.25 0.25 0.25 0.25 0.3 0.3 0.3 0.3 0.05 0.05 0.05 0.05 0.05\n"
    "GEO(35) = 0.05 0.04\n"
    "BV(50) = 4.12 3.5 0.45 0 4.02 3.4 0.44\n"
    "POSNAM = \"K1\"\n";

// A block footing by booklet 326 with a sloped top.
const char* kBlock =
    "job\n"
    "JOBI(1) = 4 4 2 0 1\n"
    "JOBI(37) = 1 1\n"
    "JOBR(5) = 1\n"
    "GEO(1) = 2.4 2 0.8 1.2 0.4 1 0.4 0.05\n"
    "GEO(10) = 0.5 0.5 0.1 0.1\n"
    "GEO(16) = 0.5\n"
    "GEO(20) = 0.5\n"
    "GEO(35) = 0.05 0.04\n"
    "GEO(37) = 0.6 0.6 0.5\n"
    "GEO(45) = 0.15 0.15\n"
    "GEO(54) = 0.3 0.35\n"
    "BV(50) = 4.12 3.5 0.45 0 4.02 3.4 0.44\n"
    "POSNAM = \"B4\"\n";

TEST_F(ListingTest, PlotFileReferenceRecords) {
  open_listing("ap.lst");
  tes::Boka_ap(12, rt::Chars<14>("dat0007.111   "));
  tes::Boka_ap(23, rt::Chars<14>("dat0007.113   "));
  const std::vector<std::string> want = {
      "\\  27  15  1180 6 8 12 0", "\\  27   5  151 12 79 1 25 80", "\\  27  99   1 ", "\\  24  12   1 ",
      "\\  25   0  14dat0007.111   ", "\\  27  15  1180 6 8 23 0", "\\  27   5  151 23 79 1 25 80",
      "\\  27  99   1 ", "\\  24  23   1 ", "\\  25   0  14dat0007.113   "};
  EXPECT_EQ(close_listing("ap.lst"), want);
}

TEST_F(ListingTest, DemoFootingFund1) {
  // The demo job names no length unit of the listing (JOBI(5) and JOBR(5) are 0, which no
  // format line of the geometry has): metres here.
  load_file("data/demo/fund1.job", "JOBI(5) = 1\nJOBR(5) = 1\n");
  const auto lines = list();
  golden("fund1", lines);
  // One position: one sketch file, then the three drawings.
  EXPECT_EQ(plots, (std::vector<std::string>{"dat0007.111", "dat0007.112", "dat0007.113", "dat0007.114"}));
}

TEST_F(ListingTest, PocketFooting) {
  load(std::string(kPocket) + kBars);
  const auto lines = list();
  golden("pocket", lines);
  EXPECT_FALSE(has(lines, "Anschlußbewehrung"));  // no starter bars but for single footings
}

TEST_F(ListingTest, BlockFootingBooklet326) {
  load(std::string(kBlock) + kBars);
  const auto lines = list();
  golden("block4", lines);
}

}  // namespace
}  // namespace listtest
