// Stepping through the open list: Up and Down, and the choice of an item.
#include <cstdint>

#include "framework/screen/list_util.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"

namespace tes {

namespace {

using lists::shown;

bool more_entries(std::int32_t direction) {
  if (direction < 0) return mpull.first_entry > 1;
  return mpull.first_entry + shown() - 1 < mpull.total_entries;
}

// Scrolls the list by one entry as the arrow at that end would: the pointer goes to the
// arrow's row (the first or last item row).
void scroll_one(std::int32_t direction, rt::CharsRef text, std::int32_t length) {
  maske.cursor_row = direction < 0 ? mpull.list_row : mpull.list_row + shown() - 1;
  Lmpscr(1, text, length);
}

// At the first or last entry: a negative kind stays on its item with a beep (a check
// list keeps it framed); any other list ends the field.
std::int32_t at_end(std::int32_t direction, std::int32_t item) {
  if (mpull.given_kind < 0) {
    Belmsk(1);
    if (lists::check_list() && lists::enabled(item)) lists::frame_item(item, 13);
    return -1;
  }
  return direction < 0 ? 2 : 4;
}

}  // namespace

void Lmchkt(std::int32_t step, std::int32_t start, std::int32_t& item) {
  const std::int32_t n = shown();
  std::int32_t i = start;
  for (std::int32_t pass = 0; pass <= n && n > 0; ++pass) {
    i += step;
    if (i > n || i < 1) {
      if (mpull.given_kind > 0 && mpull.scrolling == 0) {
        item = 0;
        return;
      }
      if (mpull.scrolling != 0) {
        item = i > n ? n : 1;
        return;
      }
      i = i > n ? 1 : n;
    }
    if (lists::enabled(i)) {
      item = i;
      return;
    }
  }
  item = start;
}

std::int32_t list_arrow_key(std::int32_t direction, rt::CharsRef text, std::int32_t length) {
  const std::int32_t end_result = direction < 0 ? 2 : 4;
  if (mpull.open_flag == 0 || mpull.kind < kChoiceList || mpull.kind > kCheckList) return end_result;
  const std::int32_t current = mpull.current;
  if (current == 0 && mpull.given_kind > 0 && mpull.scrolling == 0) return end_result;
  if (mpull.scrolling != 0 && current == (direction < 0 ? 1 : shown())) {
    if (more_entries(direction)) {
      scroll_one(direction, text, length);
      return -1;
    }
    return at_end(direction, current);
  }
  std::int32_t item = 0;
  Lmchkt(direction, current, item);
  if (item == 0) return end_result;
  lists::point_at(item);
  Lmpulb();
  return -1;
}

bool list_choose_item(std::int32_t item, bool by_enter, rt::CharsRef text, std::int32_t length) {
  if (!lists::enabled(item)) return false;
  const std::size_t k = lists::at(item);
  if (lists::check_list()) {
    mpull.item_state[k] = mpull.item_state[k] != 0 ? 0 : 1;
    lists::draw_item(item, mpull.item_state[k] != 0);
    lists::frame_item(item, 13);
    mpull.current = item;
    if (mpull.scrolling != 0 && (item == 1 || item == shown())) {
      const std::int32_t direction = item == 1 ? -1 : 1;
      if (more_entries(direction)) {
        scroll_one(direction, text, length);
        return false;
      }
    }
    if (by_enter) {
      std::int32_t next = 0;
      Lmchkt(1, item, next);
      if (next != 0 && next != item) {
        lists::point_at(next);
        Lmpulb();
      }
    }
    return false;
  }
  mpull.selection = mskcom.text_field != 0 ? static_cast<float>(item) : mpull.item_value[k];
  mpull.list_state = kListChosen;
  return true;
}

}  // namespace tes
