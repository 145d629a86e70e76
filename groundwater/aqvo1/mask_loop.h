// The mask loop of the groundwater input chapters: how a chapter runs a mask of fields that
// is not a table. The chapter describes the mask and says what its fields mean; the loop
// edits the fields in their entry order, checks their limits, moves by the navigation codes
// and handles the end keys on the status line.
#pragma once

#include <cstdint>
#include <functional>

#include "legacy/pages.h"

namespace tes {

// Results of the loop (the chapter's navigation code).
inline constexpr std::int32_t kMaskDone = 0;    // the mask was ended forward: the chapter goes on
inline constexpr std::int32_t kMaskCancel = 3;  // cancelled: every caller returns at once
inline constexpr std::int32_t kMaskBack = 5;    // left backwards: the chapter says where to

struct MaskLoop {
  // Index of the mask's not-yet-visited flag in VISIT (0: the mask has none).
  std::int32_t visit = 0;
  // Describes texts and fields in paracm (NTXT, TXT.., NFLD, FKIND.., FORD, FDIS, RV of the
  // choice fields), runs Vuxe01 with the mask's default help number and sets the fields'
  // own help numbers.
  std::function<void()> define;
  // The new-input defaults, set on the mask's first showing of a new input.
  std::function<void()> defaults;
  // The graphics window beside the mask (last row, first column; 0: none) and the
  // chapter's redraw routine (Sqqbic when empty).
  std::int32_t graphics_row = 0, graphics_col = 0;
  PagePlot plot;
  // Before each field: the enabled words that depend on other values, then the model's
  // values into IV and RV.
  std::function<void()> enable;
  std::function<void()> to_fields;
  // After each field: IV and RV back into the model, then the field's actions.
  std::function<void()> from_fields;
  std::function<void(std::int32_t field)> action;
  // The limits: bound 1 fills LIM and FLAGSTR for the lower limits, bound 2 for the upper
  // ones. A field beyond its limit shows text 2 (lower) or 3 (upper) and is edited again,
  // at most three times: the fourth entry is taken.
  std::function<void(std::int32_t bound)> limits;
  // Values that would reach past an array are refused every time: the text (2 or 3) to
  // show for the field's value, 0 when it may be taken.
  std::function<std::int32_t(std::int32_t field)> bounds;
  // True when the chapter has recorded that a following mask was entered (the mask then
  // keeps its not-yet-visited flag).
  std::function<bool()> following_entered;
};

// Runs the mask; kMaskDone, kMaskCancel or kMaskBack (also left in paracm.NAV).
std::int32_t run_mask_loop(const MaskLoop& mask);

}  // namespace tes
