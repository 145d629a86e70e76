// The program core of ZLT2_1: the main routine, the edit sequence, the screen choice, the
// listing step and the save hook.
#pragma once

#include <cstdint>
#include <string_view>

namespace tes {

// The main routine: program identity, framework start, the manager loop, the next action.
[[noreturn]] void Zlt2_1();
// One pass through the input screens for the state the manager left; `status` receives
// the status of the record's read or write (0 when nothing failed). The outcome is the
// page result (commal.key_result); true when ARB1 was written.
bool Zlt2_e(std::int32_t& status);
// The screen choice of a stored position: `choice` (1 to 6, in and out) is the screen to
// go to, 6 the save; `result` the key code.
void Scrsel(std::int32_t& result, std::int32_t& choice, std::string_view mask_file, std::int32_t mask);
// The listing step: the record once more from ARB1, stored back and into the position's
// data file 1, and its input listing on `unit`. False when nothing was listed: status 1
// when the renumbering question was refused (the position is released), 2 when ARB1 holds
// no readable record (the box has told the user), or the status of a failed write.
bool Zlt2_i(std::int32_t unit, std::int32_t& status, std::int32_t mode);
// The temporary save: the record as it stands into ARB1 and the position saved with the
// screen reached.
void Ippa();


}  // namespace tes
