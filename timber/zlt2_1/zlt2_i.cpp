// Zlt2_i: the listing step of the multi-part column: the record once more from ARB1,
// stored back, and its input listing.
#include "framework/project/datu.h"
#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "timber/common/screen_helpers.h"
#include "timber/common/temporary_save.h"
#include "timber/zlt2/listing.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/fields.h"
#include "timber/zlt2_1/program.h"

namespace tes {

namespace {

constexpr std::int32_t kStatusWindow = 250;

}  // namespace

bool Zlt2_i(std::int32_t unit, std::int32_t& status, std::int32_t mode) {
  // A result left by an earlier screen must not count as a refused conversion.
  commal.key_result = 0;
  if (zlt2_read_arb1() != 0) {
    // No record to list: nothing is stored, so that ARB1 and data file 1 stay as they are.
    arb1_failed_box(true);
    status = 2;
    return false;
  }
  if (commal.key_result == kKeyCancel) {
    status = 1;
    commal.key_result = 0;
    release_current_position();
    set_mask_state(1);
    return false;
  }
  const std::int32_t written = zlt2_write_arb1();
  if (written != 0) {
    // A record that could not be stored is not copied into the position's data file.
    arb1_failed_box(false);
    status = written;
    return false;
  }
  std::int32_t stored = 0;
  Datu(compos.pos_number, 1, 2, stored);
  std::int32_t clock = 1;
  Lmgpma(1, 5, clock);
  if (mode == 1) {
    Eas();
    std::int32_t line = 0;
    Listwin(zlt2::kInputMasks.view(), kStatusWindow, "Formatierung Eingabedaten", line);
    line = 2;
    Listwin(zlt2::kInputMasks.view(), kStatusWindow, " ", line);
  }
  Zlt2i1(unit, status, mode);
  // A failed copy into the data file is the step's status, whatever the listing gives.
  if (stored != 0) status = stored;
  return true;
}

}  // namespace tes
