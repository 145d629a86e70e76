// The numbered text catalogue of the groundwater programs, and two small text routines.
//
// The catalogue is two files in the folder of path-table entry 8, named from the program
// token of txtvux (incl/txtvux.h): "<token>.sqn", whose first line holds the number of
// texts N as "(I5)", and "<token>.rnn", 80-byte direct-access records, record n holding
// text n in code page 850 up to its first byte 0x00 or 0xFF. The text file stays open on
// unit 66 from Intxtn to the next Intxtn or the program end.
//
// Fetched texts are kept in txtvux's pool, each followed by its terminator byte; a text
// that does not fit empties the whole pool first. The caller sets txtvux.TOKEN,
// txtvux.MAXTXT and txtvux.CAPAC before the first Intxtn.
#pragma once

#include <cstdint>

#include "rt/chars.h"

namespace tes {

// Unit of the count file (opened and closed by Intxtn) and of the text file.
inline constexpr std::int32_t kCountUnit = 14;
inline constexpr std::int32_t kTextUnit = 66;
// Path-table entry of the catalogue folder.
inline constexpr std::int32_t kCatalogueSlot = 8;
// Bytes of a text record.
inline constexpr std::int32_t kTextRecord = 80;

// Loads the catalogue: blanks the progress title, sets the check box's button captions,
// reads the count, (re)opens the text file and empties the pool. A missing file ends the
// program through Openan's box; a count that does not read, or above MAXTXT, writes two
// console lines and ends the program with status 1. A text file shorter than the count
// gives empty texts for the missing records, with one warning on the console.
void Intxtn();

// Text n into `text` (at least 80 characters), its length into `length`; only the first
// `length` characters are defined. A number below 1, or above the count and not in the
// pool, gives length 0 and a first character 0x00.
void ExtvuxA(std::int32_t n, rt::CharsRef text, std::int32_t& length);
// The same with a first argument that is not used (the single-field editor's entry).
void ExtvuxB(std::int32_t x, std::int32_t n, rt::CharsRef text, std::int32_t& length);

// Drops text n from the pool's index, so that its next fetch reads the file again (the
// page editor does this for a page's framed title). The pool keeps its characters until it
// is emptied. A number outside 1 to MAXTXT changes nothing.
void drop_cached_text(std::int32_t n);

// Characters before the first byte 0x00 or 0xFF, looking at no more than 255 characters
// and never past the text; 255 when neither occurs, also in a shorter text (Wrtext and
// Wrtxti rely on it), so a caller cuts the result to its text's size before use.
std::int32_t Strlen(std::string_view text);

// Sets characters 1 to n of `text` to c (n is cut to the text's size); the rest stays.
void Inistr(rt::CharsRef text, std::int32_t n, char c);

}  // namespace tes
