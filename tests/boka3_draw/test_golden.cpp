// Whole drawings of footings of each kind written as metafiles and compared with golden
// files (TES_WRITE_GOLDEN=1 rewrites them), with the checks every drawing must pass.
#include <fstream>
#include <sstream>

#include "draw_fixture.h"
#include "incl/fundih.h"

namespace drawtest {
namespace {

constexpr std::int32_t kAllViews = 2 + 4 + 8 + 16 + 32 + 128 + 1024 + 2048;

// A pocket footing: walls 0.8 m on a 0.5 m slab, ring 1.0 by 1.0 m, walls 0.25 m, floor
// offsets 0.3 m, gaps 0.05 m round the 0.4 m column.
const char* kPocket =
    "JOBI(1) = 2\n"
    "GEO(1) = 2.4 2 0.5 1.2 0.4 1 0.4\n"
    "GEO(10) = 0.5 0.5\n"
    "GEO(19) = 0.8 0.7 1 1 0.25 0.25 0.25 0.25 0.3 0.3 0.3 0.3 0.05 0.05 0.05 0.05 0.05\n";
// A block footing with a sloped top: pocket opening 0.6 by 0.6 m, floor 0.5 by 0.5 m, depth
// 0.5 m; edges 0.5 m high, plateau 0.1 m, border 0.15 m.
const char* kBlock =
    "JOBI(1) = 3\n"
    "GEO(1) = 2.4 2 0.8 1.2 0.4 1 0.4\n"
    "GEO(10) = 0.5 0.5 0.1 0.1\n"
    "GEO(16) = 0.5\n"
    "GEO(20) = 0.5\n"
    "GEO(35) = 0.05\n"
    "GEO(37) = 0.6 0.6 0.5\n"
    "GEO(45) = 0.15 0.15\n";

class Golden : public DrawTest {
 protected:
  std::vector<Record> draw_all(const std::string& golden_name, std::int32_t options = kAllViews) {
    tes::fundih.JOBI(85) = 10;
    rt::Chars<14> name;
    std::int32_t status = -1;
    tes::bknzf(0, 0, 240, 165.6f, 1, options, name, status);
    EXPECT_EQ(status, 0);
    const std::string file(name.view().substr(0, 11));
    EXPECT_EQ(file, "dat0007.111");
    golden(file, golden_name);
    return records_of(file);
  }
  // Every bar circle (step 30) has its centre in the frame; every point of a line lies in it or on a chain's
  // end marks, which reach 1.5 units past an overall chain on the frame's edge.
  static void check(const std::vector<Record>& r, float x0 = 0, float y0 = 0, float w = 240, float h = 165.6f) {
    ASSERT_FALSE(r.empty());
    for (const Record& rec : r) {
      if (rec.op == 15 && rec.v.size() == 8 && rec.v[0] == 30) {
        EXPECT_TRUE(rec.v[1] >= x0 && rec.v[1] <= x0 + w && rec.v[2] >= y0 && rec.v[2] <= y0 + h) << rec.text;
      }
      if (rec.op == 4 || rec.op == 6) {
        ASSERT_EQ(rec.v.size(), 2u);
        EXPECT_TRUE(rec.v[0] >= x0 - 1.5 && rec.v[0] <= x0 + w + 1.5 && rec.v[1] >= y0 - 1.5 && rec.v[1] <= y0 + h + 1.5)
            << rec.op << " " << rec.text;
      }
    }
  }
};

TEST_F(Golden, SingleFootingOfTheExampleJob) {
  std::ifstream in(std::string(FOUNDATION_FILES_GOLDEN) + "/example_a.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  ASSERT_TRUE(tesfund::parse_job(text.str(), tes::shared_job_blocks(), error)) << error;
  tes::fundih.JOBI(50) = 32 + 256 + 512;
  tes::fundih.JOBR(52) = 0.0f;
  tes::fundih.JOBR(53) = 0.0f;
  tes::fundih.JOBR(54) = 0.5f;
  const auto r = draw_all("single_all.met");
  check(r);
  int circles = 0;
  for (const Record& rec : r) circles += rec.op == 15;
  EXPECT_GT(circles, 0);
  draw_all("single_plan.met", 2 + 16 + 32);
}

TEST_F(Golden, PocketFooting) {
  job(kPocket);
  check(draw_all("pocket_all.met"));
}

TEST_F(Golden, BlockFootingWithSlopedTop) {
  job(kBlock);
  check(draw_all("block_all.met"));
}

TEST_F(Golden, EveryViewSetInEveryFrame) {
  struct Frame {
    float x0, y0, w, h;
  };
  const Frame frames[] = {{0, 0, 240, 165.6f}, {46, 16, 186, 75}, {12, 31, 213, 123}};
  const std::string single = "JOBI(1) = 1\nGEO(1) = 2 1.5 0.6 1 0.3 0.75 0.3\nGEO(10) = 0.6 0.6\n";
  std::string block = kBlock;
  block[9] = '4';
  for (const std::string& text : {single, std::string(kPocket), block})
    for (std::int32_t views : {2, 4, 8, 2 + 4, 2 + 8, 4 + 8, 2 + 4 + 8})
      for (std::int32_t chains : {0, 16})
        for (const Frame& f : frames) {
          job(text);
          tes::fundih.JOBI(85) = 10;
          rt::Chars<14> name;
          std::int32_t status = -1;
          tes::bknzf(f.x0, f.y0, f.w, f.h, 1, views + chains + 128, name, status);
          SCOPED_TRACE(text.substr(0, 11) + " views " + std::to_string(views + chains) + " frame " + std::to_string(f.w));
          const auto r = records_of(std::string(name.view().substr(0, 11)));
          // Only the room for the chains can make a drawing not fit (two rows of views in the
          // small editor window); then nothing is drawn.
          if (status == 1) {
            EXPECT_NE(chains, 0);
            EXPECT_EQ(f.h, 75);
            for (const Record& rec : r) EXPECT_TRUE(rec.op != 4 && rec.op != 5 && rec.op != 6) << rec.op;
            continue;
          }
          ASSERT_EQ(status, 0);
          check(records_of(std::string(name.view().substr(0, 11))), f.x0, f.y0, f.w, f.h);
        }
}

}  // namespace
}  // namespace drawtest
