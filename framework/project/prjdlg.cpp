// Prjdlg: the project dialog, and the frame's project-change command around it.
#include "framework/project/prjdlg.h"

#include <string>

#include "framework/project/prjnam.h"
#include "framework/screen/screen.h"
#include "framework/screen/winmod.h"
#include "incl/tes_mqw.h"
#include "ostrel/center_window.h"
#include "rt/codepage.h"

namespace tes {

namespace {

constexpr int kListButton = 3;
constexpr int kName = 1009;
constexpr int kDrive = 1010;

void show(qw::Dialog& dlg, const ProjectChoice& c) {
  const std::string_view d = c.drive.view();
  dlg.set_item_text(kDrive, d.substr(0, rt::len_trim(d)));
  const std::string_view v = c.name.view();
  const std::string_view n = v.substr(0, std::min(v.find('\0'), v.size()));
  dlg.set_item_text(kName, rt::cp850_to_cp1252(n.substr(0, rt::len_trim(n))));
}

// The current project as the window module records it; false when it cannot be named.
bool current_project(ProjectChoice& c) {
  c = ProjectChoice{};
  return Prjnmp(winmod::state().project_folder, c.drive.ref(), c.name, c.number) == 1;
}

}  // namespace

ProjectChoice& project_choice() {
  static ProjectChoice c;
  return c;
}

bool Prjdlg(qw::Dialog& dlg, qw::DialogEvent ev, std::int32_t item, std::int32_t notify) {
  ProjectChoice& choice = project_choice();
  if (ev == qw::DialogEvent::Init) {
    ostrel::Center_Window(dlg);
    if (current_project(choice)) {
      show(dlg, choice);
    } else {
      choice = ProjectChoice{};
    }
    if (project_change_lock() != 0) dlg.enable_item(kListButton, false);
    return true;
  }
  if (ev == qw::DialogEvent::Close) {
    dlg.end(0);
    return true;
  }
  if (notify != qw::BN_CLICKED) return false;
  switch (item) {
    case qw::IDOK: dlg.end(1); return true;
    case qw::IDCANCEL: dlg.end(0); return true;
    case kListButton: {
      const ProjectChoice before = choice;
      if (qw::dialog_box(winmod::state().res_lib, 114, winmod::state().frame, Prjlst) == 1) {
        show(dlg, choice);
      } else {
        choice = before;
      }
      // Enter confirms the dialog now, not the list again.
      dlg.set_default_button(qw::IDOK);
      dlg.set_focus(qw::IDOK);
      return true;
    }
    default: return false;
  }
}

void project_change_command() {
  winmod::State& s = winmod::state();
  const int r = qw::dialog_box(s.res_lib, 113, s.frame, Prjdlg);
  if (r != 1 || project_change_lock() != 0) return;
  ProjectChoice current;
  current_project(current);
  const ProjectChoice& chosen = project_choice();
  if (chosen.number <= 0 || (chosen.drive[0] == current.drive[0] && chosen.number == current.number)) return;
  if (Prjset(chosen.drive[0], 0, chosen.number) != 1) return;
  s.project_folder = Prjset_folder();
  post_event(27, 0, kEvProject, 119);
}

}  // namespace tes
