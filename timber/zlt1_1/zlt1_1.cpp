// Zlt1_1: the main routine of ZLT1_1, the input program of the single-part timber column.
#include <array>
#include <optional>

#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/project/inialr.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/COMZUS.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "ostrel/boxes.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "timber/zlt1/listing.h"
#include "timber/zlt1/zlt1.h"
#include "timber/zlt1_1/program.h"

namespace tes {

namespace {

// The print run: the input listing into the position's data file 3. False when nothing
// was listed (the record could not be read or the renumbering notice was cancelled).
bool print_run() {
  std::int32_t unit = 0, status = 0;
  Zeilzn(12, 1, unit, 0, zlt1::kBlank);
  Zeilzn(5, -1, unit, 0, zlt1::kBlank);
  rt::Chars<14> name;
  Posnsr(compos.pos_number, 3, name.ref());
  Openan(unit, status, static_cast<std::int32_t>(name.len_trim()), name.view(), kOpenUnknown, kFormFormatted,
         kAccessSequential, 0, 2);
  const bool listed = Zlt1_i(unit, status, 1);
  if (!listed && status == 2) zlt1_1_arb1_failed(true);
  if (listed && status != 0) ostrel::Error_Message(zlt1_not_stored_text(status));
  if (!listed && status == kListingNotFinite) {
    if (const std::optional<NonFiniteValue> bad = zlt1_non_finite(arb1_zlt1))
      ostrel::Error_Message(zlt1_non_finite_text(*bad));
  }
  std::int32_t ignored = 0;
  Zeilzn(2, 0, ignored, 1, zlt1::kBlank);
  Closa3(unit, status, 0);
  return listed;
}

// The data files kept with the position beside file 1: the load links (16) and the
// results that other positions take loads from (17).
void set_extra_files() {
  comzus.zus_count = 2;
  comzus.zus_files[0] = 16;
  comzus.zus_files[1] = 17;
}

}  // namespace

void Zlt1_1() {
  // Started with one argument: that position is edited, and the program ends after it.
  bool single = false;
  rt::Chars<16> position;
  if (rt::arg_count() == 1) {
    single = true;
    // Handed on as typed (code page 1252): the driver converts it to the stored names'
    // code page itself.
    rt::get_arg(1, position.ref());
  }

  const std::array<rt::Chars<12>, 5> programs = {"ZLT1_1.EXE", "ZLT1_2.EXE", "", "", ""};
  const std::array<rt::Chars<5>, 5> codes = {zlt1::kProgramCode, zlt1::kProgramCode, zlt1::kProgramCode,
                                             zlt1::kProgramCode, zlt1::kProgramCode};
  rt::Chars<50> title = zlt1::kTitle;
  rt::Chars<10> date = zlt1::kDate;
  Inialr(16, 10, 0, 0, 16, zlt1::kProgramCode, programs, title, 7, "RECHNEN ", zlt1::kVersion, date, codes, 0, 2);
  set_save_hook(Ippa);
  commal.key_result = 0;

  rt::Chars<30> next;
  for (;;) {
    set_extra_files();
    if (single) {
      commal.prog_state = kStateLoadPosition;
      Modifi(position);
    } else {
      Mask();
    }
    const std::int32_t state = commal.prog_state;
    std::int32_t status = 0;
    if (state == 0) {
      next = "START";
      break;
    }
    if (state == 1) {
      Zlt1_e(status);
      const std::int32_t r = commal.key_result;
      if (r != 2 && r != 3 && r != 5) Pabspr(status);
    } else if (state == 2 || state == 3) {
      Zlt1_e(status);
      const std::int32_t r = commal.key_result;
      const bool saved = r != 3 && r != 5;
      if (saved) Pabspr(status);
      if (state == 3 && single && saved) {
        next = " ";
        break;
      }
    } else if (state == 4) {
      next = "zlt1_0";
      break;
    } else if (state == 5) {
      if (print_run()) {
        next = "AUSG.EXE";
        break;
      }
      // Nothing listed: no viewer; a run for one position ends here.
      if (single) {
        next = " ";
        break;
      }
    }
  }
  Endmsk();
  Chai30(next.ref());
}

}  // namespace tes
