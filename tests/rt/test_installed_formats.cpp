// Every format text that the installation or the programs hand to the run-time compiles:
// the formats of the mask files under data/ and the format literals of the programs'
// sources. A format that uses a descriptor the engine refuses fails here, not in a
// listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rt/format.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TES_SOURCE_DIR;

struct Found {
  std::string where;  // file and line
  std::string text;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::vector<fs::path> files_under(const fs::path& dir, const std::set<std::string>& extensions) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && extensions.count(e.path().extension().string())) out.push_back(e.path());
  return out;
}

// A mask text is a format when it stands in parentheses and holds a literal or a number
// (captions such as "(Zug)" or "(nicht benötigt)" hold neither).
std::vector<Found> mask_formats() {
  std::vector<Found> out;
  for (const auto& p : files_under(kSource / "data", {".msk"})) {
    std::istringstream in(slurp(p));
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::string t = trim(line);
      if (t.size() < 2 || t.front() != '(' || t.back() != ')') continue;
      if (t.find_first_of("'\"0123456789") == std::string::npos) continue;
      out.push_back({p.lexically_relative(kSource).string() + ":" + std::to_string(n), t});
    }
  }
  return out;
}

// String literals of a C++ source that stand in parentheses, comments left out.
void literal_formats(const fs::path& p, std::vector<Found>& out) {
  const std::string s = slurp(p);
  int line = 1;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      ++line;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      for (i += 2; i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'); ++i)
        if (s[i] == '\n') ++line;
      ++i;
      continue;
    }
    if (c == '\'') {  // a character literal, e.g. '"'
      for (++i; i < s.size() && s[i] != '\''; ++i)
        if (s[i] == '\\') ++i;
      continue;
    }
    if (c != '"') continue;
    std::string text;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] == '\\' && i + 1 < s.size()) ++i;
      text += s[i];
    }
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
      out.push_back({p.lexically_relative(kSource).string() + ":" + std::to_string(line), text});
  }
}

std::vector<Found> code_formats() {
  std::vector<Found> out;
  for (const char* dir : {"framework", "timber", "tools"})
    for (const auto& p : files_under(kSource / dir, {".cpp", ".h"})) literal_formats(p, out);
  return out;
}

TEST(InstalledFormats, EveryMaskFormatCompiles) {
  const std::vector<Found> found = mask_formats();
  // The result listing's scaled format of a moment of inertia above 10,000,000 is among
  // them.
  bool scaled = false;
  for (const auto& f : found) {
    if (f.text.find("1PE") != std::string::npos) scaled = true;
    rt::Format fmt;
    const rt::Status s = rt::Format::parse(f.text, fmt);
    EXPECT_TRUE(s.ok()) << f.where << ": " << s.message;
  }
  EXPECT_TRUE(scaled) << "the mask files' formats were not found";
}

TEST(InstalledFormats, EveryFormatLiteralOfTheProgramsCompiles) {
  // Not formats as they stand: "(*)" is a mark drawn on the load pages, and "(I00)" and
  // "(F00.00)" are templates whose zeros are replaced by a field's length before use.
  const std::set<std::string> not_formats = {"(*)", "(I00)", "(F00.00)"};
  const std::vector<Found> found = code_formats();
  bool metafile = false;  // the metafile writer's number format is among them
  for (const auto& f : found) {
    if (f.text == "(10G15.7)") metafile = true;
    if (not_formats.count(f.text)) continue;
    rt::Format fmt;
    const rt::Status s = rt::Format::parse(f.text, fmt);
    EXPECT_TRUE(s.ok()) << f.where << ": " << s.message;
  }
  EXPECT_TRUE(metafile) << "the sources' format literals were not found";
}

}  // namespace
