// The mask loop of the input chapters: a mask of fields that is not a table, described once
// and run field by field on the page editor (VXMSK2A) with the limit checks, the three
// messages per field and the end keys of the status line.
//
// A limit is checked after every entry of its field (in the page editor's edit state): a
// counted limit shows its message at most three times for one field and takes the fourth
// entry; a hard limit (a bound of the model's arrays) refuses every entry with its message
// and keeps the value the field had.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "legacy/pages.h"

namespace tes {

struct MaskText {
  std::int32_t number = 0, row = 0, col = 0;  // catalogue text; row value (screen row + 2)
};

struct MaskField {
  std::int32_t kind = 1;
  std::int32_t row = 0, col = 0;  // row value (screen row + 2) and column
  const char* format = "";
  std::int32_t order = 0;         // entry position
  std::int32_t help = 0;          // 0 keeps the mask's default help number
  float menu = 0.0f;              // choice fields: first text * 1000 + last
};

inline constexpr std::int32_t kLimitLower = 1;
inline constexpr std::int32_t kLimitUpper = 2;
// The messages of a value below its lower and above its upper limit.
inline constexpr std::int32_t kTextBelowLimit = 2;
inline constexpr std::int32_t kTextAboveLimit = 3;
struct MaskLimit {
  std::int32_t field = 0;
  float value = 0.0f;
  std::int32_t bound = kLimitLower;
  bool hard = false;
};

struct ChapterMask {
  std::int32_t visit = 0;               // index of the mask's not-yet-visited flag
  std::int32_t help = 0;                // default help number
  std::int32_t gw_row = 0, gw_col = 0;  // graphics window (last row, first column); 0 none
  std::vector<MaskText> texts;
  std::vector<MaskField> fields;        // field i at index i - 1
  PagePlot plot;                        // the redraw routine (empty: nothing to redraw)
  std::vector<MaskLimit> limits;
  // Code 2 also steps back over yes/no boxes (landing on an integer field or position 1).
  bool back_over_boxes = false;
  // A following mask of the chapter was entered: the visit flag is then kept.
  const bool* following_entered = nullptr;

  std::function<void()> defaults;  // new-input defaults
  std::function<void()> enable;    // enabled words of the fields that depend on values
  std::function<void()> load;      // model values into IV and RV
  std::function<void()> store;     // IV and RV back into the model
  // Actions after an entry of the edit pass (the first pass only shows the fields).
  std::function<void(std::int32_t field, std::int32_t code)> after;
};

enum class MaskEnd {
  Done,    // the mask was finished forward
  Back,    // left with code 5 (the chapter says where to)
  Cancel,  // code 3: the chapter returns at once
};

// The texts and fields of a mask into paracm: field i takes entry position order (i when 0),
// its menu when it carries one, and its own help number over the default help.
void Define_mask(const std::vector<MaskText>& texts, const std::vector<MaskField>& fields, std::int32_t help);

// Runs the mask. On Done the visit flag is cleared (unless a following mask was entered)
// and NAV is 0; on Back the status line is redrawn and the flag cleared likewise; on
// Cancel NAV is 3.
MaskEnd Chapter_mask(ChapterMask& mask);

// The end of a chapter: NAV 0, the list counters reset (current list index 1, highest done
// -1) and the table scroll marks freed, so that the next chapter starts with fresh lists.
void Chapter_end();

}  // namespace tes
