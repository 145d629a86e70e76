// Profile files on SimpleIni (byte strings, no conversion, case-insensitive names).
#include "sys/profile.h"

// Bytes as they are in the file; the template definitions are compiled here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

std::mutex& notice_mutex() {
  static std::mutex m;
  return m;
}

std::function<void(std::string_view)>& notice_handler() {
  static std::function<void(std::string_view)> h;
  return h;
}

std::string cut_at_zero(std::string_view s) { return std::string(s.substr(0, std::min(s.find('\0'), s.size()))); }

// The file's bytes with every line cut at its first zero byte.
std::string cut_lines_at_zero(const std::string& raw) {
  std::string out;
  out.reserve(raw.size());
  bool skipping = false;
  for (char c : raw) {
    if (c == '\n' || c == '\r') skipping = false;
    if (c == '\0') skipping = true;
    if (!skipping) out.push_back(c);
  }
  return out;
}

enum class Load { Ok, Missing, Unreadable };

Load load(const std::string& path, CSimpleIniA& ini) {
  ini.SetUnicode(false);
  ini.SetMultiKey(false);
  ini.SetMultiLine(false);
  ini.SetSpaces(false);
  if (path.empty()) return Load::Missing;
  if (!file_exists(path)) return folder_exists(path) ? Load::Unreadable : Load::Missing;
  std::string bytes;
  if (read_file(path, bytes) != 0) return Load::Unreadable;
  const std::string data = cut_lines_at_zero(bytes);
  if (ini.LoadData(data.data(), data.size()) < 0) return Load::Unreadable;
  return Load::Ok;
}

void report_unreadable(const std::string& path) {
  notice("Profildatei kann nicht gelesen werden: " + rt::utf8_to_cp850(path));
}

// The raw value, or nullptr when the section or key is missing.
const char* lookup(const std::string& path, CSimpleIniA& ini, std::string_view section, std::string_view key) {
  const Load l = load(path, ini);
  if (l == Load::Unreadable) report_unreadable(path);
  if (l != Load::Ok) return nullptr;
  return ini.GetValue(cut_at_zero(section).c_str(), cut_at_zero(key).c_str(), nullptr);
}

std::string unquoted(std::string_view v) {
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return std::string(v);
}

std::string value_or_default(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view def) {
  CSimpleIniA ini;
  const char* v = lookup(profile_path(file), ini, section, key);
  if (v != nullptr) return unquoted(v);
  std::string d = cut_at_zero(def);
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d;
}

}  // namespace

void set_notice_handler(std::function<void(std::string_view)> handler) {
  std::lock_guard<std::mutex> lock(notice_mutex());
  notice_handler() = std::move(handler);
}

void notice(std::string_view text) {
  std::function<void(std::string_view)> h;
  {
    std::lock_guard<std::mutex> lock(notice_mutex());
    h = notice_handler();
  }
  if (h) {
    h(text);
    return;
  }
  const std::string u = rt::cp850_to_utf8(text);
  std::fwrite(u.data(), 1, u.size(), stderr);
  std::fputc('\n', stderr);
}

fs::path windows_folder() { return tessaro_home() / "windows"; }

std::string profile_path(std::string_view file) {
  std::string name = cut_at_zero(file);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return {};
  if (name.find_first_of("\\/:") == std::string::npos) {
    const fs::path folder = windows_folder();
    const std::string host = rt::cp850_to_utf8(name);
    const std::string found = find_entry(folder, host);
    return (folder / (found.empty() ? host : found)).string();
  }
  const HostPath hp = host_path(name);
  return hp.ok() ? hp.path : std::string();
}

std::string profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def, std::size_t max_len) {
  std::string v = value_or_default(file, section, key, def);
  if (v.size() > max_len) v.resize(max_len);
  return v;
}

std::size_t profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def, rt::CharsRef buffer) {
  if (buffer.size() == 0) return 0;
  const std::string v = profile_string(file, section, key, def, buffer.size() - 1);
  for (std::size_t i = 0; i < v.size(); ++i) buffer[i] = v[i];
  buffer[v.size()] = '\0';
  return v.size();
}

std::int32_t profile_int(std::string_view file, std::string_view section, std::string_view key, std::int32_t def) {
  CSimpleIniA ini;
  const char* raw = lookup(profile_path(file), ini, section, key);
  if (raw == nullptr) return def;
  const std::string v = unquoted(raw);
  std::size_t i = 0;
  bool neg = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) neg = v[i++] == '-';
  std::int64_t n = 0;
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
    n = n * 10 + (v[i] - '0');
    if (n > INT32_MAX) n = INT32_MAX;
  }
  return static_cast<std::int32_t>(neg ? -n : n);
}

bool write_profile_string(std::string_view file, std::string_view section, std::string_view key,
                          std::string_view value) {
  const std::string path = profile_path(file);
  if (path.empty()) return false;
  CSimpleIniA ini;
  const Load l = load(path, ini);
  if (l == Load::Unreadable) {
    report_unreadable(path);
    return false;
  }
  const std::string s = cut_at_zero(section), k = cut_at_zero(key), v = cut_at_zero(value);
  if (s.empty() || k.empty()) return false;
  if (ini.SetValue(s.c_str(), k.c_str(), v.c_str()) < 0) return false;
  std::string text;
  if (ini.Save(text) < 0) return false;
  // The original files have CR LF line ends.
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') crlf.push_back('\r');
    crlf.push_back(c);
  }
  return replace_file(path, crlf) == 0;
}

}  // namespace sys
