// Steady equation assembly.
#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/assembly.h"

namespace tes {

void Sb7000() { assemble(false); }

}  // namespace tes
