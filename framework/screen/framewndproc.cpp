// Window procedure of the frame window: the close box, restore and the menu commands.
#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/screen/screen.h"
#include "framework/screen/winmod.h"
#include "incl/tes_mqw.h"
#include "rt/codepage.h"
#include "window/qw.h"

namespace tes {

namespace {

void close_event() { post_event(27, 0, 1, 61536); }

// The exchange text goes to the clipboard in code page 1252, cut at 79 characters.
void copy_to_clipboard(winmod::State& s) {
  std::string_view text = s.exchange.view().substr(0, 79);
  text = text.substr(0, text.find('\0'));
  if (!qw::clipboard_set_text(rt::cp850_to_cp1252(text))) {
    qw::message_box(s.child, "Otvorenie Clipboardu", "CHYBA !!!", qw::MB_OK | qw::MB_ICONHAND);
  }
}

// The clipboard's first 80 characters become the exchange text; the paste event comes
// also when the clipboard holds nothing.
void paste_from_clipboard(winmod::State& s) {
  std::string text;
  if (qw::clipboard_get_text(text)) {
    text = text.substr(0, std::min<std::size_t>(text.find('\0'), 80));
    s.exchange = text;
  }
  post_event(13, 0, kEvPaste, 110);
}

void restore(winmod::State& s, const qw::Message& m) {
  MenuStates saved;
  SaveMenuStates(s.menu, saved);
  qw::set_window_style(s.child, qw::window_style(s.child) | qw::WS_MAXIMIZE);
  qw::default_window_proc(m);
  if (s.menu != 0) qw::destroy_menu(s.menu);
  s.menu = 0;
  const qw::Handle menu = qw::load_menu(s.res_lib, kFrameMenu);
  if (menu != 0) {
    qw::set_menu(s.frame, menu);
    s.menu = menu;
    tes_mqw.menu_handle = menu;
    GreyMenuItems(menu, saved);
  }
}

long command(winmod::State& s, const qw::Message& m) {
  const auto cmd = static_cast<std::int32_t>(m.wparam & 0xFFFF);
  if (cmd < kCmdFirst || cmd > kCmdLast) return qw::default_window_proc(m);
  switch (cmd) {
    case kCmdClose: close_event(); return 0;
    case kCmdCopy: copy_to_clipboard(s); return 0;
    case kCmdPaste: paste_from_clipboard(s); return 0;
    case kCmdFieldHelp: post_event(59, 112, 3, kCmdFieldHelp); return 0;
    case kCmdPositions: post_event(0, 0, kEvTempSave, kCmdPositions); return 0;
    default: break;
  }
  const auto hook = s.command_hooks.find(cmd);
  if (hook != s.command_hooks.end() && hook->second) {
    hook->second();
    return 0;
  }
  return qw::default_window_proc(m);
}

}  // namespace

long FrameWndProc(const qw::Message& m) {
  winmod::State& s = winmod::state();
  if (m.message == qw::WM_SYSCOMMAND) {
    const std::uintptr_t sc = m.wparam & 0xFFF0;
    if (sc == qw::SC_CLOSE) {
      close_event();
      return 0;
    }
    if (sc == qw::SC_RESTORE) {
      restore(s, m);
      return 0;
    }
    return qw::default_window_proc(m);
  }
  if (m.message == qw::WM_CLOSE) {
    close_event();
    return 0;
  }
  if (m.message == qw::WM_COMMAND) return command(s, m);
  return qw::default_window_proc(m);
}

}  // namespace tes
