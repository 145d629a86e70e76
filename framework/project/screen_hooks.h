// What the project services ask of the screen system. The screen layer installs these
// when the window is set up; before that (and in programs without a window) they do
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace tes {

struct ScreenHooks {
  std::function<void()> end_screen;            // the screen system's program end
  std::function<void(std::int32_t)> clock_mode; // clock field mode (2: "LADE PRG")
  // Writes a text into a field of the status line (row, column, width).
  std::function<void(std::int32_t, std::int32_t, std::int32_t, std::string_view)> status_field;
  // Shows the framed message boxes of a mask of the manager's mask file.
  std::function<void(std::int32_t)> mask_boxes;
};

void set_screen_hooks(ScreenHooks hooks);
// Connects the project services to the screen system in one place: the hooks above, the
// drawing of the batch progress window, the support library's message boxes and the
// frame's project-change command (menu command 119 and F12). The window set-up calls it
// once the window, menu and fonts are there. It is the one wiring routine of the screen
// seams: nothing registers itself by a static initialiser.
void connect_screen_services();

void Screen_end();
void Screen_clock(std::int32_t mode);
void Screen_status_field(std::int32_t row, std::int32_t col, std::int32_t width, std::string_view text);
void Screen_mask_boxes(std::int32_t mask);

}  // namespace tes
