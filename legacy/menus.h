// Menus of catalogue texts, the selection page of stored names and the title of the
// listing window (window 8).
//
// Texts are catalogue numbers (see the text catalogue); rows and columns are text cells of
// the 80 x 25 screen counted from 1.
#pragma once

#include <cstdint>
#include <string_view>

namespace tes {

// Fills the open pull-down list (`mpull`) with the catalogue texts |first| to last. A
// negative first adds a last entry "Ende der Eingabe" and returns with first = |first|.
// Each entry is one blank followed by its text; entries whose word after NAV is 0 are
// numbered after the longest text. Texts reading "ja", " ja" or "nein" become a yes/no
// menu (" JA "/"NEIN" ended by 0x00, no numbers). At most 25 entries are filled; the
// width is measured over the whole range. Mode 1 only measures: it sets `mpull.item_width`
// and `mpull.yes_no` and leaves the entries alone.
void Mentxt(std::int32_t& first, std::int32_t last, std::int32_t mode);

// Selection page of the stored names `paracm.CV(first..last)` (callers pass first = 1):
// title and prompt are catalogue numbers. On entry current is the entry before the
// proposal; on return it holds the number typed last, or the proposal. `paracm.NAV`
// tells how the page was left (3 cancel, 5 page back, else accepted).
void Lopmsk(std::int32_t first, std::int32_t& current, std::int32_t last, std::int32_t title,
            std::int32_t prompt);

// Catalogue text n as the framed title of window 8; any other window, an empty text or one
// over 80 characters does nothing. With a non-blank progress title (`paracm.PRGTIT`) the
// text goes to the batch progress window instead (cut to 25 characters).
void Wrtxti(std::int32_t window, std::int32_t n);

// The shown text (at most 80 characters) in the status box of window 8, drawn with
// Lmprin's `print_mode`: the box frame once after each clearing, the text at the window's
// start column (centred in the box while a listing is written). With a non-blank
// progress title the text goes to the batch progress window instead (cut to 25).
// Wrtxti and the computation's free status texts share it.
void show_listing_status(std::string_view text, std::int32_t print_mode);

// Start column of window 8's title: columns / 4 + column - 4. Other windows: nothing.
void Locate(std::int32_t window, std::int32_t ignored, std::int32_t column);

}  // namespace tes
