// The input listing of the multi-part column.
#pragma once

#include <cstdint>

#include "incl/arb1_zlt2.h"
#include "timber/common/input_listing.h"

namespace tes {

// Writes the input listing of the record in memory to the listing file the caller has
// opened: the position header (Potxa with `status` as its status word), section and
// materials, the connection, load cases H and HZ with their taken-over values and system
// values, and the buckling lengths. The link table is the position's own link file; it is
// allocated afresh (a table left from an earlier pass is freed first) and freed at the
// end. Class names, the smallest part sizes and, with HZ, stress rows 9 to 16 are set in
// the record in memory only. A record of the older numbering is listed by the classes of
// the present numbering it converts to; stored indices out of their range list blanks.
// `unit` and `mode` are not used: the lines go to the listing writer's unit.
void Zlt2i1(std::int32_t unit, std::int32_t& status, std::int32_t mode);
// Which buckling lengths the listing shows: f1 the lengths about y and z (compression),
// f2 the lateral length of the moment about z, f3 that of the moment about y; 0 or 1 each.
void Lnkcm2(std::int32_t& f1, std::int32_t& f2, std::int32_t& f3);
// The shared listing blocks bound to the record (a section without a circle).
InputListingView zlt2_listing_view(Arb1Zlt2& rec);

}  // namespace tes
