// The tables of the chapters played by key scripts on the element table routine: the
// section table over the generated mesh and the borehole mask with its layer rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter_fixture.h"
#include "groundwater/aqvo1/chapters.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace chapters_test {
namespace {

using tes::aqvocm;
using tes::paracm;

class Tables : public ChapterTest {
 protected:
  // A steady model of a 100 x 50 rectangle of boreholes (its mesh has columns every 6.25 and
  // rows every 6.25) with the section plots on and no isoline count to enter.
  void sections_model() {
    fresh();
    meshtest::reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    aqvocm.VISIT.fill(0);
    aqvocm.KIND = tes::kSteady;
    for (std::int32_t s = 1; s <= 14; ++s) aqvocm.SW(s) = tes::kYes;
    aqvocm.SW(12) = aqvocm.SW(13) = tes::kNo;
  }
};

TEST_F(Tables, SectionsSnapToTheGeneratedMesh) {
  struct Case {
    const char* why;
    const char* coordinate;
    const char* direction;
    float stored;
    std::int32_t line;
  };
  // Mesh lines: rows 1..9 at y = 0, 6.25, ...; column j at x = 6.25 (j - 1), line 9 + j.
  const Case cases[] = {
      {"37.4 lies 0.1 from the column at 37.5 and 6.15 from the one at 31.25", "37.4", "2", 37.4f, 16},
      {"33.0 is nearer the column at 31.25", "33", "2", 33.0f, 15},
      {"along a row: 20 is nearer the row at 18.75", "20", "1", 20.0f, 4},
      {"beyond the last column: no line", "150", "2", 150.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    sections_model();
    // Mask 1 ends at once; row 1 takes the section, the appended row 2 is left (each
    // case uses its keys up, so none is left for the next).
    script(std::string("key PgDn\ntext ") + c.coordinate + "\nkey Enter\ntext " + c.direction +
           "\nkey Enter\nkey PgDn\nkey PgDn\n");
    tes::Aqvo31();
    ASSERT_EQ(aqvocm.NX, 16);
    ASSERT_EQ(aqvocm.NY, 8);
    EXPECT_EQ(paracm.NAV, 0);
    EXPECT_EQ(aqvocm.NSECT, 1);
    EXPECT_FLOAT_EQ(aqvocm.SECTA(1), c.stored);
    EXPECT_EQ(aqvocm.SECTC(1), c.line);
    // The appended row took the coordinate as its entry aid.
    EXPECT_FLOAT_EQ(aqvocm.SECTA(2), c.stored);
    EXPECT_TRUE(shown().empty());
  }
}

TEST_F(Tables, ANegativeSectionIsRefused) {
  sections_model();
  script("key PgDn\ntext -1\nkey Enter\ntext 12.5\nkey Enter\ntext 1\nkey Enter\nkey PgDn\nkey PgDn\n");
  tes::Aqvo31();
  EXPECT_EQ(shown(), std::vector<std::string>{"2-2"});
  EXPECT_FLOAT_EQ(aqvocm.SECTA(1), 12.5f);
  EXPECT_EQ(aqvocm.SECTC(1), 3);
}

// Code 5 in the section table of a steady computation shows the switches again; Esc in the
// section table then cancels the chapter.
TEST_F(Tables, SectionTableGoesBackToTheSwitches) {
  sections_model();
  script("key PgDn\nkey PgUp\nkey PgDn\nkey Esc\n");
  tes::Aqvo31();
  EXPECT_EQ(paracm.NAV, tes::kNavCancel);
  EXPECT_EQ(aqvocm.NSECT, 0);
  EXPECT_TRUE(shown().empty());
}

// With the section plots off the chapter ends after the switches, the mesh untouched.
TEST_F(Tables, NoSectionTableWithTheSectionPlotsOff) {
  sections_model();
  aqvocm.SW(14) = tes::kNo;
  aqvocm.NX = 3;
  script("key PgDn\n");
  tes::Aqvo31();
  EXPECT_EQ(aqvocm.NX, 3);
  EXPECT_EQ(aqvocm.NSECT, 0);
  EXPECT_EQ(paracm.NAV, 0);
}

// New input of borehole 1: its values go ahead into borehole 2; value b above value a and a
// boundary above the top of the layers are refused.
TEST_F(Tables, BoreholeEntryAidsAndChecks) {
  aqvocm.NL = 1;
  aqvocm.LNAME(1) = "Sand";
  script(
      // Count mask: 3 boreholes, values b given; the list proposes borehole 1.
      "text 3\nkey Enter\ntext 1\nkey Enter\nkey PgDn\nkey Enter\nkey Enter\n"
      // Name, x, y; value b 3 while a is 0, then 0; top 1, value a 2.
      "text B1\nkey Enter\ntext 10\nkey Enter\ntext 20\nkey Enter\ntext 3\nkey Enter\ntext 0\nkey Enter\n"
      "text 1\nkey Enter\ntext 2\nkey Enter\n"
      // The boundary of layer 1 above the top, then below it; the list is cancelled.
      "text 0.5\nkey Enter\ntext 5\nkey Enter\nkey Esc\nkey Esc\nkey Esc\n");
  tes::Profil();
  EXPECT_EQ(shown(), (std::vector<std::string>{"51-52", "2-2"}));
  EXPECT_EQ(aqvocm.NB, 3);
  EXPECT_EQ(aqvocm.IANF, tes::kYes);
  EXPECT_EQ(aqvocm.BNAME(1).trimmed(), "B1");
  const float first[] = {aqvocm.BX(1), aqvocm.BY(1), aqvocm.BVB(1), aqvocm.HT(1, 0), aqvocm.BVA(1), aqvocm.HT(1, 1)};
  const float second[] = {aqvocm.BX(2), aqvocm.BY(2), aqvocm.BVB(2), aqvocm.HT(2, 0), aqvocm.BVA(2), aqvocm.HT(2, 1)};
  const float typed[] = {10, 20, 0, 1, 2, 5};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(first[i], typed[i]) << i;
    EXPECT_EQ(second[i], typed[i]) << i;
  }
  EXPECT_EQ(aqvocm.BX(3), 0.0f);  // only the next borehole
  EXPECT_EQ(paracm.NAV, tes::kNavCancel);
}

// A number typed into the borehole list that names no borehole opens no mask: the list
// comes again from its first entry.
TEST_F(Tables, ABoreholeListEntryBeyondTheCountOpensNoMask) {
  aqvocm.NL = 1;
  aqvocm.LNAME(1) = "Sand";
  script("text 3\nkey Enter\ntext 1\nkey Enter\nkey PgDn\ntext 100\nkey Enter\nkey Enter\nkey Esc\n");
  paracm.LSTCUR = 0;
  tes::Profil();
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(aqvocm.NB, 3);
  EXPECT_EQ(paracm.LSTCUR, 0) << "no borehole was taken up";
  EXPECT_EQ(paracm.NAV, tes::kNavCancel);
}

// A new net: row 1 preset with corners 1, 2, 3; equal corners are refused with 74 (counted),
// corners outside 1..NB with 2 and 3 on every entry.
TEST_F(Tables, CornerChecksOfANewNet) {
  struct Case {
    const char* why;
    const char* keys;  // corners of row 1 as typed
    std::vector<std::string> boxes;
    std::int32_t corners[3];
  };
  const Case cases[] = {
      {"4, 1 and 3", "text 4\nkey Enter\ntext 1\nkey Enter\ntext 3\nkey Enter\n", {}, {4, 1, 3}},
      {"equal corners refused when the row is finished",
       "key Enter\nkey Enter\ntext 2\nkey Enter\ntext 3\nkey Enter\n", {"74-74"}, {1, 2, 3}},
      {"corner 0 on every entry",
       "text 0\nkey Enter\ntext 0\nkey Enter\ntext 0\nkey Enter\ntext 0\nkey Enter\ntext 0\nkey Enter\n"
       "text 1\nkey Enter\nkey Enter\nkey Enter\n",
       std::vector<std::string>(5, "2-2"), {1, 2, 3}},
      {"a corner above NB", "key Enter\nkey Enter\ntext 5\nkey Enter\ntext 4\nkey Enter\n", {"3-3"}, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    meshtest::reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    aqvocm.VISIT.fill(1);
    // After row 1 the appended row 2 is left.
    script(std::string(c.keys) + "key PgDn\nkey PgDn\n");
    tes::Drnetz();
    EXPECT_EQ(shown(), c.boxes);
    EXPECT_EQ(aqvocm.NT, 1);
    EXPECT_EQ(aqvocm.TRI1(1), c.corners[0]);
    EXPECT_EQ(aqvocm.TRI2(1), c.corners[1]);
    EXPECT_EQ(aqvocm.TRI3(1), c.corners[2]);
    EXPECT_EQ(aqvocm.VISIT(18), 0);
    EXPECT_EQ(paracm.NAV, 0);
  }
}

// A click on the yes/no box above the table replaces the net by the generated one and
// starts the table again with the answer back at no.
TEST_F(Tables, TheGeneratedNetReplacesTheTable) {
  meshtest::reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  aqvocm.VISIT.fill(1);
  aqvocm.NT = 1;
  aqvocm.TRI1(1) = 4;
  aqvocm.TRI2(1) = 4;
  aqvocm.TRI3(1) = 4;
  script("click 34 5\nkey PgDn\nkey PgDn\nkey PgDn\nkey PgDn\nkey PgDn\n");
  tes::Drnetz();
  EXPECT_TRUE(shown().empty());
  ASSERT_EQ(aqvocm.NT, 2);
  const std::int32_t corners[2][3] = {{1, 2, 3}, {1, 3, 4}};
  for (int t = 1; t <= 2; ++t) {
    EXPECT_EQ(aqvocm.TRI1(t), corners[t - 1][0]) << t;
    EXPECT_EQ(aqvocm.TRI2(t), corners[t - 1][1]) << t;
    EXPECT_EQ(aqvocm.TRI3(t), corners[t - 1][2]) << t;
  }
  EXPECT_EQ(paracm.IV(1), tes::kNo);  // the answer shown again
  EXPECT_EQ(aqvocm.VISIT(18), 0);
  EXPECT_EQ(paracm.NAV, 0);
}

// Mode 3: the output times are typed in the time table; a time of 0 s is refused with 606.
TEST_F(Tables, TimeTableOfModeThree) {
  aqvocm.VISIT.fill(0);
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 2;
  aqvocm.TC(1) = 1;
  aqvocm.TC(2) = 0;
  aqvocm.TC(3) = 0;
  aqvocm.TC(4) = 3;
  aqvocm.TZ(1) = 100;
  aqvocm.TZ(2) = 200;
  script(
      // The main mask taken as it stands.
      "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
      "key PgDn\n"
      // Row 1: 0:0:0 refused, then 0:0:30; row 2: 1:0:0.
      "text 0\nkey Enter\ntext 0\nkey Enter\ntext 0\nkey Enter\ntext 30\nkey Enter\n"
      "text 1\nkey Enter\ntext 0\nkey Enter\ntext 0\nkey Enter\n"
      "key PgDn\nkey PgDn\nkey PgDn\nkey PgDn\n");
  tes::Berart();
  EXPECT_EQ(shown(), std::vector<std::string>{"606-606"});
  EXPECT_EQ(aqvocm.NZ, 2);
  EXPECT_EQ(aqvocm.TZ(1), 30.0f);
  EXPECT_EQ(aqvocm.TZ(2), 3600.0f);
  EXPECT_EQ(aqvocm.TZH(2), 1);
  EXPECT_EQ(paracm.NAV, 0);
}

}  // namespace
}  // namespace chapters_test
