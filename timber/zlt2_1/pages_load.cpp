// Zl2_2, Zl2_2z: screens 3 and 3z, the load cases H and HZ, through the shared load page.
#include <cstdint>

#include "incl/arb1_zlt2.h"
#include "timber/common/load_page.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

std::int32_t& zl2_material1_word() {
  static std::int32_t word = 0;
  return word;
}

LoadPageView zl2_load_view(Arb1Zlt2& r, std::int32_t table) {
  LoadPageView v = record_load_view(r, table);
  // The page's tension test asks for grade 1: here a part in use of material 1.
  zl2_material1_word() = zl2_any_part_material(r, 1) ? 1 : 0;
  v.grade_number = &zl2_material1_word();
  return v;
}

LoadPageSetup zl2_load_setup(std::int32_t table) { return load_page_setup(zlt2::kInputMasks.view(), table); }

void Zl2_2(std::int32_t& code) { Load_page(zl2_load_view(arb1_zlt2, 1), zl2_load_setup(1), code); }

void Zl2_2z(std::int32_t& code) { Load_page(zl2_load_view(arb1_zlt2, 2), zl2_load_setup(2), code); }

}  // namespace tes
