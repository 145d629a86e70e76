// The job text: fields of a job by name and index.
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "fund_text.h"

namespace tesfund {

namespace {

using tes::JobArray;
using tes::JobKind;

std::uint8_t* element(const JobArray& a, long i, long j) {
  return static_cast<std::uint8_t*>(a.data) + static_cast<std::size_t>((j - 1) * a.rows + (i - 1)) * tes::job_element_bytes(a);
}

bool is_zero(const JobArray& a, long i, long j) {
  const std::uint8_t* p = element(a, i, j);
  if (a.kind == JobKind::Text) {
    for (std::size_t k = 0; k < a.text_len; ++k) {
      if (p[k] != ' ') return false;
    }
    return true;
  }
  for (std::size_t k = 0; k < tes::job_element_bytes(a); ++k) {
    if (p[k] != 0) return false;
  }
  return true;
}

std::string value_text(const JobArray& a, long i, long j) {
  const std::uint8_t* p = element(a, i, j);
  switch (a.kind) {
    case JobKind::I32: {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      return std::to_string(v);
    }
    case JobKind::I16: {
      std::int16_t v;
      std::memcpy(&v, p, 2);
      return std::to_string(v);
    }
    case JobKind::U8: return std::to_string(*p);
    case JobKind::F32: {
      float v;
      std::memcpy(&v, p, 4);
      std::string t;
      if (real_text(v, t)) return t;
      char buf[16];
      std::snprintf(buf, sizeof buf, "x:%08X", std::bit_cast<std::uint32_t>(v));
      return buf;
    }
    case JobKind::Text: {
      std::string_view t(reinterpret_cast<const char*>(p), a.text_len);
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      return quoted_text(t);
    }
  }
  return {};
}

bool store_value(const JobArray& a, long i, long j, std::string_view s) {
  std::uint8_t* p = element(a, i, j);
  const auto whole = [&](std::int64_t lo, std::int64_t hi, std::int64_t& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= lo && v <= hi;
  };
  std::int64_t v = 0;
  switch (a.kind) {
    case JobKind::I32: {
      if (!whole(INT32_MIN, INT32_MAX, v)) return false;
      const auto x = static_cast<std::int32_t>(v);
      std::memcpy(p, &x, 4);
      return true;
    }
    case JobKind::I16: {
      if (!whole(INT16_MIN, INT16_MAX, v)) return false;
      const auto x = static_cast<std::int16_t>(v);
      std::memcpy(p, &x, 2);
      return true;
    }
    case JobKind::U8: {
      if (!whole(0, 255, v)) return false;
      *p = static_cast<std::uint8_t>(v);
      return true;
    }
    case JobKind::F32: {
      float f = 0;
      if (s.substr(0, 2) == "x:") {
        std::uint32_t bits = 0;
        const auto r = std::from_chars(s.data() + 2, s.data() + s.size(), bits, 16);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s.size() != 10) return false;
        f = std::bit_cast<float>(bits);
      } else if (!parse_real(s, f)) {
        return false;
      }
      std::memcpy(p, &f, 4);
      return true;
    }
    case JobKind::Text: return false;
  }
  return false;
}

// "NAME", "NAME(i)" or "NAME(i,j)" into its parts; indices default to 1.
bool parse_target(std::string_view t, std::string_view& name, long& i, long& j, bool& indexed) {
  const auto open = t.find('(');
  name = trim(t.substr(0, open));
  i = j = 1;
  indexed = open != std::string_view::npos;
  if (!indexed) return true;
  if (t.back() != ')') return false;
  std::string_view inside = t.substr(open + 1, t.size() - open - 2);
  const auto comma = inside.find(',');
  const auto num = [](std::string_view s, long& out) {
    s = trim(s);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  if (!num(inside.substr(0, comma), i)) return false;
  if (comma != std::string_view::npos && !num(inside.substr(comma + 1), j)) return false;
  return true;
}

}  // namespace

bool parse_job(std::string_view text, const tes::JobBlocks& b, std::string& error) {
  tes::JobData empty;
  empty.store(b);
  const std::vector<JobArray> arrays = tes::job_arrays(b);
  std::size_t no = 0;
  bool header = false;
  std::string_view line;
  while (next_statement(text, no, line)) {
    const auto fail = [&](const std::string& what) {
      error = std::to_string(no) + ": " + what;
      return false;
    };
    if (!header) {
      if (line != "job") return fail("the first statement must be \"job\"");
      header = true;
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return fail("NAME(i) = VALUE ... expected");
    std::string_view name;
    long i = 1, j = 1;
    bool indexed = false;
    if (!parse_target(trim(line.substr(0, eq)), name, i, j, indexed)) return fail("bad index");
    const JobArray* a = nullptr;
    for (const JobArray& x : arrays) {
      if (x.name == name) a = &x;
    }
    if (a == nullptr) return fail("unknown field \"" + std::string(name) + "\"");
    std::string_view rest = trim(line.substr(eq + 1));
    long k = 0;  // values stored so far
    while (!rest.empty()) {
      // Consecutive values go along the row of a table, down a one-dimensional array.
      const long ii = a->cols > 1 ? i : i + k, jj = a->cols > 1 ? j + k : j;
      if (ii < 1 || ii > a->rows || jj < 1 || jj > a->cols) return fail("index outside " + std::string(name));
      if (a->kind == JobKind::Text) {
        std::string t;
        std::size_t used = 0;
        if (!parse_quoted(rest, t, used)) return fail("a text in double quotes expected");
        if (t.size() > a->text_len) return fail("text longer than " + std::to_string(a->text_len) + " characters");
        std::uint8_t* p = element(*a, ii, jj);
        std::memset(p, ' ', a->text_len);
        std::memcpy(p, t.data(), t.size());
        rest = trim(rest.substr(used));
      } else {
        const auto space = rest.find_first_of(" \t");
        if (!store_value(*a, ii, jj, rest.substr(0, space))) {
          return fail("bad value \"" + std::string(rest.substr(0, space)) + "\" for " + std::string(name));
        }
        rest = space == std::string_view::npos ? std::string_view() : trim(rest.substr(space));
      }
      ++k;
    }
    if (k == 0) return fail("no value");
  }
  if (!header) {
    error = "1: the first statement must be \"job\"";
    return false;
  }
  return true;
}

std::string job_text(const tes::JobBlocks& b) {
  std::string out = "job\n";
  for (const JobArray& a : tes::job_arrays(b)) {
    const std::string name(a.name);
    if (a.rows == 1 && a.cols == 1) {
      if (!is_zero(a, 1, 1)) out += name + " = " + value_text(a, 1, 1) + "\n";
      continue;
    }
    if (a.cols > 1) {
      for (long i = 1; i <= a.rows; ++i) {
        long last = 0;
        for (long j = 1; j <= a.cols; ++j) {
          if (!is_zero(a, i, j)) last = j;
        }
        if (last == 0) continue;
        out += name + "(" + std::to_string(i) + ",1) =";
        for (long j = 1; j <= last; ++j) out += " " + value_text(a, i, j);
        out += "\n";
      }
      continue;
    }
    // One-dimensional: runs of values that are not 0 (or blank), ten to a line.
    for (long i = 1; i <= a.rows;) {
      if (is_zero(a, i, 1)) {
        ++i;
        continue;
      }
      out += name + "(" + std::to_string(i) + ") =";
      for (long k = 0; k < 10 && i <= a.rows && !is_zero(a, i, 1); ++k, ++i) out += " " + value_text(a, i, 1);
      out += "\n";
    }
  }
  return out;
}

bool job_file_from_text(std::string_view text, std::vector<std::uint8_t>& file, std::string& error) {
  auto job = std::make_unique<tes::JobData>();
  if (!parse_job(text, job->blocks(), error)) return false;
  std::vector<std::vector<std::uint8_t>> records;
  if (const tes::JobStatus s = tes::job_encode(job->blocks(), records); s != tes::JOB_OK) {
    error = std::string(tes::job_status_name(s));
    return false;
  }
  file = tes::job_file_bytes(records);
  return true;
}

bool job_text_from_file(const std::vector<std::uint8_t>& file, std::string& text, std::string& error) {
  std::vector<std::vector<std::uint8_t>> records;
  tes::JobStatus s = tes::job_file_records(file, records);
  auto job = std::make_unique<tes::JobData>();
  if (s == tes::JOB_OK) s = tes::job_decode(records, job->blocks(), tes::JobCheck::Layout);
  if (s != tes::JOB_OK) {
    error = std::string(tes::job_status_name(s));
    return false;
  }
  text = job_text(job->blocks());
  return true;
}

}  // namespace tesfund
