// Element codes at the mesh nodes.
#include "mesh_fixture.h"

namespace meshtest {
namespace {

using tes::aqvocm;

// Starts each test on a mesh whose coordinates equal its indices, so a corner (3, 5) is the node
// kc(5, 3): the look-up takes the row first.
class Codes : public MeshTest {
 protected:
  // A 10 x 10 node mesh: column c at x = c, row r at y = r.
  void SetUp() override {
    MeshTest::SetUp();
    grid();
  }
  // Needed between cases, since codes, STATE and recorded boxes would otherwise carry over into
  // the next one.
  void again() {
    fresh();
    grid();
  }
  static void grid() {
    std::vector<float> xs;
    std::vector<std::vector<float>> rows;
    for (int c = 0; c < 10; ++c) xs.push_back(static_cast<float>(c));
    for (int r = 0; r < 10; ++r) rows.emplace_back(10, static_cast<float>(r));
    set_mesh(xs, rows);
  }
  void kennez(std::int32_t shape, std::int32_t code, float x1, float y1, float x2, float y2,
              std::int32_t mode = tes::kMeshSilent) {
    tes::Kennez(shape, code, x1, y1, x2, y2, mode);
  }
  // Counts exact values only: a node holding 201501 counts for neither 201 nor 501.
  static int count_code(std::int32_t v) {
    int n = 0;
    for (int r = 0; r <= aqvocm.NY; ++r)
      for (int c = 0; c <= aqvocm.NX; ++c) n += kc(r, c) == v;
    return n;
  }
};

TEST_F(Codes, FilledAndOutline) {
  kennez(tes::kShapeFilled, 201, 3, 5, 7, 9);
  // Columns 3 to 7 and rows 5 to 9, both ends included, make 5 x 5 nodes.
  EXPECT_EQ(count_code(201), 25);
  for (int r = 5; r <= 9; ++r)
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(kc(r, c), 201);
  again();
  kennez(tes::kShapeOutline, 401, 3, 5, 7, 9);
  // The same 25 nodes less the 3 x 3 inner ones.
  EXPECT_EQ(count_code(401), 16);
  EXPECT_EQ(kc(7, 5), 0);  // inside the outline
  EXPECT_EQ(kc(7, 3), 401);
  EXPECT_EQ(aqvocm.STATE, 0);
}

TEST_F(Codes, TwoCodesCombineAndAThirdFails) {
  kennez(tes::kShapeFilled, 201, 3, 5, 7, 9);
  kennez(tes::kShapeSegment, 501, 3, 5, 7, 5);
  // The earlier code moves up by a factor of 1000: 201 * 1000 + 501.
  EXPECT_EQ(kc(5, 4), 201501);
  EXPECT_EQ(aqvocm.STATE, 0);
  std::int32_t check = tes::kMeshCheck;
  kennez(tes::kShapePoint, 901, 4, 5, 4, 5, check);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
  EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{"460-461"});
  EXPECT_EQ(konele_opened, 1);
  // The refused third code leaves the pair as it was.
  EXPECT_EQ(kc(5, 4), 201501);
  // The graphics stay open: no Graclo, the mask area is cleared after the chapter.
  EXPECT_EQ(chapters, std::vector<std::string>{"Konele@1"});  // after the box
  EXPECT_EQ(count_records("$PLOTE"), 0);
}

// After two fills each of the 25 nodes holds 201301, so the third fill finds no room. A single box
// shows that marking stops at the first full node, and the silent mode is what keeps the chapter
// shut, unlike the check mode in the test before.
TEST_F(Codes, OverlapInASilentRunOpensNoChapter) {
  kennez(tes::kShapeFilled, 201, 3, 5, 7, 9);
  kennez(tes::kShapeFilled, 301, 3, 5, 7, 9);
  kennez(tes::kShapeFilled, 101, 3, 5, 7, 9);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
  EXPECT_EQ(konele_opened, 0);
  EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{"460-461"});
  EXPECT_EQ(count_records("$PLOTE"), 0);
}

// The hundreds digit is the kind: 102 is element 2 of kind 1, which refuses a kind 6 point
// although the node has room for a second code. The same point on 201, a kind 2 element, combines
// to 201601.
TEST_F(Codes, KindSixPointOnBandOrQuadrilateral) {
  kennez(tes::kShapeFilled, 102, 3, 5, 7, 9);
  kennez(tes::kShapePoint, 601, 4, 6, 4, 6, tes::kMeshCheck);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrLimit);
  EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{"464-464"});
  EXPECT_EQ(konele_opened, 1);
  EXPECT_EQ(kc(6, 4), 102);

  again();
  kennez(tes::kShapeFilled, 201, 3, 5, 7, 9);
  kennez(tes::kShapePoint, 601, 4, 6, 4, 6);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(kc(6, 4), 201601);
}

TEST_F(Codes, OneRowOutlineMarksEachNodeOnce) {
  // With y1 equal to y2 the lower and upper edges are the same nodes. Marking them twice would
  // give 401401 and leave no room for the segment's 501 below.
  kennez(tes::kShapeOutline, 401, 3, 5, 7, 5);
  EXPECT_EQ(kc(5, 4), 401);
  kennez(tes::kShapeSegment, 501, 3, 5, 7, 5);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(kc(5, 4), 401501);
}

TEST_F(Codes, MissingColumnsAndRows) {
  struct Case {
    const char* why;
    std::int32_t shape;
    float x1, y1, x2, y2;
    const char* text;
  } cases[] = {
      {"outline, column", tes::kShapeOutline, 3.5f, 5, 7, 9, "432-432"},
      {"outline, row", tes::kShapeOutline, 3, 5.5f, 7, 9, "433-433"},
      {"filled, column", tes::kShapeFilled, 3, 5, 7.5f, 9, "434-434"},
      {"filled, corner 0.0002 off every row", tes::kShapeFilled, 3, 5.0002f, 7, 9, "440-440"},
      {"segment, row", tes::kShapeSegment, 3, 5, 7, 8.9f, "440-440"},
      {"point, column", tes::kShapePoint, 3.5f, 5, 0, 0, "435-435"},
      {"point, row", tes::kShapePoint, 3, 5.5f, 0, 0, "436-436"},
  };
  for (const Case& c : cases) {
    again();
    kennez(c.shape, 201, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(aqvocm.STATE, tes::kMeshErrPlacement) << c.why;
    EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{c.text}) << c.why;
    // A failed placement must leave no node marked, not even those matched before the miss.
    EXPECT_EQ(count_code(201), 0) << c.why;
    EXPECT_EQ(count_records("$PLOTE"), 1) << c.why;  // a missing node closes the graphics
  }
}

}  // namespace
}  // namespace meshtest
