// Transient equation assembly: one implicit step of the time step DT.
#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/assembly.h"
#include "incl/aqvocm.h"

namespace tes {

void Sb8000() {
  aqvocm.STATE = kStateOk;
  assemble(true);
}

}  // namespace tes
