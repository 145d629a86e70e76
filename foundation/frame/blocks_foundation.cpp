// The shared blocks of the footing programs and the block data of BK_BD.
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"
#include "incl/rund_new.h"

namespace tes {

Fundih fundih;
Bokgeo bokgeo;
Bokbew bokbew;
Boka boka;
BokaFormatBlock bkform;
RundNew rund_new;

void BK_BD() { bkform = BokaFormatBlock{}; }

std::string_view BokaFormatBlock::format(int k) const {
  // Formats 1 to 14 take six characters, 15 to 18 four, 19 six.
  if (k < 1 || k > kBokaFormats) return {};
  std::size_t start = 0, len = 6;
  if (k <= 14) {
    start = static_cast<std::size_t>(k - 1) * 6;
  } else if (k <= 18) {
    start = 84 + static_cast<std::size_t>(k - 15) * 4;
    len = 4;
  } else {
    start = 100;
  }
  return formats.view().substr(start, len);
}

}  // namespace tes
