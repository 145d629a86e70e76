// The connection of the parts (screen 2 of ZLT2_1): the nail table, the special dowels,
// the checks of the connectors against the thinnest part, and the lists the screen builds
// itself in the open pull-down list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "incl/arb1_zlt2.h"
#include "rt/chars.h"

namespace tes {

// The sizes of the special-dowel types 1 to 5 ("A" to "E"), millimetres.
struct DowelSizes {
  char letter;
  std::int32_t count;
  std::array<float, 9> size;
};
inline constexpr std::array<DowelSizes, 5> kDowels = {{
    {'A', 7, {65, 80, 95, 126, 128, 160, 190, 0, 0}},
    {'B', 2, {66, 100, 0, 0, 0, 0, 0, 0, 0}},
    {'C', 9, {48, 62, 75, 95, 117, 140, 165, 100, 130}},
    {'D', 5, {50, 65, 85, 95, 115, 0, 0, 0, 0}},
    {'E', 2, {55, 80, 0, 0, 0, 0, 0, 0, 0}},
}};

// The diameter (tenths of a millimetre) and length (millimetres) of a nail size text read
// with "(i2,3x,i3)"; false when the text does not read.
bool read_nail_text(std::string_view text, float& diameter, float& length);

// Thickness (metres) the nail checks compare with: MinPartB, for section type 3 MinPartH;
// the bolt checks: MinPartH, for section type 3 MinPartB.
float nail_thickness(const Arb1Zlt2& r);
float bolt_thickness(const Arb1Zlt2& r);

// r when p is at least q, else 0.
std::int32_t Vbgeq(std::int32_t p, std::int32_t q, std::int32_t r);

// Screen position of entry n (1 to 25) of the nail list.
std::int32_t nail_list_column(std::int32_t n);
std::int32_t nail_list_row(std::int32_t n);

// The lists the screen builds in the open pull-down list: the 25 table nails, the six
// dowel letters and the sizes of dowel type `type` (1 to 5).
void build_nail_list();
void build_dowel_type_list();
void build_dowel_size_list(std::int32_t type);

// The required part thickness (millimetres) of a free nail of `diameter` tenths of a
// millimetre: not pre-drilled the greater of 24 and d (3 + 0.8 d), pre-drilled 6 d.
double free_nail_thickness(float diameter, std::int32_t pre_drilled);
// The length test of a free nail: true when the nail is too short for the thickness t
// (metres) with the factor k.
bool nail_too_short(float diameter, float length, float third, float t, std::int32_t k);
// The length factor of the free-nail test: 4 for options 2 and 3 without pre-drilling,
// else 6.
std::int32_t nail_length_factor(const Arb1Zlt2& r);

// The checks when the screen is left forward. Nailck and Boltck: 0 passed, 1 edit the
// data again; Dowchk: 0 passed, 1 edit the connection type, 2 edit the data.
std::int32_t Nailck();
std::int32_t Dowchk();
std::int32_t Boltck();

}  // namespace tes
