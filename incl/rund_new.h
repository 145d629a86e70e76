// Block rund_new: the working table of the round-steel lists, and the two list files' image
// type from which it is merged. Lists 1 to 3 come from QUERSCH1.DAT, lists 4 to 99 from the
// 96 slots of QUERSCH2.DAT (slot s becomes list s + 3).
#pragma once

#include <cstdint>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

inline constexpr long kRoundSteelLists = 99;
inline constexpr long kRoundSteelBars = 40;
inline constexpr long kListSlots1 = 3;   // slots of QUERSCH1.DAT
inline constexpr long kListSlots2 = 96;  // slots of QUERSCH2.DAT

// The image of one list file: its one record, field by field in file order, slot s and bar j
// at (s, j).
template <long M>
struct RoundSteelFile {
  static constexpr long slots = M;
  static constexpr std::size_t record_bytes = static_cast<std::size_t>(1004 * M + 4);
  rt::Array<rt::Chars<16>, M> name1;                 // list names, the key of a job's list
  rt::Array<rt::Chars<16>, M> name2;                 // second names
  rt::Array<std::int32_t, M> code;                   // per-list integer, carried only
  rt::Array2<rt::Chars<12>, M, kRoundSteelBars> barname;
  rt::Array2<float, M, kRoundSteelBars> value1;      // diameter in mm
  rt::Array2<float, M, kRoundSteelBars> value2;      // area of one bar in cm2
  rt::Array2<float, M, kRoundSteelBars> value3;      // weight in kg/m
  rt::Array<std::int32_t, M> n;                      // bars of the slot
  std::int32_t count = 0;                            // lists in the file
  rt::Array<std::uint32_t, M> extra;                 // per-list 4 bytes, carried only
};

using RoundSteelFile1 = RoundSteelFile<kListSlots1>;
using RoundSteelFile2 = RoundSteelFile<kListSlots2>;

struct RundNew {
  std::int32_t L = 0;  // lists of the first file plus lists of the second
  rt::Array<rt::Chars<16>, kRoundSteelLists> name1;
  rt::Array<rt::Chars<16>, kRoundSteelLists> name2;
  rt::Array<std::int32_t, kRoundSteelLists> code;
  rt::Array<std::int32_t, kRoundSteelLists> n;
  rt::Array<std::uint32_t, kRoundSteelLists> extra;
  rt::Array2<rt::Chars<12>, kRoundSteelLists, kRoundSteelBars> barname;
  rt::Array2<float, kRoundSteelLists, kRoundSteelBars> value1;
  rt::Array2<float, kRoundSteelLists, kRoundSteelBars> value2;
  rt::Array2<float, kRoundSteelLists, kRoundSteelBars> value3;
};

extern RundNew rund_new;

}  // namespace tes
