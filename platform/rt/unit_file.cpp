#include "rt/unit_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "rt/units_impl.h"
#include "sys/io.h"

namespace rt::detail {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::size_t kWriteLimit = 64 * 1024;

}  // namespace

UnitFile::UnitFile(int fd, bool writable, std::string path)
    : fd_(fd), writable_(writable), path_(std::move(path)) {
  struct stat st {};
  if (sys::io::fstat(fd_, st) == 0) {
    regular_ = S_ISREG(st.st_mode);
    if (regular_) size_ = host_size_ = static_cast<std::uint64_t>(st.st_size);
  }
}

UnitFile::~UnitFile() {
  if (is_open()) (void)close();
}

std::size_t UnitFile::read_at(std::uint64_t offset, std::uint8_t* dst, std::size_t n) {
  if (offset >= size_ || n == 0) return 0;
  n = static_cast<std::size_t>(std::min<std::uint64_t>(n, size_ - offset));
  if (!wbuf_.empty()) (void)flush_writes();
  std::size_t got = 0;
  while (got < n) {
    const std::uint64_t p = offset + got;
    if (p >= rpos_ && p < rpos_ + rlen_) {
      const std::size_t at = static_cast<std::size_t>(p - rpos_);
      const std::size_t k = std::min(n - got, rlen_ - at);
      std::memcpy(dst + got, rbuf_.get() + at, k);
      got += k;
      continue;
    }
    if (!rbuf_) rbuf_ = std::make_unique_for_overwrite<std::uint8_t[]>(kReadChunk);
    const ssize_t r = sys::io::pread(fd_, rbuf_.get(), kReadChunk, p);
    if (r <= 0) {
      if (r < 0) read_errno_ = errno;
      rlen_ = 0;
      break;
    }
    rlen_ = static_cast<std::size_t>(r);
    rpos_ = p;
  }
  return got;
}

Status UnitFile::take_read_error() {
  if (read_errno_ == 0) return Status::good();
  const int err = std::exchange(read_errno_, 0);
  return system_failure(Status::fail(IOS_READ, "cannot read " + path_ + ": " + std::strerror(err), err));
}

Status UnitFile::write_error(int err) {
  write_failed_ = system_failure(Status::fail(IOS_WRITE, "cannot write " + path_ + ": " + std::strerror(err), err));
  return write_failed_;
}

Status UnitFile::check_writable() const {
  if (writable_) return Status::good();
  return Status::fail(IOS_WRITE, "cannot write " + path_ + ": the file is open for reading only");
}

Status UnitFile::write_at(std::uint64_t offset, const void* data, std::size_t n) {
  if (!write_failed_.ok()) return write_failed_;
  if (!writable_) return check_writable();
  if (n == 0) return Status::good();
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (wbuf_.empty() || offset < wpos_ || offset > wpos_ + wbuf_.size()) {
    Status s = flush_writes();
    if (!s.ok()) return s;
    wpos_ = offset;
  }
  const std::size_t at = static_cast<std::size_t>(offset - wpos_);
  if (wbuf_.size() < at + n) wbuf_.resize(at + n);
  std::memcpy(wbuf_.data() + at, bytes, n);
  // The read cache must not keep what this write replaced.
  if (rlen_ != 0 && offset < rpos_ + rlen_ && rpos_ < offset + n) rlen_ = 0;
  size_ = std::max<std::uint64_t>(size_, offset + n);
  if (wbuf_.size() >= kWriteLimit) return flush_writes();
  return Status::good();
}

Status UnitFile::fill_at(std::uint64_t offset, std::uint8_t byte, std::uint64_t n) {
  const std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(n, kWriteLimit)), byte);
  while (n > 0) {
    const std::size_t k = static_cast<std::size_t>(std::min<std::uint64_t>(n, chunk.size()));
    Status s = write_at(offset, chunk.data(), k);
    if (!s.ok()) return s;
    offset += k;
    n -= k;
  }
  return Status::good();
}

void UnitFile::truncate(std::uint64_t n) {
  if (n >= size_) return;
  size_ = n;
  if (n < host_size_) cut_pending_ = true;
  if (wpos_ >= n) {
    wbuf_.clear();
  } else if (wpos_ + wbuf_.size() > n) {
    wbuf_.resize(static_cast<std::size_t>(n - wpos_));
  }
}

Status UnitFile::flush_writes() {
  const std::size_t done = wbuf_.size();
  if (const int err = sys::io::pwrite_all(fd_, wbuf_.data(), done, wpos_); err != 0) {
    wbuf_.clear();
    return write_error(err);
  }
  host_size_ = std::max<std::uint64_t>(host_size_, wpos_ + done);
  wbuf_.clear();
  return Status::good();
}

Status UnitFile::flush() {
  if (!is_open()) return Status::good();
  if (!wbuf_.empty()) (void)flush_writes();
  if (write_failed_.ok() && cut_pending_) {
    if (regular_ && size_ < host_size_) {
      if (sys::io::ftruncate(fd_, size_) != 0) return write_error(errno);
      host_size_ = size_;
    }
    cut_pending_ = false;
  }
  return write_failed_;
}

Status UnitFile::close() {
  if (!is_open()) return Status::good();
  Status s = flush();
  if (sys::io::close(fd_) != 0 && s.ok() && writable_) s = write_error(errno);
  fd_ = -1;
  rlen_ = 0;
  return s;
}

}  // namespace rt::detail
