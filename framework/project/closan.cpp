// Closan and Closa3: close a unit.
#include "framework/project/openan.h"
#include "framework/project/unit_write.h"
#include "rt/units.h"

namespace tes {

void Closan(std::int32_t unit, std::int32_t& status) {
  const rt::Status s = rt::close(unit);  // a late write error comes back at the close
  // A listing the program checks keeps the failure of its close for the program's own
  // report, which names the file.
  status = s.ok() || listing_closed(unit, s) ? 0 : s.code;
}

void Closa3(std::int32_t unit, std::int32_t& status, std::int32_t /*spare*/) { Closan(unit, status); }

}  // namespace tes
