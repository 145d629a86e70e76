#include "ostrel/advisory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace ostrel {

AdvisoryLock::AdvisoryLock(const std::string& lock_file) {
  fd_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  wait_for_lock();
}

AdvisoryLock::AdvisoryLock(const std::string& folder, OnFolder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  wait_for_lock();
}

void AdvisoryLock::wait_for_lock() {
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      error_ = errno;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
}

AdvisoryLock::~AdvisoryLock() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
}

}  // namespace ostrel
