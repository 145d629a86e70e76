// Windows, menus, resources, clipboard, cursors, the pointer and the message functions.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "rt/codepage.h"
#include "sys/io.h"
#include "sys/process.h"
#include "window/menu_bar.h"
#include "window/window_state.h"

#ifndef TES_RESOURCE_DIR
#define TES_RESOURCE_DIR ""
#endif

namespace qw {
namespace detail {

State& state() {
  static State s;
  return s;
}

namespace {
// Stand-in until run_program chooses a backend (unit tests use the library directly).
class NullHooks : public BackendHooks {
 public:
  Backend kind() const override { return Backend::Headless; }
  bool clipboard_set(const std::string& utf8) override {
    text_ = utf8;
    return true;
  }
  bool clipboard_get(std::string& utf8) override {
    utf8 = text_;
    return true;
  }
  int screen_height() override { return 768; }

 private:
  std::string text_;
};
}  // namespace

BackendHooks& hooks() {
  State& s = state();
  if (!s.hooks) s.hooks = std::make_unique<NullHooks>();
  return *s.hooks;
}

void BackendHooks::sleep_ms(long ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Window* window_of(Handle h) {
  State& s = state();
  if (h == s.frame.handle) return &s.frame;
  if (h == s.child.handle) return &s.child;
  return nullptr;
}

Menu* menu_of(Handle h) {
  auto it = state().menus.find(h);
  return it == state().menus.end() ? nullptr : &it->second;
}

MenuItem* find_item(std::vector<MenuItem>& items, int command) {
  for (MenuItem& m : items) {
    if (m.command == command && command != 0) return &m;
    if (MenuItem* sub = find_item(m.items, command)) return sub;
  }
  return nullptr;
}

void update_pointer(int x, int y, bool left, bool right) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  if (right && !s.pointer.right) s.pointer.right_pressed = true;
  s.pointer.x = x;
  s.pointer.y = y;
  s.pointer.left = left;
  s.pointer.right = right;
}

CellGeometry cell_geometry() { return canvas().cell_geometry(); }

std::shared_ptr<Canvas> shared_canvas() {
  canvas();
  std::lock_guard<std::mutex> lock(state().mu);
  return state().canvas;
}

}  // namespace detail

using namespace detail;

Backend backend() { return hooks().kind(); }
bool headless() { return backend() == Backend::Headless; }

void set_exit_mode(ExitMode mode) {
  std::lock_guard<std::mutex> lock(state().mu);
  state().exit_mode = mode;
}
ExitMode exit_mode() {
  std::lock_guard<std::mutex> lock(state().mu);
  return state().exit_mode;
}

Handle frame_window() { return state().frame.handle; }
Handle child_window() { return state().child.handle; }

bool set_window_config(int xpixels, int ypixels) {
  if (xpixels <= 0 || ypixels <= 0 || xpixels > 8192 || ypixels > 8192) return false;
  State& s = state();
  {
    std::lock_guard<std::mutex> lock(s.mu);
    s.xpixels = xpixels;
    s.ypixels = ypixels;
    s.canvas = std::make_shared<Canvas>(xpixels, ypixels);
    if (s.pixels_unseen) s.canvas->set_pixels_unseen(true);
  }
  hooks().window_changed();
  return true;
}

bool skip_unseen_drawing() {
  if (hooks().shows_pixels()) return false;
  // A canvas made later takes the flag when it is made; none is made here for it.
  std::shared_ptr<Canvas> c;
  {
    std::lock_guard<std::mutex> lock(state().mu);
    state().pixels_unseen = true;
    c = state().canvas;
  }
  if (c) c->set_pixels_unseen(true);
  return true;
}

void window_config(int& xpixels, int& ypixels) {
  std::lock_guard<std::mutex> lock(state().mu);
  xpixels = state().xpixels;
  ypixels = state().ypixels;
}

Canvas& canvas() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  if (!s.canvas) {
    s.canvas = std::make_shared<Canvas>(s.xpixels, s.ypixels);
    if (s.pixels_unseen) s.canvas->set_pixels_unseen(true);
  }
  return *s.canvas;
}

std::uint32_t window_style(Handle hwnd) {
  std::lock_guard<std::mutex> lock(state().mu);
  Window* w = window_of(hwnd);
  if (!w) return 0;
  return w->style | (w->visible ? WS_VISIBLE : 0);
}

void set_window_style(Handle hwnd, std::uint32_t style) {
  {
    std::lock_guard<std::mutex> lock(state().mu);
    Window* w = window_of(hwnd);
    if (!w) return;
    w->style = style & ~WS_VISIBLE;
  }
  hooks().window_changed();
}

bool set_caption(Handle hwnd, std::string_view text1252) {
  {
    std::lock_guard<std::mutex> lock(state().mu);
    Window* w = window_of(hwnd);
    if (!w) return false;
    w->caption = std::string(text1252.substr(0, text1252.find('\0')));
  }
  hooks().window_changed();
  return true;
}

std::string caption(Handle hwnd) {
  std::lock_guard<std::mutex> lock(state().mu);
  Window* w = window_of(hwnd);
  return w ? w->caption : std::string();
}

void show_window(Handle hwnd, bool show) {
  {
    std::lock_guard<std::mutex> lock(state().mu);
    Window* w = window_of(hwnd);
    if (!w) return;
    w->visible = show;
  }
  hooks().window_changed();
}

bool window_visible(Handle hwnd) {
  std::lock_guard<std::mutex> lock(state().mu);
  Window* w = window_of(hwnd);
  return w && w->visible;
}

void set_status_bar(bool shown) {
  std::lock_guard<std::mutex> lock(state().mu);
  state().status_bar = shown;
}

int screen_height() { return hooks().screen_height(); }

void set_cursor(Cursor c) {
  {
    std::lock_guard<std::mutex> lock(state().mu);
    state().cursor = c;
  }
  hooks().window_changed();
}

Cursor cursor() {
  std::lock_guard<std::mutex> lock(state().mu);
  return state().cursor;
}

void beep() { hooks().beep(); }

// ---- messages -------------------------------------------------------------------------

bool wait_message(Message& out, long timeout_ms) {
  State& s = state();
  for (;;) {
    if (s.queue.peek(out, true)) return true;
    if (hooks().feed()) continue;
    return s.queue.wait(out, timeout_ms);
  }
}

bool peek_message(Message& out, bool remove) { return state().queue.peek(out, remove); }

void post_message(const Message& m) { state().queue.push(m); }

long default_window_proc(const Message& m) {
  if (m.message == WM_SYSKEYDOWN && m.wparam == VK_F4) {
    post_message(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
  } else if (m.message == WM_SYSCOMMAND && m.wparam == SC_CLOSE) {
    post_message(Message{m.hwnd, WM_CLOSE, 0, 0});
  } else if (m.message == WM_SYSKEYDOWN && m.wparam == VK_F10 && (key_data(m.lparam) & KEYDATA_PREVIOUS) == 0) {
    detail::run_menu(0, detail::MenuStart::Key);
  } else if (m.message == WM_SYSKEYUP && m.wparam == VK_MENU) {
    detail::run_menu(0, detail::MenuStart::Bar);
  } else if (m.message == WM_SYSCOMMAND && (m.wparam & 0xFFF0) == SC_MOUSEMENU) {
    detail::run_menu(static_cast<int>(m.lparam), detail::MenuStart::Click);
  }
  return 0;
}

bool set_timer(Handle hwnd, std::uintptr_t id, long period_ms) {
  if (period_ms <= 0) return false;
  state().queue.set_timer(hwnd, id, period_ms);
  return true;
}

void kill_timer(Handle hwnd, std::uintptr_t id) { state().queue.kill_timer(hwnd, id); }

void sleep_ms(long ms) { hooks().sleep_ms(ms); }

PointerState pointer_state() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  PointerState p = s.pointer;
  s.pointer.right_pressed = false;
  return p;
}

// ---- clipboard ------------------------------------------------------------------------

bool clipboard_set_text(std::string_view text1252) {
  return hooks().clipboard_set(rt::cp1252_to_utf8(text1252.substr(0, text1252.find('\0'))));
}

bool clipboard_get_text(std::string& text1252) {
  std::string utf8;
  if (!hooks().clipboard_get(utf8)) return false;
  text1252 = rt::utf8_to_cp1252(utf8);
  return true;
}

// ---- resources ------------------------------------------------------------------------

namespace {

bool read_file(const std::string& path, std::string& out) { return sys::read_file(path, out) == 0; }

Library* library_of(Handle h) {
  for (Library& l : state().libraries) {
    if (l.handle == h) return &l;
  }
  return nullptr;
}

}  // namespace

Handle load_library(std::string_view name) {
  std::string stem(name);
  if (const auto slash = stem.find_last_of("\\/"); slash != std::string::npos) stem = stem.substr(slash + 1);
  if (const auto dot = stem.rfind('.'); dot != std::string::npos) stem = stem.substr(0, dot);
  for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::string> candidates;
  if (const char* env = std::getenv("TES_RESOURCES"); env && *env) candidates.emplace_back(env);
  candidates.push_back(sys::executable_folder() + "/" + stem + ".txt");
  candidates.push_back(stem + ".txt");  // the program's working folder
  if (*TES_RESOURCE_DIR) candidates.push_back(std::string(TES_RESOURCE_DIR) + "/" + stem + ".txt");
  for (const std::string& path : candidates) {
    std::string text;
    if (!read_file(path, text)) continue;
    Library lib;
    std::string error;
    if (!parse_resources(text, lib, error)) {
      log_line("resource file " + path + ": " + error);
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
      return 0;
    }
    lib.path = path;
    std::lock_guard<std::mutex> lock(state().mu);
    for (Library& l : state().libraries) {
      if (l.path == path) return l.handle;
    }
    static Handle next_handle = 0x1000;
    lib.handle = next_handle++;
    state().libraries.push_back(std::move(lib));
    return state().libraries.back().handle;
  }
  return 0;
}

bool free_library(Handle library) {
  std::lock_guard<std::mutex> lock(state().mu);
  auto& libs = state().libraries;
  for (auto it = libs.begin(); it != libs.end(); ++it) {
    if (it->handle == library) {
      libs.erase(it);
      return true;
    }
  }
  return false;
}

bool load_string(Handle library, int id, std::string& text1252) {
  std::lock_guard<std::mutex> lock(state().mu);
  Library* l = library_of(library);
  if (!l) return false;
  auto it = l->strings.find(id);
  if (it == l->strings.end()) return false;
  text1252 = it->second;
  return true;
}

const DialogTemplate* find_dialog(Handle library, int id) {
  std::lock_guard<std::mutex> lock(state().mu);
  Library* l = library_of(library);
  if (!l) return nullptr;
  auto it = l->dialogs.find(id);
  return it == l->dialogs.end() ? nullptr : &it->second;
}

// ---- menus ----------------------------------------------------------------------------

Handle load_menu(Handle library, int id) {
  std::lock_guard<std::mutex> lock(state().mu);
  Library* l = library_of(library);
  if (!l) return 0;
  auto it = l->menus.find(id);
  if (it == l->menus.end()) return 0;
  const Handle h = state().next_menu++;
  state().menus[h] = Menu{h, it->second};
  return h;
}

bool set_menu(Handle frame, Handle menu) {
  {
    std::lock_guard<std::mutex> lock(state().mu);
    Window* w = window_of(frame);
    if (!w || (menu != 0 && !menu_of(menu))) return false;
    w->menu = menu;
  }
  hooks().window_changed();
  return true;
}

Handle get_menu(Handle frame) {
  std::lock_guard<std::mutex> lock(state().mu);
  Window* w = window_of(frame);
  return w ? w->menu : 0;
}

bool destroy_menu(Handle menu) {
  bool shown = false;
  {
    std::lock_guard<std::mutex> lock(state().mu);
    if (state().menus.erase(menu) == 0) return false;
    for (Window* w : {&state().frame, &state().child}) {
      if (w->menu == menu) {
        w->menu = 0;
        shown = true;
      }
    }
  }
  if (shown) hooks().window_changed();
  return true;
}

int enable_menu_item(Handle menu, int command, unsigned st) {
  int previous = -1;
  {
    std::lock_guard<std::mutex> lock(state().mu);
    Menu* m = menu_of(menu);
    MenuItem* item = m ? find_item(m->items, command) : nullptr;
    if (!item) return -1;
    previous = static_cast<int>(item->state);
    item->state = st & (MF_GRAYED | MF_DISABLED);
  }
  hooks().window_changed();
  return previous;
}

int menu_item_state(Handle menu, int command) {
  std::lock_guard<std::mutex> lock(state().mu);
  Menu* m = menu_of(menu);
  MenuItem* item = m ? find_item(m->items, command) : nullptr;
  return item ? static_cast<int>(item->state) : -1;
}

std::vector<MenuItem> menu_items(Handle menu) {
  std::lock_guard<std::mutex> lock(state().mu);
  Menu* m = menu_of(menu);
  return m ? m->items : std::vector<MenuItem>{};
}

void set_idle_hook(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(state().mu);
  state().idle_hook = std::move(hook);
}

long dialog_init_param() { return state().dialog_param; }

}  // namespace qw
