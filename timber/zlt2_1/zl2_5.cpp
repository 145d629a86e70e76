// Zl2_5: screen 2 of ZLT2_1, the connection of the parts: the connection type, and the
// data of nails (Verb1), special dowels (Verb2) or bolts and dowels (Verb3) with the
// value line they share (Vbline); the checks run when the screen is left forward.
#include <array>
#include <cstdint>
#include <string>

#include "framework/project/listing.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/arb1_zlt2.h"
#include "timber/common/ird.h"
#include "timber/common/pomoc.h"
#include "timber/common/screen_helpers.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/connections.h"
#include "timber/zlt2_1/fields.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

namespace {

constexpr std::int32_t kTypeMask = 80, kNoDataMask = 81, kFrameMask = 82, kNailCaptionMask = 83;
constexpr std::int32_t kOptionMask = 84, kFreeNailMask = 85, kTableNailMask = 86, kDowelMask = 87;
constexpr std::int32_t kDowelSizeMask = 88, kBoltMask = 89, kNailListMask = 90;
constexpr std::int32_t kHelpType = -24, kHelpNailList = -29, kHelpDowel = -30, kHelpFreeNail = -31;
constexpr std::int32_t kHelpBolt = -32, kHelpValueLine = -37;

std::string digit_caption(std::int32_t n) { return std::string(" ") + static_cast<char>('0' + n); }

// Reads mask word 6, the row of the field a jump is heading for.
std::int32_t jump_row() {
  std::int32_t row = 0;
  Lmgpma(2, 6, row);
  return row;
}

// Four strokes frame the three cells from column on: two run across to column + 2, two stay in one
// column and close the ends.
void Vbshow(std::int32_t row, std::int32_t column) {
  Lmumra(row, column, row, column + 2, 0, -4, 0, -4, 1, 1);
  Lmumra(row, column, row, column + 2, 0, 4, 0, 4, 1, 1);
  Lmumra(row, column, row, column, 0, -4, 0, 4, 1, 1);
  Lmumra(row, column + 2, row, column + 2, 0, -4, 0, 4, 1, 1);
}

// type_field picks the connection type, data() runs the fields that belong to it, and end_step
// checks them. They share pass_, pending_ and code_: the Verb methods return no step but leave
// their last key in code_, from which data() chooses the next one.
class Screen2 {
 public:
  explicit Screen2(Arb1Zlt2& r) : r_(r) {}
  std::int32_t run();

 private:
  enum class Step { Type, Data, Mouse, End, Leave };
  Step type_field();
  Step data();
  Step end_step();
  void common_frame();
  void Vbline(std::int32_t help);
  void Verb1();
  void Verb2();
  void Verb3();
  // Verb1's parts: the switches, the free nail's values, the table nail.
  enum class Nail { ValueLine, Switches, Diameter, Lengths, Table, Leave };
  Nail nail_switches();
  Nail nail_diameter(float t);
  Nail nail_lengths(float t);
  Nail nail_table();
  void table_nail_default();
  void draw_options();
  // Leaves the nail data in the jump mode, back to the field of the switch's jump target.
  Nail jump_back();
  // True when the cursor enters a group of fields from below; each group then starts at its last
  // field instead of its first.
  bool coming_back() const { return pass_ == 2 && code_ == kKeyUp; }

  Arb1Zlt2& r_;
  std::array<rt::Chars<80>, 3> switches_{};
  // pending_ is 1 after a change of type, 2 when a nail switch should send the cursor back where
  // it was heading, and 3 when that target is gone. redraw_ is 1 while the common frame still has
  // to be drawn.
  std::int32_t pass_ = 1, pending_ = 0, redraw_ = 1, code_ = 4;
  std::int32_t saved_row_ = 0, saved_col_ = 0;  // mask words 6 and 7 at a switch
};

void Screen2::common_frame() {
  // data() clears redraw_ after the first drawing, so a change among types 1 to 3 leaves the frame
  // standing.
  if (pass_ != 1 || redraw_ != 1) return;
  rdmsk(zlt2::kInputMasks.view(), kFrameMask);
  Vbshow(9, 64);
  Vbshow(9, 57);
}

Screen2::Step Screen2::type_field() {
  rdpull(1);
  const float value =
      zl2_number(25, 5, "f1.0", static_cast<float>(r_.ConnectionType), kHelpType, pass_, code_);
  switch (code_) {
    case kKeyPgDn: return Step::End;
    // The type is the first field of the screen, so Up stays on it, while PgUp leaves the screen.
    case kKeyUp: return Step::Type;
    case kKeyEsc:
    case kKeyPgUp: return Step::Leave;
    case kKeyDown: return Step::Data;
    default: break;
  }
  const std::int32_t type = rounded(value);
  // The same type again redraws nothing and keeps the data on the screen.
  if (type == r_.ConnectionType) return Step::Data;
  if (type < 1 || type > 4) {
    Belmsk(1);
    return Step::Type;
  }
  // Type 2 is refused while a part has material 1. The test comes before anything is cleared or
  // stored, so the old type stays whole.
  if (type == 2 && zl2_any_part_material(r_, 1)) {
    Pomoc(-33);
    return Step::Type;
  }
  Lmfill(10, 3, 15, 76, 2);
  // Type 4 has no value line. Its area is cleared on the way into type 4 and out of it, and the
  // frame is drawn again when another type needs it.
  if (r_.ConnectionType == 4 || type == 4) {
    Lmfill(4, 41, 8, 38, 2);
    redraw_ = 1;
  }
  pass_ = 1;
  pending_ = 1;
  // Stored last, because the test above still compares with the old type.
  r_.ConnectionType = type;
  return Step::Data;
}

// Runs the fields of the current type, then turns the key they ended with into the next step.
// Without a moving key the pending code decides whether the data is run once more or the mouse is
// looked at.
Screen2::Step Screen2::data() {
  switch (r_.ConnectionType) {
    case 1: Verb1(); break;
    case 2: Verb2(); break;
    case 3: Verb3(); break;
    default:
      if (pass_ == 1) rdmsk(zlt2::kInputMasks.view(), kNoDataMask);
      break;
  }
  redraw_ = 0;
  switch (code_) {
    case kKeyPgDn: return Step::End;
    case kKeyEsc: return Step::Leave;
    case kKeyUp:
    case kKeyPgUp: return Step::Type;
    case kKeyDown: return Step::Mouse;
    default: break;
  }
  const std::int32_t pending = Vypis(pending_, pass_);
  if (pending >= 1 && pending <= 3) return Step::Data;
  return Step::Mouse;
}

Screen2::Step Screen2::end_step() {
  __nic();
  Endc(pass_, code_);
  switch (code_) {
    case kKeyUp: return Step::Data;
    case kKeyEsc: return Step::Leave;
    case kKeyDown: return Step::End;
    case kKeyPgUp: return Step::Type;
    default: break;
  }
  // Nails return here, before PreDrilled is cleared below, since only they have the switch for it.
  if (r_.ConnectionType == 1) return Nailck() == 1 ? Step::Data : Step::Leave;
  r_.PreDrilled = 0;
  if (r_.ConnectionType == 2) {
    // The result says where the fault lies: 1 returns to the connection type, 2 to the dowel data.
    const std::int32_t check = Dowchk();
    if (check == 1) return Step::Type;
    if (check == 2) return Step::Data;
  } else if (r_.ConnectionType == 3 && Boltck() == 1) {
    return Step::Data;
  }
  return Step::Leave;
}

// The line of connector count and two distances that nails, dowels and bolts share. It returns
// with Up from the first field or with Down from the last, and the caller reads code_ to see which
// way to go.
void Screen2::Vbline(std::int32_t help) {
  std::int32_t field = coming_back() ? 3 : 1;
  for (;;) {
    float value = 0.0f;
    if (field == 1) {
      value = zl2_number(70, 5, "f2.0", static_cast<float>(r_.ConnectorCount), help, pass_, code_);
    } else {
      const float stored = field == 2 ? r_.ConnDistance1 : r_.ConnDistance2[0];
      // The record holds metres and the field shows hundredths: 0.075 appears as 7.5, and a typed
      // 7.5 is stored as 0.075.
      value = zl2_number(69, 6 + field, "f5.1", static_cast<float>(double(stored) * 100.0), help, pass_, code_);
    }
    if (code_ == kKeyDown) {
      if (field == 3) return;
      ++field;
      continue;
    }
    if (code_ == kKeyUp) {
      if (field == 1) return;
      --field;
      continue;
    }
    if (!key_accepted(code_)) return;
    if (field == 1) {
      // A free nail needs a count above 0; in the other cases 0 is accepted and only a negative
      // count is refused.
      const bool free_nail = r_.ConnectionType == 1 && r_.FreeNail == 1;
      if ((free_nail ? Undef4(value) : Neg15(value)) == 1) continue;
      r_.ConnectorCount = rounded(value);
    } else {
      if (Neg15(value) == 1) continue;
      const auto metres = static_cast<float>(double(value) * 0.01);
      if (field == 2) {
        r_.ConnDistance1 = metres;
      } else {
        // One entry sets both elements; the field shows element 0 only.
        r_.ConnDistance2 = {metres, metres};
      }
    }
    if (field == 3) return;
    ++field;
  }
}

// ---- nails --------------------------------------------------------------------------

void Screen2::table_nail_default() {
  // An empty text gets the first size of the table, so diameter and length can be read from it.
  // They are read again each time, since the nail switches may have zeroed them.
  if (r_.NailText.len_trim() == 0) r_.NailText = zlt2::kNailSizes[0];
  read_nail_text(r_.NailText.view(), r_.NailDiameter, r_.NailLength);
}

void Screen2::draw_options() {
  for (std::int32_t n = 1; n <= 3; ++n) Lmknop(4 * n + 61, 11, 3, digit_caption(n), 2, n == r_.NailOption ? 1 : 0);
}

// Tests the switches and the option buttons in turn and returns the nail field to go to. The first
// switch changes between free nail and table nail, the second sets pre-drilling, and the third,
// for table nails only, turns the nail choice off.
Screen2::Nail Screen2::nail_switches() {
  std::int32_t key = 0, hit = 0;
  Lmtein(4, 11, 13, switches_[0].view().substr(0, 13), 2, key, pass_, 1, hit);
  if (hit != 0) {
    // Toggling by 1 - value relies on the flag being 0 or 1.
    r_.FreeNail = 1 - r_.FreeNail;
    Lmknop(4, 11, 13, switches_[0].view().substr(0, 13), 2, r_.FreeNail);
    Lmfill(11, 40, 1, 39, 2);
    Lmfill(16, 2, 8, 76, 2);
    pending_ = 2;
    pass_ = 1;
    // Remembered before the masks are read, so that jump_back can restore the target of the jump
    // that brought the cursor to the switch.
    Lmgpma(2, 6, saved_row_);
    Lmgpma(2, 7, saved_col_);
    if (r_.FreeNail == 0) {
      Lmknop(50, 11, 30, switches_[2].view().substr(0, 30), 2, r_.ConnectionMode);
      Lmfill(13, 2, 3, 50, 2);
      rdmsk(zlt2::kInputMasks.view(), kTableNailMask);
      table_nail_default();
      rdmsk(zlt2::kInputMasks.view(), kNailListMask);
      // Rows 13 to 15 held the free nail's fields, which no longer exist. A jump there cannot be
      // resumed, so code 3 leaves the cursor on the table nail.
      if (saved_row_ >= 13 && saved_row_ <= 15) {
        set_mask_state(1);
        pending_ = 3;
      }
      return Nail::Table;
    }
    // The mode belongs to the table nail's switch, which is not offered for a free nail.
    r_.ConnectionMode = 0;
    rdmsk(zlt2::kInputMasks.view(), kOptionMask);
    draw_options();
    // Row 14 was the field of the table nail, now gone, so the cursor goes to the diameter
    // instead.
    if (saved_row_ == 14) {
      set_mask_state(1);
      pending_ = 3;
    }
    return Nail::Diameter;
  }
  if (pass_ == 1 && r_.FreeNail == 1) Lmknop(4, 11, 13, switches_[0].view().substr(0, 13), 2, 1);

  Lmtein(26, 11, 12, switches_[1].view().substr(0, 12), 2, key, pass_, 1, hit);
  if (hit != 0) {
    // With a hardwood part pre-drilling stays as it is and a message appears; end_step of screen 1
    // has set it to 1.
    if (zl2_any_hardwood(r_)) {
      Pomoc(-25);
    } else {
      r_.PreDrilled = 1 - r_.PreDrilled;
      Lmknop(26, 11, 12, switches_[1].view().substr(0, 12), 2, r_.PreDrilled);
    }
  }
  if (pass_ == 1 && r_.PreDrilled == 1) Lmknop(26, 11, 12, switches_[1].view().substr(0, 12), 2, 1);

  if (r_.FreeNail == 1) {
    if (pass_ == 1) rdmsk(zlt2::kInputMasks.view(), kOptionMask);
    for (std::int32_t n = 1; n <= 3; ++n) {
      Lmtein(4 * n + 61, 11, 3, digit_caption(n), 2, key, pass_, 1, hit);
      if (hit == 0 && Mys(11, 4 * n + 61, 1, 3) == 3) hit = 1;
      if (hit == 0 || n == r_.NailOption) continue;
      r_.NailOption = n;
      draw_options();
    }
    if (pass_ == 1) draw_options();
    return Nail::Diameter;
  }

  Lmtein(50, 11, 30, switches_[2].view().substr(0, 30), 2, key, pass_, 1, hit);
  if (hit != 0) {
    r_.ConnectionMode = 1 - r_.ConnectionMode;
    Lmknop(50, 11, 30, switches_[2].view().substr(0, 30), 2, r_.ConnectionMode);
    const std::int32_t row = jump_row();
    // Mode 0 brings the table nail back: its text gives diameter and length again, and a display
    // pass draws the field.
    if (r_.ConnectionMode == 0) {
      table_nail_default();
      rdmsk(zlt2::kInputMasks.view(), kNailListMask);
      pending_ = 2;
      pass_ = 1;
      if (row >= 13 && row <= 15) {
        set_mask_state(1);
        pending_ = 3;
      }
      return Nail::Table;
    }
    // Without a chosen nail the record must not keep the old size. The nail text stays and serves
    // as the default when the switch goes back.
    r_.NailDiameter = 0.0f;
    r_.NailLength = 0.0f;
    Lmfill(13, 2, 3, 40, 2);
    if (row == 14) {
      set_mask_state(1);
      pending_ = 3;
    }
  } else if (pass_ == 1 && r_.ConnectionMode == 1) {
    Lmknop(50, 11, 30, switches_[2].view().substr(0, 30), 2, 1);
  }
  return r_.ConnectionMode == 0 ? Nail::Table : Nail::Leave;
}

Screen2::Nail Screen2::jump_back() {
  Lmgpma(1, 6, saved_row_);
  Lmgpma(1, 7, saved_col_);
  set_mask_state(2);
  // With no key left over, data() takes its default branch and goes on to the mouse step, not to a
  // cursor move.
  code_ = 0;
  return Nail::Leave;
}

Screen2::Nail Screen2::nail_diameter(float t) {
  if (pass_ == 1) rdmsk(zlt2::kInputMasks.view(), kFreeNailMask);
  for (;;) {
    const float value = zl2_number(35, 13, "f3.0", r_.NailDiameter, kHelpFreeNail, pass_, code_);
    if (code_ == kKeyUp) return Nail::ValueLine;
    if (code_ == kKeyDown) return Nail::Lengths;
    if (!key_accepted(code_)) return Nail::Leave;
    if (Undef4(value) == 1) continue;
    // The thickness test needs a material in all three parts; with values entered by hand it is
    // skipped.
    const bool all_materials = r_.PartMaterial[0] != 0 && r_.PartMaterial[1] != 0 && r_.PartMaterial[2] != 0;
    // The thickness t is in metres, so 0.024 is compared as 24 with the least thickness for the
    // typed diameter.
    if (Ird(t) == 1 && all_materials && 1000.0 * double(t) < free_nail_thickness(value, r_.PreDrilled)) {
      Pomoc(-27);
      continue;
    }
    r_.NailDiameter = value;
    return Nail::Lengths;
  }
}

// The two fields in rows 14 and 15 are checked together, so each entry is tested with the stored
// value of the other. Down moves on without the test and without storing.
Screen2::Nail Screen2::nail_lengths(float t) {
  std::int32_t field = coming_back() ? 2 : 1;
  for (;;) {
    float& stored = field == 1 ? r_.NailLength : r_.NailThirdValue;
    const float value = zl2_number(35, 13 + field, "f3.0", stored, kHelpFreeNail, pass_, code_);
    if (code_ == kKeyUp) {
      if (field == 1) return Nail::Diameter;
      field = 1;
      continue;
    }
    if (!key_accepted(code_) && code_ != kKeyDown) return Nail::Leave;
    if (key_accepted(code_)) {
      if (Undef4(value) == 1) continue;
      const float length = field == 1 ? value : r_.NailLength;
      const float third = field == 1 ? r_.NailThirdValue : value;
      if (Ird(t) == 1 && nail_too_short(r_.NailDiameter, length, third, t, nail_length_factor(r_))) {
        Pomoc(-28);
        continue;
      }
      // stored refers straight into the record, so it is written only after both tests have
      // passed.
      stored = value;
    }
    if (field == 1) {
      field = 2;
      continue;
    }
    // Reached after the last field only, so a display pass has drawn both lengths before the
    // cursor is moved.
    const std::int32_t pending = Vypis(pending_, pass_);
    if (pending == 1) return Nail::ValueLine;
    if (pending == 2) return jump_back();
    if (pending == 3) return Nail::Diameter;
    return Nail::Leave;
  }
}

Screen2::Nail Screen2::nail_table() {
  for (;;) {
    // The pending code is taken before the field is shown, because this is the only field of the
    // table nail.
    const std::int32_t pending = Vypis(pending_, pass_);
    if (pending == 1) return Nail::ValueLine;
    if (pending == 2) return jump_back();
    build_nail_list();
    const std::string shown = " " + std::string(r_.NailText.view());
    rt::Chars<10> typed;
    zl2_text(30, 14, 10, std::string_view(shown).substr(0, 10), kHelpNailList, pass_, code_, typed.ref());
    if (code_ == kKeyUp) return Nail::ValueLine;
    if (code_ == kKeyDown) break;
    if (!key_accepted(code_)) return Nail::Leave;
    // The field shows the text with a blank in front, so the first character is dropped before the
    // text is stored and read.
    r_.NailText = typed.view().substr(1);
    read_nail_text(r_.NailText.view(), r_.NailDiameter, r_.NailLength);
    break;
  }
  Lmfill(15, 2, 1, 40, 2);
  return Nail::Leave;
}

// Moves between the nail fields until one returns Leave. The thickness t is worked out once, as
// nothing on this screen changes the parts.
void Screen2::Verb1() {
  const float t = nail_thickness(r_);
  // Mode 2 can be left over from Verb2, which sets it for a dowel without a size. Nails know only
  // 0 and 1, and the toggle needs these.
  if (r_.ConnectionMode >= 2) r_.ConnectionMode = 0;
  if (pass_ == 1) {
    common_frame();
    if (r_.FreeNail == 1) {
      Lmfill(11, 40, 1, 39, 2);
      Lmfill(16, 2, 8, 76, 2);
    } else {
      rdmsk(zlt2::kInputMasks.view(), kTableNailMask);
      if (r_.ConnectionMode == 0) rdmsk(zlt2::kInputMasks.view(), kNailListMask);
    }
  }
  Nail at = Nail::ValueLine;
  // From below, the last field of the current nail comes first. In mode 1 there is none, so the
  // value line is entered.
  if (coming_back()) {
    if (r_.FreeNail == 1) {
      at = Nail::Lengths;
    } else if (r_.ConnectionMode == 0) {
      at = Nail::Table;
    }
  }
  for (;;) {
    switch (at) {
      case Nail::ValueLine:
        Vbline(kHelpValueLine);
        if (code_ == kKeyPgDn || code_ == kKeyUp || code_ == kKeyEsc || code_ == kKeyPgUp) return;
        at = Nail::Switches;
        break;
      case Nail::Switches: at = nail_switches(); break;
      case Nail::Diameter: at = nail_diameter(t); break;
      case Nail::Lengths: at = nail_lengths(t); break;
      case Nail::Table: at = nail_table(); break;
      case Nail::Leave: return;
    }
  }
}

// ---- special dowels -------------------------------------------------------------------

void Screen2::Verb2() {
  if (pass_ == 1) {
    common_frame();
    rdmsk(zlt2::kInputMasks.view(), kDowelMask);
    // The size field exists only for a type other than 0; its mask is read later if the user then
    // chooses such a type.
    if (r_.DowelType != 0) rdmsk(zlt2::kInputMasks.view(), kDowelSizeMask);
  }
  enum class D { ValueLine, Type, Size, Leave };
  D at = D::ValueLine;
  if (coming_back()) at = r_.DowelType != 0 ? D::Size : D::Type;
  while (at != D::Leave) {
    if (at == D::ValueLine) {
      Vbline(kHelpDowel);
      const bool leave = code_ == kKeyPgDn || code_ == kKeyUp || code_ == kKeyEsc || code_ == kKeyPgUp;
      at = leave ? D::Leave : D::Type;
      continue;
    }
    if (at == D::Type) {
      // Type 0 has no size field, where the pending code would otherwise be taken, so it is taken
      // here.
      if (r_.DowelType == 0) {
        const std::int32_t pending = Vypis(pending_, pass_);
        if (pending >= 1 && pending <= 3) {
          at = D::ValueLine;
          continue;
        }
      }
      build_dowel_type_list();
      rt::Chars<1> typed;
      zl2_text(25, 10, 1, r_.DowelLetter.view(), kHelpDowel, pass_, code_, typed.ref());
      if (code_ == kKeyUp) {
        at = D::ValueLine;
        continue;
      }
      if (code_ == kKeyDown) {
        at = D::Size;
        continue;
      }
      if (!key_accepted(code_)) {
        at = D::Leave;
        continue;
      }
      const char letter = typed.view()[0];
      // The letters C, D and E are refused while a part is hardwood, and the field is asked again.
      if (zl2_any_hardwood(r_) && (letter == 'C' || letter == 'D' || letter == 'E')) {
        Pomoc(-34);
        continue;
      }
      if (letter != r_.DowelLetter.view()[0]) {
        const std::int32_t type = Dowtyp(letter);
        // A new type starts with its first listed size, since the old size may not exist for it.
        // The same letter again keeps the size.
        if (type != 0) r_.DowelSize = kDowels[static_cast<std::size_t>(type - 1)].size[0];
        if (r_.DowelType == 0 && type != 0) rdmsk(zlt2::kInputMasks.view(), kDowelSizeMask);
        r_.DowelLetter = std::string(1, letter);
        r_.DowelType = type;
      }
      at = D::Size;
      continue;
    }
    // The size of the type; "X" has none.
    if (r_.DowelType < 1 || r_.DowelType > 5) {
      Lmfill(11, 4, 1, 40, 2);
      at = D::Leave;
      continue;
    }
    const std::int32_t pending = Vypis(pending_, pass_);
    if (pending >= 1 && pending <= 3) {
      at = D::ValueLine;
      continue;
    }
    build_dowel_size_list(r_.DowelType);
    const float value = zl2_number(24, 11, "f3.0", r_.DowelSize, kHelpDowel, pass_, code_);
    if (code_ == kKeyUp) {
      at = D::Type;
      continue;
    }
    if (!key_accepted(code_)) {
      at = D::Leave;
      continue;
    }
    const std::int32_t size = rounded(value);
    const DowelSizes& d = kDowels[static_cast<std::size_t>(r_.DowelType - 1)];
    // Size 0 is accepted although no list need hold it; it ends as mode 2 below.
    bool listed = size == 0;
    for (std::int32_t i = 0; i < d.count; ++i) listed = listed || d.size[static_cast<std::size_t>(i)] == float(size);
    if (!listed) {
      Belmsk(1);
      continue;
    }
    r_.DowelSize = static_cast<float>(size);
    at = D::Leave;
  }
  // Every way out of the loop passes here, so the mode always fits the letter and size as stored:
  // 1 for X, 2 for size 0, otherwise 0.
  if (r_.DowelLetter.view()[0] == 'X') {
    r_.ConnectionMode = 1;
  } else {
    r_.ConnectionMode = Ird(r_.DowelSize) == 0 ? 2 : 0;
  }
}

// ---- bolts and dowels -----------------------------------------------------------------

void Screen2::Verb3() {
  // Only type 5 has a third part of its own to ask for.
  const std::int32_t parts = r_.SectionType == 5 ? 3 : 2;
  bool without_material = false;
  for (std::int32_t n = 1; n <= parts; ++n) without_material |= r_.PartMaterial[static_cast<std::size_t>(n - 1)] == 0;
  if (pass_ == 1) {
    common_frame();
    rdmsk(zlt2::kInputMasks.view(), kBoltMask);
    if (without_material) {
      Lmprin(1, 2, 4, 13, 25, msktxt(1).view(), 1);
      for (std::int32_t n = 1; n <= parts; ++n) {
        // Row 12 + n is that of the value field of part n, which is drawn at 11 + field with field
        // = 1 + n.
        if (r_.PartMaterial[static_cast<std::size_t>(n - 1)] == 0) Lmprin(1, 2, 35, 12 + n, 35, msktxt(n + 1).view(), 1);
      }
    }
  }
  // Fields: 0 the value line, 1 the diameter, 1 + n the value of part n.
  std::int32_t field = coming_back() ? 1 : 0;
  // Finds the next field of a part without a material, in the direction of step. With two parts
  // and a material in part 1 only, a start at 2 gives 3; a start at 4 gives parts + 2 = 4, which
  // ends the loop. Going back, it ends at the diameter, field 1.
  auto part_field = [&](std::int32_t from, std::int32_t step) {
    for (std::int32_t f = from; f >= 2 && f <= parts + 1; f += step) {
      if (r_.PartMaterial[static_cast<std::size_t>(f - 2)] == 0) return f;
    }
    return step > 0 ? parts + 2 : 1;
  };
  while (field <= parts + 1) {
    if (field == 0) {
      Vbline(kHelpValueLine);
      if (code_ == kKeyPgDn || code_ == kKeyUp || code_ == kKeyEsc || code_ == kKeyPgUp) break;
      field = 1;
      continue;
    }
    if (field == 1) {
      const float value = zl2_number(28, 11, "f4.1", r_.BoltDiameter, kHelpBolt, pass_, code_);
      if (code_ == kKeyUp) {
        field = 0;
        continue;
      }
      if (code_ == kKeyDown) {
        field = part_field(2, 1);
        continue;
      }
      if (!key_accepted(code_)) break;
      // A diameter of 0 is allowed and leads to mode 1 at the end; any other must lie between 8
      // and 30.
      if (Ird(value) != 0 && (value < 8.0f || value > 30.0f)) {
        Belmsk(1);
        continue;
      }
      const float t = bolt_thickness(r_);
      // The parts must be at least three diameters thick: a diameter of 12 needs 36, so t = 0.030,
      // taken as 30, is refused.
      if (Ird(t) == 1 && 1000.0 * double(t) < 3.0 * double(value)) {
        // The parts are too thin: the diameter as it was, in both words.
        Pomoc(-35);
        continue;
      }
      r_.BoltDiameter = value;
      // Both forms of the diameter are written together, so they cannot differ.
      r_.BoltDiameterInt = rounded(value);
      field = part_field(2, 1);
      continue;
    }
    const auto p = static_cast<std::size_t>(field - 2);
    const float value = zl2_number(55, 11 + field, "f8.2", r_.BoltPartValue[p], kHelpBolt, pass_, code_);
    if (code_ == kKeyUp) {
      field = part_field(field - 1, -1);
      continue;
    }
    if (code_ == kKeyDown) {
      field = part_field(field + 1, 1);
      continue;
    }
    if (!key_accepted(code_)) break;
    if (Ird(value) != 1) {
      Belmsk(1);
      continue;
    }
    r_.BoltPartValue[p] = value;
    field = part_field(field + 1, 1);
  }
  // In types 1 to 4 part 3 is part 1 again, so it takes over the value entered there.
  if (r_.SectionType != 5 && r_.PartMaterial[2] == 0) r_.BoltPartValue[2] = r_.BoltPartValue[0];
  if (Ird(r_.BoltDiameter) == 0) r_.ConnectionMode = 1;
}

std::int32_t Screen2::run() {
  Eas();
  pass_ = 1;
  pending_ = 0;
  redraw_ = 1;
  code_ = 4;
  rdmsk(zlt2::kInputMasks.view(), kTypeMask);
  rdmsk(zlt2::kInputMasks.view(), kNailCaptionMask);
  // The switch captions are copied while their mask is the last one read; the data masks that
  // follow would replace them.
  for (std::int32_t i = 1; i <= 3; ++i) switches_[static_cast<std::size_t>(i - 1)] = msktxt(i);
  float width = 0.0f, height = 0.0f;
  Zl2min(r_.SectionType, r_.PartB1, r_.PartB2, r_.PartB3, r_.PartH1, r_.PartH2, r_.PartH3, width, height);
  // The smallest width and height are needed in metres, so the result of Zl2min is multiplied by
  // 0.01: 12 becomes 0.12.
  r_.MinPartB = static_cast<float>(double(width) * 0.01);
  r_.MinPartH = static_cast<float>(double(height) * 0.01);
  // The first pass shows the data screen at once.
  Step at = Step::Data;
  while (at != Step::Leave) {
    switch (at) {
      case Step::Type: at = type_field(); break;
      case Step::Data: at = data(); break;
      case Step::Mouse:
        // A click on the type field returns to it; without one the screen goes on to the end step.
        if (Mys(4, 25, 4, 15) == 3) {
          set_mask_state(1);
          at = Step::Type;
        } else {
          at = Step::End;
        }
        break;
      case Step::End: at = end_step(); break;
      case Step::Leave: break;
    }
  }
  // Whichever way the screen was left, a free nail ends with mode 0.
  if (r_.ConnectionType == 1 && r_.FreeNail == 1) r_.ConnectionMode = 0;
  return code_;
}

}  // namespace

void Zl2_5(std::int32_t& code) {
  Screen2 screen(arb1_zlt2);
  code = screen.run();
}

}  // namespace tes
