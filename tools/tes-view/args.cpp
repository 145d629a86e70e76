// The viewer's command line: "[/p] [/s SHORT] /prj FOLDER /pos NAME" or "FILE [--out DIR]".
#include <algorithm>
#include <cctype>

#include "rt/codepage.h"
#include "rt/runtime.h"
#include "view.h"

namespace view {

namespace {

// Turns the argument vector into an Args in one pass from left to right. A switch, matched without
// regard to case, closes the switch before it and opens its own; the words after it are joined by
// blanks into one value, so a name with blanks needs no quotes. Words before the first switch, and
// what follows /p, count as loose. At the end the loose words and the pair /prj and /pos decide
// which of the two forms the line has.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool is_switch(const std::string& t) {
  const std::string l = lower(t);
  return l == "/p" || l == "/s" || l == "/prj" || l == "/pos" || l == "--out";
}

}  // namespace

bool parse_args(const std::vector<std::string>& argv, Args& out, std::string& error) {
  out = Args{};
  std::string current;  // the switch whose value is being collected
  std::string value;
  std::vector<std::string> loose;
  bool have_prj = false, have_pos = false;
  const auto finish = [&]() -> bool {
    if (current.empty()) return true;
    if (current == "/p") {
      // /p takes no value of its own, so "/p LISTE.TXT" hands LISTE.TXT back as the loose file
      // argument.
      if (!value.empty()) loose.push_back(value);
      return true;
    }
    if (value.empty()) {
      error = "Schalter " + current + " ohne Wert";
      return false;
    }
    // Names as the user typed them (UTF-8) or as a program handed them on (1252).
    const std::string name = rt::cp1252_to_cp850(rt::argument_cp1252(value));
    if (current == "/s") out.short_name = name;
    if (current == "/prj") out.folder = name, have_prj = true;
    if (current == "/pos") out.name = name, have_pos = true;
    if (current == "--out") out.out_dir = value;
    return true;
  };
  for (const std::string& t : argv) {
    if (is_switch(t)) {
      if (!finish()) return false;
      current = lower(t);
      value.clear();
      if (current == "/p") out.print = true;
      continue;
    }
    if (current.empty()) {
      loose.push_back(t);
    } else {
      if (!value.empty()) value += ' ';
      value += t;
    }
  }
  // The last switch has no successor to close it, so its value is stored here.
  if (!finish()) return false;
  if (have_prj || have_pos) {
    if (!have_prj || !have_pos) {
      error = "Aufruf: tes-view [/p] [/s KURZ] /prj ORDNER /pos NAME";
      return false;
    }
    if (!loose.empty()) {
      error = "unerwartetes Argument: " + loose.front();
      return false;
    }
    return true;
  }
  if (loose.size() != 1) {
    error = "Aufruf: tes-view DATEI [--out ORDNER] | [/p] [/s KURZ] /prj ORDNER /pos NAME";
    return false;
  }
  out.file = loose.front();
  return true;
}

}  // namespace view
