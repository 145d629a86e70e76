// Listing section 6: the plan of the section lines and one drawing per section. A section
// whose line does not fit its direction on this mesh is passed over with its message.
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/listing_page.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"

namespace tes {

using namespace listing;

namespace {
constexpr std::int32_t kSectionSkipped = 623;
}

bool section_fits(std::int32_t s) {
  const std::int32_t line = aqvocm.SECTC(s), ny1 = aqvocm.NY + 1;
  if (aqvocm.SECTB(s) == 1) return line >= 1 && line <= ny1;
  if (aqvocm.SECTB(s) == 2) return line > ny1 && line - ny1 <= aqvocm.NX + 1;
  return false;
}

void Aqvo38() {
  paracm.NAV = kNavAccepted;
  if (aqvocm.SW(14) == kYes && aqvocm.NSECT > 0) {
    section({{504, 6, 1}, {495, 8, 1}, {491, 9, 1}, {357, 11, 4}});
    write(0);
    out::drawing(Pschna);
    paracm.LSTDONE = -1;
    for (std::int32_t s = 1; s <= aqvocm.NSECT && s <= kMaxSections; ++s) {
      paracm.LSTCUR = s;
      if (!section_fits(s)) {
        Winerr(kSectionSkipped, kSectionSkipped);
        continue;
      }
      section({{208, 6, 1}, {490, 8, 4}});
      int_field(8, 12, "(I3)", s);
      int_field(8, 18, "(I3)", s);
      write(0);
      out::drawing([s] { Pschii(s); });
      if (paracm.LSTCUR > paracm.LSTDONE) paracm.LSTDONE = paracm.LSTCUR;
    }
  }
  out::end_section();
}

}  // namespace tes
