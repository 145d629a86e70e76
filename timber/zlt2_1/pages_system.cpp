// Zl2_3, Zl2_3z: screens 4 and 4z, the system of load cases H and HZ, through the shared
// system page; Zeich2, the system sketch on the multi-part record.
#include <cstdint>

#include "incl/arb1_zlt2.h"
#include "timber/common/pomoc.h"
#include "timber/common/system_page.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

SketchView zl2_sketch_view(Arb1Zlt2& r) { return record_sketch_view(r); }

void Zeich2(std::int32_t axis_y, std::int32_t axis_z) { Zeich1(zl2_sketch_view(arb1_zlt2), axis_y, axis_z); }

SystemPageView zl2_system_view(Arb1Zlt2& r, std::int32_t group) { return record_system_view(r, group); }

void zl2_system_message(std::int32_t n) {
  switch (n) {
    case -19: Pomoc(-36); break;
    case -20: Pomoc(-38); break;
    case -22: Pomoc(-39); break;
    default: Pomoc(n); break;
  }
}

SystemPageSetup zl2_system_setup(std::int32_t group) {
  SystemPageSetup s;
  s.mask_file = zlt2::kInputMasks.view();
  if (group == 2) s.mask_texts = 50;
  s.message = zl2_system_message;
  return s;
}

void Zl2_3(std::int32_t& code) { System_page(zl2_system_view(arb1_zlt2, 1), zl2_system_setup(1), code); }

void Zl2_3z(std::int32_t& code) { System_page(zl2_system_view(arb1_zlt2, 2), zl2_system_setup(2), code); }

}  // namespace tes
