#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testsupport {

// Held by a test that times how long another player waits while an attack runs. ctest runs tests in
// parallel processes, and two attacks at once (each with its own servers and threads of attackers) would
// time each other, not the server; holders of this lock take turns, other tests run on beside them.
class TimedAlone {
 public:
  TimedAlone() : fd_(::open(YELVO_BINARY_DIR "/timed-alone.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~TimedAlone() {
    if (fd_ >= 0) ::close(fd_);
  }
  TimedAlone(const TimedAlone&) = delete;
  TimedAlone& operator=(const TimedAlone&) = delete;

 private:
  int fd_;
};

}  // namespace testsupport
