// The installation steps of the project services; see project_steps.h.
#include "project_steps.h"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "framework/project/chaina.h"
#include "framework/project/inialr.h"
#include "framework/project/lsteun.h"
#include "framework/project/openan.h"
#include "framework/project/project_files.h"
#include "framework/project/stapcom.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "incl/allgpf.h"
#include "incl/tes_pos.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "timber/zlt1/zlt1_identity.h"

namespace fs = std::filesystem;

namespace setup {

namespace {

constexpr const char* kProgramFolder = "C:\\TESSARO\\P1W\\";
// Where the writers put their files before the installer takes the bytes: a folder of a
// drive of a scratch installation outside the one being installed, so that nothing of the
// installation is touched unless a file is really written.
constexpr const char* kScratch = "C:\\SETUP\\";
// The demo projects: folder numbers on drive C.
constexpr std::array<int, 1> kDemoProjects = {1};
// Plans of a new project (pages of 20 positions), line 1 of steuern.
constexpr std::int32_t kPlanPages = 10;

// 0 or the system's error number.
int read_bytes(const fs::path& p, std::string& out) { return sys::read_file(p.string(), out); }

// A scratch installation in the system's temporary folder. While it exists it is the
// TESSARO_HOME of the logical paths and path-table folders 1, 2 and 4 point to its folder,
// so the writers that open their files by folder slot write there.
class Scratch {
 public:
  explicit Scratch(Installer& in) : in_(in), saved_(tes::allgpf), home_(sys::tessaro_home()) {
    std::error_code ec;
    root_ = fs::temp_directory_path(ec) / ("tes-setup-" + std::to_string(::getpid()));
    if (const int rc = sys::make_folders((root_ / "drives" / "c" / "SETUP").string()); rc != 0) {
      in.fail("cannot create the scratch folder " + sys::path_error_text(root_.string(), rc));
      root_.clear();
      return;
    }
    ::setenv("TESSARO_HOME", root_.c_str(), 1);
    for (int k : {1, 2, 4}) {
      tes::allgpf.path[static_cast<std::size_t>(k - 1)] = kScratch;
      tes::allgpf.path_len[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(std::string(kScratch).size());
    }
  }
  ~Scratch() {
    tes::allgpf = saved_;
    ::setenv("TESSARO_HOME", home_.c_str(), 1);
    if (!root_.empty()) sys::remove_tree(root_.string());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  bool ok() const { return !root_.empty(); }
  fs::path host(const std::string& name) const { return root_ / "drives" / "c" / "SETUP" / name; }
  // Installs the scratch file `name` as the installation's file `logical`.
  void take(const std::string& name, const std::string& logical, Policy policy) {
    std::string bytes;
    if (const int rc = read_bytes(host(name), bytes); rc != 0) {
      in_.fail("no " + name + " written: " + sys::path_error_text(host(name).string(), rc));
      return;
    }
    ::setenv("TESSARO_HOME", home_.c_str(), 1);
    in_.file(in_.on_drive(logical), bytes, policy);
    ::setenv("TESSARO_HOME", root_.c_str(), 1);
  }

 private:
  Installer& in_;
  tes::Allgpf saved_;
  fs::path home_, root_;
};

// True when every one of the seeded files `logicals` exists: the scratch work that makes
// them is left out, since the installation's copies stay as they are.
bool all_seeded(Installer& in, std::initializer_list<std::string> logicals) {
  for (const std::string& l : logicals) {
    if (!sys::file_exists(in.on_drive(l).string())) return false;
  }
  return true;
}

std::string trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The records of a register source: lines "CODE | field | ...", "#" lines are comments.
struct SourceRecord {
  std::int32_t record = 0;
  std::vector<std::string> fields;  // code page 850
};

bool read_source(Installer& in, const std::string& rel, std::size_t fields, std::vector<SourceRecord>& out) {
  std::string text;
  if (const int rc = read_bytes(in.data() / rel, text); rc != 0) {
    in.fail("cannot read " + sys::path_error_text((in.data() / rel).string(), rc));
    return false;
  }
  std::size_t at = 0;
  for (int no = 1; at < text.size(); ++no) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = trim(text.substr(at, end - at));
    at = end + 1;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
      const std::size_t bar = line.find('|', from);
      parts.push_back(trim(line.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    const rt::Chars<5> code(parts[0]);
    const std::int32_t number = tes::program_number(code);
    if (parts.size() != fields + 1 || parts[0].size() != 5 || number <= 64) {
      in.fail(rel + " line " + std::to_string(no) + ": expected CODE and " + std::to_string(fields) + " fields");
      return false;
    }
    SourceRecord r;
    r.record = number - 64;
    for (std::size_t i = 1; i < parts.size(); ++i) r.fields.push_back(rt::utf8_to_cp850(parts[i]));
    out.push_back(std::move(r));
  }
  return true;
}

// The calculation programs of the installation with the identity their input program
// registers.
struct CalculationProgram {
  const rt::Chars<5>& code;
  const rt::Chars<5>& version;
  const rt::Chars<10>& date;
};
const rt::Chars<5> kAqvoCode(tes::kAqvoCode);
const rt::Chars<5> kAqvoVersion(tes::kAqvoVersion);
const rt::Chars<10> kAqvoDate(tes::kAqvoDate);
const CalculationProgram kCalculationPrograms[] = {
    {tes::zlt1::kProgramCode, tes::zlt1::kVersion, tes::zlt1::kDate},  // ZLT1_2, registered by ZLT1_1
    {kAqvoCode, kAqvoVersion, kAqvoDate},                               // aqvo2, registered by aqvo1
};

// Puts a source record's fields, each blank-padded to its width, into a file of records.
void put_record(std::string& file, const SourceRecord& r, const std::vector<std::size_t>& widths,
                std::size_t record_len) {
  const std::size_t at = static_cast<std::size_t>(r.record - 1) * record_len;
  if (file.size() < at + record_len) file.resize(at + record_len, ' ');
  std::size_t pos = at;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    std::string f = r.fields[i].substr(0, widths[i]);
    f.resize(widths[i], ' ');
    file.replace(pos, widths[i], f);
    pos += widths[i];
  }
}

bool blank_record(const std::string& file, std::int32_t record, std::size_t record_len) {
  const std::size_t at = static_cast<std::size_t>(record - 1) * record_len;
  if (file.size() < at + record_len) return true;
  return file.find_first_not_of(std::string(" \0", 2), at) >= at + record_len;
}

}  // namespace

// The path table RECHNEN: folder 1 and 4 the program folder, 2 the demo project, 6 the
// shared program folder, 8 the catalogue folder of the groundwater programs.
void path_table(Installer& in) {
  const fs::path target = in.on_drive(std::string(kProgramFolder) + "RECHNEN");
  const std::string p1w = "\\TESSARO\\P1W\\";
  const std::array<std::string, 10> paths = {p1w, tes::project_folder_name('C', kDemoProjects[0]), "", p1w, "",
                                             p1w, "", p1w, "", ""};
  std::string table;
  for (std::int32_t r = 1; r <= 4; ++r) tes::put_table_record(table, r, 0, "");
  for (std::size_t k = 0; k < paths.size(); ++k) {
    tes::put_table_record(table, static_cast<std::int32_t>(k + 5), static_cast<std::int32_t>(paths[k].size()),
                          paths[k]);
  }
  in.file(target, table, Policy::Seed);
}

// The project pointer nampr.txt names the demo project.
void project_pointer(Installer& in) {
  if (all_seeded(in, {std::string(kProgramFolder) + "nampr.txt"})) return;
  Scratch scratch(in);
  if (!scratch.ok()) return;
  const int rc = tes::write_project_pointer(scratch.host("nampr.txt").string(),
                                            tes::project_folder_name('C', kDemoProjects[0]));
  if (rc != 0) {
    in.fail("cannot write " + sys::path_error_text(scratch.host("nampr.txt").string(), rc));
    return;
  }
  scratch.take("nampr.txt", std::string(kProgramFolder) + "nampr.txt", Policy::Seed);
}

// The version register and the program-name file from their sources. The programs
// rewrite the version register, so records an installation holds stay; missing or blank
// ones are added. The program-name file follows its source.
void program_registers(Installer& in) {
  if (!sys::folder_exists((in.data() / "registers").string())) return;
  std::vector<SourceRecord> versions, names;
  if (!read_source(in, "registers/versv.txt", 2, versions) || !read_source(in, "registers/pronamew.txt", 3, names)) {
    return;
  }
  // Every calculation program of the installation is registered as its input program
  // registers it when it starts, so that a fresh installation can compute (also in a
  // batch run) before an input program has started.
  for (const CalculationProgram& p : kCalculationPrograms) {
    SourceRecord r;
    r.record = tes::program_number(p.code) - 64;
    r.fields = {tes::registered_version(p.version).str(), p.date.str()};
    versions.push_back(std::move(r));
  }
  const fs::path versv = in.on_drive(std::string(kProgramFolder) + "versv");
  std::string file;
  if (const int rc = read_bytes(versv, file); rc != 0 && rc != ENOENT) {  // a missing register is made anew
    in.fail("cannot read " + sys::path_error_text(versv.string(), rc));
    return;
  }
  for (const SourceRecord& r : versions) {
    if (blank_record(file, r.record, 15)) put_record(file, r, {5, 10}, 15);
  }
  in.file(versv, file, Policy::Refresh);

  std::string pronamew;
  for (const SourceRecord& r : names) put_record(pronamew, r, {12, 12, 30}, 58);
  in.file(in.on_drive(std::string(kProgramFolder) + "pronamew"), pronamew, Policy::Refresh);
}

// The batch file in its start state: no run pending, no position, the listing words of a
// fresh start.
void batch_file(Installer& in) {
  if (all_seeded(in, {std::string(kProgramFolder) + "stapcom"})) return;
  Scratch scratch(in);
  if (!scratch.ok()) return;
  tes::StapcomValues start;
  start.control1 = 1;
  start.control2 = 1;
  start.reset_flag = 1;
  start.batch_words = {0, 1, 1};
  const tes::StapcomRefs refs = start.refs();
  std::int32_t unit = 1, status = 0;
  tes::Openan(unit, status, 7, "STAPCOM", tes::kOpenUnknown, tes::kFormFormatted, tes::kAccessSequential, 0, 1, 10);
  if (status != 0 || tes::Sstapcom(refs, unit) != 0) {
    in.fail("cannot write stapcom: " + rt::last_system_error());
    return;
  }
  scratch.take("STAPCOM", std::string(kProgramFolder) + "stapcom", Policy::Seed);
}

// The resource library's file goes beside the programs' working folder, where the window
// library finds it; it is UTF-8 and installed as it is.
void window_resources(Installer& in) {
  // Every resource library of data/resources (the framework's and the load-transfer
  // dialog's), copied unchanged: the loader reads them as UTF-8.
  for (const char* name : {"tes_res.txt", "pivane.txt"}) {
    const fs::path source = in.data() / "resources" / name;
    if (!sys::file_exists(source.string())) continue;
    std::string bytes;
    if (const int rc = read_bytes(source, bytes); rc != 0) {
      in.fail("cannot read " + sys::path_error_text(source.string(), rc));
      return;
    }
    in.file(in.on_drive(std::string(kProgramFolder) + name), bytes, Policy::Refresh);
  }
}

// Each demo project: an empty plan file of its plans, the control files steuern and LPOSN.
void demo_project_files(Installer& in) {
  for (int n : kDemoProjects) {
    const std::string folder = tes::project_folder_name('C', n);
    in.folder(in.on_drive(folder));
    in.file(in.on_drive(folder + "PLANN"),
            std::string(static_cast<std::size_t>(kPlanPages) * 20 * tes::kPlanRecord, ' '), Policy::Seed);
    if (all_seeded(in, {folder + "steuern", folder + "LPOSN"})) continue;

    Scratch scratch(in);
    if (!scratch.ok()) return;
    std::int32_t unit = 1, status = 0;
    tes::Openan(unit, status, 7, "steuern", tes::kOpenUnknown, tes::kFormFormatted, tes::kAccessSequential, 0, 2, 10);
    const int st = status == 0 ? tes::Lstval(kPlanPages, 0, 1, 0, 0, unit) : status;
    std::int32_t cs = 0;
    tes::Closan(unit, cs);
    if (st != 0 || cs != 0) {
      in.fail("cannot write steuern: " + rt::last_system_error());
      return;
    }
    const rt::Chars<16> name;
    const rt::Chars<50> desc2, desc1;
    const rt::Chars<5> code;
    tes::Lstpow(unit, status, 1, name, desc2, desc1, code);
    if (status != 0) {
      in.fail("cannot write LPOSN: " + rt::last_system_error());
      return;
    }
    scratch.take("steuern", folder + "steuern", Policy::Seed);
    scratch.take("LPOSN", folder + "LPOSN", Policy::Seed);
  }
}

}  // namespace setup
