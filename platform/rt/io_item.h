// Items of an input/output list and the status of a transfer.
//
// A read or write names its variables as a list of items; each item points at a variable
// (or an array of them) of one of the system's types. Statuses follow the run-time's rule:
// 0 success, negative for the end of a file, positive for an error; the message text says
// what went wrong, for the caller's box or log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/chars.h"

namespace rt {

// Transfer statuses. The numbers are our own; callers compare against these names.
enum IoStatus : int {
  IOS_OK = 0,
  IOS_EOF = -1,            // end of file reached on a read
  IOS_FORMAT = 1,          // the format string is malformed
  IOS_CONVERSION = 2,      // a field does not hold a value of the item's kind
  IOS_RECORD_SHORT = 3,    // an unformatted record holds fewer bytes than the list asks
  IOS_FRAMING = 4,         // an unformatted file's framing is broken or cut off
  IOS_PAST_END = 5,        // a direct-access record past the end of the file
  IOS_NOT_OPEN = 6,        // the unit is not open
  IOS_NOT_FOUND = 7,       // open of a missing file with status OLD
  IOS_EXISTS = 8,          // open of an existing file with status NEW
  IOS_WRITE = 9,           // a write failed (disk full, permission, ...)
  IOS_READ = 10,           // a read failed at the system level
  IOS_OPEN = 11,           // the system refused the open (permission, not a file, ...)
  IOS_BUSY = 12,           // the file is held by another program
  IOS_BAD_UNIT = 13,       // the unit number or the open arguments are invalid
  IOS_RECORD_LONG = 14,    // a record longer than the direct-access record length
  IOS_WRONG_ACCESS = 15,   // the operation does not fit the unit's form or access
};

struct Status {
  int code = IOS_OK;
  std::string message;
  int error = 0;  // the system's error number of a failed file call, 0 when none

  bool ok() const { return code == IOS_OK; }
  bool eof() const { return code == IOS_EOF; }
  explicit operator bool() const { return ok(); }
  static Status good() { return {}; }
  static Status fail(int c, std::string m, int e = 0) { return {c, std::move(m), e}; }
};

enum class ItemKind : std::uint8_t { Int8, Int16, Int32, Int64, Float, Double, Logical, Text };

// One item of a list: `count` elements of `kind` starting at `ptr`. For texts `len` is the
// length of one element; a text array is `count` texts of `len` bytes each, contiguous.
// Logical values are stored as 4-byte words (0 false, non-zero true) in files.
struct Item {
  ItemKind kind = ItemKind::Int32;
  void* ptr = nullptr;
  std::size_t count = 1;
  std::size_t len = 0;
};

inline Item item(std::int8_t& v) { return {ItemKind::Int8, &v, 1, 1}; }
inline Item item(std::int16_t& v) { return {ItemKind::Int16, &v, 1, 2}; }
inline Item item(std::int32_t& v) { return {ItemKind::Int32, &v, 1, 4}; }
inline Item item(std::int64_t& v) { return {ItemKind::Int64, &v, 1, 8}; }
inline Item item(float& v) { return {ItemKind::Float, &v, 1, 4}; }
inline Item item(double& v) { return {ItemKind::Double, &v, 1, 8}; }
inline Item item(bool& v) { return {ItemKind::Logical, &v, 1, 1}; }
inline Item item(CharsRef t) { return {ItemKind::Text, t.p, 1, t.n}; }
template <std::size_t N>
inline Item item(Chars<N>& t) {
  return {ItemKind::Text, t.d, 1, N};
}
inline Item item(std::span<std::int16_t> a) { return {ItemKind::Int16, a.data(), a.size(), 2}; }
inline Item item(std::span<std::int32_t> a) { return {ItemKind::Int32, a.data(), a.size(), 4}; }
inline Item item(std::span<float> a) { return {ItemKind::Float, a.data(), a.size(), 4}; }
inline Item item(std::span<double> a) { return {ItemKind::Double, a.data(), a.size(), 8}; }
template <std::size_t N>
inline Item item(std::span<Chars<N>> a) {
  return {ItemKind::Text, a.data(), a.size(), N};
}
// A text array given as a block of `count` texts of `len` bytes.
inline Item text_array(char* p, std::size_t count, std::size_t len) {
  return {ItemKind::Text, p, count, len};
}

// Items that carry a value for a write (a constant or the result of an expression):
// rt::val(n + 1), rt::val(2.5f), rt::val("text"). The item points at the argument, so it
// must be used within the full expression that creates it, e.g.
//   rt::format_write("(I5,A)", rt::ItemList{rt::val(n + 1), rt::val("m")}, records);
// Such items are for writes only; a read into one is an error of the caller.
inline Item val(const std::int16_t& v) { return {ItemKind::Int16, const_cast<std::int16_t*>(&v), 1, 2}; }
inline Item val(const std::int32_t& v) { return {ItemKind::Int32, const_cast<std::int32_t*>(&v), 1, 4}; }
inline Item val(const std::int64_t& v) { return {ItemKind::Int64, const_cast<std::int64_t*>(&v), 1, 8}; }
inline Item val(const float& v) { return {ItemKind::Float, const_cast<float*>(&v), 1, 4}; }
inline Item val(const double& v) { return {ItemKind::Double, const_cast<double*>(&v), 1, 8}; }
inline Item val(const bool& v) { return {ItemKind::Logical, const_cast<bool*>(&v), 1, 1}; }
inline Item val(std::string_view s) { return {ItemKind::Text, const_cast<char*>(s.data()), 1, s.size()}; }
inline Item val(const char* s) { return val(std::string_view(s)); }

using ItemList = std::vector<Item>;

}  // namespace rt
