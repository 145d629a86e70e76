// The resource library's data file: strings, menus and dialog templates.
//
//   string ID "text"
//   menu ID
//     popup "text"
//       item COMMAND "text" [grayed]
//     end
//   end
//   dialog ID "caption" X Y W H
//     static|edit|button|defbutton|combo|list ID X Y W H ["text"]
//   end
//
// Texts are UTF-8 in the file and code page 1252 in memory; quoted texts take the
// escapes \" \\ \n \t (a menu item's key follows its label after \t).
#include <sstream>

#include "rt/codepage.h"
#include "window/script.h"
#include "window/window_state.h"

namespace qw::detail {
namespace {

bool ints(const std::vector<Token>& t, std::size_t from, std::size_t n, long* out) {
  if (t.size() < from + n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (t[from + i].quoted || !parse_int(t[from + i].text, out[i])) return false;
  }
  return true;
}

}  // namespace

bool parse_resources(const std::string& text, Library& lib, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int no = 0;
  enum class Where { Top, Menu, Popup, Dialog } where = Where::Top;
  std::vector<MenuItem>* menu = nullptr;
  MenuItem* popup = nullptr;
  DialogTemplate* dialog = nullptr;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(no) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<Token> t;
    std::string err;
    if (!split_words(line, t, err)) return fail(err);
    if (t.empty()) continue;
    const std::string& kw = t[0].text;
    long v[5] = {0, 0, 0, 0, 0};
    if (where == Where::Top) {
      if (kw == "string" && t.size() == 3 && ints(t, 1, 1, v) && t[2].quoted) {
        lib.strings[static_cast<int>(v[0])] = rt::utf8_to_cp1252(t[2].text);
      } else if (kw == "menu" && t.size() == 2 && ints(t, 1, 1, v)) {
        menu = &lib.menus[static_cast<int>(v[0])];
        menu->clear();
        where = Where::Menu;
      } else if (kw == "dialog" && t.size() == 7 && t[2].quoted && ints(t, 1, 1, v) && ints(t, 3, 4, v + 1)) {
        dialog = &lib.dialogs[static_cast<int>(v[0])];
        *dialog = DialogTemplate{static_cast<int>(v[0]), rt::utf8_to_cp1252(t[2].text),
                                 static_cast<int>(v[1]), static_cast<int>(v[2]),
                                 static_cast<int>(v[3]), static_cast<int>(v[4]), {}};
        where = Where::Dialog;
      } else {
        return fail("expected string, menu or dialog: " + line);
      }
    } else if (where == Where::Menu) {
      if (kw == "popup" && t.size() == 2 && t[1].quoted) {
        menu->push_back(MenuItem{0, rt::utf8_to_cp1252(t[1].text), MF_ENABLED, {}});
        popup = &menu->back();
        where = Where::Popup;
      } else if (kw == "end" && t.size() == 1) {
        where = Where::Top;
      } else {
        return fail("expected popup or end in a menu: " + line);
      }
    } else if (where == Where::Popup) {
      if (kw == "item" && (t.size() == 3 || (t.size() == 4 && t[3].text == "grayed")) &&
          ints(t, 1, 1, v) && t[2].quoted && v[0] > 0) {
        popup->items.push_back(MenuItem{static_cast<int>(v[0]), rt::utf8_to_cp1252(t[2].text),
                                        t.size() == 4 ? MF_GRAYED : MF_ENABLED, {}});
      } else if (kw == "end" && t.size() == 1) {
        where = Where::Menu;
      } else {
        return fail("expected item or end in a popup: " + line);
      }
    } else {
      static const std::pair<const char*, ItemKind> kinds[] = {
          {"static", ItemKind::Static}, {"edit", ItemKind::Edit},   {"button", ItemKind::Button},
          {"defbutton", ItemKind::DefButton}, {"combo", ItemKind::Combo}, {"list", ItemKind::List}};
      if (kw == "end" && t.size() == 1) {
        where = Where::Top;
        continue;
      }
      bool known = false;
      for (const auto& [name, kind] : kinds) {
        if (kw != name) continue;
        known = true;
        if (!ints(t, 1, 5, v) || t.size() > 7 || (t.size() == 7 && !t[6].quoted)) {
          return fail("expected " + kw + " ID X Y W H [\"text\"]: " + line);
        }
        dialog->items.push_back(DialogItem{kind, static_cast<int>(v[0]), static_cast<int>(v[1]),
                                           static_cast<int>(v[2]), static_cast<int>(v[3]),
                                           static_cast<int>(v[4]),
                                           t.size() == 7 ? rt::utf8_to_cp1252(t[6].text) : ""});
      }
      if (!known) return fail("unknown dialog item: " + line);
    }
  }
  if (where != Where::Top) return fail("missing end");
  return true;
}

}  // namespace qw::detail
