// Block mpull: the open pull-down list, in the system's member order.
//
// Item arrays have 25 places; item k is element k - 1. The check states are bits, 8 per
// byte, item 1 in the most significant bit of byte 1 (check_bits[0]); they cover the
// entries of a scrolled list, not only the shown items.
#pragma once

#include <array>
#include <cstdint>

#include "rt/chars.h"

namespace tes {

inline constexpr int kListItems = 25;
inline constexpr int kCheckEntries = 2048;

// List kinds (Mpull::kind).
inline constexpr std::int32_t kNoList = 0;
inline constexpr std::int32_t kChoiceList = 1;      // a choice list
inline constexpr std::int32_t kChoiceOnlyList = 2;  // a choice list that refuses typing
inline constexpr std::int32_t kNumberedList = 3;    // a digit picks the item
inline constexpr std::int32_t kCheckList = 4;
inline constexpr std::int32_t kPositionsOnly = 5;   // item places only, never drawn or chosen

// States of the open list (Mpull::list_state).
inline constexpr std::int32_t kListClosed = 0;
inline constexpr std::int32_t kListOpen = 1;
inline constexpr std::int32_t kListOverItem = 2;    // the pointer stands over an item
inline constexpr std::int32_t kListChosen = -1;

struct Mpull {
  std::array<rt::Chars<50>, kListItems> item_text;   //  1 captions
  std::array<rt::Chars<50>, kListItems> value_text;  //  2 texts taken into a text field
  std::array<std::uint8_t, kCheckEntries / 8> check_bits{};  //  3 check-list states
  rt::Chars<3> lookup_state;  //  4 load lookup: blank, "L  " or "LL"
  rt::Chars<3> lookup_kind;   //    and the kind text of the field
  std::array<float, kListItems> item_value{};  //  5 number of each item, or value-field code
  float selection = 0.0f;          //  6 current choice; negative = preset by the page
  std::int32_t given_kind = 0;     //  7 kind as given (sign and offset 10 kept)
  std::int32_t kind = 0;           //  8 kind in use: kNoList .. kPositionsOnly
  std::int32_t yes_no = 0;         //  9 1 = the next number field is a yes/no field
  std::int32_t positions_given = 0;  // 10 page code has set item rows and columns
  std::int32_t item_width = 0;     // 11
  std::int32_t item_count = 0;     // 12 items shown (at most 25)
  std::int32_t list_col = 0;       // 13 column of the field the list belongs to
  std::int32_t list_row = 0;       // 14 row of that field
  std::array<std::int32_t, kListItems> item_col{};       // 15
  std::array<std::int32_t, kListItems> item_row{};       // 16
  std::array<std::int32_t, kListItems> item_disabled{};  // 17
  std::array<std::int32_t, kListItems> item_state{};     // 18
  std::int32_t total_entries = 0;  // 19 entries of a scrolled list
  std::int32_t scrolling = 0;      // 20 1 when the entries exceed the item count
  std::int32_t reentry = 0;        // 21 re-entry state of list scrolling
  std::int32_t first_entry = 1;    // 22 entry number of item 1
  std::int32_t thumb_drag = 0;     // 23
  std::int32_t scroll_step = 0;    // 24
  std::int32_t list_state = 0;     // 25 kListClosed, kListOpen, kListOverItem, kListChosen
  std::int32_t highlighted = 0;    // 26 item shown pressed as the field's match
  std::int32_t current = 0;        // 27 item at which keyboard or pointer stands
  std::int32_t help_no = 0;        // 28 help number of the field for F1
  std::int32_t help2 = 0;          // 29 second help word
  std::int32_t load_lookup = 0;    // 30 1 = the field accepts load lookups
  std::array<std::int32_t, 6> further{};  // 31..36 cleared by the reset
  std::int32_t open_flag = 0;      // 37 1 while the list is drawn
};

extern Mpull mpull;

}  // namespace tes
