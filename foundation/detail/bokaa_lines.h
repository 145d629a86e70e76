// The line writer of the detailing program's listings: mask texts of BOKAAUS.MSK printed
// or used as formats of listing lines, and the listing's control records.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "incl/boka_inc.h"
#include "rt/chars.h"
#include "rt/io_item.h"
#include "timber/common/listing_line.h"

namespace tes::boka_listing {

// The mask file of the listings (the second of the job's mask names).
std::string_view mask_file();

// The line buffer of the listings (bkform.line) with the texts of the current mask.
struct Lines : ListingLine {
  Lines() : ListingLine(bkform.line, mask_file()) {}
  // The line := the items written with format text n; a format that does not take them
  // fills the line with asterisks.
  void write(std::int32_t n, std::initializer_list<rt::Item> items) const { write(n, 1, 80, items); }
  // Positions a to b := the items written with format text n (asterisks likewise).
  void write(std::int32_t n, std::int32_t a, std::int32_t b, std::initializer_list<rt::Item> items) const;
  // Positions a to b := the item written with the format; asterisks when it does not fit.
  void put_value(std::int32_t a, std::int32_t b, std::string_view format, const rt::Item& item) const;
  // Positions a to b := blanks.
  void blank(std::int32_t a, std::int32_t b) const { put(a, b, ""); }
};

// A control record with a text of one blank; its status goes to `status`.
void record(std::int32_t code, std::int32_t value, std::int32_t& status);
// A section's start: an empty line, record 9 with `keep` (the lines kept together), the
// heading (text `heading` of the current mask), an empty line.
void section_head(std::int32_t keep, std::int32_t& status, std::int32_t heading = 1);
// A mask text line number from a computed value: outside 0 to 24 it names no line, and
// the text is blank.
std::int32_t text_number(std::int64_t n);

}  // namespace tes::boka_listing
