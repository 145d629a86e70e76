// The buffered host file under a unit.
//
// Reads go through a read cache, writes collect in a write buffer that is written out when
// it is full, before a read, on flush() and on close(). The file has a logical size: a
// sequential write makes the written record the last one, so the size drops to the end of
// what was written; the host file is cut to that size when the buffer is written out.
// Positions past the logical size read as nothing, even while the host file still holds
// its old tail. Write failures are kept: every later write and the close report them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/framing.h"
#include "rt/io_item.h"

namespace rt::detail {

class UnitFile final : public framing::ByteInput {
 public:
  UnitFile() = default;
  // Takes over the open descriptor `fd`.
  UnitFile(int fd, bool writable, std::string path);
  ~UnitFile() override;
  UnitFile(const UnitFile&) = delete;
  UnitFile& operator=(const UnitFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  bool writable() const { return writable_; }
  std::uint64_t size() const { return size_; }
  const std::string& path() const { return path_; }

  // Copies up to `n` bytes at `offset` (never past the logical size); a system failure
  // reads as the end and is kept for take_read_error().
  std::size_t read_at(std::uint64_t offset, std::uint8_t* dst, std::size_t n) override;
  // IOS_READ with a message when a read failed at the system level since the last call.
  Status take_read_error();

  // IOS_WRITE with a message when the file is open for reading only.
  Status check_writable() const;
  // Writes `n` bytes at `offset`, which must not lie past the logical size.
  Status write_at(std::uint64_t offset, const void* data, std::size_t n);
  // Writes `n` copies of `byte` at `offset` (filling a gap).
  Status fill_at(std::uint64_t offset, std::uint8_t byte, std::uint64_t n);
  // Makes `n` (not larger than the size) the new end of the file.
  void truncate(std::uint64_t n);

  Status flush();
  // Flushes and closes; the first failure since the open is returned.
  Status close();

 private:
  Status flush_writes();
  Status write_error(int err);

  int fd_ = -1;
  bool writable_ = false;
  bool regular_ = true;
  std::string path_;
  std::uint64_t size_ = 0;       // logical size
  std::uint64_t host_size_ = 0;  // what the host file holds
  bool cut_pending_ = false;

  std::vector<std::uint8_t> wbuf_;
  std::uint64_t wpos_ = 0;

  // The read cache: rlen_ bytes of the file from rpos_ on, in a chunk that is allocated
  // once and not cleared (only what a read filled is used).
  std::unique_ptr<std::uint8_t[]> rbuf_;
  std::size_t rlen_ = 0;
  std::uint64_t rpos_ = 0;

  Status write_failed_;
  int read_errno_ = 0;
};

}  // namespace rt::detail
