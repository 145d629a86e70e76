// Running tes-setup as a program, and reading what it left.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace setup_test {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::string out;  // standard output and standard error
};

// Runs tes-setup with `args` (shell words); `env` ("NAME=VALUE ...") goes before it.
inline RunResult run(const std::string& args, const std::string& env = "") {
  RunResult r;
  const std::string cmd = env + (env.empty() ? "" : " ") + "'" + TES_SETUP_EXE + "' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below `root` with its contents and modification time.
inline std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& root) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> m;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).string();
    m[rel] = {e.is_regular_file() ? slurp(e.path()) : "<folder>", fs::last_write_time(e.path())};
  }
  return m;
}

// A fresh temporary folder for each test; home_ (inside it, not yet made) is the
// installation's home.
template <typename Base>
class TempHome : public Base {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tes_setup_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    home_ = root_ / "T";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_, home_;
};

}  // namespace setup_test
