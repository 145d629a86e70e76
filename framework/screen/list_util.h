// Small helpers the list, scroll-bar and table routines share (internal).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"

namespace tes::lists {

// Items the open list shows: the item count held to the 25 places of the arrays.
inline std::int32_t shown() { return std::clamp<std::int32_t>(mpull.item_count, 0, kListItems); }

inline std::size_t at(std::int32_t item) { return static_cast<std::size_t>(item - 1); }

inline bool valid(std::int32_t item) { return item >= 1 && item <= shown(); }

inline bool enabled(std::int32_t item) { return valid(item) && mpull.item_disabled[at(item)] == 0; }

inline bool check_list() { return mpull.kind == kCheckList; }

// First column of the scroll bar beside the items.
inline std::int32_t bar_col() { return mpull.list_col + mpull.item_width; }

inline bool on_bar(std::int32_t column) { return column >= bar_col() && column <= bar_col() + 1; }

// Value-field code of item n: its value for a text field, its state for a number field.
std::int32_t value_code(std::int32_t item);

// Draws item n as a raised or pressed button with its hotkey characters.
void draw_item(std::int32_t item, bool pressed);
// Frame around item n in a slot (13 pointer frame, 11 removes it).
void frame_item(std::int32_t item, std::int32_t slot);
// Puts the pointer cell on item n.
void point_at(std::int32_t item);
// Puts the pointer cell back on the field.
void point_at_field();
// Makes item n (0 none) the highlighted match: the old match is drawn raised.
void set_highlight(std::int32_t item);

// Sets the check state of the shown items from the bits (mode 2) or the bits from the
// states (mode 1), for the window from the first shown entry.
void sync_check_bits(std::int32_t mode);

}  // namespace tes::lists
