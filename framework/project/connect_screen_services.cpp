// connect_screen_services: what the project services ask of the screen system, wired in
// one place when the window is set up.
#include <string>

#include "framework/project/help.h"
#include "framework/project/loadbind.h"
#include "framework/project/poslist.h"
#include "framework/project/prjdlg.h"
#include "framework/project/screen_hooks.h"
#include "framework/project/stap.h"
#include "framework/screen/bound_load.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/tes_mqw.h"
#include "ostrel/messages.h"
#include "rt/codepage.h"
#include "window/qw.h"

namespace tes {

namespace {

unsigned icon_style(ostrel::BoxIcon icon) {
  switch (icon) {
    case ostrel::BoxIcon::Warning: return qw::MB_ICONEXCLAMATION;
    case ostrel::BoxIcon::Error: return qw::MB_ICONHAND;
    default: return qw::MB_ICONASTERISK;
  }
}

}  // namespace

void connect_screen_services() {
  ScreenHooks hooks;
  hooks.end_screen = [] { Endmsk(); };
  hooks.clock_mode = [](std::int32_t mode) {
    maske.clock_mode = mode;
    Lmtime();
  };
  hooks.status_field = [](std::int32_t row, std::int32_t col, std::int32_t width, std::string_view text) {
    Lmtief(row, col, width, text);
  };
  // The framed boxes of a mask of the manager's mask file, as message boxes.
  hooks.mask_boxes = [](std::int32_t mask) { rdmsk("..\\hoKZ.msk", -mask); };
  set_screen_hooks(std::move(hooks));

  set_stapaus_painter(paint_stapaus);

  // The support library's boxes become the window library's message boxes over the frame.
  ostrel::set_message_presenter([](std::string_view title, std::string_view text, ostrel::BoxIcon icon) {
    qw::message_box(tes_mqw.frame_win, rt::cp850_to_cp1252(text), rt::cp850_to_cp1252(title),
                    qw::MB_OK | icon_style(icon));
  });

  // The position lists draw the manager's masks and edit their row-number field at the
  // list's place, with the list open for it.
  PoslistScreen lists = poslist_screen_defaults();
  lists.draw_mask = [](std::int32_t mask) { rdmsk("..\\hoKZ.msk", mask); };
  lists.edit_row_number = [](char type, float& value) {
    std::int32_t code = 0;
    rt::Chars<4> text;
    const float shown = value;
    Fne(mpull.list_col, mpull.list_row, 4, "f3.0", shown, type, shown, "", code, 2, value, text.ref());
    return code;
  };
  lists.end_keys = [] {
    std::int32_t mode = 2, code = 0;
    Endc(mode, code);
    return code;
  };
  set_poslist_screen(std::move(lists));

  set_frame_command_hook(kCmdChangeProject, project_change_command);
  connect_load_transfer();
  connect_menu_commands();

  // What the field editors ask of the project services: the help key's window, the
  // re-binding of the position's load links after a temporary save, the load lookup of
  // number fields.
  FieldHooks& fields = field_hooks();
  fields.help = [] { Lmhelp(-1); };
  fields.lbpos = [](std::int32_t mode) { Lbpos(mode); };
  fields.load_lookup = [](rt::CharsRef text, std::int32_t length, std::int32_t& answer) {
    Lmlast(text, length, answer);
  };
}

}  // namespace tes
