// Closan and Closa3: close a unit.
#include "framework/project/openan.h"
#include "framework/project/unit_write.h"
#include "rt/units.h"

namespace tes {

void Closan(std::int32_t unit, std::int32_t& status) {
  // A listing the program checks keeps the failure of its close for the program's report.
  listing_closed(unit, rt::close(unit));
  status = 0;
}

void Closa3(std::int32_t unit, std::int32_t& status, std::int32_t /*spare*/) { Closan(unit, status); }

}  // namespace tes
