// Code page tables, built once from the C library's iconv converters "IBM850" and
// "CP1252" (byte by byte into UTF-32).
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
// - Should a converter be missing from the C library, the bytes 128 to 255 of that code
//   page read as U+FFFD and no character converts into them.
#include "rt/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <utility>

namespace rt {

namespace {

constexpr char32_t kUnknown = 0xFFFD;

struct CodePage {
  std::array<char32_t, 256> to_unicode{};
  std::array<std::pair<char32_t, unsigned char>, 256> from_unicode{};  // sorted by code point

  explicit CodePage(const char* iconv_name) {
    iconv_t cd = iconv_open("UTF-32LE", iconv_name);
    for (int b = 0; b < 256; ++b) {
      char32_t u = kUnknown;
      if (b < 128) {
        u = static_cast<char32_t>(b);
      } else if (cd != reinterpret_cast<iconv_t>(-1)) {
        char in = static_cast<char>(b);
        unsigned char out[8] = {};
        char* pin = &in;
        char* pout = reinterpret_cast<char*>(out);
        std::size_t nin = 1, nout = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &pin, &nin, &pout, &nout) != static_cast<std::size_t>(-1) && nout == 4) {
          u = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
        }
      }
      to_unicode[static_cast<std::size_t>(b)] = u;
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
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
  static const CodePage page = [] {
    CodePage p("IBM850");
    p.index();
    return p;
  }();
  return page;
}

const CodePage& cp1252() {
  static const CodePage page = [] {
    CodePage p("CP1252");
    for (char32_t b : {0x81u, 0x8Du, 0x8Fu, 0x90u, 0x9Du}) p.to_unicode[b] = b;
    p.index();
    return p;
  }();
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
