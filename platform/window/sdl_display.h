// The display of the SDL backend: a window showing the canvas under the menu bar, its
// input events and the clipboard. SDL itself lives only in the display module
// (sdl_display.cpp, built as the shared module tes_window_sdl beside the programs): the
// window library loads it when the SDL backend is chosen, so that a headless run and a
// tool that draws nothing never load SDL and the libraries it pulls in. No SDL type
// appears here.
#pragma once

#include <cstdint>
#include <string>

namespace qw::detail {

// One input event, in window pixels (before the backend's scaling).
struct DisplayEvent {
  enum class Kind { Other, Wake, Quit, Close, FocusLost, Restored, Exposed, KeyDown, KeyUp, Text, Motion, ButtonDown, ButtonUp };
  enum class Button { Left, Right, Other };
  Kind kind = Kind::Other;
  int scancode = 0;       // KeyDown, KeyUp: SDL scancode
  std::uint16_t mod = 0;  // KeyDown, KeyUp: modifier bits (keyboard.h)
  std::string text;       // Text: UTF-8
  int x = 0, y = 0;       // Motion, ButtonDown, ButtonUp
  Button button = Button::Other;          // ButtonDown, ButtonUp
  bool left_held = false, right_held = false;  // Motion, ButtonDown, ButtonUp: buttons held
  bool shift = false, ctrl = false;            // Motion, ButtonDown, ButtonUp: keys held
};

// Called on the process main thread only, except wake(). The caller keeps SDL's calls
// out of the program's floating-point traps (rt::FpGuard).
class Display {
 public:
  virtual ~Display() = default;
  // Opens the video subsystem on a display that can be reached; false with `error`.
  virtual bool open(std::string& error) = 0;
  // The screen's size in pixels; 0 when unknown.
  virtual void screen_size(int& w, int& h) = 0;
  // Any thread: the waiting main thread gets a Wake event.
  virtual void wake() = 0;
  // The next event, waiting at most `timeout_ms` (0: only what is already there).
  virtual bool next_event(DisplayEvent& e, int timeout_ms) = 0;
  virtual bool clipboard_set(const std::string& utf8) = 0;
  virtual bool clipboard_get(std::string& utf8) = 0;
  // The window, created hidden; false (with SDL's reason on stderr) when it cannot be.
  virtual bool create_window(const std::string& title_utf8, int w, int h) = 0;
  virtual void set_title(const std::string& utf8) = 0;
  virtual void set_window_size(int w, int h) = 0;
  virtual void show(bool visible) = 0;
  virtual void set_wait_cursor(bool wait) = 0;
  // The images of the canvas (w x h) and of the bar above it (w x bar_h, 0: none).
  virtual void set_images(int w, int h, int bar_h) = 0;
  // Shows `canvas` (w x h pixels 0x00RRGGBB) under `bar` (w x bar_h; nullptr: none),
  // `scale` window pixels to an image pixel.
  virtual void present(const std::uint32_t* canvas, const std::uint32_t* bar, int scale) = 0;
  // Destroys the window and ends SDL.
  virtual void close() = 0;
};

}  // namespace qw::detail

namespace qw {
class KeyboardModel;
namespace detail {
// Feeds a KeyDown, KeyUp or Text event to the model; false for other events (the window
// library, sdl_backend.cpp).
bool feed_key_event(const DisplayEvent& e, KeyboardModel& model);
}  // namespace detail
}  // namespace qw

// The module's one entry: a new display (the caller owns it).
extern "C" qw::detail::Display* tes_window_sdl_display();
