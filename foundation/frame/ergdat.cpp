// Ergdat: writing, reading and searching titled records in word files.
#include <algorithm>
#include <bit>
#include <limits>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/frame/titled_records.h"
#include "foundation/frame/word_files.h"
#include "rt/io_item.h"

namespace tes {

namespace {

// Values above 255 are stored as 255, while a negative one keeps its low eight bits, so -1 also
// becomes 255.
std::uint8_t header_byte(std::int32_t v) { return v > 255 ? 255 : static_cast<std::uint8_t>(v & 0xFF); }

// The record's body in words after the header.
std::int64_t body_words(const ErgHeader& h) {
  // h(4) counts title characters, four to a word. h(13) counts characters for a text record but
  // words for values: h(4) = 84 with 640 values makes 21 + 640 = 661 words.
  return static_cast<std::int64_t>(h(4) / 4) + (h(7) == 2 ? h(13) / 4 : h(13));
}

// Packs four characters into a word, the first in the lowest byte, and fills up with blanks once
// the text has ended. The file thus gets exactly `words` words, however short the text is.
std::int32_t write_words(std::int32_t unit, std::string_view chars, std::int32_t words) {
  for (std::int32_t j = 0; j < words; ++j) {
    std::uint32_t bits = 0;
    for (std::int32_t c = 0; c < 4; ++c) {
      const std::size_t at = static_cast<std::size_t>(4 * j + c);
      const char ch = at < chars.size() ? chars[at] : ' ';
      bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(ch)) << (8 * c);
    }
    if (const std::int32_t s = word_write(unit, bits); s != 0) return s;
  }
  return 0;
}

// `words` words of characters; the first `keep` go to `out` (blanked first) as far as it reaches.
std::int32_t read_chars(std::int32_t unit, std::int32_t words, std::int32_t keep, rt::CharsRef out) {
  out.blank();
  // Words beyond `keep` or beyond the room of `out` are still read, so that the position ends
  // behind the whole field.
  for (std::int32_t j = 0; j < words; ++j) {
    std::uint32_t bits = 0;
    if (const std::int32_t s = word_read(unit, bits); s != 0) return s;
    for (std::int32_t c = 0; c < 4; ++c) {
      const std::int32_t at = 4 * j + c;
      if (at < keep && static_cast<std::size_t>(at) < out.size()) {
        out[static_cast<std::size_t>(at)] = static_cast<char>(static_cast<std::uint8_t>(bits >> (8 * c)));
      }
    }
  }
  return 0;
}

// The title of h5 characters in h4 / 4 words.
std::int32_t write_title(std::int32_t unit, std::int32_t h4, std::int32_t h5, std::string_view title) {
  // Cuts the title to h5 characters; write_words then fills the rest of the h4 characters with
  // blanks.
  const std::string_view given = title.substr(0, std::min<std::size_t>(static_cast<std::size_t>(std::max(h5, 0)), title.size()));
  return write_words(unit, given, h4 / 4);
}

// Moves the position without touching the words passed over. The sum is formed in 64 bits and held
// within 1 and the largest position, so a damaged length cannot overflow it.
void skip(std::int32_t unit, std::int64_t words) {
  const std::int64_t p = std::clamp<std::int64_t>(static_cast<std::int64_t>(lib44.pos(unit)) + words, 1,
                                                  std::numeric_limits<std::int32_t>::max() - 1);
  lib44.pos(unit) = static_cast<std::int32_t>(p);
}

// Tested before lib44.pos is indexed with the unit.
bool unit_ok(std::int32_t unit) { return unit >= 1 && unit <= kWordUnits; }

// Writes a header and a body of kind 0 (values or pairs) or 2 (text) and the title.
struct Body {
  std::span<const float> a, b;  // b only for pairs
  std::string_view text;        // kind 2
};
// Relies on Ergdat leaving the position just behind the header, where the body follows, then the
// title. `next` is where another record can begin; it stays as it was when the header could not be
// written.
void write_record(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t& next, const ErgHeader& h,
                  std::int32_t key, const Body& body, std::string_view title) {
  Ergdat(pos, unit, status, h, key);
  if (status != 0) return;
  const std::int32_t h13 = h(13), h14 = h(14);
  if (h(7) == 2) {
    status = write_words(unit, body.text.substr(0, std::min<std::size_t>(static_cast<std::size_t>(std::max(h14, 0)), body.text.size())), h13 / 4);
  } else {
    for (std::int32_t k = 0; k < h14 && status == 0; ++k) {
      // Pairs are stored alternately: a[0], b[0], a[1], b[1]. Values that the spans do not hold
      // are written as 0.
      const std::span<const float>& from = body.b.empty() || k % 2 == 0 ? body.a : body.b;
      const std::size_t i = static_cast<std::size_t>(body.b.empty() ? k : k / 2);
      status = Lib44nw(unit, i < from.size() ? from[i] : 0.0f);
    }
    // Passes over the words reserved but not used, so that the title stands behind the full h(13)
    // words, where the readers look for it.
    if (status == 0) skip(unit, h13 - std::max(h14, 0));
  }
  if (status == 0) status = write_title(unit, h(4), h(5), title);
  next = lib44.pos(unit);
}

// The header for values. h(13) is the room reserved and h(14) the number in use; callers see to it
// that the first is not below the second.
ErgHeader value_header(std::int32_t capacity, std::int32_t title_len, std::int32_t h13, std::int32_t h14) {
  ErgHeader h;
  h(1) = h(2) = h(3) = 1;
  h(4) = erg_title_room(capacity, title_len);
  h(5) = title_len;
  h(6) = 1;
  h(13) = h13;
  h(14) = h14;
  return h;
}

// Reads the body of the record whose header was just read: values (pairs when b is given) or
// the text value, then the title. kErgTooLarge when the stored values do not fit.
std::int32_t read_body(std::int32_t unit, const ErgHeader& h, std::span<float> a, std::span<float> b,
                       rt::CharsRef text_value, rt::CharsRef title) {
  const std::int32_t h13 = h(13), h14 = h(14);
  if (h(7) == 2) {
    if (const std::int32_t s = read_chars(unit, h13 / 4, h14, text_value); s != 0) return s;
  } else {
    const std::int32_t n = std::max(h14, 0);
    // For pairs the shorter span sets the limit: spans of 10 and 8 take 16 values. The test comes
    // before the first value is read, so a record too large leaves both untouched.
    const std::size_t room = b.empty() ? a.size() : 2 * std::min(a.size(), b.size());
    if (static_cast<std::size_t>(n) > room) return kErgTooLarge;
    for (std::int32_t k = 0; k < n; ++k) {
      float v = 0;
      if (const std::int32_t s = Lib44n(unit, v); s != 0) return s;
      if (b.empty()) {
        a[static_cast<std::size_t>(k)] = v;
      } else {
        (k % 2 == 0 ? a : b)[static_cast<std::size_t>(k / 2)] = v;
      }
    }
    // The title begins behind the reserved words, not behind the last value in use.
    skip(unit, h13 - n);
  }
  return read_chars(unit, h(4) / 4, h(5), title);
}

struct Found {
  std::int32_t flag = kErgNotFound;
  ErgHeader h;
};

// The search of Ergdatu and Ergdatf: leaves the position after the header of the record found.
Found search(std::int32_t unit, std::int32_t key, std::int32_t type) {
  Found f;
  if (!unit_ok(unit)) {
    f.flag = kErgReadFault;
    return f;
  }
  lib44.pos(unit) = 1;
  float capacity = 0, last = 0;
  // The first two words of the file are read as floats; the second bounds the walk below.
  if (Lib44n(unit, capacity) != 0 || Lib44n(unit, last) != 0) {
    f.flag = kErgReadFault;
    return f;
  }
  const std::int64_t used = num::itrunc(last);
  std::int64_t pos = kErgFirstRecord;
  for (;;) {
    std::int32_t status = 0, k = 0;
    Ergdath(static_cast<std::int32_t>(pos), unit, status, f.h, k);
    if (status != 0) {
      f.flag = kErgReadFault;
      return f;
    }
    // The header was read beyond the end of the file, so there are no further records and the key
    // counts as not found.
    if (word_past_end()) return f;
    if (k == key && f.h(1) == type) {
      f.flag = kErgFound;
      return f;
    }
    // Five header words plus the body: a record at word 10 with a body of 661 words is followed by
    // one at 676.
    const std::int64_t after = pos + 5 + body_words(f.h);
    // A negative h(13) could send the walk backwards or leave it in place; ending here prevents an
    // endless loop.
    if (after <= pos || after >= std::numeric_limits<std::int32_t>::max() - 6) return f;
    pos = after;
    if (!(pos + 6 < used)) return f;
  }
}

}  // namespace

// Goes up to the next multiple of four and adds a full four when the length is one already: 81
// gives 84, 80 gives 84 and 84 gives 88.
std::int32_t erg_title_room(std::int32_t capacity, std::int32_t length) {
  const std::int32_t x = std::max(capacity, length);
  return x + 4 - x % 4;
}

// The header takes 20 bytes in five words: twelve single bytes, two 16-bit counts and the 32-bit
// key, each with its lowest byte first. Ergdath takes them apart the same way, so the two must
// change together.
void Ergdat(std::int32_t pos, std::int32_t unit, std::int32_t& status, const ErgHeader& h, std::int32_t key) {
  if (!unit_ok(unit)) {
    status = rt::IOS_BAD_UNIT;
    return;
  }
  lib44.pos(unit) = pos;
  std::uint8_t bytes[20];
  for (long i = 1; i <= 12; ++i) bytes[i - 1] = header_byte(h(i));
  // Only the low 16 bits are kept, and Ergdath reads them back with a sign, so a count above 32767
  // would return negative.
  const auto h13 = static_cast<std::uint16_t>(h(13)), h14 = static_cast<std::uint16_t>(h(14));
  const auto k = static_cast<std::uint32_t>(key);
  bytes[12] = static_cast<std::uint8_t>(h13);
  bytes[13] = static_cast<std::uint8_t>(h13 >> 8);
  bytes[14] = static_cast<std::uint8_t>(h14);
  bytes[15] = static_cast<std::uint8_t>(h14 >> 8);
  for (int i = 0; i < 4; ++i) bytes[16 + i] = static_cast<std::uint8_t>(k >> (8 * i));
  status = 0;
  for (int w = 0; w < 5 && status == 0; ++w) {
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[4 * w]) | static_cast<std::uint32_t>(bytes[4 * w + 1]) << 8 |
                               static_cast<std::uint32_t>(bytes[4 * w + 2]) << 16 |
                               static_cast<std::uint32_t>(bytes[4 * w + 3]) << 24;
    status = word_write(unit, bits);
  }
}

void Ergdath(std::int32_t pos, std::int32_t unit, std::int32_t& status, ErgHeader& h, std::int32_t& key) {
  if (!unit_ok(unit)) {
    status = rt::IOS_BAD_UNIT;
    return;
  }
  lib44.pos(unit) = pos;
  std::uint8_t bytes[20];
  status = 0;
  for (int w = 0; w < 5; ++w) {
    std::uint32_t bits = 0;
    // A failing read leaves h and key as they were, since both are filled only after all five
    // words are in.
    if ((status = word_read(unit, bits)) != 0) return;
    for (int i = 0; i < 4; ++i) bytes[4 * w + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  for (long i = 1; i <= 12; ++i) h(i) = bytes[i - 1];
  h(13) = static_cast<std::int16_t>(bytes[12] | bytes[13] << 8);
  h(14) = static_cast<std::int16_t>(bytes[14] | bytes[15] << 8);
  key = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[16]) | static_cast<std::uint32_t>(bytes[17]) << 8 |
                                  static_cast<std::uint32_t>(bytes[18]) << 16 | static_cast<std::uint32_t>(bytes[19]) << 24);
}

void Ergdatr(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t /*ignored*/, std::int32_t& next,
             std::int32_t key, std::int32_t reserved, std::int32_t stored, std::span<const float> values,
             std::int32_t capacity, std::int32_t title_len, std::string_view title) {
  // The reserve is raised to the stored count when it is smaller, so the values fit in front of
  // the title.
  const ErgHeader h = value_header(capacity, title_len, std::max(reserved, stored), stored);
  write_record(pos, unit, status, next, h, key, {values, {}, {}}, title);
}

void Ergdatp(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t /*ignored*/, std::int32_t& next,
             std::int32_t key, std::int32_t reserved, std::int32_t stored, std::span<const float> a,
             std::span<const float> b, std::int32_t capacity, std::int32_t title_len, std::string_view title) {
  // The header counts single values, so 10 pairs with room for 15 are entered as 20 and 30;
  // Ergdatq halves them again.
  const ErgHeader h = value_header(capacity, title_len, 2 * std::max(reserved, stored), 2 * stored);
  write_record(pos, unit, status, next, h, key, {a, b, {}}, title);
}

void Ergdatt(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t h1, std::int32_t h2,
             std::int32_t h3, std::int32_t& next, std::int32_t key, std::int32_t reserved, std::int32_t stored,
             std::int32_t kind, std::span<const float> values, std::int32_t capacity, std::int32_t title_len,
             std::string_view title, std::string_view text_value) {
  const std::int32_t x = std::max(reserved, stored);
  // Text is reserved in whole words by the same rule as titles: 16 characters take 20.
  ErgHeader h = value_header(capacity, title_len, kind == 2 ? x + 4 - x % 4 : x, stored);
  h(1) = h1;
  h(2) = h2;
  h(3) = h3;
  h(7) = kind;
  write_record(pos, unit, status, next, h, key, {values, {}, text_value}, title);
}

void Ergdats(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t& h6, std::int32_t& next,
             std::int32_t& key, std::int32_t& reserved, std::int32_t& stored, std::span<float> values,
             std::int32_t& capacity, std::int32_t& title_len, rt::CharsRef title) {
  // An empty second span makes Ergdatq treat the record as plain values.
  Ergdatq(pos, unit, status, h6, next, key, reserved, stored, values, {}, capacity, title_len, title);
}

void Ergdatq(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t& h6, std::int32_t& next,
             std::int32_t& key, std::int32_t& reserved, std::int32_t& stored, std::span<float> a, std::span<float> b,
             std::int32_t& capacity, std::int32_t& title_len, rt::CharsRef title) {
  ErgHeader h;
  Ergdath(pos, unit, status, h, key);
  if (status != 0) return;
  // A first byte of 0 means that no record stands here. The position goes back to the start of the
  // header, and status 1 tells this apart from a good read.
  if (h(1) == 0) {
    lib44.pos(unit) = pos;
    status = 1;
    return;
  }
  // read_body needs a target for text even though this caller does not hand any on; what a text
  // record holds is read past and dropped.
  std::string unused(1, ' ');
  status = read_body(unit, h, a, b, rt::CharsRef(unused), title);
  if (status != 0) return;
  const bool pairs = !b.empty();
  // The counts and lengths are handed over only after a complete read. The key, and possibly some
  // values, may already have changed when a failure is reported.
  h6 = h(6);
  reserved = pairs ? h(13) / 2 : h(13);
  stored = pairs ? h(14) / 2 : h(14);
  capacity = h(4);
  title_len = h(5);
  next = lib44.pos(unit);
}

void Ergdatu(std::int32_t unit, std::int32_t& found, std::int32_t& type, std::int32_t& h6, std::int32_t& next,
             std::int32_t key, std::int32_t& reserved, std::int32_t& stored, std::int32_t& kind,
             std::span<float> values, std::int32_t& capacity, std::int32_t& title_len, rt::CharsRef title,
             rt::CharsRef text_value) {
  const Found f = search(unit, key, type);
  // Stays 1 unless the record is found and read completely.
  next = 1;
  found = f.flag;
  if (found != kErgFound) return;
  const std::int32_t s = read_body(unit, f.h, values, {}, text_value, title);
  if (s != 0) {
    // Any failure other than missing room is reported as kErgReadFault; the status of the transfer
    // itself is not passed on.
    found = s == kErgTooLarge ? kErgTooLarge : kErgReadFault;
    return;
  }
  type = f.h(1);
  h6 = f.h(6);
  reserved = f.h(13);
  stored = f.h(14);
  kind = f.h(7);
  capacity = f.h(4);
  title_len = f.h(5);
  next = lib44.pos(unit);
}

void Ergdatf(std::int32_t unit, std::int32_t& found, std::int32_t& h6, std::int32_t& next, std::int32_t key,
             std::int32_t& reserved, std::int32_t& stored, std::span<float> values, std::int32_t& capacity,
             std::int32_t& title_len, rt::CharsRef title) {
  // Looks for type 1, the one Ergdatr and Ergdatp write; a record with the same key but another
  // type is passed over.
  std::int32_t type = 1, kind = 0;
  std::string unused(1, ' ');
  Ergdatu(unit, found, type, h6, next, key, reserved, stored, kind, values, capacity, title_len, title,
          rt::CharsRef(unused));
}

}  // namespace tes
