// The installer's helpers; see installer.h.
#include "installer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace fs = std::filesystem;

namespace setup {

namespace {

bool read_bytes(const fs::path& p, std::string& out) { return sys::read_file(p.string(), out) == 0; }

// Files of the program folder that the programs rewrite (screen configuration, path
// table, project pointer, version register, batch file, hand-over record): installed
// only when missing.
bool rewritten_by_programs(const fs::path& name) {
  for (const char* n : {"bconf", "rechnen", "nampr.txt", "versv", "stapcom", "stap", "arbi"}) {
    if (sys::same_name(name.string(), n)) return true;
  }
  return false;
}

}  // namespace

bool is_utf8_text(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return false;
  const std::u32string u = rt::utf8_decode(bytes);
  return u.find(U'\uFFFD') == std::u32string::npos || bytes.find("\xEF\xBF\xBD") != std::string_view::npos;
}

std::string installed_text(std::string_view utf8) {
  const std::string oem = rt::utf8_to_cp850(utf8);
  std::string out;
  out.reserve(oem.size() + oem.size() / 20);
  for (std::size_t i = 0; i < oem.size(); ++i) {
    if (oem[i] == '\r' && i + 1 < oem.size() && oem[i + 1] == '\n') continue;
    if (oem[i] == '\n') out.push_back('\r');
    out.push_back(oem[i]);
  }
  return out;
}

Installer::Installer(fs::path home, fs::path data, bool demo)
    : home_(std::move(home)), data_(std::move(data)), demo_(demo) {}

std::string Installer::shown(const fs::path& host) const {
  std::error_code ec;
  const fs::path rel = fs::relative(host, home_, ec);
  return ec || rel.empty() ? host.string() : rel.string();
}

void Installer::report(const std::string& what, const fs::path& host) {
  changes_.push_back(what + " " + shown(host));
  std::printf("%s %s\n", what.c_str(), shown(host).c_str());
}

void Installer::fail(const std::string& message) {
  failed_ = true;
  std::fprintf(stderr, "tes-setup: %s\n", message.c_str());
}

fs::path Installer::on_drive(std::string_view logical) {
  if (logical.size() >= 2 && logical[1] == ':') folder(sys::drive_folder(logical[0]));
  const sys::HostPath hp = sys::host_path(logical);
  if (!hp.ok()) {
    fail("cannot map " + std::string(logical));
    return {};
  }
  return fs::path(hp.path);
}

void Installer::folder(const fs::path& host) {
  if (host.empty()) return;
  if (sys::folder_exists(host.string())) return;
  folder(host.parent_path());
  if (sys::io::mkdir(host.string()) != 0 && !(errno == EEXIST && sys::folder_exists(host.string()))) {
    fail("cannot create " + sys::path_error_text(host.string(), errno));
    return;
  }
  report("created", host / "");
}

void Installer::file(const fs::path& host, const std::string& bytes, Policy policy) {
  if (host.empty()) return;
  std::string old;
  const bool exists = sys::file_exists(host.string());
  if (exists && (policy == Policy::Seed || (read_bytes(host, old) && old == bytes))) return;
  folder(host.parent_path());
  if (const int rc = sys::replace_file(host.string(), bytes); rc != 0) {
    fail("cannot write " + host.string() + ": " + std::error_code(rc, std::generic_category()).message());
    return;
  }
  report(exists ? "updated" : "created", host);
}

void Installer::append(const fs::path& host, const std::string& bytes) {
  if (host.empty()) return;
  std::string old;
  const bool exists = sys::file_exists(host.string());
  if (const int rc = exists ? sys::read_file(host.string(), old) : 0; rc != 0) {
    fail("cannot read " + sys::path_error_text(host.string(), rc));
    return;
  }
  if (!old.empty() && old.back() != '\n') old += "\r\n";
  folder(host.parent_path());
  if (const int rc = sys::replace_file(host.string(), old + bytes); rc != 0) {
    fail("cannot write " + host.string() + ": " + std::error_code(rc, std::generic_category()).message());
    return;
  }
  report(exists ? "updated" : "created", host);
}

void Installer::install_data(const fs::path& rel, const fs::path& target, Policy policy) {
  if (target.empty()) return;  // a logical path that did not map, already reported
  const fs::path src = data_ / rel;
  if (sys::folder_exists(src.string())) {
    folder(target);
    std::vector<std::string> names;
    if (const int rc = sys::io::list_folder(src.string(), names); rc != 0) {
      fail("cannot read " + sys::path_error_text(src.string(), rc));
      return;
    }
    std::sort(names.begin(), names.end());
    for (const auto& n : names) {
      if (n.front() == '.') continue;
      // The entry is found ignoring case, as the programs find it.
      const std::string found = sys::find_entry(target, n);
      install_data(rel / n, target / fs::path(found.empty() ? n : found), policy);
    }
    return;
  }
  std::string bytes;
  if (const int rc = sys::read_file(src.string(), bytes); rc != 0) {
    fail("cannot read " + sys::path_error_text(src.string(), rc));
    return;
  }
  if (rewritten_by_programs(target.filename())) policy = Policy::Seed;
  file(target, is_utf8_text(bytes) ? installed_text(bytes) : bytes, policy);
}

}  // namespace setup
