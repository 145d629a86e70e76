// Fuzz target: the mask reader on arbitrary file contents.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/allgpf.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/tes_mqw.h"
#include "ostrel/messages.h"
#include "window/qw.h"
#include "window/window_state.h"

namespace {

// Whenever the reader waits (a message box, the failure message) it gets Enter.
class EnterHooks : public qw::detail::BackendHooks {
 public:
  qw::Backend kind() const override { return qw::Backend::Headless; }
  bool clipboard_set(const std::string&) override { return true; }
  bool clipboard_get(std::string& utf8) override {
    utf8.clear();
    return true;
  }
  int screen_height() override { return 768; }
  bool feed() override {
    qw::post_message(qw::Message{qw::child_window(), qw::WM_KEYDOWN, 0x0D, qw::key_lparam(28, 0)});
    qw::post_message(qw::Message{qw::child_window(), qw::WM_CHAR, 13, qw::key_lparam(28, 0)});
    return true;
  }
  void sleep_ms(long) override {}
};

std::filesystem::path& home() {
  static std::filesystem::path h;
  return h;
}

bool set_up() {
  qw::detail::state().hooks = std::make_unique<EnterHooks>();
  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() / ("tes_fuzz_rdmsk_" + std::to_string(::getpid()));
  fs::create_directories(home / "drives/c/TESSARO/P1W");
  fs::create_directories(home / "windows");
  setenv("TESSARO_HOME", home.c_str(), 1);
  ::home() = home;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(::home(), ec);
  });
  fs::current_path(home / "drives/c/TESSARO/P1W");
  std::ofstream(home / "drives/c/TESSARO/P1W/bconf", std::ios::binary) << std::string(35, '\n');
  tes::allgpf.path[5] = "C:\\TESSARO\\P1W\\";
  tes::allgpf.path_len[5] = 15;
  qw::set_window_config(640, 350);
  tes::tes_mqw.res = 0;
  for (auto& f : tes::tes_mqw.font_def) f = "t'Terminal'h8w8b";
  tes::select_font(2);
  tes::Inimsk(0, 0, 0, 0, 0);
  ostrel::set_message_presenter([](std::string_view, std::string_view, ostrel::BoxIcon) {});
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = set_up();
  (void)ready;
  {
    std::ofstream f("FUZZ.MSK", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Each input gets a modification time of its own: the reader keeps a file's bytes while
  // its size and time stay the same, and two inputs of one size can come within one tick
  // of the file system's clock.
  static const auto start = std::filesystem::file_time_type::clock::now();
  static std::int64_t input_no = 0;
  std::filesystem::last_write_time("FUZZ.MSK", start + std::chrono::microseconds(++input_no));
  const std::int32_t number = size > 0 ? data[0] % 20 : 1;
  tes::rdmsk("FUZZ.MSK", number);
  tes::rdmsk("FUZZ.MSK", -number);
  tes::rdpull(1);
  tes::mpull = tes::Mpull{};
  qw::Message m;
  while (qw::peek_message(m, true)) {
  }
  return 0;
}
