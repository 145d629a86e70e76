// A legacy page description written into the listing, row by row.
#pragma once

#include <cstdint>

#include "incl/paracm.h"

namespace tes {

// Writes the page (texts by catalogue number, fields by kind and format, the values of
// the value arrays) as listing lines through Fnwz7 and Zeilzn. Rows only order the lines:
// the lowest row is the first line, every row up to the highest one step. A column-1 text
// "." writes an empty line, ".nn" an empty line and control record 9 with nn (nn > 1), a
// text beginning with "===" makes the row above a heading (capitals, control record 30)
// and is not written. Mode 1 (the page's first part) frames the last block of text rows
// with control records 13 and 14 and sets ntxt and mode to 0 on return.
void Outmsk(std::int32_t& ntxt, const Paracm::Ints& txt, const Paracm::Ints& trow,
            const Paracm::Ints& tcol, std::int32_t nfld, const Paracm::Ints& frow,
            const Paracm::Ints& fcol, const Paracm::Texts& fmt, const Paracm::Ints& fwid,
            const Paracm::Ints& fkind, const Paracm::Ints& iv, const Paracm::Reals& rv,
            const Paracm::Doubles& dv, const Paracm::Texts& cv, const Paracm::Ints& fenab,
            std::int32_t& mode);

}  // namespace tes
