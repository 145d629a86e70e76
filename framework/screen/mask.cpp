// The position manager's frame: entry steps, main menu, dispatch, End and hand-over.
#include <cmath>
#include <string>

#include "framework/project/chaina.h"
#include "framework/project/lsteun.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/poslist.h"
#include "framework/project/position_lock.h"
#include "framework/project/prjnam.h"
#include "framework/project/prjrld.h"
#include "framework/project/replace_file.h"
#include "framework/project/stapcom.h"
#include "framework/screen/fields.h"
#include "framework/screen/manager.h"
#include "framework/screen/masks.h"
#include "framework/screen/position_dialogs.h"
#include "framework/screen/screen.h"
#include "framework/screen/stapeiqw.h"
#include "incl/comdru.h"
#include "incl/comfilgr.h"
#include "incl/comhm.h"
#include "incl/commal.h"
#include "incl/comnam.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"
#include "rt/runtime.h"

namespace tes {

namespace {

// Drive letter and project name on the project line of the main menu.
void show_project(std::int32_t row, std::int32_t column, std::int32_t found, const rt::Chars<2>& drive,
                  const rt::Chars<39>& name) {
  rt::Chars<37> shown;
  if (found == 1) {
    const std::string_view v = name.view();
    shown = v.substr(0, std::min(v.find('\0'), std::size_t{37}));
  }
  Fnw(column + 10, row, 1, drive.view().substr(0, 1));
  Fnw(column + 31, row, 37, shown.view());
}

void project_line(std::int32_t row, std::int32_t column) {
  rt::Chars<2> drive;
  rt::Chars<39> name;
  std::int32_t number = 0;
  const std::int32_t found = Prjnmp(project_folder_text(true), drive.ref(), name, number);
  show_project(row, column, found, drive, name);
}

void project_line_after_change(std::int32_t row, std::int32_t column) {
  rt::Chars<2> drive;
  rt::Chars<39> name;
  std::int32_t number = 0;
  const std::int32_t found = Prjnam(drive.ref(), name, number);
  show_project(row, column, found, drive, name);
}

// The state of menu entry n.
std::int32_t state_of_entry(std::int32_t n) {
  switch (n) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 4;
    case 4: return 7;
    default: return n + 4;
  }
}

bool extra_entry_state(std::int32_t state) {
  for (std::size_t i = 0; i < 5; ++i)
    if (comhm.menu_switch[i] != 0 && comhm.menu_switch[i] == state) return true;
  return false;
}

// Back to the main routine: the temporary save is offered only while input pages run.
void return_to_main() { menufont2(commal.prog_state >= kStateNewPosition && commal.prog_state <= kStateLoadPosition ? 1 : 0); }

// The main menu up to a chosen value: the state it gives (End does not return).
std::int32_t main_menu() {
  for (;;) {
    Eas();
    commal.prog_state = kStateNewPosition;
    show_manager_mask(19);
    const std::int32_t row = mskpar(1), column = mskpar(2);
    project_line(row, column);
    Lmtief(25, 27, 43, "");
    for (std::size_t i = 0; i < 3; ++i)
      Fnw(3, 21 + static_cast<std::int32_t>(i), 76, comnam.footer[i].view().substr(0, 76));

    for (;;) {
      std::int32_t list_row = 0, list_col = 0;
      build_action_list(list_row, list_col);
      tes_mqw.project_changed = 0;
      SetProjectChangeLock(0);
      std::int32_t code = 0;
      float value = 1.0f;
      Numein(list_col, list_row, 2, "I2", 1.0f, 1.0f, code, 2, value, 1.0f, 99.0f);
      SetProjectChangeLock(1);
      if (tes_mqw.project_changed != 0) {
        tes_mqw.project_changed = 0;
        Prjrld();
        project_line_after_change(row, column);
        code = 4;
      }
      if (code == 3) end_manager();
      if (code != 0) continue;
      if (project_write_protected("plann")) {
        ostrel::box("Bemerkung",
                    write_protected_text(path_text(2), "Positionen k\x94nnen darin nicht angelegt, ge\x84ndert oder "
                                                       "berechnet werden"),
                    ostrel::BoxIcon::Warning);
        continue;
      }
      return state_of_entry(static_cast<std::int32_t>(std::lround(value)));
    }
  }
}

// Runs the chosen state; true when the main routine is to run next.
bool dispatch(std::int32_t state) {
  commal.prog_state = state;
  if (extra_entry_state(state)) return true;
  switch (state) {
    case kStateNewPosition: return new_position_dialog(false) == 0;
    case kStateOpenPosition:
    case kStateLoadPosition: return open_position_dialog(false) == 0;
    case kStateCompute: {
      for (std::size_t k = 15; k <= 17; ++k) comdru.prt_table[k] = 1;
      std::int32_t status = 0;
      Stapeiqw(status);
      return false;
    }
    case kStatePrintRun:
    case kStateSelectEnd:
    case kStateOutput:
    case kStateOutput + 1: return output_selection() == 0;
    default: return true;
  }
}

}  // namespace

void write_handover_files(std::int32_t& status) {
  std::int32_t unit = commal.u_ctl;
  status = 0;
  Open_replace(unit, status, "STAPCOM", kOpenOld, kFormFormatted, kAccessSequential, 0, comfilgr.path_slot[0],
               sys::Durability::Scratch);
  if (status != 0) return;
  commal.control1 = 1;
  commal.control2 = 1;
  std::int32_t line30 = 0;
  float real2 = 0.0f;
  const StapcomRefs refs{comdru.first_word,
                         comdru.prt_table,
                         commal.prog_state,
                         commal.control1,
                         commal.control2,
                         compos.pos_number,
                         comdru.list_begun,
                         comdru.batch_words,
                         line30,
                         comdru.page_reals[0],
                         real2,
                         comdru.page_reals[2],
                         compos.pos_name,
                         commal.prog_table[0],
                         compos.pos_desc1,
                         compos.pos_desc2,
                         comnam.footer[0],
                         comnam.footer[1],
                         comdru.single_word,
                         compos.pos_file};
  status = Sstapcom(refs, unit);
  std::int32_t lst = 0;
  Lstpow(commal.u_ctl, lst, compos.pos_number, compos.pos_name, compos.pos_desc2, compos.pos_desc1, compos.pos_code);
}

void end_manager() {
  rt::Chars<30> next = "ENDE ";
  if (!project_write_protected("plann1")) {
    std::int32_t status = 0;
    write_handover_files(status);
  }
  Endmsk();
  Chai30(next.ref());
}

std::int32_t hand_over_output() {
  comdru.prt_table[2] = 1;
  for (std::size_t k = 15; k <= 18; ++k) comdru.prt_table[k] = 1;
  comdru.batch_words[0] = 0;
  std::int32_t status = 0;
  write_handover_files(status);
  if (status != 0) return 3;
  rt::Chars<30> next = "AUSG";
  write_handover_files(status);
  if (commal.prog_state == kStatePrintRun && commal.key_result != kKeyCancel) return 0;
  Endmsk();
  Chai30(next.ref());
}

void Mask() {
  ManagerWork& w = manager_work();
  poslist_built() = 0;
  w.name.blank();
  w.desc1.blank();
  w.desc2.blank();
  menufont2(0);
  if (commal.key_result == kKeyCancel) clean_up_cancelled_input();
  Eas();

  if (commal.key_result == kKeyPageBack && (commal.prog_state == kStateNewPosition || commal.prog_state == kStateLoadPosition)) {
    w.name = compos.pos_name;
    w.number = compos.pos_number;
    w.desc1 = compos.pos_desc1;
    w.desc2 = compos.pos_desc2;
    const bool back = commal.prog_state == kStateNewPosition ? new_position_dialog(true) == 0 : open_position_dialog(true) == 0;
    if (back) {
      return_to_main();
      return;
    }
    Plnrel(2);
  }
  for (;;) {
    const std::int32_t state = main_menu();
    if (dispatch(state)) {
      return_to_main();
      return;
    }
    // A dialog left backwards or cancelled: its reading slot goes, the menu comes again.
    Plnrel(2);
  }
}

}  // namespace tes
