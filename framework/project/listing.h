// Listing files: text lines and control records for the text viewer.
//
// A listing is a formatted text file, one record a line. Text lines hold up to 80
// characters; control records carry layout instructions for the viewer in the form
// "('\',I4,I4,I4,A)": a backslash, code, value and text length right-aligned in four
// columns each, then the text. The writers write to the current listing unit of comdru.
#pragma once

#include <cstdint>
#include <string_view>

#include "rt/chars.h"

namespace tes {

// Longest text of a listing line and of a control record.
inline constexpr std::int32_t kListingWidth = 80;
// The first character of a control record.
inline constexpr char kControlMark = '\\';

// Listing control. Code 5 value -1: result := base listing unit. Code 6: value -1 gives
// the run mode in result, -2 and -3 leave it, any other value becomes the run mode.
// Code 12: value 1 begins a listing, value -1 gives the listing-begun word in result,
// values 2 to 6 are written as records, others do nothing. Every other code writes the
// control record (code, value, length, the first length characters of text, at most 80).
// result is written only by the queries.
void Zeilzn(std::int32_t code, std::int32_t value, std::int32_t& result, std::int32_t length,
            std::string_view text);

// Writes the first n characters of text as a line; n <= 0 writes an empty line; more than
// 80 characters continue on further lines of 80. A line that would begin with the control
// mark begins with a blank instead (its last character moves on to the next line), so a
// text never reads as a control record.
void Fnwz7(std::int32_t n, std::string_view text);

// Writes the first 66 characters of an 80-character text as one line, blanks kept.
void Wprint(std::string_view text);

// Header text line n of the current mask as a listing line (Wprint); n = 0 writes a line
// of one blank.
void Txtsch(std::int32_t n);
// Header text lines first to last of the current mask, one listing line each; nothing
// when last < first.
void Txtsc2(std::int32_t first, std::int32_t last);

// The position header at the top of a listing: control records 1 and 30, the position
// and title line between blank lines, control record 23, then the position's description
// up to its last non-blank line. mode 1 takes the title from the first length characters
// of title (at most 40), any other mode the program's title. status goes to the
// description reader; spare is not used.
void Potxa(std::int32_t& status, std::int32_t spare, std::int32_t mode, std::int32_t length,
           std::string_view title);

// Pending page action: code 1, 2 or 3 is returned and taken (code := 0, result := 2);
// any other code returns 0 and changes nothing.
std::int32_t Vypis(std::int32_t& code, std::int32_t& result);

// 1 when a equals b, else 0.
std::int32_t Irr(std::int32_t a, std::int32_t b);

}  // namespace tes
