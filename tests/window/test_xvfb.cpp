// The demo in a real SDL window on a virtual X server: the screen shows the grid, and a
// key typed into the window arrives as the raw messages of Windows.
#include <gtest/gtest.h>

#include <cstdio>

#include "demo_run.h"

namespace {

bool on_path(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= p.size()) {
    const std::size_t end = p.find(':', start);
    const std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

std::string run(const std::string& cmd) {
  std::string out;
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) out += buf;
    pclose(f);
  }
  return out;
}

// Waits until `pred` holds, at most `seconds`; a wait, not a measured assertion.
template <typename F>
bool wait_for(F pred, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return pred();
}

class XServer {
 public:
  // The server picks a free display itself and names it on a pipe; it is ready once a
  // client can connect.
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      if (!freopen("/dev/null", "w", stderr)) _exit(120);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(121);
    }
    close(fds[1]);
    std::string text;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') text += c;
    close(fds[0]);
    if (text.empty()) return;
    number_ = std::stoi(text);
    ready_ = wait_for([&] { return std::system(("DISPLAY=" + display() + " xdotool getdisplaygeometry >/dev/null 2>&1").c_str()) == 0; }, 30);
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int st = 0;
      waitpid(pid_, &st, 0);
    }
  }
  bool ready() const { return ready_; }
  std::string display() const { return ":" + std::to_string(number_); }

 private:
  int number_ = -1;
  pid_t pid_ = -1;
  bool ready_ = false;
};

TEST(DemoInRealWindow, ShowsTheGridAndTakesKeys) {
  if (!on_path("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(on_path("xdotool") && on_path("import") && on_path("convert"));
  XServer x;
  ASSERT_TRUE(x.ready());
  const auto dir = demo::temp_dir("xvfb");
  const std::string env = "DISPLAY=" + x.display() + " ";
  const pid_t pid = demo::start({"--echo"},
                                {{"DISPLAY", x.display()}, {"WAYLAND_DISPLAY", ""}, {"TES_BACKEND", "sdl"},
                                 {"TES_RESOURCES", WINDOW_TEST_DIR "/demo_res.txt"}, {"SDL_VIDEODRIVER", "x11"},
                                 // Under the leak checker: the X11 libraries that SDL loads
                                 // itself are unloaded by SDL_Quit, so their process-wide
                                 // allocations can no longer be matched by library name.
                                 {"ASAN_OPTIONS", "detect_leaks=0"}},
                                dir);
  // The window is up once it has a name on the X server and the clock timer runs.
  std::string window;
  ASSERT_TRUE(wait_for([&] {
    window = run(env + "xdotool search --name 'Tessaro Demo' 2>/dev/null");
    return !window.empty() && demo::read_all(dir / "stdout").find("WM_TIMER") != std::string::npos;
  }, 30)) << demo::read_all(dir / "stderr");
  window = window.substr(0, window.find('\n'));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // one more present

  const std::string shot = (dir / "shot.png").string(), raw = (dir / "shot.rgb").string();
  run(env + "import -window root " + shot);
  run("convert " + shot + " -depth 8 rgb:" + raw);
  const std::string px = demo::read_all(raw);
  ASSERT_EQ(px.size(), 1024u * 768u * 3u);
  // The grid uses the 16 colours: count the palette colours that cover a good area.
  static constexpr unsigned kPalette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                            0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                            0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  int count[16] = {};
  for (std::size_t i = 0; i + 2 < px.size(); i += 3) {
    const unsigned c = (static_cast<unsigned char>(px[i]) << 16) | (static_cast<unsigned char>(px[i + 1]) << 8) |
                       static_cast<unsigned char>(px[i + 2]);
    for (int k = 0; k < 16; ++k) {
      if (c == kPalette[k]) ++count[k];
    }
  }
  int shown = 0;
  for (int k = 0; k < 16; ++k) shown += count[k] > 1000 ? 1 : 0;
  EXPECT_GE(shown, 14);

  run(env + "xdotool windowfocus --sync " + window + " key a");
  const std::string down = "WM_KEYDOWN wparam=65 scan=30 keydata=0 ", chr = "WM_CHAR wparam=97 scan=30 keydata=0 ";
  EXPECT_TRUE(wait_for([&] {
    const std::string out = demo::read_all(dir / "stdout");
    const std::size_t d = out.find(down);
    return d != std::string::npos && out.find(chr, d) != std::string::npos;
  }, 20)) << demo::read_all(dir / "stdout");

  run(env + "xdotool windowfocus --sync " + window + " key Escape");
  const demo::Result r = demo::finish(pid, dir, std::chrono::seconds(30));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("status 0, threads 1"), std::string::npos) << r.err;
  std::filesystem::remove_all(dir);
}

}  // namespace
