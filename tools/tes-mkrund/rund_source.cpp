// Compiler of the round-steel list and steel-grade sources.
#include "rund_source.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "foundation/frame/round_steel.h"
#include "rt/codepage.h"
#include "rt/framing.h"
#include "sys/files.h"
#include "sys/io.h"

namespace mkrund {

namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::vector<std::string_view> split_fields(std::string_view rest) {
  std::vector<std::string_view> out;
  for (;;) {
    const auto bar = rest.find('|');
    out.push_back(trim(rest.substr(0, bar)));
    if (bar == std::string_view::npos) return out;
    rest.remove_prefix(bar + 1);
  }
}

template <class T>
bool number(std::string_view s, T& out) {
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// A text of the source in code page 850, at most `n` characters.
bool text(std::string_view utf8, std::size_t n, std::string& out) {
  out = rt::utf8_to_cp850(utf8);
  return out.size() <= n;
}

struct Parser {
  std::string_view name;
  std::size_t line = 0;
  std::string error;
  bool fail(const std::string& what) {
    error = std::string(name) + ":" + std::to_string(line) + ": " + what;
    return false;
  }
};

template <long M>
bool compile_lists(const std::vector<std::pair<std::size_t, std::string_view>>& lines, Parser& p,
                   std::vector<std::uint8_t>& bytes) {
  auto image = std::make_unique<tes::RoundSteelFile<M>>();
  long slot = 0;
  for (const auto& [no, line] : lines) {
    p.line = no;
    const auto space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const auto f = split_fields(space == std::string_view::npos ? std::string_view() : line.substr(space + 1));
    std::string t;
    if (word == "list") {
      if (f.size() != 4) return p.fail("list NAME1 | NAME2 | CODE | EXTRA expected");
      if (++slot > M) return p.fail("more than " + std::to_string(M) + " lists");
      if (!text(f[0], 16, t)) return p.fail("list name longer than 16 characters");
      image->name1(slot) = t;
      if (!text(f[1], 16, t)) return p.fail("second name longer than 16 characters");
      image->name2(slot) = t;
      std::int32_t code = 0;
      std::uint32_t extra = 0;
      if (!number(f[2], code) || !number(f[3], extra)) return p.fail("code and extra must be integers");
      image->code(slot) = code;
      image->extra(slot) = extra;
    } else if (word == "bar") {
      if (slot == 0) return p.fail("bar before the first list");
      if (f.size() != 4) return p.fail("bar NAME | DIAMETER | AREA | WEIGHT expected");
      const long j = image->n(slot) + 1;
      if (j > tes::kRoundSteelBars) return p.fail("more than 40 bars in a list");
      if (!text(f[0], 12, t)) return p.fail("bar name longer than 12 characters");
      float d = 0, a = 0, w = 0;
      if (!number(f[1], d) || !number(f[2], a) || !number(f[3], w)) return p.fail("diameter, area and weight must be numbers");
      if (!(d > 0) || !(a > 0)) return p.fail("diameter and area must be above 0");
      if (j > 1 && d < image->value1(slot, j - 1)) return p.fail("diameters must not fall within a list");
      image->barname(slot, j) = t;
      image->value1(slot, j) = d;
      image->value2(slot, j) = a;
      image->value3(slot, j) = w;
      image->n(slot) = static_cast<std::int32_t>(j);
    } else {
      return p.fail("unknown statement \"" + std::string(word) + "\"");
    }
  }
  image->count = static_cast<std::int32_t>(slot);
  const std::vector<std::uint8_t> record = tes::list_record(*image);
  // The file is what the programs accept: read back by their own reader.
  auto check = std::make_unique<tes::RoundSteelFile<M>>();
  if (!tes::list_image<M>(record, *check)) return p.fail("the lists do not read back");
  rt::framing::Writer w;
  w.add(record);
  bytes = w.bytes();
  return true;
}

bool compile_steel(const std::vector<std::pair<std::size_t, std::string_view>>& lines, Parser& p,
                   std::vector<std::uint8_t>& bytes) {
  std::vector<SteelRecord> records;
  long current = 0;
  for (const auto& [no, line] : lines) {
    p.line = no;
    const auto space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : trim(line.substr(space + 1));
    if (word == "record") {
      if (!number(rest, current) || current < 1 || current > 1000) return p.fail("record number 1 to 1000 expected");
      if (records.size() < static_cast<std::size_t>(current)) records.resize(static_cast<std::size_t>(current));
      continue;
    }
    if (current == 0) return p.fail("\"record\" expected first");
    const auto f = split_fields(rest);
    long k = 0;
    if (f.size() != 2 || !number(f[0], k)) return p.fail(std::string(word) + " K | VALUE expected");
    SteelRecord& r = records[static_cast<std::size_t>(current - 1)];
    if (word == "name") {
      std::string t;
      if (k < 1 || k > 10) return p.fail("name number 1 to 10 expected");
      if (!text(f[1], 16, t)) return p.fail("steel name longer than 16 characters");
      r.names(k) = t;
    } else if (word == "value") {
      std::int16_t v = 0;
      if (k < 1 || k > 20) return p.fail("value number 1 to 20 expected");
      if (!number(f[1], v)) return p.fail("16-bit integer expected");
      r.values(k) = v;
    } else {
      return p.fail("unknown statement \"" + std::string(word) + "\"");
    }
  }
  bytes = steel_file(records);
  return true;
}

}  // namespace

std::vector<std::uint8_t> steel_file(const std::vector<SteelRecord>& records) {
  std::vector<std::uint8_t> out;
  for (const SteelRecord& r : records) {
    for (long k = 1; k <= 10; ++k) out.insert(out.end(), r.names(k).data(), r.names(k).data() + 16);
    for (long k = 1; k <= 20; ++k) {
      const auto u = static_cast<std::uint16_t>(r.values(k));
      out.push_back(static_cast<std::uint8_t>(u));
      out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
  }
  return out;
}

bool steel_records(std::string_view bytes, std::vector<SteelRecord>& records) {
  if (bytes.size() % kSteelRecordBytes != 0) return false;
  records.assign(bytes.size() / kSteelRecordBytes, SteelRecord{});
  for (std::size_t i = 0; i < records.size(); ++i) {
    const char* p = bytes.data() + i * kSteelRecordBytes;
    for (long k = 1; k <= 10; ++k) records[i].names(k) = std::string_view(p + 16 * (k - 1), 16);
    for (long k = 1; k <= 20; ++k) {
      const auto* b = reinterpret_cast<const std::uint8_t*>(p + 160 + 2 * (k - 1));
      records[i].values(k) = static_cast<std::int16_t>(b[0] | b[1] << 8);
    }
  }
  return true;
}

bool compile(std::string_view source, std::string_view name, std::string& file, std::vector<std::uint8_t>& bytes,
             std::string& error) {
  Parser p{name, 0, {}};
  std::vector<std::pair<std::size_t, std::string_view>> lines;
  std::size_t no = 0;
  while (!source.empty()) {
    ++no;
    const auto nl = source.find('\n');
    const std::string_view line = trim(source.substr(0, nl));
    source.remove_prefix(nl == std::string_view::npos ? source.size() : nl + 1);
    if (line.empty() || line[0] == '#') continue;
    lines.emplace_back(no, line);
  }
  if (lines.empty() || lines[0].second.substr(0, 5) != "file ") {
    p.line = lines.empty() ? no : lines[0].first;
    p.fail("the first statement must be \"file NAME\"");
    error = p.error;
    return false;
  }
  file = std::string(trim(lines[0].second.substr(5)));
  lines.erase(lines.begin());
  bool ok = false;
  if (file == tes::kListFile1) {
    ok = compile_lists<tes::kListSlots1>(lines, p, bytes);
  } else if (file == tes::kListFile2) {
    ok = compile_lists<tes::kListSlots2>(lines, p, bytes);
  } else if (file == "ZSTASTA.DAT") {
    ok = compile_steel(lines, p, bytes);
  } else {
    p.line = 1;
    p.fail("unknown file \"" + file + "\"");
  }
  if (!ok) error = p.error;
  return ok;
}

bool source_bytes(const std::string& source_path, std::string& file, std::vector<std::uint8_t>& bytes,
                  std::string& error) {
  std::string text;
  if (const int rc = sys::read_file(source_path, text); rc != 0) {
    error = "cannot read " + sys::path_error_text(source_path, rc);
    return false;
  }
  const auto slash = source_path.find_last_of('/');
  return compile(text, slash == std::string::npos ? source_path : source_path.substr(slash + 1), file, bytes, error);
}

bool build_file(const std::string& source_path, const std::string& out_path, std::string& error) {
  std::string file;
  std::vector<std::uint8_t> bytes;
  if (!source_bytes(source_path, file, bytes, error)) return false;
  const int rc = sys::replace_file(out_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (rc != 0) error = sys::path_error_text(out_path, rc);
  return rc == 0;
}

}  // namespace mkrund
