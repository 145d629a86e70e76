// The dispatcher of a program's next action.
#include "framework/project/chaina.h"

#include <string>
#include <vector>

#include "framework/project/openan.h"
#include "framework/project/position_lock.h"
#include "incl/comdru.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/chain.h"
#include "ostrel/boxes.h"
#include "ostrel/notify.h"
#include "rt/codepage.h"
#include "rt/runtime.h"

namespace tes {

namespace {

bool begins(std::string_view t, std::string_view w) { return t.substr(0, w.size()) == w; }

// A position name can join a folder only when it names a file in it.
bool joinable_name(std::string_view name) {
  if (name.empty() || name.find_first_of("\\/:") != std::string_view::npos) return false;
  return name.find_first_not_of('.') != std::string_view::npos;
}

std::int32_t refuse(std::string_view what) {
  ostrel::box("Fehler", what, ostrel::BoxIcon::Error);
  return 1;
}

std::string trimmed(std::string_view s) { return std::string(s.substr(0, rt::len_trim(s))); }

// The short name of the running program from pronamew (unit 1, folder 4).
bool short_name(std::string& out) {
  std::int32_t unit = commal.u_ctl, status = 0;
  Openan(unit, status, 8, "pronamew", 2, 2, 1, 58, 4, 10);
  rt::Chars<12> file, shrt;
  rt::Chars<30> title;
  Pronrd(unit, status, commal.prog_code, file, shrt, title);
  std::int32_t cs = 0;
  Closan(unit, cs);
  if (status != 0) return false;
  out = shrt.trimmed();
  return true;
}

std::int32_t viewer(std::string_view next) {
  const std::int32_t run_mode = comdru.run_mode();
  std::string shrt;
  if (!short_name(shrt)) return refuse("Das Programm ist in der Programmnamendatei nicht eingetragen.");

  // The viewer gets the position name in the Windows code page.
  const std::string ansi = rt::cp850_to_cp1252(compos.pos_name.view());
  compos.pos_name = ansi;
  const std::string name = trimmed(compos.pos_name.view());

  std::string folder, file, listing;
  if (next.size() >= 6 && next.substr(4, 2) == "QW") {
    folder = "c:\\tessaro\\";
    file = "druck.lst";
    listing = file;
  } else {
    if (!joinable_name(name)) return refuse("Der Positionsname \"" + name + "\" ist kein g\x81ltiger Dateiname.");
    rt::Chars<40> f;
    std::int32_t n = 0;
    Cprpfd(f, n);
    folder = std::string(f.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 40)));
    file = name;
    listing = folder + file;
  }
  if (run_mode != 0 && ostrel::Run_MDI_Window(listing) != 0) return 0;

  std::vector<std::string> args{"Lexor32"};
  if (run_mode == 0) args.emplace_back("/p");
  if (!(compos.direct_mode && tes_mqw.print_run)) {
    args.emplace_back("/s");
    args.push_back(shrt);
  }
  args.emplace_back("/prj");
  args.push_back(folder.empty() ? folder : folder.substr(0, folder.size() - 1));
  args.emplace_back("/pos");
  args.push_back(file);
  return ostrel::Run_Next_Windows_Program(args) == 0 ? 0 : 1;
}

}  // namespace

std::string bare_program_name(std::string_view text) {
  const std::size_t z = text.find('\0');
  if (z != std::string_view::npos) text = text.substr(0, z);
  std::string s = trimmed(text);
  if (s.size() > 4) {
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (tail == ".EXE") {
      s.resize(s.size() - 4);
      // A program table entry pads the name to eight characters before ".EXE".
      while (!s.empty() && s.back() == ' ') s.pop_back();
    }
  }
  if (s.empty()) return {};
  for (char c : s) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return {};
  }
  return s;
}

std::int32_t Chaina(rt::CharsRef next) {
  const std::string_view t = next.view();
  position_end_chained();
  if (t.empty() || t[0] == ' ' || begins(t, "ENDE") || begins(t, "START")) {
    ostrel::SetForeground_TessaroKZManager();
    rt::stop(0);
  }
  if (begins(t, "AUSG")) return viewer(t);
  if (begins(t, "BIBV")) {
    std::string shrt;
    if (!short_name(shrt)) return refuse("Das Programm ist in der Programmnamendatei nicht eingetragen.");
    return ostrel::Run_Next_Windows_Program({"KZMAN", "/s", shrt}) == 0 ? 0 : 1;
  }
  const std::string name = bare_program_name(t);
  if (name.empty()) return refuse("Ung\x81ltiger Programmname: " + trimmed(t));
  return ostrel::Run_Next_Program({name}) == 0 ? 0 : 1;
}

}  // namespace tes
