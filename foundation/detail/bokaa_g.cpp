// BOKAA_G: the foundation drawings of the output listing (plan, section along y, section
// along x), each as a plot file of its own with its heading (mask 40 of BOKAAUS.MSK). The
// drawing's status is not tested: a drawing that does not fit keeps its plot file with
// only the header, and the listing refers to it all the same.
#include <cstdint>

#include "foundation/detail/boka3.h"
#include "foundation/detail/bokaa_lines.h"
#include "foundation/detail/drawing.h"
#include "framework/project/listing.h"
#include "incl/fundih.h"

namespace tes {

void BOKAA_G() {
  const boka_listing::Lines l;
  l.mask(40);
  // The words are 0 or 1; others are taken as they come, modulo 2^32.
  const auto J = [](long k) { return static_cast<std::int64_t>(fundih.JOBI(k)); };
  struct Drawing {
    std::int64_t wanted, options;
  };
  const Drawing drawings[3] = {{J(65), (J(68) + 2 * J(74) + 8 * J(69)) * 16 + 2},
                               {J(66), (J(70) + 2 * J(74) + 8 * J(71)) * 16 + 4},
                               {J(67), (J(72) + 2 * J(74) + 8 * J(73)) * 16 + 8}};
  for (int k = 0; k < 3; ++k) {
    if (drawings[k].wanted != 1) continue;
    std::int32_t status = 0;
    boka_listing::section_head(25, status, k + 1);
    rt::Chars<14> name;
    bknzf(0, 0, 240, 165.6f, 1, static_cast<std::int32_t>(drawings[k].options), name, status);
    Boka_ap(23, name);
  }
}

}  // namespace tes
