// Demo program of the window library: draws a grid of text in all 16 colours with
// rectangles, styled lines and a filled area, and reacts to keys, clicks, menu commands
// and the clock timer. The end-to-end tests run it headless and in a real window.
//
//   window_demo [--class N] [--echo]
//     --class N  resolution class 0..3 (640x350, 640x475, 800x600, 960x750); default 2
//     --echo     prints every raw message on stdout
//     --prompt   the window closes only after the end dialog
// Keys: Ctrl+F ends through the run-time failure path, Ctrl+S stops with status 3, Ctrl+D
// divides by zero (a floating-point trap), Ctrl+B opens a message box, Ctrl+C / Ctrl+V
// copy the typed text and paste, Ctrl+G beeps, Esc ends with 0; menu 127 opens a box, menu
// 113 the dialog 900 of the resource library; close ends with status 0.
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "rt/runtime.h"
#include "window/qw.h"

namespace {

constexpr std::uintptr_t kClockTimer = 20111;

struct Options {
  int res = 2;
  bool echo = false;
  bool prompt = false;
};
Options g_opt;

const char* message_name(std::uint32_t m) {
  switch (m) {
    case qw::WM_KEYDOWN: return "WM_KEYDOWN";
    case qw::WM_KEYUP: return "WM_KEYUP";
    case qw::WM_CHAR: return "WM_CHAR";
    case qw::WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case qw::WM_SYSKEYUP: return "WM_SYSKEYUP";
    case qw::WM_SYSCHAR: return "WM_SYSCHAR";
    case qw::WM_TIMER: return "WM_TIMER";
    case qw::WM_COMMAND: return "WM_COMMAND";
    case qw::WM_SYSCOMMAND: return "WM_SYSCOMMAND";
    case qw::WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case qw::WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case qw::WM_LBUTTONUP: return "WM_LBUTTONUP";
    case qw::WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case qw::WM_RBUTTONUP: return "WM_RBUTTONUP";
    default: return "WM_OTHER";
  }
}

void text_at(int col, int row, std::string_view cp850, int fg, int bg) {
  qw::Canvas& cv = qw::canvas();
  const qw::CellGeometry g = cv.cell_geometry();
  const int x = g.x_margin + (col - 1) * g.cell_w, y = g.y_margin + (row - 1) * g.cell_h;
  cv.set_color(bg);
  cv.rectangle(qw::FillMode::Fill, x, y, x + static_cast<int>(cp850.size()) * g.cell_w - 1, y + g.cell_h - 1);
  cv.set_color(fg);
  cv.move_to(x, y);
  cv.out_text(cp850);
}

void draw_screen() {
  qw::Canvas& cv = qw::canvas();
  cv.clear(qw::kPalette16[0]);
  const qw::CellGeometry g = cv.cell_geometry();
  for (int row = 1; row <= 22; ++row) {
    std::string line;
    for (int col = 1; col <= 80; ++col) line += static_cast<char>('A' + (row + col) % 26);
    text_at(1, row, line, row % 16, (row + 8) % 16 == row % 16 ? 0 : (row + 8) % 16);
  }
  // Rectangles, lines in each style, a filled area.
  cv.set_color(15);
  cv.rectangle(qw::FillMode::Border, 4 * g.cell_w, 2 * g.cell_h, 30 * g.cell_w, 8 * g.cell_h);
  static constexpr std::uint16_t kStyles[] = {0xFFFF, 0xAAAA, 0xF0F0, 0xFF00, 0xE4E4};
  for (int i = 0; i < 5; ++i) {
    cv.set_line_style(kStyles[i]);
    cv.set_color(9 + i);
    cv.move_to(40 * g.cell_w, (3 + i) * g.cell_h);
    cv.line_to(70 * g.cell_w, (4 + i) * g.cell_h);
  }
  cv.set_line_style(qw::kSolidLine);
  static constexpr std::uint8_t kMask[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  cv.set_fill_mask(kMask);
  cv.set_color(14);
  cv.rectangle(qw::FillMode::Fill, 10 * g.cell_w, 12 * g.cell_h, 25 * g.cell_w, 16 * g.cell_h);
  cv.set_solid_fill();
  text_at(1, 23, std::string(80, ' '), 15, 1);
  text_at(1, 24, std::string(80, ' '), 15, 1);
  text_at(1, 25, std::string(80, ' '), 0, 7);
}

void draw_clock() {
  const rt::DateTime t = rt::now();
  char buf[32];
  std::snprintf(buf, sizeof buf, " %02d:%02d:%02d ", t.hour, t.minute, t.second);
  text_at(2, 25, buf, 0, 7);
}

void status(const std::string& cp850) {
  std::string s = cp850.substr(0, 80);
  s.resize(80, ' ');
  text_at(1, 24, s, 15, 1);
}

int demo_main() {
  static constexpr int kSizes[4][2] = {{640, 350}, {640, 475}, {800, 600}, {960, 750}};
  qw::set_window_config(kSizes[g_opt.res][0], kSizes[g_opt.res][1]);
  qw::Canvas& cv = qw::canvas();
  const qw::CellGeometry g = cv.cell_geometry();
  const std::string font = "t'Terminal'h" + std::to_string(g.cell_h) + "w" + std::to_string(g.cell_w) + "b";
  if (cv.set_font(font) != 0) cv.set_font("t'Terminal'h16w8b");
  const qw::Handle lib = qw::load_library("tes_res.dll");
  std::string caption = "Tessaro";
  qw::load_string(lib, 4000, caption);
  qw::set_caption(qw::frame_window(), caption);
  qw::set_menu(qw::frame_window(), qw::load_menu(lib, 102));
  qw::set_exit_mode(g_opt.prompt ? qw::ExitMode::Prompt : qw::ExitMode::CloseAtOnce);
  qw::set_idle_hook(draw_clock);
  draw_screen();
  draw_clock();
  qw::show_window(qw::frame_window(), true);
  qw::set_timer(qw::child_window(), kClockTimer, 500);
  std::string typed;
  for (;;) {
    qw::Message m;
    if (!qw::wait_message(m, 500)) continue;
    if (m.message == 0) continue;
    if (g_opt.echo) {
      std::printf("%s wparam=%lu scan=%d keydata=%d x=%d y=%d\n", message_name(m.message),
                  static_cast<unsigned long>(m.wparam), qw::scan_code(m.lparam), qw::key_data(m.lparam),
                  qw::point_x(m.lparam), qw::point_y(m.lparam));
      std::fflush(stdout);
    }
    switch (m.message) {
      case qw::WM_TIMER:
        draw_clock();
        break;
      case qw::WM_CHAR: {
        const unsigned char c = static_cast<unsigned char>(m.wparam);
        if (qw::key_data(m.lparam) & qw::KEYDATA_PREVIOUS) break;  // a held key types once
        if (c == 27) return 0;
        if (c == 6) rt::fatal("Demo: Laufzeitfehler");  // Ctrl+F
        if (c == 19) rt::stop(3);                         // Ctrl+S
        if (c == 5) {                                     // Ctrl+E: an error nobody handles
          throw std::filesystem::filesystem_error("status", "/demo/folder",
                                                  std::error_code(ENAMETOOLONG, std::generic_category()));
        }
        if (c == 4) {                                     // Ctrl+D
          volatile double zero = 0.0;
          volatile double r = 1.0 / zero;
          (void)r;
        }
        if (c == 3) {  // Ctrl+C: the typed text to the clipboard
          if (!qw::clipboard_set_text(rt::cp850_to_cp1252(typed))) status("Kopieren fehlgeschlagen");
          break;
        }
        if (c == 22) {  // Ctrl+V: the clipboard's text typed
          std::string clip;
          if (!qw::clipboard_get_text(clip)) {
            status("Einf\x81gen fehlgeschlagen");
            break;
          }
          typed += rt::cp1252_to_cp850(clip);
          std::string line = typed.substr(typed.size() > 80 ? typed.size() - 80 : 0);
          line.resize(80, ' ');
          text_at(1, 23, line, 15, 1);
          break;
        }
        if (c == 7) {  // Ctrl+G
          qw::beep();
          break;
        }
        if (c == 2) {  // Ctrl+B
          const int r = qw::message_box(qw::child_window(), "Weiter?", "Frage", qw::MB_YESNO | qw::MB_ICONQUESTION);
          status(r == qw::IDYES ? "Antwort: Ja" : "Antwort: Nein");
          break;
        }
        if (c >= 32) {
          typed += static_cast<char>(rt::cp1252_to_cp850(c));
          std::string line = typed.substr(typed.size() > 80 ? typed.size() - 80 : 0);
          line.resize(80, ' ');
          text_at(1, 23, line, 15, 1);
        }
        break;
      }
      case qw::WM_LBUTTONDOWN: {
        int row = 0, col = 0;
        if (cv.shadow().cell_at(qw::point_x(m.lparam), qw::point_y(m.lparam), row, col)) {
          status("Klick Spalte " + std::to_string(col) + " Zeile " + std::to_string(row));
        }
        break;
      }
      case qw::WM_COMMAND:
        if (m.wparam == 108) return 0;
        if (m.wparam == 127) {
          const int r = qw::message_box(qw::frame_window(), "Tessaro Demo\nFenster und Meldungen", caption,
                                        qw::MB_OKCANCEL | qw::MB_ICONASTERISK);
          status(r == qw::IDOK ? "Info: OK" : "Info: Abbrechen");
        } else if (m.wparam == 113) {
          const int r = qw::dialog_box(lib, 900, qw::frame_window(), [](qw::Dialog& d, qw::DialogEvent ev, int item, int) {
            if (ev == qw::DialogEvent::Init) {
              for (const char* s : {"Eins", "Zwei", "Drei", "Vier", "F\xfcnf", "Sechs", "Sieben"}) d.add_string(1003, s);
              d.set_selection(1003, 0);
              return true;
            }
            if (ev == qw::DialogEvent::Command && item == qw::IDOK) {
              d.end(d.selection(1003) + 10);
              return true;
            }
            return false;
          });
          status("Dialog: " + std::to_string(r));
        }
        break;
      case qw::WM_SYSCOMMAND:
        if (m.wparam == qw::SC_CLOSE) return 0;
        break;
      default:
        qw::default_window_proc(m);
        break;
    }
  }
}

int thread_count() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] != '.') ++n;
    }
    closedir(d);
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--class") == 0 && i + 1 < argc) {
      g_opt.res = std::atoi(argv[++i]);
      if (g_opt.res < 0 || g_opt.res > 3) g_opt.res = 2;
    } else if (std::strcmp(argv[i], "--echo") == 0) {
      g_opt.echo = true;
    } else if (std::strcmp(argv[i], "--prompt") == 0) {
      g_opt.prompt = true;
    }
  }
  const int status = qw::run_program(demo_main);
  // A joined thread may still be listed for a moment while the kernel releases it.
  int threads = thread_count();
  for (int i = 0; i < 200 && threads > 1; ++i) {
    usleep(5000);
    threads = thread_count();
  }
  std::fprintf(stderr, "window_demo: status %d, threads %d\n", status, threads);
  return status;
}
