// Moves the display-only integer and text columns of a table below the current line.
#include <cstdint>

#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "legacy/pages.h"

namespace tes {

void Vuxe07(std::int32_t n, std::int32_t q, std::int32_t s, std::int32_t k) {
  Paracm& p = paracm;
  const std::int32_t rows = gracom.NROWS;
  if (s < 0) p.CURPOS = 0;
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    if (p.FKIND(i) < 6 || p.FKIND(i) > 9) continue;
    const FormatWidth fw = format_width(p.FMT(i).view(), 80, "A.)", 80);
    if (fw.real || fw.width < 1) continue;  // real columns stay where they are
    if (s < 0 && n == 1) continue;  // removing the only line moves nothing
    const std::int32_t col = p.FCOL(i);
    const std::int32_t height = rows - q - 3 - (s < 0 ? 1 : 0);
    // The block that ends up from the row below the current line takes the cells s rows
    // above it: an insert moves the lines below down by one, a removal moves them up.
    if (height > 0) Lmscro(2, q + 1 - s, col, height, fw.width, s, 0);
    if (s < 0 && n - k + 1 < rows - q - 2) {
      const std::int32_t first = q + n - k + 2;
      if (first <= rows - 3) Lmfill(first, col, rows - 3 - first + 1, fw.width, 2);
    }
  }
}

}  // namespace tes
