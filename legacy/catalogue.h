// The numbered text catalogue of the groundwater programs.
#pragma once

#include <cstdint>
#include <string_view>

#include "rt/chars.h"

namespace tes {

// Text n into `text` (at least 80 characters), its length into `length`; only the first
// `length` characters are defined.
void ExtvuxA(std::int32_t n, rt::CharsRef text, std::int32_t& length);

// Characters before the first byte 0x00 or 0xFF, looking at no more than 255 characters
// and never past the text; 255 when neither occurs.
std::int32_t Strlen(std::string_view text);

}  // namespace tes
