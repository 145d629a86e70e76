// in_use_mark: the user's name in the plan record of a position opened for editing. The
// mark is advisory: another user's name is reported and the position opens all the same;
// that user's save is the one the save refuses. Beside the mark its companion record in the
// project's LOCKS folder tells whether the marking program still runs (ostrel/locks.h): a
// mark left by a program of this machine that no longer runs is taken over with a notice.
#include <string>

#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/position_lock.h"
#include "framework/screen/manager.h"
#include "framework/screen/position_dialogs.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"
#include "ostrel/locks.h"
#include "ostrel/user.h"
#include "rt/chars.h"
#include "sys/error_text.h"

namespace tes {

namespace {

// The user field: bytes 96 to 145 of the 400-byte plan record.
constexpr std::size_t kUserAt = 95, kUserLen = 50;

}  // namespace

void mark_position_in_use() {
  // A project that cannot be written cannot hold the mark.
  if (project_write_protected("plann")) {
    ostrel::box("Bemerkung", write_protected_text(path_text(2), "die Position kann nicht gespeichert werden"),
                ostrel::BoxIcon::Warning);
    return;
  }
  rt::Chars<50> user;
  ostrel::get_name(user.ref());
  std::string record = plan_buffer_record(compos.pos_number);
  const std::string_view held = std::string_view(record).substr(kUserAt, kUserLen);
  // A field that begins with a blank or a zero byte holds no mark.
  const std::string_view marked = held[0] == ' ' || held[0] == '\0' ? std::string_view() : held;
  const ostrel::TakeResult r = ostrel::take_in_use_record(compos.pos_number, user.view(), marked, path_text(2));
  switch (r.kind) {
    case ostrel::TakeResult::Other:
    case ostrel::TakeResult::Unreadable:
      ostrel::box("Bemerkung", ostrel::position_held_text(r.holder), ostrel::BoxIcon::Warning);
      return;
    case ostrel::TakeResult::TakenOver:
      ostrel::box("Bemerkung", ostrel::takeover_notice(compos.pos_number, r.holder), ostrel::BoxIcon::Information);
      break;
    case ostrel::TakeResult::Failed:
      // The mark is set all the same; without its companion it cannot be judged later.
      ostrel::box("Fehler",
                  "Die Bearbeitung der Position kann nicht vermerkt werden: " + r.file + " (" +
                      sys::error_text(r.error) + ").",
                  ostrel::BoxIcon::Error);
      break;
    case ostrel::TakeResult::Made:
    case ostrel::TakeResult::Mine:
      break;
  }
  // Reaches the plan file when user slot 1 of the buffer is released.
  record.replace(kUserAt, kUserLen, user.view());
  plan_buffer_store(compos.pos_number, record);
}

}  // namespace tes
