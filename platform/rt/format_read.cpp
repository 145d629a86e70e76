// Formatted input: the edit descriptors' conversions and the read interpreter.
//
// Conventions of the input conversions:
// - A record shorter than the format needs reads as if padded with blanks.
// - Numeric fields (I, F, E, G) ignore blanks wherever they stand; an all-blank field
//   reads as 0. A comma inside the field ends it early and the next field starts after
//   the comma ("12345," read with E20.0 is 12345).
// - Iw takes an optional sign and digits. A value too large for the element is an error.
// - Fw.d, Ew.d, Gw.d take [sign] digits [. digits] [exponent]; the exponent is E, D or Q
//   (either case) with an optional sign, or a sign alone ("1.5E3", "1.5D3", "1.5+3").
//   Without a decimal point the last d digits of the mantissa are decimals ("13 " with
//   F3.2 is 0.13); an explicit point overrides d. A field of only a sign and/or a point
//   is 0 (-0.0 with a minus sign); an exponent without a mantissa digit or without exponent
//   digits is an error.
//   A kP before the descriptor divides a field without an exponent by 10**k ("(2PF8.2)"
//   of "123.0" is 1.23); a field with an exponent is read as it stands.
//   The decimal value is rounded once to the element's precision (nearest); a value too
//   large is an error, one too small becomes 0.
// - Lw: optional blanks, an optional point, then T or F (either case); the rest of the
//   field is not looked at. Anything else, also an all-blank field, is an error.
// - Aw: with w at least the element's length the rightmost characters of the field are
//   taken, with a shorter w the field is taken and padded with blanks. A alone reads as
//   many characters as the element holds.
// - nX, TRn, Tn and TLn move the position; a literal is skipped over; "/" and a reversion
//   go to the next record. An end of file on any record is IOS_EOF.
// - Errors come back as IOS_CONVERSION with the field and its position in the message;
//   elements read before the error keep their new values.

#include <algorithm>
#include <charconv>

#include "rt/format_impl.h"

namespace rt {

namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

NumError parse_int(std::string_view field, std::int64_t& out) {
  std::uint64_t v = 0;
  bool neg = false;
  bool any = false;
  bool sign_ok = true;
  for (char c : field) {
    if (blank(c)) continue;
    if (sign_ok && (c == '+' || c == '-')) {
      neg = c == '-';
      sign_ok = false;
      continue;
    }
    sign_ok = false;
    if (!digit(c)) return NumError::Syntax;
    any = true;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    if (v > static_cast<std::uint64_t>(INT64_MAX) + 1) return NumError::Range;
  }
  if (!any) {
    out = 0;
    return NumError::None;
  }
  if (!neg && v > static_cast<std::uint64_t>(INT64_MAX)) return NumError::Range;
  out = neg ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
  return NumError::None;
}

NumError parse_real(std::string_view field, int implied, bool as_float, double& out, int scale) {
  constexpr int kMaxDigits = 800;  // more than any double needs to round correctly
  char buf[kMaxDigits + 32];
  int nd = 0;
  long x = 0;  // value = digits x 10^x
  bool sticky = false;
  bool neg = false;
  bool any_digit = false;
  bool point = false;
  std::size_t i = 0;
  const std::size_t n = field.size();
  auto skip = [&] {
    while (i < n && blank(field[i])) ++i;
  };
  skip();
  if (i < n && (field[i] == '+' || field[i] == '-')) {
    neg = field[i] == '-';
    ++i;
  }
  for (;; ++i) {
    skip();
    if (i >= n) break;
    const char c = field[i];
    if (c == '.') {
      if (point) return NumError::Syntax;
      point = true;
      continue;
    }
    if (!digit(c)) break;
    any_digit = true;
    if (nd == 0 && c == '0') {
      if (point) --x;
      continue;
    }
    if (nd < kMaxDigits) {
      buf[nd++] = c;
      if (point) --x;
    } else {
      if (c != '0') sticky = true;
      if (!point) ++x;
    }
  }
  if (!point) x -= implied;
  skip();
  if (i >= n) x -= scale;  // no exponent: the scale factor divides by 10**k
  if (i < n) {
    char c = field[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
      ++i;
      skip();
    } else if (c != '+' && c != '-') {
      return NumError::Syntax;
    }
    if (!any_digit) return NumError::Syntax;
    bool eneg = false;
    if (i < n && (field[i] == '+' || field[i] == '-')) {
      eneg = field[i] == '-';
      ++i;
    }
    long ev = 0;
    bool edig = false;
    for (; i < n; ++i) {
      c = field[i];
      if (blank(c)) continue;
      if (!digit(c)) return NumError::Syntax;
      edig = true;
      if (ev < 100000) ev = ev * 10 + (c - '0');
    }
    if (!edig) return NumError::Syntax;
    x += eneg ? -ev : ev;
  }
  if (nd == 0) {
    out = neg ? -0.0 : 0.0;
    return NumError::None;
  }
  if (sticky) buf[nd++] = '1', --x;
  char* p = buf + nd;
  *p++ = 'e';
  x = std::clamp(x, -100000L, 100000L);
  p = std::to_chars(p, buf + sizeof buf, x).ptr;
  double v = 0;
  if (as_float) {
    float f = 0;
    const auto r = std::from_chars(buf, p, f);
    if (r.ec == std::errc::result_out_of_range) {
      if (x + nd > 0) return NumError::Range;
      f = 0;
    } else if (r.ec != std::errc()) {
      return NumError::Syntax;
    }
    v = static_cast<double>(f);
  } else {
    const auto r = std::from_chars(buf, p, v);
    if (r.ec == std::errc::result_out_of_range) {
      if (x + nd > 0) return NumError::Range;
      v = 0;
    } else if (r.ec != std::errc()) {
      return NumError::Syntax;
    }
  }
  out = neg ? -v : v;
  return NumError::None;
}

namespace {

class Reader {
 public:
  explicit Reader(const RecordSource& src) : src_(src) {}

  Status start() { return fetch(); }
  Status finish() { return {}; }
  Status next_record() { return fetch(); }

  Status control(const Format::Program&, const Op& op) {
    switch (op.kind) {
      case OpKind::Literal: pos_ += op.lit_len; break;
      case OpKind::Skip: pos_ += static_cast<std::size_t>(op.w); break;
      case OpKind::Tab: pos_ = static_cast<std::size_t>(op.w) - 1; break;
      case OpKind::TabLeft:
        pos_ = pos_ > static_cast<std::size_t>(op.w) ? pos_ - static_cast<std::size_t>(op.w) : 0;
        break;
      case OpKind::Scale: scale_ = op.w; break;
      default: break;
    }
    return {};
  }

  Status data(const Format::Program& p, const Op& op, const Item& it, void* ptr) {
    OpKind k;
    if (!edit_kind(op, it, k)) return mismatch(p, op, it);
    if (k == OpKind::Alpha) {
      read_alpha(op.w == 0 ? it.len : static_cast<std::size_t>(op.w), it.len, static_cast<char*>(ptr));
      return {};
    }
    const std::size_t col = pos_;
    const std::string_view f = numeric_field(static_cast<std::size_t>(op.w));
    switch (k) {
      case OpKind::Int: {
        std::int64_t v = 0;
        const NumError e = parse_int(f, v);
        if (e == NumError::None && store_int(it.kind, ptr, v)) return {};
        return bad(op, f, col, e == NumError::Syntax ? "is not an integer" : "is too large for the item");
      }
      case OpKind::Logical: {
        std::size_t i = 0;
        while (i < f.size() && blank(f[i])) ++i;
        if (i < f.size() && f[i] == '.') ++i;
        const char c = i < f.size() ? f[i] : ' ';
        if (c == 'T' || c == 't' || c == 'F' || c == 'f') {
          store_logical(it, ptr, c == 'T' || c == 't');
          return {};
        }
        return bad(op, f, col, "is not a logical value");
      }
      default: {
        double v = 0;
        const bool single = it.kind == ItemKind::Float;
        const NumError e = parse_real(f, op.d, single, v, scale_);
        if (e != NumError::None)
          return bad(op, f, col, e == NumError::Syntax ? "is not a number" : "is too large for the item");
        if (single) {
          const auto fv = static_cast<float>(v);
          std::memcpy(ptr, &fv, 4);
        } else {
          std::memcpy(ptr, &v, 8);
        }
        return {};
      }
    }
  }

 private:
  Status fetch() {
    rec_.clear();
    Status s = src_(rec_);
    if (s.eof()) {
      if (s.message.empty()) s.message = "end of file";
      return s;
    }
    if (!s) return s;
    pos_ = 0;
    ++recno_;
    return {};
  }

  // The characters of a numeric field of width w at the position (the part inside the
  // record; what lies past its end is blank). A comma ends the field early.
  std::string_view numeric_field(std::size_t w) {
    const std::size_t start = std::min(pos_, rec_.size());
    const std::size_t end = std::min(pos_ + w, rec_.size());
    std::string_view f(rec_.data() + start, end - start);
    const std::size_t comma = f.find(',');
    if (comma != std::string_view::npos) {
      pos_ = start + comma + 1;
      return f.substr(0, comma);
    }
    pos_ += w;
    return f;
  }

  char at(std::size_t i) const { return i < rec_.size() ? rec_[i] : ' '; }

  void read_alpha(std::size_t w, std::size_t len, char* dst) {
    if (w >= len) {
      const std::size_t from = pos_ + (w - len);
      for (std::size_t i = 0; i < len; ++i) dst[i] = at(from + i);
    } else {
      for (std::size_t i = 0; i < w; ++i) dst[i] = at(pos_ + i);
      std::memset(dst + w, ' ', len - w);
    }
    pos_ += w;
  }

  Status bad(const Op& op, std::string_view f, std::size_t col, const char* what) const {
    return Status::fail(IOS_CONVERSION, "conversion error: field '" + std::string(f) + "' (" +
                                            describe(op) + ", record " + std::to_string(recno_) +
                                            ", column " + std::to_string(col + 1) + ") " + what);
  }

  const RecordSource& src_;
  std::string rec_;
  std::size_t pos_ = 0;
  long recno_ = 0;
  int scale_ = 0;  // of the last kP
};

}  // namespace

Status format_read(const Format& fmt, std::span<const Item> items, const RecordSource& src) {
  if (fmt.empty()) return Status::fail(IOS_FORMAT, "format not parsed");
  Reader r(src);
  if (Status s = r.start(); !s) return s;
  return run_format(fmt.program(), items, r);
}

Status format_read(std::string_view fmt, std::span<const Item> items, const RecordSource& src) {
  Format f;
  if (Status s = cached_format(fmt, f); !s) return s;
  return format_read(f, items, src);
}

}  // namespace rt
