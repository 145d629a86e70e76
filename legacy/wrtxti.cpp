// Catalogue text as the framed title of the listing window (window 8).
#include <cstdint>
#include <string_view>

#include "framework/project/stap.h"
#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "incl/wincom.h"
#include "legacy/catalogue.h"
#include "legacy/menus.h"
#include "rt/chars.h"

namespace tes {

void show_listing_status(std::string_view text, std::int32_t print_mode) {
  const std::int32_t length = static_cast<std::int32_t>(text.size());
  if (paracm.PRGTIT.view().find_first_not_of(' ') != std::string_view::npos) {
    rt::Chars<25> second(text);
    Berwtx(paracm.PRGTIT.ref(), second.ref());
    return;
  }
  const bool bottom = gracom.GRMODE == kDeviceScreen && txtvux.TOKEN == std::string_view("aqvo");
  const std::int32_t row = bottom ? gracom.NROWS - 2 : gracom.NROWS / 2;
  const std::int32_t column = gracom.NCOLS / 4 - 4;
  const std::int32_t width = gracom.NCOLS / 2 + 9;
  if (wincom.W8TROW == 0) {
    Lmphel(row, column, 1, width, 0);
    wincom.W8TROW = row;
  }
  std::int32_t start = wincom.W8COL;
  if (wincom.W8LIST == 1) start = wincom.W8COL + (width - length) / 2 - 4;
  Lmprin(17, 18, start, row, length, text, print_mode);
  Lmphel(row, column, 1, width, 1);
}

void Wrtxti(std::int32_t window, std::int32_t n) {
  if (window != kListingWindow) return;
  rt::Chars<80> text;
  std::int32_t length = 0;
  ExtvuxA(n, text.ref(), length);
  // The length runs to the terminator; a text without one within its 80 characters is
  // no title.
  length = Strlen(text.view());
  if (length <= 0 || length > 80) return;
  show_listing_status(text.view().substr(0, static_cast<std::size_t>(length)), 1);
}

}  // namespace tes
