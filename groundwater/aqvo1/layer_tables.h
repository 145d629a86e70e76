// What the layer table and the soil table share: the per-layer columns and the end of the
// chapter.
#pragma once

#include <vector>

#include "groundwater/aqvo1/element_table.h"

namespace tes {

// Columns 1 to 3 of a layer row: the name LNAME, the permeability LK, the storage value LS.
std::vector<TableColumn> layer_columns();
// The end of a layer chapter: unless it was cancelled, NAV := 0, the list counters start
// afresh and the scroll marks are released.
void end_layer_chapter();

}  // namespace tes
