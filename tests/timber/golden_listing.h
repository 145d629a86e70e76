// Listings compared line by line with golden listings kept beside the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "p1_fixture.h"
#include "rt/codepage.h"

namespace timber_test {

// Compares `lines` with the golden listing `name`.lst in `folder`; TES_WRITE_GOLDEN=1
// writes it instead.
inline void golden_listing(const std::filesystem::path& folder, const std::string& name,
                           const std::vector<std::string>& lines) {
  const std::filesystem::path p = folder / (name + ".lst");
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  if (const char* w = std::getenv("TES_WRITE_GOLDEN"); w && std::string(w) == "1") {
    std::filesystem::create_directories(folder);
    std::ofstream(p, std::ios::binary) << text;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(p)) << p;
  EXPECT_EQ(text, p1test::read_file(p)) << name;
}

// The listing line holding `what`, or "".
inline std::string line_with(const std::vector<std::string>& lines, const std::string& what) {
  for (const std::string& l : lines)
    if (l.find(what) != std::string::npos) return l;
  return "";
}

// A mask file as installed from its UTF-8 source: code page 850 with CR LF.
inline std::string installed_mask_file(const std::filesystem::path& source) {
  std::string text;
  for (char ch : rt::utf8_to_cp850(p1test::read_file(source))) {
    if (ch == '\n') text += "\r\n";
    else text += ch;
  }
  return text;
}

// Characters a to b (1-based) of a UTF-8 listing line of code page 850 text; "" when the
// line is shorter.
inline std::string listing_columns(const std::string& utf8, std::size_t a, std::size_t b) {
  const std::string raw = rt::utf8_to_cp850(utf8);
  if (raw.size() < b) return "";
  return rt::cp850_to_utf8(raw.substr(a - 1, b - a + 1));
}

inline bool has(const std::vector<std::string>& lines, const std::string& what) {
  return !line_with(lines, what).empty();
}

}  // namespace timber_test
