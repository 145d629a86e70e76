// The point editor of a free-shape position driven by key scripts: appending, inserting and
// deleting points, and the limit of 13 points.
#include <string>

#include "editor_fixture.h"

namespace positions_test {
namespace {

using tes::bokbew;
using tes::fundih;

// Each test loads a job, queues its keys with script and only then calls edit, so the checks see
// the shared blocks as the editor left them.
class Points : public EditorTest {
 protected:
  // Position 1 as a free shape of the given points (x, y pairs).
  void free_shape(const std::vector<float>& xy) {
    // The count is half the number of values, so xy must hold whole pairs; {1, 0, 2, 0} gives 2
    // points.
    std::string t = "JOBI(60) = 1\nPSC(1,1) = 13 " + std::to_string(xy.size() / 2) + " 0 1 2\nPSR(1,1) = 0 0 0 0.012";
    for (float v : xy) t += " " + std::to_string(v);
    job(t + "\n");
  }
  std::int32_t edit() {
    std::int32_t r = 1;
    tes::BKN3P(r);
    return bokbew.PSC(1, 2);
  }
  // The pairs follow the diameter in column 4: point 1 lies in columns 5 and 6, point 13 in 29 and
  // 30.
  static float x(int k) { return bokbew.PSR(1, 3 + 2 * k); }
  static float y(int k) { return bokbew.PSR(1, 4 + 2 * k); }
};

TEST_F(Points, TheFirstPointOpensTheNextAppendRowAsItsCopy) {
  free_shape({});
  script("expect-row 8 \"\"\ntext 0.5\nkey Enter\ntext 0.25\nkey Enter\nexpect-row 8 \"\"\nexpect-row 9 \"\"\nkey Esc");
  // The count stays 1 although point 2 already holds values, because the append row is not
  // counted.
  EXPECT_EQ(edit(), 1);
  EXPECT_FLOAT_EQ(x(1), 0.5f);
  EXPECT_FLOAT_EQ(y(1), 0.25f);
  EXPECT_FLOAT_EQ(x(2), 0.5f);
  EXPECT_FLOAT_EQ(y(2), 0.25f);
  EXPECT_NE(fundih.JOBI(80) & 8, 0);
  ASSERT_EQ(captured().size(), 3u);
  EXPECT_EQ(captured()[0].substr(5, 2), "=>");  // an empty shape: the append row at once
  EXPECT_EQ(captured()[1].substr(5, 2), " 1");
  EXPECT_EQ(captured()[2].substr(5, 2), "=>");
  EXPECT_EQ(captured()[2].substr(9, 6), " 0.500");
}

TEST_F(Points, ThirteenPointsHaveNoAppendRowAndRefuseInsert) {
  std::vector<float> xy;
  for (int k = 0; k < 13; ++k) xy.insert(xy.end(), {0.1f * float(k), 0.0f});
  free_shape(xy);
  // Point k stands on screen row 7 + k, so point 13 is on row 20 and an append row would be on row
  // 21.
  script("expect-row 20 \"\"\nexpect-row 21 \"\"\nkey Alt+E\nkey Enter\nkey Esc");
  EXPECT_EQ(edit(), 13);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_EQ(last_help(), "MELDUNG 4");
  ASSERT_EQ(captured().size(), 2u);
  EXPECT_EQ(captured()[0].substr(5, 2), "13");
  EXPECT_EQ(captured()[1].find("=>"), std::string::npos);
  EXPECT_EQ(fundih.JOBI(80) & 8, 0);
}

TEST_F(Points, InsertDuplicatesAndDeleteRemovesThePoint) {
  struct Case {
    const char* keys;
    int count;
    std::vector<float> after;  // x of the points
  };
  // Both keys act on point 1, where the editor starts: 1 2 3 becomes 1 1 2 3 or 2 3.
  const Case cases[] = {
      {"key Alt+E\nkey Esc", 4, {1, 1, 2, 3}},
      {"key Alt+S\nkey Esc", 2, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Loaded anew for each case, since the insert before leaves four points behind.
    free_shape({1, 0, 2, 0, 3, 0});
    script(c.keys);
    EXPECT_EQ(edit(), c.count);
    for (std::size_t k = 0; k < c.after.size(); ++k) EXPECT_FLOAT_EQ(x(static_cast<int>(k + 1)), c.after[k]) << k;
    EXPECT_NE(fundih.JOBI(80) & 8, 0);
  }
}

TEST_F(Points, AClickBesideTheFieldsWaitsForTheNextKey) {
  free_shape({1, 0, 2, 0});
  // With two points, row 10 is the append row, and the click there must not add a third point.
  script("click 50 10\nkey Esc");
  EXPECT_EQ(edit(), 2);
}

}  // namespace
}  // namespace positions_test
