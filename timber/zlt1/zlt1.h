// The single-part column record as both single-part programs use it: its defaults, its
// reader and writer on an open unit, the renumbering of old grades, and the program's
// table of constants.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "incl/arb1_zlt1.h"
#include "timber/common/buckling_page.h"
#include "rt/chars.h"
#include "timber/zlt1/zlt1_identity.h"

namespace tes {

// Table of constants of the single-part programs.
namespace zlt1 {
// Euler length factors of the support cases 1 to 4.
inline constexpr std::array<float, 4> kSupportFactors = kEulerFactors;
inline constexpr char kNumeric = 'N';  // field type of a number field
inline constexpr char kText = 'S';     // field type of a text field
inline constexpr std::string_view kBlank = " ";
inline const rt::Chars<12> kInputMasks = "zl1ein.msk";
inline const rt::Chars<12> kListingMasks = "zl1aus.msk";
// "HOLZSTÜTZE EINTEILIG" in code page 850 (Ü = 0x9A), padded to 50.
inline const rt::Chars<50> kTitle = "HOLZST\x9A" "TZE EINTEILIG";
inline constexpr float kPi = 3.1415927f;
}  // namespace zlt1

// Defaults of a new position, captions from mask 1 of the input mask file included.
void Zl1_dat();
// Copies texts 1 to 5 of mask 1 of the input mask file into the caption positions.
void zlt1_refresh_captions(Arb1Zlt1& rec);
// Reads the record from the open unit. status 0: read, old grades renumbered (Zl_norm) and
// the captions refreshed. Any other status: the file did not hold exactly one record of
// 1,740 bytes, and the record in memory is unchanged.
void Zlt1_l(std::int32_t unit, std::int32_t& status);
// Writes the record to the open unit; status 0 when written.
void Zlt1_s(std::int32_t unit, std::int32_t& status);

// The record from the position's work file ARB1 (Zlt1_l, with the renumbering) and into
// it (Zlt1_s); the status of the read or write, 0 when done.
std::int32_t zlt1_read_arb1();
std::int32_t zlt1_write_arb1();

// Renumbers the grade of an old record (RenumberedFlag 0) and tells the user in a notice
// (none in a batch run); the page result becomes the code that closed the notice.
void Zl_norm();
// The new grade of old grade 1 to 8; 3 for any other old grade.
std::int32_t zl_norm_new_grade(std::int32_t old_grade);
// The grade fields of grade rec.GradeNumber from the 15 lines of the grade list: the grade
// kind, the hardwood letter (grades 12 to 14) or the short name from columns 32 to 35 of
// the grade's line, which also goes into ScratchText.
void zlt1_grade_fields(Arb1Zlt1& rec, const std::array<rt::Chars<56>, 15>& lines);
// The 15 lines of the grade list (texts 1 to 15 of mask 260 of the input mask file).
std::array<rt::Chars<56>, 15> zlt1_grade_list();

// A record field as the input pages label it, for the messages that name a value
// ("H\x94he h (Seite 1)", code page 850). `index` picks the element of a load table:
// LoadH, LoadHZ component * 10 + row, LoadSumH, LoadSumHZ the component, each from 0; -1
// names the whole field. Empty for a field that no page shows.
std::string zlt1_field_label(std::string_view field, std::int32_t index = -1);

// A value that is not a finite number, in a field that a page shows.
struct NonFiniteValue {
  std::string label;  // as zlt1_field_label gives it
  bool nan = false;   // not a number; else infinite
};
// The first such value of the record in file order; none when every shown value is a
// finite number. Words that no page shows are not looked at.
std::optional<NonFiniteValue> zlt1_non_finite(const Arb1Zlt1& rec);
// The user's words for such a value: "Ungültiger Eingabewert: <label> ist keine Zahl."
std::string zlt1_non_finite_text(const NonFiniteValue& bad);
// The status of the listing step for a record holding such a value: nothing is stored or
// listed.
constexpr std::int32_t kListingNotFinite = -3;

}  // namespace tes
