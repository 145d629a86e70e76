// Chapter 4, the soil table: permeability and storage value of each layer, exactly NL rows.
#include <cstdint>

#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/elements.h"
#include "groundwater/aqvo1/layer_tables.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace tes {

// Describes a table over the model's layer arrays, lets Element_table run it, then resets the list
// state for what follows. The accessors return references into aqvocm, so entries land in the
// model directly, and column order (name, LK, LS) fixes the column numbers used below.
std::vector<TableColumn> layer_columns() {
  return {text_column([](std::int32_t r) -> rt::Chars<80>& { return aqvocm.LNAME(r); }),
          real_column([](std::int32_t r) -> float& { return aqvocm.LK(r); }),
          real_column([](std::int32_t r) -> float& { return aqvocm.LS(r); })};
}

// A cancel returns before the reset, so NAV stays 3 and the caller can return at once.
void end_layer_chapter() {
  Paracm& p = paracm;
  if (p.NAV == kNavCancel) return;
  p.NAV = 0;
  p.LSTCUR = 1;
  p.LSTDONE = -1;
  for (std::int32_t s = 1; s <= 100; ++s) p.SCRMARK(s) = kFreeSlot;
}

void Kennwt() {
  ElementTable t;
  t.texts = {{78, 6, 33}, {79, 9, 15}, {80, 10, 15}};
  t.fields = {{.kind = 6, .row = 11, .col = 15, .format = "(I3)", .column = kRowNumberField},
              {.kind = 9, .row = 11, .col = 21, .format = "(24A1)", .column = 1},
              {.kind = 2, .row = 11, .col = 40, .format = "(F15.9)", .column = 2, .help = 36},
              {.kind = 2, .row = 11, .col = 59, .format = "(F8.2)", .column = 3, .help = 37}};
  t.default_help = 20;
  t.columns = layer_columns();
  t.limit = kMaxLayers;
  t.count = &aqvocm.NL;
  t.visit = 17;
  t.buttons = false;
  t.row_end = false;
  t.defaults = {{2, 0.0f}, {3, 0.3f}};
  // Aids and limits count fields, not columns: the row number is field 1, so field 3 edits column
  // 2. Entering LK in row 1 thus offers it to row 2.
  t.aids = {{3, 2, true, 2}, {4, 3, true, 3}};
  t.aids_beyond_count = true;
  t.limits = {{3, 0.0f}, {4, 0.0f}, {4, 1.0f, kUpperBound}};
  std::int32_t back = 0;
  Element_table(t, back);
  // back goes unread: leaving with code 5 ends like a normal finish, with NAV 0.
  end_layer_chapter();
}

}  // namespace tes
