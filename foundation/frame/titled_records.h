// Titled records in word files: a 5-word header, a value part and a title.
//
// Header (20 bytes): h1 to h12 one byte each (a value above 255 as 255, else its low byte),
// h13 (reserved count) and h14 (stored count) 16-bit, the key 32-bit. Then the value part and
// the title:
//   kind 0 (h7 <= 0): h13 words of reals, the first h14 written, the others left as the file
//                     held them;
//   kind 2 (h7 = 2):  h13 / 4 words of a text, blank-padded;
//   title:            h4 / 4 words, the first h5 characters of the title, blank-padded, with
//                     h4 = x + 4 - (x mod 4), x the larger of the capacity asked for and h5.
// Value records (written by Ergdatr) have h1 = h2 = h3 = 1, h6 = 1, h7 .. h12 = 0,
// h13 = max(reserved, stored), h14 = stored.
//
// The file frame: word 1 the file's capacity in words, word 2 the last word in use (both
// reals, set by the file's writer); records one after the other from word 10. The search
// (Ergdatu, Ergdatf) reads the first record and goes on while the next record's position + 6
// is below word 2. It also ends, finding nothing, at a header that lies past the end of the
// file or at a record that does not move the search forward (a negative count).
//
// Positions are word numbers; every routine leaves the unit's word position after what it
// transferred. Statuses 0 success, else the word layer's.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

using ErgHeader = rt::Array<std::int32_t, 14>;

// Found flags of the searches.
inline constexpr std::int32_t kErgFound = 0;
inline constexpr std::int32_t kErgNotFound = 1;
inline constexpr std::int32_t kErgTooLarge = 2;  // found, but its stored count is above the caller's room
inline constexpr std::int32_t kErgReadFault = 3; // the file could not be read

inline constexpr std::int32_t kErgFirstRecord = 10;

// h4 for a title capacity and length.
std::int32_t erg_title_room(std::int32_t capacity, std::int32_t length);

void Ergdat(std::int32_t pos, std::int32_t unit, std::int32_t& status, const ErgHeader& h, std::int32_t key);
void Ergdath(std::int32_t pos, std::int32_t unit, std::int32_t& status, ErgHeader& h, std::int32_t& key);

// A value record of reals at `pos`; `next` := the first word after it. `ignored` is taken and
// not used.
void Ergdatr(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t ignored, std::int32_t& next,
             std::int32_t key, std::int32_t reserved, std::int32_t stored, std::span<const float> values,
             std::int32_t capacity, std::int32_t title_len, std::string_view title);
// The value record at `pos`: status 1 (and the position back at `pos`) when h1 is 0; status
// kErgTooLarge when its stored count is above values.size() (nothing copied).
void Ergdats(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t& h6, std::int32_t& next,
             std::int32_t& key, std::int32_t& reserved, std::int32_t& stored, std::span<float> values,
             std::int32_t& capacity, std::int32_t& title_len, rt::CharsRef title);
// A record of value pairs: h13 = 2 max(reserved, stored), h14 = 2 stored; pair i as a(i), b(i).
void Ergdatp(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t ignored, std::int32_t& next,
             std::int32_t key, std::int32_t reserved, std::int32_t stored, std::span<const float> a,
             std::span<const float> b, std::int32_t capacity, std::int32_t title_len, std::string_view title);
// The pairs of the record at `pos` (stored = pairs); as Ergdats.
void Ergdatq(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t& h6, std::int32_t& next,
             std::int32_t& key, std::int32_t& reserved, std::int32_t& stored, std::span<float> a, std::span<float> b,
             std::int32_t& capacity, std::int32_t& title_len, rt::CharsRef title);
// A record with the caller's h1 to h3 and value kind: 0 writes the values as reals, 2 the text
// value (reserved and stored count its characters; h13 rounded up like h4).
void Ergdatt(std::int32_t pos, std::int32_t unit, std::int32_t& status, std::int32_t h1, std::int32_t h2,
             std::int32_t h3, std::int32_t& next, std::int32_t key, std::int32_t reserved, std::int32_t stored,
             std::int32_t kind, std::span<const float> values, std::int32_t capacity, std::int32_t title_len,
             std::string_view title, std::string_view text_value);
// Search by key and record type `type`, reading the record found: values (kind 0, at most
// values.size(), else kErgTooLarge) or the text value (kind 2, its first `stored` characters).
void Ergdatu(std::int32_t unit, std::int32_t& found, std::int32_t& type, std::int32_t& h6, std::int32_t& next,
             std::int32_t key, std::int32_t& reserved, std::int32_t& stored, std::int32_t& kind,
             std::span<float> values, std::int32_t& capacity, std::int32_t& title_len, rt::CharsRef title,
             rt::CharsRef text_value);
// Search by key among value records (type 1); the caller's room is values.size(): a larger
// stored count is refused (kErgTooLarge, nothing copied).
void Ergdatf(std::int32_t unit, std::int32_t& found, std::int32_t& h6, std::int32_t& next, std::int32_t key,
             std::int32_t& reserved, std::int32_t& stored, std::span<float> values, std::int32_t& capacity,
             std::int32_t& title_len, rt::CharsRef title);

}  // namespace tes
