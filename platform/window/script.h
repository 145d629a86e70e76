// The headless script: one command per line (docs/headless-script.md), parsed in full
// before the program starts so that a malformed line stops the run at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

// A word of a line: bare, or a double-quoted string (escapes \" \\ \n \t).
struct Token {
  std::string text;
  bool quoted = false;
};
// Splits a line into words; "#" outside a string starts a comment. False with `error`
// for an unterminated string.
bool split_words(std::string_view line, std::vector<Token>& out, std::string& error);
bool parse_int(const std::string& s, long& out);

enum class Op {
  Key,       // key: scancode, mods, repeats
  Text,      // text
  Click,     // mouse: button (0 move, 1 left, 2 right), at a cell or pixel
  Menu,      // number
  Close,     // the frame's close box
  Restore,   // system command restore
  Tick,      // number of timer ticks
  Clock,     // set the virtual clock: y m d h min s hundredths
  Sleep,     // advance the virtual clock by milliseconds
  Shot,      // text = name
  ExpectRow, // number = row, text
  NumLock,   // flag
  CapsLock,  // flag
  Clipboard, // text (UTF-8)
  ClipboardFail,  // flag: failing from now on (true) or working again
  ExpectClipboard,  // text
  Answer,    // text = button word
  DialogSet, // item, text
  DialogPick,  // item, number (index) or text
  DialogScroll,  // item, number
  DialogClick,   // item
  OnEnd,     // flag: true = fail when the script runs out
};

struct KeySpec {
  int scancode = 0;  // SDL scancode
  bool shift = false, ctrl = false, alt = false, altgr = false;
};

struct Command {
  Op op = Op::Text;
  int line = 0;
  std::string source;  // the line as written
  std::string text;    // UTF-8
  bool has_text = false;
  long number = 0;
  long item = 0;
  bool flag = false;
  KeySpec key;
  int repeats = 0;     // extra auto-repeat key-downs while held
  int button = 0;      // Click: 0 move, 1 left, 2 right
  bool pixels = false; // Click: x/y are pixels, else column/row
  long x = 0, y = 0;
  bool mshift = false, mctrl = false;  // Click modifiers
  int clock[7] = {0, 0, 0, 0, 0, 0, 0};
};

// Parses a key name with modifiers ("Alt+X", "KP7", "F11", "Enter", "ä").
bool parse_key(std::string_view spec, KeySpec& out, std::string& error);

// Parses a whole script; false with `error` = "line N: ..." for the first bad line.
bool parse_script(std::string_view text, std::vector<Command>& out, std::string& error);

}  // namespace qw
