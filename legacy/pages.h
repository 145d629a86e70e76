// Pages of the groundwater input chapters: the page editor and its set-up and bookkeeping
// routines, the table frame and the field editor.
//
// A page is described in paracm (incl/paracm.h) by the chapter: texts by catalogue number,
// row value (screen row + 2) and column, fields by kind, row value, column and format. The
// chapter calls Vuxe01, Vuxe04, optionally Vuxtbi and Vuxe05 once, then VXMSK2A in a loop,
// moving CURPOS by the navigation code left in paracm.NAV (code 3 ends the page).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "incl/paracm.h"
#include "rt/chars.h"

namespace tes {

// The page's plot routine: draws the graphics window beside the page (empty when none).
using PagePlot = std::function<void()>;

// One step of the page: row 0 for an ordinary page, else the screen row of the current table
// line; mode 1 on the first call (full draw), 2 afterwards (the field entry switches it);
// rows the line count of the chapter's table. The result is paracm.NAV.
void VXMSK2A(const PagePlot& plot, std::int32_t row, std::int32_t& mode, std::int32_t rows);
// The same step for a page whose real fields are bound to the load-transfer table: load mode
// 0, 1 or 2 (also stored as the load dialog's mode word) and the table indices i, j, k.
void VXMSK2B(const PagePlot& plot, std::int32_t row, std::int32_t& mode, std::int32_t rows,
             std::int32_t ignored, std::int32_t load_mode, std::int32_t i, std::int32_t j, std::int32_t k);

// Field states: n fields get help number help, enabled 1, marks 0 and edited flag kFreeSlot;
// the inverse order is built; window 5 is cleared from the window table.
void Vuxe01(std::int32_t help, std::int32_t n, Paracm::Ints& helps, Paracm::Ints& enabled,
            const Paracm::Ints& order, Paracm::Ints& inverse, Paracm::Ints& marks, Paracm::Ints& edited);
// Bound check after an entry (bound 1 lower, 2 upper): reports a field of kind 1..3 beyond its
// limit with the texts first..last (the first three reports of the counter) and returns it as
// found.
void Vuxe03(std::int32_t bound, std::int32_t first, std::int32_t last, std::int32_t& found, std::int32_t gate,
            std::int32_t field, std::string_view skip, const Paracm::Ints& enabled, const Paracm::Ints& kinds,
            const Paracm::Ints& ivalues, const Paracm::Reals& rvalues, const Paracm::Doubles& dvalues,
            const Paracm::Reals& limits, std::int32_t mode, std::int32_t& counter);
// Field layout copy and widths from the formats; clears the kinds after the field count and
// the graphics-window-enlarged flag.
void Vuxe04();
// Marks each field's area and resets the title flag.
void Vuxe05();
// Table row slots after a line was inserted (direction 1) or removed (-1) at row n.
void Vuxe06(std::int32_t n, std::int32_t direction);
// Moves the display-only integer and text columns below the current line after an insert
// (shift 1) or a removal (-1): lines n of the table, q the current line's screen row, k its
// number.
void Vuxe07(std::int32_t n, std::int32_t q, std::int32_t s, std::int32_t k);
// The library's colour routine of print mode 3: does nothing (it is not the metafile
// writer's Msetfa, which writes a colour record).
void MSETFA(std::int32_t colour);

// Table frame: header from the page's last block of texts, the table area into the current
// mask's header (rdmsk_com) for tabelle, the button bar with " EINFG " and " LOE ". An insert
// or delete column of -1 means the button is not wanted.
void Vuxtbi(std::int32_t& insert_col, std::int32_t& delete_col, std::int32_t& button_row, std::int32_t& entry_row);

// Shows (mode 1) or edits one field of kind 1..14 (21..30 reduced). See vxmsk2.cpp for the
// caller. load_mode -1 means no load table.
void VARAUS(std::int32_t field, std::int32_t row, std::int32_t column, std::int32_t kind, std::int32_t boxes,
            std::int32_t& after, std::int32_t& before, std::int32_t& shown, std::int32_t table_row,
            std::int32_t& mode, std::int32_t& mode_after, std::int32_t rows, std::int32_t load_mode, std::int32_t i,
            std::int32_t j, std::int32_t k);

// ---- helpers shared by the page routines --------------------------------------------------
// Width of a format: the number formed by the digits among its first `look` characters before
// the first of `stops` (other characters are passed over); at most `digits` digits count.
struct FormatWidth {
  std::int32_t width = 0;
  bool real = false;  // an "F" or "E" stood before the stop
};
FormatWidth format_width(std::string_view fmt, std::size_t look, std::string_view stops, std::int32_t digits);
// Catalogue text n and its length (0..80).
struct CatalogueText {
  rt::Chars<81> chars;
  std::int32_t length = 0;
  std::string_view view() const { return chars.view().substr(0, static_cast<std::size_t>(length)); }
};
CatalogueText catalogue_text(std::int32_t n);
// Measures the menu of catalogue texts first..last: its width is left in mpull.item_width;
// true for a yes/no menu. The list's yes/no flag is taken back, since no list is open and a
// flag left standing would make the text writer show every text as "J" or "N".
bool measure_menu(std::int32_t first, std::int32_t last);
// What a field editor is given for a format: the format without its parentheses, "Iw" as "Fw.0" ("(I3)" gives
// "F3.0", "(F10.3)" gives "F10.3").
std::string entry_format(std::string_view fmt);
// First and last catalogue text of a choice field's range value.
void choice_range(float value, std::int32_t& first, std::int32_t& last);

}  // namespace tes
