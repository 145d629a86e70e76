// Listing section 5: the isoline map of the head changes against the start values.
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/listing_page.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace tes {

using namespace listing;

void Aqvo37() {
  paracm.NAV = kNavAccepted;
  if (aqvocm.SW(13) == kYes) {
    section({{208, 6, 1}, {297, 8, 1}, {298, 9, 1}, {292, 11, 4}});
    int_field(11, 26, "(I3)", aqvocm.OV(2));
    write(0);
    out::drawing([] { Pisoli(kMapChanges, 0); });
  }
  out::end_section();
}

}  // namespace tes
