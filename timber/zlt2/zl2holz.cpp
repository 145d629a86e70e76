// Zl2holz: the class of a part's material as the input listing names it.
#include "framework/screen/masks.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

constexpr std::int32_t kNone = 4;      // no class: values by hand, or no such material
constexpr std::int32_t kHardwood = 3;  // hardwood groups named by a letter

}  // namespace

void Zl2holz(std::int32_t material, std::int32_t& kind, rt::Chars<4>& short_name, rt::Chars<1>& letter) {
  // The fourteen class names, 56 characters each.
  rdmsk(zlt2::kListingMasks.view(), 14);
  letter.blank();
  short_name.blank();
  if (material <= 0 || material > zlt2::kMaxMaterial) {
    kind = kNone;
    return;
  }
  if (material >= 12) {
    kind = kHardwood;
    letter[0] = static_cast<char>(material + 53);  // "A", "B", "C" for 12, 13, 14
    return;
  }
  kind = material >= 8 ? 2 : 1;
  const rt::Chars<56> name = msktxt(material).view();
  arb1_zlt2.ScratchText = name.view();
  short_name = name.view().substr(31, 4);
}

}  // namespace tes
