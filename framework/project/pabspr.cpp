// Saves the current position: work files to stored files, description, plan record.
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/datu.h"
#include "framework/project/file_reason.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "incl/COMZUS.h"
#include "incl/comfilgr.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "incl/tes_pos.h"
#include "ostrel/boxes.h"
#include "ostrel/files.h"
#include "ostrel/locks.h"
#include "ostrel/user.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace tes {

namespace {

bool position_free(std::string_view inuse, const rt::Chars<50>& user) {
  if (inuse.substr(0, 10) == "      .000") return true;
  if (inuse.empty() || inuse[0] == ' ' || inuse[0] == '\0') return true;
  return rt::equal_padded(inuse, user.view());
}

}  // namespace

void Pabspr(std::int32_t& status) {
  status = 0;
  Plnget(2);
  Plnget(1);
  rt::Chars<50> user;
  ostrel::get_name(user);

  // Another user has the position open for input: nothing is saved.
  const std::string rec = plan_buffer_record(compos.pos_number);
  if (!position_free(std::string_view(rec).substr(95, 50), user)) {
    const ostrel::Holder holder = ostrel::in_use_holder(compos.pos_number, std::string_view(rec).substr(95, 50),
                                                        path_text(2));
    ostrel::box("Bemerkung", ostrel::position_held_text(holder), ostrel::BoxIcon::Warning);
    Plnrel(1);
    Plnrel(2);
    status = 1;
    return;
  }

  ArbiRecord a;
  a.folder_len = 80;
  a.ret_len = 12;
  Pllir(commal.u_arbi, a);
  compos.pos_name = a.name;
  compos.pos_number = a.pos_number;
  compos.pos_flags = a.flags;
  compos.pos_values = a.numbers;
  compos.pos_desc1 = a.desc1;
  compos.pos_tail = a.tail;
  compos.pos_code = a.code;
  rt::Chars<50> second = a.desc2;
  commal.prog_index = a.prog_index;

  const std::int32_t pos = compos.pos_number;
  Posnsr(pos, 1, compos.pos_file);
  if (commal.prog_index < 1 || commal.prog_index > 5) commal.prog_index = 1;
  compos.pos_code = commal.prog_codes[static_cast<std::size_t>(commal.prog_index - 1)];

  // The order of the save. Each data file is replaced whole, so it holds either its old or
  // its new contents. All data files come first (a failure is remembered and the save goes
  // on with the next one). Only when every one of them is stored is the plan record written,
  // with the date of the stored data file 1, and only once it is written are the files
  // deleted that the position no longer has (data files of flag "0", listings of earlier
  // runs). So a save that could not store a data file leaves the plan record (dates, flags,
  // in-use mark) and every file it would have deleted as they were; one whose plan record
  // could not be written has new data files beside the old record and deletes nothing. In
  // either case the box names the file and the reason.
  std::string failed;  // the message for the first failure
  auto note = [&](std::int32_t st, const std::string& text) {
    if (st != 0 && status == 0) {
      status = st;
      failed = text;
    }
  };
  auto note_stored = [&](std::int32_t st, std::string_view file) {
    note(st, st == 0 ? std::string() : not_saved_text(project_folder() + std::string(file), st));
  };
  if (comzus.zus_flag != 1) {
    std::int32_t st = 0;
    Sdatena(st);
    note_stored(st, compos.pos_file.trimmed());
  }
  DescLines desc;
  std::int32_t st = 0;
  Arb0rd(commal.u_arb0, desc, st, 10);
  if (st != 0) {
    // The description to store cannot be read: the stored one stays.
    note(st, "Die Datei " + sys::logical_cwd() + "arb0 konnte nicht gelesen werden: " + sys::error_text(st) + ".");
  } else {
    rt::Chars<14> d0;
    Posnsr(pos, 0, d0);
    Dat0wr(commal.u_data, d0, desc, st, 10);
    note_stored(st, d0.trimmed());
  }

  const std::int32_t count = std::clamp<std::int32_t>(comzus.zus_count, 0, 20);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t n = comzus.zus_files[static_cast<std::size_t>(i)];
    if (n >= 1 && n <= 20) compos.pos_flags.at1(static_cast<std::size_t>(n)) = '1';
    // A work file that was never written (the results file of a new position) holds
    // nothing to store: that is no failure.
    if (const sys::HostPath work = sys::host_path("arb" + std::to_string(n)); !work.ok() || !sys::file_exists(work.path))
      continue;
    Datu(pos, n, 2, st);
    rt::Chars<14> f;
    Posnsr(pos, n, f);
    note_stored(st, f.trimmed());
  }

  if (status != 0) {
    Closan(commal.u_save, st);
    Plnrel(1);
    Plnrel(2);
    ostrel::Error_Message(failed + " Die Position ist nicht vollst\x84ndig gespeichert; der Positionsplan bleibt, wie "
                                   "er war.");
    return;
  }

  if (tes_mqw.temp_save == 1) {
    compos.pos_values[13] = static_cast<std::int16_t>(tes_mqw.chapter);
    compos.pos_values[14] = 1;
  } else {
    compos.pos_values[13] = 0;
    compos.pos_values[14] = 0;
  }
  compos.pos_values[12] = 410;

  tes_pos.pos_inuse.blank();
  tes_pos.pos_inuse[0] = '\0';
  const std::string file1 = project_folder() + compos.pos_file.trimmed() + std::string(1, '\0');
  ostrel::modify_date(file1, tes_pos.pos_modified);
  if (commal.prog_state == kStateNewPosition) {
    tes_pos.pos_creator = tes_mqw.user_name;
    tes_pos.pos_created = tes_pos.pos_modified;
  }

  compos.pos_reals[0] = 1.0f;
  Plwr(pos, commal.u_plan, compos.pos_flags, compos.pos_values, compos.pos_reals[0], second, compos.pos_desc1,
       compos.pos_tail, compos.pos_name, compos.pos_code);

  std::int32_t cs = 0;
  Closan(commal.u_save, cs);
  const std::int32_t ps = Plnrel(1);
  Plnrel(2);
  if (ps > 0) {  // -1: nothing was loaded to write back
    status = ps;
    ostrel::Error_Message(not_saved_text(plan_logical_path(), ps) +
                          " Die Dateien der Position sind gespeichert, ihr Eintrag im Positionsplan nicht.");
    return;
  }
  // The mark is cleared: so is its companion record (kept while a file of the save failed,
  // so that the mark can still be judged).
  ostrel::clear_in_use_record(pos, project_folder());

  for (std::int32_t n = 1; n <= 20; ++n) {
    if (n == 15 || compos.pos_flags.at1(static_cast<std::size_t>(n)) != '0') continue;
    rt::Chars<14> f;
    Posnsr(pos, n, f);
    std::int32_t ds = 0;
    Openan(commal.u_arbi, ds, 11, f.view(), 4, 1, 2, 0, comfilgr.path_slot[1], 10);
  }
  for (int k = 1; k <= 9; ++k) {
    const std::string pattern = std::string(compos.pos_file.view().substr(0, 8)) + std::to_string(k) + "??";
    std::int32_t ds = 0;
    Openan(commal.u_arbi, ds, static_cast<std::int32_t>(pattern.size()), pattern, 4, 1, 2, 0, comfilgr.path_slot[1],
           10);
  }
}

}  // namespace tes
