// The input screens of ZLT2_1. Each screen works on the multi-part record `arb1_zlt2` and
// leaves its page result in `code`: 3 cancels the input, 2 or 5 go back to the screen
// before, any other code goes on to the next screen.
#pragma once

#include <cstdint>

#include "incl/arb1_zlt2.h"
#include "timber/common/buckling_page.h"
#include "timber/common/load_page.h"
#include "timber/common/sketch.h"
#include "timber/common/system_page.h"

namespace tes {

// Screen 1: section type, part dimensions, materials and the factor.
void Zl2_1(std::int32_t& code);
// Screen 2: the connection of the parts.
void Zl2_5(std::int32_t& code);
// Screens 3 and 3z: the load cases H and HZ.
void Zl2_2(std::int32_t& code);
void Zl2_2z(std::int32_t& code);
// Screens 4 and 4z: the system of load cases H and HZ.
void Zl2_3(std::int32_t& code);
void Zl2_3z(std::int32_t& code);
// Screen 5: the buckling lengths.
void Zl2_4(std::int32_t& code);

// Whether a material number may be chosen on screen 1: 0, or 1 to 14 with a line in the
// grade file.
bool zl2_material_known(std::int32_t material);
// 1 when any part in use has material `material` (part 3 only for section type 5).
bool zl2_any_part_material(const Arb1Zlt2& r, std::int32_t material);
// 1 when any part has a material number above 11 (hardwood).
bool zl2_any_hardwood(const Arb1Zlt2& r);

// ---- the bindings of the shared pages ---------------------------------------------------
// The work word the load pages read as the grade number: 1 when a part in use has
// material 1 (which takes no tension without an axial-force link), else 0.
std::int32_t& zl2_material1_word();
// The load pages on the record: table 1 load case H (screen 3), table 2 HZ (screen 3z).
LoadPageView zl2_load_view(Arb1Zlt2& r, std::int32_t table);
LoadPageSetup zl2_load_setup(std::int32_t table);
// The system sketch and the system pages on the record: group 1 H (screen 4), 2 HZ (4z).
SketchView zl2_sketch_view(Arb1Zlt2& r);
SystemPageView zl2_system_view(Arb1Zlt2& r, std::int32_t group);
SystemPageSetup zl2_system_setup(std::int32_t group);
// The message callback of the system pages: their fixed numbers -19, -20 and -22 are this
// program's -36, -38 and -39; every other number is shown as it is.
void zl2_system_message(std::int32_t n);
// Zeich2: the system sketch of the record's sketched load case (axis y, axis z: 1 draws).
void Zeich2(std::int32_t axis_y, std::int32_t axis_z);

// What the loads ask of screen 5: whether it is shown at all, and which lengths.
struct BucklingDemand2 {
  bool shown = false;
  BucklingNeeds needs;
};
BucklingDemand2 zl2_4_demand(const Arb1Zlt2& r, const ComponentLinks& h, const ComponentLinks& hz);
// Whether screen 4 or 4z is in use, which then takes the column length.
bool zl2_system_screen_in_use(const Arb1Zlt2& r);

}  // namespace tes
