// Fuzz target: profile files and logical paths as they come from files.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "sys/paths.h"
#include "sys/profile.h"

namespace {

std::filesystem::path make_home() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tes_fuzz_XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  std::filesystem::create_directories(std::filesystem::path(tmpl) / "windows");
  std::filesystem::create_directories(std::filesystem::path(tmpl) / "drives/c/tessaro/p1w");
  ::setenv("TESSARO_HOME", tmpl.c_str(), 1);
  static const std::string made = tmpl;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
  });
  return tmpl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path home = make_home();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream(home / "windows/f.ini", std::ios::binary | std::ios::trunc) << bytes;
  }
  // Each input gets a modification time of its own: a profile file is read again only when
  // its size or time changed, and two inputs of one size can come within one tick of the
  // file system's clock.
  static const auto start = std::filesystem::file_time_type::clock::now();
  static std::int64_t input_no = 0;
  std::filesystem::last_write_time(home / "windows/f.ini", start + std::chrono::microseconds(++input_no));
  sys::set_notice_handler([](std::string_view) {});
  (void)sys::profile_string("f.ini", "Graphic", "Res", "0", 79);
  (void)sys::profile_int("f.ini", "pfade", "helpRoot", 0);
  const sys::HostPath hp = sys::host_path(bytes);
  if (hp.ok() && hp.path.rfind(home.string() + "/", 0) != 0 &&
      hp.path.rfind(std::filesystem::current_path().string(), 0) != 0) {
    std::abort();  // a path outside the drives and the working folder
  }
  return 0;
}
