// Writes to a numbered unit whose failure ends the program, unless the program checks the
// unit itself.
//
// The listing and metafile writers report nothing to their callers: a write error on their
// unit ends the program with the run-time's error message, as a failed formatted write did
// in the original run-time. A calculation that reports a listing it could not write like its
// other failures holds a CheckedListing for the unit instead: the writers then go on, the
// unit keeps its failure (every later write to it fails as well), and the close names it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "rt/io_item.h"

namespace tes {

// Formatted write of `items` with `fmt` to `unit`; a failure ends the program unless a
// CheckedListing holds the unit.
void write_or_end(int unit, std::string_view fmt, std::span<const rt::Item> items);
inline void write_or_end(int unit, std::string_view fmt, std::initializer_list<rt::Item> items) {
  write_or_end(unit, fmt, std::span<const rt::Item>(items.begin(), items.size()));
}

// Closan hands the result of a unit's close here: a unit a CheckedListing holds keeps its
// failure for CheckedListing::close (true), any other unit's is the caller's (false).
bool listing_closed(int unit, const rt::Status& closed);

// While it lives, failed writes to `unit` (open on the file `logical`, a Windows-form
// path) are kept for close() instead of ending the program.
class CheckedListing {
 public:
  CheckedListing(int unit, std::string logical);
  ~CheckedListing();
  CheckedListing(const CheckedListing&) = delete;
  CheckedListing& operator=(const CheckedListing&) = delete;

  // Closes the unit (when it is still open). Empty when every write and the close succeeded; else the message
  // that names the file by its logical path and gives the system's reason, in German.
  std::string close();

 private:
  int unit_;
  std::string logical_;
};

}  // namespace tes
