// Numbered units: files opened on a unit number and read or written through it.
//
// Three kinds of files: formatted sequential (text lines), unformatted sequential (records
// in the suite's framing, see framing.h) and direct access (fixed record length, formatted
// or unformatted, no framing). Every transfer returns a Status; nothing here aborts.
// Opening is done by the framework's open routine; this layer takes host paths.
//
// Rules of the files (details beside the code in units.cpp and framing.h):
// - Formatted sequential lines are written with CR LF; CR LF and LF both end a line on
//   reading.
// - A sequential write makes its record the last of the file: an existing file that is
//   written keeps no stale tail.
// - Direct access: records of exactly record_length bytes, no framing, no line ends;
//   formatted records padded with blanks, unformatted ones with zero bytes. A record past
//   the end reads with IOS_PAST_END; a write past the end fills the records between with
//   blanks or zero bytes. Record number 0: the record after the last one transferred.
// - Transfers are buffered; close(), close_all() and the program end write them out. A
//   write failure (disk full, no permission) comes back as IOS_WRITE from the write that
//   meets it and from every later write and the close.
// - Unformatted lists are packed little-endian: 1, 2, 4, 8-byte integers, 4-byte float,
//   8-byte double, a logical as a 4-byte word (1 true, 0 false; any non-zero word reads as
//   true), a text as its bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/format.h"
#include "rt/io_item.h"

namespace rt {

enum class OpenStatus { New, Old, Unknown, Scratch };
enum class Form { Formatted, Unformatted };
enum class Access { Sequential, Direct, Append };

struct OpenSpec {
  std::string host_path;  // already mapped to the Linux file system
  OpenStatus status = OpenStatus::Unknown;
  Form form = Form::Formatted;
  Access access = Access::Sequential;
  std::size_t record_length = 0;  // bytes, direct access only
  // Open for reading only. Without it an existing file that may not be written is still
  // opened, for reading; a write to it then fails with IOS_WRITE.
  bool read_only = false;
  // Formatted sequential: a line that begins with Ctrl-Z (0x1A) reads as the end of the
  // file (the end mark of files written by old editors).
  bool ctrl_z_ends = false;
  // Takes a non-blocking advisory lock on the file for as long as the unit is open; the
  // open fails with IOS_BUSY while another open file holds it.
  bool exclusive = false;
};

Status open(int unit, const OpenSpec& spec);
// Closes the unit; `remove` deletes the file. Closing a unit that is not open is harmless.
Status close(int unit, bool remove = false);
Status rewind(int unit);
Status backspace(int unit);
Status endfile(int unit);
bool is_open(int unit);
std::string unit_path(int unit);
// The message of the last failure of the system on a unit of this thread (an open, read,
// write, close or delete the system refused), naming the file and the system's reason;
// empty when there was none. For callers that get only a status code back.
std::string last_system_error();
// Flushes and closes every open unit (normal program end).
void close_all();

// Formatted sequential and formatted direct transfers. `rec` is the 1-based record number
// for direct access, 0 for sequential.
Status write(int unit, std::string_view fmt, std::span<const Item> items, long rec = 0);
Status write(int unit, const Format& fmt, std::span<const Item> items, long rec = 0);
Status read(int unit, std::string_view fmt, std::span<const Item> items, long rec = 0);
Status read(int unit, const Format& fmt, std::span<const Item> items, long rec = 0);
Status write_list(int unit, std::span<const Item> items);
Status read_list(int unit, std::span<const Item> items);

// Unformatted transfers: one record of the items' bytes (little-endian, packed).
Status write_unf(int unit, std::span<const Item> items, long rec = 0);
Status read_unf(int unit, std::span<const Item> items, long rec = 0);
// Raw record bytes, for callers that lay out a record field by field.
Status write_record(int unit, std::span<const std::uint8_t> bytes, long rec = 0);
Status read_record(int unit, std::vector<std::uint8_t>& bytes, long rec = 0);

// Internal files: a text (or an array of texts, one record each) read or written
// through a format.
Status write_internal(CharsRef target, std::string_view fmt, std::span<const Item> items);
Status write_internal(std::span<char> block, std::size_t record_length, std::string_view fmt,
                      std::span<const Item> items);
Status read_internal(std::string_view source, std::string_view fmt, std::span<const Item> items);
Status read_internal(std::span<const char> block, std::size_t record_length, std::string_view fmt,
                     std::span<const Item> items);
Status read_internal_list(std::string_view source, std::span<const Item> items);

}  // namespace rt
