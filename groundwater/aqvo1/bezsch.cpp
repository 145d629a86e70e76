// Chapter 1, the layer table: the layer names, one row per layer; the rows entered fix the
// number of layers NL. A layer's row holds its name, its two soil values and the depth of
// its lower boundary at every borehole; inserting and deleting rows moves all of them.
#include <algorithm>
#include <cstdint>

#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/elements.h"
#include "groundwater/aqvo1/layer_tables.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace tes {

void Bezsch() {
  Aqvocm& m = aqvocm;
  ElementTable t;
  t.texts = {{76, 6, 25}, {77, 8, 17}};
  t.fields = {{.kind = 6, .row = 10, .col = 23, .format = "(I3)", .column = kRowNumberField},
              {.kind = 4, .row = 10, .col = 41, .format = "(20A1)", .column = 1}};
  t.default_help = 18;
  t.columns = layer_columns();
  for (std::int32_t b = 1; b <= std::min(m.NB, kMaxBoreholes); ++b) {
    t.columns.push_back(real_column([b](std::int32_t r) -> float& { return aqvocm.HT(b, r); }));
  }
  t.limit = kMaxLayers;
  t.count = &m.NL;
  t.visit = 3;
  t.insert = TableInsert::CopyPrevious;
  t.defaults = {{1, 0.0f}};  // the name blank
  std::int32_t back = 0;
  Element_table(t, back);
  end_layer_chapter();
}

}  // namespace tes
