// The mesh generation driver: whole runs in check, silent and drawing modes.
#include <algorithm>
#include <cmath>

#include "mesh_fixture.h"
#include "rt/fpenv.h"

namespace meshtest {
namespace {

using tes::aqvocm;

class Netz : public MeshTest {
 protected:
  void run(std::int32_t mode) {
    aqvocm.STATE = 0;
    tes::Netzgn(mode);
  }
  static bool all_codes_zero() {
    for (int r = 0; r <= aqvocm.NY; ++r)
      for (int c = 0; c <= aqvocm.NX; ++c)
        if (kc(r, c) != 0) return false;
    return true;
  }

};

TEST_F(Netz, RectangleGivesSeventeenByNine) {
  reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  run(tes::kMeshSilent);
  ASSERT_EQ(aqvocm.STATE, 0);
  ASSERT_EQ(aqvocm.NX, 16);
  ASSERT_EQ(aqvocm.NY, 8);
  for (int k = 0; k <= 16; ++k) EXPECT_NEAR(xc(k), 0.0001 + 6.2499875 * k, 1e-4) << k;
  for (int c = 0; c <= 16; ++c)
    for (int j = 0; j <= 8; ++j) EXPECT_NEAR(yn(j, c), 6.25 * j, 1e-4);
  EXPECT_TRUE(all_codes_zero());
  EXPECT_TRUE(boxes->calls().empty());
  EXPECT_TRUE(records().empty());  // a silent run draws and closes nothing
}

TEST_F(Netz, RectangleAtSurveyCoordinates) {
  const float x0 = 3500000, y0 = 5000000;
  reset_model({{x0, y0}, {x0 + 100, y0}, {x0 + 100, y0 + 50}, {x0, y0 + 50}});
  run(tes::kMeshSilent);
  ASSERT_EQ(aqvocm.STATE, 0);
  ASSERT_EQ(aqvocm.NX, 16);
  ASSERT_EQ(aqvocm.NY, 8);
  for (int k = 0; k <= 16; ++k) EXPECT_EQ(xc(k), x0 + 6.25f * static_cast<float>(k)) << k;
  for (int c = 0; c <= 16; ++c)
    for (int j = 1; j <= 8; ++j) EXPECT_GT(yn(j, c), yn(j - 1, c)) << j << "," << c;
  EXPECT_EQ(yn(0, 0), y0);
  EXPECT_EQ(yn(8, 16), y0 + 50);
}

TEST_F(Netz, RunsDrawTheirStagesByMode) {
  for (std::int32_t mode : {tes::kMeshCheck, tes::kMeshSilent, tes::kMeshDrawing}) {
    fresh();
    reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    set_element(6, 1, {50, 25, 0});
    run(mode);
    ASSERT_EQ(aqvocm.STATE, 0) << mode;
    bool drawn = mode != tes::kMeshSilent;
    EXPECT_EQ(count_records("$SCALE"), drawn ? 1 : 0) << mode;  // the element plan after the domain
    EXPECT_EQ(count_records("$PLOTE"), 0) << mode;  // a run that succeeds leaves the window open
    // The mesh pen draws the plan's domain, the mesh after the rows and the final mesh.
    int final_lines = (aqvocm.NX + 1) + (aqvocm.NY + 1) * aqvocm.NX;
    int mesh_lines = 0;
    for (const Line& l : lines()) mesh_lines += l.pen == aqvocm.PLTCOL(4);
    if (drawn)
      EXPECT_GT(mesh_lines, final_lines + 4) << mode;
    else
      EXPECT_EQ(lines().size(), 0u) << mode;
  }
}

TEST_F(Netz, DegenerateBoreholeSetsShow390) {
  const std::vector<Xy> sets[] = {
      {{5, 5}, {5, 5}, {5, 5}},
      {{5, 0}, {5, 10}, {5, 20}},
      {{0, 0}, {10, 10}, {20, 20}, {30, 30}},
      {{3500000, 5000000}, {3500010, 5000010}, {3500020, 5000020}},
  };
  for (const auto& b : sets) {
    for (std::int32_t mode : {tes::kMeshCheck, tes::kMeshSilent}) {
      fresh();
      reset_model(b);
      rt::enable_fp_traps();  // no division by zero on a flat set
      run(mode);
      rt::disable_fp_traps();
      EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
      EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{"390-390"});
      EXPECT_EQ(count_records("$PLOTE"), mode == tes::kMeshSilent ? 0 : 1);
    }
  }
}

TEST_F(Netz, FlagAlreadySetEndsAfterTheDomain) {
  reset_model({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  aqvocm.STATE = 2;
  std::int32_t mode = tes::kMeshDrawing;
  tes::Netzgn(mode);
  EXPECT_EQ(aqvocm.STATE, 2);
  EXPECT_EQ(aqvocm.NX, 1);
  EXPECT_TRUE(boxes->calls().empty());
  // The element plan is drawn, then the graphics are closed.
  std::vector<std::string> rec = records();
  ASSERT_FALSE(rec.empty());
  EXPECT_EQ(std::count(rec.begin(), rec.end(), "$PLOTE"), 1);
  EXPECT_EQ(rec.back(), "$PLOTE");
  EXPECT_EQ(count_records("$SCALE"), 1);
}

TEST_F(Netz, ElementOutsideTheDomain) {
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  // A band whose centre line lies inside but whose half width reaches over the top, and a
  // kind-5 segment outside as well: only the band's text shows.
  set_element(1, 1, {100, 390, 500, 390, 30});
  set_element(5, 1, {100, 500, 200, 500});
  run(tes::kMeshCheck);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
  ASSERT_EQ(boxes->calls().size(), 1u);
  EXPECT_EQ(boxes->calls()[0].first, 465);
  EXPECT_EQ(boxes->calls()[0].routine, tes::BoxRoutine::Winern);
  EXPECT_EQ(boxes->calls()[0].value, 1);
  EXPECT_EQ(konele_opened, 1);
  EXPECT_EQ(fixgwh_opened, 0);
}

TEST_F(Netz, OutsideElementsByKindAndMode) {
  struct Case {
    int kind;
    std::initializer_list<float> inside, outside;
    std::int32_t mode;
    int first, last, konele, fixgwh;
  } cases[] = {
      {8, {500, 200, 600, 200, 0, 0}, {100, 500, 200, 100, 0, 0}, tes::kMeshCheck, 472, 473, 0, 1},
      {9, {500, 200, 0}, {100, 500, 0}, tes::kMeshCheck, 474, 474, 0, 1},
      {7, {500, 200}, {-5, 100}, tes::kMeshCheck, 471, 471, 1, 0},
      {2, {500, 100, 600, 100, 200, 200, 0, 0, 1}, {100, 10, 200, 10, 20, 500, 0, 0, 1}, tes::kMeshDrawing, 466, 466, 0, 0},
      {6, {500, 200, 0}, {100, 500, 0}, tes::kMeshSilent, 470, 470, 0, 0},
  };
  for (const Case& c : cases) {
    fresh();
    reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
    set_element(c.kind, 2, c.outside);
    set_element(c.kind, 1, c.inside);  // element 1 lies inside
    run(c.mode);
    EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit) << c.kind;
    ASSERT_EQ(boxes->calls().size(), 1u) << c.kind;
    EXPECT_EQ(boxes->calls()[0].first, c.first) << c.kind;
    EXPECT_EQ(boxes->calls()[0].last, c.last) << c.kind;
    EXPECT_EQ(boxes->calls()[0].value, 2) << c.kind;
    EXPECT_EQ(konele_opened, c.konele) << c.kind;
    EXPECT_EQ(fixgwh_opened, c.fixgwh) << c.kind;
  }
}

TEST_F(Netz, SwitchedOffKindTakesNoPart) {
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  set_element(5, 1, {100, 500, 200, 500});
  aqvocm.KSW(5) = tes::kNo;
  run(tes::kMeshCheck);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_TRUE(all_codes_zero());
}

TEST_F(Netz, CrossingEdgesInACheckRun) {
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  set_element(2, 1, {200, 100, 600, 100, 300, 300, 0, 0, 1});
  set_element(5, 1, {300, 50, 500, 150});
  run(tes::kMeshCheck);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
  ASSERT_EQ(boxes->calls().size(), 1u);
  // The kind-5 segment's key (50) is lowest: its texts, with its element number.
  EXPECT_EQ(boxes->calls()[0].first, 456);
  EXPECT_EQ(boxes->calls()[0].last, 457);
  EXPECT_EQ(boxes->calls()[0].value, 1);
  EXPECT_EQ(konele_opened, 1);
  // The mesh and the elements drawn, the graphics closed, the chapter opened after the box.
  std::vector<std::string> rec = records();
  ASSERT_FALSE(rec.empty());
  EXPECT_EQ(rec.back(), "$PLOTE");
  EXPECT_GT(count_records("$PLOT "), 0);
  EXPECT_EQ(chapters, std::vector<std::string>{"Konele@1"});

  // A silent run makes no crossing test.
  fresh();
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  set_element(2, 1, {200, 100, 600, 100, 300, 300, 0, 0, 1});
  set_element(5, 1, {300, 50, 500, 150});
  run(tes::kMeshSilent);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(Netz, TheCheckAnswerDoesNotDecideTheChapter) {
  for (std::int32_t answer : {1, 2, 3}) {
    fresh();
    reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
    set_element(6, 1, {-50, 100, 0});
    tes::paracm.MSGANS = 1;
    boxes->answer(answer);
    run(tes::kMeshCheck);
    EXPECT_EQ(konele_opened, 1) << answer;
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_TRUE(boxes->calls()[0].check_face);
  }
}

TEST_F(Netz, ChapterThatResetsTheMeshEndsTheRunCleanly) {
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  set_element(2, 1, {200, 100, 600, 100, 300, 300, 0, 0, 1});
  set_element(5, 1, {300, 50, 500, 150});
  tes::register_mesh_chapters([] {
    std::int32_t zero = 0;
    tes::Minetz(zero);
  }, nullptr);
  run(tes::kMeshCheck);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
  EXPECT_EQ(aqvocm.NX, 1);  // the chapter's domain stands
  EXPECT_EQ(count_records("$PLOTE"), 1);
}

TEST_F(Netz, SharedBandEndsGetNoGradedColumns) {
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  set_element(1, 1, {200, 200, 400, 200, 10});
  set_element(1, 2, {400, 200, 600, 200, 10});
  run(tes::kMeshSilent);
  ASSERT_EQ(aqvocm.STATE, 0);
  bool at_end = false, graded = false;
  for (int c = 0; c <= aqvocm.NX; ++c) {
    at_end |= xc(c) == 400.f;
    graded |= std::fabs(xc(c) - 400.f) > 0 && std::fabs(xc(c) - 400.f) < 1.f;
  }
  EXPECT_TRUE(at_end);
  EXPECT_FALSE(graded);
  // The free ends do get them.
  bool graded_free = false;
  for (int c = 0; c <= aqvocm.NX; ++c) graded_free |= std::fabs(xc(c) - 199.98f) < 1e-3;
  EXPECT_TRUE(graded_free);
}

TEST_F(Netz, EdgeListOrder) {
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  // Equal keys: the later candidate (kind 5) comes first; an edge entered right to left
  // is listed left to right with its id.
  set_element(2, 1, {100, 100, 300, 100, 200, 200, 0, 0, 1});
  set_element(5, 1, {700, 100, 500, 120});
  run(tes::kMeshSilent);
  EXPECT_EQ(aqvocm.SEGTAG(1), 501);
  EXPECT_EQ(aqvocm.SEGX1(1), 500.f);
  EXPECT_EQ(aqvocm.SEGY1(1), 120.f);
  EXPECT_EQ(aqvocm.SEGTAG(2), 201);
  EXPECT_EQ(aqvocm.SEGTAG(3), 202);
}

TEST_F(Netz, StackedVerticalBandsShareNoGradedRows) {
  reset_model({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
  set_element(1, 1, {500, 100, 500, 200, 10});
  set_element(1, 2, {500, 200, 500, 300, 10});
  run(tes::kMeshSilent);
  ASSERT_EQ(aqvocm.STATE, 0);
  int c = -1;
  for (int j = 0; j <= aqvocm.NX; ++j)
    if (xc(j) == 495.f) c = j;
  ASSERT_GE(c, 0);
  auto rows_in = [&](double lo, double hi) {
    int n = 0;
    for (int r = 0; r <= aqvocm.NY; ++r) n += yn(r, c) > lo && yn(r, c) < hi;
    return n;
  };
  EXPECT_GT(rows_in(99.9, 100), 0);  // the lower band's free end: graded rows below
  EXPECT_EQ(rows_in(199, 200), 0);   // the shared end: none on either side
  EXPECT_EQ(rows_in(200, 201), 0);
  EXPECT_EQ(rows_in(300, 301), 0);   // the upper band: none at all
  EXPECT_EQ(rows_in(299, 300), 0);
}

TEST_F(Netz, GradedColumnsStopAtColumnZero) {
  // A pointed left end puts column 0 at 100.0001, far inside the boreholes' box (0). The
  // band's graded series passes column 0 at offset 10 (99.5001, where column 0 would
  // interrupt it) and offset 100 would then land at 0.0001, between the box and column 0:
  // no column is placed beyond column 0, and the mesh is complete.
  reset_model({{0, 200}, {100, 0}, {1000, 0}, {1000, 400}, {100, 400}});
  set_element(1, 1, {111.0201f, 200, 500, 200, 10});
  run(tes::kMeshCheck);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_TRUE(boxes->calls().empty());
  EXPECT_NEAR(xc(0), 100.0001, 1e-4);
  for (int c = 1; c <= aqvocm.NX; ++c) EXPECT_GT(xc(c), xc(c - 1));
}

}  // namespace
}  // namespace meshtest
