// The installation steps, in order. Each later part of the system adds its data and demo
// files here, through the writers it owns.
#include <unistd.h>

#include <string>

#include "catalogue_source.h"
#include "demo_columns.h"
#include "demo_footings.h"
#include "demo_groundwater.h"
#include "demo_multipart.h"
#include "font_source.h"
#include "help_source.h"
#include "installer.h"
#include "launcher.h"
#include "project_steps.h"
#include "rund_source.h"
#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "sys/profile.h"
#include "window/font.h"

namespace fs = std::filesystem;

namespace setup {

namespace {

// The shared program folder: every program's working folder.
constexpr const char* kProgramFolder = "C:\\TESSARO\\P1W";

// The profile files of the Windows folder; the help index also goes to the help folder.
void profile_files(Installer& in) {
  const fs::path windows = sys::windows_folder();
  in.install_data("windows", windows, Policy::Seed);
  if (sys::file_exists((in.data() / "windows/helpsaro.ini").string())) {
    in.install_data("windows/helpsaro.ini", in.on_drive(std::string(kProgramFolder) + "\\helpsaro.ini"),
                    Policy::Seed);
  }
}

// The program folder with the installation data.
void program_folder(Installer& in) { in.install_data("p1w", in.on_drive(kProgramFolder), Policy::Refresh); }

// A mask file that the programs read from the parent of the program folder.
void parent_mask_file(Installer& in, const std::string& name) {
  if (!sys::file_exists((in.data() / name).string())) return;
  in.install_data(name, in.on_drive("C:\\TESSARO\\" + name), Policy::Refresh);
}

// The print mask file of the listings.
void print_masks(Installer& in) { parent_mask_file(in, "druKZ.msk"); }

// The manager's mask file of the input programs.
void manager_masks(Installer& in) { parent_mask_file(in, "hoKZ.msk"); }

// The stroke font ZGRA.DAT, compiled from its source by the generator's own code.
void stroke_font(Installer& in) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!mkfont::font_bytes((in.data() / "font/zgra.txt").string(), bytes, error)) {
    in.fail(error);
    return;
  }
  in.file(in.on_drive(std::string(kProgramFolder) + "\\ZGRA.DAT"), std::string(bytes.begin(), bytes.end()),
          Policy::Refresh);
}

// The round-steel lists QUERSCH1.DAT and the steel-grade names ZSTASTA.DAT, compiled from
// their sources by the generator's own code. The second list file is the office's own and
// is not installed. A data folder without the sources installs neither.
void round_steel_lists(Installer& in) {
  if (!sys::folder_exists((in.data() / "rundstahl").string())) return;
  for (const char* source : {"rundstahl/quersch1.txt", "rundstahl/zstasta.txt"}) {
    std::string file, error;
    std::vector<std::uint8_t> bytes;
    if (!mkrund::source_bytes((in.data() / source).string(), file, bytes, error)) {
      in.fail(error);
      continue;
    }
    in.file(in.on_drive(std::string(kProgramFolder) + "\\" + file), std::string(bytes.begin(), bytes.end()),
            Policy::Refresh);
  }
}

// The help files: every data/help/<base>.txt compiled into <base>.num and <base>.hlp, the
// pictures beside them installed as they are.
void help_files(Installer& in) {
  const fs::path dir = in.data() / "help";
  if (!sys::folder_exists(dir.string())) return;
  std::error_code ec;
  const fs::path scratch = fs::temp_directory_path(ec) / ("tes-setup-help-" + std::to_string(::getpid()));
  if (const int rc = sys::make_folders(scratch.string()); rc != 0) {
    in.fail("cannot create " + sys::path_error_text(scratch.string(), rc));
    return;
  }
  std::vector<std::string> names;
  if (const int rc = sys::io::list_folder(dir.string(), names); rc != 0) {
    in.fail("cannot read " + sys::path_error_text(dir.string(), rc));
  }
  for (const std::string& name : names) {
    const fs::path p = dir / name;
    const std::string target = std::string(kProgramFolder) + "\\";
    if (p.extension() != ".txt") {
      in.install_data(fs::path("help") / p.filename(), in.on_drive(target + p.filename().string()), Policy::Refresh);
      continue;
    }
    std::string num, hlp, error;
    if (!mkhelp::help_file_bytes(p.string(), scratch.string(), num, hlp, error)) {
      in.fail(error);
      continue;
    }
    in.file(in.on_drive(target + p.stem().string() + ".num"), num, Policy::Refresh);
    in.file(in.on_drive(target + p.stem().string() + ".hlp"), hlp, Policy::Refresh);
  }
  sys::remove_tree(scratch.string());
}

// The text catalogue of the groundwater programs: every data/catalogue/<token>.txt
// compiled into <token>.sqn and <token>.rnn in the program folder, the folder of path-table
// entry 8. A source with an error installs neither file.
void text_catalogue(Installer& in) {
  const fs::path dir = in.data() / "catalogue";
  if (!sys::folder_exists(dir.string())) return;
  std::vector<std::string> names;
  if (const int rc = sys::io::list_folder(dir.string(), names); rc != 0) {
    in.fail("cannot read " + sys::path_error_text(dir.string(), rc));
    return;
  }
  for (const std::string& name : names) {
    const fs::path p = dir / name;
    if (p.extension() != ".txt") continue;
    std::string count, texts, error;
    if (!mkcat::catalogue_bytes(p.string(), count, texts, error)) {
      in.fail(error);
      continue;
    }
    const std::string target = std::string(kProgramFolder) + "\\" + p.stem().string();
    in.file(in.on_drive(target + ".sqn"), count, Policy::Refresh);
    in.file(in.on_drive(target + ".rnn"), texts, Policy::Refresh);
  }
}

// A catalogue line: the key in columns 1 to 6, the value from column 20.
std::string catalogue_line(const std::string& key, const std::string& value) {
  std::string line = key;
  line.resize(19, ' ');
  return line + value + "\r\n";
}

// The project catalogue at the root of the TESSARO folder; the demo project is entered
// when it is installed and not yet listed.
void project_catalogue(Installer& in) {
  const fs::path cat = in.on_drive("C:\\TESSARO\\cpr00000.000");
  const std::string demo_entry = catalogue_line("$NAME:", "DEMO") + catalogue_line("$PFAD:", "W1\\");
  if (!sys::file_exists(cat.string())) {
    in.file(cat, in.demo() ? demo_entry : "", Policy::Seed);
    return;
  }
  if (!in.demo()) return;
  std::string text;
  if (const int rc = sys::read_file(cat.string(), text); rc != 0) {
    in.fail("cannot read " + sys::path_error_text(cat.string(), rc));
    return;
  }
  if (text.find(catalogue_line("$PFAD:", "W1\\")) == std::string::npos) in.append(cat, demo_entry);
}

// The font record: the font file of every screen face, asked of fontconfig once here so
// that the programs open their fonts without it (window/font.h).
void font_record(Installer& in) { in.file(in.home() / qw::kFontRecordName, qw::font_record_text(), Policy::Refresh); }

// The demo project W1: its folder D1 and the project name one level up.
void demo_project(Installer& in) {
  in.folder(in.on_drive("C:\\TESSARO\\W1\\D1"));
  in.file(in.on_drive("C:\\TESSARO\\W1\\$.NAM"), installed_text("Demoprojekt\n"), Policy::Seed);
}

}  // namespace

const std::vector<Step>& steps() {
  static const std::vector<Step> table = {
      {"profile files", false, profile_files},
      {"program folder", false, program_folder},
      {"print masks", false, print_masks},
      {"manager masks", false, manager_masks},
      {"stroke font", false, stroke_font},
      {"round-steel lists", false, round_steel_lists},
      {"help files", false, help_files},
      {"text catalogue", false, text_catalogue},
      {"path table", false, path_table},
      {"project pointer", false, project_pointer},
      {"version register and program names", false, program_registers},
      {"batch file", false, batch_file},
      {"window resources", false, window_resources},
      {"font record", false, font_record},
      {"project catalogue", false, project_catalogue},
      {"launcher", false, launcher},
      {"demo project W1", true, demo_project},
      {"demo project files", true, demo_project_files},
      {"demo columns", true, demo_columns},
      {"demo multi-part column", true, demo_multipart_column},
      {"demo groundwater positions", true, demo_groundwater},
      {"demo footings", true, demo_footings},
  };
  return table;
}

}  // namespace setup
