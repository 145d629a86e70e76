// Ippa: the temporary save of the input in the middle of the screens.
#include "timber/common/temporary_save.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/program.h"

namespace tes {

void Ippa() { temporary_save(zlt2_write_arb1); }

}  // namespace tes
