// Catalogue fetches answered from the tests' table: the text, then its terminator 0x00.
#include "catalogue_double.h"

#include <algorithm>
#include <cstring>

#include "legacy/catalogue.h"
#include "rt/codepage.h"

namespace legacy_box_test {

namespace {
// The table is built on first use, so it exists however early a test sets a text.
std::map<std::int32_t, std::string>& texts() {
  static std::map<std::int32_t, std::string> t;
  return t;
}
}  // namespace

void set_text(std::int32_t n, const std::string& utf8) { texts()[n] = rt::utf8_to_cp850(utf8); }
void clear_texts() { texts().clear(); }

}  // namespace legacy_box_test

namespace tes {

// An unknown number gives an empty text of length 0. Known texts are cut to 80 bytes, and the
// terminator is written only if the buffer has room behind them.
void ExtvuxA(std::int32_t n, rt::CharsRef text, std::int32_t& length) {
  const auto& t = legacy_box_test::texts();
  const auto it = t.find(n);
  const std::string s = it == t.end() ? std::string() : it->second.substr(0, 80);
  std::memcpy(text.p, s.data(), std::min(s.size(), text.n));
  if (s.size() < text.n) text.p[s.size()] = '\0';
  length = static_cast<std::int32_t>(s.size());
}

// Counts up to the first 0x00 or 0xFF within 255 characters. Without either the result is 255,
// even for a shorter text.
std::int32_t Strlen(std::string_view text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 255);
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] == '\0' || text[i] == '\xFF') return static_cast<std::int32_t>(i);
  }
  return 255;
}

}  // namespace tes
