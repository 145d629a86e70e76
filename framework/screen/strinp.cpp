// The line editor: edits one field in place until a key ends it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "framework/screen/field_draw.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "incl/tes_mqw.h"
#include "window/qw.h"

namespace tes {

namespace {

constexpr std::int32_t kConsumed = -1;
constexpr std::int32_t kHelpShown = -2;
constexpr std::int32_t kCharacter = 1000;

// A one-character field shows the edit colours swapped; the swap lasts from the set-up to
// the end of the field, also across the returns of list scrolling.
bool g_swapped = false;

void swap_slots() { std::swap(maske.colour[4], maske.colour[5]); }

bool in_field(std::int32_t row, std::int32_t column) {
  return row == mskcom.field_row && column >= mskcom.field_col && column <= mskcom.field_end;
}

bool own_list() { return mpull.kind != kNoList && mpull.list_row == mskcom.field_row && mpull.list_col == mskcom.field_col; }

// Menu items copy, paste and help during the wait.
void enable_wait_items(bool on, std::int32_t length) {
  const qw::Handle menu = qw::get_menu(qw::frame_window());
  if (menu == 0) return;
  if (!on) {
    for (int c : {kCmdCopy, kCmdPaste, kCmdFieldHelp}) qw::enable_menu_item(menu, c, qw::MF_GRAYED);
    return;
  }
  (void)length;
  if (mpull.help_no != 0 || mpull.help2 != 0) qw::enable_menu_item(menu, kCmdFieldHelp, qw::MF_ENABLED);
  if (mpull.kind == kNoList && mskcom.field_row != 25) {
    qw::enable_menu_item(menu, kCmdCopy, qw::MF_ENABLED);
    std::string clip;
    if (qw::clipboard_get_text(clip) && !clip.empty()) qw::enable_menu_item(menu, kCmdPaste, qw::MF_ENABLED);
  }
}

// Draws the field with its list shown (the edit step without the yes/no toggle).
void show_for_edit(rt::CharsRef work, std::int32_t length) {
  if (mpull.kind >= kChoiceList && mpull.kind <= kCheckList && mskcom.result != kHelpShown) Lmpula(1);
  const std::int32_t kind = mpull.kind;
  if (kind == 4 && !own_list()) mpull.kind = kNoList;
  field_show(work.view(), length, 5, 6);
  mpull.kind = kind;
  if (field_visible(mskcom.field_row)) Lmeumr(mskcom.field_row, mskcom.field_col, length, 1, 2);
}

void frame_slot(std::int32_t length, std::int32_t slot) {
  if (field_visible(mskcom.field_row)) Lmeumr(mskcom.field_row, mskcom.field_col, length, slot, 2);
}

}  // namespace

namespace {

// The steps of the edit.
enum Step { Start, Edit, Redraw, Wait, End, Leave };

// The state of one edit: the field, its text on entry and how the edit goes on. Leave hands
// the field back to the page code without its end (the open list is refilled first).
struct LineEdit {
  rt::CharsRef work;
  const std::string& initial;
  std::int32_t length;
  bool keys_seen = false;
  bool list_end = true;
  std::int32_t& result = mskcom.result;

  Step set_up(std::int32_t cursor_col, std::int32_t field_col, std::int32_t row);
  Step edit();
  Step redraw();
  Step wait();
  Step dispatch();
  Step character();
  void end_of_field();
};

// Set-up: the field's place, the first key and the jump, copy and paste modes of the mask.
Step LineEdit::set_up(std::int32_t cursor_col, std::int32_t field_col, std::int32_t row) {
  mpull.lookup_state.blank();
  mskcom.field_col = field_col;
  mskcom.field_end = field_col + length - 1;
  mskcom.field_row = row;
  mskcom.cursor = cursor_col - field_col + 1;
  mskcom.first_key = mskcom.first_key < 0 ? 2 : 1;
  g_swapped = length == 1;
  if (g_swapped) swap_slots();

  const std::int32_t st = maske.mask_state;
  if ((st == 2 || st == 3) && !in_field(maske.hot_row, maske.hot_col) &&
      !(maske.key_code <= 1 && in_field(maske.cursor_row, maske.cursor_col))) {
    // Jump mode: the field is passed over.
    result = jump_result();
    return End;
  }
  if (st == 3) {
    // Copy: this field's text goes into the copy buffer.
    if (maske.copy_len > 0) {
      text_show(maske.hot_row, maske.hot_col, maske.copy_buffer.view(), maske.copy_len, 6, 5);
    }
    maske.hot_row = maske.cursor_row;
    maske.hot_col = maske.cursor_col;
    maske.copy_buffer = initial;
    maske.copy_len = length;
    maske.copy_kind = mskcom.text_field;
    maske.mask_state = kMaskCopyFilled;
    return Edit;
  }
  if (st == 4) {
    // Paste: the copy buffer goes into this field when it is of the same kind.
    mskcom.first_key = -1;
    maske.mask_state = kMaskPlain;
    if (maske.copy_kind != mskcom.text_field) {
      Belmsk(1);
      return Edit;
    }
    work = std::string_view(maske.copy_buffer.view().substr(0, static_cast<std::size_t>(std::clamp(maske.copy_len, 0, 80))));
    field_show(work.view(), length, 6, 5);
    result = 0;
    show_for_edit(work, length);
    list_match(work.view(), length);
    return Redraw;
  }
  return Edit;
}

// The field with its text on entry; a yes/no field jumped to by a click toggles at once.
Step LineEdit::edit() {
  work = initial;
  if (mpull.yes_no == 1 && maske.mask_state == kMaskJump && !in_field(maske.hot_row, maske.hot_col)) {
    const std::size_t at = static_cast<std::size_t>(std::clamp(mskcom.cursor, 1, length));
    if (work.at1(at) == '1') work.at1(at) = '0';
    else if (work.at1(at) == '0') work.at1(at) = '1';
    maske.mask_state = kMaskPlain;
    result = 0;
    return End;
  }
  show_for_edit(work, length);
  return Redraw;
}

// The cursor and the status line before the next key.
Step LineEdit::redraw() {
  result = 0;
  if (mpull.kind != kChoiceOnlyList) {
    const std::int32_t at = std::clamp(mskcom.cursor, 1, length);
    field_part(work.view(), at, 1, 6, 5);
  }
  Easlin();
  return Wait;
}

// The wait for a key.
Step LineEdit::wait() {
  enable_wait_items(true, length);
  maske.key_code = 0;
  std::int32_t key = 0;
  Reakbd(key, work, length);
  mskcom.key = key;
  enable_wait_items(false, length);
  if (mpull.reentry > 0) {
    if (mpull.load_lookup == 1 && mpull.reentry != 999) {
      std::int32_t answer = 0;
      field_hooks().load_lookup(work, length, answer);
    }
    return Leave;
  }
  keys_seen = true;
  return dispatch();
}

// Dispatch of the key: jump and copy modes, hotkeys, help, the load lookup, the end keys and
// the characters.
Step LineEdit::dispatch() {
  if (maske.mask_state == kMaskJump || maske.mask_state == kMaskCopyRequested) {
    Lmpula(0);
    if (result == 4) {
      field_show(initial, length, 6, 5);
      frame_slot(length, 2);
    }
    if (maske.mask_state == kMaskCopyRequested) maske.copy_buffer = initial;
    list_end = false;
    return End;
  }
  {
    const std::int32_t at = std::clamp(mskcom.cursor, 1, length);
    field_part(work.view(), at, 1, 5, 6);
    frame_slot(length, 1);
  }
  if (mskcom.text_field == 0 && mskcom.key == ',') mskcom.key = '.';
  Lmchkz(work, length);
  // A key that scrolled the open list hands the field back to the page code, which
  // refills the entries before the list is edited again.
  if (mpull.reentry > 0) return Leave;
  if (maske.key_code > 1) {
    // A hotkey: the field is left in jump mode, as after a click elsewhere.
    maske.hot_row = mskcom.field_row;
    maske.hot_col = mskcom.field_col;
    maske.mask_state = kMaskJump;
    result = jump_result();
    Lmpula(0);
    field_show(initial, length, 6, 5);
    frame_slot(length, 2);
    list_end = false;
    return End;
  }
  if (result < 0) {
    if (result == kConsumed) {
      mskcom.first_key = 2;
    } else {
      // After the help window the field is shown again with what was typed.
      show_for_edit(work, length);
    }
    return Redraw;
  }
  if (mpull.load_lookup == 1 && result == 0) {
    mpull.lookup_state.blank();
    std::int32_t answer = 0;
    field_hooks().load_lookup(work, length, answer);
    if (answer == 2) return Redraw;
    if (answer > 0) {
      show_for_edit(work, length);
      return Redraw;
    }
    return End;
  }
  if (result < kCharacter) return End;
  return character();
}

// A character: checked against the field's kind and its list, then put into the text.
Step LineEdit::character() {
  if (mskcom.text_field == 0) {
    if (mskcom.key == ' ') {
      Actbla(work, length, mskcom.cursor);
      return Redraw;
    }
    if (mpull.load_lookup != 1) {
      std::int32_t status = 0;
      Chknum(status);
      if (status != 0) return Redraw;
    }
    if (mpull.kind == kNumberedList) {
      bool taken = false;
      if (mskcom.key >= '0' && mskcom.key <= '9') {
        for (std::int32_t i = 0; i < std::min(mpull.item_count, kListItems); ++i) {
          const auto k = static_cast<std::size_t>(i);
          if (mpull.item_disabled[k] == 0 && std::lround(mpull.item_value[k]) == mskcom.key - '0') taken = true;
        }
      }
      if (!taken) return Redraw;
    }
  }
  if (mskcom.first_key == 1) {
    if (mskcom.text_field == 1) {
      if (length > 1) work.sub(2, static_cast<std::size_t>(length)).blank();
      field_show(work.view(), length, 5, 6);
    } else {
      Actbla(work, length, 1);
    }
    mskcom.first_key = 2;
  }
  Actcha(work, length);
  list_match(work.view(), length);
  Lmpulb();
  if (mpull.load_lookup == 1 && (mskcom.key == 'L' || mskcom.key == 'l')) {
    result = 0;
    std::int32_t answer = 0;
    field_hooks().load_lookup(work, length, answer);
    return End;
  }
  if (mpull.kind == kNumberedList) {
    result = 0;
    return End;
  }
  return Redraw;
}

// End of the field.
void LineEdit::end_of_field() {
  if (list_end) {
    Lmpula(0);
    if (mpull.given_kind == -4 && result != 0 && keys_seen) lmpacopd(1);
  }
  frame_slot(length, 2);
  if (g_swapped) {
    swap_slots();
    g_swapped = false;
  }
  if (maske.mask_state == kMaskPlain) mskcom.first_key = 0;
}

}  // namespace

void Strinp(std::int32_t cursor_col, std::int32_t field_col, rt::CharsRef work, std::string_view initial_in,
            std::int32_t length, std::int32_t row) {
  const std::string initial(initial_in.substr(0, std::min(initial_in.size(), static_cast<std::size_t>(std::max(length, 0)))));
  LineEdit e{work, initial, length};
  Step step = Start;
  if (mpull.reentry > 0) {
    // Resumed after the page refilled a scrolled list: the field is not drawn again.
    work = initial;
    step = (mpull.reentry == 1 || mpull.reentry == 2) ? Redraw : Wait;
  } else {
    step = e.set_up(cursor_col, field_col, row);
  }
  while (step != End && step != Leave) {
    switch (step) {
      case Edit: step = e.edit(); break;
      case Redraw: step = e.redraw(); break;
      case Wait: step = e.wait(); break;
      default: break;
    }
  }
  if (step == End) e.end_of_field();
}

}  // namespace tes
