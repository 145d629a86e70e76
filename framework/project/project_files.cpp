#include "framework/project/project_files.h"


#include <algorithm>

#include "rt/chars.h"
#include "sys/files.h"
#include "sys/io.h"

namespace tes {

bool read_host_file(const std::string& host, std::vector<std::uint8_t>& bytes) {
  std::string text;
  if (sys::read_file(host, text) != 0) return false;
  bytes.assign(text.begin(), text.end());
  return true;
}

void put_table_record(std::string& bytes, std::int32_t r, std::int32_t len, std::string_view text) {
  const std::size_t at = static_cast<std::size_t>(r - 1) * 52;
  const std::size_t n = static_cast<std::size_t>(std::clamp<std::int32_t>(len, 0, 50));
  if (bytes.size() < at + 52) bytes.resize(at + 52, ' ');
  bytes[at] = static_cast<char>(n & 0xFF);
  bytes[at + 1] = static_cast<char>((n >> 8) & 0xFF);
  for (std::size_t i = 0; i < 50; ++i) bytes[at + 2 + i] = i < text.size() && i < n ? text[i] : ' ';
}

int write_table_record(const std::string& host, std::int32_t r, std::int32_t len, std::string_view text) {
  std::string bytes;
  if (r < 1 || sys::read_file(host, bytes) != 0) return 2;
  put_table_record(bytes, r, len, text);
  return sys::replace_file(host, bytes);
}

int write_project_record(const std::string& host, std::string_view folder) {
  return write_table_record(host, static_cast<std::int32_t>(kProjectRecordOffset / 52 + 1),
                            static_cast<std::int32_t>(folder.size()), folder);
}

bool read_project_record(const std::string& host, std::string& folder) {
  std::vector<std::uint8_t> bytes;
  if (!read_host_file(host, bytes) || bytes.size() < kProjectRecordOffset + 2) return false;
  int n = static_cast<std::int16_t>(bytes[kProjectRecordOffset] | (bytes[kProjectRecordOffset + 1] << 8));
  n = std::clamp(n, 0, 50);
  const std::size_t have = bytes.size() - kProjectRecordOffset - 2;
  if (static_cast<std::size_t>(n) > have) return false;
  folder.assign(reinterpret_cast<const char*>(bytes.data()) + kProjectRecordOffset + 2, static_cast<std::size_t>(n));
  return true;
}

int write_project_pointer(const std::string& host, std::string_view folder) {
  std::vector<std::uint8_t> bytes;
  read_host_file(host, bytes);  // a missing file is made anew
  std::vector<std::string> lines;
  std::string cur;
  for (std::uint8_t b : bytes) {
    if (b == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(static_cast<char>(b));
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  lines.resize(3);
  lines[0] = std::string(folder);
  std::string out;
  for (std::string& l : lines) {
    l.resize(rt::len_trim(l));
    out += l;
    out += "\r\n";
  }
  return sys::replace_file(host, out);
}

std::string project_folder_name(char drive, int n) {
  return std::string(1, drive) + ":\\TESSARO\\W" + std::to_string(n) + "\\D1\\";
}

}  // namespace tes
