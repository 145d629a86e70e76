// The word-file text: words as reals, raw bits or texts, the titled records of a result file
// and the rows of FU7. A dump is its structured lines followed by every word those lines do
// not give as the file holds it, so that it writes back byte for byte.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/common/numbers.h"
#include "fund_text.h"

namespace tesfund {

namespace {

constexpr std::size_t kMaxWords = 1u << 24;  // 64 MB: larger is no word file of the programs

std::string_view next_token(std::string_view& rest) {
  rest = trim(rest);
  const auto sp = rest.find_first_of(" \t");
  const std::string_view t = rest.substr(0, sp);
  rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp);
  return t;
}

template <class T>
bool integer(std::string_view s, T& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string word_value(std::uint32_t bits) {
  std::string t;
  if (real_text(std::bit_cast<float>(bits), t)) return t;
  char buf[16];
  std::snprintf(buf, sizeof buf, "x:%08X", bits);
  return buf;
}

bool parse_word_value(std::string_view s, std::uint32_t& bits) {
  if (s.substr(0, 2) == "x:") {
    if (s.size() != 10) return false;
    const auto r = std::from_chars(s.data() + 2, s.data() + 10, bits, 16);
    return r.ec == std::errc() && r.ptr == s.data() + 10;
  }
  float f = 0;
  if (!parse_real(s, f)) return false;
  bits = std::bit_cast<std::uint32_t>(f);
  return true;
}

float real_of(std::uint32_t bits) { return std::bit_cast<float>(bits); }

std::string chars_of(const std::vector<std::uint32_t>& w, std::size_t first, std::size_t count) {
  std::string s;
  for (std::size_t k = 0; k < count && first + k < w.size(); ++k) {
    for (int c = 0; c < 4; ++c) s += static_cast<char>(static_cast<std::uint8_t>(w[first + k] >> (8 * c)));
  }
  return s;
}

std::string trimmed_quoted(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return quoted_text(s);
}

// Words from chars, blank-padded to `count` words, from word index `first` (0-based).
void put_chars(std::vector<std::uint32_t>& w, std::size_t first, std::size_t count, std::string_view chars) {
  for (std::size_t k = 0; k < count && first + k < w.size(); ++k) {
    std::uint32_t bits = 0;
    for (std::size_t c = 0; c < 4; ++c) {
      const std::size_t at = 4 * k + c;
      bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(at < chars.size() ? chars[at] : ' ')) << (8 * c);
    }
    w[first + k] = bits;
  }
}

// A titled-record header from its 5 words and back.
struct Header {
  std::int32_t h[15] = {};  // h[1] .. h[14]
  std::int32_t key = 0;
};
Header header_of(const std::vector<std::uint32_t>& w, std::size_t at) {
  Header r;
  std::uint8_t b[20];
  for (int k = 0; k < 5; ++k) {
    for (int c = 0; c < 4; ++c) b[4 * k + c] = static_cast<std::uint8_t>(w[at + static_cast<std::size_t>(k)] >> (8 * c));
  }
  for (int i = 1; i <= 12; ++i) r.h[i] = b[i - 1];
  r.h[13] = static_cast<std::int16_t>(b[12] | b[13] << 8);
  r.h[14] = static_cast<std::int16_t>(b[14] | b[15] << 8);
  std::memcpy(&r.key, b + 16, 4);
  return r;
}
void put_header(std::vector<std::uint32_t>& w, std::size_t at, const Header& r) {
  std::uint8_t b[20];
  for (int i = 1; i <= 12; ++i) b[i - 1] = r.h[i] > 255 ? 255 : static_cast<std::uint8_t>(r.h[i] & 0xFF);
  const auto h13 = static_cast<std::uint16_t>(r.h[13]), h14 = static_cast<std::uint16_t>(r.h[14]);
  b[12] = static_cast<std::uint8_t>(h13);
  b[13] = static_cast<std::uint8_t>(h13 >> 8);
  b[14] = static_cast<std::uint8_t>(h14);
  b[15] = static_cast<std::uint8_t>(h14 >> 8);
  std::memcpy(b + 16, &r.key, 4);
  for (int k = 0; k < 5 && at + static_cast<std::size_t>(k) < w.size(); ++k) {
    std::uint32_t bits = 0;
    for (int c = 0; c < 4; ++c) bits |= static_cast<std::uint32_t>(b[4 * k + c]) << (8 * c);
    w[at + static_cast<std::size_t>(k)] = bits;
  }
}
bool text_kind(const Header& r) { return r.h[7] == 2; }
std::int64_t value_words(const Header& r) { return text_kind(r) ? r.h[13] / 4 : r.h[13]; }

// The writer's state while it reads the lines of a record.
struct Writer {
  std::vector<std::uint32_t> words;
  bool in_record = false;
  Header rec;
  std::size_t at = 0;        // header word (0-based)
  std::size_t values = 0;    // values given so far
  bool fits(std::int64_t first, std::int64_t count) const {
    return first >= 0 && count >= 0 && static_cast<std::size_t>(first + count) <= words.size();
  }
};

bool apply_line(Writer& wr, std::string_view line, std::string& why) {
  std::string_view rest = line;
  const std::string_view op = next_token(rest);
  const auto word_index = [&](std::size_t& index) {
    std::size_t n = 0;
    if (!integer(next_token(rest), n) || n < 1 || n > wr.words.size()) return false;
    index = n - 1;
    return true;
  };
  if (op == "w" || op == "x") {
    std::size_t i = 0;
    std::uint32_t bits = 0;
    if (!word_index(i)) return (why = "word number outside the file"), false;
    const std::string_view v = next_token(rest);
    if (op == "w" ? !parse_word_value(v, bits) : !(v.size() == 8 && std::from_chars(v.data(), v.data() + 8, bits, 16).ptr == v.data() + 8)) {
      return (why = "bad word value"), false;
    }
    wr.words[i] = bits;
    return true;
  }
  if (op == "t") {
    std::size_t i = 0;
    std::string chars;
    std::size_t used = 0;
    if (!word_index(i)) return (why = "word number outside the file"), false;
    if (!parse_quoted(trim(rest), chars, used)) return (why = "a text in double quotes expected"), false;
    put_chars(wr.words, i, (chars.size() + 3) / 4, chars);
    return true;
  }
  if (op == "row") {
    std::size_t k = 0;
    if (!integer(next_token(rest), k) || k < 1) return (why = "row number expected"), false;
    for (std::size_t c = 0; !trim(rest).empty(); ++c) {
      const std::size_t i = 15 * (k - 1) + 1 + c;
      std::uint32_t bits = 0;
      if (c >= 15 || i >= wr.words.size()) return (why = "a row has 15 words within the file"), false;
      if (!parse_word_value(next_token(rest), bits)) return (why = "bad word value"), false;
      wr.words[i] = bits;
    }
    return true;
  }
  if (op == "record") {
    std::size_t pos = 0;
    if (!word_index(pos) || !integer(next_token(rest), wr.rec.key)) return (why = "record POSITION KEY h1 .. h14 expected"), false;
    for (int i = 1; i <= 14; ++i) {
      if (!integer(next_token(rest), wr.rec.h[i])) return (why = "record POSITION KEY h1 .. h14 expected"), false;
    }
    if (!wr.fits(static_cast<std::int64_t>(pos), 5)) return (why = "record outside the file"), false;
    put_header(wr.words, pos, wr.rec);
    wr.in_record = true;
    wr.at = pos;
    wr.values = 0;
    return true;
  }
  if (!wr.in_record) return (why = "\"" + std::string(op) + "\" outside a record"), false;
  const std::int64_t body = static_cast<std::int64_t>(wr.at) + 5;
  if (op == "values") {
    while (!trim(rest).empty()) {
      std::uint32_t bits = 0;
      if (!parse_word_value(next_token(rest), bits)) return (why = "bad value"), false;
      const std::int64_t i = body + static_cast<std::int64_t>(wr.values);
      if (!wr.fits(i, 1)) return (why = "values outside the file"), false;
      wr.words[static_cast<std::size_t>(i)] = bits;
      ++wr.values;
    }
    return true;
  }
  std::string chars;
  std::size_t used = 0;
  if (!parse_quoted(trim(rest), chars, used)) return (why = "a text in double quotes expected"), false;
  if (op == "title") {
    const std::int64_t first = body + value_words(wr.rec), count = wr.rec.h[4] / 4;
    if (!wr.fits(first, count)) return (why = "title outside the file"), false;
    put_chars(wr.words, static_cast<std::size_t>(first), static_cast<std::size_t>(count), chars);
    return true;
  }
  if (op == "text") {
    const std::int64_t count = wr.rec.h[13] / 4;
    if (!wr.fits(body, count)) return (why = "text outside the file"), false;
    put_chars(wr.words, static_cast<std::size_t>(body), static_cast<std::size_t>(count), chars);
    return true;
  }
  return (why = "unknown statement \"" + std::string(op) + "\""), false;
}

bool words_from_text(std::string_view text, std::vector<std::uint32_t>& words, std::string& error) {
  Writer wr;
  std::size_t no = 0;
  bool header = false;
  std::string_view line;
  while (next_statement(text, no, line)) {
    std::string why;
    if (!header) {
      std::string_view rest = line;
      WordKind kind;
      std::size_t n = 0;
      if (!word_kind_from_name(next_token(rest), kind) || !integer(next_token(rest), n) || n > kMaxWords) {
        error = std::to_string(no) + ": \"words N\", \"titled N\" or \"fu7 N\" expected first";
        return false;
      }
      wr.words.assign(n, 0);
      header = true;
      continue;
    }
    if (!apply_line(wr, line, why)) {
      error = std::to_string(no) + ": " + why;
      return false;
    }
  }
  if (!header) {
    error = "1: \"words N\", \"titled N\" or \"fu7 N\" expected first";
    return false;
  }
  words = std::move(wr.words);
  return true;
}

// The structured lines of a dump.
std::string plain_lines(const std::vector<std::uint32_t>& w, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < w.size(); ++i) {
    if (w[i] == 0) continue;
    out += "w " + std::to_string(i + 1) + " " + word_value(w[i]) + "\n";
    // A text count word (k + 0.111, below 65) is followed by its k text words.
    const double x = real_of(w[i]);
    const double whole = std::isfinite(x) ? std::trunc(x) : 0.0;
    if (std::isfinite(x) && x >= 1.0 && x < 65.0 && tes::num::nint((x - whole) * 1000.0) == 111) {
      const auto k = static_cast<std::size_t>(tes::num::nint(x));
      if (i + k < w.size()) {
        out += "t " + std::to_string(i + 2) + " " + trimmed_quoted(chars_of(w, i + 1, k)) + "\n";
        i += k;
      }
    }
  }
  return out;
}

std::string titled_lines(const std::vector<std::uint32_t>& w) {
  std::string out;
  for (std::size_t i = 0; i < std::min<std::size_t>(w.size(), 9); ++i) {
    if (w[i] != 0) out += "w " + std::to_string(i + 1) + " " + word_value(w[i]) + "\n";
  }
  if (w.size() < 2) return out;
  const std::int64_t used = tes::num::itrunc(real_of(w[1]));
  std::int64_t pos = 10;
  while (pos + 4 <= static_cast<std::int64_t>(w.size())) {
    const Header r = header_of(w, static_cast<std::size_t>(pos - 1));
    if (r.h[1] == 0) break;
    const std::int64_t values_end = pos + 5 + value_words(r), end = values_end + r.h[4] / 4;
    if (value_words(r) < 0 || r.h[4] < 0 || end - 1 > static_cast<std::int64_t>(w.size())) break;
    out += "record " + std::to_string(pos) + " " + std::to_string(r.key);
    for (int k = 1; k <= 14; ++k) out += " " + std::to_string(r.h[k]);
    out += "\n";
    if (text_kind(r)) {
      out += "text " + trimmed_quoted(chars_of(w, static_cast<std::size_t>(pos + 4), static_cast<std::size_t>(r.h[13] / 4))) + "\n";
    } else {
      const std::int64_t n = std::min<std::int64_t>(std::max(r.h[14], 0), r.h[13]);
      for (std::int64_t k = 0; k < n; k += 8) {
        out += "values";
        for (std::int64_t j = k; j < std::min<std::int64_t>(k + 8, n); ++j) out += " " + word_value(w[static_cast<std::size_t>(pos + 4 + j)]);
        out += "\n";
      }
    }
    out += "title " + trimmed_quoted(chars_of(w, static_cast<std::size_t>(values_end - 1), static_cast<std::size_t>(r.h[4] / 4))) + "\n";
    if (end <= pos) break;
    pos = end;
    if (!(pos + 6 < used)) break;
  }
  return out;
}

std::string fu7_lines(const std::vector<std::uint32_t>& w) {
  std::string out;
  if (w.empty()) return out;
  out += "w 1 " + word_value(w[0]) + "\n";
  const std::int64_t rows = std::max<std::int64_t>(tes::num::nint(real_of(w[0])), 0);
  for (std::int64_t k = 1; k <= rows && static_cast<std::size_t>(15 * k + 1) <= w.size(); ++k) {
    out += "row " + std::to_string(k);
    for (std::size_t c = 0; c < 15; ++c) out += " " + word_value(w[static_cast<std::size_t>(15 * (k - 1) + 1) + c]);
    out += "\n";
  }
  return out;
}

}  // namespace

bool word_kind_from_name(std::string_view name, WordKind& kind) {
  if (name == "words") kind = WordKind::Words;
  else if (name == "titled") kind = WordKind::Titled;
  else if (name == "fu7") kind = WordKind::Fu7;
  else return false;
  return true;
}

bool word_text_from_file(WordKind kind, const std::vector<std::uint8_t>& file, std::string& text, std::string& error) {
  if (file.size() % 4 != 0 || file.size() / 4 > kMaxWords) {
    error = "not a word file: " + std::to_string(file.size()) + " bytes";
    return false;
  }
  std::vector<std::uint32_t> w(file.size() / 4);
  std::memcpy(w.data(), file.data(), file.size());
  static constexpr const char* kNames[] = {"words", "titled", "fu7"};
  std::string out = std::string(kNames[static_cast<int>(kind)]) + " " + std::to_string(w.size()) + "\n";
  out += kind == WordKind::Titled ? titled_lines(w) : kind == WordKind::Fu7 ? fu7_lines(w) : plain_lines(w, 0);
  // Every word that the lines so far do not give as the file holds it.
  std::vector<std::uint32_t> made;
  if (!words_from_text(out, made, error)) return false;
  std::string rest;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (made[i] != w[i]) rest += "w " + std::to_string(i + 1) + " " + word_value(w[i]) + "\n";
  }
  if (!rest.empty()) out += "# words outside the lines above\n" + rest;
  text = std::move(out);
  return true;
}

bool word_file_from_text(std::string_view text, std::vector<std::uint8_t>& file, std::string& error) {
  std::vector<std::uint32_t> w;
  if (!words_from_text(text, w, error)) return false;
  file.resize(4 * w.size());
  std::memcpy(file.data(), w.data(), file.size());
  return true;
}

}  // namespace tesfund
