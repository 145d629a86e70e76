// Zl2_1: screen 1 of ZLT2_1, the section type, the dimensions of the parts, their
// materials and the factor on the strength values.
//
// The screen runs as a state machine over its fields (b1 to h3, then each part's material
// number and its class routine), the end step and the page buttons (the five section
// types and the factor). A display pass (pass 1) only draws; a change that needs the
// following fields redrawn sets the pass to 1 and a pending code, which a later field
// takes back (Vypis) to put the cursor where the change wants it.
#include <array>
#include <cstdint>
#include <string>

#include "framework/project/listing.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/arb1_zlt2.h"
#include "rt/units.h"
#include "timber/common/ird.h"
#include "timber/common/pomoc.h"
#include "timber/common/screen_helpers.h"
#include "timber/common/window_image.h"
#include "timber/common/world.h"
#include "timber/zlt2/sketch.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/fields.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

namespace {

constexpr std::int32_t kFrameMask = 310, kFactorMask = 311, kTextMask = 312;
// Help numbers of the fields.
constexpr std::int32_t kHelpDimension = -5, kHelpMaterial = -6, kHelpFactor = -7, kHelpClass = -8;
// Message of a material number that cannot be chosen.
constexpr std::int32_t kMsgMaterial = -40;

// The fields of the screen in their order, then the end step and the page buttons.
enum class At { B1, H1, B2, H2, B3, H3, Mat1, Class1, Mat2, Class2, Mat3, Class3, End, Buttons, Leave };

// Steps by enum order alone and may land on a hidden field; forward_from and back_from add the
// skipping. The order of the enumerators is therefore the cursor order of the screen.
At next_of(At a) { return static_cast<At>(static_cast<int>(a) + 1); }
At prev_of(At a) { return static_cast<At>(static_cast<int>(a) - 1); }

// The dimension fields: column, row and the record field.
struct DimField {
  // The pointer to member lets one routine read, check and store all six dimensions, both at the
  // field and again in end_step.
  std::int32_t column, row;
  float Arb1Zlt2::*field;
};
constexpr std::array<DimField, 6> kDims = {{{50, 6, &Arb1Zlt2::PartB1},
                                             {70, 6, &Arb1Zlt2::PartH1},
                                             {50, 7, &Arb1Zlt2::PartB2},
                                             {70, 7, &Arb1Zlt2::PartH2},
                                             {50, 8, &Arb1Zlt2::PartB3},
                                             {70, 8, &Arb1Zlt2::PartH3}}};

// The message of dimension field i (0 to 5) for the section type.
std::int32_t dimension_message(std::int32_t i, std::int32_t type) {
  // The number depends on the field and the type together: the same H1 gives -20 for type 3 and
  // -21 for the others, while -21 also serves B2.
  switch (i) {
    case 0: return -19;
    case 1: return type == 3 ? -20 : -21;
    case 2: return -21;
    case 3: return type == 2 ? -20 : -19;
    case 4: return -22;
    default: return -23;
  }
}

// Column of part n's material field (and of its value column).
std::int32_t part_column(std::int32_t n) { return 9 * n + 6; }

// Builds a caption such as " 3" by adding n to the character '0', which works for 0 to 9 only.
std::string button_digit(std::int32_t n) { return std::string(" ") + static_cast<char>('0' + n); }

// Each field method handles one visit and returns the field to go to next, and run() loops on
// that. The record r_ is written as soon as a value is accepted, so leaving with Esc does not take
// back earlier entries.
class Screen1 {
 public:
  explicit Screen1(Arb1Zlt2& r) : r_(r) {}
  std::int32_t run();

 private:
  void setup();
  bool type5() const { return r_.SectionType == 5; }
  bool shown(At a) const;
  At dimension(At a);
  At material(At a);
  At part_class(At a);
  At end_step();
  At buttons();
  void Facpop();
  void Matrow(std::int32_t n);
  void Valout(float value, std::int32_t row, std::int32_t n);
  void Typmrk(std::int32_t n, std::int32_t mode);
  void type5_texts(bool show);
  void factor_button();
  std::string factor_caption() const;
  // The class routine of part n; returns the key code it left with.
  std::int32_t Zl2_1s(std::int32_t n, std::int32_t code_in);
  std::int32_t Undfld(std::int32_t n) const;
  At forward_from(At a);
  At back_from(At a);
  // Lines count from 1 to 22, as in the mask, and there is no range check. The texts are copies,
  // so they stay usable while another mask is loaded.
  const rt::Chars<80>& text(std::int32_t line) const { return texts_[static_cast<std::size_t>(line - 1)]; }

  Arb1Zlt2& r_;
  std::array<rt::Chars<80>, 22> texts_{};
  // pass_ is 1 for drawing and 2 for input. pending_ is 1 after a change to type 5 and 2 after a
  // material was set to 0. failing_ is the number of the value, 1 to 6, that end_step found
  // missing, or 0. code_ is the last key and becomes the result of run().
  std::int32_t pass_ = 1, pending_ = 0, failing_ = 0, code_ = 0;
};

// The third part has fields of its own in type 5 only; in the other types end_step fills it from
// the first part.
bool Screen1::shown(At a) const {
  switch (a) {
    case At::B3:
    case At::H3:
    case At::Mat3:
    case At::Class3: return type5();
    default: return true;
  }
}

// Hidden fields are passed over: in type 1, H2 is followed by Mat1 and Class2 by End. The bound at
// End stops the search even when the last fields are hidden.
At Screen1::forward_from(At a) {
  At n = next_of(a);
  while (n < At::End && !shown(n)) n = next_of(n);
  return n;
}

At Screen1::back_from(At a) {
  // B1 is the first enumerator, so prev_of would give a value outside the enum; the cursor goes
  // round to the page buttons instead.
  if (a == At::B1) return At::Buttons;
  At p = prev_of(a);
  while (p > At::B1 && !shown(p)) p = prev_of(p);
  return p;
}

void Screen1::setup() {
  Eas();
  pass_ = 1;
  pending_ = 0;
  failing_ = 0;
  Zeiini();
  // The text mask has to be read last, because msktxt below takes its lines from it.
  rdmsk(zlt2::kInputMasks.view(), kFrameMask);
  rdmsk(zlt2::kInputMasks.view(), kTextMask);
  for (std::int32_t i = 1; i <= 22; ++i) texts_[static_cast<std::size_t>(i - 1)] = msktxt(i);
  Zl2_typ();
  if (type5()) type5_texts(true);
  Lmtueb(12, 9, 24, text(18).view());
  Lmtueb(4, 15, 15, text(19).view());
  Lmtueb(4, 48, 23, text(20).view());
  std::int32_t hit = 0;
  Lmtumr(11, 23, 3, 41, 1, hit);
  factor_button();
  // The buttons stand 8 columns apart, at 6, 14, 22, 30 and 38, and the one of the current type is
  // drawn pressed. buttons() uses the same positions to test for a hit.
  for (std::int32_t n = 1; n <= 5; ++n) Lmknop(8 * n - 2, 5, 3, button_digit(n), 2, n == r_.SectionType ? 1 : 0);
  Typmrk(r_.SectionType, 2);
  Typdim(r_.SectionType);
}

void Screen1::type5_texts(bool show) {
  const std::string blank(36, ' ');
  // Hiding prints blanks over the same cells, so both cases must keep the same position and
  // length.
  Lmprin(1, 2, 43, 8, 36, show ? text(1).view() : std::string_view(blank), 0);
  Lmprin(1, 2, 33, 13, 7, show ? text(17).view() : std::string_view(blank), 0);
}

// The caption of the factor button: text 21 with the factor in characters 31 to 40.
std::string Screen1::factor_caption() const {
  rt::Chars<40> caption = text(21).view();
  rt::Chars<10> value;
  const rt::Item items[] = {rt::item(r_.GlobalFactor)};
  rt::write_internal(value.ref(), "(f6.3)", items);
  std::string out(caption.view());
  // Position 30 counts from 0. The replacement throws if the caption is shorter than 30
  // characters, so it has to keep its full width.
  out.replace(30, 10, value.view());
  return out;
}

void Screen1::factor_button() { Lmknop(4, 23, 38, factor_caption(), 2, r_.FactorFlag); }

// The mode only swaps the last two values: mode 2 gives 15 and 16 and marks the chosen type, mode
// 1 gives 16 and 15 and takes the mark back. A type outside 1 to 5 does nothing, so the old type
// can be passed unchecked.
void Screen1::Typmrk(std::int32_t n, std::int32_t mode) {
  if (n < 1 || n > 5) return;
  Lmchco(6, 8 * n - 4, 4, 6, -4, 2, 3, 3, 17 - mode, 14 + mode);
}

void Screen1::Valout(float value, std::int32_t row, std::int32_t n) {
  rt::Chars<8> shown_value;
  const rt::Item items[] = {rt::item(value)};
  rt::write_internal(shown_value.ref(), "(f8.2)", items);
  Lmprin(1, 2, part_column(n), row, 8, shown_value.view(), 1);
}

// Draws the column of part n from the record. The order of the six values in rows 16 to 21 must
// match the entry fields of Zl2_1s, which use the same rows.
void Screen1::Matrow(std::int32_t n) {
  const auto p = static_cast<std::size_t>(n - 1);
  const std::int32_t material = r_.PartMaterial[p];
  // Materials 0 to 14 have their names in texts 2 to 16. The upper limit matters, as text 17
  // belongs to type5_texts.
  if (material >= 0 && material <= 14) Lmprin(16, 2, 9 * n + 9, 15, 5, text(material + 2).view(), 1);
  // The stress rows are one ahead of the other part arrays: part 1 has index 0 in PartE but row 1
  // here.
  const auto& stress = r_.PartStress[p + 1];
  Valout(r_.PartE[p], 16, n);
  Valout(r_.PartGRed[p], 17, n);
  Valout(stress[0], 18, n);
  Valout(stress[3], 19, n);
  Valout(stress[1], 20, n);
  Valout(stress[6], 21, n);
  // Row 22 holds the class, which is asked only for a part without a material number, so it is
  // blanked here.
  Lmprin(1, 2, part_column(n), 22, 8, "        ", 1);
}

At Screen1::dimension(At a) {
  const auto i = static_cast<std::size_t>(static_cast<int>(a) - static_cast<int>(At::B1));
  const DimField& f = kDims[i];
  const float value = zl2_number(f.column, f.row, "f5.1", r_.*f.field, kHelpDimension, pass_, code_);
  // The keys that move the cursor or leave return before the check, so a value typed with them is
  // not stored. end_step therefore checks the dimensions again.
  switch (code_) {
    case kKeyEsc: return At::Leave;
    case kKeyPgDn: return At::End;
    case kKeyPgUp: return At::Buttons;
    case kKeyUp: return back_from(a);
    case kKeyDown: return forward_from(a);
    default: break;
  }
  if (Minchk(value, 0.0f, dimension_message(static_cast<std::int32_t>(i), r_.SectionType)) == 1) return a;
  r_.*f.field = value;
  return forward_from(a);
}

// Asks for the material number of one part. A number other than 0 fills the part's values through
// zl2mat_part; 0 means that the user enters them in the class routine that follows.
At Screen1::material(At a) {
  const std::int32_t n = a == At::Mat1 ? 1 : a == At::Mat2 ? 2 : 3;
  const auto p = static_cast<std::size_t>(n - 1);
  if (r_.PartMaterial[p] != 0 && pass_ == 1) Matrow(n);
  rdpull(1);
  const float value =
      zl2_number(part_column(n), 15, "f2.0", static_cast<float>(r_.PartMaterial[p]), kHelpMaterial, pass_, code_);
  // The pending code is taken at the material of the last part: part 2 for types 1 to 4, part 3
  // for type 5. It is looked at before the key, so a pending jump wins over the cursor movement.
  const bool consult = (n == 2 && r_.SectionType < 5 && r_.FactorFlag == 0) ||
                       (n == 3 && r_.PartMaterial[2] != 0 && r_.FactorFlag == 0);
  if (consult) {
    const std::int32_t pending = Vypis(pending_, pass_);
    if (pending == 1 || pending == 2) return At::Mat1;
    if (pending == 3) return At::End;
  }
  switch (code_) {
    case kKeyEsc: return At::Leave;
    case kKeyPgDn: return At::End;
    case kKeyPgUp: return At::Buttons;
    case kKeyUp: return back_from(a);
    // Down goes to the class field of the same part even if it has a material; Zl2_1s then hands
    // the key straight back and part_class moves on.
    case kKeyDown: return next_of(a);
    default: break;
  }
  const std::int32_t m = rounded(value);
  if (!zl2_material_known(m)) {
    Pomoc(kMsgMaterial);
    return a;
  }
  if (m != r_.PartMaterial[p]) {
    // The number must be in the record first, because zl2mat_part is given only the record and the
    // part.
    r_.PartMaterial[p] = m;
    zl2mat_part(r_, n);
    if (m != 0) {
      Matrow(n);
    } else {
      // The value fields of the part now have to be drawn, so a display pass follows, and code 2
      // brings the cursor back afterwards.
      pending_ = 2;
      pass_ = 1;
    }
  }
  return next_of(a);
}

At Screen1::part_class(At a) {
  const std::int32_t n = a == At::Class1 ? 1 : a == At::Class2 ? 2 : 3;
  const std::int32_t code = Zl2_1s(n, code_);
  // The key is kept for the next field: Zl2_1s of another part needs it to tell whether the cursor
  // came from below.
  code_ = code;
  switch (code) {
    case kKeyEsc: return At::Leave;
    case kKeyPgDn: return At::End;
    case kKeyPgUp: return At::Buttons;
    // The class field directly follows its own material in the enum and is shown or hidden with
    // it, so prev_of needs no skipping here.
    case kKeyUp: return prev_of(a);
    default: return forward_from(a);
  }
}

std::int32_t Screen1::Zl2_1s(std::int32_t n, std::int32_t code_in) {
  const auto p = static_cast<std::size_t>(n - 1);
  const std::int32_t column = part_column(n);
  // With a material there is nothing to enter. Returning the key unchanged makes the routine
  // transparent, so Up continues to the material and Down to the next part.
  if (r_.PartMaterial[p] != 0) {
    if (pass_ == 1) Matrow(n);
    return code_in;
  }
  if (pass_ == 1) {
    Lmprin(1, 2, 9 * n + 8, 15, 6, "      ", 1);
    Lmprin(1, 2, 5, 22, 10, text(22).view(), 1);
  }
  auto& stress = r_.PartStress[p + 1];
  // Index i here is the number from Undfld less 1, and the field stands in row 16 + i. All three
  // orders have to change together.
  const std::array<float*, 6> values = {&r_.PartE[p], &r_.PartGRed[p], &stress[0], &stress[3], &stress[1], &stress[6]};
  // Entry: coming back lands on the class field, a failed final check on its value.
  std::int32_t i = 0;
  // Index 6 is the class field behind the six values. A failing_ of 3 starts at index 2, which is
  // stress[0]; a failing_ of 1 needs no case, as i is 0 already.
  if (pass_ == 2 && code_in == kKeyUp) {
    i = 6;
  } else if (failing_ >= 2 && failing_ <= 6) {
    i = failing_ - 1;
  }
  std::int32_t code = 0;
  for (;;) {
    if (i < 6) {
      float& stored = *values[static_cast<std::size_t>(i)];
      const float value = zl2_number(column, 16 + i, "f8.2", stored, kHelpMaterial, pass_, code);
      if (code == kKeyUp) {
        // Up on the first value leaves with kKeyUp, which part_class turns into the material
        // field.
        if (i == 0) break;
        --i;
        continue;
      }
      if (code == kKeyDown) {
        // Down passes a value without checking or storing it, so a gap can remain until end_step
        // finds it through Undfld.
        ++i;
        continue;
      }
      if (code == kKeyPgDn || code == kKeyEsc || code == kKeyPgUp) break;
      // The tension stress may be 0; every other value must be positive.
      if ((i == 4 ? Neg15(value) : Undef4(value)) == 1) continue;
      stored = value;
      ++i;
      continue;
    }
    // Code 2 comes from setting a material to 0. It is taken only after the six values have been
    // passed, and the cursor then returns to the first of them.
    if (pending_ == 2) {
      const std::int32_t pending = Vypis(pending_, pass_);
      if (pending == 1 || pending == 2) {
        i = 0;
        continue;
      }
      if (pending == 3) {
        code = kKeyDown;
        break;
      }
    }
    rdpull(2);
    const float value =
        zl2_number(column + 4, 22, "f2.0", static_cast<float>(r_.PartClass[p]), kHelpClass, pass_, code);
    if (code == kKeyUp) {
      i = 5;
      continue;
    }
    if (!key_accepted(code)) break;
    const std::int32_t c = rounded(value);
    if (c < 1 || c > 14) {
      Belmsk(1);
      continue;
    }
    r_.PartClass[p] = c;
    break;
  }
  // Cleared on leaving, so the next visit starts at the first value again.
  failing_ = 0;
  return code;
}

// Returns the number of the first value that fails, or 0 when all six are usable. The tests must
// be those of the entry fields, with 0 allowed for stress[1] only; otherwise end_step would send
// the cursor back to a value the field accepts.
std::int32_t Screen1::Undfld(std::int32_t n) const {
  const auto p = static_cast<std::size_t>(n - 1);
  const auto& stress = r_.PartStress[p + 1];
  if (Undef4(r_.PartE[p]) == 1) return 1;
  if (Undef4(r_.PartGRed[p]) == 1) return 2;
  if (Undef4(stress[0]) == 1) return 3;
  if (Undef4(stress[3]) == 1) return 4;
  if (Neg15(stress[1]) == 1) return 5;
  if (Undef4(stress[6]) == 1) return 6;
  return 0;
}

// Checks the whole screen before it is left forward, since PgDn and Down can pass fields
// unchecked. The first fault returns the field to put the cursor on; Leave is returned only when
// nothing fails, or on Esc.
At Screen1::end_step() {
  __nic();
  Endc(pass_, code_);
  switch (code_) {
    case kKeyUp: return type5() ? At::Class3 : At::Class2;
    case kKeyEsc: return At::Leave;
    case kKeyDown: return At::End;
    case kKeyPgUp: return At::Buttons;
    default: break;
  }
  // Types 1 to 4: the third part is the first one again.
  if (!type5()) {
    // The copy comes before the checks, so the loop over three parts below finds valid data in
    // part 3 for every type.
    r_.PartMaterial[2] = r_.PartMaterial[0];
    r_.PartE[2] = r_.PartE[0];
    r_.PartGRed[2] = r_.PartGRed[0];
    r_.PartG[2] = r_.PartG[0];
    r_.PartStress[3] = r_.PartStress[1];
  }
  for (std::size_t i = 0; i < kDims.size(); ++i) {
    const At a = static_cast<At>(static_cast<int>(At::B1) + static_cast<int>(i));
    if (!shown(a)) continue;
    if (Minchk(r_.*kDims[i].field, 0.0f, dimension_message(static_cast<std::int32_t>(i), r_.SectionType)) == 1)
      return a;
  }
  const std::array<At, 3> materials = {At::Mat1, At::Mat2, At::Mat3};
  const std::array<At, 3> classes = {At::Class1, At::Class2, At::Class3};
  for (std::int32_t n = 1; n <= 3; ++n) {
    const auto p = static_cast<std::size_t>(n - 1);
    // Part 3 of types 1 to 4 is part 1, whose fields take the cursor.
    const std::size_t field = (n == 3 && !type5()) ? 0 : p;
    if (r_.PartMaterial[p] == 0) {
      failing_ = Undfld(n);
      if (failing_ != 0) return classes[field];
    } else if (Ird(r_.PartE[p]) != 1) {
      // A material without a modulus cannot be designed with.
      Pomoc(kMsgMaterial);
      return materials[field];
    }
  }
  // Hardwood forces pre-drilling on here, and the nail switches of screen 2 refuse to change it
  // while a hardwood part exists.
  if (zl2_any_hardwood(r_)) r_.PreDrilled = 1;
  return At::Leave;
}

// Handles the five type buttons and the factor button. After a change to types 1 to 4 the loop
// goes on to the other buttons; a change to type 5 returns at once for a display pass.
At Screen1::buttons() {
  std::int32_t key = 0, hit = 0;
  for (std::int32_t n = 1; n <= 5; ++n) {
    Lmtein(8 * n - 2, 5, 3, button_digit(n), 2, key, pass_, 1, hit);
    // A click on the small picture above a button counts as a hit on the button.
    if (hit == 0 && Mys(6, 8 * n - 4, 4, 6) == 3) hit = 1;
    if (hit == 0 || n == r_.SectionType) continue;
    // The old type is needed after the new button is drawn, to release its button and take back
    // its mark.
    const std::int32_t old = r_.SectionType;
    Lmknop(8 * n - 2, 5, 3, button_digit(n), 2, 1);
    Typmrk(n, 2);
    Typdim(n);
    if (old >= 1 && old <= 5) Lmknop(8 * old - 2, 5, 3, button_digit(old), 2, 0);
    Typmrk(old, 1);
    if (old == 5) {
      // Clears the column of part 3: part_column(3) is 9 * 3 + 6 = 33, and the 8 rows from 15
      // reach the class in row 22.
      Lmfill(15, 33, 8, 8, 2);
      type5_texts(false);
      set_mask_state(1);
    }
    r_.SectionType = n;
    if (n == 5) {
      // Under types 1 to 4 part 3 held a copy of part 1, so its values are set up again before its
      // column is drawn.
      zl2mat_part(r_, 3);
      Matrow(3);
      type5_texts(true);
      pass_ = 1;
      pending_ = 1;
      return At::B1;
    }
  }
  Lmtein(4, 23, 38, factor_caption(), 2, key, pass_, 1, hit);
  if (hit == 0) return At::B1;
  Facpop();
  // Facpop has loaded the factor mask, so the text mask is read in again.
  rdmsk(zlt2::kInputMasks.view(), kTextMask);
  // The flag tells whether the factor differs from 1: 1.000 gives 0 and 0.900 gives 1.
  r_.FactorFlag = Ird(static_cast<float>(double(r_.GlobalFactor) - 1.0)) == 0 ? 0 : 1;
  for (std::int32_t n = 1; n <= (type5() ? 3 : 2); ++n) {
    // Values entered by hand, under material 0, are left as they are; only those derived from a
    // material are worked out again with the new factor.
    if (r_.PartMaterial[static_cast<std::size_t>(n - 1)] == 0) continue;
    zl2mat_part(r_, n);
    Matrow(n);
  }
  factor_button();
  return At::B1;
}

// Asks for the factor in a window over the screen. The mask words 6 and 7 are read before the
// window opens and written back at the end, since the field in the window may change them.
void Screen1::Facpop() {
  std::int32_t row = 0, column = 0;
  Lmgpma(2, 6, row);
  Lmgpma(2, 7, column);
  savwin(1);
  Lmfens(18, 44, 5, 30);
  set_mask_state(1);
  rdmsk(zlt2::kInputMasks.view(), kFactorMask);
  std::int32_t code = 0;
  for (;;) {
    const float value = zl2_number(62, 21, "f6.3", r_.GlobalFactor, kHelpFactor, 2, code);
    // The window has a single field, so Up and Down have nowhere to go and ask again. Any other
    // key that does not accept closes it with the factor unchanged.
    if (code == kKeyUp || code == kKeyDown) continue;
    if (!key_accepted(code)) break;
    if (Undef4(value) == 1) continue;
    r_.GlobalFactor = value;
    break;
  }
  reswin(1);
  Delwin(1);
  set_mask_state(2);
  Lmgpma(1, 6, row);
  Lmgpma(1, 7, column);
}

// Runs the fields until one returns Leave. The result is the last key, from which the caller can
// tell Esc from a normal end.
std::int32_t Screen1::run() {
  setup();
  At at = At::B1;
  while (at != At::Leave) {
    switch (at) {
      case At::B1:
      case At::H1:
      case At::B2:
      case At::H2:
      case At::B3:
      case At::H3: at = dimension(at); break;
      case At::Mat1:
      case At::Mat2:
      case At::Mat3: at = material(at); break;
      case At::Class1:
      case At::Class2:
      case At::Class3: at = part_class(at); break;
      case At::End: at = end_step(); break;
      case At::Buttons: at = buttons(); break;
      case At::Leave: break;
    }
  }
  return code_;
}

}  // namespace

void Zl2_1(std::int32_t& code) {
  Screen1 screen(arb1_zlt2);
  code = screen.run();
}

}  // namespace tes
