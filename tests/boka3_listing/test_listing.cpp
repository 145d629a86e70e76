// The listings of the detailing program: golden listings with their plot files for the
// demo footings FUND1 and FUND3, a pocket footing, a block footing and a job with a
// position of every shape; the plot-file references; the edge cases of both listings.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rund_source.h"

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
  // The demo job lists its geometry in metres (JOBI(5) and JOBR(5) 1).
  load_file("data/demo/fund1.job");
  const auto lines = list();
  golden("fund1", lines);
  // One position: one sketch file, then the three drawings.
  EXPECT_EQ(plots, (std::vector<std::string>{"dat0007.111", "dat0007.112", "dat0007.113", "dat0007.114"}));
}

TEST_F(ListingTest, DemoFootingFund3) {
  // The block footing with a pocket (type 4) holds no bar position: no sketch file, the
  // three drawings from .111.
  load_file("data/demo/fund3.job");
  const auto lines = list();
  golden("fund3", lines);
  EXPECT_EQ(plots, (std::vector<std::string>{"dat0007.111", "dat0007.112", "dat0007.113"}));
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

namespace listtest {
namespace {

// One position of every shape (legs a to e, the ring of shape 5 0.5 m across, a free shape
// of four points), orientations on the shapes that carry one; one placement each but for
// position 12, which no placement uses, a placement without its position and one of kind
// 6 with its angle.
std::string every_shape() {
  std::string t =
      "job\n"
      "JOBI(1) = 1 3 3 0 1\n"
      "JOBI(37) = 1\n"
      "JOBR(5) = 1\n"
      "GEO(1) = 2.4 2.4 0.8 1.2 0.4 1.2 0.4 0.05 0.05\n"
      "GEO(10) = 0.8 0.8\n"
      "GEO(17) = 0.03\n"
      "JOBI(50) = 800\n"
      "JOBI(60) = 13 15\n"
      "JOBI(65) = 1 1 1 1 1 1 1 1 1 1\n"
      "JOBI(75) = 1\n"
      "RSLIST = \"Liste 2 (6-32)\"\n"
      "POSNAM = \"FORMEN\"\n";
  const int dia[13] = {8, 10, 12, 14, 16, 20, 25, 28, 32, 6, 8, 10, 12};
  const int orientation[13] = {0, 1, 2, 0, 0, 0, 3, 0, 1, 2, 3, 0, 0};
  for (int i = 1; i <= 13; ++i) {
    const std::string row = "(" + std::to_string(i) + ",1) = ";
    t += "PSC" + row + std::to_string(i) + (i == 13 ? " 4 " : " 0 ") + std::to_string(orientation[i - 1]) + "\n";
    if (i == 13) {
      t += "PSR" + row + "0.5 0.3 1.3 0.012 0 0 0.5 0 0.5 0.3 0.2 0.3\n";
    } else {
      t += "PSR" + row + "0.5 0.4 " + std::to_string(1.0 + 0.1 * i) + " " + std::to_string(dia[i - 1] / 1000.0) +
           " 0.3 0.4 0.25 0.2 0.1\n";
    }
  }
  int j = 0;
  for (int p = 1; p <= 13; ++p) {
    if (p == 12) continue;
    ++j;
    t += "PLC(" + std::to_string(j) + ",1) = " + std::to_string(p) + " " + std::to_string(2 + p % 2) + " 5 1\n";
    t += "PLR(" + std::to_string(j) + ",1) = -0.9 " + std::to_string(0.9 - 0.1 * p) + " 0.6 0.15\n";
  }
  t += "PLC(13,1) = 0 2 3 1\nPLR(13,1) = -0.9 0 0.6 0.2\n";
  t += "PLC(14,1) = 2 3 2 6\nPLR(14,1) = -0.9 0.3 0.2 0.1\nPLI(14) = 45\n";
  t += "JOBI(61) = 14\n";
  return t;
}

TEST_F(ListingTest, EveryShape) {
  load(every_shape());
  const auto lines = list();
  golden("shapes", lines);
  // Seven sketch files for thirteen positions, then the drawings.
  ASSERT_EQ(plots.size(), 10u);
  EXPECT_EQ(plots[6], "dat0007.117");
  EXPECT_EQ(plots[7], "dat0007.118");
  // The legs after the last of the shape and the orientation of shapes without one are
  // blank; the free shape's row takes text 10's characters 12-46.
  // The row of position i: its number "(I3)" and its shape code, here i too, "(I4)".
  const auto row = [&](int i) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%3d%4d", i, i);
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(timber_test::listing_columns(row(1), 19, 46), std::string(28, ' '));
  EXPECT_EQ(timber_test::listing_columns(row(1), 57, 66), std::string(10, ' '));
  EXPECT_EQ(timber_test::listing_columns(row(2), 58, 66), "gesp. x  ");
  EXPECT_NE(timber_test::listing_columns(row(4), 40, 46), std::string(7, ' '));
  EXPECT_EQ(timber_test::listing_columns(row(13), 12, 46), " freie Biegeform, Punkte s. unten  ");
  // The placement without its position lists no shape or diameter; kind 6 its angle.
  EXPECT_EQ(timber_test::listing_columns(line_with(lines, " 13  0"), 7, 13), std::string(7, ' '));
  EXPECT_EQ(timber_test::listing_columns(line_with(lines, " 14  2"), 27, 30), "  45");
  // Position 12 is used by no placement: no summary line.
  EXPECT_FALSE(has(lines, " 12     0"));
}

TEST_F(ListingTest, ThreePositionsGiveTwoSketchFiles) {
  std::string t = every_shape();
  t += "JOBI(60) = 3 3\nJOBI(65) = 1 0 0\n";
  load(t);
  list();
  ASSERT_EQ(plots, (std::vector<std::string>{"dat0007.111", "dat0007.112", "dat0007.113"}));
  // The header boxes lie 3 right of each sketch's origin: 10 and 130, the single one 70.
  const auto box_at = [&](const std::string& file, double x) {
    for (const auto& r : records_of(file))
      if (r.op == 4 && r.v.size() == 2 && std::fabs(r.v[0] - x) < 1e-4 && std::fabs(r.v[1] - 66) < 1e-4) return true;
    return false;
  };
  EXPECT_TRUE(box_at("dat0007.111", 13));
  EXPECT_TRUE(box_at("dat0007.111", 133));
  EXPECT_TRUE(box_at("dat0007.112", 73));
  EXPECT_FALSE(box_at("dat0007.112", 13));
}

TEST_F(ListingTest, AllDrawingOptionsGiveTheirOptionWords) {
  load(std::string(kPocket) + kBars);
  list();  // the drawings are compared with bknzf of these words
  EXPECT_EQ(drawing_options(), (std::vector<std::int32_t>{178, 180, 184}));
}

// The weight per metre: the bar of the job's list, or the weight of steel when the list has
// no bar of that diameter; a job naming no list takes the first.
TEST_F(ListingTest, WeightFromTheListOrOfSteel) {
  std::ofstream(home_ / "lists.txt") << "file QUERSCH1.DAT\n"
                                        "list Ohne 12 | BSt 500 S | 0 | 0\n"
                                        "bar 10 | 10 | 0.79 | 0.617\n"
                                        "bar 14 | 14 | 1.54 | 1.21\n\n"
                                        "list Mit 12 | BSt 500 S | 0 | 0\n"
                                        "bar 12 | 12 | 1.13 | 0.9\n";
  std::string file, error;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(mkrund::source_bytes((home_ / "lists.txt").string(), file, bytes, error)) << error;
  fdtest::write_bytes(p1w() / "QUERSCH1.DAT", bytes);
  struct C {
    const char* list;
    const char* weight;
  };
  for (const C& c : {C{"Ohne 12", "0.888"}, C{"Mit 12", "0.900"}, C{"Nirgends", "0.888"}}) {
    load(std::string(kPocket) + kBars + "JOBI(65) = 0 0 0\nRSLIST = \"" + c.list + "\"\n");
    const auto lines = list();
    // Position 1 (12 mm): 20 bars of 2.3 m.
    const std::string row = line_with(lines, "  1    20    12");
    EXPECT_EQ(timber_test::listing_columns(row, 37, 46), std::string("     ") + c.weight) << c.list;
  }
}

TEST_F(ListingTest, NoPositionListsTitlesAndZeroTotals) {
  load(std::string(kPocket) + "JOBI(60) = 0 0\nJOBI(65) = 0 0 0\nJOBI(75) = 1\n");
  const auto lines = list();
  EXPECT_TRUE(plots.empty());
  EXPECT_TRUE(has(lines, "PosForm  ds"));
  EXPECT_EQ(line_with(lines, "Summe"), "               Summe            0.00                 0.00         ");
}

TEST_F(ListingTest, ProjectName) {
  fs::create_directories(home_ / "drives/c/TESSARO/W3");
  std::ofstream(home_ / "drives/c/TESSARO/W3/$.nam", std::ios::binary) << "Wohnhaus Beispielweg\r\n";
  struct C {
    const char* flag;
    int project;
    const char* name;
  };
  for (const C& c : {C{"C", 3, "Wohnhaus Beispielweg"}, C{"C", 4, "unbekannt"}, C{"1", 3, "unbekannt"},
                     C{"C", 81, "unbekannt"}}) {
    load(std::string(kPocket) + "JOBI(51) = 0\nJOBI(65) = 0 0 0\nPOSFLG = \"" + c.flag + "\"\nPLW4 = " +
         std::to_string(c.project) + "\n");
    const auto lines = list();
    EXPECT_EQ(line_with(lines, "Projekt"), timber_test::listing_columns(
                                               "Projekt            " + std::string(c.name) + std::string(66, ' '), 1, 66))
        << c.flag << c.project;
    EXPECT_EQ(line_with(lines, "Position   "), "Position           K1" + std::string(45, ' '));
  }
  // JOBI(51) set: the materials follow the position header directly.
  load(std::string(kPocket) + "JOBI(51) = 1\nJOBI(65) = 0 0 0\nPOSFLG = \"C\"\nPLW4 = 3\n");
  const auto lines = list();
  EXPECT_FALSE(has(lines, "Projekt"));
  EXPECT_FALSE(has(lines, "Position   "));
  const auto at = std::find(lines.begin(), lines.end(), "\\  26   0   1 ");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "\\  30   0   9Baustoffe");
}

TEST_F(ListingTest, NumberOfExecutionsInItsOwnDigits) {
  struct C {
    float value;
    const char* columns;  // characters 21 to 28
  };
  for (const C& c : {C{7, "   7    "}, C{1234, "   1234 "}, C{12345, "        "}}) {
    load(std::string(kPocket) + "JOBI(65) = 0 0 0\nBV(102) = " + std::to_string(c.value) + "\n");
    const auto lines = list();
    EXPECT_EQ(timber_test::listing_columns(line_with(lines, "Anzahl Ausführungen"), 21, 28), c.columns) << c.value;
  }
}

TEST_F(ListingTest, OnlyZoneFourInTheTwoTimesForm) {
  load(std::string(kPocket) +
       "JOBI(59) = 4\nJOBI(63) = 4\nJOBI(65) = 0 0 0\n"
       "BV(58) = 0.3 0.2 0.25 0.5 0.25 0.25 0.2 0.3\nBV(66) = 1 2 3 4 5 6 7 8\n"
       "BV(74) = 0.3 0.2 0.25 0.4 0.25 0.25 0.2 0.3\nBV(82) = 8 7 6 5 4 3 2 1\n");
  const auto lines = list();
  const auto head = std::find(lines.begin(), lines.end(), "\\  30   0  38Erforderliche Bewehrung nach Bereichen");
  ASSERT_NE(head, lines.end());
  // Titles, then the one zone: A 5, 2 A B = 4, 2 B = 0.8; C 4, 2 C D = 4, 2 D = 1.
  const auto zone = std::find(head, lines.end(), "\\  14   0   1 ") + 1;
  EXPECT_EQ(*zone, "   5.00     4.000   0.800         4.00     4.000   1.000" + std::string(10, ' '));
  EXPECT_EQ(*(zone + 1), "\\  15   0   1 ");  // no sum line
}

}  // namespace
}  // namespace listtest

namespace listtest {
namespace {

// A placement without a direction 1 to 3 is listed without its position's values and left
// out of the steel summary, like one that names no position.
TEST_F(ListingTest, PlacementWithoutDirection) {
  load(std::string(kPocket) + kBars + "JOBI(65) = 0 0 0\nPLC(4,1) = 2 0 4 7\n");
  const auto lines = list();
  EXPECT_EQ(timber_test::listing_columns(line_with(lines, "  4  2"), 7, 13), std::string(7, ' '));
  // Position 2: one bar of placement 3 only.
  EXPECT_TRUE(has(lines, "  2     1    16     2.100"));
  load(std::string(kPocket) + kBars + "JOBI(65) = 0 0 0\n");
  EXPECT_TRUE(has(list(), "  2     5    16     2.100"));
}

}  // namespace
}  // namespace listtest

namespace listtest {
namespace {

// The starter bars of a single footing: the side switches, the amount as a count or a
// cross-section, in total or per pair of sides, the diameter when one is given.
TEST_F(ListingTest, StarterBarsOfASingleFooting) {
  const std::string single =
      "job\nJOBI(1) = 1 2 3 0 1\nJOBR(5) = 1\nJOBI(65) = 0 0 0\nGEO(1) = 2 2 0.6 1 0.4 1 0.4 0.05\n"
      "GEO(10) = 0.6 0.6\nGEO(17) = 0.03\nGEO(44) = 0.25\n";
  // Side 1 in compression, side 2 in tension with the partial lap of bit 6.
  load(single + "JOBI(83) = 2 66\nBV(27) = 1 1 8 0 0 1 16\n");
  auto lines = list();
  const auto side = [&](int k) { return line_with(lines, "Seite " + std::to_string(k)); };
  EXPECT_EQ(timber_test::listing_columns(side(1), 41, 46), "Druck ");
  EXPECT_EQ(timber_test::listing_columns(side(2), 41, 46), "Zug   ");
  EXPECT_EQ(timber_test::listing_columns(side(3), 41, 46), "Zug   ");
  const auto at = std::find(lines.begin(), lines.end(), side(2));
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), timber_test::listing_columns("   Teilstoß" + std::string(66, ' '), 1, 66));
  EXPECT_EQ(line_with(lines, "Anzahl gesamt"), "Anzahl gesamt               Durchmesser            16 mm" + std::string(10, ' '));
  EXPECT_EQ(line_with(lines, "Stäbe gesamt"), "Stäbe gesamt                                8" + std::string(21, ' '));
  EXPECT_TRUE(has(lines, "Stoßlänge Delta L                          0.250 m"));
  EXPECT_TRUE(has(lines, "Betondeckung Stütze                          3.0 cm"));
  // A cross-section per pair of sides, no diameter given.
  load(single + "JOBI(83) = 1\nBV(27) = 0 0 0 4.5 6.25\n");
  lines = list();
  EXPECT_TRUE(has(lines, "Bewehrung umlaufend"));
  EXPECT_EQ(line_with(lines, "Anzahl je Seitenpaar"), "Anzahl je Seitenpaar        Durchmesser frei" + std::string(22, ' '));
  EXPECT_TRUE(has(lines, "Querschnitt Seiten 1 und 3                  4.50 cm²"));
  EXPECT_TRUE(has(lines, "Querschnitt Seiten 2 und 4                  6.25 cm²"));
  // A count per pair of sides.
  load(single + "BV(27) = 1 0 0 4 6\n");
  lines = list();
  EXPECT_TRUE(has(lines, "Bewehrung nach Seiten"));
  EXPECT_TRUE(has(lines, "Stäbe Seiten 1 und 3                        4"));
  EXPECT_TRUE(has(lines, "Stäbe Seiten 2 und 4                        6"));
}

}  // namespace
}  // namespace listtest

namespace listtest {
namespace {

// The pocket values after the zone table: three lines from text 12 for the pocket footing
// and block footing type 3, two from text 15 for type 4; type 2 with JOBI(4) = 1 leaves
// out the second. Single footings have none.
TEST_F(ListingTest, PocketLinesByType) {
  struct C {
    int type, j4;
    std::vector<const char*> labels;
  };
  const char* names[] = {"Ringbewehrung oben", "Ringbewehrung unten", "Verlegebreite m", "Momentenanteil hinten",
                         "Momentenanteil vorne"};
  for (const C& c : {C{2, 0, {names[0], names[1], names[2]}}, C{2, 1, {names[0], names[2]}},
                     C{3, 0, {names[0], names[1], names[2]}}, C{4, 0, {names[3], names[4]}}, C{1, 0, {}}}) {
    load(std::string(kPocket) + "JOBI(1) = " + std::to_string(c.type) + "\nJOBI(4) = " + std::to_string(c.j4) +
         "\nJOBI(65) = 0 0 0\n");
    const auto lines = list();
    std::vector<std::string> got;
    for (const char* n : names)
      if (has(lines, n)) got.push_back(n);
    EXPECT_EQ(got, std::vector<std::string>(c.labels.begin(), c.labels.end())) << c.type << " " << c.j4;
  }
  // The values: BV(53 + k) along z, BV(49 + k) along y.
  load(std::string(kPocket) + "JOBI(65) = 0 0 0\n");
  EXPECT_TRUE(has(list(), "Ringbewehrung oben                      4.02             4.12"));
}

}  // namespace
}  // namespace listtest
