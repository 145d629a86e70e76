// The line buffer of a timber listing: each line is built in an 80-character text from the
// texts and formats of the current mask of the listing's mask file and then printed with
// its first 66 characters.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "rt/chars.h"
#include "rt/io_item.h"

namespace tes {

class ListingLine {
 public:
  ListingLine(rt::Chars<80>& line, std::string_view mask_file) : line_(line), mask_file_(mask_file) {}

  // Loads mask n of the listing's mask file; its texts are the current texts.
  void mask(std::int32_t n) const;
  // Writes the first 66 characters of the line, or the first `width`.
  void print() const;
  void print(std::int32_t width) const;
  // Writes text n of the current mask (0: an empty line).
  static void print_text(std::int32_t n);
  void clear() const { line_.blank(); }
  // Text n of the current mask as the line.
  void text(std::int32_t n) const;
  // Positions a to b (1-based) := s, cut or padded with blanks.
  void put(std::int32_t a, std::int32_t b, std::string_view s) const;
  // Positions a to b := text n of the current mask.
  void put_text(std::int32_t a, std::int32_t b, std::int32_t n) const;
  // Positions a to b := the values written with format text n. A format whose output
  // does not fit, or that does not read, fills the positions with asterisks, so that a
  // wrong figure is never printed.
  void format(std::int32_t n, std::int32_t a, std::int32_t b, std::initializer_list<float> values) const;
  void format_int(std::int32_t n, std::int32_t a, std::int32_t b, std::initializer_list<std::int32_t> values) const;
  // Positions a to b := the items (any kinds) written with format text n.
  void format_items(std::int32_t n, std::int32_t a, std::int32_t b, std::span<const rt::Item> items) const;
  // The line := the name and values written with format text n.
  void format_named(std::int32_t n, std::string_view name, std::initializer_list<float> values) const;
  // Control record 30: text n of the current mask as a heading, trailing blanks cut.
  static void heading(std::int32_t n);
  // Control record 9: keep the next n lines together.
  static void keep(std::int32_t n) { control(9, n); }
  static void control(std::int32_t code, std::int32_t value, std::string_view text = {});

  // Positions a to b of the line as a field.
  rt::CharsRef field(std::int32_t a, std::int32_t b) const;
  rt::Chars<80>& line() const { return line_; }

 private:
  rt::Chars<80>& line_;
  std::string_view mask_file_;
};

}  // namespace tes
