// Bound check of a field after its entry.
#include <cstdint>
#include <string_view>

#include "legacy/boxes.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "legacy/pages.h"

namespace tes {

// Compares one field's value with its lower (bound 1) or upper (bound 2) limit and stores the
// field number in found when it lies beyond. A value equal to the limit passes. A nonzero found
// blocks further checks until the caller clears it.
void Vuxe03(std::int32_t bound, std::int32_t first, std::int32_t last, std::int32_t& found, std::int32_t gate,
            std::int32_t field, std::string_view skip, const Paracm::Ints& enabled, const Paracm::Ints& kinds,
            const Paracm::Ints& ivalues, const Paracm::Reals& rvalues, const Paracm::Doubles& dvalues,
            const Paracm::Reals& limits, std::int32_t mode, std::int32_t& counter) {
  if (mode != 2 || found != 0 || gate < 10 || field < 1 || field > kPageItems) return;
  const std::size_t at = static_cast<std::size_t>(field - 1);
  // Field 1 is character 0 of skip; fields past its end are still checked.
  if (at < skip.size() && skip[at] == '-') return;
  if (enabled(field) <= 0) return;
  double v = 0.0;
  switch (kinds(field)) {
    case 1: v = ivalues(field); break;
    case 2: v = rvalues(field); break;
    case 3: v = dvalues(field); break;
    default: return;
  }
  const double lim = limits(field);
  const bool beyond = (bound == 1 && v < lim) || (bound == 2 && v > lim);
  if (!beyond) return;
  ++counter;
  // Winerr is called for the first three violations only; found is set regardless.
  if (counter <= 3) Winerr(first, last);
  found = field;
}

}  // namespace tes
