// What the job text and the word-file text share: reals, texts, lines, files.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "fund_text.h"
#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/io.h"

namespace tesfund {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

bool next_statement(std::string_view& text, std::size_t& no, std::string_view& line) {
  while (!text.empty()) {
    ++no;
    const auto nl = text.find('\n');
    line = trim(text.substr(0, nl));
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line[0] != '#') return true;
  }
  return false;
}

bool real_text(float v, std::string& out) {
  if (!std::isfinite(v)) return false;
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.assign(buf, r.ptr);
  return true;
}

bool parse_real(std::string_view s, float& out) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

std::string quoted_text(std::string_view cp850) {
  std::string out = "\"";
  for (const char ch : cp850) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else if (c >= 0x80 && rt::utf8_to_cp850(rt::cp850_to_utf8(std::string(1, ch))) == std::string(1, ch)) {
      out += rt::cp850_to_utf8(std::string(1, ch));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out + "\"";
}

bool parse_quoted(std::string_view s, std::string& cp850, std::size_t& used) {
  cp850.clear();
  if (s.empty() || s[0] != '"') return false;
  std::string run;  // UTF-8 between escapes
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      cp850 += rt::utf8_to_cp850(run);
      used = i + 1;
      return true;
    }
    if (c != '\\') {
      run += c;
      continue;
    }
    cp850 += rt::utf8_to_cp850(run);
    run.clear();
    if (i + 1 >= s.size()) return false;
    const char e = s[++i];
    if (e == '"' || e == '\\') {
      cp850 += e;
    } else if (e == 'x' && i + 2 < s.size()) {
      unsigned v = 0;
      const auto r = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
      if (r.ec != std::errc() || r.ptr != s.data() + i + 3) return false;
      cp850 += static_cast<char>(v);
      i += 2;
    } else {
      return false;
    }
  }
  return false;
}

int read_bytes(const std::string& host, std::vector<std::uint8_t>& out) {
  std::string s;
  const int rc = sys::read_file(host, s);
  out.assign(s.begin(), s.end());
  return rc;
}

int write_bytes(const std::string& host, const std::vector<std::uint8_t>& bytes) {
  return sys::replace_file(host, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace tesfund
