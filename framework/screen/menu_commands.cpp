// menu_commands: the frame menu's commands that open the help files, the calculator, the
// about box, and the temporary-save question that the manager asks after cancelled input.
#include <cctype>
#include <string>
#include <vector>

#include "framework/screen/screen.h"
#include "framework/screen/winmod.h"
#include "incl/tes_mqw.h"
#include "ostrel/dialogs.h"
#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/process.h"
#include "sys/profile.h"
#include "window/qw.h"

namespace tes {

namespace {

constexpr std::string_view kHelpEngine = "HILFE";
constexpr std::string_view kCalculator = "CALC";

// A box over the child window naming what is missing (the text is code page 850).
void missing(std::string_view what) {
  qw::message_box(static_cast<qw::Handle>(winmod::state().child), rt::cp850_to_cp1252(what), "Fehler",
                  qw::MB_OK | qw::MB_ICONHAND);
}

// Starts a program by its bare name; a program that is not there gets its box.
void start(std::string_view program, const std::vector<std::string>& args) {
  const int st = sys::spawn(program, args);
  if (st == sys::SPAWN_NOT_FOUND || st == sys::SPAWN_BAD_NAME) {
    missing("Programm " + std::string(program) + " nicht gefunden");
  } else if (st != sys::SPAWN_OK) {
    missing("Programm " + std::string(program) + " kann nicht gestartet werden");
  }
}

// The help folder: key helpRoot of section [pfade] of the settings file.
std::string help_root() { return sys::profile_string("tessaro.ini", "pfade", "helpRoot", "DeFaUlT", 256); }

// Opens help file helpRoot + "\" + name in the help engine.
void open_help(const std::string& name) {
  const std::string logical = help_root() + "\\" + name;
  const sys::HostPath host = sys::host_path(logical);
  if (!host.ok() || !sys::file_exists(host.path)) {
    missing("Hilfedatei " + logical + " nicht gefunden");
    return;
  }
  start(kHelpEngine, {host.path});
}

// The program's own help file, named in helpsaro.ini of the help folder under the
// program code.
void program_help() {
  std::string code(window_prog_code());
  while (!code.empty() && (code.back() == ' ' || code.back() == '\0')) code.pop_back();
  const std::string index = help_root() + "\\helpsaro.ini";
  open_help(sys::profile_string(index, code, "name", "vevo0000.hlp", 80));
}

// The about box's start value: the number formed by the program code from its third
// character on, minus 64 (a code without that number gives no record).
long about_record() {
  const std::string_view code = window_prog_code();
  long n = 0;
  bool digits = false;
  for (std::size_t i = 2; i < code.size() && std::isdigit(static_cast<unsigned char>(code[i])); ++i) {
    n = n * 10 + (code[i] - '0');
    digits = true;
  }
  return digits ? n - 64 : 0;
}

void about_box() {
  const winmod::State& s = winmod::state();
  qw::dialog_box(static_cast<qw::Handle>(s.res_lib), 103, static_cast<qw::Handle>(s.frame),
                 ostrel::AboutTessaroQuickWinDlg, about_record());
}

}  // namespace

std::int32_t ShowTempSaveDialog() {
  const winmod::State& s = winmod::state();
  const int r = qw::dialog_box(static_cast<qw::Handle>(s.res_lib), 112, static_cast<qw::Handle>(s.frame),
                               ostrel::TemporarySpeichernDlg);
  return r > 0 ? 1 : 0;
}

void connect_menu_commands() {
  set_frame_command_hook(kCmdNotes, [] { open_help("vevo0012.hlp"); });
  set_frame_command_hook(kCmdCalculator, [] { start(kCalculator, {}); });
  set_frame_command_hook(kCmdProgramHelp, program_help);
  set_frame_command_hook(kCmdInputHelp, [] { open_help("Vevo0104.hlp"); });
  set_frame_command_hook(kCmdGeneral, [] { open_help("vevo0011.hlp"); });
  set_frame_command_hook(kCmdInfo, about_box);
}

}  // namespace tes
