// Logical (Windows-form) paths and drives on the Linux file system.
//
// The suite's files hold paths such as "C:\TESSARO\W3\D1\PLANN". A drive letter X stands
// for the folder $TESSARO_HOME/drives/x (a folder or a symbolic link); a path without a
// drive lies on the current drive, the drive whose folder holds the current working folder
// (C when none does). Every component is looked up ignoring case, as the original file
// system did; a component that does not exist keeps the case given, so a new file is
// created as named. "." and ".." are resolved on the logical path and never lead above the
// drive's root. Logical names are code page 850 bytes; host names are their UTF-8 form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sys/file_cache.h"

namespace sys {

// Statuses of the mapping. They do not overlap the run-time's transfer statuses, so an open
// routine can hand them on as its I/O status.
enum PathStatus : int {
  PATH_OK = 0,
  PATH_NOT_READY = 21,  // the drive is not present
  PATH_INVALID = 123,   // empty, a character that cannot be in a file name, a host path
};

struct HostPath {
  int status = PATH_OK;
  std::string path;  // the Linux path; empty unless status is PATH_OK
  // The file's stamp as the look-up saw it, so that a caller about to read the file need
  // not look at it again (read_cached): set when the path was found as written and is a
  // file itself, not a link or a folder.
  bool stamped = false;
  FileStamp stamp;
  bool ok() const { return status == PATH_OK; }
};

// $TESSARO_HOME, or ~/.tessaro when the variable is not set.
std::filesystem::path tessaro_home();
// The folder that stands for drive `letter` (any case); it need not exist.
std::filesystem::path drive_folder(char letter);
// Letters (upper case, in order) of the drives present.
std::string present_drives();
// A drive is ready when its folder exists and can be read.
bool drive_ready(char letter);
// The current drive (upper case): the drive whose folder holds the working folder, else 'C'.
char current_drive();

// Maps a logical path to the host. Trailing blanks and anything from a zero byte on are
// not part of the path. A name with "?" or "*" is refused (see delete_matching for
// patterns). What it learns of the drives is kept while the drives folder stays
// unchanged: a drive found ready is taken as ready while something of its paths is found,
// and looked at again when nothing of a path is found in it, so a drive whose folder (or
// the target of its link) has gone is not ready. present_drives and drive_ready always
// look at the drives as they are.
HostPath host_path(std::string_view logical);

// The logical form of a host path inside a drive ("C:\TESSARO\P1W"), empty when the path
// lies in no drive. logical_cwd() is the working folder's, with a trailing backslash.
std::string logical_path(const std::filesystem::path& host);
std::string logical_cwd();

// Looks up `name` (UTF-8) in `folder` ignoring case: the exact name when it exists, else
// the first match in name order, else empty.
std::string find_entry(const std::filesystem::path& folder, std::string_view name);

// Case-insensitive equality of two UTF-8 names (ASCII and Latin-1 letters fold).
bool same_name(std::string_view a, std::string_view b);

}  // namespace sys
