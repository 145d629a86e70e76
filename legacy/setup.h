// Start values of the legacy library's blocks, given by the groundwater programs' mains
// before their first page (and by tests that run the library).
#pragma once

namespace tes {

// Program token "aqvo", catalogue pool 9800 and at most 1400 texts; screen rows and
// columns (screen parameters 10 and 11) and the drawing area in pixels (parameters 4 and
// 3, each plus 1); window colour 9, default pen 9; check answer 0; table row slots 1..30
// free (kFreeSlot), row counter 0 and mark 1; drawing area 18 x 13.7 on screen and
// 21.5 x 12.9 in print.
void set_legacy_start_values();

}  // namespace tes
