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
#include "timber/common/input_manager.h"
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

  InputPasses passes;
  passes.edit = [](std::int32_t& status) {
    Zlt1_e(status);
    return true;
  };
  passes.print_run = print_run;
  passes.compute_action = "zlt1_0";
  input_manager_loop(single, position, passes);
}

}  // namespace tes
