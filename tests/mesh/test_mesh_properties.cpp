// Properties of every mesh the generation completes, over random borehole sets (small and
// at survey coordinates), bare and with one element of each kind in a strip of its own.
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "groundwater/mesh/mesh_work.h"
#include "rt/fpenv.h"
#include "mesh_fixture.h"

namespace meshtest {
namespace {

using tes::aqvocm;
using tes::mesh::half_off;

// The generated mesh as plain values, column by column. The defaulted comparison is exact, so two
// runs are equal only if each coordinate, code and the final state agree without tolerance.
struct Snapshot {
  std::int32_t state, nx, ny;
  std::vector<float> x, y;
  std::vector<std::int32_t> codes;
  bool operator==(const Snapshot&) const = default;
};

// The program thread's floating-point traps, for the length of a run.
struct Traps {
  // Switched off again by the destructor, so the checks after a run do their own arithmetic
  // without traps.
  Traps() { rt::enable_fp_traps(); }
  ~Traps() { rt::disable_fp_traps(); }
};

Snapshot snapshot() {
  Snapshot s{aqvocm.STATE, aqvocm.NX, aqvocm.NY, {}, {}, {}};
  for (int c = 0; c <= aqvocm.NX; ++c) {
    s.x.push_back(xc(c));
    for (int r = 0; r <= aqvocm.NY; ++r) {
      s.y.push_back(yn(r, c));
      s.codes.push_back(kc(r, c));
    }
  }
  return s;
}

// The element switches, counts and tables as bytes.
std::string element_bytes() {
  // Comparing bytes rather than values also catches changes that a float comparison misses, such
  // as 0 turning into -0.
  std::string b;
  auto add = [&](const auto& a) { b.append(reinterpret_cast<const char*>(&a), sizeof a); };
  add(aqvocm.KSW), add(aqvocm.KCNT), add(aqvocm.ET1), add(aqvocm.ET2), add(aqvocm.ET3);
  add(aqvocm.ET4), add(aqvocm.ET5), add(aqvocm.ET6), add(aqvocm.ET7), add(aqvocm.ET8), add(aqvocm.ET9);
  return b;
}

// Compares exactly and gives -1 if no column matches: the mesh has to carry the x of a borehole or
// element end unrounded.
int column(float x) {
  for (int c = 0; c <= aqvocm.NX; ++c)
    if (xc(c) == x) return c;
  return -1;
}

// Position of a kind in the marking order 2, 3, 4, 1, 5, 6, 7, 8, 9.
int marking_rank(int kind) {
  // Indexed by kind; entry 0 is only a filler, as kinds count from 1. Kind 2 ranks 0 and kind 1
  // ranks 3.
  static constexpr int kRank[10] = {0, 3, 0, 1, 2, 4, 5, 6, 7, 8};
  return kRank[kind];
}

class Properties : public MeshTest {
 protected:
  // The fixed seed repeats the same models on each run, so a failing round number can be looked up
  // again. An added or removed draw shifts all models after it.
  std::mt19937 rng{20261227};
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }

  // The outline before generation: left and right x, then the bottom and top y at each of them.
  // The edges are straight, so a bottom from 0 to 10 over x 0 to 100 gives 2.5 at x = 25. x0 and
  // x1 must differ.
  struct Domain {
    float x0, x1, b0, b1, t0, t1;
    double bottom(double x) const { return b0 + (static_cast<double>(b1) - b0) / (static_cast<double>(x1) - x0) * (x - x0); }
    double top(double x) const { return t0 + (static_cast<double>(t1) - t0) / (static_cast<double>(x1) - x0) * (x - x0); }
  };

  // A y at fraction f of the domain's height at x.
  static float at(const Domain& d, double x, double f) {
    return static_cast<float>(d.bottom(x) + (d.top(x) - d.bottom(x)) * f);
  }

  // Switches all other kinds off, runs Koninn and reads the verdict from STATE, then puts switches
  // and counts back. STATE is left at 0, so an element refused here does not look like a failed
  // generation later.
  bool inside(int kind, int n) {
    std::int32_t mode = tes::kMeshSilent;
    std::int32_t saved = aqvocm.KCNT(kind);
    // Test this element alone through the inside check.
    std::array<std::int32_t, 10> counts{}, switches{};
    for (int k = 1; k <= 9; ++k) {
      counts[k] = aqvocm.KCNT(k);
      switches[k] = aqvocm.KSW(k);
      aqvocm.KSW(k) = k == kind ? tes::kYes : tes::kNo;
    }
    aqvocm.KCNT(kind) = n;
    aqvocm.STATE = 0;
    tes::Koninn(mode);
    bool ok = aqvocm.STATE == 0;
    aqvocm.STATE = 0;
    for (int k = 1; k <= 9; ++k) {
      aqvocm.KCNT(k) = counts[k];
      aqvocm.KSW(k) = switches[k];
    }
    aqvocm.KCNT(kind) = saved;
    return ok;
  }

  // One element of every kind, each in its own ninth of the domain's width.
  void add_elements(const Domain& d, bool& vertical_band) {
    double w = (static_cast<double>(d.x1) - d.x0) / 9.0;
    vertical_band = false;
    for (int k = 1; k <= 9; ++k) {
      // With a domain from 0 to 900 each strip is 100 wide; kind 3 then starts between 215 and 235
      // and ends between 260 and 285, which keeps a gap to its neighbours.
      double a = d.x0 + (k - 1) * w, xa = a + w * uniform(0.15, 0.35), xb = a + w * uniform(0.6, 0.85);
      float x1 = static_cast<float>(xa), x2 = static_cast<float>(xb);
      bool vertical = (k == 1 || k == 5 || k == 8) && uniform(0, 1) < 0.3;
      if (vertical) x2 = x1;
      double f1 = uniform(0.2, 0.45), f2 = uniform(0.2, 0.45);
      // A vertical element has one x, so its second y is raised by 0.3 of the height to give it a
      // length.
      float y1 = at(d, x1, f1), y2 = at(d, x2, vertical ? f1 + 0.3 : f2);
      switch (k) {
        case 1: {
          // The width lies across the centre line: a share of the domain's height for a sloping
          // band, but of the strip's width for a vertical one.
          float band = static_cast<float>((d.top(x1) - d.bottom(x1)) * 0.03);
          if (vertical) band = static_cast<float>(w * 0.1);
          set_element(1, 1, {x1, y1, x2, y2, band});
          vertical_band = vertical;
          break;
        }
        case 2:
        case 3:
        case 4:
          // The corners go round the shape: column 5 is the upper y at x2 and column 6 the upper y
          // at x1. Exchanging them would cross the sides.
          if (k == 2)
            set_element(k, 1, {x1, y1, x2, y2, at(d, x2, f2 + 0.3), at(d, x1, f1 + 0.3), 0, 0, 1});
          else
            set_element(k, 1, {x1, y1, x2, y2, at(d, x2, f2 + 0.3), at(d, x1, f1 + 0.3)});
          break;
        case 5:
        case 8:
          set_element(k, 1, {x1, y1, x2, y2});
          break;
        case 7:
          set_element(k, 1, {x1, y1});
          break;
        default:
          set_element(k, 1, {x1, y1, 0});
          break;
      }
      // A sloping domain edge can cut an element off; such a kind is dropped, so a round may run
      // with fewer than nine.
      if (!inside(k, 1)) {
        aqvocm.KCNT(k) = 0;
        aqvocm.KSW(k) = tes::kNo;
      }
    }
  }

  // Every end column the elements need.
  static std::vector<float> element_ends() {
    std::vector<float> ends;
    for (int k = 1; k <= 9; ++k) {
      if (!tes::mesh::takes_part(k)) continue;
      for (int n = 1; n <= aqvocm.KCNT(k); ++n) {
        float x1 = tes::mesh::et(k, n, 1);
        // Only the first x is taken from kind 6 on. The far end of a sloping kind 8 element is
        // covered by list_edges(), whose two columns must both exist.
        if (k >= 6) {
          ends.push_back(x1);
          continue;
        }
        float x2 = tes::mesh::et(k, n, 3);
        // A vertical band needs columns at its two sides rather than at its centre. They come from
        // half_off because column() compares exactly and another formula could differ in the last
        // bit.
        if (k == 1 && x1 == x2) {
          float dd = tes::mesh::et(1, n, 5);
          ends.push_back(half_off(x1, dd, -1));
          ends.push_back(half_off(x1, dd, 1));
        } else {
          ends.push_back(x1);
          ends.push_back(x2);
        }
      }
    }
    return ends;
  }

  // The edges that must lie on one row: (x1, y1)-(x2, y2) left to right.
  static std::vector<std::array<float, 4>> list_edges() {
    // Reads element 1 only, as add_elements() makes no more than one of a kind. Vertical elements
    // are skipped, since an edge on a row needs two different columns.
    std::vector<std::array<float, 4>> edges;
    auto add = [&](float x1, float y1, float x2, float y2) {
      if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
      edges.push_back({x1, y1, x2, y2});
    };
    for (int k : {1, 2, 3, 4, 5, 8}) {
      if (!tes::mesh::takes_part(k)) continue;
      float x1 = tes::mesh::et(k, 1, 1), y1 = tes::mesh::et(k, 1, 2), x2 = tes::mesh::et(k, 1, 3),
            y2 = tes::mesh::et(k, 1, 4);
      if (x1 == x2) continue;
      if (k == 1) {
        float dd = tes::mesh::et(1, 1, 5);
        add(x1, half_off(y1, dd, -1), x2, half_off(y2, dd, -1));
        add(x1, half_off(y1, dd, 1), x2, half_off(y2, dd, 1));
      } else if (k <= 4) {
        add(x1, y1, x2, y2);
        add(x1, tes::mesh::et(k, 1, 6), x2, tes::mesh::et(k, 1, 5));
      } else {
        add(x1, y1, x2, y2);
      }
    }
    return edges;
  }

  // Checks a completed mesh against the domain d taken before generation and the largest spacing
  // step. A fatal assertion leaves only this method; the caller has to ask HasFatalFailure() to
  // stop the rounds.
  void check_mesh(const Domain& d, bool bare, bool vertical_band, float step, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_GE(aqvocm.NX, 1);
    ASSERT_LE(aqvocm.NX, 100);
    ASSERT_GE(aqvocm.NY, 1);
    ASSERT_LE(aqvocm.NY, 100);
    EXPECT_EQ(xc(0), d.x0);
    EXPECT_EQ(xc(aqvocm.NX), d.x1);
    for (int c = 1; c <= aqvocm.NX; ++c) {
      EXPECT_LT(xc(c - 1), xc(c)) << c;
      // The difference is taken in double: at survey coordinates near 3500000 neighbouring floats
      // are already 0.25 apart, and a float subtraction could add its own rounding.
      EXPECT_LE(static_cast<double>(xc(c)) - xc(c - 1), step) << c;
    }
    // Row spacing is bounded only on the two outer columns.
    for (int c : {0, static_cast<int>(aqvocm.NX)})
      for (int r = 1; r <= aqvocm.NY; ++r) EXPECT_LE(static_cast<double>(yn(r, c)) - yn(r - 1, c), step) << r;
    for (int b = 1; b <= aqvocm.NB; ++b) {
      float x = aqvocm.BX(b);
      // Boreholes outside the domain's x range need no column.
      if (x >= xc(0) && x <= xc(aqvocm.NX)) {
        EXPECT_GE(column(x), 0) << "borehole " << b;
      }
    }
    for (float x : element_ends()) EXPECT_GE(column(x), 0) << "element end " << x;
    for (const auto& e : list_edges()) {
      int c1 = column(e[0]), c2 = column(e[2]);
      ASSERT_GE(c1, 0);
      ASSERT_GE(c2, 0);
      bool on_row = false;
      // Both ends must match exactly on the same row; two ends on different rows would mean that
      // the edge cuts through cells.
      for (int r = 0; r <= aqvocm.NY; ++r) on_row |= yn(r, c1) == e[1] && yn(r, c2) == e[3];
      EXPECT_TRUE(on_row) << "edge at " << e[0] << "," << e[1];
    }
    // Rows 0 and NY stay the domain's edges (the separation of a vertical band may lift
    // nodes of its own columns, which are left out).
    int band_c1 = -1, band_c2 = -1;
    if (vertical_band) {
      float bx = tes::mesh::et(1, 1, 1), bd = tes::mesh::et(1, 1, 5);
      band_c1 = column(half_off(bx, bd, -1));
      band_c2 = column(half_off(bx, bd, 1));
    }
    for (int c = 0; c <= aqvocm.NX; ++c) {
      if (c >= band_c1 && c <= band_c2) continue;
      // Four float steps at the height of the top edge, but at least 0.001. Near 5600000 a step is
      // 0.5, which allows 2; near 1000 the floor applies.
      double tol = std::max(1e-3, 4.0 * std::fabs(std::nextafter(d.t1, INFINITY) - d.t1));
      EXPECT_NEAR(yn(0, c), d.bottom(xc(c)), tol) << c;
      EXPECT_NEAR(yn(aqvocm.NY, c), d.top(xc(c)), tol) << c;
    }
    for (int r = 0; r <= aqvocm.NY; ++r) {
      for (int c = 0; c <= aqvocm.NX; ++c) {
        std::int32_t v = kc(r, c);
        if (bare) {
          EXPECT_EQ(v, 0);
          continue;
        }
        // 201501 splits into 201 and 501, while a lone 201 gives first 0 and second 201. Each part
        // is then kind * 100 + element number.
        std::int32_t first = v / 1000, second = v % 1000;
        for (std::int32_t code : {first, second}) {
          if (code == 0) continue;
          int kind = code / 100, n = code % 100;
          ASSERT_TRUE(kind >= 1 && kind <= 9) << v;
          EXPECT_TRUE(tes::mesh::takes_part(kind)) << v;
          EXPECT_TRUE(n >= 1 && n <= aqvocm.KCNT(kind)) << v;
        }
        // Seven digits would mean that a third code was pushed in.
        EXPECT_LT(v, 1000000);
        if (first != 0) {
          // The code marked earlier sits in the upper digits, so 201501 is in order (rank 0 before
          // 4) and 501201 would not be.
          EXPECT_LE(marking_rank(first / 100), marking_rank(second / 100)) << v;
        }
      }
    }
  }
};

TEST_F(Properties, RandomModels) {
  int succeeded[2][2] = {};
  int runs = 0;
  for (int round = 0; round < 400; ++round) {
    fresh();
    // Four rounds cover the four combinations: small bare, survey bare, small with elements,
    // survey with elements.
    bool survey = round % 2 == 1, bare = (round / 2) % 2 == 0;
    double ox = survey ? 3500000 + uniform(0, 100000) : 0, oy = survey ? 5600000 + uniform(0, 100000) : 0;
    double w = uniform(100, 3000), h = uniform(100, 3000);
    int nb = 3 + static_cast<int>(rng() % 48);
    std::vector<Xy> b;
    for (int i = 0; i < nb; ++i) b.push_back({static_cast<float>(ox + uniform(0, w)), static_cast<float>(oy + uniform(0, h))});
    reset_model(b);
    if (!tes::mesh::find_domain()) continue;
    // find_domain() leaves the outline as a mesh of one cell. It has to be copied here, before
    // Netzgn writes the full mesh over it.
    Domain d{xc(0), xc(1), yn(0, 0), yn(0, 1), yn(1, 0), yn(1, 1)};
    bool vertical_band = false;
    if (!bare) add_elements(d, vertical_band);
    float bw = 0, bh = 0;
    {
      float x0 = 1e11f, x1 = -1e11f, y0 = 1e11f, y1 = -1e11f;
      for (const Xy& p : b) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      bw = x1 - x0;
      bh = y1 - y0;
    }
    // A tenth of the larger extent of the boreholes: 3000 by 1200 allows a spacing of 300.
    float step = static_cast<float>((bh > bw ? static_cast<double>(bh) : bw) / 10.0);
    aqvocm.STATE = 0;
    std::int32_t mode = tes::kMeshSilent;
    // Taken after add_elements(), whose inside checks may record boxes of their own.
    std::size_t boxes_before = boxes->calls().size();
    const std::string elements_before = element_bytes();
    {
      Traps traps;  // a division by zero, an invalid operation or an overflow ends the test
      tes::Netzgn(mode);
    }
    ++runs;
    Snapshot first = snapshot();
    EXPECT_EQ(element_bytes(), elements_before) << "the element tables changed, round " << round;
    std::string where = "round " + std::to_string(round) + (survey ? " survey" : " small") + (bare ? " bare" : " elements");
    if (aqvocm.STATE == 0) {
      ++succeeded[survey][bare];
      check_mesh(d, bare, vertical_band, step, where);
    } else {
      // A generation may fail on a random model, but not without showing a box.
      EXPECT_GT(boxes->calls().size(), boxes_before) << where;
    }
    // The second run starts on top of the first one's mesh and codes, so equal snapshots show that
    // nothing left over influences the result. Failed runs are compared as well.
    aqvocm.STATE = 0;
    {
      Traps traps;
      tes::Netzgn(mode);
    }
    EXPECT_TRUE(snapshot() == first) << "rerun differs, " << where;
    if (HasFatalFailure()) return;
  }
  // Guards against a test that passes by skipping: enough rounds must find a domain, and each of
  // the four combinations must complete at least once.
  EXPECT_GT(runs, 300);
  for (int s = 0; s < 2; ++s)
    for (int bb = 0; bb < 2; ++bb) EXPECT_GT(succeeded[s][bb], 0) << "survey " << s << " bare " << bb;
  RecordProperty("succeeded_small_elements", succeeded[0][0]);
  RecordProperty("succeeded_survey_elements", succeeded[1][0]);
}

}  // namespace
}  // namespace meshtest
