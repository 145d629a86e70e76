// The layout of the foundation drawing: cells, room for the chains, the common scale, the
// outline and column of the plan, and golden metafiles of whole drawings.
#include <algorithm>

#include "draw_fixture.h"
#include "incl/fundih.h"

namespace drawtest {
namespace {

using tes::bokdraw;

const char* const kFlat = kWorkedSingle;

class Layout : public DrawTest {
 protected:
  // The drawing in the listing frame; gives the status and the records of its metafile.
  std::int32_t draw(std::int32_t options, std::vector<Record>* recs = nullptr) {
    rt::Chars<14> name;
    std::int32_t status = -1;
    tes::bknzf(0, 0, 240, 165.6f, 1, options, name, status);
    file = std::string(name.view().substr(0, 11));
    if (recs != nullptr) *recs = records_of(file);
    return status;
  }
  // The rectangles of the records (a move followed by four steps): x, y, w, h.
  static std::vector<std::vector<double>> boxes(const std::vector<Record>& r) {
    std::vector<std::vector<double>> out;
    for (std::size_t i = 0; i + 4 < r.size(); ++i)
      if (r[i].op == 4 && r[i + 1].op == 5 && r[i + 2].op == 5 && r[i + 3].op == 5 && r[i + 4].op == 5)
        out.push_back({r[i].v[0], r[i].v[1], r[i + 1].v[0], r[i + 2].v[1]});
    return out;
  }
  static void near(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << k;
  }
  std::string file;
};

TEST_F(Layout, PlanAloneFillsTheFrame) {
  job(kFlat);
  std::vector<Record> r;
  ASSERT_EQ(draw(2, &r), 0);
  EXPECT_EQ(file, "dat0007.111");
  EXPECT_EQ(tes::fundih.JOBI(85), 11);
  EXPECT_NEAR(bokdraw.scale, 110.4, 1e-4);
  const auto b = boxes(r);
  ASSERT_EQ(b.size(), 2u);
  near(b[0], {103.44, 66.24, 33.12, 33.12});
  near(b[1], {9.6, 0, 220.8, 165.6});
  // The reference point is the column centre.
  EXPECT_NEAR(bokdraw.xr, 120, 1e-4);
  EXPECT_NEAR(bokdraw.yr, 82.8, 1e-4);
}

TEST_F(Layout, ChainsTakeTheirBands) {
  job(kFlat);
  std::vector<Record> r;
  ASSERT_EQ(draw(2 + 16, &r), 0);
  EXPECT_NEAR(bokdraw.scale, 85.4, 1e-4);
  EXPECT_EQ(bokdraw.side(1), 15);
  const auto b = boxes(r);
  ASSERT_GE(b.size(), 2u);
  near(b[1], {42.1, 15, 170.8, 128.1});
  // The last chain drawn is PY on the high-x side.
  EXPECT_NEAR(bokdraw.chain(1), 64.05, 1e-3);
  EXPECT_NEAR(bokdraw.chain(2), 64.05, 1e-3);
}

TEST_F(Layout, ThreeViewsInTwoColumnsAndRows) {
  job(kFlat);
  ASSERT_EQ(draw(2 + 4 + 8), 0);
  EXPECT_NEAR(bokdraw.scale, 54.096, 1e-3);
  const double ox[] = {0, 122.4, 0}, oy[] = {84.456, 84.456, 0};
  for (long k = 1; k <= 3; ++k) {
    EXPECT_EQ(bokdraw.kind(k), k);
    EXPECT_NEAR(bokdraw.ox(k), ox[k - 1], 1e-3) << k;
    EXPECT_NEAR(bokdraw.oy(k), oy[k - 1], 1e-3) << k;
    EXPECT_NEAR(bokdraw.cw(k), 117.6, 1e-3) << k;
    EXPECT_NEAR(bokdraw.ch(k), 81.144, 1e-3) << k;
  }
}

TEST_F(Layout, SideCodesAndAlignmentWithChains) {
  job(kFlat);
  struct C {
    int options;
    std::vector<int> kinds, sides;
  };
  for (const C& c : {C{2 + 4, {1, 2}, {5, 15}}, C{4 + 8, {3, 2}, {15, 15}}, C{2 + 8, {1, 3}, {10, 15}},
                     C{2 + 4 + 8, {1, 2, 3}, {0, 15, 15}}}) {
    ASSERT_EQ(draw(c.options + 16), 0) << c.options;
    ASSERT_EQ(bokdraw.views, static_cast<int>(c.kinds.size()));
    for (std::size_t k = 0; k < c.kinds.size(); ++k) {
      EXPECT_EQ(bokdraw.kind(static_cast<long>(k + 1)), c.kinds[k]) << c.options;
      EXPECT_EQ(bokdraw.side(static_cast<long>(k + 1)), c.sides[k]) << c.options;
    }
  }
  // The plan beside the section along y shares its origin y and height.
  ASSERT_EQ(draw(2 + 4 + 16), 0);
  EXPECT_EQ(bokdraw.oy(1), bokdraw.oy(2));
  EXPECT_EQ(bokdraw.ch(1), bokdraw.ch(2));
  EXPECT_EQ(bokdraw.ox(1), 0);
  // The sections side by side keep their own cells, both from y0.
  ASSERT_EQ(draw(4 + 8 + 16), 0);
  EXPECT_NEAR(bokdraw.oy(1), 15, 1e-4);
  EXPECT_NEAR(bokdraw.oy(2), 15, 1e-4);
  // All three: the plan is aligned with both sections.
  ASSERT_EQ(draw(2 + 4 + 8 + 16), 0);
  EXPECT_EQ(bokdraw.ox(1), bokdraw.ox(3));
  EXPECT_EQ(bokdraw.cw(1), bokdraw.cw(3));
  EXPECT_EQ(bokdraw.oy(1), bokdraw.oy(2));
  EXPECT_EQ(bokdraw.ch(1), bokdraw.ch(2));
}

TEST_F(Layout, NothingFitsOrNothingAsked) {
  job(kFlat);
  std::vector<Record> r;
  ASSERT_EQ(draw(16 + 32, &r), 0);
  for (const Record& rec : r) EXPECT_TRUE(rec.op != 4 && rec.op != 5 && rec.op != 6) << rec.op;
  job("JOBI(1) = 1\nGEO(1) = 100000 1.5 0.6 1 0.3 0.75 0.3\n");
  ASSERT_EQ(draw(2, &r), 1);
  EXPECT_FALSE(r.empty());
  for (const Record& rec : r) EXPECT_TRUE(rec.op != 4 && rec.op != 5 && rec.op != 6) << rec.op;
  // A view without extent does not fit either.
  job("JOBI(1) = 1\nGEO(1) = 2 0 0.6\n");
  EXPECT_EQ(draw(2), 1);
  job("JOBI(1) = 7\nGEO(1) = 2 1.5 0.6 1 0.3 0.75 0.3\n");
  ASSERT_EQ(draw(2 + 4 + 8 + 16, &r), 0);
  EXPECT_EQ(bokdraw.views, 0);
}

TEST_F(Layout, CellHelpers) {
  EXPECT_EQ(tes::Bknzfa(2 + 4), 2);
  EXPECT_EQ(tes::Bknzfa(4 + 8), 2);
  EXPECT_EQ(tes::Bknzfa(2 + 8), 1);
  EXPECT_EQ(tes::Bknzfa(4), 1);
  EXPECT_EQ(tes::Bknzfb(2 + 8), 2);
  EXPECT_EQ(tes::Bknzfb(2 + 4), 1);
  EXPECT_FLOAT_EQ(tes::Bknzfh(2 + 4, 100), 49);
  EXPECT_FLOAT_EQ(tes::Bknzfh(2, 100), 100);
  EXPECT_FLOAT_EQ(tes::Bknzfw(2 + 8, 100), 49);
  job("JOBI(1) = 2\nGEO(1) = 2 1.5 0.6\nGEO(19) = 0.8\n");
  float v = 0, h = 0;
  tes::Bknzfo(v, h, 2);
  EXPECT_FLOAT_EQ(v, 1.5f);
  EXPECT_NEAR(h, 2.0, 1e-6);
  tes::Bknzfo(v, h, 3);
  EXPECT_NEAR(v, 2.0, 1e-6);
  EXPECT_FLOAT_EQ(h, 2.0f);
}

}  // namespace
}  // namespace drawtest
