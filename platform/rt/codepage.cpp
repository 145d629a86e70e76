// Code page tables: the characters of bytes 128 to 255 of code pages 850 and 1252, as the
// C library's converters "IBM850" and "CP1252" give them (a test compares them with
// iconv), held here so that no process loads the converters to build them.
//
// Decisions:
// - Bytes 0 to 31 and 127 stand for themselves in both code pages (control characters,
//   not the glyphs that code page 850 also shows for them).
// - The five bytes that code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
//   for the control characters U+0081, U+008D, U+008F, U+0090 and U+009D, as on Windows,
//   so that every byte survives the way to Unicode and back.
// - A character that the target code page lacks becomes kReplacementByte ('?'); code
//   page 850 to 1252 first tries a best fit for the box-drawing characters, as Windows
//   does: vertical lines become '|', single and heavy horizontal lines '-', double
//   horizontal lines '=', corners, tees and crossings '+'. Nothing else is fitted.
#include "rt/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rt {

namespace {

constexpr char32_t kUnknown = 0xFFFD;

// Bytes 128 to 255 of code page 850.
constexpr char32_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Bytes 128 to 159 of code page 1252 (160 to 255 are the characters of the same numbers);
// the five undefined bytes stand for the control characters of their numbers.
constexpr char32_t kCp1252Low[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct CodePage {
  std::array<char32_t, 256> to_unicode{};
  std::array<std::pair<char32_t, unsigned char>, 256> from_unicode{};  // sorted by code point

  // `high(b)`: the character of byte b from 128 on.
  template <typename High>
  explicit CodePage(High high) {
    for (int b = 0; b < 256; ++b) to_unicode[static_cast<std::size_t>(b)] = b < 128 ? static_cast<char32_t>(b) : high(b);
    index();
  }

  void index() {
    for (std::size_t b = 0; b < 256; ++b) from_unicode[b] = {to_unicode[b], static_cast<unsigned char>(b)};
    std::sort(from_unicode.begin(), from_unicode.end());
  }

  // The byte for `u`, or -1.
  int find(char32_t u) const {
    if (u == kUnknown) return -1;
    auto it = std::lower_bound(from_unicode.begin(), from_unicode.end(), std::pair<char32_t, unsigned char>{u, 0});
    return it != from_unicode.end() && it->first == u ? it->second : -1;
  }
};

const CodePage& cp850() {
  static const CodePage page([](int b) { return kCp850High[b - 128]; });
  return page;
}

const CodePage& cp1252() {
  static const CodePage page([](int b) { return b < 160 ? kCp1252Low[b - 128] : static_cast<char32_t>(b); });
  return page;
}

unsigned char to_byte(const CodePage& page, char32_t u) {
  const int b = page.find(u);
  return b < 0 ? static_cast<unsigned char>(kReplacementByte) : static_cast<unsigned char>(b);
}

// Best fit of a box-drawing character (U+2500 to U+257F) in code page 1252, or 0.
unsigned char box_best_fit(char32_t u) {
  switch (u) {
    case 0x2502: case 0x2503: case 0x2551: return '|';
    case 0x2500: case 0x2501: return '-';
    case 0x2550: return '=';
    default: return u >= 0x2500 && u <= 0x257F ? '+' : 0;
  }
}

std::string bytes_to_utf8(const CodePage& page, std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) out += utf8_encode(page.to_unicode[static_cast<unsigned char>(c)]);
  return out;
}

std::string utf8_to_bytes(const CodePage& page, std::string_view s) {
  std::string out;
  for (char32_t u : utf8_decode(s)) out.push_back(static_cast<char>(to_byte(page, u)));
  return out;
}

}  // namespace

char32_t cp850_to_unicode(unsigned char c) { return cp850().to_unicode[c]; }
char32_t cp1252_to_unicode(unsigned char c) { return cp1252().to_unicode[c]; }
unsigned char unicode_to_cp850(char32_t u) { return to_byte(cp850(), u); }

bool utf8_to_cp850_exact(std::string_view utf8, std::string& out) {
  out.clear();
  for (const char32_t c : utf8_decode(utf8)) {
    const unsigned char b = unicode_to_cp850(c);
    if (c == kUnknown || (b == static_cast<unsigned char>(kReplacementByte) && c != U'?')) return false;
    out.push_back(static_cast<char>(b));
  }
  return true;
}
unsigned char unicode_to_cp1252(char32_t u) { return to_byte(cp1252(), u); }

std::string cp850_to_utf8(std::string_view s) { return bytes_to_utf8(cp850(), s); }
std::string utf8_to_cp850(std::string_view s) { return utf8_to_bytes(cp850(), s); }
std::string cp1252_to_utf8(std::string_view s) { return bytes_to_utf8(cp1252(), s); }
std::string utf8_to_cp1252(std::string_view s) { return utf8_to_bytes(cp1252(), s); }

unsigned char cp850_to_cp1252(unsigned char c) {
  const char32_t u = cp850_to_unicode(c);
  const int b = cp1252().find(u);
  if (b >= 0) return static_cast<unsigned char>(b);
  const unsigned char fit = box_best_fit(u);
  return fit ? fit : static_cast<unsigned char>(kReplacementByte);
}

unsigned char cp1252_to_cp850(unsigned char c) { return unicode_to_cp850(cp1252_to_unicode(c)); }

std::string cp850_to_cp1252(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(cp850_to_cp1252(static_cast<unsigned char>(c)));
  return out;
}

std::string cp1252_to_cp850(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(cp1252_to_cp850(static_cast<unsigned char>(c)));
  return out;
}

std::u32string utf8_decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t u = 0, min = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      n = 1, u = b0 & 0x1Fu, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      n = 2, u = b0 & 0x0Fu, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      n = 3, u = b0 & 0x07u, min = 0x10000;
    }
    std::size_t k = 0;
    if (n > 0) {
      while (k < n && i + 1 + k < s.size() && (static_cast<unsigned char>(s[i + 1 + k]) & 0xC0) == 0x80) {
        u = u << 6 | (static_cast<unsigned char>(s[i + 1 + k]) & 0x3Fu);
        ++k;
      }
    }
    if (n == 0 || k < n || u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
      // One replacement for the bad lead byte and the continuation bytes it took.
      out.push_back(kUnknown);
      i += 1 + k;
      continue;
    }
    out.push_back(u);
    i += 1 + n;
  }
  return out;
}

std::string utf8_encode(char32_t c) {
  std::string out;
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kUnknown;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string utf8_encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) out += utf8_encode(c);
  return out;
}

}  // namespace rt
