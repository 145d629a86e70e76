// The multi-part column record as its input program and the stand-in of its calculation
// program use it: the program's table of constants, the defaults, the reader and writer on
// an open unit and on the work file, the check of the stored index values, and the
// materials of the parts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "incl/arb1_zlt2.h"
#include "rt/chars.h"
#include "sys/paths.h"
#include "timber/common/buckling_page.h"

namespace tes {

// Table of constants of the multi-part programs.
namespace zlt2 {
// Euler length factors of the support cases 1 to 4.
inline constexpr std::array<float, 4> kSupportFactors = kEulerFactors;
inline constexpr char kNumeric = 'N';  // field type of a number field
inline constexpr char kText = 'S';     // field type of a text field
inline constexpr std::string_view kBlank = " ";
inline const rt::Chars<12> kInputMasks = "zl2ein.msk";
inline const rt::Chars<12> kListingMasks = "zl2aus.msk";
// "HOLZSTÜTZE MEHRTEILIG" in code page 850 (Ü = 0x9A), padded to 50.
inline const rt::Chars<50> kTitle = "HOLZST\x9A" "TZE MEHRTEILIG";
inline const rt::Chars<5> kProgramCode = "F.092";
inline const rt::Chars<5> kVersion = "4.50c";
inline const rt::Chars<10> kDate = "25.05.1993";
inline constexpr float kPi = 3.1415927f;
// The nail sizes of the nail table: diameter in tenths of a millimetre and length in
// millimetres, read with "(i2,3x,i3)"; the first is the nail of a new position.
inline constexpr std::array<std::string_view, 25> kNailSizes = {
    "18 x  35  ", "20 x  40  ", "20 x  45  ", "22 x  45  ", "22 x  50  ", "25 x  55  ", "25 x  60  ",
    "28 x  65  ", "31 x  65  ", "31 x  70  ", "31 x  80  ", "34 x  80  ", "34 x  90  ", "38 x 100  ",
    "42 x 100  ", "42 x 110  ", "42 x 120  ", "46 x 130  ", "55 x 140  ", "55 x 160  ", "60 x 180  ",
    "70 x 210  ", "76 x 230  ", "76 x 260  ", "88 x 260  "};
// Highest material number of the present numbering, and of the older one.
inline constexpr std::int32_t kMaxMaterial = 14;
inline constexpr std::int32_t kMaxOldMaterial = 8;
// Help number shown once when a read record held index values out of their range.
inline constexpr std::int32_t kRangeMessage = -41;
}  // namespace zlt2

// Defaults of a new position: the named integer words 1 to 35 (36 to 100 keep their
// values), factor 1 and the other reals 0, empty load cases, the table nail, the captions
// from mask 1 of the input mask file and the material values of the three parts.
void Zl2_dat();
// The named defaults of a new position (integer words 1 to 35, the factor, the table nail,
// the dowel letter and the short names) on `rec`, without captions and material values.
void zlt2_defaults(Arb1Zlt2& rec);
// Copies texts 1 to 5 of mask 1 of the input mask file into the caption positions, cut to
// 6, 7, 13, 25 and 26 characters.
void zlt2_refresh_captions(Arb1Zlt2& rec);
// Reads the record from the open unit. status 0: read, an older material numbering
// converted (Zl2norm), the captions refreshed. Any other status: the file did not hold
// exactly one record of 1,996 bytes, and the record in memory is unchanged.
void Zlt2_l(std::int32_t unit, std::int32_t& status);
// Writes the record to the open unit; status 0 when written.
void Zlt2_s(std::int32_t unit, std::int32_t& status);
// The record from the position's work file ARB1 (Zlt2_l) and into it (Zlt2_s); the status
// of the read or write, 0 when done.
std::int32_t zlt2_read_arb1();
std::int32_t zlt2_write_arb1();

// The stored index values of a record read from a file, each put back to its default when
// it lies outside its range: SectionType (1-5, else 1), the material numbers (0-14, else 0;
// the part's values are kept), support cases and load shapes (1-4, else 2), NailOption
// (1-3, else 1), the load counts (cut to 0-10), DowelType (0-5, else Dowtyp of the dowel
// letter) and DeflectionHZ (0 while UseHZ is 0). True when anything was put back.
bool zlt2_reset_out_of_range(Arb1Zlt2& rec);
// The same test without changing anything: true when some stored index is out of range;
// the names of the fields out of range, in record order.
bool zlt2_out_of_range(const Arb1Zlt2& rec);
std::vector<std::string_view> zlt2_out_of_range_fields(const Arb1Zlt2& rec);
// Type of a special-dowel letter: "A" to "E" give 1 to 5, anything else 0.
std::int32_t Dowtyp(char letter);

// Material values of one part. With MaterialFileFlag != 0 the present numbering: the line
// of the material in MATHOLZ.DAT (current folder); each lookup starts from zeros, so a
// material the file lacks, or a missing file, gives zero values. Material 0 (values by hand)
// leaves G as it is; material 2 takes the stresses 2 and 3 as 4.0 and 0.05 times the factor;
// G' is G for materials 8 to 11, else 2/3 G. With MaterialFileFlag 0 the older numbering
// 0 to 8 from the built-in table. GlobalFactor becomes 1 when FactorFlag is 0.
// Returns MAT_OK; MAT_NO_FILE, MAT_NO_GRADE or MAT_UNREADABLE (zero values set); or
// MAT_GRADE_RANGE for a number outside 0-14 (0-8), leaving every value as it was.
std::int32_t Zl2mat(std::int32_t material, float& G, float& GRed, float& E, float& EPerp,
                    std::array<float, 16>& stress, std::int32_t FactorFlag, float& GlobalFactor,
                    std::int32_t MaterialFileFlag);
// Zl2mat with the grade file at `grade_file` (the installer's, outside a program folder).
std::int32_t zl2mat_from(const sys::HostPath& grade_file, std::int32_t material, float& G, float& GRed, float& E,
                         float& EPerp, std::array<float, 16>& stress, std::int32_t FactorFlag, float& GlobalFactor,
                         std::int32_t MaterialFileFlag);
// Zl2mat for part p (1 to 3) of the record, with its material number.
std::int32_t zl2mat_part(Arb1Zlt2& rec, std::int32_t part);

// Class of a material for the listing: kind 4 (none) for material 0 and for numbers
// outside 0-14; kind 3 and the letter chr(material + 53) for 12 to 14; kind 1 (1-7) or 2
// (8-11) with the short name from characters 32 to 35 of the class name (mask 14 of the
// listing mask file), which also goes into the record's ScratchText.
void Zl2holz(std::int32_t material, std::int32_t& kind, rt::Chars<4>& short_name, rt::Chars<1>& letter);

// Converts a record of the older material numbering (MaterialFileFlag 0) outside a print
// run: asks through masks 317 and 318, converts and loads the parts' values; the page
// result is the key code that closed the question (3: refused, the record is converted in
// memory only).
void Zl2norm();
// The present number of older material n: 0-8 give 0, 5, 3, 1, 9, 8, 12, 13, 14; any other
// number gives -1 (the part becomes material 0 and keeps its values).
std::int32_t zl2norm_new_material(std::int32_t old_material);

// Smallest part width and height for the connection checks; sets b3 and h3 by the section
// type's rule (types 1, 2 and anything outside 2-5: part 3 is part 1; 3 and 4: zero).
void Zl2min(std::int32_t SectionType, float b1, float b2, float& b3, float h1, float h2, float& h3, float& min_b,
            float& min_h);

}  // namespace tes
