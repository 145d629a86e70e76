// Metend: closes the drawing's unit.
#include <string>

#include "framework/project/metafile.h"
#include "framework/project/openan.h"
#include "incl/metcom.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

void Metend() {
  std::int32_t status = 0;
  Closan(metcom.unit, status);
  // The last lines of a metafile go out at the close: a failure there ends the program
  // as a failed write of the drawing does.
  if (status != 0)
    rt::fatal("run-time error: close of unit " + std::to_string(metcom.unit) + " failed: " + rt::last_system_error());
}

}  // namespace tes
