// Zl2norm: a record of the older material numbering converted to the present one.
#include <array>

#include "incl/commal.h"
#include "timber/common/screen_helpers.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

// Present number of the older materials 0 to 8.
constexpr std::array<std::int32_t, 9> kNewMaterial = {0, 5, 3, 1, 9, 8, 12, 13, 14};
constexpr std::int32_t kPrintRun = 5;  // state of a print run

// The three parts in the present numbering with their values loaded; a part whose older
// number has no present one becomes material 0 and keeps its values.
void convert(Arb1Zlt2& rec) {
  rec.MaterialFileFlag = 1;
  for (std::int32_t part = 1; part <= kZlt2Parts; ++part) {
    std::int32_t& m = rec.PartMaterial[static_cast<std::size_t>(part - 1)];
    const std::int32_t converted = zl2norm_new_material(m);
    if (converted < 0) {
      m = 0;
      continue;
    }
    m = converted;
    zl2mat_part(rec, part);
  }
}

}  // namespace

std::int32_t zl2norm_new_material(std::int32_t old_material) {
  if (old_material < 0 || old_material > zlt2::kMaxOldMaterial) return -1;
  return kNewMaterial[static_cast<std::size_t>(old_material)];
}

void Zl2norm() {
  Arb1Zlt2& rec = arb1_zlt2;
  if (rec.MaterialFileFlag != 0 || commal.prog_state == kPrintRun) return;

  commal.key_result = ask_renumbering(zlt2::kInputMasks.view(), [&] { convert(rec); });
}

}  // namespace tes
