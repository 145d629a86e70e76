// Code page conversions.
//
// Texts inside the system are code page 850 bytes ("OEM"). Windows texts (titles, the
// clipboard, command-line arguments) are code page 1252 ("ANSI"); the window library and
// fonts work in Unicode. A character that has no place in the target code page becomes
// the replacement given below; no conversion ever fails or throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Replacement for a character the target code page lacks.
inline constexpr char kReplacementByte = '?';

// One byte of code page 850 / 1252 as a Unicode code point. Bytes 0..31 and 127 map to
// themselves (control characters) in these byte-wise conversions; so do the five bytes that
// 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D, as on Windows).
char32_t cp850_to_unicode(unsigned char c);
char32_t cp1252_to_unicode(unsigned char c);
// A code point as a byte of code page 850 / 1252; `kReplacementByte` when it has none.
unsigned char unicode_to_cp850(char32_t u);
unsigned char unicode_to_cp1252(char32_t u);

std::string cp850_to_utf8(std::string_view s);
std::string utf8_to_cp850(std::string_view s);
// The code page 850 form of a UTF-8 text for readers of our own source files: false when a
// character has no place in code page 850 or the text is not valid UTF-8 (nothing replaced).
bool utf8_to_cp850_exact(std::string_view utf8, std::string& out);
std::string cp1252_to_utf8(std::string_view s);
std::string utf8_to_cp1252(std::string_view s);

// OEM <-> ANSI, as Windows' OemToChar / CharToOem do (byte for byte, same length). From
// code page 850 the box-drawing characters that 1252 lacks take a best fit: vertical lines
// '|', horizontal lines '-' (double ones '='), corners, tees and crossings '+'.
std::string cp850_to_cp1252(std::string_view s);
std::string cp1252_to_cp850(std::string_view s);
unsigned char cp850_to_cp1252(unsigned char c);
unsigned char cp1252_to_cp850(unsigned char c);

// UTF-8 helpers.
std::u32string utf8_decode(std::string_view s);  // invalid sequences become U+FFFD
std::string utf8_encode(std::u32string_view s);
std::string utf8_encode(char32_t c);

}  // namespace rt
