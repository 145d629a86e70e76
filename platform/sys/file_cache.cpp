// The cache of files read again and again; see file_cache.h.
#include "sys/file_cache.h"

#include <cerrno>
#include <map>
#include <mutex>

#include "sys/io.h"

namespace sys {

namespace {

struct Entry {
  FileStamp stamp;
  std::shared_ptr<const std::string> bytes;
};

std::mutex& cache_mutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, Entry>& cache() {
  static std::map<std::string, Entry> c;
  return c;
}

}  // namespace

FileStamp stamp_of(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, static_cast<std::int64_t>(st.st_mtim.tv_sec),
          static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

int file_stamp(const std::string& host, FileStamp& out) {
  struct stat st {};
  if (io::stat(host, st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  out = stamp_of(st);
  return 0;
}

int read_cached(const std::string& host, std::shared_ptr<const std::string>& bytes, FileStamp& stamp,
                const FileStamp* seen) {
  bytes.reset();
  FileStamp now;
  std::lock_guard<std::mutex> lock(cache_mutex());
  auto& c = cache();
  if (seen != nullptr) {
    now = *seen;
  } else if (const int rc = file_stamp(host, now); rc != 0) {
    c.erase(host);
    return rc;
  }
  if (auto it = c.find(host); it != c.end() && it->second.stamp == now) {
    bytes = it->second.bytes;
    stamp = now;
    return 0;
  }
  // The stamp is taken before the bytes are read: a change between the two is seen by
  // the next call as a change, and the file is read again then.
  auto fresh = std::make_shared<std::string>();
  if (const int rc = read_file(host, *fresh); rc != 0) {
    c.erase(host);
    return rc;
  }
  stamp = now;
  bytes = fresh;
  c[host] = Entry{stamp, bytes};
  return 0;
}

}  // namespace sys
