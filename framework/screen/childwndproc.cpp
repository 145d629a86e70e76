// Window procedure of the child window that holds the screen: keys, characters, mouse
// messages and clock ticks become the event words.
#include <cstdint>

#include "framework/screen/screen.h"
#include "framework/screen/winmod.h"
#include "incl/tes_mqw.h"
#include "window/qw.h"

namespace tes {

namespace {

void set_event(winmod::State& s, std::int32_t scan, std::int32_t character, std::int32_t kind,
               std::int32_t ready) {
  s.scan = scan;
  s.character = character;
  s.kind = kind;
  s.ready = ready;
}

bool is_navigation_scan(int sc) {
  switch (sc) {
    case 71: case 72: case 73: case 75: case 77: case 79: case 80: case 81: case 82: case 83:
      return true;
    default:
      return false;
  }
}

// Keypad digits and the decimal key with NumLock on: the character follows, so the key
// itself gives no navigation event.
bool is_keypad_char_key(std::uintptr_t vk) {
  return (vk >= qw::VK_NUMPAD0 && vk <= qw::VK_NUMPAD0 + 9) || vk == qw::VK_DECIMAL;
}

// Extended modifier keys (AltGr, right Ctrl, NumLock, the Windows and menu keys) are no
// special keys of the screen.
bool is_extended_modifier(std::uintptr_t vk) {
  return vk == qw::VK_MENU || vk == qw::VK_CONTROL || vk == qw::VK_SHIFT || vk == qw::VK_NUMLOCK ||
         vk == qw::VK_LWIN || vk == qw::VK_RWIN || vk == qw::VK_APPS;
}

bool is_control_char(std::uintptr_t c) { return c < 32 || c == 127; }

long key_down(winmod::State& s, const qw::Message& m) {
  const int kd = qw::key_data(m.lparam);
  const int sc = qw::scan_code(m.lparam);
  const std::uintptr_t vk = m.wparam;
  const auto scan = static_cast<std::int32_t>(sc);
  const auto key = static_cast<std::int32_t>(vk);
  if (is_keypad_char_key(vk)) return 0;
  if ((kd & qw::KEYDATA_EXTENDED) != 0 && is_extended_modifier(vk)) return 0;
  if (kd == qw::KEYDATA_EXTENDED) {
    if ((sc == 28 && vk == 13) || (sc == 53 && vk == 111)) {
      // Keypad Enter and divide: the character message completes the event.
      s.scan = scan;
      s.character = key;
      return 0;
    }
    set_event(s, scan, key, 3, 256);
    return 0;
  }
  if (is_navigation_scan(sc) || vk == qw::VK_F1) {
    set_event(s, scan, key, 3, 256);
    return 0;
  }
  if (vk == qw::VK_F11) {
    if (winmod::item_enabled(kCmdPositions)) winmod::send_command(kCmdPositions);
    return 0;
  }
  if (vk == qw::VK_F12) {
    winmod::send_command(kCmdChangeProject);
    return 0;
  }
  return 0;
}

long character(winmod::State& s, const qw::Message& m) {
  int kd = qw::key_data(m.lparam);
  const int sc = qw::scan_code(m.lparam);
  const std::uintptr_t c = m.wparam;
  const std::int32_t kind_before = s.kind;
  if ((kd & qw::KEYDATA_ALT) != 0) {
    s.kind = -1;
    kd &= ~qw::KEYDATA_ALT;
  }
  if (kd == 0) {
    if (sc == 15 && c == 9) {
      set_event(s, 9, 0, 3, 258);
      return 0;
    }
    switch (c) {
      // Copy and paste only while their menu items are enabled (the editor greys them
      // where a field must not take them).
      case 3:
        if (winmod::item_enabled(kCmdCopy)) winmod::send_command(kCmdCopy);
        s.kind = kind_before;
        return 0;
      case 22:
        if (winmod::item_enabled(kCmdPaste)) winmod::send_command(kCmdPaste);
        else s.kind = kind_before;
        return 0;
      case 12:
        if (winmod::item_enabled(kCmdLoadTransfer)) winmod::send_command(kCmdLoadTransfer);
        // The accepted load-transfer dialog hands its event over: keep it.
        if (s.ready == 0) s.kind = kind_before;
        return 0;
      case 9:
        if (winmod::item_enabled(kCmdInputHelp)) winmod::send_command(kCmdInputHelp);
        s.kind = kind_before;
        return 0;
      default: break;
    }
    if (is_control_char(c) && c != 8 && c != 13 && c != 27) {
      s.kind = kind_before;
      return 0;
    }
    set_event(s, static_cast<std::int32_t>(sc), static_cast<std::int32_t>(c), 1, 258);
    return 0;
  }
  if (kd == qw::KEYDATA_EXTENDED) {
    if (s.scan == 28 && s.character == 13) {
      s.kind = 1;
      s.ready = 258;
      return 0;
    }
    if (s.scan == 53 && s.character == 111) {
      set_event(s, 8, 47, 1, 258);
      return 0;
    }
  }
  // Auto-repeat and everything else: one character per key press.
  s.kind = kind_before;
  return 0;
}

long sys_key_down(winmod::State& s, const qw::Message& m) {
  const std::uintptr_t vk = m.wparam;
  if (vk >= qw::VK_NUMPAD0 && vk <= qw::VK_NUMPAD0 + 9) {
    // Alt + keypad digit: the codes 129 and 120..128 of Alt + digit.
    const int digit = static_cast<int>(vk - qw::VK_NUMPAD0);
    const int add = digit == 0 ? 47 : digit <= 3 ? 41 : digit <= 6 ? 48 : 55;
    set_event(s, qw::scan_code(m.lparam) + add, static_cast<std::int32_t>(vk) - 48, 2, 260);
    return 0;
  }
  return qw::default_window_proc(m);
}

long sys_char(winmod::State& s, const qw::Message& m) {
  if (m.wparam == 18) return 0;
  if (qw::key_data(m.lparam) != qw::KEYDATA_ALT) return 0;
  int sc = qw::scan_code(m.lparam);
  if (sc < 13) sc += 118;
  // The German layout swaps Y and Z against the scan codes the hotkeys were made for.
  if (sc == 44) {
    sc = 21;
  } else if (sc == 21) {
    sc = 44;
  }
  set_event(s, sc, static_cast<std::int32_t>(m.wparam), 2, 262);
  return 0;
}

}  // namespace

long ChildWndProc(const qw::Message& m) {
  winmod::State& s = winmod::state();
  switch (m.message) {
    case qw::WM_TIMER:
      s.timer = kEvTick;
      return 0;
    case qw::WM_MOUSEMOVE:
    case qw::WM_LBUTTONDOWN:
    case qw::WM_LBUTTONUP:
    case qw::WM_RBUTTONDOWN:
    case qw::WM_RBUTTONUP:
      s.last_mouse = m.message;
      s.mouse_wparam = m.wparam;
      s.mouse_lparam = m.lparam;
      if (s.kind == 0) s.kind = kEvMouse;
      s.ready = kEvMouse;
      return 0;
    case qw::WM_KEYDOWN:
      return key_down(s, m);
    case qw::WM_CHAR:
      return character(s, m);
    case qw::WM_SYSKEYDOWN:
      return sys_key_down(s, m);
    case qw::WM_SYSCHAR:
      return sys_char(s, m);
    default:
      return qw::default_window_proc(m);
  }
}

}  // namespace tes
