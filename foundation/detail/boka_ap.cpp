// Boka_ap: the five control records that place plot file `name` into the listing, for
// the viewer: the picture frame (the value pp in characters 8-9 of the first text and
// 3-4 of the second), the picture start, its kind pp and the file name.
#include <string>

#include "foundation/detail/boka3.h"
#include "foundation/detail/bokaa_lines.h"
#include "framework/project/listing.h"
#include "rt/units.h"

namespace tes {

void Boka_ap(std::int32_t pp, const rt::Chars<14>& name) {
  rt::Chars<2> two;
  const rt::Item item = rt::val(pp);
  if (!rt::write_internal(two.ref(), "(I2)", {&item, 1}).ok()) two.ref().fill('*');
  std::string first = "80 6 8 16 0", second = "1 16 79 1 25 80";
  first.replace(7, 2, two.view());
  second.replace(2, 2, two.view());
  std::int32_t status = 0;
  Zeilzn(27, 15, status, static_cast<std::int32_t>(first.size()), first);
  Zeilzn(27, 5, status, static_cast<std::int32_t>(second.size()), second);
  boka_listing::record(27, 99, status);
  boka_listing::record(24, pp, status);
  Zeilzn(25, 0, status, 14, name.view());
}

}  // namespace tes
