// Profile files (".ini") with the semantics of the original system's profile functions.
//
// A file given by its bare name ("tessaro.ini") lies in the Windows folder,
// $TESSARO_HOME/windows; any other name is a logical path. Sections and keys are found
// ignoring case; a missing file, section or key gives the default; blanks around a value
// and one pair of enclosing quotes are dropped; a zero byte ends a value. Values are kept
// in the file's own bytes (callers convert between code pages where they need to). Every
// write replaces the file atomically.
//
// A process reads a profile file once and again only when the file changed (see
// file_cache.h for what counts as a change), so a file that another process rewrote
// during the run is read anew. A write starts from the file as it stands and leaves
// what it wrote for the reads after it; two processes writing one file: the last
// writer wins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "rt/chars.h"

namespace sys {

// The Windows folder, $TESSARO_HOME/windows.
std::filesystem::path windows_folder();
// The host path of a profile file named as above (empty when it cannot be mapped).
std::string profile_path(std::string_view file);

// The value, at most `max_len` bytes. Trailing blanks of the default are dropped, as the
// original did.
std::string profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def, std::size_t max_len);
// The same into a buffer of n bytes: at most n - 1 bytes of the value and a zero byte
// after them; the rest of the buffer is left alone. Returns the number of value bytes.
std::size_t profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def, rt::CharsRef buffer);
// The leading integer of the value (0 when it has none); `def` when the key is missing.
std::int32_t profile_int(std::string_view file, std::string_view section, std::string_view key,
                         std::int32_t def);
// Writes the value (up to a zero byte), creating the file or section when needed.
// False when the file cannot be read or written.
bool write_profile_string(std::string_view file, std::string_view section, std::string_view key,
                          std::string_view value);

// Where a message of this layer goes (an unreadable profile file). The default writes the
// code page 850 text to stderr; the window library puts up its message box instead.
void set_notice_handler(std::function<void(std::string_view text)> handler);
void notice(std::string_view text);

}  // namespace sys
