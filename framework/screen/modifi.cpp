// Modifi: the single-position driver of a program started with a position name. It takes
// the manager's place in the main routine's loop: the first call prepares the named (or a
// new) position and returns, a later call after a new position or cancelled input ends the
// program.
#include <string>

#include "framework/project/datu.h"
#include "framework/project/loadbind.h"
#include "framework/project/plan.h"
#include "framework/screen/fields.h"
#include "framework/screen/manager.h"
#include "framework/screen/masks.h"
#include "framework/screen/position_dialogs.h"
#include "framework/screen/screen.h"
#include "incl/COMZUS.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"
#include "rt/codepage.h"
#include "rt/runtime.h"

namespace tes {

namespace {

// Written over the argument once a new position's name was taken. The "*" makes it a
// pattern, which no stored position name can be.
constexpr std::string_view kConsumed = "*ERLEDIGT*";
constexpr std::string_view kNoName = "XXXXXXXXXXXXXXXX";

// The ends inside the driver start no next program.
[[noreturn]] void end_run(int status) {
  Endmsk();
  rt::stop(status);
}

// The argument (code page 1252, from the command line) as a stored name (code page 850).
rt::Chars<16> stored_name(const rt::Chars<16>& argument) {
  rt::Chars<16> name;
  name = rt::cp1252_to_cp850(argument.view());
  return name;
}

void edit_named_position(const rt::Chars<16>& argument) {
  ManagerWork& w = manager_work();
  menufont2(0);
  w = ManagerWork{};
  Plnget(1);
  w.code = commal.prog_code;
  const rt::Chars<16> name = stored_name(argument);
  std::int32_t record = 0;
  if (!search_position(commal.prog_state, name, record)) {
    ostrel::mesbox(std::string(name.view()) + " POSITION NICHT VORHANDEN");
    end_run(1);
  }
  Lmtief(25, 27, 43, " " + name.str());
  rt::Chars<16> stored;
  Plrr(record, commal.u_plan, compos.pos_flags, compos.pos_values, compos.pos_reals, w.desc2, w.desc1, compos.pos_tail,
       stored, w.code);
  compos.pos_name = stored;
  compos.pos_number = record;
  compos.pos_desc1 = w.desc1;
  compos.pos_desc2 = w.desc2;
  compos.pos_code = w.code;
  mark_position_in_use();
  std::int32_t st = 0;
  rt::Chars<14> description_file;
  load_position(st, description_file);
  Dat0(commal.u_data, description_file, w.description, st, 10);
  write_description();
  compos.pos_flags.at1(3) = '0';
  compos.pos_flags.at1(7) = '0';
  Plnrel_shown(1);
  write_position_arbi();
  menufont2(1);
}

// The new-position mask of the driver; false when cancelled.
bool new_named_position(rt::Chars<16> proposal) {
  ManagerWork& w = manager_work();
  for (;;) {
    Eas();
    read_manager_mask(13);
    Plnget(2);
    show_manager_mask(5);
    const NameLine at = name_line();
    commal.prog_code = commal.prog_codes[0];
    commal.prog_index = 1;
    w.name = proposal;

    const std::vector<MaskField> fields = {[&](std::int32_t mode) {
      const std::int32_t code = name_field(at, 35, false, mode, w.name);
      if (mode == 1 || code != 0) return code;
      std::int32_t at_wild = 0;
      Posz(w.name.view(), 16, at_wild);
      if (w.name.len_trim() == 0 || at_wild != 0) return kAskAgain;
      std::int32_t record = 0;
      if (!search_position(1, w.name, record)) {
        manager_message(-101);
        return kAskAgain;
      }
      w.number = record;
      return code;
    }};
    std::int32_t mode = 1;
    for (;;) {
      if (run_fields(fields, mode) == 3) {
        Plnrel(2);
        return false;
      }
      compos.pos_flags = std::string(20, '0');
      compos.pos_values.fill(0);
      compos.pos_reals.fill(0.0f);
      std::int32_t record = 0;
      std::int32_t at_wild = 0;
      Posz(w.name.view(), 16, at_wild);
      if (w.name.len_trim() != 0 && at_wild == 0 && w.number != 0 && search_position(1, w.name, record)) break;
      mode = 2;
    }
    Plnrel(2);
    compos.pos_number = w.number;
    compos.pos_name = w.name;
    compos.pos_desc1.blank();
    compos.pos_desc2.blank();
    compos.pos_code = commal.prog_code;
    compos.pos_flags.at1(1) = comzus.zus_flag == 1 ? '0' : '1';
    name_position_files();
    write_position_arbi();

    const std::int32_t r = description_step();
    if (r == 3) return false;
    if (r == 5) {
      proposal = w.name;
      continue;
    }
    write_description();
    delete_work_file("arb16");
    delete_work_file("arb17");
    return true;
  }
}

}  // namespace

void Modifi(rt::Chars<16>& argument) {
  compos.direct_mode = true;
  if (commal.key_result == kKeyCancel) {
    clean_up_cancelled_input();
    end_run(0);
  }
  if (tes_mqw.print_run) commal.prog_state = kStatePrintRun;
  if (!tes_mqw.new_pos_run) {
    edit_named_position(argument);
    return;
  }

  commal.prog_state = kStateNewPosition;
  if (argument.view().substr(0, kConsumed.size()) == kConsumed) {
    Lbpos(2);
    end_run(0);
  }
  rt::Chars<16> proposal;
  if (!(argument == kNoName)) proposal = stored_name(argument);
  argument = kConsumed;
  ManagerWork& w = manager_work();
  for (auto& line : w.description) line.blank();
  w.number = 0;
  menufont2(0);
  if (!new_named_position(proposal)) {
    Lbpos(2);
    end_run(0);
  }
  menufont2(1);
}

}  // namespace tes
