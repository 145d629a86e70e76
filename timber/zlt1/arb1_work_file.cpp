// The work file ARB1 of the running position: the record read from it and written to it.
#include "timber/common/arb1_work_file.h"
#include "timber/zlt1/zlt1.h"

namespace tes {

std::int32_t zlt1_read_arb1() { return read_work_arb1(Zlt1_l); }

std::int32_t zlt1_write_arb1() { return write_work_arb1(Zlt1_s); }

}  // namespace tes
