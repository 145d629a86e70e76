// The plan-file path and the project name of a project folder.
#include "foundation/detail/ausw_pos.h"

#include <algorithm>
#include <vector>

#include "rt/format.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace tes {
namespace {

// The project folder d:\tessaro\Wn (n in its own number of digits).
std::string project_folder(char drive, std::int32_t number) {
  std::vector<std::string> records;
  rt::format_write(Auswfm(number < 10 ? 1 : 2), rt::ItemList{rt::val(number)}, records);
  return std::string(1, drive) + ":\\tessaro\\W" + (records.empty() ? std::string() : records.front());
}

}  // namespace

std::string Auswfm(std::int32_t digits) { return "(i" + std::to_string(digits) + ")"; }

std::string Auswpf(char drive, std::int32_t number, std::int32_t& length) {
  std::string path = project_folder(drive, number) + "\\d1\\plann";
  length = static_cast<std::int32_t>(path.size());
  return path;
}

void Auswnm(rt::Chars<37>& name, char drive, std::int32_t number, std::int32_t& length) {
  Auswpf(drive, number, length);
  name = "unbekannt";
  const char d = (drive >= 'a' && drive <= 'z') ? static_cast<char>(drive - 'a' + 'A') : drive;
  if (d < 'C' || d > 'Z' || number < 1 || number > 80) return;
  const sys::HostPath host = sys::host_path(project_folder(d, number) + "\\$.nam");
  std::string text;
  if (!host.ok() || sys::read_file(host.path, text) != 0 || text.empty()) return;
  const std::size_t end = text.find_first_of("\r\n");
  name = std::string_view(text).substr(0, end == std::string::npos ? text.size() : end);
}

bool Auswwc(std::int32_t n, std::string_view text) {
  for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(std::max(n, 0)); ++i)
    if (text[i] == '*') return true;
  return false;
}

}  // namespace tes
