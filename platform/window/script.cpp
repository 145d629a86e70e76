/*
 * Turns script text into a list of checked commands. parse_script walks the text line by line, has
 * split_words cut a line into bare and quoted words, and picks the command by its first word. That
 * branch checks its arguments and fills the Command fields it needs, with parse_key, parse_clock
 * and parse_flag reading the harder ones. No state is kept between calls: results and error text
 * go out through reference parameters, and the first bad line ends the parse with false.
 */
#include "window/script.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "rt/codepage.h"
#include "window/keyboard.h"

namespace qw {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which the
// bytes of UTF-8 letters are where char is signed.
std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Ties one accepted spelling to an SDL scancode; a key may have several entries.
struct NamedKey {
  const char* name;
  int sc;
};
// Names must be written in lower case here, because parse_key compares them with the lowered
// input. The table is searched before single characters are looked up.
constexpr NamedKey kNamedKeys[] = {
    {"enter", SDL_SCANCODE_RETURN},      {"return", SDL_SCANCODE_RETURN},
    {"tab", SDL_SCANCODE_TAB},           {"esc", SDL_SCANCODE_ESCAPE},
    {"escape", SDL_SCANCODE_ESCAPE},     {"backspace", SDL_SCANCODE_BACKSPACE},
    {"space", SDL_SCANCODE_SPACE},       {"up", SDL_SCANCODE_UP},
    {"down", SDL_SCANCODE_DOWN},         {"left", SDL_SCANCODE_LEFT},
    {"right", SDL_SCANCODE_RIGHT},       {"home", SDL_SCANCODE_HOME},
    {"end", SDL_SCANCODE_END},           {"pgup", SDL_SCANCODE_PAGEUP},
    {"pageup", SDL_SCANCODE_PAGEUP},     {"pgdn", SDL_SCANCODE_PAGEDOWN},
    {"pagedown", SDL_SCANCODE_PAGEDOWN}, {"insert", SDL_SCANCODE_INSERT},
    {"ins", SDL_SCANCODE_INSERT},        {"delete", SDL_SCANCODE_DELETE},
    {"del", SDL_SCANCODE_DELETE},        {"kpenter", SDL_SCANCODE_KP_ENTER},
    {"kpdivide", SDL_SCANCODE_KP_DIVIDE}, {"kp/", SDL_SCANCODE_KP_DIVIDE},
    {"kpmultiply", SDL_SCANCODE_KP_MULTIPLY}, {"kp*", SDL_SCANCODE_KP_MULTIPLY},
    {"kpminus", SDL_SCANCODE_KP_MINUS},  {"kp-", SDL_SCANCODE_KP_MINUS},
    {"kpplus", SDL_SCANCODE_KP_PLUS},    {"kp+", SDL_SCANCODE_KP_PLUS},
    {"kpdecimal", SDL_SCANCODE_KP_PERIOD}, {"kp.", SDL_SCANCODE_KP_PERIOD},
    {"kp0", SDL_SCANCODE_KP_0},          {"kp1", SDL_SCANCODE_KP_1},
    {"kp2", SDL_SCANCODE_KP_2},          {"kp3", SDL_SCANCODE_KP_3},
    {"kp4", SDL_SCANCODE_KP_4},          {"kp5", SDL_SCANCODE_KP_5},
    {"kp6", SDL_SCANCODE_KP_6},          {"kp7", SDL_SCANCODE_KP_7},
    {"kp8", SDL_SCANCODE_KP_8},          {"kp9", SDL_SCANCODE_KP_9},
    {"numlock", SDL_SCANCODE_NUMLOCKCLEAR}, {"capslock", SDL_SCANCODE_CAPSLOCK},
    {"lshift", SDL_SCANCODE_LSHIFT},     {"rshift", SDL_SCANCODE_RSHIFT},
    {"lctrl", SDL_SCANCODE_LCTRL},       {"rctrl", SDL_SCANCODE_RCTRL},
    {"lalt", SDL_SCANCODE_LALT},         {"ralt", SDL_SCANCODE_RALT},
    {"pause", SDL_SCANCODE_PAUSE},       {"print", SDL_SCANCODE_PRINTSCREEN},
    {"scrolllock", SDL_SCANCODE_SCROLLLOCK}, {"apps", SDL_SCANCODE_APPLICATION},
    {"lwin", SDL_SCANCODE_LGUI},         {"rwin", SDL_SCANCODE_RGUI},
    {"f1", SDL_SCANCODE_F1},   {"f2", SDL_SCANCODE_F2},   {"f3", SDL_SCANCODE_F3},
    {"f4", SDL_SCANCODE_F4},   {"f5", SDL_SCANCODE_F5},   {"f6", SDL_SCANCODE_F6},
    {"f7", SDL_SCANCODE_F7},   {"f8", SDL_SCANCODE_F8},   {"f9", SDL_SCANCODE_F9},
    {"f10", SDL_SCANCODE_F10}, {"f11", SDL_SCANCODE_F11}, {"f12", SDL_SCANCODE_F12},
};

// Takes both word pairs, on/off and fail/close; the caller in parse_script narrows them to the
// pair its command allows. On false, out keeps its value.
bool parse_flag(const std::string& s, bool& out) {
  const std::string l = lower(s);
  if (l == "on" || l == "fail") {
    out = true;
    return true;
  }
  if (l == "off" || l == "close") {
    out = false;
    return true;
  }
  return false;
}

// "YYYY-MM-DD HH:MM:SS[.hh]"
bool parse_clock(const std::string& date, const std::string& time, int out[7]) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, hu = 0;
  char tail = 0;
  // The trailing %c catches leftovers: "2024-05-01x" converts four items instead of three and is
  // refused.
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail) != 3) return false;
  // Three items mean no hundredths, so hu stays 0; four include them. A fifth is a character after
  // the hundredths and is refused, so "12:30:05.25" passes and "12:30:05.25x" does not.
  const int n = std::sscanf(time.c_str(), "%2d:%2d:%2d.%2d%c", &h, &mi, &s, &hu, &tail);
  if (n != 3 && n != 4) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 1900 || hu < 0) return false;
  const int v[7] = {y, mo, d, h, mi, s, hu};
  // The copy comes last, so out is untouched when a check fails.
  std::copy(v, v + 7, out);
  return true;
}

}  // namespace

// Quotes and "#" have their special meaning only at the start of a word: a#b is one bare word,
// while a "#" after a blank ends the line. On false, out still holds the words before the open
// string.
bool split_words(std::string_view line, std::vector<Token>& out, std::string& error) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // Marking the token as quoted lets parse_script tell "3" as text from 3 as a number, and
      // keeps an empty string as a word of its own.
      Token t{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // An escape other than \n and \t yields the character itself, which covers \" and \\. A
        // backslash at the very end of the line has nothing to escape and is taken literally; the
        // string is then unterminated.
        if (d == '\\' && i < line.size()) {
          const char e = line[i++];
          t.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          t.text += d;
        }
      }
      if (!closed) {
        error = "unterminated string";
        return false;
      }
      out.push_back(std::move(t));
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
      out.push_back(std::move(t));
    }
  }
  return true;
}

// The whole word must be a number that fits a long: "12x" and an overflowing value give false. Use
// out only on true, since "12x" has already stored 12 in it.
bool parse_int(const std::string& s, long& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  // std::from_chars accepts a minus sign but no plus, so the plus is skipped here. A lone "+"
  // leaves nothing to read and fails.
  if (*b == '+') ++b;
  const auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e;
}

// Strips the modifiers, then tries the name table, then a single character on the German layout.
// On false, out may already carry modifiers.
bool parse_key(std::string_view spec, KeySpec& out, std::string& error) {
  out = KeySpec{};
  std::string rest(spec);
  // Modifiers: every "+"-separated part but the last ("Ctrl++" is Ctrl and "+").
  for (;;) {
    const std::size_t plus = rest.find('+');
    // A plus at the start or end belongs to the key name. "Ctrl++" splits at index 4 and leaves
    // "+", where the loop stops; "kp+" is not split at all and is found in the table. "Ctrl+" is
    // not split either and ends as an unknown key.
    if (plus == std::string::npos || plus == 0 || plus == rest.size() - 1) break;
    const std::string mod = lower(rest.substr(0, plus));
    if (mod == "shift") out.shift = true;
    else if (mod == "ctrl" || mod == "strg") out.ctrl = true;
    else if (mod == "alt") out.alt = true;
    else if (mod == "altgr") out.altgr = true;
    else break;
    // An unknown prefix has left the loop before this line, so it stays in rest and shows up in
    // the error text.
    rest = rest.substr(plus + 1);
  }
  if (rest.empty()) {
    error = "missing key name";
    return false;
  }
  const std::string l = lower(rest);
  for (const NamedKey& k : kNamedKeys) {
    if (l == k.name) {
      out.scancode = k.sc;
      return true;
    }
  }
  // Decoding first makes the length count characters, not bytes: "ä" is two bytes in UTF-8 but one
  // character.
  const std::u32string u = rt::utf8_decode(rest);
  if (u.size() == 1) {
    char32_t c = u[0];
    // "Alt+X" therefore looks up x and does not add Shift.
    if (c >= U'A' && c <= U'Z') c += 32;  // a letter names its key; Shift is written
    KeyStroke ks;
    if (german_key_for(c, ks)) {
      out.scancode = ks.sdl_scancode;
      // Modifiers the character itself needs on this layout are added to the written ones, never
      // removed.
      out.shift = out.shift || ks.shift;
      out.altgr = out.altgr || ks.altgr;
      return true;
    }
  }
  error = "unknown key \"" + rest + "\"";
  return false;
}

// On false, out still holds the commands of the lines before the bad one, so a caller must look at
// the result before using it.
bool parse_script(std::string_view text, std::vector<Command>& out, std::string& error) {
  out.clear();
  int no = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string line(text.substr(pos, nl - pos));
    pos = nl + 1;
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<Token> t;
    std::string err;
    // Gives false in every case, so a branch can report and leave in one statement.
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(no) + ": " + what + ": " + line;
      return false;
    };
    if (!split_words(line, t, err)) return fail(err);
    if (t.empty()) {
      if (nl == text.size()) break;
      continue;
    }
    Command c;
    c.line = no;
    c.source = line;
    const std::string kw = lower(t[0].text);
    const std::size_t n = t.size();
    // Checks the index as well, so a missing argument fails like a malformed one: "click 5" has no
    // word 2 and is refused. Quoted numbers are refused too.
    auto num = [&](std::size_t i, long& v) { return i < n && !t[i].quoted && parse_int(t[i].text, v); };
    if (kw == "key") {
      c.op = Op::Key;
      // The name may be quoted, which a lone "#" needs, as split_words would drop it as a comment.
      // With three words, as in "key F5 hold", the count is missing and the line is refused.
      if (n != 2 && !(n == 4 && lower(t[2].text) == "hold")) return fail("expected key NAME [hold N]");
      if (!parse_key(t[1].text, c.key, err)) return fail(err);
      long r = 0;
      if (n == 4) {
        if (!num(3, r) || r < 0 || r > 1000) return fail("bad repeat count");
      }
      c.repeats = static_cast<int>(r);
    } else if (kw == "text") {
      c.op = Op::Text;
      // A single quoted string is used with its escapes resolved. Anything else is taken raw from
      // the line below.
      if (n == 2 && t[1].quoted) {
        c.text = t[1].text;
      } else {
        // Finds the keyword, the blank after it and the first non-blank after that. For "text a
        // b" these are 0, 4 and 5, so the text is "a  b" with both blanks; a "#" stays in it as
        // well.
        const std::size_t at = line.find_first_not_of(" \t", line.find_first_of(" \t", line.find("text")));
        if (at == std::string::npos) return fail("missing text");
        c.text = line.substr(at);
      }
    } else if (kw == "click" || kw == "rclick" || kw == "move" || kw == "clickpx" ||
               kw == "rclickpx" || kw == "movepx") {
      c.op = Op::Click;
      // The first letter is enough to tell the six keywords apart: c for click, r for rclick, m
      // for move.
      c.button = kw[0] == 'c' ? 1 : kw[0] == 'r' ? 2 : 0;
      c.pixels = kw.size() > 2 && kw.substr(kw.size() - 2) == "px";
      if (!num(1, c.x) || !num(2, c.y)) return fail("expected two numbers");
      for (std::size_t i = 3; i < n; ++i) {
        const std::string m = lower(t[i].text);
        if (m == "shift") c.mshift = true;
        else if (m == "ctrl") c.mctrl = true;
        else return fail("unknown mouse modifier");
      }
      // Cells count from 1 on an 80 by 25 grid; pixel positions are not limited here.
      if (!c.pixels && (c.x < 1 || c.x > 80 || c.y < 1 || c.y > 25)) return fail("cell outside 1..80, 1..25");
    } else if (kw == "menu") {
      c.op = Op::Menu;
      if (n != 2 || !num(1, c.number)) return fail("expected menu NUMBER");
    } else if (kw == "close" || kw == "restore") {
      c.op = kw == "close" ? Op::Close : Op::Restore;
      if (n != 1) return fail("no arguments expected");
    } else if (kw == "tick") {
      c.op = Op::Tick;
      // A plain "tick" means one.
      c.number = 1;
      if (n > 2 || (n == 2 && (!num(1, c.number) || c.number < 1))) return fail("expected tick [N]");
    } else if (kw == "clock") {
      c.op = Op::Clock;
      // The blank between date and time makes them two words, hence three in total.
      if (n != 3 || !parse_clock(t[1].text, t[2].text, c.clock)) return fail("expected clock YYYY-MM-DD HH:MM:SS[.hh]");
    } else if (kw == "sleep") {
      c.op = Op::Sleep;
      if (n != 2 || !num(1, c.number) || c.number < 0) return fail("expected sleep MILLISECONDS");
    } else if (kw == "shot") {
      c.op = Op::Shot;
      if (n != 2) return fail("expected shot NAME");
      c.text = t[1].text;
      // The empty test comes first because a quoted name can be empty. Separators and a leading
      // dot are refused, so a name holds no folder part and cannot be "..".
      if (c.text.empty() || c.text.find_first_of("/\\") != std::string::npos || c.text[0] == '.') return fail("bad shot name");
    } else if (kw == "expect-row") {
      c.op = Op::ExpectRow;
      // The text must be quoted, so that blanks at its ends can be written.
      if (n != 3 || !num(1, c.number) || !t[2].quoted || c.number < 1 || c.number > 25) return fail("expected expect-row ROW \"text\"");
      c.text = t[2].text;
    } else if (kw == "expect-clipboard" || kw == "clipboard") {
      c.op = kw == "clipboard" ? Op::Clipboard : Op::ExpectClipboard;
      if (n != 2 || !t[1].quoted) return fail("expected " + kw + " \"text\"");
      c.text = t[1].text;
    } else if (kw == "numlock" || kw == "capslock" || kw == "on-end" || kw == "clipboard-fail") {
      c.op = kw == "numlock" ? Op::NumLock : kw == "capslock" ? Op::CapsLock
           : kw == "on-end" ? Op::OnEnd : Op::ClipboardFail;
      // This default is what "clipboard-fail" without an argument keeps.
      c.flag = true;
      if (kw == "clipboard-fail" && n == 1) {
        // default: failing
      } else if (n != 2 || !parse_flag(t[1].text, c.flag) ||
                 (kw == "on-end" && lower(t[1].text) != "fail" && lower(t[1].text) != "close") ||
                 (kw != "on-end" && lower(t[1].text) != "on" && lower(t[1].text) != "off")) {
        return fail(kw == "on-end" ? "expected on-end close|fail" : "expected on or off");
      }
    } else if (kw == "answer") {
      c.op = Op::Answer;
      if (n != 2) return fail("expected answer WORD");
      c.text = t[1].text;
    } else if (kw == "dialog-set") {
      c.op = Op::DialogSet;
      if (n != 3 || !num(1, c.item) || !t[2].quoted) return fail("expected dialog-set ID \"text\"");
      c.text = t[2].text;
    } else if (kw == "dialog-pick") {
      c.op = Op::DialogPick;
      if (n != 3 || !num(1, c.item)) return fail("expected dialog-pick ID INDEX|\"text\"");
      // Quotes decide the meaning: 3 picks by index, "3" by text. has_text records which, since an
      // index of 0 looks like an unset number.
      if (t[2].quoted) {
        c.text = t[2].text;
        c.has_text = true;
      } else if (!num(2, c.number) || c.number < 0) {
        return fail("bad list index");
      }
    } else if (kw == "dialog-scroll") {
      c.op = Op::DialogScroll;
      // The line count may be negative.
      if (n != 3 || !num(1, c.item) || !num(2, c.number)) return fail("expected dialog-scroll ID LINES");
    } else if (kw == "dialog-click") {
      c.op = Op::DialogClick;
      if (n != 2 || !num(1, c.item)) return fail("expected dialog-click ID");
    } else {
      return fail("unknown command \"" + t[0].text + "\"");
    }
    out.push_back(std::move(c));
    if (nl == text.size()) break;
  }
  return true;
}

}  // namespace qw
