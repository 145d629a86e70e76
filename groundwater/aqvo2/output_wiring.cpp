// The result output that the main routine calls after the input listing: the output
// driver of the result listings, isolines and sections.
#include "groundwater/aqvo2/aqvo2_main.h"
#include "groundwater/aqvo2/output.h"

namespace tes {

ResultOutput result_output = Genrnd;

}  // namespace tes
