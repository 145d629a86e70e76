// Zl1_2, Zl1_2z: the load pages of load cases H and HZ on the single-part record.
#include <cstdint>

#include "incl/arb1_zlt1.h"
#include "timber/common/load_page.h"
#include "timber/zlt1/zlt1.h"
#include "timber/zlt1_1/pages.h"

namespace tes {

LoadPageView zl1_load_view(Arb1Zlt1& r, std::int32_t table) {
  LoadPageView v = record_load_view(r, table);
  v.grade_number = &r.GradeNumber;
  return v;
}

LoadPageSetup zl1_load_setup(std::int32_t table) { return load_page_setup(zlt1::kInputMasks.view(), table); }

void Zl1_2(std::int32_t& code) { Load_page(zl1_load_view(arb1_zlt1, 1), zl1_load_setup(1), code); }

void Zl1_2z(std::int32_t& code) { Load_page(zl1_load_view(arb1_zlt1, 2), zl1_load_setup(2), code); }

}  // namespace tes
