// tes-setup [--home DIR] [--demo] [--data DIR] [--res N]: creates or refreshes an installation.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "installer.h"
#include "rt/codepage.h"
#include "sys/error_text.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "sys/process.h"
#include "sys/profile.h"

namespace fs = std::filesystem;

namespace {

void usage() {
  std::printf(
      "usage: tes-setup [--home DIR] [--demo] [--data DIR] [--res N]\n"
      "  --home DIR  the installation (default: $TESSARO_HOME, else ~/.tessaro)\n"
      "  --demo      also install the demo projects\n"
      "  --data DIR  the installation data (default: the source tree's or the installed data)\n"
      "  --res N     resolution class 0..3 (settings and screen configuration together)\n");
}

// The installation data: the source tree's data folder, else the one installed beside
// the program folder.
fs::path default_data() {
  if (sys::folder_exists(TES_DATA_DIR)) return TES_DATA_DIR;
  return fs::path(sys::program_folder()).parent_path() / "share" / "tessaro" / "data";
}

// The resolution class: the Graphic settings of tessaro.ini and lines 3 and 4 of the
// program folder's bconf, which belong together.
bool set_resolution(setup::Installer& in, int res) {
  struct Row {
    const char *x, *y, *line3, *line4;
  };
  static const Row kRows[4] = {{"640", "350", "0 349 639 0", "   0.729"},
                               {"640", "475", "0 474 639 0", "   0.989"},
                               {"800", "600", "0 599 799 0", "   1.000"},
                               {"960", "750", "0 749 959 0", "   1.042"}};
  const Row& r = kRows[res];
  bool ok = sys::write_profile_string("tessaro.ini", "Graphic", "Res", std::to_string(res));
  for (const char* key : {"xpixels", "x"}) ok = sys::write_profile_string("tessaro.ini", "Graphic", key, r.x) && ok;
  for (const char* key : {"ypixels", "y"}) ok = sys::write_profile_string("tessaro.ini", "Graphic", key, r.y) && ok;
  const fs::path bconf = in.on_drive("C:\\TESSARO\\P1W\\bconf");
  std::string text;
  if (const int rc = sys::read_file(bconf.string(), text); rc != 0) {
    in.fail("cannot read " + sys::path_error_text(bconf.string(), rc));
    return false;
  }
  std::string out;
  std::size_t pos = 0;
  for (int line = 1; pos < text.size(); ++line) {
    std::size_t end = text.find('\n', pos);
    end = end == std::string::npos ? text.size() : end + 1;
    if (line == 3 || line == 4) {
      out += std::string(line == 3 ? r.line3 : r.line4) + "\r\n";
    } else {
      out += text.substr(pos, end - pos);
    }
    pos = end;
  }
  if (const int rc = sys::replace_file(bconf.string(), out); rc != 0) {
    in.fail("cannot write " + sys::path_error_text(bconf.string(), rc));
    return false;
  }
  return ok;
}

int setup_main(int argc, char** argv) {
  fs::path home, data;
  bool demo = false;
  int res = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--demo") {
      demo = true;
    } else if ((a == "--home" || a == "--data") && i + 1 < argc) {
      (a == "--home" ? home : data) = argv[++i];
    } else if (a == "--res" && i + 1 < argc) {
      const std::string v = argv[++i];
      if (v.size() != 1 || v[0] < '0' || v[0] > '3') {
        usage();
        return 2;
      }
      res = v[0] - '0';
    } else if (a == "--help" || a == "-h") {
      usage();
      return 0;
    } else {
      usage();
      return 2;
    }
  }
  std::error_code ec;
  if (home.empty()) home = sys::tessaro_home();
  // A folder the system refuses ends the installer before any step, so that no step
  // writes its files elsewhere.
  if (const int rc = sys::make_folders(home.string()); rc != 0) {
    std::fprintf(stderr, "tes-setup: Der Installationsordner %s kann nicht angelegt werden: %s\n", home.c_str(),
                 rt::cp850_to_utf8(sys::error_text(rc)).c_str());
    return 1;
  }
  home = fs::absolute(home, ec);
  if (data.empty()) data = default_data();
  if (!sys::folder_exists((data / "windows").string())) {
    std::fprintf(stderr, "tes-setup: no installation data in %s\n", data.string().c_str());
    return 1;
  }
  // Every logical path of the steps lies in this installation.
  ::setenv("TESSARO_HOME", home.c_str(), 1);

  setup::Installer in(home, data, demo);
  for (const auto& step : setup::steps()) {
    if (step.demo_only && !demo) continue;
    step.run(in);
  }
  if (res >= 0 && !set_resolution(in, res)) in.fail("resolution class " + std::to_string(res) + " not set");
  if (in.changes().empty() && !in.failed()) std::printf("up to date: %s\n", home.string().c_str());
  return in.failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  return sys::run_tool("tes-setup", [&] { return setup_main(argc, argv); });
}
