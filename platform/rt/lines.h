// Lines of a text held in memory, for readers of our own source and table files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Calls fn(line_number, line) for each line of `text`, numbered from 1. A line ends at LF;
// a CR before it is not part of the line; the last line needs no end. Stops at the first
// call that returns false and returns false then, else true.
template <typename Fn>
bool for_each_line(std::string_view text, Fn&& fn) {
  int line_no = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!fn(line_no, line)) return false;
  }
  return true;
}

// The message of an error in line `line` of the source `name`: "NAME:LINE: message".
inline std::string source_error(std::string_view name, int line, std::string_view message) {
  return std::string(name) + ":" + std::to_string(line) + ": " + std::string(message);
}

}  // namespace rt
