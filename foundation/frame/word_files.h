// Word files: files of 4-byte words (reals, four characters of a text, or raw bytes) held as
// unformatted direct-access records of 80 bytes, record r holding words 20(r - 1) + 1 to 20r.
// Each unit 1 to 30 has a word position (the word the next transfer addresses), which callers
// set directly and every transfer advances by one; one 20-word buffer serves all units, so
// only one record of one file is buffered at a time.
//
// Rules of the buffer:
// - A transfer on another record or unit first writes the buffered record back when it was
//   changed, then loads the record it needs.
// - A record that the file does not hold reads as 20 zero words; writing it extends the file
//   with zero records up to it (when the record goes back to the file).
// - A changed word reaches the file only when the buffer goes to another record or unit, on
//   Lib44nf, or when its unit is closed through close_word_unit, which writes the unit's
//   changed record back and forgets it.
// - A unit number outside 1 to 30 is refused with rt::IOS_BAD_UNIT and moves nothing.
//
// Statuses are the run-time's (rt::IoStatus): 0 success; a failed transfer leaves the buffer
// as it was (a failed write-back stays changed, so that nothing written is lost silently).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

inline constexpr std::int32_t kWordUnits = 30;
inline constexpr std::int32_t kRecordWords = 20;
inline constexpr std::int32_t kWordRecordBytes = 4 * kRecordWords;

// The word position table and the record buffer of all word files.
struct WordFiles {
  rt::Array<std::int32_t, kWordUnits> pos;        // next word of each unit (1 = first)
  std::array<std::uint32_t, kRecordWords> buffer{};
  std::int32_t unit = 0;      // buffered unit, 0 = none
  std::int32_t record = 0;    // buffered record, 0 = none
  bool dirty = false;         // the buffer holds words not yet in the file
  bool past_end = false;      // the buffered record was not in the file and nothing was written
};

extern WordFiles lib44;

// Raw words, for records of bytes (titled-record headers).
std::int32_t word_read(std::int32_t unit, std::uint32_t& bits);
std::int32_t word_write(std::int32_t unit, std::uint32_t bits);
// True when the last word read lay past the end of its file (a zero word the file never held).
bool word_past_end();

// Lib44n: the word at the unit's position as a real; advance.
std::int32_t Lib44n(std::int32_t unit, float& value);
// Lib44nw: the real into the word at the unit's position; advance.
std::int32_t Lib44nw(std::int32_t unit, float value);
// Lib44nf: writes the buffer back when it was changed, then forgets it.
std::int32_t Lib44nf();
// Lib44n0: forgets the buffer without writing it back; returns 1.
std::int32_t Lib44n0();
// Closes a word unit (Closan) after writing its changed buffered record back; the buffer is
// forgotten when it belonged to the unit. The status of the write-back, else of the close.
void close_word_unit(std::int32_t unit, std::int32_t& status);

// Lib44nt: a text of `len` characters: the count word k + 0.111 (k = (len - 1) / 4 + 1
// words), then the k words, blanks after the text's end.
std::int32_t Lib44nt(std::int32_t len, std::int32_t unit, std::string_view text);
// Lib44nr: a text written by Lib44nt into `text` (blanked first): all its words are read,
// their characters copied as far as `text` reaches.
std::int32_t Lib44nr(std::int32_t len, std::int32_t unit, rt::CharsRef text);
// Lib44nk: looks at the next word without taking it: position, kind 3.0 for a text count word
// (fraction x 1000 rounded is 111, below 65) else 1.0, length 4 x its integer part.
std::int32_t Lib44nk(std::int32_t unit, float& position, float& kind, float& length);
// Lib44nn: deletes the file when it exists, creates it (unformatted, direct, 4-byte records)
// and writes `count` zero words from word `first`; the status of the creating open.
void Lib44nn(std::int32_t first, std::int32_t count, std::int32_t unit, std::int32_t slot, std::int32_t& status,
             std::int32_t name_len, std::string_view name);
// Lib44nl: position of the last non-blank character of the first `len` characters, at least 1.
float Lib44nl(std::int16_t len, std::string_view text);
// Lib44ns: the sign of a value: 1.0, 0.0 or -1.0.
float Lib44ns(float value);
// Lib44nc: characters first to last of the text := c; returns 1.
std::int32_t Lib44nc(std::int32_t first, std::int32_t last, rt::CharsRef text, char c);
// Lib44nb: count := n; values(k) := byte k as an unsigned number, k = 1 to n.
void Lib44nb(std::int32_t n, std::span<const std::uint8_t> bytes, std::span<float> values, std::int32_t& count);

}  // namespace tes
