// Zlt2_1: the main routine of ZLT2_1, the input program of the multi-part timber column.
#include <array>

#include "framework/project/datu.h"
#include "framework/project/inialr.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "rt/runtime.h"
#include "timber/common/input_manager.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/program.h"

namespace tes {

namespace {

// The print run: the input listing into the position's data file 3. False when nothing
// was listed (the record could not be read or the conversion was refused).
bool print_run() {
  std::int32_t unit = 0, status = 0;
  Zeilzn(12, 1, unit, 0, zlt2::kBlank);
  Zeilzn(5, -1, unit, 0, zlt2::kBlank);
  rt::Chars<14> name;
  Posnsr(compos.pos_number, 3, name.ref());
  Openan(unit, status, static_cast<std::int32_t>(name.len_trim()), name.view(), kOpenUnknown, kFormFormatted,
         kAccessSequential, 0, 2);
  // The listing writes to the unit it was given; the status word is its own.
  const std::int32_t listing_unit = unit;
  std::int32_t listing_status = 0;
  const bool listed = Zlt2_i(listing_unit, listing_status, 1);
  std::int32_t ignored = 0;
  Zeilzn(2, 0, ignored, 1, zlt2::kBlank);
  // The listing unit is closed before the viewer is started.
  Closa3(listing_unit, status, 0);
  return listed;
}

}  // namespace

void Zlt2_1() {
  // Started with one argument: that position is edited, and the program ends after it.
  bool single = false;
  rt::Chars<16> position;
  if (rt::arg_count() == 1) {
    single = true;
    rt::get_arg(1, position.ref());
  }

  const std::array<rt::Chars<12>, 5> programs = {"ZLT2_1  .EXE", "ZLT2_2  .EXE", "", "", ""};
  const std::array<rt::Chars<5>, 5> codes = {zlt2::kProgramCode, zlt2::kProgramCode, zlt2::kProgramCode,
                                             zlt2::kProgramCode, zlt2::kProgramCode};
  rt::Chars<50> title = zlt2::kTitle;
  rt::Chars<10> date = zlt2::kDate;
  Inialr(16, 10, 0, 0, 16, zlt2::kProgramCode, programs, title, 7, "RECHNEN ", zlt2::kVersion, date, codes, 0, 2);
  set_save_hook(Ippa);
  commal.key_result = 0;

  InputPasses passes;
  passes.edit = Zlt2_e;
  passes.print_run = print_run;
  passes.compute_action = "zlt2_0";
  // A pass that wrote no record leaves a new position unstored, whatever its result.
  passes.new_needs_record = true;
  input_manager_loop(single, position, passes);
}

}  // namespace tes
