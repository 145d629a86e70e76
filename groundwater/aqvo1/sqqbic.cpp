// Sqqbic: the redraw routine of the masks that have no plot.
#include "groundwater/aqvo1/aqvo1.h"

namespace tes {

void Sqqbic() {}

}  // namespace tes
