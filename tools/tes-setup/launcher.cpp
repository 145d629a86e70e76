// The launcher bin/tes-run of an installation: a shell script naming the installation and
// the folder of the programs (the folder of this tes-setup), so that
//
//   $TESSARO_HOME/bin/tes-run PROGRAM [ARGS]
//
// starts PROGRAM (a bare name, case ignored) of that folder in a window, in the program
// folder C:\TESSARO\P1W of the installation, as the suite's programs expect. Without a
// display it says so and ends with status 1, before anything else is done; when the
// installation's program folder is missing it is set up first (tes-setup --demo). Run
// tes-setup again when the programs move.
#include "launcher.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "sys/process.h"

namespace fs = std::filesystem;

namespace setup {

namespace {

// A text as one single-quoted shell word.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string script(const fs::path& home, const fs::path& bin) {
  return "#!/bin/sh\n"
         "# tes-run PROGRAM [ARGS]: starts a program of the suite in a window on this installation,\n"
         "# in its program folder (C:\\TESSARO\\P1W). Written by tes-setup; run tes-setup again when\n"
         "# the programs move.\n"
         "home=" + quoted(home.string()) + "\n"
         "bin=" + quoted(bin.string()) + "\n"
         "if [ $# -eq 0 ]; then\n"
         "  echo \"Aufruf: tes-run PROGRAMM [ARGUMENTE], z. B. tes-run ZLT1_1\" >&2\n"
         "  exit 2\n"
         "fi\n"
         "name=$1\n"
         "shift\n"
         "case $name in\n"
         "  '' | *[!A-Za-z0-9_-]*) echo \"tes-run: '$name' ist kein Programmname\" >&2; exit 2 ;;\n"
         "esac\n"
         "exe=$(find \"$bin\" -maxdepth 1 -type f -perm -u+x -iname \"$name\" 2>/dev/null | head -n 1)\n"
         "if [ -z \"$exe\" ]; then\n"
         "  echo \"tes-run: Programm $name nicht gefunden in $bin\" >&2\n"
         "  exit 2\n"
         "fi\n"
         "if [ -z \"${DISPLAY:-}\" ] && [ -z \"${WAYLAND_DISPLAY:-}\" ]; then\n"
         "  echo \"tes-run: kein Bildschirm (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt): $name braucht ein Fenster\" >&2\n"
         "  exit 1\n"
         "fi\n"
         "folder=$home/drives/c/TESSARO/P1W\n"
         "if [ ! -d \"$folder\" ]; then\n"
         "  echo \"tes-run: Installation $home fehlt, sie wird eingerichtet (tes-setup --demo)\" >&2\n"
         "  \"$bin/tes-setup\" --demo --home \"$home\" >&2 || {\n"
         "    echo \"tes-run: die Installation $home kann nicht eingerichtet werden\" >&2\n"
         "    exit 1\n"
         "  }\n"
         "fi\n"
         "cd \"$folder\" || exit 1\n"
         "TESSARO_HOME=$home\n"
         "export TESSARO_HOME\n"
         "exec \"$exe\" \"$@\"\n";
}

}  // namespace

void launcher(Installer& in) {
  const fs::path target = in.home() / "bin" / "tes-run";
  const bool failed_before = in.failed();
  in.file(target, script(in.home(), sys::program_folder()), Policy::Refresh);
  if (in.failed() && !failed_before) return;
  std::error_code ec;
  fs::permissions(target,
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec,
                  ec);
  if (ec) in.fail("cannot make " + target.string() + " executable: " + ec.message());
}

}  // namespace setup
