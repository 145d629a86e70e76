// The nail table, the dowel lists, the connector checks of screen 2 of ZLT2_1.
#include "timber/zlt2_1/connections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/screen/fields.h"
#include "incl/mpull.h"
#include "rt/units.h"
#include "timber/common/ird.h"
#include "timber/common/pomoc.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/fields.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

namespace {

constexpr std::int32_t kListKindObligatory = 11;  // the typed text must be one of the list's
constexpr std::int32_t kListKindNumbers = 1;

// Words 6 and 7 of the mask hold the jump target, so the row and column are stored before the
// state that makes use of them.
void jump_to(std::int32_t row, std::int32_t column) {
  Lmgpma(1, 6, row);
  Lmgpma(1, 7, column);
  // Back into the field: the jump mode, which leaves the other fields as they are.
  set_mask_state(2);
}

// Writes the list header into the shared mpull, so it has to run before list_item fills the
// entries. Every entry carries its own position, and the total equals the item count, so the list
// stands whole without scrolling.
void start_list(std::int32_t count, std::int32_t width, std::int32_t kind) {
  mpull.item_count = count;
  mpull.item_width = width;
  mpull.kind = kind;
  mpull.given_kind = kind;
  mpull.positions_given = 1;
  mpull.scrolling = 0;
  mpull.total_entries = count;
  mpull.first_entry = 1;
}

// Entries count from 1 and are stored from index 0. Entry 1 also fixes the corner of the whole
// list, so a list without it would keep the corner of the one before.
void list_item(std::int32_t i, std::string_view text, std::string_view value_text, std::int32_t column,
               std::int32_t row, float value) {
  const auto k = static_cast<std::size_t>(i - 1);
  mpull.item_text[k] = text;
  mpull.value_text[k] = value_text;
  mpull.item_col[k] = column;
  mpull.item_row[k] = row;
  mpull.item_value[k] = value;
  mpull.item_disabled[k] = 0;
  mpull.item_state[k] = 0;
  if (i == 1) {
    mpull.list_col = column;
    mpull.list_row = row;
  }
}

}  // namespace

// Columns 1 and 2 give the diameter, columns 3 to 5 are skipped and 6 to 8 give the length. When
// the text does not read, both results keep what the caller put in them.
bool read_nail_text(std::string_view text, float& diameter, float& length) {
  std::int32_t d = 0, l = 0;
  const rt::Item items[] = {rt::item(d), rt::item(l)};
  if (!rt::read_internal(text, "(i2,3x,i3)", items).ok()) return false;
  diameter = static_cast<float>(d);
  length = static_cast<float>(l);
  return true;
}

float nail_thickness(const Arb1Zlt2& r) { return r.SectionType == 3 ? r.MinPartH : r.MinPartB; }
float bolt_thickness(const Arb1Zlt2& r) { return r.SectionType == 3 ? r.MinPartB : r.MinPartH; }

std::int32_t Vbgeq(std::int32_t p, std::int32_t q, std::int32_t r) { return p >= q ? r : 0; }

// The 25 nails stand in three columns, each starting in row 13: 1 to 9 at column 42, 10 to 17 at
// 52, 18 to 25 at 62. Entry 18 gets row 18 + 12 - 8 - 9 = 13.
std::int32_t nail_list_column(std::int32_t n) { return 42 + Vbgeq(n, 10, 10) + Vbgeq(n, 18, 10); }
std::int32_t nail_list_row(std::int32_t n) { return n + 12 - Vbgeq(n, 18, 8) - Vbgeq(n, 10, 9); }

void build_nail_list() {
  start_list(25, 10, kListKindObligatory);
  for (std::int32_t n = 1; n <= 25; ++n) {
    const std::string entry = " " + std::string(zlt2::kNailSizes[static_cast<std::size_t>(n - 1)]);
    list_item(n, entry, entry, nail_list_column(n), nail_list_row(n), static_cast<float>(n));
  }
}

void build_dowel_type_list() {
  start_list(6, 3, kListKindObligatory);
  for (std::int32_t n = 1; n <= 6; ++n) {
    const char letter = n <= 5 ? kDowels[static_cast<std::size_t>(n - 1)].letter : 'X';
    // The letter written as "(1X,A1,1X)".
    const std::string text = std::string(" ") + letter + " ";
    // The box shows the padded letter, while the value text is the bare letter. The entries stand
    // side by side from column 28 to 43.
    list_item(n, text, std::string(1, letter), 25 + 3 * n, 10, static_cast<float>(n));
  }
}

void build_dowel_size_list(std::int32_t type) {
  // Type 0, which Dowtyp gives for the letter X, has no sizes and leaves the open list as it was.
  if (type < 1 || type > 5) return;
  const DowelSizes& d = kDowels[static_cast<std::size_t>(type - 1)];
  start_list(d.count, 5, kListKindNumbers);
  for (std::int32_t n = 1; n <= d.count; ++n) {
    const float size = d.size[static_cast<std::size_t>(n - 1)];
    std::int32_t whole = static_cast<std::int32_t>(size);
    rt::Chars<5> text;
    const rt::Item items[] = {rt::item(whole)};
    rt::write_internal(text.ref(), "(1X,I3,1X)", items);
    // The item value is the size itself, not its place in the list as in the other two lists.
    list_item(n, text.view(), text.view(), 27 + 5 * n, 11, size);
  }
}

double free_nail_thickness(float diameter, std::int32_t pre_drilled) {
  const double d = double(diameter) / 10.0;
  // Pre-drilled nails need 6 d whatever their diameter.
  if (pre_drilled != 0) return 6.0 * d;
  // A diameter of 42 is d = 4.2 and needs 4.2 (3 + 3.36) = 26.7 mm; 34 gives only 19.4, so the
  // floor of 24 holds.
  return std::max(24.0, d * (3.0 + 0.8 * d));
}

bool nail_too_short(float diameter, float length, float third, float t, std::int32_t k) {
  double l = length;
  if ((double(length) - double(third)) * 0.1 > 0.6 * double(diameter) + 1000.0 * double(t)) l = third;
  // With k = 6, diameter 42 and t = 0.024 the nail needs 25.2 + 24 = 49.2 mm. A length exactly
  // equal to the need passes.
  return double(k) * double(diameter) * 0.1 + 1000.0 * double(t) > l;
}

std::int32_t nail_length_factor(const Arb1Zlt2& r) { return (r.NailOption >= 2 && r.PreDrilled == 0) ? 4 : 6; }

std::int32_t Nailck() {
  Arb1Zlt2& r = arb1_zlt2;
  const float t = nail_thickness(r);
  if (r.ConnectionMode == 1 && r.FreeNail == 0) {
    r.NailText = "";
    for (std::string_view entry : zlt2::kNailSizes) {
      float d = 0.0f, l = 0.0f;
      read_nail_text(entry, d, l);
      // The first entry in table order that is long enough wins, so the order of the table decides
      // the choice.
      if (double(l) >= 6.0 * double(d) / 10.0 + 1000.0 * double(t)) {
        r.NailText = entry;
        break;
      }
    }
    if (r.NailText.len_trim() == 0) {
      Pomoc(-26);
      // No table nail fits, so the record changes to a free nail; the next call then skips the
      // table search and checks the typed values.
      r.FreeNail = 1;
      return 1;
    }
  }
  if (r.ConnectionMode == 0 && Undef4(static_cast<float>(r.ConnectorCount)) == 1) return 1;
  if (r.FreeNail == 0) return 0;
  if (Undef4(static_cast<float>(r.ConnectorCount)) == 1) return 1;
  const std::array<float, 3> values = {r.NailDiameter, r.NailLength, r.NailThirdValue};
  for (std::int32_t i = 0; i < 3; ++i) {
    if (Undef4(values[static_cast<std::size_t>(i)]) == 1) {
      // Diameter, length and third value stand in rows 13, 14 and 15, in the order of the array
      // above.
      jump_to(13 + i, 35);
      return 1;
    }
  }
  // Without a positive part thickness there is nothing to compare with, and the length test is
  // left out.
  if (Ird(t) == 1 && nail_too_short(r.NailDiameter, r.NailLength, r.NailThirdValue, t, nail_length_factor(r))) {
    Pomoc(-28);
    jump_to(13, 35);
    return 1;
  }
  return 0;
}

std::int32_t Dowchk() {
  const Arb1Zlt2& r = arb1_zlt2;
  if (zl2_any_part_material(r, 1)) {
    Pomoc(-33);
    return 1;
  }
  const char letter = r.DowelLetter.view()[0];
  if (zl2_any_hardwood(r) && (letter == 'C' || letter == 'D' || letter == 'E')) {
    Pomoc(-34);
    return 2;
  }
  // The connector count is asked for only in mode 0.
  if (r.ConnectionMode != 0) return 0;
  if (Undef4(static_cast<float>(r.ConnectorCount)) == 1) return 2;
  return 0;
}

std::int32_t Boltck() {
  const Arb1Zlt2& r = arb1_zlt2;
  const std::int32_t parts = r.SectionType == 5 ? 3 : 2;
  for (std::int32_t n = 1; n <= parts; ++n) {
    const auto p = static_cast<std::size_t>(n - 1);
    // A part with material 0 has no grade to draw on, so its own bolt value must be positive.
    if (r.PartMaterial[p] != 0 || Ird(r.BoltPartValue[p]) == 1) continue;
    Pomoc(-4);
    jump_to(12 + n, 55);
    return 1;
  }
  const float t = bolt_thickness(r);
  // The bolt diameter is in whole millimetres, unlike the nails: 16 needs a part of 48 mm, so t =
  // 0.04 is refused.
  if (Ird(t) == 1 && 1000.0 * double(t) < 3.0 * double(r.BoltDiameter)) {
    Pomoc(-35);
    jump_to(11, 28);
    return 1;
  }
  // Clears the jump state that an earlier refused check may have left.
  set_mask_state(1);
  return 0;
}

}  // namespace tes
