// Block index table of the grid work file.
#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/grid.h"

namespace tes {

void Sb8500() {
  aqvo2work.BSTART(1) = 1;
  for (int b = 1; b < kGridBlocks; ++b) aqvo2work.BSTART(b + 1) = aqvo2work.BSTART(b) + grid_rows();
}

}  // namespace tes
