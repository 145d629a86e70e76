// Reading and writing of the multi-part column record ARB1.
//
// The record is one unformatted record of exactly 1,996 data bytes in the run-time's record
// framing, laid out field by field, little-endian, at the byte offsets given in
// incl/arb1_zlt2.h. The reader accepts a file that holds exactly one such record and leaves
// the record in memory untouched otherwise. Statuses are those of the single-part record
// (timber/common/arb1_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "incl/arb1_zlt2.h"
#include "timber/common/arb1_record.h"

namespace tes {

// The record's 1,996 data bytes.
std::array<std::uint8_t, kArb1Zlt2Bytes> arb1_zlt2_encode(const Arb1Zlt2& rec);
// Fills `rec` from data bytes; anything but exactly 1,996 bytes is refused (ARB1_SHORT,
// ARB1_LONG) and leaves `rec` as it was.
Arb1Status arb1_zlt2_decode(std::span<const std::uint8_t> bytes, Arb1Zlt2& rec);

// Reads the one record from an open unformatted sequential unit; any status but ARB1_OK
// leaves `rec` as it was.
Arb1Status arb1_zlt2_read(int unit, Arb1Zlt2& rec);
// Writes the record to an open unformatted sequential unit.
Arb1Status arb1_zlt2_write(int unit, const Arb1Zlt2& rec);

// Byte offset of every field of the record, in file order, for checks of the layout.
std::vector<Arb1FieldSpan> arb1_zlt2_layout();

}  // namespace tes
