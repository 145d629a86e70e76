// The section sketches of screen 1 of ZLT2_1, in the world units of the sketch window.
#pragma once

#include <cstdint>

namespace tes {

// The five section types as small pictures above their buttons.
void Zl2_typ();
// The schematic sketch of section type `type` (1 to 5) with its axes and the names of the
// dimensions; the sketch area is cleared first.
void Typdim(std::int32_t type);

}  // namespace tes
