// The work file ARB1 of the running position: the multi-part record read from it and
// written to it.
#include "timber/common/arb1_work_file.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

std::int32_t zlt2_read_arb1() { return read_work_arb1(Zlt2_l); }

std::int32_t zlt2_write_arb1() { return write_work_arb1(Zlt2_s); }

}  // namespace tes
