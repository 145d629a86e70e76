// The computation's work block.
#include "incl/aqvo2_work.h"

namespace tes {

Aqvo2work aqvo2work;

}  // namespace tes
