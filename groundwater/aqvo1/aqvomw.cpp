// Aqvomw: the main routine of aqvo1, the groundwater model input program.
#include <array>

#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/project/help.h"
#include "framework/project/inialr.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "incl/COMZUS.h"
#include "incl/aqvocm.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/wincom.h"
#include "legacy/catalogue.h"
#include "legacy/setup.h"
#include "rt/runtime.h"

namespace tes {

namespace {

constexpr std::int32_t kListingFile = 3;  // the position's data file of the input listing
constexpr std::int32_t kProjectFolder = 2;

// The catalogue's count file stays connected after a read that stopped early; closing a
// unit that is not open does nothing.
void close_count_file() {
  std::int32_t status = 0;
  Closan(kCountUnit, status);
}

// State 5: the input listing into the position's data file 3.
void print_listing() {
  std::int32_t unit = 0, status = 0, ignored = 0;
  Zeilzn(12, 1, ignored, 0, " ");
  Zeilzn(5, -1, unit, 0, " ");
  compos.pos_values[0] = 0;  // no further listing files yet
  rt::Chars<14> name;
  Posnsr(compos.pos_number, kListingFile, name.ref());
  Openan(unit, status, static_cast<std::int32_t>(name.len_trim()), name.view(), kOpenUnknown, kFormFormatted,
         kAccessSequential, 0, kProjectFolder);
  Aqvol(unit, status);
  close_count_file();
  Zeilzn(2, 0, ignored, 1, " ");
  Closa3(unit, status, 0);
}

// The program's own start values after the framework start.
void start_values() {
  commal.key_result = 0;
  wincom.W8LIST = 0;
  set_help_base(kAqvoToken);
  // Token, catalogue limits, drawing proportions, screen bounds and the graphics size
  // (screen parameters 4 and 3, each + 1), window colour and default pen, table marks,
  // list counters and the plain message box.
  set_legacy_start_values();
  const std::array<std::int32_t, 8> colours = {15, 14, 10, 12, 15, 13, 9, 9};
  for (long i = 1; i <= 8; ++i) aqvocm.PLTCOL(i) = colours[static_cast<std::size_t>(i - 1)];
  aqvocm.UARB1 = 7;
  aqvocm.UARB2 = 8;
  aqvocm.ULGL = 9;
  aqvocm.URND = 4;
}

}  // namespace

Aqvo1Action aqvo1_action(std::int32_t state, std::int32_t key_result) {
  Aqvo1Action a;
  const bool cancelled = key_result == kKeyCancel || key_result == kKeyPageBack;
  switch (state) {
    case kStateEnd:
      a.leave = true;
      a.next = "START";
      break;
    case kStateNewPosition:
      a.edit = kEditNew;
      a.save = !cancelled && key_result != 2;
      break;
    case kStateOpenPosition:
      a.edit = kEditMemory;
      a.save = !cancelled;
      break;
    case kStateLoadPosition:
      // ARB1 is already written when the menu leaves with 5: the position is saved.
      a.edit = kEditStored;
      a.save = key_result != kKeyCancel;
      a.leave_single = a.save;
      break;
    case kStatePrintRun:
      a.list = true;
      a.leave = true;
      a.next = "AUSG.EXE";
      break;
    default:  // 4 (the manager carried out the compute request) and anything else
      break;
  }
  return a;
}

void Aqvomw() {
  // Exactly one argument: that position is edited, and the program ends after it.
  bool single = false;
  rt::Chars<30> argument;
  rt::Chars<16> position;
  if (rt::arg_count() == 1) {
    single = true;
    rt::get_arg(1, argument.ref());
    position = argument.view().substr(0, 16);
  }

  const std::array<rt::Chars<12>, 5> programs = {rt::Chars<12>(kAqvoProgram), rt::Chars<12>(kAqvoCompute), "", "",
                                                 ""};
  const rt::Chars<5> code(kAqvoCode);
  const std::array<rt::Chars<5>, 5> codes = {code, code, code, code, code};
  rt::Chars<50> title(kAqvoTitle);
  rt::Chars<10> date(kAqvoDate);
  iniqwpre();
  const rt::Chars<5> version(kAqvoVersion);
  Inialr(16, 10, 0, 0, 16, code, programs, title, 7, "RECHNEN ", version, date, codes, 0, 2);
  set_save_hook(Ippa);
  start_values();

  rt::Chars<30> next;
  for (;;) {
    // No stored data files besides file 1.
    comzus.zus_count = 0;
    if (single) {
      commal.prog_state = kStateLoadPosition;
      Modifi(position);
    } else {
      Mask();
    }
    Intxtn();
    const std::int32_t state = commal.prog_state;
    Aqvo1Action a = aqvo1_action(state, 0);
    if (a.edit >= 0) {
      std::int32_t mode = a.edit, status = 0;
      Aqvoe(mode, status);
      close_count_file();
      a = aqvo1_action(state, commal.key_result);
      if (a.save && status == 0) Pabspr(status);
      if (single && a.leave_single && status == 0) {
        next = " ";
        break;
      }
      continue;
    }
    if (a.list) print_listing();
    if (a.leave) {
      next = a.next;
      break;
    }
  }
  Endmsk();
  Chai30(next.ref());
}

}  // namespace tes
