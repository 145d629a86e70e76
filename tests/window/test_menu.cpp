// The frame's menu worked from the keyboard and the mouse: the raw messages of real key
// presses go through default_window_proc, as a program's window procedures pass them on,
// and the menu mode turns them into the command of the chosen item.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "modal_fixture.h"
#include "window/keyboard.h"
#include "window/menu_bar.h"
#include "window/qw.h"
#include "window/window_state.h"

namespace {

using namespace qw;

using modal_test::read_all;

// One input step: a key (with its text, when it types one), a click at a pixel, or a
// click on a title of the bar.
struct Input {
  enum Kind { Key, AltAlone, Click, Move, Title } kind = Key;
  int sc = 0;
  const char* text = nullptr;
  int x = 0, y = 0;
};
Input key(int sc, const char* text = nullptr) { return {Input::Key, sc, text, 0, 0}; }
Input alt_alone() { return {Input::AltAlone}; }
Input click(int x, int y) { return {Input::Click, 0, nullptr, x, y}; }
Input move(int x, int y) { return {Input::Move, 0, nullptr, x, y}; }
Input title(int t) { return {Input::Title, 0, nullptr, t, 0}; }

class MenuMode : public modal_test::LoggedCanvas {
 protected:
  void SetUp() override {
    LoggedCanvas::SetUp();
    canvas().set_cell_geometry(10, 24, 0, 0);
    setenv("TES_RESOURCES", WINDOW_TEST_DIR "/demo_res.txt", 1);
    lib_ = load_library("tes_res.dll");
    unsetenv("TES_RESOURCES");
    ASSERT_NE(lib_, 0);
    ASSERT_TRUE(set_menu(frame_window(), load_menu(lib_, 102)));
  }
  void TearDown() override {
    destroy_menu(get_menu(frame_window()));
    free_library(lib_);
    LoggedCanvas::TearDown();
  }

  // Queues the raw messages of the input.
  static void queue(const std::vector<Input>& input) {
    KeyboardModel kb([](const Message& m) { post_message(m); }, child_window());
    for (const Input& in : input) {
      switch (in.kind) {
        case Input::Key:
          kb.key_down(in.sc, KEYMOD_NUM);
          if (in.text) kb.text(in.text);
          kb.key_up(in.sc, KEYMOD_NUM);
          break;
        case Input::AltAlone:
          kb.key_down(SDL_SCANCODE_LALT, KEYMOD_NUM);
          kb.key_up(SDL_SCANCODE_LALT, KEYMOD_NUM);
          break;
        case Input::Click:
        case Input::Move:
          post_message(Message{child_window(), WM_MOUSEMOVE, 0, point_lparam(in.x, in.y)});
          if (in.kind == Input::Move) break;
          post_message(Message{child_window(), WM_LBUTTONDOWN, MK_LBUTTON, point_lparam(in.x, in.y)});
          post_message(Message{child_window(), WM_LBUTTONUP, 0, point_lparam(in.x, in.y)});
          break;
        case Input::Title:
          post_message(Message{frame_window(), WM_SYSCOMMAND, SC_MOUSEMENU, in.x});
          break;
      }
    }
  }

  // Queues the input, then hands every message to default_window_proc as a program's
  // window procedures do with what they do not take. Commands and characters that reach
  // the program are collected. A close command at the end makes sure the menu ends.
  void run(const std::vector<Input>& input) {
    queue(input);
    post_message(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
    commands_.clear();
    chars_.clear();
    Message m;
    while (peek_message(m, true)) {
      if (m.message == WM_COMMAND) commands_.push_back(static_cast<int>(m.wparam));
      else if (m.message == WM_CHAR || m.message == WM_SYSCHAR) chars_.push_back(static_cast<int>(m.wparam));
      else if (m.message != WM_SYSCOMMAND || m.wparam != SC_CLOSE) default_window_proc(m);
    }
  }

  // Runs `look` at a timer tick after `input`, while the menu is open; Esc twice leaves.
  void while_open(const std::vector<Input>& input, const std::function<void()>& look) {
    set_idle_hook(look);
    queue(input);
    post_message(Message{child_window(), WM_TIMER, 20111, 0});
    run({key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE)});
    set_idle_hook({});
  }

  Handle lib_ = 0;
  std::vector<int> commands_, chars_;
};

// The demo's menu: "&Datei" with "Pos&itionen\tF11" (greyed) and "&Beenden" (108);
// "&Extras" with "&Liste..." (113) and "&Info..." (127).
struct Case {
  const char* name;
  std::vector<Input> input;
  std::vector<int> commands;
};

TEST_F(MenuMode, KeysChooseTheItemOrLeave) {
  const Case cases[] = {
      // F10 opens the first popup on its first enabled item (the greyed one is passed over).
      {"f10_enter", {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_RETURN)}, {108}},
      {"f10_right_down_enter",
       {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_RIGHT), key(SDL_SCANCODE_DOWN), key(SDL_SCANCODE_RETURN)},
       {127}},
      // Right from the last title wraps round to the first.
      {"right_wraps",
       {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_RIGHT), key(SDL_SCANCODE_RIGHT), key(SDL_SCANCODE_RETURN)},
       {108}},
      // Up from the first item goes to the last enabled one.
      {"up_wraps", {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_RIGHT), key(SDL_SCANCODE_UP), key(SDL_SCANCODE_RETURN)}, {127}},
      // Alt alone makes the bar active; the underlined letter opens its popup, the
      // popup's underlined letter chooses at once.
      {"alt_letters", {alt_alone(), key(SDL_SCANCODE_E, "e"), key(SDL_SCANCODE_I, "i")}, {127}},
      {"alt_down_enter", {alt_alone(), key(SDL_SCANCODE_DOWN), key(SDL_SCANCODE_RETURN)}, {108}},
      {"alt_left_enter_enter", {alt_alone(), key(SDL_SCANCODE_LEFT), key(SDL_SCANCODE_RETURN), key(SDL_SCANCODE_RETURN)},
       {113}},
      // Esc closes the popup, a second Esc the bar: no command, and no Esc reaches the
      // program.
      {"esc_esc", {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE)}, {}},
      // After one Esc the bar is still active: Enter opens the popup again.
      {"esc_enter_enter",
       {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_RETURN), key(SDL_SCANCODE_RETURN)},
       {108}},
      // A greyed item's letter chooses nothing.
      {"greyed_letter", {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_I, "i"), key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE)},
       {}},
      // F10 and Alt alone leave at once.
      {"f10_f10", {key(SDL_SCANCODE_F10), key(SDL_SCANCODE_F10)}, {}},
      {"f10_alt", {key(SDL_SCANCODE_F10), alt_alone()}, {}},
  };
  for (const Case& c : cases) {
    run(c.input);
    EXPECT_EQ(commands_, c.commands) << c.name;
    EXPECT_TRUE(chars_.empty()) << c.name << ": " << chars_.size() << " characters reached the program";
    EXPECT_EQ(detail::active_menu_title(), -1) << c.name;
  }
}

TEST_F(MenuMode, AltHeldWithALetterStaysTheProgramsKey) {
  KeyboardModel kb([](const Message& m) { post_message(m); }, child_window());
  kb.key_down(SDL_SCANCODE_LALT, KEYMOD_NUM);
  kb.key_down(SDL_SCANCODE_E, KEYMOD_NUM);
  kb.key_up(SDL_SCANCODE_E, KEYMOD_NUM);
  kb.key_up(SDL_SCANCODE_LALT, KEYMOD_NUM);
  run({});
  EXPECT_TRUE(commands_.empty());
  EXPECT_EQ(chars_, std::vector<int>{'e'});
  EXPECT_EQ(read_all(log_), "");  // no menu session
}

TEST_F(MenuMode, ThePopupShowsLabelsAndRightAlignedKeysThenRestoresTheScreen) {
  Canvas& cv = canvas();
  const modal_test::Screen before(3);

  std::vector<std::string> rows;
  std::vector<std::pair<int, int>> colours;
  while_open({key(SDL_SCANCODE_F10)}, [&] {
    for (int r = 1; r <= 25; ++r) rows.push_back(cv.row_text_utf8(r));
    for (int row : {2, 3}) colours.emplace_back(cv.cell(row, 3).fg, cv.cell(row, 3).bg);
  });
  ASSERT_EQ(rows.size(), 25u);
  // Popup of "Datei" from column 1: a border row, the two items, a border row. The
  // widest item is "Positionen" with its key: 10 + 2 + 3 characters and 2 columns of
  // margin on each side, so the key ends two columns before the popup's right edge.
  EXPECT_EQ(rows[1].substr(0, 19), "  Positionen  F11  ") << rows[1];
  EXPECT_EQ(rows[2].substr(0, 19), "  Beenden          ") << rows[2];
  // The greyed item in grey, the first enabled one highlighted: white on blue.
  EXPECT_EQ(colours, (std::vector<std::pair<int, int>>{{8, 7}, {15, 1}}));

  before.expect_restored();
  EXPECT_EQ(read_all(log_), "menu \"Datei\" -> closed\n");
}

TEST_F(MenuMode, TheHighlightFollowsTheKeys) {
  // Extras open below its title with "Info..." highlighted: white on blue, "Liste..."
  // black on grey. Its label starts two columns into the popup.
  const int column = detail::bar_title_spans(menu_items(get_menu(frame_window())))[1].first / 10 + 3;
  std::vector<std::pair<int, int>> colours;
  std::string row;
  while_open({key(SDL_SCANCODE_F10), key(SDL_SCANCODE_RIGHT), key(SDL_SCANCODE_DOWN)}, [&] {
    for (int r : {2, 3}) colours.emplace_back(canvas().cell(r, column).fg, canvas().cell(r, column).bg);
    row = canvas().row_text_utf8(3);
  });
  EXPECT_EQ(colours, (std::vector<std::pair<int, int>>{{0, 7}, {15, 1}}));
  EXPECT_EQ(row.substr(static_cast<std::size_t>(column - 1), 7), "Info...") << row;
}

TEST_F(MenuMode, ClicksOpenChooseAndLeave) {
  // Item rows are cell rows 2 and 3 of the popup (24 pixels each); the popup of Extras
  // starts at the cell under its title.
  const int extras_x = detail::bar_title_spans(menu_items(get_menu(frame_window())))[1].first;
  const int item_x = extras_x + 25, info_y = 2 * 24 + 12;
  run({title(1), move(item_x, info_y), click(item_x, info_y)});
  EXPECT_EQ(commands_, std::vector<int>{127});
  // A click outside the popup leaves without a command, and the click stays the menu's.
  run({title(1), click(700, 500)});
  EXPECT_TRUE(commands_.empty());
  // A click on the open title closes it; a click on a greyed item chooses nothing.
  run({title(1), title(1)});
  EXPECT_TRUE(commands_.empty());
  run({title(0), click(25, 24 + 12), key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE)});
  EXPECT_TRUE(commands_.empty());
  EXPECT_EQ(read_all(log_),
            "menu \"Extras\" -> 127 \"&Info...\"\nmenu \"Extras\" -> closed\nmenu \"Extras\" -> closed\n"
            "menu \"Datei\" -> closed\n");
}

TEST_F(MenuMode, ACommandThatArrivesMeanwhileEndsTheMenuAndGoesOn) {
  post_message(Message{frame_window(), WM_SYSKEYDOWN, VK_F10, key_lparam(0x44, 0)});
  post_message(Message{frame_window(), WM_COMMAND, 113, 0});
  run({});
  EXPECT_EQ(commands_, std::vector<int>{113});
}

TEST_F(MenuMode, NoMenuNoMode) {
  set_menu(frame_window(), 0);
  run({key(SDL_SCANCODE_F10), key(SDL_SCANCODE_RETURN)});
  EXPECT_TRUE(commands_.empty());
  EXPECT_EQ(chars_, std::vector<int>{13});  // Enter went to the program
  EXPECT_EQ(read_all(log_), "");
}

TEST(MenuLabels, TextsAreTakenApart) {
  struct L {
    const char* text;
    const char* label;
    int access;
    const char* key;
  };
  const L cases[] = {
      {"Hilfe zum &Feld\tF1", "Hilfe zum Feld", 10, "F1"},
      {"&Datei", "Datei", 0, ""},
      {"Lasten && Werte", "Lasten & Werte", -1, ""},  // "&&" is a literal "&"
      {"&Lastübernahme...\tStrg+L", "Lastübernahme...", 0, "Strg+L"},
      {"ohne", "ohne", -1, ""},
      {"Ende&", "Ende&", -1, ""},  // a trailing "&" marks nothing
  };
  for (const L& c : cases) {
    const detail::MenuLabel l = detail::menu_label(c.text);
    EXPECT_EQ(l.label, c.label) << c.text;
    EXPECT_EQ(l.access, c.access) << c.text;
    EXPECT_EQ(l.key, c.key) << c.text;
  }
}

TEST(MenuResources, TheSuitesMenuTextsCarryTheirKeysAfterATab) {
  setenv("TES_RESOURCES", TES_RESOURCE_FILE, 1);
  const Handle lib = load_library("tes_res.dll");
  unsetenv("TES_RESOURCES");
  ASSERT_NE(lib, 0);
  const Handle menu = load_menu(lib, 102);
  ASSERT_NE(menu, 0);
  std::vector<std::string> keys;
  for (const MenuItem& p : menu_items(menu)) {
    for (const MenuItem& it : p.items) {
      EXPECT_EQ(it.text.find("\\t"), std::string::npos) << it.text;
      const detail::MenuLabel l = detail::menu_label(it.text);
      if (!l.key.empty()) keys.push_back(l.label + "|" + l.key);
    }
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Projekt wechseln...|F12", "Positionen|F11", "Kopieren|Strg+C",
                                            "Einf\xfcgen|Strg+V", "Last\xfc" "bernahme...|Strg+L",
                                            "Hilfe zum Feld|F1", "Eingabehilfe|Strg+I"}));
  destroy_menu(menu);
  free_library(lib);
}

}  // namespace
