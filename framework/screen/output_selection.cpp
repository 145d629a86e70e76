// The output selection of the manager (a position's listing, or the print run of its
// input listing) and the position selection before the end.
#include <algorithm>
#include <string>

#include "framework/project/chaina.h"
#include "framework/project/plan.h"
#include "framework/project/poslist.h"
#include "framework/project/work_files.h"
#include "framework/screen/manager.h"
#include "framework/screen/masks.h"
#include "framework/screen/position_dialogs.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/maske.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"
#include "rt/io_item.h"
#include "rt/units.h"

namespace tes {

namespace {

// The record of a found position into the working values and compos; slot 1 is held only
// for the read.
void read_found(std::int32_t record) {
  ManagerWork& w = manager_work();
  Plnget(1);
  Plrr(record, commal.u_plan, compos.pos_flags, compos.pos_values, compos.pos_reals, w.desc2, w.desc1, compos.pos_tail,
       w.name, w.code);
  Plnrel(1);
  w.number = record;
}

// Value 15 of a plan record in the buffer: 1 for a temporarily saved position.
bool temporarily_saved(std::int32_t record) {
  const std::string rec = plan_buffer_record(record);
  std::int16_t value = 0;
  const rt::Item items[] = {rt::item(value)};
  return rt::read_internal(std::string_view(rec).substr(90, 5), "(I5)", items).ok() && value == 1;
}

// Clears a text that holds characters a position name must not hold.
template <std::size_t N>
void clear_unfit(rt::Chars<N>& text, std::int32_t length) {
  std::int32_t at = 0;
  Posuz(text.view(), length, at);
  if (at != 0) text.blank();
}

}  // namespace

std::int32_t output_selection() {
  ManagerWork& w = manager_work();
  const bool selection_only = commal.prog_state == kStateSelectEnd;
  Eas();
  if (selection_only) {
    read_manager_mask(60);
    poslist_built() = 0;
  } else {
    read_manager_mask(70);
  }
  Plnget(2);
  show_manager_mask(5);
  const NameLine at = name_line();
  Lmknop(at.column + 17, at.row, 3, " * ", 0, 0);

  propose_current_position();
  std::int32_t record = 0;
  if (w.name.len_trim() != 0 && !search_position(4, w.name, record)) w.name.blank();

  const std::int32_t chosen_state = commal.prog_state;
  for (int round = 0;; ++round) {
    if (round > 100000) return 3;
    const std::int32_t code = name_field(at, 37, true, 2, w.name);
    if (code == 3) {
      Plnrel(2);
      return 3;
    }
    if (code == kAskAgain || w.name.len_trim() == 0) continue;
    if (!search_position(4, w.name, record)) {
      // The search for output passes a temporarily saved position by; a search that
      // takes it tells the user why it cannot be chosen.
      std::int32_t any = 0;
      if (search_position(3, w.name, any) && temporarily_saved(any)) {
        ostrel::Message_Temporary_Speichern(tes_mqw.frame_win);
      } else {
        manager_message(-100);
      }
      continue;
    }
    read_found(record);
    if (compos.pos_values[14] == 1) {
      ostrel::Message_Temporary_Speichern(tes_mqw.frame_win);
      continue;
    }
    commal.prog_state = compos.pos_flags.at1(3) == '1' ? chosen_state : 5;
    if (maske.mask_state != kMaskPlain) {
      std::int32_t mode = 2, end = 0;
      Endc(mode, end);
      if (end == 3) {
        Plnrel(2);
        return 3;
      }
      if (end == 2 || end == 4 || end == 5) continue;
    }
    break;
  }

  // The chosen position becomes current with its files.
  Easlin();
  compos.pos_name = w.name;
  compos.pos_number = w.number;
  compos.pos_desc1 = w.desc1;
  compos.pos_desc2 = w.desc2;
  compos.pos_code = w.code;
  name_position_files();
  std::int32_t st = 0;
  Pronsl(commal.u_pronam, st, compos.pos_code, commal.prog_title.ref());
  clear_unfit(compos.pos_tail, 34);
  clear_unfit(compos.pos_desc2, 37);
  write_position_arbi();
  Plnrel(2);
  // Data file 1 is needed by the listing also when the program keeps it itself.
  load_work_files(st, true);

  if (selection_only) end_manager();
  return hand_over_output();
}

}  // namespace tes
