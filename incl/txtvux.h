// Block txtvux: the state of the numbered text catalogue.
#pragma once

#include <cstdint>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

inline constexpr int kPoolSize = 10000;    // declared pool; the capacity says how much is used
inline constexpr int kIndexSize = 2000;    // index entries; the maximum count says how many are used

struct Txtvux {
  std::int32_t NTEXT = 0;                  // text count N of the count file
  std::int32_t MAXTXT = 0;                 // largest allowed N
  std::int32_t FILL = 0;                   // characters of the pool in use
  std::int32_t CAPAC = 0;                  // usable characters of the pool
  rt::Array<std::int32_t, kIndexSize> INDEX;  // 0 = not in the pool, else position from 1
  rt::Array<char, kPoolSize> POOL;         // cached texts, each with its terminator
  rt::Chars<4> TOKEN;                      // program token naming the catalogue files
};

extern Txtvux txtvux;

}  // namespace tes
