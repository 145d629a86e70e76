// Block maske: the state words of the mask system, in the system's member order.
//
// Lists that count from 1 are 0-based arrays: palette slot k is colour[k - 1].
#pragma once

#include <array>
#include <cstdint>

#include "rt/chars.h"

namespace tes {

inline constexpr int kColourSlots = 19;

// Mask states (Maske::mask_state).
inline constexpr std::int32_t kMaskPlain = 1;
inline constexpr std::int32_t kMaskJump = 2;           // the next field is the jump target
inline constexpr std::int32_t kMaskCopyRequested = 3;  // the field's text is to be copied
inline constexpr std::int32_t kMaskCopyFilled = 4;     // the copy buffer holds a field's text

struct Maske {
  rt::Chars<80> copy_buffer;                  //  1 text taken from a field by the copy state
  std::array<std::int32_t, kColourSlots> colour{};  //  2 palette slots 1..19 (colour indices)
  std::int32_t colour_xchg = 0;    //  3 colour exchange value
  std::int32_t mouse_mode = 0;     //  4 1 = mouse events are used
  std::int32_t status_redraw = 0;  //  5 last mouse button; before it the status-line request
  std::int32_t mouse_moved = 0;    //  6
  std::int32_t rows = 0;           //  7 25
  std::int32_t cursor_row = 0;     //  8 text row under the pointer
  std::int32_t cursor_col = 0;     //  9 text column under the pointer
  std::int32_t move_row = 0;       // 10 pointer cell at the last movement
  std::int32_t move_col = 0;       // 11
  std::int32_t hot_col = 0;        // 12 jump-target column
  std::int32_t hot_row = 0;        // 13 jump-target row
  std::int32_t mouse_x = 0;        // 14 pointer position in client pixels
  std::int32_t mouse_y = 0;        // 15
  std::int32_t area_left = 0;      // 16 mask area (pointer bounds)
  std::int32_t area_right = 0;     // 17
  std::int32_t area_top = 0;       // 18
  std::int32_t area_bottom = 0;    // 19
  std::int32_t mouse_last_x = 0;   // 20 position at the previous poll
  std::int32_t mouse_last_y = 0;   // 21
  std::int32_t thumb_top = 0;      // 22 scroll-bar thumb of the open list
  std::int32_t thumb_bottom = 0;   // 23
  std::int32_t scan_code = 0;      // 24 scan code of the last key
  std::int32_t mask_state = 0;     // 25 kMaskPlain, kMaskJump, kMaskCopyRequested, kMaskCopyFilled
  std::int32_t button_held = 0;    // 26
  std::int32_t copy_len = 0;       // 27 characters in the copy buffer
  std::int32_t place_flag = 0;     // 28 pointer placement request
  std::int32_t place_x = 0;        // 29
  std::int32_t place_y = 0;        // 30
  std::int32_t reserved31 = 0;     // 31
  std::int32_t reserved32 = 0;     // 32
  std::int32_t clock_shown = 0;    // 33 compared value of the clock field drawn last
  std::int32_t clock_mode = 0;     // 34 0 time, 1 date, 2..5 fixed words
  std::int32_t key_code = 0;       // 35 scan code of an Alt combination, else 0 or 1
  std::array<std::int32_t, 4> lookup_mask{};  // 36..39 lookup filter masks (255 = all)
  std::int32_t copy_kind = 0;      // 40 text-field flag of the copied field
};

extern Maske maske;

// Colour index held by palette slot `slot` (1..19); a slot outside the range gives 0.
inline std::int32_t slot_colour(std::int32_t slot) {
  if (slot < 1 || slot > kColourSlots) return 0;
  return maske.colour[static_cast<std::size_t>(slot - 1)];
}

}  // namespace tes
