// Texts and paths handed to the library.
#include <iterator>

#include "sadrik/bytes.h"
#include "sadrik/sadrik.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace sadrik {

std::string_view c_text(std::string_view text) {
  const std::size_t z = text.find('\0');
  if (z != std::string_view::npos) text = text.substr(0, z);
  return text.substr(0, rt::len_trim(text));
}

bool plain_name(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  return name.find_first_of(":\\/") == std::string_view::npos;
}

namespace detail {

bool read_whole(const std::string& host, std::string& out) {
  out.clear();
  if (host.empty()) return false;
  return sys::read_file(host, out) == 0;
}

std::string host_of(std::string_view logical) {
  const std::string_view p = c_text(logical);
  if (p.empty()) return {};
  const sys::HostPath h = sys::host_path(p);
  return h.ok() ? h.path : std::string();
}

bool has_parent_part(std::string_view path) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/' || path[i] == ':') {
      if (path.substr(start, i - start) == "..") return true;
      start = i + 1;
    }
  }
  return false;
}

}  // namespace detail

}  // namespace sadrik
