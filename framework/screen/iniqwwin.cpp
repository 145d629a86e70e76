// Window set-up at program start, the program end of the screen system, fonts and menu
// items.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/project/pfadx.h"
#include "framework/project/screen_hooks.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/tes_mqw.h"
#include "ostrel/input_list_dialog.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "sys/profile.h"
#include "window/qw.h"

namespace tes {

namespace {

std::int32_t g_version_class = -1;

constexpr const char* kIni = "tessaro.ini";
constexpr const char* kDefaultFont = "t'Terminal'h8w8b";

// Client sizes of the classes (class 4 is a user setting with the largest screen).
struct ClassSize {
  std::int32_t xpixels, ypixels;
};
constexpr ClassSize kSizes[5] = {{640, 350}, {640, 475}, {800, 600}, {960, 750}, {960, 750}};
constexpr const char* kFontSections[5] = {"EGAFont", "VGAFont", "SVGAFont", "XRESFont", "ZRESFont"};

std::int32_t graphic(const char* key) { return sys::profile_int(kIni, "Graphic", key, 0); }

bool usable_size(std::int32_t v) { return v > 0 && v <= 4096; }

// The drawing needs a window of a real size whose mask area fills it: missing or absurd
// sizes, or a mask area that differs from the client size, are replaced by the class's
// sizes in the settings file before anything reads them.
void mend_sizes() {
  const std::int32_t xp = graphic("xpixels"), yp = graphic("ypixels");
  const std::int32_t x = graphic("x"), y = graphic("y");
  if (usable_size(xp) && usable_size(yp) && x == xp && y == yp) return;
  const std::int32_t res = graphic("Res");
  const ClassSize& s = kSizes[(res >= 0 && res <= 4) ? res : 0];
  const std::string xs = std::to_string(s.xpixels), ys = std::to_string(s.ypixels);
  sys::write_profile_string(kIni, "Graphic", "xpixels", xs);
  sys::write_profile_string(kIni, "Graphic", "x", xs);
  sys::write_profile_string(kIni, "Graphic", "ypixels", ys);
  sys::write_profile_string(kIni, "Graphic", "y", ys);
  sys::notice("Graphic-Einstellungen in tessaro.ini erg\x84""nzt: " + xs + " x " + ys);
}

void set_font_defs(const std::string& def) {
  for (auto& f : tes_mqw.font_def) f = def;
}

// The digits of the height after the "h" that follows the face name become "18".
std::string with_height_18(const std::string& def) {
  std::size_t pos = def.find('\'');
  pos = pos == std::string::npos ? 0 : def.find('\'', pos + 1);
  pos = def.find_first_of("hH", pos == std::string::npos ? 0 : pos + 1);
  if (pos == std::string::npos) return def;
  std::size_t end = pos + 1;
  while (end < def.size() && def[end] >= '0' && def[end] <= '9') ++end;
  return def.substr(0, pos + 1) + "18" + def.substr(end);
}

void set_up_fonts() {
  const std::int32_t res = tes_mqw.res;
  const char* section = (res >= 0 && res <= 4) ? kFontSections[res] : kFontSections[0];
  std::string def = sys::profile_string(kIni, section, "Font_32", kDefaultFont, 19);
  set_font_defs(def);
  if (select_font(1) == 0) return;
  if (res == 2) {
    def = with_height_18(def);
    set_font_defs(def);
    if (select_font(1) == 0) return;
  }
  // Last resort: the screen face at the cell size. It is named, so that the code-page
  // rule of the texts (outte68x2) sees the screen font it gets: the text cells then hold
  // the same characters as with the configured font.
  const std::string fallback = "t'Terminal'h" + std::to_string(tes_mqw.cell_h > 0 ? tes_mqw.cell_h : 14) + "w" +
                               std::to_string(tes_mqw.cell_w > 0 ? tes_mqw.cell_w : 8) + "b";
  sys::notice("Schrift nicht verf\x81""gbar: " + def + "; Ersatz " + fallback);
  set_font_defs(fallback);
  select_font(1);
}

}  // namespace

void set_win_version_class(std::int32_t cls) { g_version_class = cls; }

std::int32_t GetWinVersionClass() { return g_version_class >= 0 ? g_version_class : 0; }

std::int32_t GetColorBits() { return 32; }

void iniqwpre() {
  if (tes_mqw.frame_win == 0) tes_mqw.frame_win = qw::frame_window();
  if (tes_mqw.child_win == 0) tes_mqw.child_win = qw::child_window();
  if (tes_mqw.res_lib == 0) tes_mqw.res_lib = qw::load_library("tes_res.dll");
  SubclassWindows(tes_mqw.frame_win, tes_mqw.child_win, tes_mqw.res_lib, 0, 0, 0, 0, "", "");
}

void iniqwwin(std::string_view title, std::string_view prog_code) {
  iniqwres();
  mend_sizes();
  tes_mqw.res = graphic("Res");
  tes_mqw.xpixels = graphic("xpixels");
  tes_mqw.ypixels = graphic("ypixels");
  tes_mqw.res16 = static_cast<std::int16_t>(tes_mqw.res);
  tes_mqw.xpix16 = static_cast<std::int16_t>(tes_mqw.xpixels);
  tes_mqw.ypix16 = static_cast<std::int16_t>(tes_mqw.ypixels);
  pixels2(tes_mqw.cell_w);
  pixels5(tes_mqw.cell_h);
  pixels3(tes_mqw.x_margin);
  pixels6(tes_mqw.y_margin);

  DestroyFrameWindow();
  if (!qw::set_window_config(tes_mqw.xpixels, tes_mqw.ypixels)) {
    qw::set_window_config(tes_mqw.xpixels, tes_mqw.ypixels);
  }
  qw::canvas().set_cell_geometry(tes_mqw.cell_w, tes_mqw.cell_h, tes_mqw.x_margin, tes_mqw.y_margin);
  if (tes_mqw.frame_win == 0) tes_mqw.frame_win = qw::frame_window();
  if (tes_mqw.child_win == 0) tes_mqw.child_win = qw::child_window();
  if (tes_mqw.res_lib == 0) tes_mqw.res_lib = qw::load_library("tes_res.dll");

  std::string caption;
  if (qw::load_string(tes_mqw.res_lib, 4000, caption)) qw::set_caption(tes_mqw.frame_win, caption.substr(0, 80));
  const std::string_view t = title.substr(0, title.find('\0'));
  qw::set_caption(tes_mqw.child_win, rt::cp850_to_cp1252(t));
  qw::set_status_bar(false);

  // The client area starts grey.
  qw::Canvas& c = qw::canvas();
  c.set_color_rgb(qw::rgb(192, 192, 192));
  c.set_solid_fill();
  c.rectangle(qw::FillMode::Fill, 0, 0, tes_mqw.xpixels, tes_mqw.ypixels);

  qw::set_window_style(tes_mqw.frame_win, qw::window_style(tes_mqw.frame_win) &
                                              ~(qw::WS_MAXIMIZEBOX | qw::WS_THICKFRAME));
  qw::set_window_style(tes_mqw.child_win,
                       (qw::window_style(tes_mqw.child_win) &
                        ~(qw::WS_MAXIMIZEBOX | qw::WS_MINIMIZEBOX | qw::WS_SYSMENU | qw::WS_THICKFRAME)) |
                           qw::WS_MAXIMIZE);

  const rt::Chars<5> code(prog_code);
  const std::string_view prog_no = code.view().substr(2, 3);
  if (tes_mqw.print_run && rt::arg_count() == 1 && prog_no != "090") {
    // The position name: at most 16 characters and a zero byte.
    rt::Chars<30> arg;
    rt::get_arg(1, arg.ref());
    rt::Chars<17> name;
    std::string n = arg.str().substr(0, 16);
    n = n.substr(0, rt::len_trim(n));
    name = n;
    name[n.size()] = '\0';
    ostrel::Create_Listen_der_Eingabe_Dialog(prog_no, tes_mqw.frame_win, name.view());
  } else {
    qw::show_window(tes_mqw.frame_win, true);
  }

  const qw::Handle old_menu = qw::get_menu(tes_mqw.frame_win);
  if (old_menu != 0) qw::destroy_menu(old_menu);
  tes_mqw.menu_handle = qw::load_menu(tes_mqw.res_lib, kFrameMenu);
  if (tes_mqw.menu_handle != 0) qw::set_menu(tes_mqw.frame_win, tes_mqw.menu_handle);

  std::int32_t len = 0;
  rt::Chars<80> folder;
  Pfadg(2, len, folder.ref());
  std::string project(folder.view().substr(0, static_cast<std::size_t>(std::clamp(len, 0, 80))));
  project.push_back('\0');
  SubclassWindows(tes_mqw.frame_win, tes_mqw.child_win, tes_mqw.res_lib, tes_mqw.menu_handle,
                  tes_mqw.xpix16, tes_mqw.ypix16, tes_mqw.res16, code.view(), project);

  set_up_fonts();
  tes_mqw.cur_font = 1;
  qw::set_timer(tes_mqw.child_win, kClockTimer, 500);

  // What the project services ask of the screen from now on.
  connect_screen_services();
}

void Endmsk() {
  qw::kill_timer(tes_mqw.child_win, kClockTimer);
  qw::set_exit_mode(qw::ExitMode::CloseAtOnce);
  pafree();
  pdfree();
  if (tes_mqw.res_lib != 0) qw::free_library(tes_mqw.res_lib);
}

void menufont(std::int32_t n) { select_font(n == 2 || n == 3 ? n : 1); }

void menufont3(std::int32_t flag, std::int32_t item) {
  if (flag == 0) {
    qw::enable_menu_item(tes_mqw.menu_handle, item, qw::MF_GRAYED | qw::MF_DISABLED);
  } else if (flag == 1) {
    qw::enable_menu_item(tes_mqw.menu_handle, item, qw::MF_ENABLED);
  }
}

void menufont2(std::int32_t flag) { menufont3(flag, kCmdPositions); }

}  // namespace tes
