// Compiles the help source into the help number and help text files.
#include "help_source.h"

#include "rt/lines.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>

#include "rt/codepage.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/io.h"

namespace mkhelp {

namespace {

std::optional<int> number(std::string_view t) {
  int v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

class Compiler {
 public:
  Compiler(std::string_view name, std::string& error) : name_(name), error_(error) {}

  bool fail(int line, const std::string& message) {
    error_ = rt::source_error(name_, line, message);
    return false;
  }

  bool header(int line, std::string_view text, HelpRecord& rec) {
    const auto tok = split(text.substr(1));
    const auto n = tok.empty() ? std::nullopt : number(tok[0]);
    if (!n) return fail(line, "a record starts with @ and its number");
    if (*n < 1 || *n > kMaxNumber) return fail(line, "help number " + std::to_string(*n) + " is outside 1 to 9999");
    if (const auto it = seen_.find(*n); it != seen_.end())
      return fail(line, "help number " + std::to_string(*n) + " is already given in line " + std::to_string(it->second));
    seen_[*n] = line;
    rec.number = *n;
    for (std::size_t i = 1; i < tok.size(); ++i) {
      if (tok[i].substr(0, 5) == "bild=") {
        if (!rt::utf8_to_cp850_exact(tok[i].substr(5), rec.picture))
          return fail(line, "the picture name has no code page 850 form");
        if (rec.picture.empty() || rec.picture.size() > kNameWidth)
          return fail(line, "a picture name has 1 to 12 characters");
      } else if (tok[i].substr(0, 5) == "feld=") {
        if (i + 3 >= tok.size()) return fail(line, "feld= takes column, row, width and height");
        const std::string_view values[4] = {tok[i].substr(5), tok[i + 1], tok[i + 2], tok[i + 3]};
        for (int k = 0; k < 4; ++k) {
          const auto v = number(values[k]);
          if (!v || *v < 0 || *v > 99) return fail(line, "feld= values are numbers from 0 to 99");
          rec.rect[static_cast<std::size_t>(k)] = *v;
        }
        i += 3;
      } else {
        return fail(line, "unknown item " + std::string(tok[i]));
      }
    }
    return true;
  }

  bool text(int line, std::string_view utf8, HelpRecord& rec) {
    if (utf8.substr(0, 2) == "@@") utf8.remove_prefix(1);
    std::string cp;
    if (!rt::utf8_to_cp850_exact(utf8, cp)) return fail(line, "a character of the line has no code page 850 form");
    cp.resize(rt::len_trim(cp));
    if (cp.size() > kLineWidth) return fail(line, "a help line has at most 78 columns");
    if (rec.lines.size() == kMaxLines) return fail(line, "a help text has at most 24 lines");
    rec.lines.push_back(cp);
    return true;
  }

 private:
  std::string_view name_;
  std::string& error_;
  std::map<int, int> seen_;
};

// Drops the empty lines at the end of a record's text.
void close_record(std::vector<HelpRecord>& recs) {
  if (recs.empty()) return;
  auto& lines = recs.back().lines;
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

}  // namespace

bool compile(std::string_view source, std::string_view name, std::vector<HelpRecord>& out, std::string& error) {
  Compiler c(name, error);
  std::vector<HelpRecord> recs;
  const bool read = rt::for_each_line(source, [&](int line, std::string_view text) {
    if (text.size() >= 2 && text[0] == '@' && text[1] != '@') {
      close_record(recs);
      recs.emplace_back();
      return c.header(line, text, recs.back());
    }
    if (recs.empty()) return true;  // comments before the first record
    // Empty lines are kept until the record ends, so that a too-long text is reported at
    // the line that overflows and not at a trailing empty one.
    if (text.find_first_not_of(' ') == std::string_view::npos && recs.back().lines.size() == kMaxLines) return true;
    return c.text(line, text, recs.back());
  });
  if (!read) return false;
  close_record(recs);
  std::sort(recs.begin(), recs.end(), [](const HelpRecord& a, const HelpRecord& b) { return a.number < b.number; });
  int next = 1;
  for (auto& r : recs) {
    if (r.lines.empty()) continue;
    r.first = next;
    r.last = next + static_cast<int>(r.lines.size()) - 1;
    next = r.last + 1;
  }
  out = std::move(recs);
  return true;
}

namespace {

constexpr int kUnit = 97;

// Where a direct-access file is written: through a temporary file that replaces it when
// complete, or (a new file in a scratch folder of its own, read back at once) in place.
enum class Output { Replace, InPlace };

// Writes one direct-access file; false with a message.
template <typename WriteRecords>
bool write_direct(const std::string& path, std::size_t record_length, WriteRecords write_records, Output how,
                  std::string& error) {
  std::optional<sys::FileReplacement> replacement;
  if (how == Output::Replace) {
    replacement.emplace(path);
    if (replacement->error() != 0) {
      error = sys::path_error_text(path, replacement->error());
      return false;
    }
  }
  rt::OpenSpec spec;
  spec.host_path = replacement ? replacement->temp_path() : path;
  spec.status = replacement ? rt::OpenStatus::Unknown : rt::OpenStatus::New;
  spec.form = rt::Form::Formatted;
  spec.access = rt::Access::Direct;
  spec.record_length = record_length;
  rt::Status s = rt::open(kUnit, spec);
  if (s.ok()) s = write_records();
  const rt::Status closed = rt::close(kUnit);
  if (s.ok()) s = closed;
  if (!s.ok()) {
    error = path + ": " + s.message;
    return false;  // the replacement removes its temporary file
  }
  if (const int rc = replacement ? replacement->commit() : 0; rc != 0) {
    error = sys::path_error_text(path, rc);
    return false;
  }
  return true;
}

bool write_files(const std::vector<HelpRecord>& records, const std::string& num_path, const std::string& hlp_path,
                 Output how, std::string& error) {
  const bool hlp_ok = write_direct(
      hlp_path, kHlpRecord,
      [&]() -> rt::Status {
        for (const auto& r : records)
          for (std::size_t i = 0; i < r.lines.size(); ++i) {
            std::string text = r.lines[i];
            text.resize(kHlpRecord, ' ');
            const rt::Item items[] = {rt::item(rt::CharsRef(text))};
            const rt::Status s = rt::write(kUnit, "(A78)", items, r.first + static_cast<long>(i));
            if (!s.ok()) return s;
          }
        return {};
      },
      how, error);
  if (!hlp_ok) return false;
  return write_direct(
      num_path, kNumRecord,
      [&]() -> rt::Status {
        for (const auto& r : records) {
          std::int32_t first = r.first, last = r.last;
          std::int32_t rect[4] = {r.rect[0], r.rect[1], r.rect[2], r.rect[3]};
          std::string name = r.picture;
          name.resize(kNameWidth, ' ');
          const rt::Item items[] = {rt::item(first),   rt::item(last),    rt::item(rt::CharsRef(name)),
                                    rt::item(rect[0]), rt::item(rect[1]), rt::item(rect[2]),
                                    rt::item(rect[3])};
          const rt::Status s = rt::write(kUnit, "(2I4,A12,4I2)", items, r.number);
          if (!s.ok()) return s;
        }
        return {};
      },
      how, error);
}

}  // namespace

bool write_help_files(const std::vector<HelpRecord>& records, const std::string& num_path,
                      const std::string& hlp_path, std::string& error) {
  return write_files(records, num_path, hlp_path, Output::Replace, error);
}

namespace {

bool read_file(const std::string& path, std::string& bytes) { return sys::read_file(path, bytes) == 0; }

}  // namespace

namespace {

bool build(const std::string& source_path, const std::string& out_dir, Output how, std::string& error) {
  std::string source;
  if (!read_file(source_path, source)) {
    error = source_path + ": cannot be read";
    return false;
  }
  std::vector<HelpRecord> records;
  if (!compile(source, source_path, records, error)) return false;
  const std::string base = std::filesystem::path(source_path).stem().string();
  return write_files(records, out_dir + "/" + base + ".num", out_dir + "/" + base + ".hlp", how, error);
}

}  // namespace

bool build_help_files(const std::string& source_path, const std::string& out_dir, std::string& error) {
  return build(source_path, out_dir, Output::Replace, error);
}

bool help_file_bytes(const std::string& source_path, const std::string& scratch_dir, std::string& num_bytes,
                     std::string& hlp_bytes, std::string& error) {
  // The scratch folder is the caller's and emptied again here: the files are new in it.
  if (!build(source_path, scratch_dir, Output::InPlace, error)) return false;
  const std::string base = scratch_dir + "/" + std::filesystem::path(source_path).stem().string();
  const bool ok = read_file(base + ".num", num_bytes) && read_file(base + ".hlp", hlp_bytes);
  sys::io::unlink(base + ".num");
  sys::io::unlink(base + ".hlp");
  if (!ok) error = base + ": the help files cannot be read back";
  return ok;
}

}  // namespace mkhelp
