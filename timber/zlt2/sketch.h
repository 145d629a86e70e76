// The section sketches of the multi-part column's first screen, in world units of the
// sketch window (240 x 180, Zeiini): the five section types as small pictures, and the
// schematic sketch of one type with its axes and the names of its dimensions. The
// sketches are fixed; they do not follow the entered dimensions.
#pragma once

#include <cstdint>

namespace tes {

// The small pictures of the section types 1 to 5, pen 3.
void Zl2_typ();
// The sketch of section type `type` (1 to 5): the sketch area filled, the axes y and z,
// the parts and the dimension chains with their names. Another type gets the area and
// the axes only.
void Typdim(std::int32_t type);

}  // namespace tes
