// Prjrun: a linked position is computed before this one; Prjask: the question whether to.
#include <algorithm>
#include <cctype>
#include <vector>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/position_lock.h"
#include "framework/project/prjnam.h"
#include "framework/project/project_files.h"
#include "framework/project/screen_hooks.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"
#include "ostrel/files.h"
#include "ostrel/vendrika.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "sadrik/programs.h"
#include "sadrik/sadrik.h"
#include "stapel.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/process.h"
#include "tarnel/tarnel.h"
#include "timber/zlt1_2/projtest.h"
#include "timber/zlt1_2/projtest_steps.h"
#include "window/qw.h"

namespace tes {

namespace {

Question& question() {
  static Question q;
  return q;
}

bool ask_in_window(std::string_view title, std::string_view text) {
  return qw::message_box(tes_mqw.frame_win, rt::cp850_to_cp1252(text), rt::cp850_to_cp1252(title),
                         qw::MB_YESNO | qw::MB_ICONQUESTION) == qw::IDYES;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The last path component without blanks and without a trailing ".EXE".
std::string reduced(std::string_view name) {
  name = sadrik::c_text(name);
  const std::size_t at = name.find_last_of("\\/:");
  if (at != std::string_view::npos) name = name.substr(at + 1);
  std::string s;
  for (char c : name) {
    if (c != ' ') s += c;
  }
  if (s.size() > 4 && upper(s.substr(s.size() - 4)) == ".EXE") s.resize(s.size() - 4);
  return s;
}

// Whether the batch program's table names the bare name as the calculation program of a
// program code (the table of the shared program folder, else the one beside the programs).
bool calculation_program(const std::string& bare) {
  std::string host;
  if (const sys::HostPath h = sys::host_path("stapel.tab"); h.ok() && sys::file_exists(h.path)) host = h.path;
  if (host.empty()) host = sys::program_folder() + "/stapel.tab";
  std::vector<std::uint8_t> bytes;
  if (!sys::file_exists(host) || !read_host_file(host, bytes)) return false;
  std::vector<stapel::TableRow> rows;
  std::string error;
  if (!stapel::parse_table(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), rows, error))
    return false;
  return std::any_of(rows.begin(), rows.end(),
                     [&](const stapel::TableRow& r) { return upper(bare_program_name(r.program)) == upper(bare); });
}

// Whether the program-name file lists the bare name as one of its programs.
bool listed(const std::string& bare) {
  constexpr std::int32_t kRecord = 58;
  std::int32_t unit = commal.u_pronam, status = -1;
  Openan(unit, status, 8, "pronamew", kOpenOld, kFormUnformatted, kAccessDirect, kRecord, 4, 10);
  if (status != 0) return false;
  bool found = false;
  for (long r = 1; !found; ++r) {
    std::vector<std::uint8_t> rec;
    if (!rt::read_record(unit, rec, r).ok() || rec.size() < 12) break;
    const std::string file(reinterpret_cast<const char*>(rec.data()), 12);
    const std::string listed_name = reduced(file);
    found = !listed_name.empty() && upper(listed_name) == upper(bare);
  }
  std::int32_t cs = 0;
  Closan(unit, cs);
  return found || calculation_program(bare);
}

// A text that may stand in the sibling kernel's "|"-separated argument.
bool plain_part(std::string_view s) {
  return !s.empty() && std::none_of(s.begin(), s.end(), [](char c) {
    return c == '|' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

std::string trimmed(std::string_view s) { return std::string(s.substr(0, rt::len_trim(s))); }

// Reads an unsigned number from the characters [a, b) of the path, all of them digits.
bool digits(std::string_view s, std::int32_t& out) {
  if (s.empty() || s.size() > 4) return false;
  std::int32_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  out = n;
  return true;
}

// The version and date of program number n from the version register; false when the
// register cannot be opened or holds no such record.
bool version_of(std::int32_t number, rt::Chars<5>& version, rt::Chars<10>& date) {
  std::int32_t unit = commal.u_ctl, status = -1;
  Openan(unit, status, 5, "versv", kOpenOld, kFormUnformatted, kAccessDirect, 15, 1, 10);
  if (status != 0) return false;
  std::vector<std::uint8_t> rec;
  const bool good = number > 64 && rt::read_record(unit, rec, number - 64).ok() && rec.size() >= 15;
  std::int32_t cs = 0;
  Closan(unit, cs);
  if (!good) return false;
  const char* p = reinterpret_cast<const char*>(rec.data());
  version = std::string_view(p, 5);
  date = std::string_view(p + 5, 10);
  return true;
}

// A sibling product's position: its kernel runs and is waited for.
void run_sibling(std::string_view first, const prj::Named& pos) {
  rt::Chars<50> title;
  rt::Chars<31> path;
  if (sadrik::Get_Program_Name(trimmed(pos.code.view()) + '\0', title.ref(), path.ref()) == 0)
    prj::fail("17", -4);
  rt::Chars<40> project;
  const std::int32_t plen = sadrik::Get_Project_Name(first, project.ref());
  const std::string project_name(sadrik::c_text(project.view().substr(0, static_cast<std::size_t>(std::max(plen, 0)))));
  const std::vector<std::string> argv =
      sibling_arguments(path.view(), first.substr(0, std::min<std::size_t>(first.size(), 2)), project_name,
                        pos.name.view().substr(0, static_cast<std::size_t>(pos.len)));
  if (argv.empty()) prj::fail("18", -4);
  if (ostrel::Run_Vendrika_Rechenkern(argv) < 0) prj::fail("18", -4);
}

}  // namespace

void set_prjask_question(Question q) { question() = std::move(q); }

ArbiRecord& running_handover() {
  static ArbiRecord r;
  return r;
}

std::string listed_program(std::string_view name) {
  const std::string bare = reduced(name);
  if (bare_program_name(bare) != bare || bare.empty()) return {};
  return listed(bare) ? bare : std::string();
}

std::vector<std::string> sibling_arguments(std::string_view program_path, std::string_view drive,
                                           std::string_view project, std::string_view position) {
  const std::string program = listed_program(program_path);
  const bool drive_ok = drive.size() == 2 && std::isalpha(static_cast<unsigned char>(drive[0])) && drive[1] == ':';
  if (program.empty() || !drive_ok || !plain_part(project) || !plain_part(position)) return {};
  return {program, "/n", "/c", std::string(drive) + "|" + std::string(project) + "|" + std::string(position)};
}

bool project_of_path(std::string_view path, char& drive, std::int32_t& number) {
  path = sadrik::c_text(path);
  // <d>:\TESSARO\W<n>\D1\ : the number from character 13 up to the next "\".
  if (path.size() < 17 || !std::isalpha(static_cast<unsigned char>(path[0]))) return false;
  if (upper(std::string(path.substr(1, 11))) != ":\\TESSARO\\W") return false;
  const std::size_t end = path.find('\\', 12);
  if (end == std::string_view::npos) return false;
  std::int32_t n = 0;
  if (!digits(path.substr(12, end - 12), n) || n < 1) return false;
  if (upper(std::string(path.substr(end, 4))) != "\\D1\\") return false;
  drive = path[0];
  number = n;
  return true;
}

bool position_of_path(std::string_view path, std::int32_t& number) {
  path = sadrik::c_text(path);
  const std::size_t at = path.rfind('\\');
  const std::string_view file = at == std::string_view::npos ? path : path.substr(at + 1);
  // datNNNN.nnn
  if (file.size() != 11 || upper(std::string(file.substr(0, 3))) != "DAT" || file[7] != '.') return false;
  std::int32_t ext = 0;
  return digits(file.substr(8, 3), ext) && digits(file.substr(3, 4), number);
}

std::int32_t Prjask() {
  const std::int32_t lib = tarnel::LoadLibrary(kMessageCatalogue);
  if (lib == 0) ostrel::box("Warning", "Dynamic link library \"Tarnel.deu\" was not found !", ostrel::BoxIcon::Warning);
  rt::Chars<tarnel::kStringBuffer> q, t;
  const std::int32_t nq = tarnel::LoadString(lib, 1201, q.ref());
  const std::int32_t nt = tarnel::LoadString(lib, 1200, t.ref());
  if (nq <= 0 || nt <= 0) ostrel::box("Warning", "String was not found !", ostrel::BoxIcon::Warning);
  const std::string text(q.data(), static_cast<std::size_t>(std::max(nq, 0)));
  const std::string title(t.data(), static_cast<std::size_t>(std::max(nt, 0)));
  const bool yes = question() ? question()(title, text) : ask_in_window(title, text);
  tarnel::FreeLibrary(lib);
  return yes ? 1 : 0;
}

void Prjrun(std::string_view first, std::string_view second, rt::CharsRef program) {
  (void)second;  // the linking position: named by the tree test, not needed here
  const prj::Named pos = prj::name_of(first);
  if (!prj::marker_exists()) {
    if (Prjask() != 1) prj::end_test();
    if (!prj::write_marker(prj::name_of(prj::own_data_file(16)).name)) prj::fail("11b", -4);
    prj::made_for_chain(std::string(kChainMarker));
  }

  if (pos.code.at1(1) == 'C') {
    run_sibling(first, pos);
    prj::chain_started();
    return;
  }

  // A position of the suite: its program computes it and comes back through the return
  // step (the saved hand-over file and the return note in its folder).
  std::int32_t number = 0;
  if (!position_of_path(first, number)) prj::fail("12", -4);
  const std::string folder = prj::folder_of(first);
  rt::Chars<14> name;
  Posnsr(number, 30, name);
  const std::string saved = folder + name.trimmed();
  std::int32_t st = 0;
  ostrel::copyf("ARBI", saved, st);
  if (st != 0) prj::fail("12", -4);
  prj::made_for_chain(saved);
  Posnsr(number, 31, name);
  const std::string note = folder + name.trimmed();
  rt::Chars<80> caller(prj::own_data_file(1));
  rt::Chars<80> prog(program.view().substr(0, std::min<std::size_t>(program.size(), 31)));
  if (!prj::write_text_file(note, "(80a)", {caller.ref(), prog.ref()})) prj::fail("13", -4);
  prj::made_for_chain(note);

  char drive = ' ';
  std::int32_t project = 0;
  if (!project_of_path(first, drive, project)) prj::fail("14", -15);
  rt::Chars<2> own_drive;
  rt::Chars<39> own_name;
  std::int32_t own_number = 0;
  if (Prjnam(own_drive.ref(), own_name, own_number) == 1) prj::switched_from_project(own_drive.at1(1), own_number);
  if (Prjset(drive, 0, project) == 0) prj::fail("14", -15);

  // The linked position's plan record.
  const std::string plann = folder + "plann";
  std::int32_t unit = commal.u_plan, ps = -1;
  if (plann.size() > kOpenPathMax) prj::fail("15", -4);
  Openan(unit, ps, static_cast<std::int32_t>(plann.size()), plann, kOpenOld, kFormUnformatted, kAccessDirect, 400, 0,
         10);
  if (ps != 0) prj::fail("15", -4);
  ArbiRecord next = running_handover();
  Plrr(number, unit, next.flags, next.numbers, next.reals, next.desc2, next.desc1, next.tail, next.name, next.code);
  std::int32_t cs = 0;
  Closan(unit, cs);
  next.pos_number = number;
  Posnsr(number, 1, next.file1);
  Posnsr(number, 2, next.file2);
  Posnsr(number, 3, next.file3);
  next.stem = next.file1.view().substr(0, 8);

  const std::int32_t pnum = program_number(next.code);
  rt::Chars<10> date;
  if (!version_of(pnum, next.version, date)) prj::fail("16", -4, false);
  rt::Chars<50> title;
  rt::Chars<31> path;
  std::string digits3 = std::to_string(pnum % 1000);
  digits3.insert(0, 3 - digits3.size(), '0');
  if (sadrik::Get_Program_Name("F." + digits3 + '\0', title.ref(), path.ref()) == 0) prj::fail("17", -4);
  next.title = title.view();
  const std::string start = listed_program(path.view());
  if (start.empty()) prj::fail("18", -4);

  next.folder = folder;
  next.folder_len = static_cast<std::int32_t>(folder.size());
  // The hand-over file names the linked position in its own project; the lock of this
  // position stays until the chain comes back to it.
  Pfads(2, static_cast<std::int32_t>(folder.size()), folder);
  if (Plsir(commal.u_arbi, next, 0) != 0 || !keep_position_lock()) prj::fail("12", -4);
  prj::chain_started();
  Screen_end();
  // This position is not computed by this run: it is computed when the chain comes back.
  rt::Chars<30> action(start);
  Chai30(action, 1);
}

}  // namespace tes
