// Files that one process reads again and again (mask files; the profile files keep their
// parsed form by the same stamp): their bytes are read once and read again only when the
// file changed.
//
// A file has changed when its stamp differs: another file renamed over it (as every
// replacement does) is another file, and one written in place has another size or
// modification time. The cache lives as long as the process; each call looks at the
// file's stamp, so a file that another process changed during the run is read anew.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

namespace sys {

struct FileStamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  std::int64_t mtime_sec = 0;
  std::int64_t mtime_nsec = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stamp_of(const struct stat& st);

// The stamp of the file `host`: 0, or the system's error number (EISDIR for a folder).
int file_stamp(const std::string& host, FileStamp& out);

// The bytes of the file `host` and the stamp they were read with; 0, or the system's
// error number as read_file gives it. The bytes are shared: they stay valid after the
// file changed and was read again. `seen`: the stamp the caller has just taken; nullptr:
// it is taken here.
int read_cached(const std::string& host, std::shared_ptr<const std::string>& bytes, FileStamp& stamp,
                const FileStamp* seen = nullptr);

}  // namespace sys
