// The element table routine: one design for every table of the groundwater input chapters
// (layers, soil values, boreholes, triangles, output times, sections, the seven contour
// element kinds and the two fixed-height tables). A chapter describes its table once in an
// ElementTable (mask, columns, row limit, stored row count, buttons, defaults, entry aids,
// limits, checks and plot fields) and calls Element_table, which runs the mask editor row
// by row on the legacy table page (VXMSK2A, tabelle, Vuxtbi, Vuxe03/06/07, Lmtein).
//
// Two modes follow from the stored row count NR (*count):
//   NR = 0  append mode: finishing the last row with Enter appends a row; leaving the table
//           stores the rows before the current one (the empty appended row is dropped);
//           a full table (R rows) sets NR := R and leaves the row.
//   NR > 0  edit mode: the table keeps its length; " EINFG " and " LOE " add and remove
//           rows. Deleting leaves the old last row's values in the slot behind; deleting
//           the only row clears it.
// New-input aids act on a row while the aid condition holds: (code 0 and the table's
// visit flag is 1, the list counters LSTDONE < LSTCUR and the row's SCRMARK is not 0) or
// (the visit flag is 0 and NR is 0).
//
// The routine keeps nothing between calls: every call starts afresh from the description
// and the model, so a chapter may be opened again from the input checks or the mesh while
// another one runs.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "groundwater/aqvo1/chapter_mask.h"
#include "legacy/pages.h"
#include "rt/chars.h"

namespace tes {

// Row limits of the tables.
inline constexpr std::int32_t kTableMaxRows = 20;

// A text of the table's mask: catalogue number, row value (screen row + 2), column.
using TableText = MaskText;

// What a field of the mask is bound to.
inline constexpr std::int32_t kRowNumberField = 0;  // the current row's number (shown only)
inline constexpr std::int32_t kSwitchField = -1;    // the table's own yes/no switch (*switch_value)
inline constexpr std::int32_t kUnboundField = -2;   // nothing: the chapter fills it

// A field of the mask. column is the table column it edits (1..), or one of the three
// bindings above. Choice and yes/no fields carry their menu in menu (first * 1000 + last).
struct TableField {
  std::int32_t kind = 2;      // paracm field kind (2 real, 4 text, 5 choice, 6 row number ...)
  std::int32_t row = 0;       // row value (screen row + 2)
  std::int32_t col = 0;
  const char* format = "";    // "(F8.2)", "(I3)", "(20A1)"; empty for choice and yes/no fields
  std::int32_t column = 1;
  std::int32_t help = 0;      // 0 keeps the table's default help number
  float menu = 0.0f;
};

// A table column: one storage cell per row, real, integer or text (exactly one is set).
// Columns without a field (hidden columns) are moved with their rows on insert and delete.
struct TableColumn {
  std::function<float&(std::int32_t row)> real;
  std::function<std::int32_t&(std::int32_t row)> integer;
  std::function<rt::Chars<80>&(std::int32_t row)> text;
};
TableColumn real_column(std::function<float&(std::int32_t row)> cell);
TableColumn integer_column(std::function<std::int32_t&(std::int32_t row)> cell);
TableColumn text_column(std::function<rt::Chars<80>&(std::int32_t row)> cell);

// Entry aid: after field `field` is entered, column `to` of the same row (next_row false)
// or of the next row takes column `from` of the current row.
struct TableAid {
  std::int32_t field = 0;
  std::int32_t to = 0;
  bool next_row = false;
  std::int32_t from = 0;
};

// Limit of a field: bound 1 lower (message text 2), 2 upper (message text 3).
inline constexpr std::int32_t kLowerBound = 1;
inline constexpr std::int32_t kUpperBound = 2;
struct TableLimit {
  std::int32_t field = 0;
  float value = 0.0f;
  std::int32_t bound = kLowerBound;
};

// A check's verdict: first = 0 accepts; else the message texts first..last (shown with
// Winern and value when with_value), counted with the limit messages unless counted is
// false (an uncounted message repeats until the entry changes or the field is left with a
// navigation key).
struct TableMessage {
  std::int32_t first = 0, last = 0;
  bool counted = true;
  bool with_value = false;
  std::int32_t value = 0;
};

// The geometric checks of the element kinds, on the row's columns 1 to 6:
//   Slope        the line (c1, c2)-(c3, c4) not steeper than 30 degrees in plan; a
//                vertical line (c1 = c3) passes
//   RightOfLeft  c3 greater than c1
//   Edge         the lower edge (c1, c2)-(c3, c4) and the upper edge (c1, c6)-(c3, c5) each
//                at most 30 degrees
//   Connection   no end point of the line equal to an end point of a kind-1 element with
//                exactly one of the two horizontal (only when kind 1 is on and has rows)
//   Custom       the check function decides
enum class TableCheckKind { Slope, RightOfLeft, Edge, Connection, Custom };
struct TableCheck {
  std::int32_t field = 0;  // run after this field was entered with code 0
  TableCheckKind kind = TableCheckKind::Custom;
  std::int32_t first = 0, last = 0;  // message texts (Custom: from the verdict)
  bool counted = true;
  std::function<TableMessage(std::int32_t row)> custom;
};

// How " EINFG " fills the new row.
enum class TableInsert {
  CopyCurrent,   // rows from the new last down to current + 1 take the row above: the
                 // current row is duplicated and the user edits the copy
  CopyPrevious,  // rows from the new last down to max(current, 2) take the row above: the
                 // new row c holds a copy of row c - 1 (row 1 duplicates row 1); row 0 is
                 // never a source
};

struct ElementTable {
  // Mask.
  std::int32_t gw_row = 0, gw_col = 0;  // graphics window (last row, first column); 0 = none
  std::vector<TableText> texts;
  std::vector<TableField> fields;       // entry order = index order
  std::int32_t default_help = 0;
  PagePlot plot;                        // the plan plot (Pkonel), also the mask's redraw routine

  // Rows.
  std::vector<TableColumn> columns;     // column c at index c - 1
  std::int32_t limit = 10;              // row limit R
  std::int32_t* count = nullptr;        // stored row count NR (KCNT(k), NL, NB ...)
  std::int32_t visit = 0;               // index of the table's not-yet-visited flag in VISIT
  bool buttons = true;                  // " EINFG " and " LOE "
  bool row_end = true;                  // false: no append, no buttons after a row
  TableInsert insert = TableInsert::CopyCurrent;

  // New input.
  std::vector<std::pair<std::int32_t, float>> defaults;  // row 1: (column, value); text columns blank
  std::vector<TableAid> aids;
  bool aids_beyond_count = false;       // aids act only on rows beyond NR

  // Checks.
  std::vector<TableLimit> limits;
  std::vector<TableCheck> checks;

  // Plot after these fields (entered with code 0, enabled).
  std::vector<std::int32_t> plot_fields;

  // The table's own yes/no switch (fixed-height tables): while it is 2 every other field
  // is disabled (-1); a changed switch restarts the table with its rows kept.
  std::int32_t* switch_value = nullptr;
  bool first_plot_only_when_on = false; // the first plan plot only while the switch is 1
  bool back_reaches_head = true;        // code 2 may move back to fields outside the rows

  // Chapter hooks: before a field is edited (row, field; sets enabled words that depend on
  // values), and after the values of an entered field were copied back into the row (row,
  // field, navigation code).
  std::function<void(std::int32_t, std::int32_t)> before_field;
  std::function<void(std::int32_t, std::int32_t, std::int32_t)> after_field;
};

// Runs the table. back is set to 1 when the table was left with navigation code 5 (the
// chapter steps back), else 0. The navigation code is left in paracm.NAV: 3 after a
// cancel (the caller returns at once), 5 after a step back, else 0.
void Element_table(ElementTable& table, std::int32_t& back);

// Builds column accessors over the element table of kind k (1..9).
std::vector<TableColumn> element_columns(std::int32_t kind);

}  // namespace tes
