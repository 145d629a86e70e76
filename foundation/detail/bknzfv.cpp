// Bknzfv, Bknzfl, Bknzfp: segments and points against the drawing's clipping window.
#include "foundation/common/numbers.h"
#include "foundation/detail/drawing.h"
#include "framework/project/metafile.h"
#include "framework/project/plotter.h"

namespace tes {

// Clips segments to the window in the shared drawing block; the ends are written back only when
// the flag is 1, and otherwise stay as passed.
void Bknzfv(float& x1, float& y1, float& x2, float& y2, std::int16_t& flag) {
  const Bokdraw& d = bokdraw;
  double a = x1, b = y1, c = x2, e = y2;
  std::int32_t f = -1;
  Oclipv(a, b, c, e, d.wx0, d.wx1, d.wy0, d.wy1, f);
  flag = static_cast<std::int16_t>(f);
  if (f != 1) return;
  x1 = num::store(a), y1 = num::store(b), x2 = num::store(c), y2 = num::store(e);
}

void Bknzfl(const float* x, const float* y, std::int32_t n) {
  for (std::int32_t j = 1; j < n; ++j) {
    // Clipping works on copies, so the caller's points and the start of the next segment stay
    // unclipped.
    float sx[2] = {x[j - 1], x[j]}, sy[2] = {y[j - 1], y[j]};
    std::int16_t flag = -1;
    Bknzfv(sx[0], sy[0], sx[1], sy[1], flag);
    if (flag == 1) Mline(sx, sy, 2);
  }
}

bool Bknzfp(float x, float y) {
  const Bokdraw& d = bokdraw;
  return d.wx0 <= x && x <= d.wx1 && d.wy0 <= y && y <= d.wy1;
}

}  // namespace tes
