// Contrl: every check with its texts, the chapter it opens and the three answers; the
// order of element end points kept in the model; the meeting ends of kind 1; collinear
// segments; skip all; degenerate geometry; corrections and cancelled chapters.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks_fixture.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/paracm.h"

namespace aqvo1_checks {
namespace {

using meshtest::set_element;
using tes::aqvocm;
using tes::paracm;

const std::vector<std::string> kNote = {"608-610!"};

// Two lines of one kind crossing at (40, 20), both not steeper than 30 degrees; the fix
// moves the second one up and away.
void crossing_lines(int kind) {
  for (int n = 1; n <= 2; ++n) {
    const float x1 = n == 1 ? 20 : 30, y1 = n == 1 ? 20 : 15, x2 = n == 1 ? 60 : 50, y2 = n == 1 ? 20 : 25;
    if (kind == 1) set_element(1, n, {x1, y1, x2, y2, 1, 3, 3, 1});
    if (kind == 5) set_element(5, n, {x1, y1, x2, y2});
    if (kind == 8) set_element(8, n, {x1, y1, x2, y2, 4, 4});
  }
}
void lift_second_line(int kind) {
  tes::element(aqvocm, kind, 2, 2) = 35;
  tes::element(aqvocm, kind, 2, 4) = 45;
}
// Two areas of one kind whose lower edges cross at (45, 20); the fix moves the second one
// to the right.
void crossing_areas(int kind) {
  set_element(kind, 1, {30, 20, 50, 20, 40, 40});
  set_element(kind, 2, {35, 15, 55, 25, 45, 35});
}
void shift_second_area(int kind) {
  tes::element(aqvocm, kind, 2, 1) = 65;
  tes::element(aqvocm, kind, 2, 3) = 85;
}

struct Case {
  const char* check;
  std::function<void()> fault;  // makes this check fail on the valid model
  std::function<void()> fix;    // what the correction chapter does
  std::int32_t first, last;
  std::optional<std::int32_t> value;  // Winern's number; none for Winerr
  std::vector<std::string> chapters;  // opened on answer 1, in order
};

std::vector<Case> cases() {
  using V = std::optional<std::int32_t>;
  const V none;
  std::vector<Case> c = {
      {"no layer", [] { aqvocm.NL = 0; }, [] { aqvocm.NL = 1; }, 324, 325, none, {"Bezsch"}},
      {"two boreholes", [] { aqvocm.NB = 2; }, [] { aqvocm.NB = 4; }, 320, 322, none, {"Profil"}},
      {"boundary of borehole 2 above the one before", [] { aqvocm.HT(2, 1) = -1; }, [] { aqvocm.HT(2, 1) = 10; }, 25,
       26, V(2), {"Profil"}},
      {"no triangle", [] { aqvocm.NT = 0; }, [] { aqvocm.NT = 2; }, 27, 28, none, {"Drnetz"}},
      {"borehole 4 in no triangle", [] { aqvocm.NT = 1; }, [] { aqvocm.NT = 2; }, 29, 29, V(4), {"Drnetz"}},
      {"triangle 3 on a line",
       [] {
         aqvocm.NB = 5;
         aqvocm.BX(5) = 50;
         aqvocm.BY(5) = -10;
         aqvocm.HT(5, 1) = 10;
         aqvocm.NT = 3;
         aqvocm.TRI1(3) = 1;
         aqvocm.TRI2(3) = 5;
         aqvocm.TRI3(3) = 2;
       },
       [] { aqvocm.BY(5) = 0; }, 61, 62, V(3), {"Drnetz"}},
      {"permeability 0", [] { aqvocm.LK(1) = 0; }, [] { aqvocm.LK(1) = 10; }, 63, 63, none, {"Kennwt"}},
      {"storage value 1.5", [] { aqvocm.LS(1) = 1.5f; }, [] { aqvocm.LS(1) = 0.2f; }, 64, 64, none, {"Kennwt"}},
      {"kind 1 line at 31 degrees", [] { set_element(1, 1, {20, 20, 30, 26, 1, 3, 3, 1}); },
       [] { aqvocm.ET1(1, 4) = 25; }, 93, 94, none, {"Konele"}},
      {"kind 1 lines meeting with 2.0 and 2.5",
       [] {
         set_element(1, 1, {20, 20, 40, 20, 1, 2.0f, 2.0f, 1});
         set_element(1, 2, {40, 20, 60, 20, 1, 2.5f, 2.5f, 1});
       },
       [] { aqvocm.ET1(2, 6) = 2.0f; }, 65, 68, none, {"Konele"}},
      {"kind 2 right side left of the left one", [] { set_element(2, 1, {60, 20, 40, 20, 40, 40, 1, 0, 1}); },
       [] { set_element(2, 1, {40, 20, 60, 20, 40, 40, 1, 0, 1}); }, 99, 99, none, {"Konele"}},
      {"kind 2 lower edge at 37 degrees", [] { set_element(2, 1, {40, 20, 60, 35, 45, 40, 1, 0, 1}); },
       [] { aqvocm.ET2(1, 4) = 20; }, 100, 100, none, {"Konele"}},
      {"kind 3 right side left of the left one", [] { set_element(3, 1, {60, 20, 40, 20, 40, 40, 1}); },
       [] { set_element(3, 1, {40, 20, 60, 20, 40, 40, 1}); }, 101, 101, none, {"Konele"}},
      {"kind 3 upper edge at 37 degrees", [] { set_element(3, 1, {40, 20, 60, 20, 40, 55, 1}); },
       [] { aqvocm.ET3(1, 6) = 40; }, 31, 31, none, {"Konele"}},
      {"kind 4 right side left of the left one", [] { set_element(4, 1, {60, 20, 40, 20, 40, 40}); },
       [] { set_element(4, 1, {40, 20, 60, 20, 40, 40}); }, 131, 131, none, {"Konele"}},
      {"kind 4 lower edge at 37 degrees", [] { set_element(4, 1, {40, 35, 60, 20, 40, 45}); },
       [] { aqvocm.ET4(1, 2) = 20; }, 132, 132, none, {"Konele"}},
      {"kind 5 line at 31 degrees", [] { set_element(5, 1, {20, 20, 30, 26}); }, [] { aqvocm.ET5(1, 4) = 25; }, 444,
       445, none, {"Konele"}},
      {"kind 8 line at 31 degrees", [] { set_element(8, 1, {20, 20, 30, 26, 4, 4}); }, [] { aqvocm.ET8(1, 4) = 25; },
       446, 447, none, {"Fixgwh"}},
      {"vertical kind 5 lines overlapping",
       [] {
         set_element(5, 1, {40, 10, 40, 30});
         set_element(5, 2, {40, 20, 40, 50});
       },
       [] { aqvocm.ET5(2, 1) = aqvocm.ET5(2, 3) = 45; }, 599, 600, V(1), {"Konele", "Fixgwh"}},
      {"no output switch", [] { for (int k = 1; k <= 30; ++k) aqvocm.SW(k) = tes::kNo; },
       [] { aqvocm.SW(1) = tes::kYes; }, 365, 366, none, {"Aqvo31"}},
  };
  // Crossings, reported by the kind of the first element with its row.
  const std::int32_t text[9] = {591, 593, 595, 597, 599, 0, 0, 601, 0};
  for (int kind : {1, 5, 8}) {
    c.push_back({"crossing lines", [kind] { crossing_lines(kind); }, [kind] { lift_second_line(kind); },
                 text[kind - 1], text[kind - 1] + 1, V(1), {"Konele", "Fixgwh"}});
  }
  for (int kind : {2, 3, 4}) {
    c.push_back({"crossing areas", [kind] { crossing_areas(kind); }, [kind] { shift_second_area(kind); },
                 text[kind - 1], text[kind - 1] + 1, V(1), {"Konele", "Fixgwh"}});
  }
  return c;
}

TEST_F(ChecksTest, ValidModelPassesAndGetsItsMesh) {
  run();
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(mesh_runs(), 1);
  // The graphics window beside the mask area, from row 2 to row 20 and from column 2, is
  // opened for the mesh and closed after it.
  const std::vector<std::string> r = records();
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[0], "$GRAPH");
  EXPECT_EQ(r[1], "$PLOTA    22     2");
  EXPECT_EQ(r.back(), "$PLOTE");
  EXPECT_EQ(tes::gracom.GWROW, 22);
  EXPECT_EQ(tes::gracom.GWCOL, 2);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_GT(aqvocm.NX, 1);  // more than the domain's two columns
  EXPECT_EQ(paracm.MSGANS, tes::kAnswerCorrect);
}

TEST_F(ChecksTest, EveryCheckWithItsTextsChapterAndAnswers) {
  for (const Case& c : cases()) {
    const std::string first = std::to_string(c.first) + "-" + std::to_string(c.last) +
                              (c.value ? "/" + std::to_string(*c.value) : "");
    for (std::int32_t answer : {1, 2, 3}) {
      SCOPED_TRACE(std::string(c.check) + ", answer " + std::to_string(answer));
      start();
      c.fault();
      any = c.fix;
      // Answer 2 leaves the fault in the model: later findings (of the checks or of the
      // mesh) are skipped as well.
      if (answer == 2)
        run({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
      else
        run({answer});
      const std::vector<std::string> boxes_shown = shown();
      ASSERT_FALSE(boxes_shown.empty());
      EXPECT_EQ(boxes_shown.front(), first);
      const tes::BoxCall& box = boxes->calls().front();
      EXPECT_EQ(box.answer, answer);
      // The catalogue texts first to last, the number written into the first one.
      EXPECT_EQ(box.lines.size(), static_cast<std::size_t>(c.last - c.first + 1));
      if (c.value && !box.lines.empty()) {
        EXPECT_NE(box.lines.front().find(std::to_string(*c.value)), std::string::npos) << box.lines.front();
      }
      switch (answer) {
        case 1: {
          EXPECT_EQ(boxes_shown.size(), 1u);  // corrected: nothing else to report, no note
          std::vector<std::string> want;
          for (const std::string& name : c.chapters) want.push_back(name + "@1");
          EXPECT_EQ(opened, want);
          EXPECT_EQ(mesh_runs(), 1);
          EXPECT_EQ(paracm.MSGANS, tes::kAnswerCorrect);
          break;
        }
        case 2:
          EXPECT_TRUE(opened.empty());
          EXPECT_EQ(boxes_shown.back(), "608-610!");
          EXPECT_EQ(mesh_runs(), 1);
          break;
        default:
          EXPECT_EQ(boxes_shown, (std::vector<std::string>{first, "608-610!"}));
          EXPECT_TRUE(opened.empty());
          EXPECT_EQ(mesh_runs(), 0);
          EXPECT_EQ(paracm.MSGANS, tes::kAnswerSkipAll);  // restored after the plain note
          break;
      }
    }
  }
}

TEST_F(ChecksTest, LayerCountLimits) {
  struct Row {
    std::int32_t layers;
    bool reported;
  };
  for (const Row& r : {Row{0, true}, Row{1, false}, Row{10, false}, Row{11, true}}) {
    SCOPED_TRACE(r.layers);
    start();
    aqvocm.NL = r.layers;
    for (int l = 1; l <= r.layers; ++l) {
      aqvocm.LK(l) = 1;
      for (int b = 1; b <= 4; ++b) aqvocm.HT(b, l) = static_cast<float>(l);
    }
    run({3});
    EXPECT_EQ(shown(), r.reported ? (std::vector<std::string>{"324-325", "608-610!"}) : std::vector<std::string>{});
  }
}

TEST_F(ChecksTest, EndPointsPutInOrderStayInTheModel) {
  // (10, 5) -> (0, 0) is stored from (0, 0) with its end values exchanged; its 26.6
  // degrees pass. The width and the coefficient stay where they are.
  set_element(1, 1, {10, 5, 0, 0, 1.5f, 7, 3, 4});
  set_element(1, 2, {50, 30, 50, 10, 1, 1, 2, 1});  // vertical, downwards
  set_element(5, 1, {30, 5, 20, 0});
  set_element(8, 1, {70, 5, 60, 0, 4, 6});
  set_element(8, 2, {80, 40, 80, 30, 8, 9});
  run();
  EXPECT_TRUE(shown().empty());
  const float want1[8] = {0, 0, 10, 5, 1.5f, 3, 7, 4};
  for (int col = 1; col <= 8; ++col) EXPECT_EQ(aqvocm.ET1(1, col), want1[col - 1]) << col;
  const float want2[8] = {50, 10, 50, 30, 1, 2, 1, 1};
  for (int col = 1; col <= 8; ++col) EXPECT_EQ(aqvocm.ET1(2, col), want2[col - 1]) << col;
  const float want5[4] = {20, 0, 30, 5};
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(aqvocm.ET5(1, col), want5[col - 1]) << col;
  const float want8[2][6] = {{60, 0, 70, 5, 6, 4}, {80, 30, 80, 40, 9, 8}};
  for (int n = 1; n <= 2; ++n)
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(aqvocm.ET8(n, col), want8[n - 1][col - 1]) << n << "," << col;

  // To (10, 6) the line is 31.0 degrees steep.
  start();
  set_element(1, 1, {10, 6, 0, 0, 1.5f, 7, 3, 4});
  run({3});
  EXPECT_EQ(shown(), (std::vector<std::string>{"93-94", "608-610!"}));
  EXPECT_EQ(aqvocm.ET1(1, 1), 0.0f);  // put in order before the slope was tested
  EXPECT_EQ(aqvocm.ET1(1, 6), 3.0f);
}

TEST_F(ChecksTest, MeetingEndsOfKind1) {
  struct Row {
    const char* why;
    std::vector<std::vector<float>> lines;  // x1, y1, x2, y2, start value, end value
    int reported;
  };
  const Row rows[] = {
      {"an end meets a start with 2.0 and 2.5", {{20, 20, 40, 20, 2.0f, 2.0f}, {40, 20, 60, 20, 2.5f, 2.5f}}, 1},
      {"the same value at the meeting point", {{20, 20, 40, 20, 1.0f, 2.0f}, {40, 20, 60, 20, 2.0f, 3.0f}}, 0},
      {"two starts with different values", {{20, 20, 40, 25, 2.0f, 1.0f}, {20, 20, 40, 15, 2.5f, 1.0f}}, 1},
      {"two ends with different values", {{20, 20, 40, 20, 1.0f, 2.0f}, {20, 30, 40, 20, 1.0f, 2.5f}}, 1},
      {"meeting only after the order is made", {{40, 20, 20, 20, 2.0f, 9.0f}, {40, 20, 60, 20, 2.5f, 1.0f}}, 1},
      {"three lines in one point, each pair reported once",
       {{20, 20, 40, 20, 0, 2.0f}, {40, 20, 60, 20, 2.5f, 0}, {40, 20, 60, 30, 3.0f, 0}}, 3},
      {"no common point", {{20, 20, 40, 20, 1, 2}, {41, 20, 60, 20, 3, 4}}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    start();
    int n = 1;
    for (const auto& l : r.lines) set_element(1, n++, {l[0], l[1], l[2], l[3], 1, l[4], l[5], 1});
    aqvocm.SW.fill(tes::kNo);  // ends the run at 365 before the mesh
    for (int k = 0; k < r.reported; ++k) boxes->answer(tes::kAnswerSkip);
    run({tes::kAnswerSkipAll});
    std::vector<std::string> want(static_cast<std::size_t>(r.reported), "65-68");
    want.push_back("365-366");
    want.push_back("608-610!");
    EXPECT_EQ(shown(), want);
  }
}

TEST_F(ChecksTest, CollinearSegmentsCountWhenTheirXRangesOverlap) {
  struct Row {
    float a1, a2, b1, b2;
    bool reported;
  };
  for (const Row& r : {Row{0, 5, 4, 9, true}, Row{0, 4, 5, 9, false}, Row{0, 5, 5, 9, false},
                       Row{4, 9, 0, 5, true}, Row{0, 9, 2, 3, true}}) {
    SCOPED_TRACE(std::to_string(r.a1) + "-" + std::to_string(r.a2) + " with " + std::to_string(r.b1) + "-" +
                 std::to_string(r.b2));
    start();
    set_element(5, 1, {r.a1, 30, r.a2, 30});
    set_element(5, 2, {r.b1, 30, r.b2, 30});
    run({3});
    EXPECT_EQ(shown(), r.reported ? (std::vector<std::string>{"599-600/1", "608-610!"}) : std::vector<std::string>{});
    EXPECT_EQ(mesh_runs(), r.reported ? 0 : 1);
  }
}

TEST_F(ChecksTest, SkipAllAtTheFirstMessage) {
  aqvocm.NL = 0;  // the first finding
  aqvocm.NB = 2;  // and one that is never reached
  aqvocm.LS(1) = 1.5f;
  run({3});
  EXPECT_EQ(shown(), (std::vector<std::string>{"324-325", "608-610!"}));
  ASSERT_EQ(boxes->calls().size(), 2u);
  EXPECT_TRUE(boxes->calls()[0].check_face);
  EXPECT_FALSE(boxes->calls()[1].check_face);  // shown with MSGANS 0
  EXPECT_EQ(boxes->calls()[1].lines.size(), 3u);
  EXPECT_EQ(paracm.MSGANS, tes::kAnswerSkipAll);
  EXPECT_EQ(mesh_runs(), 0);
  EXPECT_TRUE(opened.empty());
}

TEST_F(ChecksTest, SkippedFindingsEndWithThePlainNote) {
  aqvocm.LK(1) = -1;
  aqvocm.LS(1) = 2;
  run({2, 2});
  EXPECT_EQ(shown(), (std::vector<std::string>{"63-63", "64-64", "608-610!"}));
  EXPECT_EQ(mesh_runs(), 1);  // skipping is no reason to leave out the mesh
  EXPECT_EQ(paracm.MSGANS, tes::kAnswerCorrect);
}

TEST_F(ChecksTest, DegenerateGeometryWithoutATrap) {
  // A kind-2 area without width: its message, but no angle test and no first crossing
  // round (a vertical first segment would divide by zero there). A triangle with corner 0:
  // it marks nothing and has no area.
  set_element(2, 1, {40, 20, 40, 50, 60, 45, 1, 0, 1});
  set_element(5, 1, {20, 30, 60, 35});  // would cross the area's lower "edge"
  aqvocm.TRI3(2) = 0;
  aqvocm.SW.fill(tes::kNo);
  run({2, 2, 2, 3});
  EXPECT_EQ(shown(), (std::vector<std::string>{"29-29/4", "61-62/2", "99-99", "365-366", "608-610!"}));
  EXPECT_EQ(aqvocm.TRI3(2), 0);  // the checks change no triangle

  // Corners beyond NB mark nothing either.
  start();
  aqvocm.TRI2(2) = 7;
  aqvocm.SW.fill(tes::kNo);
  run({2, 3});
  EXPECT_EQ(shown(), (std::vector<std::string>{"61-62/2", "365-366", "608-610!"}));
}

TEST_F(ChecksTest, ACorrectedItemIsNotTestedAgain) {
  // Profil leaves borehole 2 as it was: its finding is not shown again, borehole 3's is.
  aqvocm.HT(2, 1) = -1;
  aqvocm.HT(3, 1) = -2;
  run({1, 1});
  EXPECT_EQ(shown(), (std::vector<std::string>{"25-26/2", "25-26/3"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"Profil@1", "Profil@2"}));
  EXPECT_EQ(mesh_runs(), 1);
}

TEST_F(ChecksTest, LaterTestsReadTheCorrectedModel) {
  // Boreholes 4 and 5 are in no triangle; the correction of the first finding covers both.
  start(
      "BOREHOLE \"B1\" -10 -10 2 0 0 10\n"
      "BOREHOLE \"B2\" 110 -10 2 0 0 10\n"
      "BOREHOLE \"B3\" 110 70 2 0 0 10\n"
      "BOREHOLE \"B4\" -10 70 2 0 0 10\n"
      "BOREHOLE \"B5\" 50 30 2 0 0 10\n"
      "LAYER \"Sand\" 10 0.2\n"
      "TRIANGLE 1 2 3\n");
  on_open["Drnetz"] = [] {
    const int net[4][3] = {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
    aqvocm.NT = 4;
    for (int t = 1; t <= 4; ++t) {
      aqvocm.TRI1(t) = net[t - 1][0];
      aqvocm.TRI2(t) = net[t - 1][1];
      aqvocm.TRI3(t) = net[t - 1][2];
    }
  };
  run({1});
  EXPECT_EQ(shown(), (std::vector<std::string>{"29-29/4"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"Drnetz@1"}));

  // Kind-5 line 1 crosses lines 2 and 3; moved away, it crosses neither, and the pair
  // (1, 3) is not reported from the list built before the correction.
  start();
  set_element(5, 1, {20, 20, 80, 20});
  set_element(5, 2, {25, 15, 45, 25});
  set_element(5, 3, {50, 15, 70, 25});
  on_open["Konele"] = [] { aqvocm.ET5(1, 2) = aqvocm.ET5(1, 4) = 50; };
  run({1});
  EXPECT_EQ(shown(), (std::vector<std::string>{"599-600/1"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"Konele@1", "Fixgwh@1"}));
  EXPECT_EQ(mesh_runs(), 1);
}

TEST_F(ChecksTest, ACancelledChapterEndsTheChecks) {
  aqvocm.HT(2, 1) = -1;
  aqvocm.LS(1) = 1.5f;
  on_open["Profil"] = [] { paracm.NAV = tes::kNavCancel; };
  run({1});
  EXPECT_EQ(shown(), (std::vector<std::string>{"25-26/2"}));  // nothing skipped: no note
  EXPECT_EQ(opened, (std::vector<std::string>{"Profil@1"}));
  EXPECT_EQ(mesh_runs(), 0);

  // Cancelled in Konele after a crossing, Fixgwh is not opened.
  start();
  crossing_lines(5);
  on_open["Konele"] = [] { paracm.NAV = tes::kNavCancel; };
  run({1});
  EXPECT_EQ(shown(), (std::vector<std::string>{"599-600/1"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"Konele@1"}));
  EXPECT_EQ(mesh_runs(), 0);
}

}  // namespace
}  // namespace aqvo1_checks
