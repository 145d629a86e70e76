// Closan and Closa3: close a unit.
#include "framework/project/openan.h"
#include "rt/units.h"

namespace tes {

void Closan(std::int32_t unit, std::int32_t& status) {
  const rt::Status s = rt::close(unit);  // a late write error comes back at the close
  status = s.ok() ? 0 : s.code;
}

void Closa3(std::int32_t unit, std::int32_t& status, std::int32_t /*spare*/) { Closan(unit, status); }

}  // namespace tes
