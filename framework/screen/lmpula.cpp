// Opens (draws) or closes the open list.
#include <cmath>
#include <cstdint>

#include "framework/screen/list_util.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"

namespace tes {

namespace {

using lists::at;
using lists::shown;

void place_items() {
  if (mpull.positions_given != 0) return;
  for (std::int32_t i = 1; i <= shown(); ++i) {
    mpull.item_col[at(i)] = mpull.list_col;
    mpull.item_row[at(i)] = mpull.list_row + i - 1;
  }
}

// The screen under the list: the page when the positions are given, else the region of
// the list with its box (and its scroll bar when it scrolls).
void save_or_restore(std::int32_t mode) {
  const std::int32_t width = mpull.item_width;
  if (mpull.scrolling != 0) mpull.item_width = width + 2;
  const std::int32_t count = mpull.item_count;
  mpull.item_count = shown();
  lmpacopd(mode);
  mpull.item_width = width;
  mpull.item_count = count;
}

void draw_check_list() {
  for (std::int32_t i = 1; i <= shown(); ++i) {
    lists::draw_item(i, mpull.item_state[at(i)] != 0);
  }
  if (maske.mouse_mode != 0) return;
  std::int32_t item = 0;
  Lmchkt(1, 0, item);
  mpull.current = item;
  lists::point_at(item);
  if (lists::enabled(item)) lists::frame_item(item, 13);
}

void draw_choice_list() {
  mskcom.hl_value = mpull.selection;
  mpull.highlighted = 0;
  std::int32_t match = 0;
  for (std::int32_t i = 1; i <= shown() && match == 0; ++i) {
    if (mskcom.text_field == 0) {
      if (std::fabs(mpull.item_value[at(i)] - mpull.selection) <= 0.0001f) match = i;
    } else if (static_cast<float>(i) == std::round(mpull.selection)) {
      match = i;
    }
  }
  const bool refused = match != 0 && ((mskcom.text_field == 0 && !lists::enabled(match)) ||
                                      mpull.load_lookup != 0);
  for (std::int32_t i = 1; i <= shown(); ++i) {
    if (i == match && !refused) {
      mpull.highlighted = i;
      mpull.current = i;
      mskcom.hl_value = mpull.item_value[at(i)];
      lists::draw_item(i, true);
    } else {
      lists::draw_item(i, false);
    }
  }
  // A pointer cell over an item when the list opens was not pointed there for this list
  // (an item typed into the last field leaves it on that item): it moves to the cell left
  // of the field, so that Enter takes the field's value.
  std::int32_t hit = 0, under = 0;
  if (maske.mouse_mode != 0) Lmpulc(hit, under);
  if (hit != 0) {
    maske.cursor_row = mskcom.field_row;
    maske.cursor_col = mskcom.field_col - 1;
  }
}

// Box around the item area: slot 2 two pixels outside with inner left and top lines,
// slot 1 three and four pixels outside.
void draw_box() {
  if (shown() <= 0) return;
  const std::int32_t columns = mpull.item_width + (mpull.scrolling != 0 ? 2 : 0);
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0, a = 0, b = 0;
  Lmxypi(mpull.list_col, columns, x1, x2, mpull.list_row, y1, a);
  Lmxypi(mpull.list_col, columns, a, b, mpull.list_row + shown() - 1, a, y2);
  Lmline(x1 - 2, y1 - 2, x2 + 2, y2 + 2, 2, 0);
  Lmline(x1 - 1, y1 - 1, x1 - 1, y2 + 1, 2, 1);
  Lmline(x1 - 1, y1 - 1, x2 + 1, y1 - 1, 2, 1);
  Lmline(x1 - 3, y1 - 3, x2 + 3, y2 + 3, 1, 0);
  Lmline(x1 - 4, y1 - 4, x2 + 4, y2 + 4, 1, 0);
}

}  // namespace

void Lmpula(std::int32_t mode) {
  if (mode <= 0) {
    if (mpull.open_flag == 0) return;
    if (mpull.given_kind > 0) {
      save_or_restore(1);
    } else if (lists::check_list()) {
      lists::frame_item(mpull.current, 11);
    }
    mpull.open_flag = 0;
    if (mpull.list_state > kListClosed) mpull.list_state = kListClosed;
    return;
  }
  if (mpull.kind == kPositionsOnly) {
    place_items();
    return;
  }
  if (mpull.kind < kChoiceList || mpull.kind > kCheckList) return;
  if (mode == 1) mpull.first_entry = 1;
  place_items();
  mpull.scrolling = shown() < mpull.total_entries ? 1 : 0;
  save_or_restore(0);
  mpull.open_flag = 1;
  mpull.current = 0;
  if (mpull.scrolling == 0 && mpull.given_kind < 0 && lists::check_list() && mode == 1) {
    lists::sync_check_bits(1);
  }
  if (lists::check_list()) {
    draw_check_list();
  } else {
    draw_choice_list();
  }
  if (mpull.positions_given == 0) draw_box();
  if (mpull.scrolling != 0 && shown() > 0) {
    std::int32_t thumb = mpull.list_row + 1;
    Lmbalk(-1, thumb, lists::bar_col(), mpull.list_row, mpull.list_row + shown() - 1);
    if (mpull.first_entry < 0) mpull.first_entry = -mpull.first_entry;
    Lmscrb(0);
  }
  mpull.list_state = kListOpen;
  if (mpull.given_kind < 0 && lists::check_list() && mode == 1) save_or_restore(0);
}

}  // namespace tes
