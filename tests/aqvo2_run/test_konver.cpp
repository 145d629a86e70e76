// The live graph: the iteration beyond the graph's width starts it again at 1; the scale
// follows the largest change without changing the measures.
#include <cstdint>

#include "framework/screen/screen.h"
#include "groundwater/aqvo2/driver.h"
#include "legacy/graphics.h"
#include "rt/fpenv.h"
#include "run_fixture.h"

namespace aqvo2run {
namespace {

using tes::aqvocm;

TEST_F(RunTest, KonverWrapsBeyondTheLimitAndKeepsTheMeasures) {
  strip(1, 3);
  aqvocm.ITLIM = 620;
  std::int32_t rows = 0;
  tes::Uwbcx(10, rows);
  tes::Grawin(rows - 2, 2);
  struct Case {
    std::int32_t iteration, redraw, after;
    float sum, max;
  };
  const Case cases[] = {{1, 0, 1, 0.5f, 0.0f},   {2, 0, 2, 0.25f, -1e30f}, {620, 0, 620, 1e-9f, 3e-12f},
                        {621, 0, 1, 0.1f, 0.2f}, {700, 5, 1, 0.0f, 0.0f},  {7, 1, 7, 1e20f, 1e-20f}};
  // As on the program thread: an overflow of the scaling would trap.
  rt::enable_fp_traps();
  for (const Case& c : cases) {
    aqvocm.SUMCHG = c.sum;
    aqvocm.MAXCHG = c.max;
    std::int32_t it = c.iteration, redraw = c.redraw;
    tes::Konver(it, redraw);
    EXPECT_EQ(it, c.after) << c.iteration;
    EXPECT_EQ(aqvocm.SUMCHG, c.sum);
    EXPECT_EQ(aqvocm.MAXCHG, c.max) << "a largest change of 0 is scaled, not changed";
  }
  rt::disable_fp_traps();
  tes::Graclo(0, 0);
}

}  // namespace
}  // namespace aqvo2run
