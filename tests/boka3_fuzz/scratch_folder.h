// The scratch installation of a fuzz target: its program folder P1W on drive C is the
// working folder; removed when the fuzzer ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace b3fuzz {

struct ScratchFolder {
  std::filesystem::path home;
  std::filesystem::path p1w;
  explicit ScratchFolder(const std::string& name)
      : home("/tmp/fuzz-" + name + "-" + std::to_string(::getpid())), p1w(home / "drives/c/TESSARO/P1W") {
    std::filesystem::create_directories(p1w);
    setenv("TESSARO_HOME", home.c_str(), 1);
    std::filesystem::current_path(p1w);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(home, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};

}  // namespace b3fuzz
