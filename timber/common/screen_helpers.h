// Small screen helpers of the timber input programs: mouse hit tests over text cells,
// captions in framed boxes, the table frame of a page, saved jump targets and the status
// window of the listing step. All positions are text cells of the 80 x 25 mask area.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace tes {

// 1 without an event; 2 for an event outside the rectangle (or no pointer event, or, for
// Mys, a cleared status-line flag); 3 when the pointer cell lies inside it. Mys uses the
// pointer row and column words, Mys2 the pointer's pixel position turned into cells.
std::int32_t Mys(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns);
std::int32_t Mys2(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns);

// The first n characters of text centred in a framed box of width cells (3 to 80, at least n).
void Lmtext(std::int32_t row, std::int32_t column, std::int32_t width, std::int32_t n, std::string_view text);
// width characters of text in a framed box, the text in palette slot `colour`.
void Lmtxbx(std::int32_t colour, std::int32_t row, std::int32_t column, std::int32_t width, std::string_view text);

// Three nested outlines round rows row..end_row, columns column..end_column, and unless
// no_scroll is set a scroll bar in column end_column - 1 whose hit code goes to hit.
void Lmtumr(std::int32_t row, std::int32_t end_row, std::int32_t column, std::int32_t end_column,
            std::int32_t no_scroll, std::int32_t& hit);

// Takes entry k (1 to `choices`) of the open pull-down list out of choice: disabled, and
// its number no longer shown in the list's value column. The jump pages of the input
// programs use it for the pages not reached yet.
void disable_list_entry(std::int32_t k, std::int32_t choices);

// Mode 1 keeps the jump-target row and column in slot 1..5; mode 2 asks for a redraw,
// clears the cursor words and the clock mode, and restores the slot's jump target.
void Savepos(std::int32_t mode, std::int32_t slot);
// The slots back at their start values (a new run).
void reset_saved_positions();

// The question on a record of an older numbering: keeps the jump target (slot 2) and the
// graphics image (slot 2), draws mask 317 of the mask file with the framed window of its
// header parameters 5 to 8 and mask 318 into it, runs `convert`, waits at the status line's
// end field for a key code other than 2, 4 and 5, restores image and jump target and
// returns that code (3: the user refused).
std::int32_t ask_renumbering(std::string_view mask_file, const std::function<void()>& convert);

// Status window of the listing step. line 0 (or anything but 1 to 3): draws the window with
// the mask from the mask file, the position name and text on row 10, and sets line to 1;
// line 1 or 2: text on row line + 9; line 3: clears row 11.
void Listwin(std::string_view mask_file, std::int32_t mask, std::string_view text, std::int32_t& line);

}  // namespace tes
