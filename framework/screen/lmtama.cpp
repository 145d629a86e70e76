// Wait for any key or mouse click.
#include <algorithm>
#include <cstdint>

#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/tes_mqw.h"

namespace tes {

namespace {

// Ticks, mouse messages and the project and save commands are no answer to the wait.
bool ends_wait(std::int32_t kind) {
  if (kind == kEvMouse || kind == kEvTick || kind == kEvProject || kind == kEvTempSave) return false;
  return static_cast<std::int16_t>(kind) > 0;
}

void add_movement(std::int16_t& button) {
  std::int32_t dx = 0, dy = 0;
  reamau(dx, dy, button);
  maske.mouse_x += dx;
  maske.mouse_y += dy;
}

}  // namespace

void Lmtama() {
  __nic6(slot_colour(14), maske.colour_xchg);
  static std::int32_t handed_x = -1, handed_y = -1;
  std::int32_t scan = 0, character = 0, kind = 0;
  bool first_pass = true;
  std::int16_t button = 0;
  bool from_start = true;
  for (;;) {
    if (from_start) {
      // Step 2: a pass without waiting.
      Lmtime();
      if (maske.mouse_mode > 0) {
        button = 0;
        if (maske.mouse_mode == 1) add_movement(button);
        first_pass = true;
      } else {
        from_start = false;
        continue;
      }
    } else {
      // Step 3: wait for events.
      do {
        Lmtime();
        PumpWinMessages(scan, character, kind, tes_mqw.field_text.ref());
        if (ends_wait(kind)) return;
      } while (maske.mouse_mode == 0);
      button = 0;
      if (maske.mouse_mode == 1) add_movement(button);
      first_pass = false;
    }
    // Step 4: the pointer stays inside the mask area.
    maske.mouse_x = std::clamp(maske.mouse_x, maske.area_left, std::max(maske.area_left, maske.area_right));
    maske.mouse_y = std::clamp(maske.mouse_y, maske.area_top, std::max(maske.area_top, maske.area_bottom));
    maske.mouse_moved = 1;
    if (maske.mouse_x != handed_x || maske.mouse_y != handed_y) {
      __nic4(maske.mouse_x, maske.mouse_y);
      handed_x = maske.mouse_x;
      handed_y = maske.mouse_y;
    }
    // Step 5: a released button ends the wait; one held from before waits for the next event.
    if (button == 0) {
      from_start = false;
    } else if (first_pass) {
      // The button is still held from before: wait for the next event before looking
      // again, so that the wait does not spin while the button is down.
      PumpWinMessages(scan, character, kind, tes_mqw.field_text.ref());
      if (ends_wait(kind)) return;
      from_start = true;
    } else {
      return;
    }
  }
}

}  // namespace tes
