// Parsing of format strings, the cache of parsed formats, and element access.
//
// Syntax accepted (letters in either case; blanks outside literals are ignored, also
// inside numbers; characters after the closing parenthesis are ignored, so "(I4)(A)" is
// "(I4)"):
//   [r]Iw[.m]  [r]Fw.d  [r]Ew.d[Ee]  [r]Gw.d[Ee]  [r]Lw  [r]A[w]
//   [n]X  Tn  TLn  TRn  [r]/  :  '...'  "..." (a doubled quote stands for one)  nH...
//   [r](...)  kP (k an optionally signed number, also 0; "1PE13.5" and "1P,E13.5" alike)
// Items are separated by commas; the comma may be left out where the items are still
// apart ("(1X'abc'I3)"). A repeat count or width of 0, a missing width or decimal count,
// an unknown letter, an unclosed group or literal, and an empty item are format errors.

#include <algorithm>
#include <map>
#include <mutex>

#include "rt/format_impl.h"

namespace rt {

Format::Format() = default;
Format::~Format() = default;
Format::Format(const Format&) = default;
Format& Format::operator=(const Format&) = default;
Format::Format(Format&&) noexcept = default;
Format& Format::operator=(Format&&) noexcept = default;

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  Status run(Format::Program& p) {
    p.text = std::string(s_);
    prog_ = &p;
    skip_blanks();
    if (i_ >= s_.size() || s_[i_] != '(') return error("format must begin with '('");
    ++i_;
    bool has_data = false;
    std::uint64_t cost = 0;
    std::size_t last_group = SIZE_MAX;
    if (Status s = list(0, has_data, cost, &last_group); !s) return s;
    Op end;
    end.kind = OpKind::End;
    p.ops.push_back(end);
    p.any_data = has_data;
    p.reversion = last_group == SIZE_MAX ? 0 : last_group;
    p.reversion_has_data = false;
    for (std::size_t k = p.reversion; k < p.ops.size(); ++k)
      if (is_data(p.ops[k].kind)) p.reversion_has_data = true;
    return {};
  }

 private:
  Status error(const std::string& what) const {
    return Status::fail(IOS_FORMAT, "format " + std::string(s_) + ": " + what + " at column " +
                                        std::to_string(std::min(i_, s_.size()) + 1));
  }
  void skip_blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  int peek() {
    skip_blanks();
    return i_ < s_.size() ? static_cast<unsigned char>(s_[i_]) : -1;
  }
  static bool is_digit(int c) { return c >= '0' && c <= '9'; }
  static int upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

  // Reads an unsigned number (blanks between digits ignored); `out` is left alone when
  // there is none.
  Status number(std::int32_t& out, bool& present) {
    present = false;
    std::int64_t v = 0;
    while (is_digit(peek())) {
      present = true;
      v = v * 10 + (s_[i_] - '0');
      if (v > kMaxNumber) return error("number too large");
      ++i_;
    }
    if (present) out = static_cast<std::int32_t>(v);
    return {};
  }
  Status required(std::int32_t& out, const char* what, std::int32_t min) {
    bool present = false;
    if (Status s = number(out, present); !s) return s;
    if (!present) return error(std::string("missing ") + what);
    if (out < min) return error(std::string(what) + " must not be 0");
    return {};
  }

  static Op make(OpKind k) {
    Op op;
    op.kind = k;
    return op;
  }

  static std::uint64_t mul_sat(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > (kMaxIdleSteps + 1) / a) return kMaxIdleSteps + 1;
    return std::min<std::uint64_t>(a * b, kMaxIdleSteps + 1);
  }

  Status literal(char q, std::size_t col) {
    ++i_;  // opening quote
    Op op = make(OpKind::Literal);
    op.lit_off = static_cast<std::uint32_t>(prog_->literals.size());
    for (;;) {
      if (i_ >= s_.size()) {
        i_ = col;
        return error("literal not closed");
      }
      char c = s_[i_++];
      if (c == q) {
        if (i_ < s_.size() && s_[i_] == q) {
          prog_->literals.push_back(q);
          ++i_;
          continue;
        }
        break;
      }
      prog_->literals.push_back(c);
    }
    op.lit_len = static_cast<std::uint32_t>(prog_->literals.size() - op.lit_off);
    prog_->ops.push_back(op);
    return {};
  }

  // Parses items up to the ")" that closes the list at `depth`.
  Status list(int depth, bool& has_data, std::uint64_t& cost, std::size_t* last_group) {
    bool need_item = false;  // after a comma
    bool first = true;
    for (;;) {
      int c = peek();
      if (c < 0) return error(depth == 0 ? "missing ')'" : "group not closed");
      if (c == ')') {
        if (need_item) return error("item missing after ','");
        ++i_;
        return {};
      }
      if (c == ',') {
        if (first || need_item) return error("empty item");
        need_item = true;
        ++i_;
        continue;
      }
      need_item = false;
      first = false;
      if (Status s = item(depth, has_data, cost, last_group); !s) return s;
      if (cost > kMaxIdleSteps) cost = kMaxIdleSteps + 1;
    }
  }

  Status item(int depth, bool& has_data, std::uint64_t& cost, std::size_t* last_group) {
    const std::size_t col = i_;
    std::int32_t rep = 1;
    bool has_rep = false;
    int sign = 0;
    if (peek() == '-' || peek() == '+') {
      sign = s_[i_] == '-' ? -1 : 1;
      ++i_;
    }
    if (Status s = number(rep, has_rep); !s) return s;
    if (upper(peek()) == 'P') return scale(rep, has_rep, sign, cost);
    if (sign != 0) return error("sign without a scale factor");
    if (has_rep && rep == 0) return error("repeat count 0");
    int c = peek();
    if (c < 0) return error("missing ')'");
    if (c == '(') {
      if (depth + 1 >= kMaxDepth) return error("groups nested too deeply");
      ++i_;
      const std::size_t open = prog_->ops.size();
      Op op = make(OpKind::Open);
      op.repeat = rep;
      prog_->ops.push_back(op);
      bool inner_data = false;
      std::uint64_t inner_cost = 0;
      if (Status s = list(depth + 1, inner_data, inner_cost, nullptr); !s) return s;
      if (prog_->ops.size() == open + 1) {
        i_ = col;
        return error("empty group");
      }
      Op close = make(OpKind::Close);
      close.link = static_cast<std::uint32_t>(open);
      prog_->ops[open].link = static_cast<std::uint32_t>(prog_->ops.size());
      prog_->ops.push_back(close);
      if (inner_data) {
        has_data = true;
        cost += inner_cost + 2;
      } else {
        const std::uint64_t total = mul_sat(inner_cost + 2, static_cast<std::uint64_t>(rep));
        if (total > kMaxIdleSteps) {
          i_ = col;
          return error("group without data edit descriptor repeats too often");
        }
        cost += total;
      }
      if (last_group) *last_group = open;
      return {};
    }
    if (c == '\'' || c == '"') {
      if (has_rep) return error("repeat count before a literal");
      ++cost;
      return literal(static_cast<char>(c), i_);
    }
    if (c == '/') {
      ++i_;
      Op op = make(OpKind::Slash);
      op.repeat = rep;
      prog_->ops.push_back(op);
      cost += static_cast<std::uint64_t>(rep);
      return {};
    }
    if (c == ':') {
      if (has_rep) return error("repeat count before ':'");
      ++i_;
      prog_->ops.push_back(make(OpKind::Colon));
      ++cost;
      return {};
    }
    ++i_;
    const int letter = upper(c);
    Op op = make(OpKind::End);
    op.repeat = rep;
    switch (letter) {
      case 'H': {
        if (!has_rep) return error("Hollerith literal without a length");
        if (s_.size() - i_ < static_cast<std::size_t>(rep)) return error("Hollerith literal cut off");
        op.kind = OpKind::Literal;
        op.repeat = 1;
        op.lit_off = static_cast<std::uint32_t>(prog_->literals.size());
        op.lit_len = static_cast<std::uint32_t>(rep);
        prog_->literals.append(s_.substr(i_, static_cast<std::size_t>(rep)));
        i_ += static_cast<std::size_t>(rep);
        prog_->ops.push_back(op);
        ++cost;
        return {};
      }
      case 'X':
        op.kind = OpKind::Skip;
        op.w = rep;
        op.repeat = 1;
        prog_->ops.push_back(op);
        ++cost;
        return {};
      case 'T': {
        if (has_rep) return error("repeat count before T");
        int n = upper(peek());
        op.kind = OpKind::Tab;
        if (n == 'L' || n == 'R') {
          ++i_;
          op.kind = n == 'L' ? OpKind::TabLeft : OpKind::Skip;
        }
        if (Status s = required(op.w, "position", 1); !s) return s;
        prog_->ops.push_back(op);
        ++cost;
        return {};
      }
      case 'I':
        op.kind = OpKind::Int;
        if (Status s = required(op.w, "field width", 1); !s) return s;
        if (peek() == '.') {
          ++i_;
          if (Status s = required(op.d, "minimum digits", 0); !s) return s;
          if (op.d > op.w) return error("more minimum digits than the field width");
        }
        break;
      case 'F':
      case 'E':
      case 'G':
        op.kind = letter == 'F' ? OpKind::Fixed : letter == 'E' ? OpKind::Exp : OpKind::Gen;
        if (Status s = required(op.w, "field width", 1); !s) return s;
        if (peek() != '.') return error("missing '.' and decimals");
        ++i_;
        if (Status s = required(op.d, "decimals", 0); !s) return s;
        if (letter != 'F' && upper(peek()) == 'E') {
          ++i_;
          if (Status s = required(op.e, "exponent digits", 1); !s) return s;
        }
        break;
      case 'L':
        op.kind = OpKind::Logical;
        if (Status s = required(op.w, "field width", 1); !s) return s;
        break;
      case 'A': {
        op.kind = OpKind::Alpha;
        bool present = false;
        if (Status s = number(op.w, present); !s) return s;
        if (present && op.w == 0) return error("field width must not be 0");
        break;
      }
      default:
        --i_;
        return error(std::string("unknown edit descriptor '") + static_cast<char>(c) + "'");
    }
    has_data = true;
    ++cost;
    prog_->ops.push_back(op);
    return {};
  }

  // kP: the number before the P is the scale factor itself, not a repeat count.
  Status scale(std::int32_t k, bool present, int sign, std::uint64_t& cost) {
    if (!present) return error("scale factor without a number");
    ++i_;  // the P
    Op op = make(OpKind::Scale);
    op.w = sign < 0 ? -k : k;
    prog_->ops.push_back(op);
    ++cost;
    return {};
  }

  std::string_view s_;
  std::size_t i_ = 0;
  Format::Program* prog_ = nullptr;
};

}  // namespace

Status Format::parse(std::string_view text, Format& out) {
  auto p = std::make_shared<Program>();
  Parser parser(text);
  if (Status s = parser.run(*p); !s) return s;
  out.prog_ = std::move(p);
  return {};
}

// Callers pass the same few format texts again and again; the parsed programs are kept in
// a small map shared by all threads. When it is full it is emptied (formats built at run
// time, e.g. from a field length, can be many).
Status cached_format(std::string_view text, Format& out) {
  static std::mutex mu;
  static std::map<std::string, Format, std::less<>> cache;
  constexpr std::size_t kMaxCached = 512;
  {
    std::lock_guard<std::mutex> lock(mu);
    auto it = cache.find(text);
    if (it != cache.end()) {
      out = it->second;
      return {};
    }
  }
  Format f;
  if (Status s = Format::parse(text, f); !s) return s;
  std::lock_guard<std::mutex> lock(mu);
  if (cache.size() >= kMaxCached) cache.clear();
  cache.emplace(std::string(text), f);
  out = std::move(f);
  return {};
}

std::string describe(const Op& op) {
  auto num = [](std::int32_t v) { return std::to_string(v); };
  switch (op.kind) {
    case OpKind::Int: return "I" + num(op.w) + (op.d >= 0 ? "." + num(op.d) : "");
    case OpKind::Fixed: return "F" + num(op.w) + "." + num(op.d);
    case OpKind::Exp:
    case OpKind::Gen:
      return std::string(op.kind == OpKind::Exp ? "E" : "G") + num(op.w) + "." + num(op.d) +
             (op.e > 0 ? "E" + num(op.e) : "");
    case OpKind::Logical: return "L" + num(op.w);
    case OpKind::Alpha: return op.w > 0 ? "A" + num(op.w) : "A";
    default: return "edit descriptor";
  }
}

bool edit_kind(const Op& op, const Item& it, OpKind& k) {
  k = op.kind;
  if (k == OpKind::Gen && !is_real(it.kind))
    k = is_integer(it.kind) ? OpKind::Int : it.kind == ItemKind::Logical ? OpKind::Logical : OpKind::Alpha;
  return (k == OpKind::Int && is_integer(it.kind)) ||
         ((k == OpKind::Fixed || k == OpKind::Exp || k == OpKind::Gen) && is_real(it.kind)) ||
         (k == OpKind::Logical && it.kind == ItemKind::Logical) ||
         (k == OpKind::Alpha && it.kind == ItemKind::Text);
}

Status mismatch(const Format::Program& p, const Op& op, const Item& it) {
  return Status::fail(IOS_CONVERSION,
                      "format " + p.text + ": " + describe(op) + " does not fit a " + kind_name(it.kind) + " item");
}

const char* kind_name(ItemKind k) {
  switch (k) {
    case ItemKind::Int8:
    case ItemKind::Int16:
    case ItemKind::Int32:
    case ItemKind::Int64: return "INTEGER";
    case ItemKind::Float:
    case ItemKind::Double: return "REAL";
    case ItemKind::Logical: return "LOGICAL";
    case ItemKind::Text: return "CHARACTER";
  }
  return "?";
}

std::int64_t load_int(ItemKind k, const void* p) {
  switch (k) {
    case ItemKind::Int8: {
      std::int8_t v;
      std::memcpy(&v, p, 1);
      return v;
    }
    case ItemKind::Int16: {
      std::int16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    case ItemKind::Int32: {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    default: {
      std::int64_t v;
      std::memcpy(&v, p, 8);
      return v;
    }
  }
}

bool store_int(ItemKind k, void* p, std::int64_t v) {
  switch (k) {
    case ItemKind::Int8: {
      if (v < INT8_MIN || v > INT8_MAX) return false;
      const auto x = static_cast<std::int8_t>(v);
      std::memcpy(p, &x, 1);
      return true;
    }
    case ItemKind::Int16: {
      if (v < INT16_MIN || v > INT16_MAX) return false;
      const auto x = static_cast<std::int16_t>(v);
      std::memcpy(p, &x, 2);
      return true;
    }
    case ItemKind::Int32: {
      if (v < INT32_MIN || v > INT32_MAX) return false;
      const auto x = static_cast<std::int32_t>(v);
      std::memcpy(p, &x, 4);
      return true;
    }
    default:
      std::memcpy(p, &v, 8);
      return true;
  }
}

// A logical element is a bool (length 1, the default) or a word of its length; any
// non-zero byte is true. Reading stores 1 or 0.
bool load_logical(const Item& it, const void* p) {
  const std::size_t n = ItemCursor::elem_size(it);
  if (n == 1) {
    unsigned char b;
    std::memcpy(&b, p, 1);
    return b != 0;
  }
  const auto* b = static_cast<const unsigned char*>(p);
  return std::any_of(b, b + n, [](unsigned char x) { return x != 0; });
}

void store_logical(const Item& it, void* p, bool v) {
  const std::size_t n = ItemCursor::elem_size(it);
  if (n == 1) {
    const bool b = v;
    std::memcpy(p, &b, 1);
    return;
  }
  std::memset(p, 0, n);
  if (v) static_cast<unsigned char*>(p)[0] = 1;
}

}  // namespace rt
