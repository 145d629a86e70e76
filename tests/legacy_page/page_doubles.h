// What the page tests need of the rest of the legacy library: the start values, a
// catalogue, and the calls of the graphics window and the boxes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace page_test {

// The blocks' start values as the groundwater mains give them.
void legacy_start_values();
// Texts (code page 850) the catalogue holds from now on; other numbers are empty.
void use_catalogue(const std::map<std::int32_t, std::string>& texts);
// Calls of Grawin, Graclo, Winerr and Winclr in order ("Grawin 25 19", "Graclo 0").
std::vector<std::string>& legacy_calls();

}  // namespace page_test
