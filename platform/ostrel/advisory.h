// An advisory lock held while a shared file is read, changed and replaced (the plan file
// of a project, which several programs and workstations update). The lock is a lock file
// beside the shared file; the system drops it when the holder ends, however it ends.
#pragma once

#include <string>

namespace ostrel {

class AdvisoryLock {
 public:
  // Waits until the lock on `lock_file` (a host path) is held.
  explicit AdvisoryLock(const std::string& lock_file);
  // The same on an existing folder itself, which leaves no lock file in it.
  struct OnFolder {};
  AdvisoryLock(const std::string& folder, OnFolder);
  ~AdvisoryLock();
  AdvisoryLock(const AdvisoryLock&) = delete;
  AdvisoryLock& operator=(const AdvisoryLock&) = delete;
  bool held() const { return fd_ >= 0; }
  // The system's reason when the lock is not held, else 0.
  int error() const { return error_; }

 private:
  void wait_for_lock();
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace ostrel
