// The material numbers of the parts as the screens of ZLT2_1 use them.
#include <string>

#include "incl/arb1_zlt2.h"
#include "sys/paths.h"
#include "timber/common/matholz.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

bool zl2_material_known(std::int32_t material) {
  if (material == 0) return true;
  if (material < 1 || material > 14) return false;
  const sys::HostPath path = sys::host_path("MATHOLZ.DAT");
  // Without the grade file every number from 1 to 14 is refused, and only 0 can still be chosen.
  if (!path.ok()) return false;
  GradeLine line;
  return find_grade_line(path.path, material, line) == GradeLookup::Found;
}

bool zl2_any_part_material(const Arb1Zlt2& r, std::int32_t material) {
  // A number left in part 3 does not count unless the section type is 5.
  const std::size_t parts = r.SectionType == 5 ? 3 : 2;
  for (std::size_t p = 0; p < parts; ++p)
    if (r.PartMaterial[p] == material) return true;
  return false;
}

bool zl2_any_hardwood(const Arb1Zlt2& r) {
  for (std::int32_t m : r.PartMaterial)
    if (m > 11) return true;
  return false;
}

}  // namespace tes
