// A stand-in for the element table routine while it is not built: each call is left as if
// the user finished the table forward.
#include "groundwater/aqvo1/element_table.h"
#include "incl/paracm.h"

namespace tes {

void Element_table(ElementTable&, std::int32_t& back) {
  back = 0;
  paracm.NAV = kNavAccepted;
}

}  // namespace tes
