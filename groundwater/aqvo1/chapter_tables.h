// The chapters' use of the element table routine: a table that keeps its visit flag.
#pragma once

#include <cstdint>
#include "groundwater/aqvo1/element_table.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace tes {

// Runs the table of a mask that was entered from a chapter's list or after its first mask:
// the chapter keeps the table's visit flag, which the routine clears when the table is
// left. Returns the navigation code.
inline std::int32_t table_keeping_visit(ElementTable& t) {
  const std::int32_t visit = aqvocm.VISIT(t.visit);
  std::int32_t back = 0;
  Element_table(t, back);
  aqvocm.VISIT(t.visit) = visit;
  return paracm.NAV;
}

}  // namespace tes
