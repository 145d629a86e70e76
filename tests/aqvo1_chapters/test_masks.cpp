// The masks of the chapters played by key scripts: the main mask of the time control, the
// count mask of the boreholes and the output switches.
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

class Masks : public ChapterTest {};

// Enter on each of the main mask's fields after the end time (tolerances, start mode),
// then the end key.
constexpr const char* kRestOfTheMask = "key Enter\nkey Enter\nkey Enter\nkey PgDn\n";

TEST_F(Masks, OutputTimesOfTheEqualAndTheQuadraticMode) {
  struct Case {
    const char* why;
    const char* mode;
    const char* h;
    const char* s;
    float tz[4];
  };
  const Case cases[] = {
      {"1:0:30 over 4 steps in whole seconds: step 907", "1", "1", "30", {907, 1814, 2721, 3628}},
      {"end time 1:0:0 growing quadratically", "2", "1", "0", {225, 900, 2025, 3600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    aqvocm.VISIT.fill(1);
    script(std::string("text 2\nkey Enter\ntext 4\nkey Enter\ntext ") + c.mode + "\nkey Enter\ntext " + c.h +
           "\nkey Enter\ntext 0\nkey Enter\ntext " + c.s + "\nkey Enter\n" + kRestOfTheMask);
    tes::Berart();
    EXPECT_EQ(paracm.NAV, 0);
    EXPECT_EQ(aqvocm.KIND, tes::kTransient);
    EXPECT_EQ(aqvocm.NZ, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(aqvocm.TZ(i), c.tz[i - 1]) << i;
    // Split as they are shown: 3628 s is 1:0:28.
    EXPECT_EQ(aqvocm.TZH(4), 1);
    EXPECT_EQ(aqvocm.TZM(4), 0);
    EXPECT_EQ(aqvocm.TZS(4), static_cast<std::int32_t>(c.tz[3]) - 3600);
    EXPECT_EQ(aqvocm.VISIT(20), 0);
    EXPECT_TRUE(shown().empty());
  }
}

TEST_F(Masks, NewTransientInputClearsTheTolerances) {
  for (std::int32_t visit : {1, 0}) {
    SCOPED_TRACE(visit);
    fresh();
    aqvocm.VISIT.fill(visit);
    aqvocm.NZ = 10;
    aqvocm.TOLA = 0.005f;
    aqvocm.TOLB = 0.05f;
    aqvocm.TC(4) = 2;
    script(std::string("text 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n") + kRestOfTheMask);
    tes::Berart();
    EXPECT_EQ(aqvocm.KIND, tes::kTransient);
    EXPECT_EQ(aqvocm.TOLA, visit == 1 ? 0.0f : 0.005f);
    EXPECT_EQ(aqvocm.TOLB, visit == 1 ? 0.0f : 0.05f);
  }
}

TEST_F(Masks, NoOutputTimeShowsAsOne) {
  aqvocm.VISIT.fill(0);
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 0;
  script("key Esc");
  tes::Berart();
  EXPECT_EQ(paracm.NAV, tes::kNavCancel);
  EXPECT_EQ(aqvocm.NZ, 1);
  EXPECT_EQ(cells(9, 35, 3), "  1");
}

// The output times have room for 1 to 100: a count outside is refused on every entry and
// the count before stays; 100 is taken.
TEST_F(Masks, OutputTimeCountsOutsideTheTablesAreRefusedEveryTime) {
  struct Case {
    const char* typed;
    const char* box;
  };
  for (const Case& c : {Case{"101", "3-3"}, Case{"0", "2-2"}}) {
    SCOPED_TRACE(c.typed);
    fresh();
    aqvocm.VISIT.fill(1);
    std::string keys = "text 2\nkey Enter\n";
    for (int k = 0; k < 5; ++k) keys += std::string("text ") + c.typed + "\nkey Enter\n";
    keys += "text 100\nkey Enter\nkey Esc\n";
    script(keys);
    tes::Berart();
    EXPECT_EQ(shown(), std::vector<std::string>(5, c.box));
    EXPECT_EQ(aqvocm.NZ, 100);
  }
}

TEST_F(Masks, BoreholeCountLimits) {
  struct Case {
    const char* why;
    std::vector<const char*> typed;
    std::vector<std::string> boxes;
    std::int32_t nb;
  };
  const Case cases[] = {
      {"51 has no room: refused every time", {"51", "51", "51", "51", "51", "6"}, std::vector<std::string>(5, "3-3"), 6},
      {"-1 likewise", {"-1", "-1", "-1", "-1", "5"}, std::vector<std::string>(4, "2-2"), 5},
      {"2 is refused three times and taken the fourth", {"2", "2", "2", "2"}, std::vector<std::string>(3, "2-2"), 2},
      {"3 and 50 are taken at once", {"50"}, {}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    aqvocm.VISIT.fill(1);
    std::string keys;
    for (const char* t : c.typed) keys += std::string("text ") + t + "\nkey Enter\n";
    // The value-b switch, the end key, then the list is cancelled.
    keys += "key Enter\nkey PgDn\nkey Esc\n";
    script(keys);
    tes::Profil();
    EXPECT_EQ(shown(), c.boxes);
    EXPECT_EQ(aqvocm.NB, c.nb);
    EXPECT_EQ(aqvocm.IANF, tes::kNo);  // the new-input default
    EXPECT_EQ(paracm.NAV, tes::kNavCancel);
  }
}

// The output switches: only the isoline counts wait for keys (the yes/no boxes are set
// with their hotkeys or a click); their enabled words follow the element kinds and
// switches 12 and 13. A steady computation with the section plots off ends after the mask.
TEST_F(Masks, OutputSwitchesEnableTheirFieldsByKindAndSwitch) {
  struct Case {
    const char* why;
    std::vector<std::int32_t> kinds_on;
    std::int32_t sw12, sw13;
    const char* keys;
    std::int32_t ov1, ov2;
    std::int32_t enabled[6];  // fields 4, 5, 10, 11, 13, 15
  };
  const Case cases[] = {
      {"every kind off", {}, 1, 2, "text 3\nkey Enter\n", 3, 5, {0, 0, 0, 0, 1, 0}},
      {"kind 7 on, isolines 2 only", {7}, 2, 1, "text 7\nkey Enter\n", 5, 7, {1, 0, 1, 0, 0, 1}},
      {"kinds 4 and 9 on", {4, 9}, 1, 1, "text 4\nkey Enter\ntext 6\nkey Enter\n", 4, 6, {1, 1, 0, 1, 1, 1}},
      {"no isoline plot at all", {5}, 2, 2, "", 5, 5, {1, 0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    aqvocm.VISIT.fill(0);
    aqvocm.KIND = tes::kSteady;
    for (std::int32_t s = 1; s <= 14; ++s) aqvocm.SW(s) = tes::kYes;
    aqvocm.SW(12) = c.sw12;
    aqvocm.SW(13) = c.sw13;
    aqvocm.SW(14) = tes::kNo;
    aqvocm.OV(1) = aqvocm.OV(2) = 5;
    for (std::int32_t k : c.kinds_on) aqvocm.KSW(k) = tes::kYes;
    script(std::string(c.keys) + "key PgDn\n");
    tes::Aqvo31();
    EXPECT_EQ(paracm.NAV, 0);
    EXPECT_EQ(aqvocm.OV(1), c.ov1);
    EXPECT_EQ(aqvocm.OV(2), c.ov2);
    const std::int32_t fields[6] = {4, 5, 10, 11, 13, 15};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(paracm.FENAB(fields[i]), c.enabled[i]) << "field " << fields[i];
    EXPECT_EQ(paracm.LSTDONE, -1);
  }
}

TEST_F(Masks, OutputSwitchesOfANewInput) {
  aqvocm.KIND = tes::kSteady;
  aqvocm.SW.fill(0);
  aqvocm.SW(20) = 7;  // switches 15 to 30 are carried, never touched
  aqvocm.OV.fill(0);
  aqvocm.OV(3) = 9;
  script("key Enter\nkey PgDn\n");
  tes::Aqvo31();
  for (std::int32_t s = 1; s <= 12; ++s) EXPECT_EQ(aqvocm.SW(s), tes::kYes) << s;
  EXPECT_EQ(aqvocm.SW(13), tes::kNo);
  EXPECT_EQ(aqvocm.SW(14), tes::kNo);
  EXPECT_EQ(aqvocm.SW(20), 7);
  EXPECT_EQ(aqvocm.OV(1), 5);
  EXPECT_EQ(aqvocm.OV(2), 5);
  EXPECT_EQ(aqvocm.OV(3), 9);
  EXPECT_EQ(aqvocm.VISIT(26), 0);
  EXPECT_EQ(aqvocm.VISIT(27), 1);  // no output-time table for a steady computation
}

// A transient computation shows the output-time table with the times split into whole
// hours, minutes and seconds, each truncated.
TEST_F(Masks, OutputTimesAreShownSplit) {
  aqvocm.VISIT.fill(0);
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 2;
  aqvocm.TZ(1) = 3725.0f;
  aqvocm.TZ(2) = 59.9f;
  aqvocm.TZF(1) = aqvocm.TZF(2) = tes::kYes;
  aqvocm.SW(12) = aqvocm.SW(13) = tes::kNo;
  aqvocm.SW(14) = tes::kNo;
  script("key PgDn\nkey PgDn\nkey PgDn\nkey PgDn\n");
  tes::Aqvo31();
  EXPECT_EQ(aqvocm.TZH(1), 1);
  EXPECT_EQ(aqvocm.TZM(1), 2);
  EXPECT_EQ(aqvocm.TZS(1), 5);
  EXPECT_EQ(aqvocm.TZH(2), 0);
  EXPECT_EQ(aqvocm.TZM(2), 0);
  EXPECT_EQ(aqvocm.TZS(2), 59);
  // The table never changes the times or their number.
  EXPECT_EQ(aqvocm.TZ(1), 3725.0f);
  EXPECT_EQ(aqvocm.TZ(2), 59.9f);
  EXPECT_EQ(aqvocm.NZ, 2);
}

// Code 5 in the count mask ends the chapter; code 5 in the list goes back to the count mask.
TEST_F(Masks, BoreholeChapterGoesBack) {
  struct Case {
    const char* why;
    const char* keys;
    std::int32_t nav;
    std::int32_t count_visit;
  };
  const Case cases[] = {
      {"PgUp in the count mask", "key PgUp\n", tes::kNavAccepted, 0},
      {"PgUp in the list, then Esc in the count mask", "key Enter\nkey Enter\nkey PgDn\nkey PgUp\nkey Esc\n",
       tes::kNavCancel, 0},  // the count mask was done once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    aqvocm.VISIT.fill(1);
    script(c.keys);
    tes::Profil();
    EXPECT_EQ(paracm.NAV, c.nav);
    EXPECT_EQ(aqvocm.VISIT(2), c.count_visit);
    EXPECT_EQ(aqvocm.NB, 4);  // the new-input default
  }
}

}  // namespace
}  // namespace chapters_test
