// Zl1_3, Zl1_3z: the system pages of load cases H and HZ on the single-part record.
#include <cstdint>

#include "incl/arb1_zlt1.h"
#include "timber/common/system_page.h"
#include "timber/zlt1/zlt1.h"
#include "timber/zlt1_1/pages.h"

namespace tes {

SketchView zl1_sketch_view(Arb1Zlt1& r) { return record_sketch_view(r); }

SystemPageView zl1_system_view(Arb1Zlt1& r, std::int32_t group) { return record_system_view(r, group); }

SystemPageSetup zl1_system_setup(std::int32_t group) {
  SystemPageSetup s;
  s.mask_file = zlt1::kInputMasks.view();
  if (group == 2) s.mask_texts = 50;
  return s;
}

void Zl1_3(std::int32_t& code) { System_page(zl1_system_view(arb1_zlt1, 1), zl1_system_setup(1), code); }

void Zl1_3z(std::int32_t& code) { System_page(zl1_system_view(arb1_zlt1, 2), zl1_system_setup(2), code); }

}  // namespace tes
