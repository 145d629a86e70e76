// Zlt1_i: the listing step of the single-part column: the record once more from ARB1,
// stored back, and its input listing.
#include <algorithm>
#include <string>

#include "framework/project/datu.h"
#include "framework/project/file_reason.h"
#include "framework/project/openan.h"
#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "timber/common/screen_helpers.h"
#include "timber/common/temporary_save.h"
#include "timber/zlt1/listing.h"
#include "timber/zlt1/zlt1.h"

namespace tes {

namespace {

constexpr std::int32_t kStatusWindow = 250;

}  // namespace

bool Zlt1_i(std::int32_t unit, std::int32_t& status, std::int32_t mode) {
  // A result left by an earlier page must not count as a cancelled notice.
  commal.key_result = 0;
  if (zlt1_read_arb1() != 0) {
    // No record to list: nothing is stored, so that ARB1 and data file 1 stay as they are.
    status = 2;
    return false;
  }
  if (commal.key_result == kKeyCancel) {
    status = 1;
    commal.key_result = 0;
    release_current_position();
    std::int32_t redraw = 1;
    Lmgpma(1, 1, redraw);
    return false;
  }

  if (zlt1_non_finite(arb1_zlt1)) {
    // A value that is not a number is neither stored nor listed; the caller says which.
    status = kListingNotFinite;
    return false;
  }

  const std::int32_t written = zlt1_write_arb1();
  if (written != 0) {
    // A record that could not be stored is not copied into the position's data file.
    status = written;
    return false;
  }
  // The record stored into the position's data file 1: a failed copy is the step's status,
  // whatever the listing gives.
  std::int32_t stored = 0;
  Datu(compos.pos_number, 1, 2, stored);

  std::int32_t clock = 1;
  Lmgpma(1, 5, clock);
  if (mode == 1) {
    Eas();
    std::int32_t line = 0;
    Listwin(zlt1::kInputMasks.view(), kStatusWindow, "Formatierung Eingabedaten", line);
    line = 2;
    Listwin(zlt1::kInputMasks.view(), kStatusWindow, " ", line);
  }
  Zlt1i1(unit, status);
  if (stored != 0) status = stored;
  return true;
}

std::string zlt1_not_stored_text(std::int32_t status) {
  rt::Chars<14> name;
  Posnsr(compos.pos_number, 1, name);
  return not_saved_text(project_folder() + name.trimmed(), status);
}

}  // namespace tes
