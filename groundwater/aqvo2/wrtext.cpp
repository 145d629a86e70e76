// A free status text in the box of the listing window (window 8), or in the batch
// progress window while a batch run is in progress.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "groundwater/aqvo2/aqvo2.h"
#include "incl/wincom.h"
#include "legacy/catalogue.h"
#include "legacy/menus.h"
#include "rt/chars.h"

namespace tes {

namespace {
constexpr std::int32_t kPrintCells = 3;  // Lmprin mode of the computation's status texts
}

void Wrtext(std::int32_t window, rt::CharsRef text) {
  if (window != kListingWindow) return;
  // The length runs to a zero or 0xFF byte, at most to the end of the text.
  const std::int32_t length = std::min(Strlen(text.view()), static_cast<std::int32_t>(text.n));
  if (length <= 0 || length > 80) return;
  show_listing_status(text.view().substr(0, static_cast<std::size_t>(length)), kPrintCells);
}

}  // namespace tes
