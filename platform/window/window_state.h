// Internal state of the window library, shared by its source files (not part of the
// interface: framework code includes qw.h only).
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "window/keyboard.h"
#include "window/qw.h"

namespace qw::detail {

// What a backend does for the library. The SDL backend forwards to its display thread,
// the headless backend keeps strings and logs.
class BackendHooks {
 public:
  virtual ~BackendHooks() = default;
  virtual Backend kind() const = 0;
  // Title, visibility, size, menu or cursor changed: the display catches up.
  virtual void window_changed() {}
  virtual bool clipboard_set(const std::string& utf8) = 0;
  virtual bool clipboard_get(std::string& utf8) = 0;
  virtual int screen_height() = 0;
  virtual void beep() {}
  // Program thread, queue empty: produce input (headless script). Returns false when
  // nothing more can come (the caller then waits on the queue itself).
  virtual bool feed() { return false; }
  virtual void sleep_ms(long ms);
  // False when nothing can ever show the canvas's pixels (no window, no screen dump).
  virtual bool shows_pixels() const { return true; }
};

struct Window {
  Handle handle = 0;
  std::string caption;  // code page 1252
  std::uint32_t style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
  bool visible = false;
  Handle menu = 0;
};

inline Window make_window(Handle h) {
  Window w;
  w.handle = h;
  return w;
}

struct Menu {
  Handle handle = 0;
  std::vector<MenuItem> items;  // popups
};

struct Library {
  Handle handle = 0;
  std::string path;
  std::map<int, std::string> strings;  // code page 1252
  std::map<int, std::vector<MenuItem>> menus;
  std::map<int, DialogTemplate> dialogs;
};

class ModalBase;

struct State {
  std::mutex mu;  // guards everything below but the queue (own lock) and the canvas
  MessageQueue queue;
  std::shared_ptr<Canvas> canvas;  // shared: the display thread may still present the old one
  int xpixels = 640, ypixels = 350;
  Window frame = make_window(1), child = make_window(2);
  bool status_bar = true;
  std::map<Handle, Menu> menus;
  Handle next_menu = 100;
  int menu_title = -1;  // the bar's title highlighted by the menu mode (menu_bar.h)
  std::vector<Library> libraries;
  Cursor cursor = Cursor::Arrow;
  PointerState pointer;
  std::function<void()> idle_hook;
  ExitMode exit_mode = ExitMode::CloseAtOnce;
  std::unique_ptr<BackendHooks> hooks;
  bool pixels_unseen = false;  // skip_unseen_drawing took effect: new canvases skip pixels too
  std::thread::id program_thread;
  ModalBase* modal = nullptr;  // the open box or dialog (program thread only)
  std::string box_log_path;
  long dialog_param = 0;
};

State& state();
BackendHooks& hooks();
Window* window_of(Handle h);  // state().mu held
Menu* menu_of(Handle h);      // state().mu held
MenuItem* find_item(std::vector<MenuItem>& items, int command);

// Pointer snapshot updates (display thread or script).
void update_pointer(int x, int y, bool left, bool right);

// Resource file parsing (window_resources.cpp): false with `error` on a bad file.
bool parse_resources(const std::string& text, Library& lib, std::string& error);

// Box log output; `path` empty writes nothing.
void write_log(const std::string& line);

// Modal loops (boxes, dialogs) the headless script talks to.
class ModalBase {
 public:
  virtual ~ModalBase() = default;
  // Script answers; false with `error` when the answer does not fit.
  virtual bool answer(const std::string& word, std::string& error) = 0;
  virtual bool set_text(int item, const std::string& text1252, std::string& error) = 0;
  virtual bool pick(int item, int index, const std::string& text1252, std::string& error) = 0;
  virtual bool scroll(int item, int lines, std::string& error) = 0;
  virtual bool click(int item, std::string& error) = 0;
  // The script ran out while the modal was open.
  virtual void script_ended() = 0;
};

// The script interpreter asks for the cell geometry to place clicks.
CellGeometry cell_geometry();
// The canvas for the display thread (kept alive while it presents).
std::shared_ptr<Canvas> shared_canvas();

// Headless and SDL backends (headless.cpp, sdl_backend.cpp).
std::unique_ptr<BackendHooks> make_headless(std::string& error);
bool sdl_available(std::string& error);
int sdl_run(const std::function<int()>& program_thread_body);

// Set by qw_program.cpp: runs the program body on its thread and gives its status.
int program_body(const std::function<int()>& program);
// How the process ends after a run-time failure (the SDL backend closes its window first).
void set_fatal_exit(std::function<void(int)> f);

}  // namespace qw::detail
