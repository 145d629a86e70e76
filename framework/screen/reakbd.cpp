// Event reader of the line editor: waits for one key or mouse event, runs the frame
// window's commands that arrive as events (paste, temporary save, project change, load
// transfer) and the clicks on the status line and on lists, and gives the key code.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/screen/field_draw.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "incl/tes_mqw.h"
#include "ostrel/files.h"
#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr std::int32_t kEnter = 13;

char decimal_separator() {
  if (field_hooks().decimal_separator) return field_hooks().decimal_separator();
  char c = '.';
  ostrel::punkt_line(c);
  return c;
}

// Reads a pasted number (list-directed). False for a text that is no number, for NaN and
// infinity, and for a number the field cannot hold: beyond 1e9 in an I field, beyond
// single precision in an F or E field.
bool read_pasted_number(std::string text, double& v) {
  const char sep = decimal_separator();
  if (sep != '.') {
    for (char& c : text) {
      if (c == sep) c = '.';
    }
  }
  v = 0.0;
  const rt::Item items[] = {rt::item(v)};
  rt::FpGuard guard;
  if (rt::len_trim(text) == 0 || !rt::read_internal_list(text, items).ok()) return false;
  if (!std::isfinite(v)) return false;
  if (mskcom.int_field == 1) return std::fabs(v) <= 1e9;
  return std::fabs(v) <= 3.4028234663852886e38;
}

// Puts the clipboard text into the field: blanked, then filled up to the text's end or the
// field's length; control characters become blanks.
void fill_field(rt::CharsRef text, std::int32_t length, std::string_view from) {
  const std::size_t n = std::min(static_cast<std::size_t>(length), text.size());
  text.sub(1, n).blank();
  for (std::size_t i = 0; i < n && i < from.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(from[i]);
    text[i] = c <= ' ' ? ' ' : static_cast<char>(c);
  }
}

void paste(rt::CharsRef text, std::int32_t length, std::string_view exchange1252) {
  std::string clip(exchange1252.substr(0, std::min<std::size_t>(exchange1252.size(), 80)));
  clip = clip.substr(0, clip.find('\0'));
  clip = rt::cp1252_to_cp850(clip);
  if (mskcom.text_field == 1) {
    fill_field(text, length, clip);
  } else {
    double v = 0.0;
    if (!read_pasted_number(clip, v)) return;
    rt::Chars<20> shown;
    const std::string fmt = load_field.format.trimmed();
    rt::Status st;
    if (mskcom.int_field == 1) {
      std::int32_t iv = static_cast<std::int32_t>(std::lround(v));
      const rt::Item items[] = {rt::item(iv)};
      st = rt::write_internal(shown.ref().sub(1, static_cast<std::size_t>(length)), fmt, items);
    } else {
      float fv = static_cast<float>(v);
      const rt::Item items[] = {rt::item(fv)};
      st = rt::write_internal(shown.ref().sub(1, static_cast<std::size_t>(length)), fmt, items);
    }
    if (!st.ok()) return;
    fill_field(text, length, shown.view());
  }
  mskcom.first_key = -1;
  field_show(text.view(), length, 5, 6);
}

bool in_list_kinds(std::int32_t button) {
  const std::int32_t k = mpull.kind;
  if (mpull.open_flag == 0) return false;
  return (k >= 1 && k <= 3) || k == 5 || (k == 4 && button == 1);
}

bool in_own_field() {
  return maske.cursor_row == mskcom.field_row && maske.cursor_col >= mskcom.field_col &&
         maske.cursor_col <= mskcom.field_end;
}

// Whether the reader waits for the next event or gives its key code.
enum class Next { Wait, Give };

// The mouse state kept from one call to the next: the button of the last event and the list
// entry chosen while the button is held.
std::int32_t g_held_item = 0;
std::int32_t g_prev_button = 0;

// The state of one call: the key code it gives, the field and the copy source.
struct Reader {
  std::int32_t& key;
  rt::CharsRef text;
  std::int32_t length;
  rt::Chars<80> exchange;

  Next give(std::int32_t code) {
    key = code;
    return Next::Give;
  }
  Next command(std::int32_t kind);
  Next mouse();
  Next status_line_click();
  Next list_item_click(std::int32_t item);
  Next keyboard(std::int32_t scan, std::int32_t character, std::int32_t kind);
};

// The frame window's commands: project change, temporary save, paste, load transfer.
Next Reader::command(std::int32_t kind) {
  if (kind == kEvProject) {
    tes_mqw.project_changed = 1;
    maske.scan_code = 27;
    return give(27);
  }
  if (kind == kEvTempSave) {
    field_hooks().temp_save();
    field_hooks().lbpos(3);
    return Next::Wait;
  }
  if (kind == kEvPaste) {
    paste(text, length, exchange.view());
    maske.scan_code = kEnter;
    return give(kEnter);
  }
  if (kind == -88 || kind == -89) {
    load_field.sign = kind == -88 ? 1 : -1;
    maske.scan_code = kEnter;
    return give(kEnter);
  }
  return Next::Wait;
}

// A mouse event: the list's thumb, the status line, the open list, the field itself or a
// click elsewhere that leaves the field in jump mode.
Next Reader::mouse() {
  if (maske.mouse_mode <= 0) return Next::Wait;
  std::int32_t dx = 0, dy = 0, button = 0;
  Lmdrag(dx, dy, button);
  const bool fresh = button != 0 && g_prev_button == 0;
  g_prev_button = button;
  maske.status_redraw = button;
  const std::int32_t bottom = maske.area_bottom, right = maske.area_right;
  maske.cursor_row = static_cast<std::int32_t>(25.0 * maske.mouse_y / (bottom + 1) + 1.0);
  maske.cursor_col = static_cast<std::int32_t>(80.0 * maske.mouse_x / (right + 1) + 1.0);
  if (mpull.thumb_drag != 0) {
    list_thumb_drag(dy, button, text, length);
    return mpull.reentry > 0 ? give(0) : Next::Wait;
  }
  if (button == 0) {
    g_held_item = 0;
    return Next::Wait;
  }
  if (maske.cursor_row == 25) return fresh ? status_line_click() : Next::Wait;
  if (in_list_kinds(button)) {
    if (fresh && list_bar_press(text, length)) return mpull.reentry > 0 ? give(0) : Next::Wait;
    std::int32_t hit = 0, item = 0;
    Lmpulc(hit, item);
    if (hit != 0) return list_item_click(item);
  }
  if (button >= 2) return give(kEnter);
  if (!fresh) return Next::Wait;
  if (in_own_field()) {
    // A click into the field being edited puts the cursor there.
    field_part(text.view(), std::clamp(mskcom.cursor, 1, length), 1, 5, 6);
    mskcom.cursor = maske.cursor_col - mskcom.field_col + 1;
    return Next::Wait;
  }
  maske.mask_state = kMaskJump;
  mskcom.result = jump_result();
  return give(0);
}

// A fresh click on the status line: the clock, the page button, the end-of-mask button.
Next Reader::status_line_click() {
  const std::int32_t c = maske.cursor_col;
  if (c <= 10) {
    maske.clock_mode = maske.clock_mode == 0 ? 1 : 0;
    maske.clock_shown = -1;
    Lmtime();
    return Next::Wait;
  }
  if (c <= 70) return Next::Wait;
  if (c <= 75) {
    maske.scan_code = 73;
    return give(0);
  }
  maske.mask_state = kMaskJump;
  mskcom.result = 1;
  return give(0);
}

// A click on an entry of the open list; an entry is chosen once while the button is held.
Next Reader::list_item_click(std::int32_t item) {
  if (item == g_held_item) return Next::Wait;
  g_held_item = item;
  if (list_choose_item(item, false, text, length)) return give(kEnter);
  // The choice scrolled the list: the page code refills it first.
  if (mpull.reentry > 0) return give(0);
  return Next::Wait;
}

// A key: the close box, the tab key, a character (Enter chooses in an open list) or a
// function key.
Next Reader::keyboard(std::int32_t scan, std::int32_t character, std::int32_t kind) {
  maske.scan_code = scan;
  if (kind == 1 && character == 0 && scan == 27) return give(27);  // the close box
  if (kind == 3 && scan == 9) return give(9);
  if (kind == 1) {
    key = character;
    if (key == kEnter && mpull.open_flag != 0 && mpull.kind >= kChoiceList && mpull.kind <= kPositionsOnly) {
      std::int32_t hit = 0, item = 0;
      Lmpulc(hit, item);
      if (hit != 0) {
        if (list_choose_item(item, true, text, length)) return Next::Give;
        if (mpull.reentry > 0) return give(0);
        return Next::Wait;
      }
    }
    return Next::Give;
  }
  if (kind == 2) maske.key_code = scan;
  return give(0);
}

}  // namespace

void Reakbd(std::int32_t& key, rt::CharsRef text, std::int32_t length) {
  if (maske.mask_state == kMaskJump) maske.mask_state = kMaskPlain;
  Reader r{key, text, length, {}};
  // The copy source of the frame window: the field's text with a zero byte after it.
  const std::size_t n = std::min<std::size_t>(std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), text.size()), 80);
  r.exchange = text.view().substr(0, n);
  if (n < 80) r.exchange[n] = '\0';
  maske.hot_row = mskcom.field_row;
  maske.hot_col = mskcom.field_col;

  for (;;) {
    Lmtime();
    if (mpull.reentry > 0 && mpull.reentry != 1000) {
      Lmpscr(0, text, length);
      if (mpull.reentry > 0 && mpull.reentry != 1000) {
        key = 0;
        return;
      }
    }
    std::int32_t scan = 0, character = 0, kind = 0;
    PumpWinMessages(scan, character, kind, r.exchange.ref());
    Next next = Next::Wait;
    if (kind == kEvMouse) {
      next = r.mouse();
    } else if (kind >= 1 && kind <= 3) {
      next = r.keyboard(scan, character, kind);
    } else {
      next = r.command(kind);
    }
    if (next == Next::Give) return;
  }
}

}  // namespace tes
