// Ippa: the temporary save of the input in the middle of the pages.
#include "timber/common/temporary_save.h"
#include "timber/zlt1/zlt1.h"
#include "timber/zlt1_1/program.h"

namespace tes {

void zlt1_1_arb1_failed(bool reading) { arb1_failed_box(reading); }

void Ippa() { temporary_save(zlt1_write_arb1); }

}  // namespace tes
