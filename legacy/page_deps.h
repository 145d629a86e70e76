// Routines of the legacy library that the page routines call.
#pragma once

#include <cstdint>

#include "legacy/boxes.h"
#include "legacy/menus.h"
#include "rt/chars.h"

namespace tes {

void ExtvuxA(std::int32_t n, rt::CharsRef text, std::int32_t& length);
void Grawin(std::int32_t last_row, std::int32_t first_col);
void Graclo(std::int32_t wait, std::int32_t spare);

}  // namespace tes
