// Formatted output: the edit descriptors' conversions and the write interpreter.
//
// Conventions of the output conversions:
// - Numbers are right-aligned in their field; a value that does not fit fills the whole
//   field with asterisks (also a negative number in I1).
// - Real values are converted from their exact binary value (a REAL element is widened to
//   double, which is exact) and rounded half away from zero: 0.125 in F4.2 is "0.13",
//   the REAL 0.1 in F12.9 is " 0.100000001".
// - Negative zero: a value that rounds to zero in its field is written without a minus
//   sign ("-0.0001" in F6.3 is " 0.000", -0.0 in E11.3 is "  0.000E+00").
// - Fw.d writes the zero before the decimal point when the field has room for it
//   ("  0.000" for 0 in F7.3) and leaves it out otherwise (".500" for 0.5 in F4.3).
// - Ew.d writes 0.d1d2...ddE+xx with the leading zero when the field has room; exponents
//   above 99 in magnitude drop the letter ("0.100+151"); Ew.dEe writes e exponent digits.
//   Ew.0 and Gw.0 of a real cannot be written (a format error status).
// - kP before F writes the value times 10**k; before E (and G when it takes the E form) it
//   moves k digits before the point and lowers the exponent by k: "(1PE13.5)" of
//   10240000.0 is "  1.02400E+07", "(-1PE12.4)" of 0.5 is "  0.0500E+01". A k that leaves
//   no significant digit (k <= -d or k >= d + 2) fills the field with asterisks.
// - Gw.d: the value is rounded to d significant digits; when the result lies in
//   0.1 <= |x| < 10**d it is written in F form with d significant digits followed by 4
//   blanks (e + 2 with Ee), else in E form. Zero is written as F(w-4).(d-1) and 4 blanks.
//   G of an integer, logical or text element is I, L or A of the same width.
// - Infinity and NaN (they can only come from a file) are written as "Infinity", "Inf"
//   or "NaN" with a sign where negative, asterisks when the field is too narrow.
// - Aw of a shorter text writes it right-justified after blanks, a longer one is cut
//   after w characters; A alone writes the text with its length.
// - Lw writes T or F right-justified.
// - nX, TRn, Tn and TLn only move the position. Positions skipped and then written after
//   are blanks; positioning alone does not lengthen the record ("(I5,5X)" of 5 is "    5").
// - Literals are written as they stand; "/" ends the record and starts the next.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "rt/format_impl.h"

namespace rt {

void decompose(double x, Decimal& out) {
  out.neg = std::signbit(x);
  out.nan = std::isnan(x);
  out.inf = std::isinf(x);
  out.n = 0;
  out.exp10 = 0;
  out.dig = out.buf;
  if (out.nan || out.inf || x == 0) return;
  const double ax = std::fabs(x);
  // The exact expansion of a double has as many decimals as it has binary fraction digits.
  int e2 = 0;
  const double m = std::frexp(ax, &e2);
  const auto mant = static_cast<std::uint64_t>(std::ldexp(m, 53));
  const int low = e2 - 53 + std::countr_zero(mant);
  const int decimals = low < 0 ? -low : 0;
  char tmp[sizeof out.buf];
  const auto r = std::to_chars(tmp, tmp + sizeof tmp, ax, std::chars_format::fixed, decimals);
  // Digits without the point; leading zeros dropped.
  int point = static_cast<int>(r.ptr - tmp);
  int k = 0;
  for (char* p = tmp; p < r.ptr; ++p) {
    if (*p == '.') {
      point = static_cast<int>(p - tmp);
      continue;
    }
    out.buf[k++] = *p;
  }
  int z = 0;
  while (z < k && out.buf[z] == '0') ++z;
  out.dig = out.buf + z;
  out.n = k - z;
  out.exp10 = point - z;
  while (out.n > 0 && out.dig[out.n - 1] == '0') --out.n;
  if (out.n == 0) out.exp10 = 0;
}

void round_sig(Decimal& dc, long k) {
  if (dc.n <= k) return;
  if (k < 0) {
    dc.n = 0;
    dc.exp10 = 0;
    return;
  }
  const bool up = dc.dig[k] >= '5';
  long n = k;
  if (up) {
    long i = k - 1;
    while (i >= 0 && dc.dig[i] == '9') --i;
    if (i < 0) {
      dc.dig[0] = '1';
      n = 1;
      ++dc.exp10;
    } else {
      ++dc.dig[i];
      n = i + 1;
    }
  }
  while (n > 0 && dc.dig[n - 1] == '0') --n;
  dc.n = static_cast<int>(n);
  if (dc.n == 0) dc.exp10 = 0;
}

namespace {

void stars(char* f, int w) { std::memset(f, '*', static_cast<std::size_t>(w)); }

// Right-aligns `s` in the field.
void right(char* f, int w, std::string_view s) {
  const auto n = static_cast<int>(s.size());
  std::memset(f, ' ', static_cast<std::size_t>(w - n));
  std::memcpy(f + (w - n), s.data(), s.size());
}

bool put_special(char* f, int w, const Decimal& dc) {
  if (!dc.nan && !dc.inf) return false;
  if (dc.nan) {
    if (w < 3) return stars(f, w), true;
    right(f, w, "NaN");
    return true;
  }
  const char* names[] = {"Infinity", "Inf"};
  for (const char* nm : names) {
    std::string s = std::string(dc.neg ? "-" : "") + nm;
    if (static_cast<int>(s.size()) <= w) {
      right(f, w, s);
      return true;
    }
  }
  stars(f, w);
  return true;
}

// F form of an already rounded decimal.
void fixed_form(char* f, int w, int d, const Decimal& dc) {
  const bool neg = dc.neg && dc.n > 0;
  const int int_digits = dc.exp10 > 0 ? dc.exp10 : 0;
  const long full = (neg ? 1 : 0) + std::max(int_digits, 1) + 1 + d;
  bool zero_lead = int_digits == 0;
  if (full > w) {
    if (!(zero_lead && d > 0 && full - 1 <= w)) return stars(f, w);
    zero_lead = false;
  }
  const long used = zero_lead ? full : (int_digits == 0 ? full - 1 : full);
  char* p = f;
  std::memset(p, ' ', static_cast<std::size_t>(w - used));
  p += w - used;
  if (neg) *p++ = '-';
  if (int_digits == 0) {
    if (zero_lead) *p++ = '0';
  } else {
    for (int i = 0; i < int_digits; ++i) *p++ = dc.digit(i);
  }
  *p++ = '.';
  for (int j = 1; j <= d; ++j) *p++ = dc.digit(static_cast<long>(dc.exp10) + j - 1);
}

// E form of a decimal already rounded to its significant digits, with the scale factor k
// (-d < k < d + 2): k <= 0 writes 0.(-k zeros)(d + k digits), k > 0 writes k digits before
// the point and d - k + 1 after it; the exponent is reduced by k.
void exp_form(char* f, int w, int d, int e, const Decimal& dc, int k) {
  const bool neg = dc.neg && dc.n > 0;
  const int x = dc.n > 0 ? dc.exp10 - k : 0;
  const int ax = x < 0 ? -x : x;
  // Exponent: "E" sign and e digits with Ee; without, "E" sign 2 digits, or sign 3 digits.
  const int exp_digits = e > 0 ? e : (ax <= 99 ? 2 : 3);
  const bool letter = e > 0 || ax <= 99;
  if (e > 0 && e < 6) {
    int limit = 1;
    for (int i = 0; i < e; ++i) limit *= 10;
    if (ax >= limit) return stars(f, w);
  } else if (e == 0 && ax > 999) {
    return stars(f, w);
  }
  const long exp_len = (letter ? 1 : 0) + 1 + exp_digits;
  // Both forms take d + 2 characters for the mantissa; only "0." can drop its zero.
  const long full = (neg ? 1 : 0) + 2 + d + exp_len;
  bool zero_lead = k <= 0;
  if (full > w) {
    if (!zero_lead || full - 1 > w) return stars(f, w);
    zero_lead = false;
  }
  const long used = zero_lead || k > 0 ? full : full - 1;
  char* p = f;
  std::memset(p, ' ', static_cast<std::size_t>(w - used));
  p += w - used;
  if (neg) *p++ = '-';
  if (k <= 0) {
    if (zero_lead) *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < -k; ++i) *p++ = '0';
    for (int i = 0; i < d + k; ++i) *p++ = dc.digit(i);
  } else {
    for (int i = 0; i < k; ++i) *p++ = dc.digit(i);
    *p++ = '.';
    for (int i = k; i <= d; ++i) *p++ = dc.digit(i);
  }
  if (letter) *p++ = 'E';
  *p++ = x < 0 ? '-' : '+';
  int rest = ax;
  for (int i = exp_digits - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
}

// E form of a value with the scale factor k; a k outside -d < k < d + 2 leaves no digit
// to write and fills the field with asterisks.
void scaled_exp(char* f, int w, int d, int e, Decimal& dc, int k) {
  if (k <= -d || k >= d + 2) return stars(f, w);
  if (dc.n > 0) round_sig(dc, k <= 0 ? d + k : d + 1);
  exp_form(f, w, d, e, dc, k);
}

}  // namespace

void put_int(char* f, int w, int m, std::int64_t v) {
  if (m == 0 && v == 0) {
    std::memset(f, ' ', static_cast<std::size_t>(w));
    return;
  }
  const std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, mag);
  const int n = static_cast<int>(r.ptr - digits);
  const int nd = std::max(n, m);
  const int need = nd + (v < 0 ? 1 : 0);
  if (need > w) return stars(f, w);
  char* p = f;
  std::memset(p, ' ', static_cast<std::size_t>(w - need));
  p += w - need;
  if (v < 0) *p++ = '-';
  for (int i = n; i < nd; ++i) *p++ = '0';
  std::memcpy(p, digits, static_cast<std::size_t>(n));
}

// The scale factor k writes x * 10**k (exactly: the decimal exponent moves).
void put_fixed(char* f, int w, int d, double x, int scale) {
  Decimal dc;
  decompose(x, dc);
  if (put_special(f, w, dc)) return;
  if (dc.n > 0) {
    dc.exp10 += scale;
    round_sig(dc, static_cast<long>(dc.exp10) + d);
  }
  fixed_form(f, w, d, dc);
}

void put_exp(char* f, int w, int d, int e, double x, int scale) {
  Decimal dc;
  decompose(x, dc);
  if (put_special(f, w, dc)) return;
  scaled_exp(f, w, d, e, dc, scale);
}

// The scale factor does not touch the F form of G; the E form takes it as Ew.d does.
void put_gen(char* f, int w, int d, int e, double x, int scale) {
  Decimal dc;
  decompose(x, dc);
  if (put_special(f, w, dc)) return;
  const int blanks = e > 0 ? e + 2 : 4;
  if (dc.n > 0) round_sig(dc, d);
  if (dc.n == 0 || (dc.exp10 >= 0 && dc.exp10 <= d)) {
    const int fw = w - blanks;
    if (fw < 1) return stars(f, w);
    const int fd = dc.n == 0 ? d - 1 : d - dc.exp10;
    fixed_form(f, fw, fd, dc);
    if (f[0] == '*') return stars(f, w);
    std::memset(f + fw, ' ', static_cast<std::size_t>(blanks));
    return;
  }
  if (scale != 0) decompose(x, dc);  // the E form rounds to its own number of digits
  scaled_exp(f, w, d, e, dc, scale);
}

namespace {

class Writer {
 public:
  Writer(RecordSink& sink, std::size_t max_record) : sink_(sink), max_(max_record) {}

  Status finish() { return sink_.put(rec_); }

  Status next_record() {
    if (Status s = sink_.put(rec_); !s) return s;
    rec_.clear();
    pos_ = 0;
    ++recno_;
    return {};
  }

  Status control(const Format::Program& p, const Op& op) {
    switch (op.kind) {
      case OpKind::Literal: {
        char* f = field(op.lit_len);
        if (!f) return too_long();
        std::memcpy(f, p.literals.data() + op.lit_off, op.lit_len);
        return {};
      }
      case OpKind::Skip: pos_ += static_cast<std::size_t>(op.w); return {};
      case OpKind::Tab: pos_ = static_cast<std::size_t>(op.w) - 1; return {};
      case OpKind::TabLeft:
        pos_ = pos_ > static_cast<std::size_t>(op.w) ? pos_ - static_cast<std::size_t>(op.w) : 0;
        return {};
      case OpKind::Scale: scale_ = op.w; return {};
      default: return {};
    }
  }

  Status data(const Format::Program& p, const Op& op, const Item& it, const void* ptr) {
    OpKind k;
    if (!edit_kind(op, it, k)) return mismatch(p, op, it);
    if ((k == OpKind::Exp || k == OpKind::Gen) && op.d == 0)
      return Status::fail(IOS_FORMAT, "format " + p.text + ": " + describe(op) +
                                          " cannot write a REAL value (no significant digit)");
    const int w = (k == OpKind::Alpha && op.w == 0) ? static_cast<int>(it.len) : op.w;
    char* f = field(static_cast<std::size_t>(w));
    if (!f) return too_long();
    switch (k) {
      case OpKind::Int: put_int(f, w, op.kind == OpKind::Int ? op.d : -1, load_int(it.kind, ptr)); break;
      case OpKind::Fixed: put_fixed(f, w, op.d, real(it, ptr), scale_); break;
      case OpKind::Exp: put_exp(f, w, op.d, op.e, real(it, ptr), scale_); break;
      case OpKind::Gen: put_gen(f, w, op.d, op.e, real(it, ptr), scale_); break;
      case OpKind::Logical:
        std::memset(f, ' ', static_cast<std::size_t>(w));
        f[w - 1] = load_logical(it, ptr) ? 'T' : 'F';
        break;
      default: {
        const auto len = static_cast<int>(it.len);
        const char* t = static_cast<const char*>(ptr);
        if (w >= len) {
          right(f, w, std::string_view(t, it.len));
        } else {
          std::memcpy(f, t, static_cast<std::size_t>(w));
        }
        break;
      }
    }
    return {};
  }

 private:
  static double real(const Item& it, const void* p) {
    if (it.kind == ItemKind::Float) {
      float v;
      std::memcpy(&v, p, 4);
      return static_cast<double>(v);
    }
    double v;
    std::memcpy(&v, p, 8);
    return v;
  }

  // The next `w` characters of the record at the position, blank-filled up to it.
  char* field(std::size_t w) {
    const std::size_t end = pos_ + w;
    if (end > max_) return nullptr;
    if (rec_.size() < end) rec_.resize(end, ' ');
    char* f = rec_.data() + pos_;
    pos_ = end;
    return f;
  }

  Status too_long() const {
    return Status::fail(IOS_RECORD_LONG, "record " + std::to_string(recno_) + " longer than " +
                                             std::to_string(max_) + " characters");
  }

  RecordSink& sink_;
  std::size_t max_;
  std::string rec_;
  std::size_t pos_ = 0;
  long recno_ = 1;
  int scale_ = 0;  // of the last kP
};

class VectorSink : public RecordSink {
 public:
  explicit VectorSink(std::vector<std::string>& out) : out_(out) {}
  Status put(std::string_view record) override {
    out_.emplace_back(record);
    return {};
  }

 private:
  std::vector<std::string>& out_;
};

}  // namespace

Status write_records(const Format& fmt, std::span<const Item> items, RecordSink& sink,
                     std::size_t max_record) {
  if (fmt.empty()) return Status::fail(IOS_FORMAT, "format not parsed");
  Writer w(sink, max_record);
  return run_format(fmt.program(), items, w);
}

// The records are appended only when the whole write succeeds.
Status format_write(const Format& fmt, std::span<const Item> items, std::vector<std::string>& records) {
  std::vector<std::string> out;
  VectorSink sink(out);
  if (Status s = write_records(fmt, items, sink, kMaxRecord); !s) return s;
  if (records.empty()) {
    records = std::move(out);
  } else {
    for (auto& r : out) records.push_back(std::move(r));
  }
  return {};
}

Status format_write(std::string_view fmt, std::span<const Item> items, std::vector<std::string>& records) {
  Format f;
  if (Status s = cached_format(fmt, f); !s) return s;
  return format_write(f, items, records);
}

}  // namespace rt
