// cancelled_input: what the manager does when the input pages of a position were
// cancelled: offer the temporary save unless the position is another user's, keep or
// discard the position's link edits, and release the position.
#include <algorithm>
#include <string>

#include "framework/project/loadbind.h"
#include "framework/project/pfadx.h"
#include "framework/screen/fields.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/locks.h"

namespace tes {

namespace {

std::function<void()>& save_hook() {
  static std::function<void()> hook;
  return hook;
}

std::string project_folder() { return path_text(2) + '\0'; }

}  // namespace

// The one save hook serves the manager's question after cancelled pages and the key
// reader's temporary-save command alike.
void set_save_hook(std::function<void()> hook) {
  if (hook) field_hooks().temp_save = hook;
  save_hook() = std::move(hook);
}

void clean_up_cancelled_input() {
  const std::string folder = project_folder();
  std::int32_t other = 0;
  ostrel::IsPositionLocked(compos.pos_number, other, folder);
  if (other != 0) {
    // Another user's position: its link edits are not ours to keep.
    Lbpos(2);
    return;
  }
  if (tes_mqw.chapter < 1) {
    Lbpos(2);
  } else if (ShowTempSaveDialog() == 1) {
    if (save_hook()) save_hook()();
    Lbpos(0);
  } else {
    Lbpos(2);
  }
  ostrel::UnLockPosition(compos.pos_number, folder);
}

}  // namespace tes
