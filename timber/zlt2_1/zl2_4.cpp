// Zl2_4: screen 5 of ZLT2_1, the buckling lengths, through the shared buckling page, and
// the test of the loads whether the screen is needed.
#include "incl/arb1_zlt2.h"
#include "timber/common/buckling_page.h"
#include "timber/common/ird.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

bool zl2_system_screen_in_use(const Arb1Zlt2& r) { return r.DeflectionH == 1 || (r.DeflectionHZ == 1 && r.UseHZ == 1); }

BucklingDemand2 zl2_4_demand(const Arb1Zlt2& r, const ComponentLinks& h, const ComponentLinks& hz) {
  const bool use_hz = r.UseHZ == 1;
  // Component k (1..5) given or linked in load case H, or in HZ while HZ is used.
  auto present = [&](std::size_t i) {
    return Ird(r.LoadSumH[i]) != 0 || h[i] || (use_hz && (Ird(r.LoadSumHZ[i]) != 0 || hz[i]));
  };
  BucklingDemand2 d;
  d.needs.y1 = d.needs.z1 =
      Ird(r.LoadSumH[0]) == -1 || h[0] || (use_hz && (Ird(r.LoadSumHZ[0]) == -1 || hz[0]));
  d.needs.y2 = present(4);
  d.needs.z2 = present(3);
  d.shown = true;
  if (r.DeflectionH != 0 || (r.UseHZ != 0 && r.DeflectionHZ != 0)) {
    // With a system screen in use the column length is entered there: without compression
    // and without moments there is nothing to ask. A link counts whatever UseHZ says.
    const bool moments = Ird(r.LoadSumH[3]) != 0 || Ird(r.LoadSumH[4]) != 0 ||
                         (use_hz && (Ird(r.LoadSumHZ[3]) != 0 || Ird(r.LoadSumHZ[4]) != 0)) || h[3] || h[4] ||
                         hz[3] || hz[4];
    const bool compression = Ird(r.LoadSumH[0]) == -1 || (use_hz && Ird(r.LoadSumHZ[0]) == -1) || h[0] || hz[0];
    d.shown = moments || compression;
  }
  return d;
}

void Zl2_4(std::int32_t& code) {
  Arb1Zlt2& r = arb1_zlt2;
  const BucklingDemand2 d = zl2_4_demand(r, component_links(1), component_links(2));
  if (!d.shown) {
    r.BucklingLengthY1 = r.BucklingLengthY2 = r.BucklingLengthZ1 = r.BucklingLengthZ2 = 0.0f;
    return;
  }
  const BucklingView v{r.ColumnLength,     r.BucklingLengthY1, r.BucklingLengthZ1, r.BucklingLengthY2,
                       r.BucklingLengthZ2, r.SupportCaseY,     r.SupportCaseZ,     r.BucklingLengthsSet,
                       r.SketchLinesOff};
  BucklingPageSetup setup;
  setup.mask_file = zlt2::kInputMasks.view();
  buckling_page(v, d.needs, zl2_system_screen_in_use(r), setup, code);
}

}  // namespace tes
