// Menus, message boxes and dialogs of the window library, run on the test's thread with
// the input queued beforehand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "modal_fixture.h"
#include "window/qw.h"
#include "window/window_state.h"

namespace {

using namespace qw;

using modal_test::read_all;

class Modal : public modal_test::LoggedCanvas {
 protected:
  static void key(std::uintptr_t vk, int scan) { post_message(Message{child_window(), WM_KEYDOWN, vk, key_lparam(scan, 0)}); }
  static void chr(std::uintptr_t c, int scan) { post_message(Message{child_window(), WM_CHAR, c, key_lparam(scan, 0)}); }
};

TEST_F(Modal, BoxRestoresPixelsAndCellsAndLogs) {
  const modal_test::Screen before(3);
  chr(13, 0x1C);
  EXPECT_EQ(message_box(child_window(), "Otvorenie Clipboardu", "CHYBA !!!", MB_OK), IDOK);
  before.expect_restored();
  EXPECT_EQ(canvas().color_index(), 3);
  EXPECT_EQ(read_all(log_), "box \"CHYBA !!!\" \"Otvorenie Clipboardu\" icon=none buttons=OK -> OK\n");
}

TEST_F(Modal, BoxButtonsByKeyAndMouse) {
  key(VK_RIGHT, 0x4D);
  chr(13, 0x1C);
  EXPECT_EQ(message_box(0, "Weiter?", "Frage", MB_YESNO | MB_ICONQUESTION), IDNO);
  chr(27, 0x01);
  EXPECT_EQ(message_box(0, "Text", "Titel", MB_OKCANCEL), IDCANCEL);
  chr(27, 0x01);  // a yes/no box has no Escape: the Enter after it decides
  chr(13, 0x1C);
  EXPECT_EQ(message_box(0, "Text", "Titel", MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_NE(read_all(log_).find("icon=question buttons=Yes,No -> No"), std::string::npos);
}

TEST_F(Modal, BoxShowsItsTextInTheCells) {
  std::string row;
  set_idle_hook([&] {
    for (int r = 1; r <= 25; ++r) {
      if (canvas().row_text_utf8(r).find("Größe") != std::string::npos) row = canvas().row_text_utf8(r);
    }
    chr(13, 0x1C);
  });
  post_message(Message{child_window(), WM_TIMER, 20111, 0});
  message_box(0, "Gr\xf6\xdf" "e", "Titel", MB_OK);
  EXPECT_NE(row.find("Größe"), std::string::npos);
}

TEST_F(Modal, DialogFromTemplateWithScriptedAnswers) {
  setenv("TES_RESOURCES", WINDOW_TEST_DIR "/demo_res.txt", 1);
  const Handle lib = load_library("tes_res.dll");
  unsetenv("TES_RESOURCES");
  ASSERT_NE(lib, 0);
  ASSERT_NE(find_dialog(lib, 900), nullptr);
  std::vector<std::string> seen;
  std::string error;
  set_idle_hook([&] {
    detail::ModalBase* m = detail::state().modal;
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->pick(1003, 2, "", error)) << error;
    EXPECT_TRUE(m->set_text(1002, "neu", error)) << error;
    EXPECT_FALSE(m->pick(1003, 9, "", error));
    EXPECT_FALSE(m->click(4711, error));
    EXPECT_TRUE(m->answer("OK", error)) << error;
  });
  post_message(Message{child_window(), WM_TIMER, 20111, 0});
  const int r = dialog_box(lib, 900, frame_window(), [&](Dialog& d, DialogEvent ev, int item, int notify) {
    if (ev == DialogEvent::Init) {
      for (const char* s : {"Eins", "Zwei", "Drei"}) d.add_string(1003, s);
      return true;
    }
    if (ev == DialogEvent::Command && item == 1003 && notify == LBN_SELCHANGE) seen.push_back(d.item_text(1002));
    if (ev == DialogEvent::Command && item == IDOK) {
      d.end(100 + d.selection(1003) + (d.item_text(1002) == "neu" ? 10 : 0));
      return true;
    }
    return false;
  });
  EXPECT_EQ(r, 112);
  EXPECT_EQ(seen, std::vector<std::string>{"Gr\xf6\xdf" "e"});
  const std::string log = read_all(log_);
  EXPECT_NE(log.find("dialog 900 \"Auswahl\" open\n"), std::string::npos) << log;
  EXPECT_NE(log.find("  pick 1003 2 \"Drei\"\n"), std::string::npos) << log;
  EXPECT_NE(log.find("dialog 900 end 112\n  edit 1002 \"neu\"\n  list 1003 sel=2 \"Drei\" entries=3\n"), std::string::npos) << log;
  EXPECT_EQ(dialog_box(lib, 12345, 0, {}), -1);
}

TEST_F(Modal, DialogWithoutProcedureEndsOnEscape) {
  setenv("TES_RESOURCES", WINDOW_TEST_DIR "/demo_res.txt", 1);
  const Handle lib = load_library("tes_res.dll");
  unsetenv("TES_RESOURCES");
  chr('x', 0x2D);  // typed into the edit field that has the focus
  chr(27, 0x01);
  EXPECT_EQ(dialog_box(lib, 900, 0, {}), IDCANCEL);
  EXPECT_NE(read_all(log_).find("edit 1002 \"Größex\""), std::string::npos);
}

TEST_F(Modal, DialogProcedureSetsTheDefaultButtonAndTheFocus) {
  setenv("TES_RESOURCES", WINDOW_TEST_DIR "/demo_res.txt", 1);
  const Handle lib = load_library("tes_res.dll");
  unsetenv("TES_RESOURCES");
  ASSERT_NE(lib, 0);
  // Dialog 900: static 1001, edit 1002 (the first focus), list 1003, defbutton 1, button 2.
  // Enter presses the focused button, or the default button while the focus is elsewhere.
  struct Case {
    const char* name;
    std::function<void(Dialog&)> init;
    int result;
  };
  const Case cases[] = {
      {"template", [](Dialog&) {}, IDOK},
      {"focus_on_button_2", [](Dialog& d) { d.set_focus(2); }, IDCANCEL},
      {"default_button_2", [](Dialog& d) { d.set_default_button(2); }, IDCANCEL},
      {"default_and_focus_back_on_1",
       [](Dialog& d) {
         d.set_focus(2);
         d.set_default_button(1);
         d.set_focus(1);
       },
       IDOK},
      // A static text takes neither role; a disabled button takes no focus.
      {"static_is_no_default", [](Dialog& d) { d.set_default_button(1001); }, IDOK},
      {"static_takes_no_focus",
       [](Dialog& d) {
         d.set_default_button(2);
         d.set_focus(1001);
       },
       IDCANCEL},
      {"disabled_takes_no_focus",
       [](Dialog& d) {
         d.enable_item(2, false);
         d.set_focus(2);
       },
       IDOK},
  };
  for (const Case& c : cases) {
    chr(13, 0x1C);
    const int r = dialog_box(lib, 900, frame_window(), [&](Dialog& d, DialogEvent ev, int item, int notify) {
      if (ev == DialogEvent::Init) {
        c.init(d);
        return true;
      }
      if (ev == DialogEvent::Command && notify == BN_CLICKED) {
        d.end(item);
        return true;
      }
      return false;
    });
    EXPECT_EQ(r, c.result) << c.name;
  }
  free_library(lib);
}

TEST(Resources, FreedLibraryGivesNothingAndLoadsAgain) {
  setenv("TES_RESOURCES", WINDOW_TEST_DIR "/demo_res.txt", 1);
  const Handle lib = load_library("tes_res.dll");
  ASSERT_NE(lib, 0);
  std::string text;
  ASSERT_TRUE(load_string(lib, 4000, text));
  EXPECT_TRUE(free_library(lib));
  EXPECT_FALSE(free_library(lib));
  EXPECT_FALSE(load_string(lib, 4000, text));
  EXPECT_EQ(load_menu(lib, 102), 0);
  const Handle again = load_library("tes_res.dll");
  unsetenv("TES_RESOURCES");
  ASSERT_NE(again, 0);
  EXPECT_NE(again, lib);
  EXPECT_TRUE(load_string(again, 4000, text));
}

TEST(Menus, LoadGreyAndRestoreStates) {
  setenv("TES_RESOURCES", WINDOW_TEST_DIR "/demo_res.txt", 1);
  const Handle lib = load_library("tes_res.dll");
  unsetenv("TES_RESOURCES");
  const Handle menu = load_menu(lib, 102);
  ASSERT_NE(menu, 0);
  EXPECT_EQ(load_menu(lib, 999), 0);
  EXPECT_EQ(menu_item_state(menu, 118), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(enable_menu_item(menu, 118, MF_ENABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(enable_menu_item(menu, 127, MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu_item_state(menu, 127), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(enable_menu_item(menu, 121, MF_GRAYED), -1);
  ASSERT_TRUE(set_menu(frame_window(), menu));
  EXPECT_EQ(get_menu(frame_window()), menu);
  // A menu loaded again has the states of the resource, not of the old copy.
  const Handle again = load_menu(lib, 102);
  EXPECT_EQ(menu_item_state(again, 127), static_cast<int>(MF_ENABLED));
  EXPECT_TRUE(destroy_menu(menu));
  EXPECT_EQ(get_menu(frame_window()), 0);
  EXPECT_FALSE(destroy_menu(menu));
  std::string caption;
  EXPECT_TRUE(load_string(lib, 4000, caption));
  EXPECT_EQ(caption, "Tessaro Demo");
}

TEST(Windows, CaptionStylesAndVisibility) {
  EXPECT_FALSE(window_visible(frame_window()));
  set_caption(frame_window(), std::string("Tessaro\0rest", 12));
  EXPECT_EQ(caption(frame_window()), "Tessaro");
  set_window_style(frame_window(), window_style(frame_window()) & ~(WS_THICKFRAME | WS_MAXIMIZEBOX));
  EXPECT_EQ(window_style(frame_window()) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
  show_window(frame_window(), true);
  EXPECT_NE(window_style(frame_window()) & WS_VISIBLE, 0u);
  show_window(frame_window(), false);
  EXPECT_FALSE(set_window_config(0, 600));
}

TEST(Pointer, RightPressSeenOnce) {
  detail::update_pointer(10, 20, false, true);
  PointerState p = pointer_state();
  EXPECT_TRUE(p.right);
  EXPECT_TRUE(p.right_pressed);
  EXPECT_EQ(p.x, 10);
  p = pointer_state();
  EXPECT_FALSE(p.right_pressed);
  detail::update_pointer(10, 20, false, false);
}

TEST(DefaultProc, SystemCloseBecomesWmClose) {
  default_window_proc(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
  Message m;
  ASSERT_TRUE(peek_message(m, true));
  EXPECT_EQ(m, (Message{frame_window(), WM_CLOSE, 0, 0}));
}

TEST(DefaultProc, AltF4ClosesTheFrame) {
  default_window_proc(Message{child_window(), WM_SYSKEYDOWN, VK_F4, key_lparam(0x3E, KEYDATA_ALT)});
  Message m;
  ASSERT_TRUE(peek_message(m, true));
  EXPECT_EQ(m, (Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0}));
}

}  // namespace
