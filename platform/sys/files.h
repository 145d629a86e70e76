// File services on host paths (map logical paths with host_path first).
//
// Every file the system rewrites is replaced atomically: the new contents go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is
// renamed over the old one, so a crash leaves either the old or the new file, never a
// half-written one. A replacement whose new bytes equal the file's bytes changes nothing:
// no temporary file is kept, nothing is renamed or flushed, and the file keeps its
// modification time. Results are 0 for success or the system's error number.
#pragma once

#include <string>
#include <string_view>

#include "rt/runtime.h"

namespace sys {

// True for an existing file that is not a folder.
bool file_exists(const std::string& host);
bool folder_exists(const std::string& host);

// How far a replacement that changes the file is made durable; the caller says which.
enum class Durability {
  // User data (position and data files, PLANN, link files, listings,
  // profile and configuration files, and whatever a caller does not name below): the
  // new contents are flushed, renamed over the file, and the folder is flushed, so that
  // the new file survives a crash of the machine.
  UserData,
  // Hand-over and scratch files that each run builds afresh: the hand-over record arbi,
  // the batch list STAP and the control file stapcom in the program folder. The folder
  // is not flushed: after a crash of the machine the file holds its old or its new
  // contents, never a mix, and the next run writes it again.
  Scratch,
};

// Replaces (or creates) `host` with `bytes`. An existing file keeps its permissions.
int replace_file(const std::string& host, std::string_view bytes, Durability durability = Durability::UserData);

// A replacement written by other means (for example through a unit of the run-time):
// write the new contents to temp_path(), then commit(). Without commit the temporary
// file is removed and the target stays as it was. A commit compares the temporary file
// with the target first: equal bytes leave the target untouched.
class FileReplacement {
 public:
  explicit FileReplacement(std::string target, Durability durability = Durability::UserData);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  int error() const { return error_; }  // non-zero when no temporary file could be made
  const std::string& temp_path() const { return temp_; }
  const std::string& target() const { return target_; }
  int commit();

 private:
  std::string target_;
  std::string temp_;
  Durability durability_;
  int error_ = 0;
  bool done_ = false;
};

// Copies `from` to `to`, replacing `to` atomically; the copy keeps the source's
// modification time and permissions, as a copy on the original system did. A copy that
// is there already only gets the source's time.
int copy_file(const std::string& from, const std::string& to);

// The modification time in local time; false when the file does not exist.
bool modification_time(const std::string& host, rt::DateTime& out);

// True when the file or folder cannot be written (no write permission, a read-only file
// system; for the administrator a file without any write permission bit).
bool write_protected(const std::string& host);

// Matches a file name against a pattern with "*" (any run) and "?" (one character),
// ignoring case; "*.*" matches every name.
bool match_pattern(std::string_view name, std::string_view pattern);

// Deletes the files (not folders) of `folder` whose names match `pattern`. The pattern
// is one name: a pattern with a separator deletes nothing. Returns the number deleted.
int delete_matching(const std::string& folder, std::string_view pattern);

}  // namespace sys
