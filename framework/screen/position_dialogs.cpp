// The position dialogs of the manager: the new-position dialog, the open-position dialog
// with its copy option, the description step, and the helpers they share with the output
// selection and the single-position driver.
#include "framework/screen/position_dialogs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/poslist.h"
#include "framework/project/work_files.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/manager.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/COMZUS.h"
#include "incl/comfilgr.h"
#include "incl/comhm.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/tes_pos.h"
#include "ostrel/files.h"

namespace tes {

namespace {

constexpr std::int32_t kNameWidth = 16;
constexpr std::int32_t kClearWidth = 35;
constexpr std::string_view kListButton = " * ";

bool is_blank(const rt::Chars<16>& name) { return name.len_trim() == 0; }

bool plan_program() { return commal.prog_code == "F.089" || commal.prog_code == "F.090"; }

bool has_wildcard(const rt::Chars<16>& name) {
  std::int32_t at = 0;
  Posz(name.view(), kNameWidth, at);
  return at != 0;
}

// The variant field of the position dialogs (only when the program asks for it): a
// one-digit field on the row of pull-down list 1 of the mask shown last.
std::int32_t variant_field(std::int32_t mode) {
  if (comhm.menu_switch[10] != 2) return 4;
  ManagerWork& w = manager_work();
  rdpull(1);
  std::int32_t code = 0;
  float value = static_cast<float>(w.variant);
  Numein(mpull.list_col, mpull.list_row, 2, "I1", static_cast<float>(w.variant), static_cast<float>(w.variant), code,
         mode, value, 1.0f, 2.0f);
  if (mode != 1 && code == 0) w.variant = static_cast<std::int32_t>(std::lround(value));
  return code;
}

}  // namespace

ManagerWork& manager_work() {
  static ManagerWork w;
  return w;
}

std::int32_t manager_mask(std::int32_t mask) {
  if (tes_pos.plan_numbers == 0) return mask;
  return mask < 0 ? mask - 2000 : mask + 200;
}

void show_manager_mask(std::int32_t mask) { read_manager_mask(manager_mask(mask)); }

void read_manager_mask(std::int32_t number) {
  rdmsk(kManagerMasks, number);
  // Without its mask file the manager cannot work: the open routine reports the file and
  // ends the program, before anything is written.
  if (rdmsk_status() == 3) {
    std::int32_t st = 0;
    Openan(kUnitMask, st, static_cast<std::int32_t>(kManagerMasks.size()), kManagerMasks, kOpenOld, kFormFormatted,
           kAccessSequential, 0, 0);
    Closan(kUnitMask, st);
  }
}

void manager_message(std::int32_t mask) { read_manager_mask(manager_mask(mask)); }

std::int32_t run_fields(const std::vector<MaskField>& fields, std::int32_t& mode, std::size_t first) {
  std::size_t k = first;
  // A field that never lets go would hang the program; after this many rounds the mask
  // counts as cancelled.
  for (int round = 0; round < 100000; ++round) {
    if (k >= fields.size()) {
      std::int32_t code = 0;
      Endc(mode, code);
      if (code == 3) return 3;
      if (code == 5) {
        k = 0;
      } else if (code == 2) {
        k = fields.empty() ? 0 : fields.size() - 1;
      } else if (code != 4) {
        return 0;
      }
      continue;
    }
    const std::int32_t code = fields[k](mode);
    if (mode == 1) {
      ++k;
      continue;
    }
    switch (code) {
      case kAskAgain: break;
      case 3: return 3;
      case 5: k = 0; break;
      case 2: k = k > 0 ? k - 1 : 0; break;
      default: ++k; break;
    }
  }
  return 3;
}

NameLine name_line() {
  NameLine at;
  at.row = mskpar(1);
  at.column = mskpar(2) + mskpar(4);
  return at;
}

std::int32_t name_field(const NameLine& at, std::int32_t clear_from, bool button, std::int32_t mode,
                        rt::Chars<16>& name) {
  std::int32_t code = 0;
  rt::Chars<16> typed = name;
  if (mode == 1) {
    Alfein(at.column, at.row, kNameWidth, name.view(), " ", code, 1, typed.ref());
    if (button) Lmknop(at.column + 17, at.row, 3, kListButton, 0, 0);
    return code;
  }
  Alfein(at.column, at.row, kNameWidth, name.view(), " ", code, mode, typed.ref());
  if (code == 0) {
    name = typed;
    Lmfill(at.row, clear_from, 1, kClearWidth, 2);
  }
  if (!button) return code;
  if (code != 0 && code != 3) {
    std::int32_t key = 0, hit = 0;
    Lmtein(at.column + 17, at.row, 3, kListButton, 0, key, 2, 1, hit);
    if (hit == 0) return code;
    Lmfill(at.row, clear_from, 1, kClearWidth, 2);
    maske.mask_state = kMaskPlain;
    name = "*";
    code = 0;
  }
  if (code != 0) return code;
  if (has_wildcard(name)) {
    std::int32_t count = 0, index = 0, result = 0, record = 0;
    Posls(count, name, index, 1, result, commal.prog_code, record);
    if (has_wildcard(name)) name.blank();
    Alfein(at.column, at.row, kNameWidth, name.view(), " ", code, 1, typed.ref());
    code = 0;
  }
  return is_blank(name) ? kAskAgain : 0;
}

bool search_position(std::int32_t mode, const rt::Chars<16>& name, std::int32_t& record) {
  std::int32_t count = 0, result = 0, index = 0;
  rt::Chars<5> code;
  record = 0;
  Possr(commal.u_plan, commal.plan_pages, mode, count, result, record, code, name, index, commal.prog_codes);
  if (result != 0 || record < 1) {
    record = 0;
    return false;
  }
  if (mode != 1) {
    commal.prog_index = index;
    manager_work().code = code;
  }
  return true;
}

// A name for a position to be made: a plain name that the plan does not hold yet, and the
// record it goes into. Otherwise `message` (the name is taken) and the field asks again.
std::int32_t take_new_name(const rt::Chars<16>& name, std::int32_t message, std::int32_t& number) {
  if (is_blank(name) || has_wildcard(name)) return kAskAgain;
  std::int32_t record = 0;
  if (!search_position(1, name, record)) {
    manager_message(message);
    return kAskAgain;
  }
  number = record;
  return 0;
}

std::string project_folder_text(bool zero) {
  rt::Chars<80> p;
  std::int32_t n = 0;
  Pfadg(2, n, p.ref());
  std::string s(p.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 80)));
  if (zero) s += '\0';
  return s;
}

bool project_write_protected(std::string_view file) {
  return ostrel::Is_Projekt_Schreibgeschuzt(project_folder_text(false) + std::string(file) + '\0') != 0;
}

void name_position_files() { Posnsr(compos.pos_number, 1, compos.pos_file.ref()); }

void write_position_arbi() {
  ArbiRecord r = position_handover();
  r.prog_index = commal.prog_index;
  r.version = commal.prog_version;
  r.title = commal.prog_title;
  r.ret_len = 0;
  Plsir(commal.u_arbi, r, 2);
}

void propose_current_position() {
  ManagerWork& w = manager_work();
  if (compos.pos_code == commal.prog_code) {
    w.name = compos.pos_name;
    w.number = compos.pos_number;
  } else {
    w.name.blank();
    w.number = 0;
  }
  w.desc1 = compos.pos_desc1;
  w.desc2 = compos.pos_desc2;
}

void delete_work_file(std::string_view name) {
  std::int32_t st = 0;
  Openan(commal.u_save, st, static_cast<std::int32_t>(name.size()), name, kOpenDelete, kFormUnformatted,
         kAccessSequential, 0, comfilgr.path_slot[3]);
}

std::int32_t description_step() {
  ManagerWork& w = manager_work();
  if (plan_program()) {
    for (auto& line : w.description) line.blank();
    Lmtief(25, 27, 43, " " + compos.pos_name.str());
    return 0;
  }
  Dat0ed(w.description);
  return commal.key_result;
}

void write_description() {
  std::int32_t st = 0;
  Arb0wr(commal.u_arb0, manager_work().description, st, 10);
}

// ---- new position -----------------------------------------------------------------------

std::int32_t new_position_dialog(bool at_description) {
  ManagerWork& w = manager_work();
  if (!at_description) {
    poslist_built() = 0;
    for (auto& line : w.description) line.blank();
    w.number = 0;
    w.name.blank();
  }
  for (;;) {
    if (!at_description) {
      Eas();
      show_manager_mask(13);
      Plnget(2);
      show_manager_mask(5);
      const NameLine at = name_line();
      if (comhm.menu_switch[10] == 2) read_manager_mask(12);
      commal.prog_code = commal.prog_codes[0];
      w.code = commal.prog_code;
      w.desc1 = compos.pos_desc1;
      w.desc2 = compos.pos_desc2;
      commal.prog_index = 1;

      const std::vector<MaskField> fields = {
          [&](std::int32_t mode) {
            const rt::Chars<16> before = w.name;
            const std::int32_t code = name_field(at, 35, false, mode, w.name);
            if (mode == 1 || code != 0) return code;
            if (take_new_name(w.name, -101, w.number) != 0) return kAskAgain;
            if (!(before == w.name)) {
              w.desc1.blank();
              w.desc2.blank();
            }
            return code;
          },
          variant_field,
      };
      std::int32_t mode = 1;
      std::size_t first = 0;
      for (;;) {
        if (run_fields(fields, mode, first) == 3) {
          Plnrel(2);
          return 3;
        }
        compos.pos_flags = std::string(20, '0');
        compos.pos_values.fill(0);
        compos.pos_reals.fill(0.0f);
        std::int32_t record = 0;
        if (!is_blank(w.name) && w.number != 0 && search_position(1, w.name, record)) break;
        first = 0;
        mode = 2;
      }
      Plnrel(2);
      compos.pos_number = w.number;
      compos.pos_name = w.name;
      compos.pos_desc1 = w.desc1;
      compos.pos_desc2 = w.desc2;
      compos.pos_code = commal.prog_code;
      compos.pos_flags.at1(1) = comzus.zus_flag == 1 ? '0' : '1';
      name_position_files();
      write_position_arbi();
    }
    at_description = false;
    const std::int32_t r = description_step();
    if (r == 3) return 3;
    if (r == 5) continue;
    write_description();
    delete_work_file("arb16");
    delete_work_file("arb17");
    commal.prog_state = kStateNewPosition;
    return 0;
  }
}

// ---- open or copy position --------------------------------------------------------------

std::int32_t open_position_dialog(bool at_description) {
  ManagerWork& w = manager_work();
  const std::int32_t state = commal.prog_state;
  if (!at_description) {
    w.target_name.blank();
    w.target_number = 0;
    w.target_desc1.blank();
    w.target_desc2.blank();
    w.copy_switch = 0;
    propose_current_position();
  }
  for (;;) {
    if (!at_description) {
      w.copy_switch = 0;
      Plnget(2);
      Plnget(1);
      std::int32_t record = 0;
      if (!is_blank(w.name) && !search_position(state, w.name, record)) w.name.blank();
      Eas();
      show_manager_mask(32);
      show_manager_mask(5);
      const NameLine at = name_line();
      w.code = commal.prog_code;

      std::vector<MaskField> fields;
      // Redraws the fields after field k in a display pass (after a change of k).
      auto redraw_after = [&fields](std::size_t k) {
        for (std::size_t i = k + 1; i < fields.size(); ++i) fields[i](1);
      };
      fields.push_back([&](std::int32_t mode) {
        const std::int32_t code = name_field(at, 37, true, mode, w.name);
        if (mode == 1 || code != 0) return code;
        std::int32_t record = 0;
        if (!search_position(state, w.name, record)) {
          manager_message(-100);
          return kAskAgain;
        }
        w.number = record;
        Plrr(record, commal.u_plan, compos.pos_flags, compos.pos_values, compos.pos_reals, w.desc2, w.desc1,
             compos.pos_tail, w.name, w.code);
        redraw_after(0);
        return code;
      });
      fields.push_back(variant_field);
      fields.push_back([&](std::int32_t mode) {
        rdpull(101);
        std::int32_t code = 0;
        float value = static_cast<float>(w.copy_switch);
        Numein(38, 16, 2, "I1", static_cast<float>(w.copy_switch), static_cast<float>(w.copy_switch), code, mode, value,
               0.0f, 1.0f);
        if (mode == 1 || code != 0) return code;
        const std::int32_t chosen = static_cast<std::int32_t>(std::lround(value));
        if (chosen == w.copy_switch) return 4;
        w.copy_switch = chosen;
        if (chosen == 1) poslist_built() = 0;
        redraw_after(2);
        return code;
      });
      fields.push_back([&](std::int32_t mode) {
        if (w.copy_switch != 1) {
          Lmfill(18, 2, 6, 78, 2);
          return 4;
        }
        if (mode == 1) {
          show_manager_mask(33);
          const rt::Chars<50> title = msktxt(1).view().substr(0, 50);
          const rt::Chars<80> label = msktxt(2);
          const rt::Chars<80> text3 = msktxt(3);
          Mask0(5, 11, w.name.view(), title.view(), "", "", label.view(), text3.view());
          w.target_name = w.name;
          w.target_desc1 = w.desc1;
          w.target_desc2 = w.desc2;
        }
        std::int32_t code = 0;
        rt::Chars<16> typed = w.target_name;
        Alfein(27, 18, kNameWidth, w.target_name.view(), w.name.view(), code, mode, typed.ref());
        if (mode == 1 || code != 0) return code;
        w.target_name = typed;
        Lmfill(18, 45, 1, kClearWidth, 2);
        if (take_new_name(w.target_name, -104, w.target_number) != 0) return kAskAgain;
        w.target_desc1.blank();
        w.target_desc2.blank();
        return code;
      });

      std::int32_t mode = 1;
      std::size_t first = 0;
      for (;;) {
        if (run_fields(fields, mode, first) == 3) {
          Plnrel(2);
          Plnrel(1);
          return 3;
        }
        std::int32_t record = 0;
        if (is_blank(w.name) || !search_position(state, w.name, record)) {
          first = 0;
          mode = 2;
          continue;
        }
        if (w.copy_switch == 1 &&
            (is_blank(w.target_name) || has_wildcard(w.target_name) || !search_position(1, w.target_name, record))) {
          first = 3;
          mode = 2;
          continue;
        }
        break;
      }

      compos.pos_name = w.name;
      compos.pos_number = w.number;
      compos.pos_desc1 = w.desc1;
      compos.pos_desc2 = w.desc2;
      compos.pos_code = w.code;
      if (w.copy_switch == 0) mark_position_in_use();
      std::int32_t st = 0;
      rt::Chars<14> description_file;
      load_position(st, description_file);
      if (!plan_program()) {
        Dat0(commal.u_data, description_file, w.description, st, 10);
        write_description();
      }
      compos.pos_flags.at1(3) = '0';
      compos.pos_flags.at1(7) = '0';
      if (w.copy_switch == 0) {
        Plnrel(2);
        Plnrel_shown(1);
      } else {
        // The copy keeps the buffer's slot 1 for the save of the new position.
        compos.pos_flags.at1(1) = comzus.zus_flag == 1 ? '0' : '1';
        compos.pos_number = w.target_number;
        compos.pos_name = w.target_name;
        compos.pos_desc1 = w.target_desc1;
        compos.pos_desc2 = w.target_desc2;
        name_position_files();
        Plnrel(2);
      }
      write_position_arbi();
    }
    at_description = false;
    const std::int32_t r = description_step();
    if (r == 3) return 3;
    if (r == 5) continue;
    write_description();
    commal.prog_state = state;
    return 0;
  }
}

}  // namespace tes
