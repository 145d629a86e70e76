// The input listing of the single-part column: the listing step of both single-part
// programs and the test of which buckling lengths it lists.
#pragma once

#include <cstdint>
#include <string>

#include "incl/arb1_zlt1.h"
#include "timber/common/input_listing.h"

namespace tes {

// The listing step: reads ARB1 (renumbering an old record), stores it back into ARB1 and
// into the position's data file 1, and writes the input listing to the listing unit.
// mode 1 shows the status window of the listing. Returns whether a listing was written.
// status: 1 when the renumbering notice was cancelled (the position is released, page
// result 0); 2 when ARB1 holds no readable record (nothing is stored or listed, the
// caller tells the user); otherwise the status of the listing's last step.
bool Zlt1_i(std::int32_t unit, std::int32_t& status, std::int32_t mode);
// The message for a listed record that could not be stored into the position's data file
// 1 (`status` the step's error number): the file by its logical path and the reason.
std::string zlt1_not_stored_text(std::int32_t status);
// Writes the input listing of the record in memory.
void Zlt1i1(std::int32_t unit, std::int32_t& status);
// Which buckling lengths the listing shows: compression, the lateral length of the moment
// about z and that of the moment about y, each 0 or 1.
void Lnkcmp(std::int32_t& compression, std::int32_t& moment_z, std::int32_t& moment_y);

// The listing blocks bound to the record.
InputListingView zlt1_listing_view(Arb1Zlt1& rec);

}  // namespace tes
