// The parsed form of a format and the interpreter that walks it.
//
// Private to the format engine (format*.cpp, internal.cpp).
//
// A format is a flat program of operations. A group "n(...)" becomes an Open operation
// (with its repeat count and the index of its Close) and a Close operation (with the index
// of its Open). The outer parentheses are not operations; the program ends with End.
//
// The interpreter follows the run-time's rules:
// - Non-data operations (literals, positioning, "/") are executed as they come.
// - A data edit descriptor takes the next list element; when the list is exhausted the
//   transfer ends at the next data edit descriptor, at a ":" or at the end of the format.
// - Reversion: when the end of the format is reached and elements remain, the current
//   record ends and interpretation continues at the last top-level group (with its repeat
//   count), or at the start of the format when it has no group.
// - Termination is guaranteed: the parser refuses groups without data edit descriptors
//   whose full expansion exceeds kMaxIdleSteps operations, and a reversion part without a
//   data edit descriptor is an error once elements remain. Every other loop consumes an
//   element.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/format.h"
#include "rt/io_item.h"

namespace rt {

enum class OpKind : std::uint8_t {
  Open,      // "n(": repeat, link = index of the Close
  Close,     // ")": link = index of the Open
  End,       // the outer ")"
  Int,       // Iw, Iw.m (d = m, -1 without)
  Fixed,     // Fw.d
  Exp,       // Ew.d, Ew.dEe (e = 0 without)
  Gen,       // Gw.d, Gw.dEe
  Logical,   // Lw
  Alpha,     // A, Aw (w = 0 without: the element's length)
  Literal,   // '...', "...", nH...: lit_off / lit_len into Program::literals
  Skip,      // nX and TRn: w = n
  Tab,       // Tn: w = n (1-based column)
  TabLeft,   // TLn: w = n
  Slash,     // "/" repeated `repeat` times
  Colon,     // ":"
  Scale,     // kP: w = k (signed), the scale factor of the F, E and G descriptors after it
};

inline bool is_data(OpKind k) {
  return k == OpKind::Int || k == OpKind::Fixed || k == OpKind::Exp || k == OpKind::Gen ||
         k == OpKind::Logical || k == OpKind::Alpha;
}

struct Op {
  OpKind kind = OpKind::End;
  std::int32_t repeat = 1;
  std::int32_t w = 0;
  std::int32_t d = -1;
  std::int32_t e = 0;
  std::uint32_t lit_off = 0;
  std::uint32_t lit_len = 0;
  std::uint32_t link = 0;
};

// Limits of a format. Numbers (repeat counts, widths) above kMaxNumber are refused, as are
// groups nested deeper than kMaxDepth.
inline constexpr std::int32_t kMaxNumber = 65535;
inline constexpr int kMaxDepth = 32;
inline constexpr std::uint64_t kMaxIdleSteps = 1u << 16;
// Longest record a formatted write builds.
inline constexpr std::size_t kMaxRecord = 1u << 20;

struct Format::Program {
  std::string text;      // the format as given (for messages)
  std::vector<Op> ops;   // ends with End
  std::string literals;  // the characters of all literals
  std::size_t reversion = 0;
  bool reversion_has_data = false;
  bool any_data = false;
};

// Describes an operation for messages, e.g. "I5", "F7.3", "A".
std::string describe(const Op& op);

// Walks the list elements of the items.
class ItemCursor {
 public:
  explicit ItemCursor(std::span<const Item> items) : items_(items) { skip_empty(); }
  bool done() const { return i_ >= items_.size(); }
  const Item& item() const { return items_[i_]; }
  std::size_t element() const { return k_; }
  // Address of the current element.
  void* ptr() const {
    const Item& it = items_[i_];
    return static_cast<char*>(it.ptr) + k_ * elem_size(it);
  }
  void next() {
    if (++k_ >= items_[i_].count) {
      k_ = 0;
      ++i_;
      skip_empty();
    }
  }
  // Bytes of one element in memory (a logical is a bool unless its length says otherwise).
  static std::size_t elem_size(const Item& it) {
    static constexpr std::size_t kNumberSize[] = {1, 2, 4, 8, 4, 8};  // Int8 ... Double
    if (it.kind == ItemKind::Text) return it.len;
    if (it.kind == ItemKind::Logical) return it.len == 0 ? 1 : it.len;
    const auto k = static_cast<std::size_t>(it.kind);
    return k < std::size(kNumberSize) ? kNumberSize[k] : 1;
  }

 private:
  void skip_empty() {
    while (i_ < items_.size() && items_[i_].count == 0) ++i_;
  }
  std::span<const Item> items_;
  std::size_t i_ = 0;
  std::size_t k_ = 0;
};

// Element access by kind.
inline bool is_integer(ItemKind k) {
  return k == ItemKind::Int8 || k == ItemKind::Int16 || k == ItemKind::Int32 || k == ItemKind::Int64;
}
inline bool is_real(ItemKind k) { return k == ItemKind::Float || k == ItemKind::Double; }
const char* kind_name(ItemKind k);
// The conversion an element gets from a data edit descriptor: G takes the form that fits
// the element's kind (I, L or A; F/E for reals). False when the descriptor does not fit.
bool edit_kind(const Op& op, const Item& it, OpKind& k);
// The status for a descriptor that does not fit its element.
Status mismatch(const Format::Program& p, const Op& op, const Item& it);

std::int64_t load_int(ItemKind k, const void* p);
// Stores `v` into an integer element; false when it does not fit the element's type.
bool store_int(ItemKind k, void* p, std::int64_t v);
bool load_logical(const Item& it, const void* p);
void store_logical(const Item& it, void* p, bool v);

// Number conversion shared by the formatted and the list-directed transfers.
enum class NumError { None, Syntax, Range };
// Parses an integer field; blanks are ignored, all blanks give 0.
NumError parse_int(std::string_view field, std::int64_t& out);
// Parses a real field; blanks are ignored, all blanks give 0. Without a decimal point the
// last `implied` digits of the mantissa are decimals. `as_float` rounds once, straight to
// single precision.
// A field without an exponent is divided by 10**scale (the scale factor kP on input).
NumError parse_real(std::string_view field, int implied, bool as_float, double& out, int scale = 0);

// The decimal form of a double: value = 0.d1 d2 ... dn x 10^exp10 (d1 != 0), n == 0 for 0.
struct Decimal {
  char buf[1600];
  char* dig = buf;
  int n = 0;
  int exp10 = 0;
  bool neg = false;
  bool nan = false;
  bool inf = false;
  char digit(long i) const { return (i >= 0 && i < n) ? dig[i] : '0'; }
};
// Exact decimal expansion of `x`.
void decompose(double x, Decimal& out);
// Rounds half away from zero to `k` significant digits (k <= 0 keeps nothing or one).
void round_sig(Decimal& dc, long k);

// Output conversions into a field of `w` characters at `f`. `scale` is the scale factor
// k of a preceding kP (0 without).
void put_int(char* f, int w, int m, std::int64_t v);
void put_fixed(char* f, int w, int d, double x, int scale = 0);
void put_exp(char* f, int w, int d, int e, double x, int scale = 0);
void put_gen(char* f, int w, int d, int e, double x, int scale = 0);

template <class Handler>
Status run_format(const Format::Program& p, std::span<const Item> items, Handler& h) {
  ItemCursor cur(items);
  struct Frame {
    std::size_t open;
    std::int32_t left;
  };
  Frame stack[kMaxDepth + 1];
  int sp = 0;
  std::size_t pc = 0;
  for (;;) {
    const Op& op = p.ops[pc];
    switch (op.kind) {
      case OpKind::Open:
        stack[sp++] = {pc, op.repeat};
        ++pc;
        break;
      case OpKind::Close:
        if (--stack[sp - 1].left > 0) {
          pc = stack[sp - 1].open + 1;
        } else {
          --sp;
          ++pc;
        }
        break;
      case OpKind::End:
        if (cur.done()) return h.finish();
        if (!p.reversion_has_data)
          return Status::fail(IOS_FORMAT, "format " + p.text +
                                              ": no data edit descriptor for the remaining items");
        if (Status s = h.next_record(); !s) return s;
        pc = p.reversion;
        sp = 0;
        break;
      case OpKind::Colon:
        if (cur.done()) return h.finish();
        ++pc;
        break;
      case OpKind::Slash:
        for (std::int32_t r = 0; r < op.repeat; ++r)
          if (Status s = h.next_record(); !s) return s;
        ++pc;
        break;
      case OpKind::Literal:
      case OpKind::Skip:
      case OpKind::Tab:
      case OpKind::TabLeft:
      case OpKind::Scale:
        if (Status s = h.control(p, op); !s) return s;
        ++pc;
        break;
      default:
        for (std::int32_t r = 0; r < op.repeat; ++r) {
          if (cur.done()) return h.finish();
          if (Status s = h.data(p, op, cur.item(), cur.ptr()); !s) return s;
          cur.next();
        }
        ++pc;
        break;
    }
  }
}

// The run of a formatted write hands each finished record to a sink.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual Status put(std::string_view record) = 0;
};

// Formatted write into `sink`; records longer than `max_record` are an error.
Status write_records(const Format& fmt, std::span<const Item> items, RecordSink& sink,
                     std::size_t max_record);

// The cached parse of a format text.
Status cached_format(std::string_view text, Format& out);

}  // namespace rt
