// Field layout copy of a page: screen row, column, width and kind of every field.
#include <cstdint>

#include "incl/gracom.h"
#include "legacy/pages.h"

namespace tes {

void Vuxe04() {
  Paracm& p = paracm;
  p.LAYN = p.NFLD;
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const std::int32_t kind = p.FKIND(i);
    p.LAYROW(i) = p.FROW(i) - 2;
    p.LAYCOL(i) = p.FCOL(i);
    p.LAYKND(i) = kind;
    // Digits only, up to the first "A" or "." of the whole format.
    std::int32_t w = format_width(p.FMT(i).view(), 80, "A.", 80).width;
    if (kind == 5) w = 2;
    if (kind == 11 || kind == 26) w = 4;
    p.LAYWID(i) = w;
    p.FWID(i) = w;
  }
  for (std::int32_t i = p.NFLD + 1; i <= kPageItems; ++i) p.FKIND(i) = 0;
  gracom.GWBIG = 0;
}

}  // namespace tes
