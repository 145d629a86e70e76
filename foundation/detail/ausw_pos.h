// Helpers of the position-selection dialog: the project's plan-file path and its name.
#pragma once

#include <cstdint>
#include <string>

#include "rt/chars.h"

namespace tes {

// Auswfm: the format "(i" + digits + ")" that writes a project number of that many digits.
std::string Auswfm(std::int32_t digits);
// Auswpf: the plan file d:\tessaro\Wn\d1\plann of drive d and project n; its length (22
// for n < 10, 23 for n >= 10) in `length`.
std::string Auswpf(char drive, std::int32_t number, std::int32_t& length);
// Auswnm: the project's name, the first line of d:\tessaro\Wn\$.nam (37 characters);
// "unbekannt" when the file cannot be read, and without opening anything for a drive
// outside C..Z or a number outside 1..80. `length` as for Auswpf.
void Auswnm(rt::Chars<37>& name, char drive, std::int32_t number, std::int32_t& length);
// Auswwc: true when one of the first n characters of the text is "*".
bool Auswwc(std::int32_t n, std::string_view text);

}  // namespace tes
