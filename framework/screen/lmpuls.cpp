// Matching the field's content against the open list, and the pointer over the items.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "framework/screen/list_util.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "rt/units.h"

namespace tes {

namespace {

using lists::at;
using lists::shown;

bool open_choice_list() { return mpull.open_flag != 0 && mpull.kind >= kChoiceList && mpull.kind <= kCheckList; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper_text(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = upper(c);
  return u;
}

// Two digits as "(I2.2)" writes them.
std::string two_digits(std::int32_t v) {
  char b[4];
  std::snprintf(b, sizeof b, "%02d", static_cast<int>(v % 100));
  return b;
}

// The field's number read with the format its text asks for: F with the field length and
// the decimals after the point, else I of the field length. False when it does not read.
bool read_number(std::string_view text, std::int32_t length, float& value) {
  if (length < 1 || length > 99) return false;
  const std::string_view field = text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(length)));
  const std::size_t point = field.find('.');
  if (point != std::string_view::npos) {
    const auto decimals = static_cast<std::int32_t>(length - static_cast<std::int32_t>(point) - 1);
    std::string fmt = "(F00.00)";
    fmt.replace(2, 2, two_digits(length));
    fmt.replace(5, 2, two_digits(decimals));
    float v = 0.0f;
    rt::Item items[] = {rt::item(v)};
    if (!rt::read_internal(field, fmt, items).ok()) return false;
    value = v;
    return true;
  }
  std::string fmt = "(I00)";
  fmt.replace(2, 2, two_digits(length));
  std::int32_t v = 0;
  rt::Item items[] = {rt::item(v)};
  if (!rt::read_internal(field, fmt, items).ok()) return false;
  value = static_cast<float>(v);
  return true;
}

// A match moves the highlight and the pointer to the item; no match takes both back.
void show_match(std::int32_t match) {
  if (match == 0) {
    lists::set_highlight(0);
    lists::point_at_field();
    return;
  }
  lists::set_highlight(match);
  lists::point_at(match);
}

// Item n against the typed text (upper case, cut after its last non-blank, at most 50
// characters): its caption from the value start column, its caption or its value text
// over the typed characters.
bool text_matches(std::int32_t item, std::string_view typed) {
  if (typed.empty()) return false;
  const std::size_t k = at(item);
  const auto width = static_cast<std::size_t>(std::clamp<std::int32_t>(mpull.item_width, 0, 50));
  const auto over = [&](std::string_view candidate) {
    std::string c = upper_text(candidate);
    c.resize(std::max(c.size(), typed.size()), ' ');
    return c.compare(0, typed.size(), typed) == 0;
  };
  const std::int32_t start = lists::value_code(item) / 100;
  if (start >= 1 && start <= 50 && over(mpull.item_text[k].view().substr(static_cast<std::size_t>(start - 1)))) {
    return true;
  }
  return over(mpull.item_text[k].view().substr(0, width)) || over(mpull.value_text[k].view().substr(0, width));
}

}  // namespace

void Lmpuln(std::string_view text, std::int32_t length) {
  if (!open_choice_list()) return;
  float value = 0.0f;
  if (!read_number(text, length, value)) return;
  std::int32_t match = 0;
  for (std::int32_t i = 1; i <= shown() && match == 0; ++i) {
    if (std::fabs(mpull.item_value[at(i)] - value) <= 0.001f) match = i;
  }
  show_match(match);
}

void Lmpuls(std::string_view text, std::int32_t length, std::int32_t item, std::int32_t& found) {
  const std::size_t n = std::min<std::size_t>({text.size(), static_cast<std::size_t>(std::max(length, 0)), 50});
  std::string typed = upper_text(text.substr(0, n));
  typed.resize(rt::len_trim(typed));
  if (item > 0) {
    if (lists::valid(item) && text_matches(item, typed)) found = 1;
    return;
  }
  if (!open_choice_list()) return;
  std::int32_t match = 0;
  for (std::int32_t i = 1; i <= shown() && match == 0; ++i) {
    if (text_matches(i, typed)) match = i;
  }
  show_match(match);
}

void Lmpulc(std::int32_t& hit, std::int32_t& item) {
  hit = 0;
  item = 0;
  for (std::int32_t i = 1; i <= shown(); ++i) {
    const std::size_t k = at(i);
    if (maske.cursor_row == mpull.item_row[k] && maske.cursor_col >= mpull.item_col[k] &&
        maske.cursor_col < mpull.item_col[k] + mpull.item_width) {
      hit = 1;
      item = i;
      return;
    }
  }
}

void Lmpulb() {
  if (mpull.open_flag == 0 || mpull.kind < kChoiceList || mpull.kind > kPositionsOnly) return;
  std::int32_t hit = 0, item = 0;
  Lmpulc(hit, item);
  const std::int32_t current = mpull.current;
  if (mpull.list_state == kListOverItem && item != current) {
    mpull.list_state = kListOpen;
    if (lists::valid(current)) {
      if (lists::check_list() || !lists::enabled(current)) {
        lists::frame_item(current, 11);
      } else if (current != mpull.highlighted) {
        lists::draw_item(current, false);
      }
    }
    if (item == 0 && lists::enabled(mpull.highlighted) && !lists::check_list()) {
      lists::draw_item(mpull.highlighted, true);
    }
  }
  if (mpull.list_state == kListOpen && item != 0) {
    if (lists::valid(current) && current != item && !lists::check_list()) {
      lists::draw_item(current, false);
    }
    if (lists::enabled(item)) {
      if (lists::check_list()) {
        lists::frame_item(item, 13);
      } else {
        lists::draw_item(item, true);
      }
    }
    mpull.list_state = kListOverItem;
  }
  mpull.current = item;
}

}  // namespace tes
