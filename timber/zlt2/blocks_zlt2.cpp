// The shared block of the multi-part column programs.
#include "incl/arb1_zlt2.h"

namespace tes {

Arb1Zlt2 arb1_zlt2;

}  // namespace tes
