// Compiles the text catalogue source into the count file and the text file.
#include "catalogue_source.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>

#include "rt/codepage.h"
#include "rt/lines.h"
#include "sys/files.h"
#include "sys/io.h"

namespace mkcat {

namespace {

// Turns catalogue source lines into the bytes of a count file and a fixed-record text file.
// compile feeds the lines to one Compiler, whose entry parses and checks a line, remembers its
// number and appends the result; the sorted entries then go to count_file and text_file, which
// both take their size from the highest number. The content checks belong to compile alone, so
// entries handed straight to write_catalogue are laid out unchecked. When a source file is built,
// both byte strings exist in memory before the first output is replaced.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at `at`; false when there are none or the number is too large to matter.
bool read_number(std::string_view line, std::size_t& at, int& value) {
  const std::size_t start = at;
  while (at < line.size() && is_digit(line[at])) ++at;
  // Six digits at most keep the value below 1000000, so from_chars cannot overflow: "1400" passes,
  // "1234567" fails. The cursor has already moved past the digits when this fails.
  if (at == start || at - start > 6) return false;
  std::from_chars(line.data() + start, line.data() + at, value);
  return true;
}

void skip_blanks(std::string_view line, std::size_t& at) {
  while (at < line.size() && line[at] == ' ') ++at;
}

// A "$" stands for a value written by a format "(Iw)" that directly follows it; the
// format with both parentheses has at most 10 characters.
bool placeholders_ok(std::string_view text) {
  for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
    const std::size_t close = text.find(')', at + 1);
    // In "$(I5)" the "$" is at 0 and the ")" at 4, a distance of 4; the limit of 10 leaves room
    // for seven digits.
    if (close == std::string_view::npos || close - at > kPlaceholderReach) return false;
    const std::string_view fmt = text.substr(at + 1, close - at);
    // fmt includes both parentheses, so four characters, as in "(I5)", is the shortest form and
    // guarantees a digit. Anything between "$" and "(" fails here too.
    if (fmt.size() < 4 || fmt.substr(0, 2) != "(I") return false;
    if (!std::all_of(fmt.begin() + 2, fmt.end() - 1, is_digit)) return false;
  }
  return true;
}

class Compiler {
 public:
  Compiler(std::string_view name, std::string& error) : name_(name), error_(error) {}

  bool fail(int line, const std::string& message) {
    error_ = rt::source_error(name_, line, message);
    return false;
  }

  // Works left to right with one cursor and appends only after the last check, so a refused line
  // leaves out and seen_ as they were.
  bool entry(int line, std::string_view text, std::vector<Entry>& out) {
    Entry e;
    e.line = line;
    std::size_t at = 0;
    skip_blanks(text, at);
    if (!read_number(text, at, e.number)) return fail(line, "an entry starts with its text number");
    if (e.number < 1 || e.number > kMaxNumber)
      return fail(line, "text number " + std::to_string(e.number) + " is outside 1 to 1400");
    if (const auto it = seen_.find(e.number); it != seen_.end())
      return fail(line, "text number " + std::to_string(e.number) + " is already given in line " +
                            std::to_string(it->second));
    skip_blanks(text, at);
    if (text.substr(at, 2) == "<=") {
      at += 2;
      // The digits must follow "<=" directly. 0 is refused because a budget of 0 stands for none
      // given.
      if (!read_number(text, at, e.budget) || e.budget < 1)
        return fail(line, "a budget is <= followed by a number of characters");
      skip_blanks(text, at);
    }
    if (at >= text.size() || text[at] != '"') return fail(line, "the text stands in double quotes");
    std::string utf8;
    bool closed = false;
    // A doubled quote adds one quote and skips its partner, a single one ends the text: "a""b"
    // gives a"b.
    for (++at; at < text.size(); ++at) {
      if (text[at] != '"') {
        utf8.push_back(text[at]);
      } else if (at + 1 < text.size() && text[at + 1] == '"') {
        utf8.push_back('"');
        ++at;
      } else {
        closed = true;
        ++at;
        break;
      }
    }
    if (!closed) return fail(line, "the text has no closing double quote");
    skip_blanks(text, at);
    if (at != text.size()) return fail(line, "nothing may follow the closing double quote");
    // The checks from here on count converted bytes. Code page 850 has one byte a character, so an
    // "é" that takes two bytes in the source counts as one toward record and budget.
    if (!rt::utf8_to_cp850_exact(utf8, e.text))
      return fail(line, "a character of the text has no code page 850 form");
    // The explicit length 2 keeps 0x00 in the search set; taken as a C string, the literal would
    // be empty.
    if (e.text.find_first_of(std::string_view("\0\xFF", 2)) != std::string::npos)
      return fail(line, "a character of the text would end it in code page 850 (byte 0x00 or 0xFF)");
    if (e.text.size() > kRecord)
      return fail(line, "the text has " + std::to_string(e.text.size()) + " bytes, a record holds 80");
    if (e.budget > 0 && e.text.size() > static_cast<std::size_t>(e.budget))
      return fail(line, "the text has " + std::to_string(e.text.size()) + " characters, its budget is " +
                            std::to_string(e.budget));
    if (!placeholders_ok(e.text)) return fail(line, "a \"$\" is followed by a format (Iw) within 10 characters");
    if (!e.text.empty() && e.text[0] == '#' && rt::len_trim(e.text) > kChoiceWidth)
      return fail(line, "a numbered choice (\"#\") has at most 9 characters");
    seen_[e.number] = line;
    out.push_back(std::move(e));
    return true;
  }

 private:
  std::string_view name_;
  std::string& error_;
  std::map<int, int> seen_;
};

int highest(const std::vector<Entry>& entries) {
  int n = 0;
  for (const Entry& e : entries) n = std::max(n, e.number);
  return n;
}

// Writes `bytes` to `path` through a temporary file in the same folder.
bool replace(const std::string& path, const std::string& bytes, std::string& error) {
  if (const int rc = sys::replace_file(path, bytes); rc != 0) {
    error = sys::path_error_text(path, rc);
    return false;
  }
  return true;
}

}  // namespace

bool compile(std::string_view source, std::string_view name, std::vector<Entry>& out, std::string& error) {
  Compiler c(name, error);
  std::vector<Entry> entries;
  const bool read = rt::for_each_line(source, [&](int line, std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return true;
    // A choice text beginning with "#" is not caught here, since its line begins with the text
    // number.
    if (text[first] == '#') return true;
    return c.entry(line, text, entries);
  });
  if (!read) return false;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
  // Assigned only after every line has passed, so the caller's entries survive an error.
  out = std::move(entries);
  return true;
}

// Pads on the left to five characters, so 425 gives two blanks and "425"; no entries give a count
// of 0.
std::string count_file(const std::vector<Entry>& entries) {
  std::string n = std::to_string(highest(entries));
  if (n.size() < 5) n.insert(0, 5 - n.size(), ' ');
  return n + "\r\n";
}

std::string text_file(const std::vector<Entry>& entries) {
  // Filling with 0x00 first supplies both the padding behind short texts and the empty records.
  std::string bytes(static_cast<std::size_t>(highest(entries)) * kRecord, '\0');
  for (const Entry& e : entries) {
    if (e.number < 1) continue;
    // Text number 3 starts at byte 160.
    const std::size_t at = static_cast<std::size_t>(e.number - 1) * kRecord;
    // Removes as many bytes as it inserts, at most 80, so the records behind it never shift.
    bytes.replace(at, std::min(e.text.size(), kRecord), e.text, 0, kRecord);
  }
  return bytes;
}

bool write_catalogue(const std::vector<Entry>& entries, const std::string& folder, std::string& error,
                     std::string_view token) {
  const std::string base = folder + "/" + std::string(token);
  // The count file is replaced only once the text file has been written.
  return replace(base + ".rnn", text_file(entries), error) && replace(base + ".sqn", count_file(entries), error);
}

bool catalogue_bytes(const std::string& source_path, std::string& count_bytes, std::string& text_bytes,
                     std::string& error) {
  std::string source;
  if (sys::read_file(source_path, source) != 0) {
    error = source_path + ": cannot be read";
    return false;
  }
  std::vector<Entry> entries;
  if (!compile(source, source_path, entries, error)) return false;
  count_bytes = count_file(entries);
  text_bytes = text_file(entries);
  return true;
}

bool build_catalogue(const std::string& source_path, const std::string& out_dir, std::string& error) {
  std::string count_bytes, text_bytes;
  if (!catalogue_bytes(source_path, count_bytes, text_bytes, error)) return false;
  const std::string base = out_dir + "/" + std::filesystem::path(source_path).stem().string();
  return replace(base + ".rnn", text_bytes, error) && replace(base + ".sqn", count_bytes, error);
}

}  // namespace mkcat
