// Block wincom: the legacy window table (windows 0 to 10, in text cells) and the state of
// window 8, the listing window.
#pragma once

#include <cstdint>

#include "rt/array.h"

namespace tes {

inline constexpr int kGraphicsWindow = 5;
inline constexpr int kListingWindow = 8;

struct Wincom {
  rt::Array<std::int32_t, 10, 0> ROW1, COL1, ROW2, COL2;  // first/last row and column
  std::int32_t WINCOL = 0;                 // window colour
  std::int32_t W8TROW = 0;                 // title row of window 8 (the box-drawn word)
  std::int32_t W8COL = 0;                  // start column of window 8
  std::int32_t W8LIST = 0;                 // listing word: 1 while a listing is written (centring)
  std::int32_t PAGCNT = 0;                 // listing page counter: drawings written into the listing
};

extern Wincom wincom;

}  // namespace tes
