#include "masks_fixture.h"

#include <SDL2/SDL_scancode.h>

#include <deque>
#include <memory>
#include <stdexcept>

#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "incl/rdmsk_com.h"
#include "incl/rdpull_com.h"
#include "ostrel/messages.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "window/keyboard.h"
#include "window/script.h"
#include "window/window_state.h"

namespace masks_test {

namespace {

// Plays script commands into the message queue whenever the program waits.
class ScriptHooks : public qw::detail::BackendHooks {
 public:
  qw::Backend kind() const override { return qw::Backend::Headless; }
  bool clipboard_set(const std::string& utf8) override {
    clip_ = utf8;
    return true;
  }
  bool clipboard_get(std::string& utf8) override {
    utf8 = clip_;
    return true;
  }
  int screen_height() override { return 768; }
  void beep() override { ++beeps; }
  bool feed() override {
    if (commands.empty()) throw std::runtime_error("the key script ran out");
    const qw::Command c = commands.front();
    commands.pop_front();
    run(c);
    return true;
  }
  void sleep_ms(long) override {}

  std::deque<qw::Command> commands;
  std::vector<std::string> captured;
  std::vector<std::vector<qw::Pixel>> shots;
  int beeps = 0;

 private:
  void press(const qw::KeySpec& k, bool with_caps) {
    std::vector<int> held;
    if (k.shift) held.push_back(SDL_SCANCODE_LSHIFT);
    if (k.ctrl) held.push_back(SDL_SCANCODE_LCTRL);
    if (k.alt) held.push_back(SDL_SCANCODE_LALT);
    if (k.altgr) held.push_back(SDL_SCANCODE_RALT);
    const std::uint16_t m = static_cast<std::uint16_t>(numlock_ ? qw::KEYMOD_NUM : 0);
    for (int sc : held) kb_.key_down(sc, m);
    kb_.key_down(k.scancode, m);
    const char32_t ch = qw::german_char(k.scancode, k.shift, k.altgr || (k.ctrl && k.alt), numlock_, false);
    if (ch != 0) kb_.text(rt::utf8_encode(ch));
    kb_.key_up(k.scancode, m);
    for (auto it = held.rbegin(); it != held.rend(); ++it) kb_.key_up(*it, m);
    (void)with_caps;
  }
  void mouse(const qw::Command& c) {
    const qw::CellGeometry g = qw::canvas().cell_geometry();
    const int x = g.x_margin + static_cast<int>(c.x - 1) * g.cell_w + g.cell_w / 2;
    const int y = g.y_margin + static_cast<int>(c.y - 1) * g.cell_h + g.cell_h / 2;
    const qw::Handle child = qw::child_window();
    const std::intptr_t lp = qw::point_lparam(x, y);
    qw::detail::update_pointer(x, y, false, false);
    qw::post_message(qw::Message{child, qw::WM_MOUSEMOVE, 0, lp});
    if (c.button == 1) {
      qw::detail::update_pointer(x, y, true, false);
      qw::post_message(qw::Message{child, qw::WM_LBUTTONDOWN, qw::MK_LBUTTON, lp});
      qw::detail::update_pointer(x, y, false, false);
      qw::post_message(qw::Message{child, qw::WM_LBUTTONUP, 0, lp});
    } else if (c.button == 2) {
      qw::detail::update_pointer(x, y, false, true);
      qw::post_message(qw::Message{child, qw::WM_RBUTTONDOWN, qw::MK_RBUTTON, lp});
      qw::detail::update_pointer(x, y, false, false);
      qw::post_message(qw::Message{child, qw::WM_RBUTTONUP, 0, lp});
    }
  }
  void run(const qw::Command& c) {
    switch (c.op) {
      case qw::Op::Key: press(c.key, true); break;
      case qw::Op::Text:
        for (char32_t ch : rt::utf8_decode(c.text)) {
          qw::KeyStroke ks;
          if (qw::german_key_for(ch, ks)) press(qw::KeySpec{ks.sdl_scancode, ks.shift, false, false, ks.altgr}, false);
          else kb_.text(rt::utf8_encode(ch));
        }
        break;
      case qw::Op::Click: mouse(c); break;
      case qw::Op::Menu: {
        const qw::Handle menu = qw::get_menu(qw::frame_window());
        if (qw::menu_item_state(menu, static_cast<int>(c.number)) == static_cast<int>(qw::MF_ENABLED)) {
          qw::post_message(qw::Message{qw::frame_window(), qw::WM_COMMAND, static_cast<std::uintptr_t>(c.number), 0});
        } else {
          throw std::runtime_error("menu item " + std::to_string(c.number) + " is greyed");
        }
        break;
      }
      case qw::Op::Close: qw::post_message(qw::Message{qw::frame_window(), qw::WM_SYSCOMMAND, qw::SC_CLOSE, 0}); break;
      case qw::Op::Tick: qw::post_message(qw::Message{qw::child_window(), qw::WM_TIMER, tes::kClockTimer, 0}); break;
      case qw::Op::Clipboard: clip_ = c.text; break;
      case qw::Op::NumLock: numlock_ = c.flag; break;
      case qw::Op::ExpectRow:
        // Records the row as it is now (UTF-8); the test compares.
        captured.push_back(rt::cp850_to_utf8(qw::canvas().shadow().row_bytes(static_cast<int>(c.number))));
        break;
      case qw::Op::Shot:
        // Records the pixels as they are now; the test looks at them.
        shots.emplace_back();
        qw::canvas().snapshot(shots.back());
        break;
      default: throw std::runtime_error("command not supported here: " + c.source);
    }
  }

  std::string clip_;
  bool numlock_ = true;
  qw::KeyboardModel kb_{[](const qw::Message& m) { qw::post_message(m); }, qw::child_window()};
};

ScriptHooks* g_hooks = nullptr;
std::vector<std::string> g_boxes;

}  // namespace

void MaskTest::SetUp() {
  // The status line's clock is drawn with many screens: a fixed time keeps screens taken
  // before and after an operation comparable (a test that needs time to pass sets a clock
  // of its own).
  rt::set_clock([] { return rt::DateTime{2026, 12, 27, 9, 5, 7, 0}; });
  ScreenTest::SetUp();
  auto hooks = std::make_unique<ScriptHooks>();
  g_hooks = hooks.get();
  qw::detail::state().hooks = std::move(hooks);
  lib_ = qw::load_library("tes_res.dll");
  menu_ = qw::load_menu(lib_, 102);
  qw::set_menu(qw::frame_window(), menu_);
  tes::SubclassWindows(qw::frame_window(), qw::child_window(), lib_, menu_, 800, 600, 2, "F.111", "");
  // The fixture mask file as the installation holds it: code page 850.
  write_file(program_ / "FIXTURE.MSK",
             rt::utf8_to_cp850(read_file(std::filesystem::path(TES_SOURCE_DIR) / "tests/masks/fixture.msk")));
  g_boxes.clear();
  ostrel::set_message_presenter([](std::string_view title, std::string_view text, ostrel::BoxIcon) {
    g_boxes.push_back(std::string(title) + ": " + std::string(text));
  });
  tes::set_field_hooks({});
  tes::load_field = tes::LoadField{};
  tes::loadmenu = tes::LoadMenu{};
  tes::maske.mask_state = 1;
  tes::maske.hot_row = tes::maske.hot_col = 0;
  tes::maske.cursor_row = tes::maske.cursor_col = 0;
  tes::maske.key_code = 0;
  tes::maske.copy_len = 0;
  tes::rdmsk_com = tes::RdmskCom{};
  tes::rdpull_com = tes::RdpullCom{};
}

void MaskTest::TearDown() {
  ostrel::set_message_presenter({});
  tes::set_field_hooks({});
  tes::set_metpic({});
  qw::detail::state().hooks.reset();
  g_hooks = nullptr;
  ScreenTest::TearDown();
  rt::set_clock({});
}

void MaskTest::script(const std::string& text) {
  std::vector<qw::Command> cmds;
  std::string error;
  ASSERT_TRUE(qw::parse_script(text, cmds, error)) << error;
  for (const auto& c : cmds) g_hooks->commands.push_back(c);
}

int MaskTest::beeps() const { return g_hooks->beeps; }
std::size_t MaskTest::script_left() const { return g_hooks->commands.size(); }
std::vector<std::string>& MaskTest::captured() { return g_hooks->captured; }
std::vector<std::vector<qw::Pixel>>& MaskTest::shots() { return g_hooks->shots; }
std::vector<std::string>& MaskTest::boxes() { return g_boxes; }

std::string MaskTest::row(int r) { return qw::canvas().shadow().row_bytes(r); }
std::string MaskTest::row_utf8(int r) { return rt::cp850_to_utf8(row(r)); }
std::string MaskTest::cells(int r, int first, int n) {
  return rt::cp850_to_utf8(row(r).substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(n)));
}

}  // namespace masks_test
