// The file calls a program made, as it reports them when started with TES_CALLS=FILE
// (one line per process: "NAME kind=N kind=N ...").
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace e2etest {

// The counts of the last line that `program` appended to `file`, by kind ("fsync",
// "rename", ...); empty when it wrote none.
inline std::map<std::string, int> calls_of(const std::string& file, const std::string& program) {
  std::map<std::string, int> counts;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name != program) continue;
    counts.clear();
    for (std::string w; words >> w;) {
      const std::size_t eq = w.find('=');
      if (eq != std::string::npos) counts[w.substr(0, eq)] = std::stoi(w.substr(eq + 1));
    }
  }
  return counts;
}

// Every file and folder below `root` with its contents, modification time (nanoseconds)
// and inode: a file replaced by equal bytes differs in the last two.
inline std::map<std::string, std::tuple<std::string, long long, ino_t>> tree_state(const std::filesystem::path& root) {
  std::map<std::string, std::tuple<std::string, long long, ino_t>> m;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    struct stat st {};
    if (::lstat(e.path().c_str(), &st) != 0) continue;
    std::string bytes = "<folder>";
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    m[std::filesystem::relative(e.path(), root).string()] = {bytes, S_ISDIR(st.st_mode) ? 0 : mtime, st.st_ino};
  }
  return m;
}

// The names whose state differs between two tree_state results (also those only in one).
template <typename State>
std::vector<std::string> changed_entries(const State& before, const State& after) {
  std::vector<std::string> out;
  for (const auto& [name, state] : after) {
    if (before.count(name) == 0 || !(before.at(name) == state)) out.push_back(name);
  }
  for (const auto& [name, state] : before) {
    if (after.count(name) == 0) out.push_back(name);
  }
  return out;
}

}  // namespace e2etest
