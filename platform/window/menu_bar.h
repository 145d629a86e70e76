// The frame's menu as the user works it: the bar's titles, the popups and the menu mode
// that the keyboard and the mouse drive (library internals, not part of qw.h).
//
// The menu mode is entered, as on Windows, by what the window procedures pass on to
// default_window_proc: F10 opens the first popup; Alt pressed and released alone makes
// the bar active, where the underlined letter (or Down, Enter) opens a popup. A click on
// a title of the bar (the SDL backend's bar) opens that popup. Alt held together with a
// letter stays a key of the program (the screen's hotkeys).
//
// While the mode lasts it takes every key and mouse message: Left and Right step through
// the titles, Up and Down through the items of the open popup (greyed items are passed
// over), Enter or the underlined letter chooses, Esc closes the popup and then the bar,
// F10 or Alt alone leave at once, a click outside the popup leaves. A chosen item becomes
// a command message to the frame. The popup is drawn over the canvas like a message box
// (pixels and text cells under it come back afterwards), in both backends, so that a
// screen dump shows it; the box log gets one line per menu session.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/qw.h"

namespace qw::detail {

// The bar above the canvas (SDL backend): its height and the cell of its texts.
inline constexpr int kBarHeight = 20;
inline constexpr int kBarCellW = 8, kBarCellH = 16;

// A menu text taken apart: "Hilfe zum &Feld\tF1" is the label "Hilfe zum Feld" with the
// access letter at position 10 and the key "F1" (shown right-aligned). "&&" is a literal
// "&". Code page 1252.
struct MenuLabel {
  std::string label;
  int access = -1;  // index into label, -1 for none
  std::string key;
};
MenuLabel menu_label(std::string_view text1252);

// The pixel span [from, to) of each title of the bar; popups open below their title.
std::vector<std::pair<int, int>> bar_title_spans(const std::vector<MenuItem>& popups);

// Draws the bar (grey, titles with their access letter underlined); `active` is the
// highlighted title or -1.
void draw_menu_bar(Canvas& bar, const std::vector<MenuItem>& popups, int active);

// The title the menu mode has highlighted, -1 outside the mode (for the bar's drawing).
int active_menu_title();

// How the menu mode starts: the bar active only (Alt), the popup open with its first
// enabled item highlighted (F10), or the popup open with nothing highlighted (a click).
enum class MenuStart { Bar, Key, Click };
// Runs the menu mode (program thread) from `title`. Does nothing when the frame has no
// menu or a box or dialog is open.
void run_menu(int title, MenuStart start);

}  // namespace qw::detail
