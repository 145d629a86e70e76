// Start column of the listing window's title.
#include <cstdint>

#include "incl/gracom.h"
#include "incl/wincom.h"
#include "legacy/menus.h"

namespace tes {

void Locate(std::int32_t window, std::int32_t /*ignored*/, std::int32_t column) {
  if (window != kListingWindow) return;
  wincom.W8COL = gracom.NCOLS / 4 + column - 4;
}

}  // namespace tes
