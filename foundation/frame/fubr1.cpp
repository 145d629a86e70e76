// FUBR1: legs of one starter bar of a rectangular column.
#include "foundation/frame/anchorage.h"

namespace tes {

void FUBR1(BarLegArgs& a) { bar_legs(a, false); }

}  // namespace tes
