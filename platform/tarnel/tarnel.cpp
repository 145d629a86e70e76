// The Tarnel stand-in: numbered string catalogues.
#include "tarnel/tarnel.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <map>

#include "sys/io.h"
#include "sys/paths.h"

namespace tarnel {

namespace {

constexpr std::string_view kMagic = "TARNEL 1";
constexpr std::int32_t kMaxNumber = 65535;  // string numbers are 16-bit resource numbers
constexpr std::size_t kMaxFile = 1u << 20;   // a catalogue larger than this is refused

std::map<std::int32_t, std::map<std::int32_t, std::string>>& libraries() {
  static std::map<std::int32_t, std::map<std::int32_t, std::string>> libs;
  return libs;
}
std::int32_t next_handle = 1;

// A line of the file without its line end.
std::vector<std::string_view> lines_of(std::string_view bytes) {
  std::vector<std::string_view> out;
  while (!bytes.empty()) {
    const std::size_t nl = bytes.find('\n');
    std::string_view line = bytes.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (nl == std::string_view::npos) break;
    bytes.remove_prefix(nl + 1);
  }
  return out;
}

// The text of a string line: "\n" a line feed, "\r" a carriage return, "\\" a backslash;
// any other backslash stands for itself.
std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[i + 1];
      if (n == 'n' || n == 'r' || n == '\\') {
        out += n == 'n' ? '\n' : n == 'r' ? '\r' : '\\';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

}  // namespace

bool parse_catalogue(std::string_view bytes, std::vector<std::pair<std::int32_t, std::string>>& out) {
  out.clear();
  const std::vector<std::string_view> lines = lines_of(bytes);
  if (lines.empty() || lines[0] != kMagic) return false;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string_view l = lines[k];
    if (l.empty() || l[0] == ';') continue;
    std::size_t d = 0;
    std::int32_t number = 0;
    while (d < l.size() && d < 5 && l[d] >= '0' && l[d] <= '9') number = number * 10 + (l[d++] - '0');
    // A string line is a number of 1 to 5 digits, one blank and the text.
    if (d == 0 || d >= l.size() || l[d] != ' ' || number > kMaxNumber) return false;
    out.emplace_back(number, unescape(l.substr(d + 1)));
  }
  return true;
}

std::int32_t LoadLibrary(std::string_view name) {
  const sys::HostPath hp = sys::host_path(name);
  if (!hp.ok()) return 0;
  struct stat st {};
  if (sys::io::stat(hp.path, st) != 0 || static_cast<std::uint64_t>(st.st_size) > kMaxFile) return 0;
  std::string bytes;
  if (sys::read_file(hp.path, bytes) != 0 || bytes.size() > kMaxFile) return 0;
  std::vector<std::pair<std::int32_t, std::string>> strings;
  if (!parse_catalogue(bytes, strings)) return 0;
  std::map<std::int32_t, std::string> table;
  for (auto& [n, s] : strings) table.emplace(n, std::move(s));  // the first of a number counts
  const std::int32_t h = next_handle++;
  if (next_handle <= 0) next_handle = 1;
  libraries()[h] = std::move(table);
  return h;
}

std::int32_t LoadString(std::int32_t handle, std::int32_t number, rt::CharsRef buffer) {
  const auto lib = libraries().find(handle);
  if (lib == libraries().end()) return 0;
  const auto s = lib->second.find(number);
  if (s == lib->second.end() || s->second.empty()) return 0;
  const std::size_t n = std::min(s->second.size(), buffer.size());
  if (n > 0) std::memcpy(buffer.data(), s->second.data(), n);
  if (buffer.size() > n) std::memset(buffer.data() + n, ' ', buffer.size() - n);
  return static_cast<std::int32_t>(n);
}

void FreeLibrary(std::int32_t handle) { libraries().erase(handle); }

}  // namespace tarnel
