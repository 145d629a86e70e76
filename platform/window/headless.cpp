// The headless backend: input from a script, a virtual clock, screen dumps to files.
//
// The script runs on the program thread: whenever the program waits for a message and
// the queue is empty, the next command is carried out. So a dump or an expectation sees
// the screen exactly as the program left it after the input before, and two runs of the
// same script give the same screens.
#include <SDL_scancode.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rt/chars.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "window/script.h"
#include "window/window_state.h"

namespace qw::detail {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
long days_from_civil(long y, long m, long d) {
  // January and February count as months 10 and 11 of the year before, so a leap day is the last
  // day of its year and shifts no later month. 2024-01-01 becomes year 2023, day 306 counted from
  // 1 March, and comes out as 19723.
  y -= m <= 2;
  // C++ division truncates toward zero; the 399 makes it round down for negative years, which
  // keeps yoe within 0 to 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years or 146097 days; 719468 is the day count from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

void civil_from_days(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: doe 146096 gives 399, where 400 would come out without it.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the next calendar year, undoing the shift of days_from_civil.
  // Day 19723 gives yoe 23, mp 10 and so 2024-01-01 again.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Time is kept as one count of milliseconds since 1970-01-01 and stands still between calls of set
// and advance. The mutex guards that count, so now() can be called from another thread than the
// one running the script.
class VirtualClock {
 public:
  void set(const int v[7]) {
    std::lock_guard<std::mutex> lock(mu_);
    // v holds year, month, day, hour, minute, second and hundredths. The LL factor widens the
    // product before it outgrows a 32-bit long: 2024-01-01 08:00 is 28401600 minutes but
    // 1704096000000 milliseconds.
    ms_ = ((days_from_civil(v[0], v[1], v[2]) * 24 + v[3]) * 60 + v[4]) * 60000LL + v[5] * 1000LL + v[6] * 10LL;
  }
  void advance(long ms) {
    std::lock_guard<std::mutex> lock(mu_);
    ms_ += ms;
  }
  rt::DateTime now() const {
    long long ms;
    {
      std::lock_guard<std::mutex> lock(mu_);
      ms = ms_;
    }
    rt::DateTime t;
    const long days = static_cast<long>(ms / 86400000LL);
    long long rest = ms % 86400000LL;
    civil_from_days(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000LL);
    rest %= 3600000LL;
    t.minute = static_cast<int>(rest / 60000LL);
    rest %= 60000LL;
    t.second = static_cast<int>(rest / 1000LL);
    // Milliseconds below a hundredth are cut off, not rounded: a rest of 239 ms gives 23.
    t.hundredth = static_cast<int>((rest % 1000LL) / 10LL);
    return t;
  }

 private:
  mutable std::mutex mu_;
  long long ms_ = 0;
};

class Headless : public BackendHooks {
 public:
  Headless(std::vector<Command> script, std::string script_name, std::string shots)
      : script_(std::move(script)), name_(std::move(script_name)), shots_(std::move(shots)),
        keyboard_([](const Message& m) { state().queue.push(m); }, child_window()) {
    static constexpr int kStart[7] = {2024, 1, 1, 8, 0, 0, 0};
    clock_.set(kStart);
    // These two are settled before the first command runs, so an OnEnd works wherever it stands in
    // the script (the last one wins) and shows_pixels() is true from the start, not just after the
    // first shot.
    for (const Command& c : script_) {
      if (c.op == Op::OnEnd) fail_on_end_ = c.flag;
      if (c.op == Op::Shot) dumps_ = true;
    }
    state().queue.set_manual_timers(true);
    rt::set_clock([this] { return clock_.now(); });
  }
  // The clock function set in the constructor captures this object, so it has to be withdrawn
  // before the object goes away.
  ~Headless() override { rt::set_clock({}); }

  Backend kind() const override { return Backend::Headless; }
  // The pixels are seen only in the dumps of the script's shot commands.
  bool shows_pixels() const override { return dumps_; }
  bool clipboard_set(const std::string& utf8) override {
    if (clipboard_fails_) return false;
    clipboard_ = utf8;
    return true;
  }
  bool clipboard_get(std::string& utf8) override {
    if (clipboard_fails_) return false;
    utf8 = clipboard_;
    return true;
  }
  // A value from 1 to 99999 in TES_SCREEN_HEIGHT is taken; with none, or one that does not parse
  // or is out of range, the height is 768.
  int screen_height() override {
    const char* env = std::getenv("TES_SCREEN_HEIGHT");
    long v = 0;
    if (env && parse_int(env, v) && v > 0 && v < 100000) return static_cast<int>(v);
    return 768;
  }
  void beep() override { log_line("beep"); }
  // Costs no real time. Timers are fired once when the sleep covers the shortest period, however
  // many periods fit: with a period of 100, sleeping 1000 fires once and sleeping 50 not at all.
  void sleep_ms(long ms) override {
    if (ms <= 0) return;
    clock_.advance(ms);
    const long period = state().queue.shortest_period();
    if (period > 0 && ms >= period) state().queue.fire_timers();
  }

  // Does one step per call: a pending tick first, then the next command, then the end-of-script
  // handling. Ticks are played singly so that the program can handle the messages of one before
  // the next.
  bool feed() override {
    if (ticks_ > 0) {
      --ticks_;
      tick();
      return true;
    }
    if (next_ >= script_.size()) {
      exhausted();
      return true;
    }
    const Command& c = script_[next_++];
    run(c);
    return true;
  }

 private:
  // Does not return, which callers rely on: code after a failed check can assume that the check
  // held.
  [[noreturn]] void fail(const Command& c, const std::string& what) {
    std::fprintf(stderr, "script %s line %d: %s\n", name_.c_str(), c.line, what.c_str());
    log_line("script failed at line " + std::to_string(c.line) + ": " + what);
    end_program(2);
  }

  std::uint16_t mods(bool with_caps = true) const {
    return static_cast<std::uint16_t>((numlock_ ? KEYMOD_NUM : 0) | (with_caps && capslock_ ? KEYMOD_CAPS : 0));
  }

  void tick() {
    const long period = state().queue.shortest_period();
    // The clock moves before the timers fire, so a timer handler already reads the new time. With
    // no timer running a tick is worth 500 ms.
    clock_.advance(period > 0 ? period : 500);
    state().queue.fire_timers();
  }

  // One key press: modifiers down, the key (with its auto-repeats), all up again.
  void press(const KeySpec& k, int repeats, bool with_caps) {
    std::vector<int> held;
    if (k.shift) held.push_back(SDL_SCANCODE_LSHIFT);
    if (k.ctrl) held.push_back(SDL_SCANCODE_LCTRL);
    if (k.alt) held.push_back(SDL_SCANCODE_LALT);
    if (k.altgr) held.push_back(SDL_SCANCODE_RALT);
    // Carries just the lock states; Shift, Ctrl and Alt reach the keyboard model as key presses of
    // their own.
    const std::uint16_t m = mods(with_caps);
    for (int sc : held) keyboard_.key_down(sc, m);
    for (int i = 0; i <= repeats; ++i) {
      keyboard_.key_down(k.scancode, m);
      // Ctrl+Alt counts as AltGr here. Repeats add to the first press: 3 repeats give four
      // key-downs, each with its character if the key has one, and a single key-up.
      const char32_t ch = german_char(k.scancode, k.shift, k.altgr || (k.ctrl && k.alt), numlock_,
                                      with_caps && capslock_);
      if (ch != 0) keyboard_.text(rt::utf8_encode(ch));
    }
    keyboard_.key_up(k.scancode, m);
    for (auto it = held.rbegin(); it != held.rend(); ++it) keyboard_.key_up(*it, m);
  }

  void mouse(const Command& c) {
    int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    if (!c.pixels) {
      const CellGeometry g = cell_geometry();
      // Cells count from 1, and the point aimed at is the middle of the cell: with a margin of 0
      // and cells 8 wide, column 3 gives x = 20.
      x = g.x_margin + (x - 1) * g.cell_w + g.cell_w / 2;
      y = g.y_margin + (y - 1) * g.cell_h + g.cell_h / 2;
    }
    const std::uintptr_t flags = (c.mshift ? MK_SHIFT : 0) | (c.mctrl ? MK_CONTROL : 0);
    const Handle child = child_window();
    const std::intptr_t lp = point_lparam(x, y);
    const PointerState p = [] {
      std::lock_guard<std::mutex> lock(state().mu);
      return state().pointer;
    }();
    // A click at the spot where the pointer already is sends no move message; a command without a
    // button sends one regardless.
    if (p.x != x || p.y != y || c.button == 0) {
      update_pointer(x, y, false, false);
      state().queue.push(Message{child, WM_MOUSEMOVE, flags, lp});
    }
    if (c.button == 1) {
      update_pointer(x, y, true, false);
      // The button flag goes with the down message alone; the up message describes the state after
      // the release.
      state().queue.push(Message{child, WM_LBUTTONDOWN, flags | MK_LBUTTON, lp});
      update_pointer(x, y, false, false);
      state().queue.push(Message{child, WM_LBUTTONUP, flags, lp});
    } else if (c.button == 2) {
      update_pointer(x, y, false, true);
      state().queue.push(Message{child, WM_RBUTTONDOWN, flags | MK_RBUTTON, lp});
      update_pointer(x, y, false, false);
      state().queue.push(Message{child, WM_RBUTTONUP, flags, lp});
    }
  }

  void shot(const Command& c) {
    // A missing dump folder is reported but does not stop the script, while a dump that cannot be
    // written ends the run.
    if (shots_.empty()) {
      std::fprintf(stderr, "script %s line %d: TES_SHOTS is not set, no dump written\n", name_.c_str(), c.line);
      return;
    }
    const std::string base = shots_ + "/" + c.text;
    if (!canvas().write_png(base + ".png") || !canvas().write_shadow_text(base + ".txt")) {
      fail(c, "cannot write the dump " + base);
    }
  }

  void run(const Command& c) {
    std::string error;
    ModalBase* modal = state().modal;
    switch (c.op) {
      case Op::Key:
        press(c.key, c.repeats, true);
        break;
      case Op::Text:
        for (char32_t ch : rt::utf8_decode(c.text)) {
          KeyStroke ks;
          if (german_key_for(ch, ks)) {
            // Typed text is pressed with Caps Lock left out, so letters keep the case written in
            // the script even after a CapsLock command.
            press(KeySpec{ks.sdl_scancode, ks.shift, false, false, ks.altgr}, 0, false);
          } else {
            keyboard_.text(rt::utf8_encode(ch));  // not on the keyboard: a character alone
          }
        }
        break;
      case Op::Click:
        mouse(c);
        break;
      case Op::Menu: {
        const Handle menu = get_menu(frame_window());
        const int st = menu_item_state(menu, static_cast<int>(c.number));
        // A negative state means there is no such item. Either way the refusal is logged and the
        // script goes on, as a user could not have chosen the item.
        if (st != static_cast<int>(MF_ENABLED)) {
          log_line("menu " + std::to_string(c.number) + (st < 0 ? " missing" : " greyed") + ": not sent");
          break;
        }
        state().queue.push(Message{frame_window(), WM_COMMAND, static_cast<std::uintptr_t>(c.number), 0});
        break;
      }
      case Op::Close:
        state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
        break;
      case Op::Restore:
        state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_RESTORE, 0});
        break;
      case Op::Tick:
        // Just notes the count; feed() plays the ticks on its next calls, before the following
        // command.
        ticks_ = c.number;
        break;
      case Op::Clock:
        clock_.set(c.clock);
        break;
      case Op::Sleep:
        // Moves the clock without firing timers, unlike sleep_ms() and tick().
        clock_.advance(c.number);
        break;
      case Op::Shot:
        shot(c);
        break;
      case Op::ExpectRow: {
        const std::string row = canvas().row_text_utf8(static_cast<int>(c.number));
        // Trailing blanks are ignored on both sides, so a script need not pad its text to the row
        // width.
        if (row.substr(0, rt::len_trim(row)) != c.text.substr(0, rt::len_trim(c.text))) {
          fail(c, "row " + std::to_string(c.number) + " is \"" + row + "\", expected \"" + c.text + "\"");
        }
        break;
      }
      case Op::NumLock:
        numlock_ = c.flag;
        break;
      case Op::CapsLock:
        capslock_ = c.flag;
        break;
      case Op::Clipboard:
        // Sets the text directly, so it works even while ClipboardFail makes the program's own
        // clipboard calls fail.
        clipboard_ = c.text;
        break;
      case Op::ClipboardFail:
        clipboard_fails_ = c.flag;
        break;
      case Op::ExpectClipboard:
        if (clipboard_ != c.text) fail(c, "the clipboard holds \"" + clipboard_ + "\"");
        break;
      case Op::Answer:
      case Op::DialogSet:
      case Op::DialogPick:
      case Op::DialogScroll:
      case Op::DialogClick: {
        if (!modal) fail(c, "no box or dialog is open");
        bool ok = false;
        const int item = static_cast<int>(c.item);
        if (c.op == Op::Answer) ok = modal->answer(c.text, error);
        else if (c.op == Op::DialogSet) ok = modal->set_text(item, rt::utf8_to_cp1252(c.text), error);
        else if (c.op == Op::DialogPick)
          ok = modal->pick(item, static_cast<int>(c.number), c.has_text ? rt::utf8_to_cp1252(c.text) : "", error);
        else if (c.op == Op::DialogScroll) ok = modal->scroll(item, static_cast<int>(c.number), error);
        else ok = modal->click(item, error);
        if (!ok) fail(c, error);
        break;
      }
      case Op::OnEnd:
        break;
    }
  }

  void exhausted() {
    // An open box or dialog is told first and decides how to end; such calls do not count as close
    // requests.
    if (state().modal) {
      state().modal->script_ended();
      return;
    }
    if (fail_on_end_) {
      std::fprintf(stderr, "script %s: the script ran out before the program ended\n", name_.c_str());
      log_line("script ended: fail");
      end_program(2);
    }
    if (closes_ == 0) log_line("script ended: close");
    // A program may answer a close with a question or ignore it, so the request is repeated up to
    // 20 times; the 21st call ends the run with code 2 instead of looping forever.
    if (++closes_ > 20) {
      std::fprintf(stderr, "script %s: the program did not end after the script ran out\n", name_.c_str());
      end_program(2);
    }
    state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
  }

  std::vector<Command> script_;
  std::string name_, shots_;
  std::size_t next_ = 0;
  long ticks_ = 0;
  bool numlock_ = true, capslock_ = false;
  bool fail_on_end_ = false;
  bool dumps_ = false;  // the script has a shot command
  int closes_ = 0;
  std::string clipboard_;
  bool clipboard_fails_ = false;
  VirtualClock clock_;
  KeyboardModel keyboard_;
};

}  // namespace

// Without TES_SCRIPT the script is empty, so the first feed() already goes to exhausted(). On
// failure the result is nullptr and the reason is in error.
std::unique_ptr<BackendHooks> make_headless(std::string& error) {
  std::vector<Command> script;
  std::string name = "(none)";
  if (const char* path = std::getenv("TES_SCRIPT"); path && *path) {
    name = path;
    std::ifstream f(path, std::ios::binary);
    if (!f) {
      error = std::string("cannot read the script ") + path;
      return nullptr;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    std::string perr;
    if (!parse_script(ss.str(), script, perr)) {
      error = "script " + name + " " + perr;
      return nullptr;
    }
  }
  std::string shots;
  if (const char* s = std::getenv("TES_SHOTS"); s && *s) shots = s;
  std::string log;
  // TES_BOXLOG takes precedence; otherwise the log goes beside the dumps, and with neither
  // variable set the path stays empty.
  if (const char* b = std::getenv("TES_BOXLOG"); b && *b) log = b;
  else if (!shots.empty()) log = shots + "/boxes.log";
  if (!log.empty()) {
    // Empties the log of an earlier run and finds out at the start whether it can be written.
    std::ofstream truncate(log, std::ios::binary | std::ios::trunc);
    if (!truncate) {
      error = "cannot write the box log " + log;
      return nullptr;
    }
  }
  {
    std::lock_guard<std::mutex> lock(state().mu);
    state().box_log_path = log;
  }
  return std::make_unique<Headless>(std::move(script), name, shots);
}

}  // namespace qw::detail
