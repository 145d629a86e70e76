// The window library: frame and child window, canvas, menus, message boxes, dialogs,
// timers, clipboard, cursors, the raw message queue and the program thread.
//
// The process main thread owns the display (SDL backend) and turns its events into raw
// Windows-style messages; the program's main routine runs on a second thread started by
// run_program() and takes the messages with wait_message() / peek_message(). In the
// headless backend the messages come from a script (docs/headless-script.md).
//
// Texts handed to this interface for captions, menus, boxes, dialogs and the clipboard
// are code page 1252 bytes (what the Windows interface took); the box log is UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "window/canvas.h"
#include "window/msg.h"

namespace qw {

// ---- backends and the program thread ------------------------------------------------
enum class Backend { Sdl, Headless };
// TES_BACKEND=sdl|headless; default sdl when DISPLAY or WAYLAND_DISPLAY is set.
Backend backend();
bool headless();

// How the window closes when the program ends: at once, or after the library's end
// dialog showing the exit status.
enum class ExitMode { CloseAtOnce, Prompt };
void set_exit_mode(ExitMode mode);
ExitMode exit_mode();

// Runs `program` on the program thread (floating-point traps enabled there) while the
// calling thread serves the display. Returns the exit status: main's result, the status
// of rt::stop, or 1 after rt::fatal. Call it once, from the process's main().
// Start-up failures (no display for sdl, a malformed script) print a message and give a
// non-zero status without running `program`.
int run_program(const std::function<int()>& program);

// Ends the program from the program thread as rt::stop does (hooks, units, threads).
[[noreturn]] void end_program(int status);

// ---- windows ------------------------------------------------------------------------
Handle frame_window();
Handle child_window();

// The window configuration: the child window's client size in pixels. The canvas is
// made anew at this size (all black). Before the first call the size is 640 x 350.
bool set_window_config(int xpixels, int ypixels);
void window_config(int& xpixels, int& ypixels);
Canvas& canvas();

// A run whose screen no one sees (every headless run takes this at its start): from this call on the
// canvas (and every canvas set_window_config makes) keeps its text-cell shadow but
// draws no pixels and renders no glyphs, so that no font file is opened for it (see
// Canvas::set_pixels_unseen). That holds only when nothing can show the pixels: the
// headless backend with a script that writes no screen dump. A window, a script with a
// shot command, or no backend running (in-process tests) leave the drawing as it is.
// True when pixels are skipped from now on.
bool skip_unseen_drawing();

// Window styles, with the Windows bit values.
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_MAXIMIZE = 0x01000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
std::uint32_t window_style(Handle hwnd);
void set_window_style(Handle hwnd, std::uint32_t style);

bool set_caption(Handle hwnd, std::string_view text1252);
std::string caption(Handle hwnd);
// The frame starts hidden; it appears with show_window(frame_window(), true).
void show_window(Handle hwnd, bool show);
bool window_visible(Handle hwnd);
void set_status_bar(bool shown);

// Height of the screen in pixels: the display's (sdl), TES_SCREEN_HEIGHT or 768
// (headless).
int screen_height();

enum class Cursor { Arrow, Wait };
void set_cursor(Cursor c);
Cursor cursor();
void beep();

// ---- messages and timers ------------------------------------------------------------
// The next raw message for the program; false when `timeout_ms` passed without one
// (negative: no limit). Headless: runs the script until a message is there.
bool wait_message(Message& out, long timeout_ms = -1);
// A waiting message without blocking; removed when `remove`.
bool peek_message(Message& out, bool remove = true);
// Puts a message at the end of the queue.
void post_message(const Message& m);
// What the library does with a message nobody handled: Alt+F4 becomes the system
// command close, the system command close becomes WM_CLOSE (the window stays: the
// program decides); F10, Alt pressed and released alone, and a click on a title of the
// menu bar (SC_MOUSEMENU) run the frame's menu from the keyboard and the mouse until an
// item is chosen (a WM_COMMAND to the frame follows) or the menu is left; everything
// else is dropped. Returns 0.
long default_window_proc(const Message& m);

bool set_timer(Handle hwnd, std::uintptr_t id, long period_ms);
void kill_timer(Handle hwnd, std::uintptr_t id);
// Sleeps on the program clock (virtual when headless: the clock advances at once).
void sleep_ms(long ms);

// The pointer as the display saw it last, in canvas pixels (thread-safe snapshot).
struct PointerState {
  int x = 0, y = 0;
  bool left = false, right = false;
  bool right_pressed = false;  // right button went down since the previous query
};
PointerState pointer_state();

// ---- clipboard ----------------------------------------------------------------------
// False when the clipboard cannot be opened (headless: after the script's
// clipboard-fail); `get` also gives false when it holds no text.
bool clipboard_set_text(std::string_view text1252);
bool clipboard_get_text(std::string& text1252);

// ---- resources ----------------------------------------------------------------------
// The resource library (strings, menus, dialog templates) is a data file; `name` is the
// library's file name ("tes_res.dll"). Found as TES_RESOURCES, else "<stem>.txt" beside
// the executable, in the working folder, or in the source tree's data/resources; 0 when
// none loads (a malformed file is reported on stderr and in the box log).
Handle load_library(std::string_view name);
// Releases a library; its handle is invalid afterwards (false when it was not loaded).
bool free_library(Handle library);
bool load_string(Handle library, int id, std::string& text1252);

// ---- menus --------------------------------------------------------------------------
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
struct MenuItem {
  int command = 0;        // 0 for a popup title
  std::string text;       // code page 1252, "&" marks the access letter
  unsigned state = MF_ENABLED;
  std::vector<MenuItem> items;  // a popup's items
};
Handle load_menu(Handle library, int id);
bool set_menu(Handle frame, Handle menu);
Handle get_menu(Handle frame);
bool destroy_menu(Handle menu);
// Returns the previous state (MF_ENABLED / MF_GRAYED / MF_DISABLED), -1 when the menu
// has no item with this command.
int enable_menu_item(Handle menu, int command, unsigned state);
int menu_item_state(Handle menu, int command);
std::vector<MenuItem> menu_items(Handle menu);

// ---- message boxes ------------------------------------------------------------------
inline constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2,
                          MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
                          MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6,
                     IDNO = 7;
// Modal box over the canvas (pixels under it restored afterwards); returns the button.
int message_box(Handle owner, std::string_view text1252, std::string_view caption1252,
                unsigned type);

// Runs while a box or dialog is open, on every timer tick (the clock stays current).
void set_idle_hook(std::function<void()> hook);

// The box log (headless): every box and dialog is written to TES_BOXLOG, or to
// boxes.log in TES_SHOTS. Library code that draws its own boxes logs them here.
void log_box(std::string_view kind, std::string_view caption_utf8, std::string_view text_utf8,
             std::string_view answer_utf8);
void log_line(std::string_view line_utf8);

// ---- dialogs ------------------------------------------------------------------------
enum class ItemKind { Static, Edit, Button, DefButton, Combo, List };
struct DialogItem {
  ItemKind kind = ItemKind::Static;
  int id = 0;
  int x = 0, y = 0, w = 0, h = 0;  // dialog units: a quarter cell wide, an eighth cell high
  std::string text;                // code page 1252
};
struct DialogTemplate {
  int id = 0;
  std::string caption;  // code page 1252
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<DialogItem> items;
};
const DialogTemplate* find_dialog(Handle library, int id);

// Paint comes after the dialog and its items are drawn, only to a dialog whose procedure
// asked for it with set_paint(true); the procedure draws on the canvas inside the client
// rectangle.
enum class DialogEvent { Init, Command, Close, Paint };
inline constexpr int BN_CLICKED = 0, LBN_SELCHANGE = 1, EN_CHANGE = 0x300;

class Dialog {
 public:
  virtual ~Dialog() = default;
  virtual int id() const = 0;
  virtual void set_item_text(int item, std::string_view text1252) = 0;
  virtual std::string item_text(int item) const = 0;
  virtual void set_caption(std::string_view text1252) = 0;
  virtual std::string caption() const = 0;
  virtual void enable_item(int item, bool enabled) = 0;
  // Lists and combo boxes.
  virtual void clear_list(int item) = 0;
  virtual void add_string(int item, std::string_view text1252) = 0;
  virtual int list_count(int item) const = 0;
  virtual void set_selection(int item, int index) = 0;  // -1: none
  virtual int selection(int item) const = 0;
  // Moves the dialog to the middle of the canvas.
  virtual void center() = 0;
  // The client area (below the caption bar) in canvas pixels, both corners included;
  // the dialog's frame and caption are added around it. Logged as "client ...".
  virtual void set_client_rect(int left, int top, int right, int bottom) = 0;
  virtual void client_rect(int& left, int& top, int& right, int& bottom) const = 0;
  // Places an item in pixels relative to the client area's top-left corner.
  virtual void move_item(int item, int x, int y, int width, int height) = 0;
  virtual void set_paint(bool on) = 0;
  // The button that Enter presses while the focus is on no button (the template's
  // defbutton until changed); an item that is no button changes nothing.
  virtual void set_default_button(int item) = 0;
  // Gives the focus to an enabled item that takes it (not a static text).
  virtual void set_focus(int item) = 0;
  virtual void end(int result) = 0;
};
// A dialog procedure: returns true when it handled the event. An unhandled OK or Cancel
// command, or close, ends the dialog with IDOK / IDCANCEL.
using DialogProc = std::function<bool(Dialog& dlg, DialogEvent ev, int item, int notify)>;
// Runs the dialog modally; its result, or -1 when the template is missing.
int dialog_box(Handle library, int template_id, Handle owner, const DialogProc& proc,
               long init_param = 0);
// The start value handed to dialog_box, for the procedure's Init.
long dialog_init_param();

}  // namespace qw
