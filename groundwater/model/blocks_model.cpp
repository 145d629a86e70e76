// The groundwater model block.
#include "incl/aqvocm.h"

namespace tes {

Aqvocm aqvocm;

}  // namespace tes
