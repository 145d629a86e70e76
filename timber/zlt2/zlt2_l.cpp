// Zlt2_l: reads the multi-part column record from an open unit.
#include "incl/commal.h"
#include "timber/common/pomoc.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

constexpr std::int32_t kPrintRun = 5;  // state of a print run

}  // namespace

void Zlt2_l(std::int32_t unit, std::int32_t& status) {
  // A file that does not hold exactly one record of 1,996 bytes leaves the record alone,
  // so that nothing half read is ever edited or written back.
  status = arb1_zlt2_read(unit, arb1_zlt2);
  if (status != 0) return;
  Zl2norm();
  zlt2_refresh_captions(arb1_zlt2);
  // Index values out of their range would index the screens' tables: an edit read puts
  // them back to their defaults and says so once. A print run changes nothing.
  if (commal.prog_state == kPrintRun) return;
  if (zlt2_reset_out_of_range(arb1_zlt2)) Pomoc(zlt2::kRangeMessage);
}

void Zlt2_s(std::int32_t unit, std::int32_t& status) { status = arb1_zlt2_write(unit, arb1_zlt2); }

}  // namespace tes
