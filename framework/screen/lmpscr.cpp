// Scrolling of a list that shows fewer items than it has entries.
//
// A scroll is a two-phase hand-over with the page code, which keeps the entries: phase 1
// moves the window (first shown entry), shifts the item images and sets the re-entry
// state; the line editor and the field editor then return at once, the page code puts
// the entries first .. first + count - 1 into the item arrays and calls the same field
// editor again; its event reader calls Lmpscr again, which draws the new items (phase 2)
// and clears the state.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/screen/list_util.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"

namespace tes {

namespace {

using lists::shown;

std::int32_t last_row() { return mpull.list_row + shown() - 1; }

void store_check_states() {
  if (lists::check_list()) lists::sync_check_bits(1);
}

// Moves the window by one scroll: forward (direction 1, new entries at the bottom) or
// back (-1, new entries at the top). On the arrow row the step is one entry (or the
// amount asked for), in the page area half the shown items; at the end of the entries
// nothing moves and the re-entry state is 999.
void scroll(std::int32_t direction, std::int32_t amount) {
  const std::int32_t n = shown();
  const bool forward = direction > 0;
  const std::int32_t room = forward ? mpull.total_entries - mpull.first_entry - n + 1 : mpull.first_entry - 1;
  const bool arrow = maske.cursor_row == (forward ? last_row() : mpull.list_row);
  std::int32_t step = arrow ? (amount > 1 ? std::min(room, amount) : 1) : std::min(room, n / 2);
  if (room < 1) {
    mpull.reentry = 999;
    return;
  }
  step = std::clamp(step, 1, n);
  store_check_states();
  mpull.reentry = forward ? 2 : 1;
  mpull.scroll_step = step;
  mpull.first_entry += forward ? step : -step;
  // The item images that stay move by the step.
  if (step < n) {
    Lmscro(2, forward ? mpull.list_row + step : mpull.list_row, mpull.list_col, n - step, mpull.item_width,
           forward ? -step : step, 0);
  }
  if (forward) {
    mpull.current = std::max(mpull.current - step, 0);
    mpull.highlighted = std::max(mpull.highlighted - step, 0);
  } else {
    if (mpull.current != 0) mpull.current += step;
    if (mpull.highlighted != 0) mpull.highlighted += step;
    if (mpull.current > n) {
      mpull.current = 0;
      mpull.highlighted = 0;
    }
  }
  Lmscrb(0);
}

void phase1(std::int32_t amount) {
  if (mpull.scrolling == 0 || mpull.open_flag == 0 || shown() < 1) return;
  const std::int32_t saved_col = maske.cursor_col;
  if (amount > 0) {
    if (lists::check_list()) lists::frame_item(mpull.current, 11);
    maske.cursor_col = lists::bar_col();
  }
  if (lists::on_bar(maske.cursor_col) && maske.cursor_row >= mpull.list_row && maske.cursor_row <= last_row()) {
    const std::int32_t rows = maske.rows > 0 ? maske.rows : 25;
    const std::int32_t y = maske.area_bottom * maske.cursor_row / rows;
    if (y >= maske.thumb_top && y <= maske.thumb_bottom + 1) {
      mpull.thumb_drag = 1;
      Lmscpf(7);
    } else if (y > maske.thumb_bottom + 1) {
      scroll(1, amount);
    } else {
      scroll(-1, amount);
    }
  }
  if (amount > 0) maske.cursor_col = saved_col;
}

// Item n of the new window matches the field: its text (text fields) or the highlighted
// value (number fields).
bool matches_field(std::int32_t item, rt::CharsRef text, std::int32_t length) {
  if (mskcom.text_field != 0) {
    std::int32_t found = 0;
    Lmpuls(text.view(), length, item, found);
    return found == 1;
  }
  return std::fabs(mpull.item_value[lists::at(item)] - mskcom.hl_value) <= 0.001f;
}

void phase2(rt::CharsRef text, std::int32_t length) {
  const std::int32_t n = shown();
  const std::int32_t step = std::clamp(mpull.scroll_step, 1, std::max(n, 1));
  if (lists::check_list()) lists::sync_check_bits(2);
  const std::int32_t from = mpull.reentry == 1 ? 1 : n - step + 1;
  const std::int32_t to = mpull.reentry == 1 ? step : n;
  const bool from_bar = mpull.thumb_drag != 0 || lists::on_bar(maske.cursor_col);
  if (lists::check_list()) {
    std::int32_t hit = 0, under = 0;
    Lmpulc(hit, under);
    for (std::int32_t i = from; i <= to; ++i) {
      lists::draw_item(i, mpull.item_state[lists::at(i)] != 0 && lists::enabled(i));
      if (i == under && lists::enabled(i)) lists::frame_item(i, 13);
    }
  } else {
    // From the item area the edge item is the one reached by the key or click.
    const std::int32_t reached = from_bar ? 0 : (mpull.reentry == 1 ? 1 : n);
    if (reached != 0 && lists::enabled(reached) && lists::valid(mpull.current) && mpull.current != reached &&
        (mpull.current < from || mpull.current > to)) {
      lists::draw_item(mpull.current, false);
    }
    for (std::int32_t i = from; i <= to; ++i) {
      if (i == reached && lists::enabled(i)) {
        lists::draw_item(i, true);
        mpull.current = i;
        mpull.list_state = kListOverItem;
      } else if (lists::enabled(i) && matches_field(i, text, length)) {
        lists::draw_item(i, true);
        mpull.current = i;
        mpull.highlighted = i;
      } else {
        lists::draw_item(i, false);
      }
    }
  }
  std::int32_t button = 0;
  if (mpull.thumb_drag == 0) Lmtast(button);
  mpull.reentry = 0;
  if (step > 1 && mpull.thumb_drag == 0 && button != 0) Lmtast(button);
}

}  // namespace

void Lmpscr(std::int32_t amount, rt::CharsRef text, std::int32_t length) {
  if (mpull.reentry == 999) {
    mpull.reentry = 0;
    return;
  }
  if (mpull.reentry == 1 || mpull.reentry == 2) {
    phase2(text, length);
    return;
  }
  if (mpull.reentry == 0) phase1(amount);
}

bool list_bar_press(rt::CharsRef text, std::int32_t length) {
  if (mpull.open_flag == 0 || mpull.scrolling == 0 || mpull.reentry != 0) return false;
  if (!lists::on_bar(maske.cursor_col) || maske.cursor_row < mpull.list_row || maske.cursor_row > last_row()) {
    return false;
  }
  Lmpscr(0, text, length);
  return true;
}

void list_thumb_drag(std::int32_t dy, std::int32_t button, rt::CharsRef text, std::int32_t length) {
  if (mpull.thumb_drag == 0) return;
  if (button == 0) {
    mpull.thumb_drag = 0;
    Lmscpf(2);
    maske.mouse_y = (maske.thumb_top + maske.thumb_bottom) / 2;
    return;
  }
  if (dy == 0 || mpull.reentry != 0) return;
  const std::int32_t saved_row = maske.cursor_row;
  maske.cursor_row = dy > 0 ? last_row() : mpull.list_row;
  Lmpscr(std::min(std::abs(dy), shown()), text, length);
  maske.cursor_row = saved_row;
}

}  // namespace tes
