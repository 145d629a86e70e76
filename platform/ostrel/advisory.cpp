#include "ostrel/advisory.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "sys/io.h"

namespace ostrel {

AdvisoryLock::AdvisoryLock(const std::string& lock_file) {
  fd_ = sys::io::open(lock_file, O_RDWR | O_CREAT, 0666);
  wait_for_lock();
}

AdvisoryLock::AdvisoryLock(const std::string& folder, OnFolder) {
  fd_ = sys::io::open(folder, O_RDONLY | O_DIRECTORY);
  wait_for_lock();
}

void AdvisoryLock::wait_for_lock() {
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  if (sys::io::flock(fd_, LOCK_EX) != 0) {
    error_ = errno;
    sys::io::close(fd_);
    fd_ = -1;
  }
}

AdvisoryLock::~AdvisoryLock() {
  if (fd_ >= 0) {
    sys::io::flock(fd_, LOCK_UN);
    sys::io::close(fd_);
  }
}

}  // namespace ostrel
