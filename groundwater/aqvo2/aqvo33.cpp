// Listing section 1: the result of the iteration, the last mean and largest change.
#include "framework/project/openan.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/listing_page.h"
#include "incl/aqvocm.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

using namespace listing;

// The two changes are read back from aqvo.itr, which the computation's last step wrote, and
// replace SUMCHG and MAXCHG in the model. A record that does not read ends the run. With SW(9) not
// set nothing is read, yet the section is still ended.
void Aqvo33() {
  if (aqvocm.SW(9) == kYes) {
    std::int32_t st = 0;
    Openan(aqvocm.URND, st, 8, "aqvo.itr", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, 4, 10);
    float sum = 0, max = 0;
    const rt::Status s = rt::read_unf(aqvocm.URND, rt::ItemList{rt::item(sum), rt::item(max)});
    if (!s.ok()) rt::fatal("aqvo.itr: " + s.message);
    aqvocm.SUMCHG = sum;
    aqvocm.MAXCHG = max;
    Closan(aqvocm.URND, st);
    // The changes in centimetres.
    section({{184, 8, 1}, {274, 10, 1}, {249, 11, 1}, {275, 13, 4}, {276, 14, 4}});
    // The product is formed in double and rounded once: 0.0123 prints as 1.2300.
    real_field(13, 57, "(F8.4)", static_cast<float>(double(aqvocm.SUMCHG) * 100.0));
    real_field(14, 57, "(F8.4)", static_cast<float>(double(aqvocm.MAXCHG) * 100.0));
    write(0);
  }
  out::end_section();
}

}  // namespace tes
