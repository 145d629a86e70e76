// The bench's stopwatch: starts a program, waits for it and adds its wall time in
// nanoseconds as one line to a log file, so that only the program's own process is timed,
// not the shell that starts it. Ends with the program's status.
//
//   bench_startup_timer LOG PROGRAM [ARGS...]
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_startup_timer LOG PROGRAM [ARGS...]\n");
    return 2;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::fprintf(stderr, "bench_startup_timer: fork: %s\n", std::strerror(errno));
    return 127;
  }
  if (child == 0) {
    execv(argv[2], argv + 2);
    std::fprintf(stderr, "bench_startup_timer: %s: %s\n", argv[2], std::strerror(errno));
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      std::fprintf(stderr, "bench_startup_timer: wait: %s\n", std::strerror(errno));
      return 127;
    }
  }
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
  std::FILE* log = std::fopen(argv[1], "a");
  if (log == nullptr || std::fprintf(log, "%lld\n", static_cast<long long>(ns)) < 0 || std::fclose(log) != 0) {
    std::fprintf(stderr, "bench_startup_timer: cannot write %s\n", argv[1]);
    return 127;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
