// The groundwater input listing.
#include "framework/project/listing.h"
#include "framework/screen/screen.h"
#include "groundwater/mesh/input_listing.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/menus.h"

namespace tes {

namespace {
// Writes the title and header record, then both listing parts in order. W8LIST is 1 only while
// they print and returns to 0 before the closing Eas, so an early return would leave it set.
constexpr std::int32_t kListingTitle = 170;
constexpr std::int32_t kAfterHeader = 26;
}  // namespace

void Geninp() {
  Eas();
  wincom.W8LIST = 1;
  Winclr(kListingWindow, 0);
  Locate(kListingWindow, 1, 3);
  Wrtxti(kListingWindow, kListingTitle);
  std::int32_t unused = 0;
  Zeilzn(kAfterHeader, 0, unused, 0, "");
  Aqv32a();
  Aqv32b();
  wincom.W8LIST = 0;
  Eas();
}

}  // namespace tes
