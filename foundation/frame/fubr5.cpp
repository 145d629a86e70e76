// FUBR5: legs of one starter bar of a round column.
#include "foundation/frame/anchorage.h"

namespace tes {

void FUBR5(BarLegArgs& a) { bar_legs(a, true); }

}  // namespace tes
