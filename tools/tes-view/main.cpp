// tes-view: renders a listing to PDF and text, prints it with "/p", shows it otherwise
// when a display is there. Exit 0 done, 1 output not written, 2 listing not found or a
// bad command line; with "/p" a failing print command gives its status.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/project/project_files.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "view.h"

namespace {

void say(const std::string& utf8) { std::fprintf(stderr, "tes-view: %s\n", utf8.c_str()); }

bool display_there() {
  const char* backend = std::getenv("TES_BACKEND");
  if (backend && std::string(backend) == "headless") return std::getenv("TES_SCRIPT") != nullptr;
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}

// The installation's stroke font, else one beside the listing.
std::string font_path(const std::string& listing_folder) {
  const sys::HostPath hp = sys::host_path("C:\\TESSARO\\P1W\\ZGRA.DAT");
  if (hp.ok() && sys::file_exists(hp.path)) return hp.path;
  const std::string local = sys::find_entry(listing_folder, "zgra.dat");
  return local.empty() ? std::string() : (std::filesystem::path(listing_folder) / local).string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  view::Args a;
  std::string error;
  if (!view::parse_args(args, a, error)) {
    say(error);
    return 2;
  }
  std::string listing;
  if (!view::locate_listing(a, listing, error)) {
    say(error);
    return 2;
  }
  std::vector<std::uint8_t> bytes;
  if (!tes::read_host_file(listing, bytes)) {
    say("Liste kann nicht gelesen werden: " + listing);
    return 2;
  }
  const std::filesystem::path lp(listing);
  const std::string folder = lp.parent_path().string();
  const view::Layout layout =
      view::lay_out(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

  const std::filesystem::path out = a.out_dir.empty() ? sys::tessaro_home() / "view" : std::filesystem::path(a.out_dir);
  sys::make_folders(out.string());
  const std::string pdf = (out / (lp.filename().string() + ".pdf")).string();
  const std::string txt = (out / (lp.filename().string() + ".txt")).string();
  const std::string font = font_path(folder);
  if (!view::write_outputs(layout, folder, font, pdf, txt, error)) {
    say(error);
    return 1;
  }
  if (a.print) {
    std::string message;
    const int r = view::print_pdf(pdf, message);
    if (r == -1) {
      say(message);
      return 0;
    }
    if (r != 0) say(message);
    return r == 0 ? 0 : (r > 255 ? 1 : r);
  }
  if (display_there()) return view::show_pages(layout, folder, font);
  return 0;
}
