// The round-steel lists: QUERSCH1.DAT (3 list slots, installed) and QUERSCH2.DAT (96 slots of
// the office's own lists, optional), both in the shared program folder, merged into the
// working table rund_new (lists 1 to 3, then 4 to 99).
//
// A list file is one unformatted record (run-time framing) of 1004 M + 4 bytes: name1(1..M),
// name2(1..M) (16 characters each), code(1..M), barname(s,j) for j = 1..40 within each j
// s = 1..M (12 characters), value1, value2, value3 (reals, the same order), n(1..M), the number
// of lists in the file, extra(1..M) (4 bytes each).
//
// A file is read only whole: a record of another length, a bar count n(k) above 40, a list
// count outside 0..M, a diameter or area of bar 1..n(k) that is not above 0, or diameters that
// fall within a list are read faults. A fault in QUERSCH1.DAT, or its absence, ends the program
// (box "Fehler - Rundstahlliste", the screen system's end, the manager event, exit status 1); a
// fault in QUERSCH2.DAT drops that whole file with a warning and the design goes on with
// lists 1 to 3.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "incl/rund_new.h"

namespace tes {

inline constexpr std::int32_t kListUnit = 13;   // the unit the lists are read on
inline constexpr std::int32_t kListSlot = 6;    // the shared program folder
inline constexpr std::string_view kListFile1 = "QUERSCH1.DAT";
inline constexpr std::string_view kListFile2 = "QUERSCH2.DAT";
inline constexpr std::string_view kListBoxTitle = "Fehler - Rundstahlliste";

// The record of a list file from its image, and the image from a record: false (and the
// image as it was) for a record of another length or one of the faults above.
template <long M>
std::vector<std::uint8_t> list_record(const RoundSteelFile<M>& image);
template <long M>
bool list_image(std::span<const std::uint8_t> record, RoundSteelFile<M>& image);

// The file images of the last read (blank and zero when a file was missing or dropped).
extern RoundSteelFile1 quersch1;
extern RoundSteelFile2 quersch2;

// qswlesen: clears both images and the working table, reads both files anew and merges them;
// L := lists of the first file + lists of the second. Ends the program on a fault of the first.
void qswlesen();
// Qswmerg: copies the two images into the working table (slot s of the second file to list s + 3).
void Qswmerg();
// The number of the first list of the working table called `name` (lists 1 to L), 0 when
// none is.
std::int32_t named_list(const rt::Chars<16>& name);

}  // namespace tes
