// Listing section 4: the isoline maps of the heads, steady, or per output time and at the
// end of a transient computation.
#include <algorithm>
#include <string>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/listing_page.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/catalogue.h"
#include "legacy/menus.h"
#include "rt/units.h"

namespace tes {

using namespace listing;

namespace {

constexpr std::int32_t kTimeStatus = 175;

// The status text of output time t: its catalogue text and the number.
void show_time(std::int32_t t) {
  Winclr(kListingWindow, 0);
  Locate(kListingWindow, 1, 3);
  rt::Chars<80> text;
  std::int32_t n = 0;
  ExtvuxA(kTimeStatus, text.ref(), n);
  rt::Chars<3> number;
  rt::write_internal(number.ref(), "(I3)", rt::ItemList{rt::val(t)});
  // A negative length becomes 0 here; cast to size_t unclamped it would be huge, and substr would
  // take the whole buffer.
  std::string s(text.view().substr(0, static_cast<std::size_t>(std::max(n, 0))));
  s += std::string(number.view());
  s += '\0';
  rt::Chars<80> shown(s);
  Wrtext(kListingWindow, shown.ref());
}

}  // namespace

// A steady run gives one map, a transient run one per selected output time and then one for the
// end state.
void Aqvo36() {
  paracm.NAV = kNavAccepted;
  if (aqvocm.SW(12) == kYes && aqvocm.KIND == kSteady) {
    section({{208, 6, 1}, {290, 8, 1}, {291, 9, 1}, {292, 11, 4}});
    int_field(11, 26, "(I3)", aqvocm.OV(1));
    write(0);
    out::drawing([] { Pisoli(kMapSteadyHeads, 0); });
  }
  if (aqvocm.SW(12) == kYes && aqvocm.KIND == kTransient) {
    section({{208, 7, 1}, {293, 9, 1}, {294, 10, 1}});
    write(0);
    paracm.LSTDONE = -1;
    for (std::int32_t t = 1; t <= aqvocm.NZ; ++t) {
      paracm.LSTCUR = t;
      show_time(t);
      // TZF alone decides whether a time gets its map; transient() overwrites it for the times
      // after an early end.
      if (aqvocm.TZF(t) != kNo) {
        section({{208, 6, 1}});
        write(0);
        out::drawing([t] { Pisoli(kMapHeadsAtTime, t); });
      }
      // LSTDONE only grows, and a time without a map raises it too, since this stands outside the
      // test of TZF.
      if (paracm.LSTCUR > paracm.LSTDONE) paracm.LSTDONE = paracm.LSTCUR;
    }
    section({{208, 7, 1}, {295, 9, 1}, {288, 10, 1}, {296, 12, 4}});
    // set_end_time split the time reached, which after an early end lies before the last output
    // time: 3725 s gives 1, 2 and 5.
    int_field(12, 38, "(I3)", aqvocm.THOUR);
    int_field(12, 42, "(I2)", aqvocm.TMIN);
    int_field(12, 45, "(I2)", aqvocm.TSEC);
    write(0);
    out::drawing([] { Pisoli(kMapTransientHeads, 0); });
  }
  out::end_section();
}

}  // namespace tes
