// Reading, writing and defaults of the single-part column record ARB1.
//
// The record is one unformatted record of exactly 1,740 data bytes in the run-time's record
// framing. It is laid out field by field, little-endian, at the byte offsets given in
// incl/arb1_zlt1.h; the reader accepts a file that holds exactly one such record and leaves
// the record in memory untouched otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "incl/arb1_zlt1.h"

namespace tes {

enum Arb1Status : std::int32_t {
  ARB1_OK = 0,
  ARB1_MISSING = 1,  // the file holds no record (empty or new file)
  ARB1_SHORT = 2,    // the record holds fewer than 1,740 bytes
  ARB1_LONG = 3,     // the record holds more bytes, or a further record follows
  ARB1_FRAMING = 4,  // the framing is broken or the file is cut off
  ARB1_READ = 5,     // the unit cannot be read (not open, system error)
  ARB1_WRITE = 6,    // the record could not be written
};

// Why a timber record could not be read, in the user's words (code page 850): the text of
// a status other than ARB1_OK.
std::string arb1_status_text(std::int32_t status);

// The record's 1,740 data bytes.
std::array<std::uint8_t, kArb1Bytes> arb1_encode(const Arb1Zlt1& rec);
// Fills `rec` from data bytes; anything but exactly 1,740 bytes is refused (ARB1_SHORT,
// ARB1_LONG) and leaves `rec` as it was.
Arb1Status arb1_decode(std::span<const std::uint8_t> bytes, Arb1Zlt1& rec);

// Reads the one record from an open unformatted sequential unit.
Arb1Status arb1_read(int unit, Arb1Zlt1& rec);
// Writes the record to an open unformatted sequential unit.
Arb1Status arb1_write(int unit, const Arb1Zlt1& rec);

// The defaults of a new position (all but the captions): grade 3 "S10 " in the current
// numbering, a rectangle, percent net values, support cases and load shapes 2, factor 1.0,
// both load cases empty. Words that are not named keep their values.
void arb1_defaults(Arb1Zlt1& rec);
// Copies the five captions (texts 1 to 5 of the input mask 1) into their text positions,
// cut to 6, 7, 13, 25 and 26 characters.
void arb1_set_captions(Arb1Zlt1& rec, const std::array<std::string_view, 5>& texts);

// Byte offset of every field of the record, in file order, for checks of the layout.
struct Arb1FieldSpan {
  std::string_view name;
  std::size_t offset;
  std::size_t bytes;
};
std::vector<Arb1FieldSpan> arb1_layout();

}  // namespace tes
