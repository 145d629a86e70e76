// The fixture writer of groundwater models (see gw_model_builder.h, docs/gw-model.md).
#include "groundwater/model/gw_model_builder.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "groundwater/model/arb1_groups.h"
#include "rt/codepage.h"
#include "rt/framing.h"
#include "rt/units.h"
#include "sys/files.h"

namespace tes {

namespace {

// The unit the builder opens ARB1 on (the programs' first unit copy).
constexpr int kBuilderUnit = 7;

// Runs body on the block aqvocm holding the builder's model, and takes the block's values
// back afterwards; the block's previous contents are restored.
template <class F>
auto on_block(Aqvocm& model, F body) {
  auto saved = std::make_unique<Aqvocm>(aqvocm);
  aqvocm = model;
  aqvocm.UARB1 = kBuilderUnit;
  auto result = body();
  aqvocm.UARB1 = model.UARB1;
  model = aqvocm;
  aqvocm = *saved;
  return result;
}

void new_input_defaults(Aqvocm& m) {
  m.IANF = kNo;
  m.KIND = kSteady;
  m.NZ = 10;
  m.KOPT = 1;
  m.TOLB = 0.05f;
  m.TOLA = 0.005f;
  m.TC(2) = 60;
  m.TC(3) = 0;
  m.TC(4) = 2;
  m.TAILF = 1;
  m.VISIT.fill(1);
}

// ---- numbers ----

bool parse_int(const std::string& s, std::int32_t& v) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  const long long x = hex ? static_cast<long long>(std::strtoull(s.c_str() + 2, &end, 16)) : std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  if (hex ? (x < 0 || x > 0xFFFFFFFFLL) : (x < INT32_MIN || x > INT32_MAX)) return false;
  v = hex ? static_cast<std::int32_t>(static_cast<std::uint32_t>(x)) : static_cast<std::int32_t>(x);
  return true;
}

// A real as a decimal number, or its bit pattern as 0xXXXXXXXX.
bool parse_real(const std::string& s, float& v) {
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    std::int32_t w = 0;
    if (!parse_int(s, w)) return false;
    v = std::bit_cast<float>(w);
    return true;
  }
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float x = std::strtof(s.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(x)) return false;
  v = x;
  return true;
}

std::string real_text(float x) {
  char buf[32];
  if (std::isfinite(x)) {
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(x));
  } else {
    std::snprintf(buf, sizeof buf, "0x%08X", std::bit_cast<std::uint32_t>(x));
  }
  return buf;
}

std::string word_text(std::int32_t w) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<std::uint32_t>(w));
  return buf;
}

std::string word_text(float x) { return word_text(std::bit_cast<std::int32_t>(x)); }

// ---- texts ----

std::string quoted(const rt::Chars<80>& t) {
  std::string s = rt::cp850_to_utf8(t.trimmed());
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Splits a line into words; a word in double quotes may hold blanks ("" is one quote).
bool split(const std::string& line, std::vector<std::string>& words, std::vector<bool>& was_quoted) {
  words.clear();
  was_quoted.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      for (;;) {
        if (i >= line.size()) return false;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            w += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        w += line[i++];
      }
      words.push_back(w);
      was_quoted.push_back(true);
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
      words.push_back(w);
      was_quoted.push_back(false);
    }
  }
  return true;
}

// One parsed line of the text form.
struct Line {
  int number = 0;
  std::string key;
  std::vector<std::string> args;
  std::vector<bool> quoted;
};

class Parser {
 public:
  Parser(Aqvocm& m, std::string& error) : m_(m), error_(error) {}

  bool run(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
      std::size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      const std::string raw(text.substr(pos, end - pos));
      pos = end + 1;
      ++number;
      Line l;
      l.number = number;
      std::vector<std::string> words;
      if (!split(raw, words, l.quoted)) return fail(number, "unterminated text");
      if (words.empty()) continue;
      for (char& c : words[0]) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      l.key = words[0];
      l.args.assign(words.begin() + 1, words.end());
      l.quoted.erase(l.quoted.begin());
      lines.push_back(std::move(l));
    }
    // The counts come from the rows; the layers first, since a borehole's heights need NL.
    int nl = 0;
    for (const Line& l : lines) nl += l.key == "LAYER";
    if (nl > kMaxLayers) return fail(0, "more than 10 layers");
    m_.NL = nl;
    m_.NB = m_.NT = m_.NSECT = 0;
    for (int k = 1; k <= kElementKinds; ++k) m_.KCNT(k) = 0;
    int titles = 0, layers = 0;
    for (const Line& l : lines) {
      line_ = l.number;
      if (!take(l, titles, layers)) return false;
    }
    return true;
  }

 private:
  bool fail(int line, const std::string& why) {
    error_ = "line " + std::to_string(line) + ": " + why;
    return false;
  }
  bool fail(const std::string& why) { return fail(line_, why); }

  bool text_arg(const Line& l, std::size_t i, rt::Chars<80>& t) {
    if (i >= l.args.size() || !l.quoted[i]) return fail("a text in double quotes expected");
    std::string cp;
    if (!rt::utf8_to_cp850_exact(l.args[i], cp)) return fail("a character outside code page 850");
    if (cp.size() > 80) return fail("text longer than 80 characters");
    t = cp;
    return true;
  }
  bool ints(const Line& l, std::size_t from, std::size_t max, const std::function<std::int32_t&(int)>& at) {
    if (l.args.size() - from > max) return fail(l.key + ": at most " + std::to_string(max) + " values");
    for (std::size_t i = from; i < l.args.size(); ++i) {
      if (!parse_int(l.args[i], at(static_cast<int>(i - from) + 1))) return fail("not an integer: " + l.args[i]);
    }
    return true;
  }
  bool reals(const Line& l, std::size_t from, std::size_t max, const std::function<float&(int)>& at) {
    if (l.args.size() - from > max) return fail(l.key + ": at most " + std::to_string(max) + " values");
    for (std::size_t i = from; i < l.args.size(); ++i) {
      if (!parse_real(l.args[i], at(static_cast<int>(i - from) + 1))) return fail("not a number: " + l.args[i]);
    }
    return true;
  }
  bool exactly(const Line& l, std::size_t n) {
    if (l.args.size() != n) return fail(l.key + ": " + std::to_string(n) + " values expected");
    return true;
  }

  bool take(const Line& l, int& titles, int& layers) {
    Aqvocm& m = m_;
    const std::string& k = l.key;
    if (k == "TITLE") {
      if (titles == 3) return fail("more than 3 titles");
      if (!exactly(l, 1)) return false;
      return text_arg(l, 0, m.TITLE(++titles));
    }
    if (k == "BOREHOLE") {
      if (m.NB == kMaxBoreholes) return fail("more than 50 boreholes");
      const int b = ++m.NB;
      if (l.args.empty()) return fail("BOREHOLE: a name expected");
      if (!text_arg(l, 0, m.BNAME(b))) return false;
      // x, y, value a, value b, then the depths HT(b,0) .. HT(b,NL).
      return reals(l, 1, 4 + static_cast<std::size_t>(m.NL) + 1, [&](int i) -> float& {
        switch (i) {
          case 1: return m.BX(b);
          case 2: return m.BY(b);
          case 3: return m.BVA(b);
          case 4: return m.BVB(b);
          default: return m.HT(b, i - 5);
        }
      });
    }
    if (k == "LAYER") {
      const int r = ++layers;
      if (l.args.empty()) return fail("LAYER: a name expected");
      if (!text_arg(l, 0, m.LNAME(r))) return false;
      return reals(l, 1, 2, [&](int i) -> float& { return i == 1 ? m.LK(r) : m.LS(r); });
    }
    if (k == "TRIANGLE") {
      if (m.NT == kMaxTriangles) return fail("more than 100 triangles");
      const int t = ++m.NT;
      if (!exactly(l, 3)) return false;
      return ints(l, 0, 3, [&](int i) -> std::int32_t& { return i == 1 ? m.TRI1(t) : i == 2 ? m.TRI2(t) : m.TRI3(t); });
    }
    if (k == "RESERVED") return ints(l, 0, 5, [&](int i) -> std::int32_t& { return m.RESV1(i); });
    if (k == "IANF") return exactly(l, 1) && ints(l, 0, 1, [&](int) -> std::int32_t& { return m.IANF; });
    if (k == "CONTROL") {
      std::int32_t nz = m.NZ;
      if (!ints(l, 0, 4, [&](int i) -> std::int32_t& { return i == 1 ? m.KIND : i == 2 ? nz : i == 3 ? m.ITLIM : m.KOPT; })) {
        return false;
      }
      if (nz < 0 || nz > kMaxTimes) return fail("NZ outside 0 to 100");
      m.NZ = nz;
      return true;
    }
    if (k == "TOLERANCES") return reals(l, 0, 2, [&](int i) -> float& { return i == 1 ? m.TOLB : m.TOLA; });
    if (k == "SWITCHES") return ints(l, 0, 30, [&](int i) -> std::int32_t& { return m.SW(i); });
    if (k == "ISOLINES") return ints(l, 0, 4, [&](int i) -> std::int32_t& { return m.OV(i); });
    if (k == "TIMECONTROL") return ints(l, 0, 4, [&](int i) -> std::int32_t& { return m.TC(i); });
    if (k == "TIMES") return reals(l, 0, kMaxTimes, [&](int i) -> float& { return m.TZ(i); });
    if (k == "FLAGS") return ints(l, 0, kMaxTimes, [&](int i) -> std::int32_t& { return m.TZF(i); });
    if (k == "RESERVED2") return exactly(l, 1) && ints(l, 0, 1, [&](int) -> std::int32_t& { return m.RESV2; });
    if (k == "KINDS") return ints(l, 0, kElementKinds, [&](int i) -> std::int32_t& { return m.KSW(i); });
    if (k == "ELEMENT") {
      std::int32_t kind = 0;
      if (l.args.empty() || !parse_int(l.args[0], kind) || kind < 1 || kind > kElementKinds) {
        return fail("ELEMENT: a kind 1 to 9 expected");
      }
      if (m.KCNT(kind) == kElementRows[kind - 1]) return fail("too many rows of kind " + std::to_string(kind));
      const int r = ++m.KCNT(kind);
      const int cols = kElementColumns[kind - 1];
      return reals(l, 1, static_cast<std::size_t>(cols), [&](int c) -> float& { return element(m, kind, r, c); });
    }
    if (k == "TAIL") return exactly(l, 1) && ints(l, 0, 1, [&](int) -> std::int32_t& { return m.TAILF; });
    if (k == "SECTION") {
      if (m.NSECT == kMaxSections) return fail("more than 10 sections");
      const int s = ++m.NSECT;
      if (!exactly(l, 3)) return false;
      std::int32_t b = 0, c = 0;
      if (!parse_real(l.args[0], m.SECTA(s))) return fail("not a number: " + l.args[0]);
      if (!parse_int(l.args[1], b) || !parse_int(l.args[2], c)) return fail("SECTION: direction and line are integers");
      m.SECTB(s) = b;
      m.SECTC(s) = c;
      return true;
    }
    if (k == "VISIT") return ints(l, 0, 100, [&](int i) -> std::int32_t& { return m.VISIT(i); });
    return fail("unknown keyword " + k);
  }

  Aqvocm& m_;
  std::string& error_;
  int line_ = 0;
};

void put_ints(std::string& out, const char* key, int n, const std::function<std::int32_t(int)>& at) {
  out += key;
  for (int i = 1; i <= n; ++i) out += " " + std::to_string(at(i));
  out += "\n";
}

void put_reals(std::string& out, const char* key, int n, const std::function<float(int)>& at) {
  out += key;
  for (int i = 1; i <= n; ++i) out += " " + real_text(at(i));
  out += "\n";
}

}  // namespace

GwModelBuilder::GwModelBuilder() : m_(std::make_unique<Aqvocm>()) {
  on_block(*m_, [] {
    Aqvini();
    return 0;
  });
  new_input_defaults(*m_);
}

GwModelBuilder::GwModelBuilder(const GwModelBuilder& o) : m_(std::make_unique<Aqvocm>(*o.m_)) {}

GwModelBuilder& GwModelBuilder::operator=(const GwModelBuilder& o) {
  *m_ = *o.m_;
  return *this;
}

bool GwModelBuilder::parse_text(std::string_view text, std::string& error) {
  Parser p(*m_, error);
  return p.run(text);
}

std::string GwModelBuilder::text() const {
  const Aqvocm& m = *m_;
  std::string out;
  for (int t = 1; t <= 3; ++t) out += "TITLE " + quoted(m.TITLE(t)) + "\n";
  for (int b = 1; b <= m.NB; ++b) {
    out += "BOREHOLE " + quoted(m.BNAME(b));
    out += " " + real_text(m.BX(b)) + " " + real_text(m.BY(b)) + " " + real_text(m.BVA(b)) + " " + real_text(m.BVB(b));
    for (int c = 0; c <= m.NL; ++c) out += " " + real_text(m.HT(b, c));
    out += "\n";
  }
  for (int r = 1; r <= m.NL; ++r) {
    out += "LAYER " + quoted(m.LNAME(r)) + " " + real_text(m.LK(r)) + " " + real_text(m.LS(r)) + "\n";
  }
  for (int t = 1; t <= m.NT; ++t) {
    out += "TRIANGLE " + std::to_string(m.TRI1(t)) + " " + std::to_string(m.TRI2(t)) + " " + std::to_string(m.TRI3(t)) + "\n";
  }
  out += "RESERVED";
  for (int k = 1; k <= 5; ++k) out += " " + word_text(m.RESV1(k));
  out += "\n";
  out += "IANF " + std::to_string(m.IANF) + "\n";
  out += "CONTROL " + std::to_string(m.KIND) + " " + std::to_string(m.NZ) + " " + std::to_string(m.ITLIM) + " " +
         std::to_string(m.KOPT) + "\n";
  out += "TOLERANCES " + real_text(m.TOLB) + " " + real_text(m.TOLA) + "\n";
  put_ints(out, "SWITCHES", 30, [&](int i) { return m.SW(i); });
  put_ints(out, "ISOLINES", 4, [&](int i) { return m.OV(i); });
  put_ints(out, "TIMECONTROL", 4, [&](int i) { return m.TC(i); });
  put_reals(out, "TIMES", m.NZ, [&](int i) { return m.TZ(i); });
  put_ints(out, "FLAGS", m.NZ, [&](int i) { return m.TZF(i); });
  out += "RESERVED2 " + word_text(m.RESV2) + "\n";
  put_ints(out, "KINDS", kElementKinds, [&](int i) { return m.KSW(i); });
  Aqvocm& mm = *m_;
  for (int k = 1; k <= kElementKinds; ++k) {
    for (int r = 1; r <= m.KCNT(k); ++r) {
      out += "ELEMENT " + std::to_string(k);
      for (int c = 1; c <= kElementColumns[k - 1]; ++c) {
        const float x = element(mm, k, r, c);
        out += " " + (k == 2 && c == 8 ? word_text(x) : real_text(x));
      }
      out += "\n";
    }
  }
  out += "TAIL " + std::to_string(m.TAILF) + "\n";
  for (int s = 1; s <= m.NSECT; ++s) {
    out += "SECTION " + real_text(m.SECTA(s)) + " " + std::to_string(m.SECTB(s)) + " " + std::to_string(m.SECTC(s)) + "\n";
  }
  put_ints(out, "VISIT", 100, [&](int i) { return m.VISIT(i); });
  return out;
}

rt::Status GwModelBuilder::write_arb1(const std::string& host_path) {
  return on_block(*m_, [&] {
    rt::OpenSpec spec;
    spec.host_path = host_path;
    spec.status = rt::OpenStatus::Unknown;
    spec.form = rt::Form::Unformatted;
    if (rt::Status s = rt::open(kBuilderUnit, spec); !s.ok()) return s;
    std::int32_t unit = 0, check = 1;
    rt::Status s = Datout(unit, check);
    const rt::Status c = rt::close(kBuilderUnit);
    return s.ok() ? c : s;
  });
}

rt::Status GwModelBuilder::read_arb1(const std::string& host_path) {
  return on_block(*m_, [&] {
    rt::OpenSpec spec;
    spec.host_path = host_path;
    spec.status = rt::OpenStatus::Old;
    spec.form = rt::Form::Unformatted;
    spec.read_only = true;
    if (rt::Status s = rt::open(kBuilderUnit, spec); !s.ok()) return s;
    std::int32_t unit = 0, status = 0;
    Datinp(unit, status);
    return rt::close(kBuilderUnit);
  });
}

bool GwModelBuilder::arb1_bytes(const GwDamage& damage, std::vector<std::uint8_t>& out, std::string& error) {
  std::vector<Arb1Record> records;
  arb1_raise_boundaries(*m_);
  if (rt::Status s = arb1_records(*m_, records, true); !s.ok()) {
    error = s.message;
    return false;
  }
  for (const auto& [name, value] : damage.sets) {
    bool found = false;
    for (Arb1Record& r : records) {
      for (const Arb1ItemAt& it : r.items) {
        if (it.name != name) continue;
        std::uint32_t w = 0;
        std::int32_t i = 0;
        float x = 0;
        if (it.integer ? parse_int(value, i) : parse_real(value, x)) {
          w = it.integer ? static_cast<std::uint32_t>(i) : std::bit_cast<std::uint32_t>(x);
        } else {
          error = "--set " + name + ": not a value: " + value;
          return false;
        }
        arb1_detail::put_word(r.bytes.data() + it.offset, w);
        found = true;
      }
    }
    if (!found) {
      error = "--set: no item " + name + " in the file";
      return false;
    }
  }
  bool cut = false;
  std::vector<Arb1Record> kept;
  int in22 = 0;
  for (Arb1Record& r : records) {
    if (damage.cut_after > 0 && r.group > damage.cut_after) {
      cut = true;
      break;
    }
    if (damage.cut_in_22 >= 0 && r.group >= 22) {
      if (r.group > 22 || in22 == damage.cut_in_22) {
        cut = true;
        break;
      }
      ++in22;
    }
    kept.push_back(std::move(r));
  }
  out.assign(1, rt::framing::kFileMark);
  for (const Arb1Record& r : kept) rt::framing::append_blocks(r.bytes, out);
  if (!cut || damage.end_byte) out.push_back(rt::framing::kEndOfData);
  return true;
}

}  // namespace tes
