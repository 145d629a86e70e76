// Lib44n: word access to word files through the one record buffer, and the unit's helpers.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/common/numbers.h"
#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "rt/units.h"

namespace tes {

// Gives word-by-word access to numbered file records through one buffered record that all units
// share. word_read and word_write both go through word_at, which finds the record for the unit's
// position, lets load bring it in and moves the position on. A written word stays in memory until
// another record is loaded or until Lib44nf or close_word_unit writes it out. The routines for
// reals and texts build on these two calls, while Lib44nn writes its records directly.
WordFiles lib44;

namespace {

bool unit_ok(std::int32_t unit) { return unit >= 1 && unit <= kWordUnits; }

// After a failed write the dirty mark stays set, so the record is kept and the next call tries
// again.
std::int32_t write_back() {
  if (!lib44.dirty) return rt::IOS_OK;
  std::uint8_t bytes[kWordRecordBytes];
  std::memcpy(bytes, lib44.buffer.data(), sizeof bytes);
  const rt::Status s = rt::write_record(lib44.unit, bytes, lib44.record);
  if (!s.ok()) return s.code;
  lib44.dirty = false;
  return rt::IOS_OK;
}

// Unit 0 is never valid, so after this the next access has to read its record anew. Unwritten
// words are dropped; the word positions stay.
void forget() {
  lib44.unit = 0;
  lib44.record = 0;
  lib44.dirty = false;
  lib44.past_end = false;
}

// Makes record `record` of `unit` the buffered one.
std::int32_t load(std::int32_t unit, std::int32_t record) {
  if (unit == lib44.unit && record == lib44.record) return rt::IOS_OK;
  // The old record must go out before the buffer is overwritten. If that fails, it stays buffered
  // and the new one is not read.
  if (const std::int32_t s = write_back(); s != rt::IOS_OK) return s;
  std::vector<std::uint8_t> bytes;
  const rt::Status s = rt::read_record(unit, bytes, record);
  // A record past the end counts as a success and reads as zeros, so writing can extend the file;
  // past_end tells the reader.
  if (s.code == rt::IOS_PAST_END) {
    lib44.buffer.fill(0);
    lib44.past_end = true;
  } else if (s.ok() && bytes.size() == kWordRecordBytes) {
    std::memcpy(lib44.buffer.data(), bytes.data(), kWordRecordBytes);
    lib44.past_end = false;
  } else {
    return s.ok() ? rt::IOS_RECORD_SHORT : s.code;
  }
  lib44.unit = unit;
  lib44.record = record;
  return rt::IOS_OK;
}

// The buffered word at the unit's position, after loading its record; advances the position.
std::int32_t word_at(std::int32_t unit, std::uint32_t*& word) {
  if (!unit_ok(unit)) return rt::IOS_BAD_UNIT;
  const std::int32_t w = lib44.pos(unit);
  // The largest position is refused because w + 1 below would overflow.
  if (w < 1 || w == std::numeric_limits<std::int32_t>::max()) return rt::IOS_BAD_UNIT;
  // Positions count from 1: word kRecordWords is the last of record 1, and word kRecordWords + 1
  // is index 0 of record 2.
  const std::int32_t r = (w - 1) / kRecordWords + 1;
  if (const std::int32_t s = load(unit, r); s != rt::IOS_OK) return s;
  word = &lib44.buffer[static_cast<std::size_t>(w - kRecordWords * (r - 1) - 1)];
  // The position moves only after a successful load, so a failed access can be repeated at the
  // same word.
  lib44.pos(unit) = w + 1;
  return rt::IOS_OK;
}

}  // namespace

std::int32_t word_read(std::int32_t unit, std::uint32_t& bits) {
  std::uint32_t* w = nullptr;
  const std::int32_t s = word_at(unit, w);
  if (s == rt::IOS_OK) bits = *w;
  return s;
}

std::int32_t word_write(std::int32_t unit, std::uint32_t bits) {
  std::uint32_t* w = nullptr;
  const std::int32_t s = word_at(unit, w);
  if (s != rt::IOS_OK) return s;
  *w = bits;
  // Set only after word_at, whose load may have written out the previous record and cleared the
  // mark.
  lib44.dirty = true;
  lib44.past_end = false;
  return s;
}

bool word_past_end() { return lib44.past_end; }

std::int32_t Lib44n(std::int32_t unit, float& value) {
  std::uint32_t bits = 0;
  const std::int32_t s = word_read(unit, bits);
  if (s == rt::IOS_OK) value = std::bit_cast<float>(bits);
  return s;
}

std::int32_t Lib44nw(std::int32_t unit, float value) { return word_write(unit, std::bit_cast<std::uint32_t>(value)); }

std::int32_t Lib44nf() {
  if (const std::int32_t s = write_back(); s != rt::IOS_OK) return s;
  forget();
  return rt::IOS_OK;
}

// Unlike Lib44nf this writes nothing back, and the 1 it returns is not an I/O status.
std::int32_t Lib44n0() {
  forget();
  return 1;
}

void close_word_unit(std::int32_t unit, std::int32_t& status) {
  status = 0;
  if (unit_ok(unit) && lib44.unit == unit) {
    // The write needs the unit still open, so it comes before Closan. The buffer is forgotten even
    // if the write fails, so a file opened later on this unit is not served the old record.
    status = write_back();
    forget();
  }
  std::int32_t closed = 0;
  Closan(unit, closed);
  if (status == 0) status = closed;
}

// A text is stored as a real, the word count plus 0.111, then its words. Length 10 gives k = 3, so
// 3.111 and three words, the last ending in two blanks; length 0 still writes one blank word.
std::int32_t Lib44nt(std::int32_t len, std::int32_t unit, std::string_view text) {
  const std::int32_t k = (len - 1) / 4 + 1;
  if (const std::int32_t s = Lib44nw(unit, num::store(static_cast<double>(k) + double(0.111f))); s != 0) return s;
  for (std::int32_t j = 1; j <= k; ++j) {
    std::uint32_t bits = 0;
    for (std::int32_t c = 0; c < 4; ++c) {
      const std::int32_t at = 4 * (j - 1) + c;  // 0-based character
      const char ch = at < len && static_cast<std::size_t>(at) < text.size() ? text[static_cast<std::size_t>(at)] : ' ';
      // The first character goes into the lowest byte: "AB" and two blanks give 0x20204241.
      bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(ch)) << (8 * c);
    }
    if (const std::int32_t s = word_write(unit, bits); s != 0) return s;
  }
  return rt::IOS_OK;
}

std::int32_t Lib44nr(std::int32_t len, std::int32_t unit, rt::CharsRef text) {
  text.blank();
  float c = 0;
  if (const std::int32_t s = Lib44n(unit, c); s != 0) return s;
  const std::int32_t k = num::nint(c);
  const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(std::max(len, 0)), text.size());
  for (std::int32_t j = 1; j <= k; ++j) {
    std::uint32_t bits = 0;
    // Words beyond the caller's room are still read, so the position ends behind the whole text.
    if (const std::int32_t s = word_read(unit, bits); s != 0) return s;
    for (std::size_t ch = 0; ch < 4; ++ch) {
      const std::size_t at = 4 * static_cast<std::size_t>(j - 1) + ch;
      if (at < room) text[at] = static_cast<char>(static_cast<std::uint8_t>(bits >> (8 * ch)));
    }
  }
  return rt::IOS_OK;
}

std::int32_t Lib44nk(std::int32_t unit, float& position, float& kind, float& length) {
  if (!unit_ok(unit)) return rt::IOS_BAD_UNIT;
  position = static_cast<float>(lib44.pos(unit));
  float x = 0;
  if (const std::int32_t s = Lib44n(unit, x); s != 0) return s;
  // Steps back over the word just read, so the caller can still read the item itself.
  lib44.pos(unit) -= 1;
  const double whole = std::trunc(static_cast<double>(x));
  // The fraction .111 marks a text: 3.111 gives kind 3 and length 12, 2.5 gives kind 1. The bound
  // of 65 limits texts to 64 words.
  const bool text = num::nint((static_cast<double>(x) - whole) * 1000.0) == 111 && x < 65.0f;
  kind = text ? 3.0f : 1.0f;
  length = num::store(4.0 * whole);
  return rt::IOS_OK;
}

void Lib44nn(std::int32_t first, std::int32_t count, std::int32_t unit, std::int32_t slot, std::int32_t& status,
             std::int32_t name_len, std::string_view name) {
  status = 0;
  Openan(unit, status, name_len, name, kOpenExists, kFormUnformatted, kAccessDirect, 4, slot);
  if (status == 1) {
    status = 0;
    Openan(unit, status, name_len, name, kOpenDelete, kFormUnformatted, kAccessDirect, 4, slot);
  }
  // The outcome of the delete is dropped; the open as a new file decides.
  status = 0;
  Openan(unit, status, name_len, name, kOpenNew, kFormUnformatted, kAccessDirect, 4, slot);
  if (status != 0) return;
  static constexpr std::uint8_t zero[4] = {0, 0, 0, 0};
  for (std::int32_t r = first; r < first + count; ++r) {
    const rt::Status s = rt::write_record(unit, zero, r);
    if (!s.ok()) {
      status = s.code;
      break;
    }
  }
  // The unit is closed after a failed write too, and the first error is the one reported.
  std::int32_t closed = 0;
  Closan(unit, closed);
  if (status == 0) status = closed;
}

// Length without trailing blanks, at least 1 even for a blank or empty text.
float Lib44nl(std::int16_t len, std::string_view text) {
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(len, 0)), text.size());
  const std::size_t last = rt::len_trim(text.substr(0, n));
  return static_cast<float>(std::max<std::size_t>(last, 1));
}

float Lib44ns(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }

std::int32_t Lib44nc(std::int32_t first, std::int32_t last, rt::CharsRef text, char c) {
  for (std::int32_t k = std::max(first, 1); k <= last && static_cast<std::size_t>(k) <= text.size(); ++k) text.at1(k) = c;
  return 1;
}

void Lib44nb(std::int32_t n, std::span<const std::uint8_t> bytes, std::span<float> values, std::int32_t& count) {
  // Reports n as asked, even when a shorter span ends the copy earlier.
  count = n;
  for (std::int32_t k = 1; k <= n && static_cast<std::size_t>(k) <= bytes.size() && static_cast<std::size_t>(k) <= values.size(); ++k) {
    values[static_cast<std::size_t>(k - 1)] = static_cast<float>(bytes[static_cast<std::size_t>(k - 1)]);
  }
}

}  // namespace tes
