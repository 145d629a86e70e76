// The line and segment intersection and the borehole triangulation.
#include <random>
#include <set>

#include "mesh_fixture.h"
#include "rt/fpenv.h"

namespace meshtest {
namespace {

using tes::aqvocm;

// A line through (x0, y0) with slope m is met with the segment from (x1, y1) to (x2, y2). Result 1
// means they meet on the segment, ends included, 0 that they meet only on its extension, and 2
// that they are parallel.
struct Sc7000Case {
  const char* why;
  float x0, y0, m, x1, y1, x2, y2;
  std::int32_t result;
  float xs, ys;  // checked when result is not 2
};

TEST(Sc7000, Cases) {
  const Sc7000Case cases[] = {
      {"crossing within the segment", 0, 0, 1, 0, 1, 1, 0, 1, 0.5f, 0.5f},
      {"crossing beside the segment", 0, 0, 1, 2, 0, 3, -1, 0, 1, 1},
      {"parallel within 0.00001", 0, 0, 1.000005f, 0, 0, 1, 1, 2, 0, 0},
      {"vertical segment, met on it", 0, 0, 2, 1, 0, 1, 5, 1, 1, 2},
      {"vertical segment, met above it", 0, 0, 6, 1, 0, 1, 5, 0, 1, 6},
      {"meeting exactly at an end", 0, 0, 1, 1, 1, 2, 0, 1, 1, 1},
      {"horizontal segment takes its y", 0, 0, 0.5f, -10, 3, 10, 3, 1, 6, 3},
  };
  for (const Sc7000Case& c : cases) {
    float x0 = c.x0, y0 = c.y0, m = c.m, x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    // No case meets at -77, so a parallel case can show that xs and ys were left alone.
    float xs = -77, ys = -77;
    std::int32_t result = -1;
    tes::sc7000(x0, y0, m, x1, y1, x2, y2, xs, ys, result);
    EXPECT_EQ(result, c.result) << c.why;
    if (c.result == 2) {
      EXPECT_EQ(xs, -77.f) << c.why;  // unchanged
      continue;
    }
    EXPECT_NEAR(xs, c.xs, 1e-4) << c.why;
    EXPECT_NEAR(ys, c.ys, 1e-4) << c.why;
  }
}

// Corners are borehole numbers counted from 1 and keep their stored order, so comparing these
// lists also checks the order of corners and triangles.
std::vector<std::array<int, 3>> triangles() {
  std::vector<std::array<int, 3>> t;
  for (int i = 1; i <= aqvocm.NT; ++i) t.push_back({aqvocm.TRI1(i), aqvocm.TRI2(i), aqvocm.TRI3(i)});
  return t;
}

TEST(Gendrk, OneTriangle) {
  reset_model({{0, 0}, {10, 0}, {5, 8}});
  tes::Gendrk();
  EXPECT_EQ(triangles(), (std::vector<std::array<int, 3>>{{1, 2, 3}}));
}

// Boreholes 3 and 4 are equally far from the midpoint of edge (1, 2), about 11.18, so this fixes
// how the tie falls: 3 is taken first.
TEST(Gendrk, SquareTakesTheDiagonalFromTheFirstCorner) {
  reset_model({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  tes::Gendrk();
  EXPECT_EQ(triangles(), (std::vector<std::array<int, 3>>{{1, 2, 3}, {1, 3, 4}}));
}

TEST(Gendrk, MovedMidpointHoldsForLaterCandidates) {
  // Edge (2, 1) has its midpoint at (5, 0) with borehole 4 straight above it: testing 4
  // moves the midpoint to (4.5, 0). Borehole 5 lies 7.32 from the first midpoint but 6.82
  // from the moved one, nearer than 4 (7): it takes the second triangle.
  reset_model({{0, 0}, {10, 0}, {5, -5}, {5, 7}, {-2.3f, 0.5f}});
  tes::Gendrk();
  std::vector<std::array<int, 3>> t = triangles();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0], (std::array<int, 3>{3, 2, 1}));
  // With the midpoint left at (5, 0), borehole 4 at distance 7 would beat borehole 5 at 7.32 and
  // the triangle would be (2, 1, 4).
  EXPECT_EQ(t[1], (std::array<int, 3>{2, 1, 5}));
}

TEST(Gendrk, FewerThanThreeBoreholesGiveNoNet) {
  for (int nb = 0; nb < 3; ++nb) {
    std::vector<Xy> b = {{0, 0}, {10, 0}};
    b.resize(static_cast<std::size_t>(nb));
    reset_model(b);
    // A count left from an earlier net must be cleared even when there is nothing to triangulate.
    aqvocm.NT = 7;
    tes::Gendrk();
    EXPECT_EQ(aqvocm.NT, 0) << nb;
  }
}

// With every borehole on one line, no third corner lies off an edge.
TEST(Gendrk, CollinearBoreholesGiveNoNet) {
  reset_model({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  tes::Gendrk();
  EXPECT_EQ(aqvocm.NT, 0);
}

TEST(Gendrk, StartEdgeGoesLeftWhenNothingLiesRight) {
  // Borehole 3 is the lowest; every other lies left of it; the lowest of those is 2.
  reset_model({{0, 5}, {2, 1}, {10, 0}, {4, 9}});
  tes::Gendrk();
  // The first triangle begins with the start edge, so its first two corners show which edge was
  // chosen.
  ASSERT_GE(aqvocm.NT, 1);
  EXPECT_EQ(aqvocm.TRI1(1), 3);
  EXPECT_EQ(aqvocm.TRI2(1), 2);
}

TEST(Gendrk, RandomSetsKeepTheNetsInvariants) {
  // The fixed seed repeats the same sets on every run, so a failing round can be reproduced.
  std::mt19937 rng(4711);
  for (int round = 0; round < 300; ++round) {
    int nb = 3 + static_cast<int>(rng() % 48);
    // Odd rounds use survey coordinates, where floats step by 0.25 in x and 0.5 in y, so the
    // points fall on a coarse grid.
    double shift_x = (round % 2) ? 3500000 : 0, shift_y = (round % 2) ? 5600000 : 0;
    std::uniform_real_distribution<double> u(0, 1000);
    std::vector<Xy> b;
    for (int i = 0; i < nb; ++i)
      b.push_back({static_cast<float>(shift_x + u(rng)), static_cast<float>(shift_y + u(rng))});
    reset_model(b);
    rt::enable_fp_traps();  // a division by zero or an invalid operation ends the test
    tes::Gendrk();
    rt::disable_fp_traps();
    ASSERT_LE(aqvocm.NT, tes::kMaxTriangles);
    std::vector<std::array<int, 3>> t = triangles();
    // The comma runs Gendrk again before the list is read. An equal result shows that the second
    // net replaces the first and does not add to it.
    std::vector<std::array<int, 3>> again = (tes::Gendrk(), triangles());
    EXPECT_EQ(t, again) << "deterministic, round " << round;
    // Sets ignore corner order, so (1, 2, 3) and (3, 1, 2) count as the same triangle.
    std::set<std::set<int>> seen;
    for (const auto& tri : t) {
      std::set<int> corners(tri.begin(), tri.end());
      EXPECT_EQ(corners.size(), 3u) << round;
      for (int c : tri) EXPECT_TRUE(c >= 1 && c <= nb) << round;
      EXPECT_TRUE(seen.insert(corners).second) << "corner set repeats, round " << round;
    }
  }
}

}  // namespace
}  // namespace meshtest
