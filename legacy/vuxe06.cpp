// Table row slots after a line was inserted or removed.
#include <cstdint>

#include "legacy/pages.h"

namespace tes {

// Keeps the slot marks in step with a table whose line n was inserted (1) or removed (-1).
void Vuxe06(std::int32_t n, std::int32_t direction) {
  Paracm& p = paracm;
  if (n < 1 || n > kTableSlots) return;
  if (direction == -1) {
    p.LASTFLD = 1;
    // The highest used slot is freed, not n itself: with slots 1 to 5 used and n = 2, slot 5.
    for (std::int32_t s = kTableSlots; s >= n; --s) {
      if (p.SCRMARK(s) != kFreeSlot) {
        p.SCRMARK(s) = kFreeSlot;
        p.ROWCHG(s) = 0;
        break;
      }
    }
  } else if (direction == 1) {
    p.SCRMARK(n) = 0;
    p.ROWCHG(n) = 1;
    for (std::int32_t s = n; s <= kTableSlots; ++s) {
      if (p.SCRMARK(s) == kFreeSlot) {
        p.SCRMARK(s) = 0;
        p.ROWCHG(s) = 1;
        break;
      }
    }
  }
}

}  // namespace tes
