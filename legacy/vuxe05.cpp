// Marks the field areas of a page: the pixels in slot 5's colour take slot 2's colour.
#include <cstdint>

#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "legacy/pages.h"

namespace tes {

void Vuxe05() {
  Paracm& p = paracm;
  std::int32_t line_row = 0;  // screen row of the fields of kinds 1..20, -1 when they differ
  for (std::int32_t i = 1; i <= p.LAYN; ++i) {
    if (p.LAYWID(i) >= 1) Lmchco(p.LAYROW(i), p.LAYCOL(i), 1, p.LAYWID(i), 0, 0, 0, 0, 5, 2);
    if (p.LAYKND(i) < 1 || p.LAYKND(i) > 20) continue;
    if (line_row == 0) line_row = p.LAYROW(i);
    else if (p.LAYROW(i) != line_row) line_row = -1;
  }
  const bool one_row = line_row > 0;
  // A table line: the same areas on every row below it down to rows - 3.
  if (one_row) {
    for (std::int32_t r = line_row + 1; r <= gracom.NROWS - 3; ++r) {
      for (std::int32_t i = 1; i <= p.LAYN; ++i) {
        if (p.LAYKND(i) < 1 || p.LAYKND(i) > 20 || p.LAYWID(i) < 1) continue;
        Lmchco(r, p.LAYCOL(i), 1, p.LAYWID(i), 0, 0, 0, 0, 5, 2);
      }
    }
  }
  p.FRESH = 0;
}

}  // namespace tes
