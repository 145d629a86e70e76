// The batch program's round: find the next pending position of stap, check it against the
// plan file and the program table, hand it over and start its calculation program.
#include "stapel.h"

#include <algorithm>
#include <cstdio>
#include <array>
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/project_files.h"
#include "framework/project/replace_file.h"
#include "framework/project/stapcom.h"
#include "framework/project/work_files.h"
#include "incl/COMZUS.h"
#include "incl/comfilgr.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_pos.h"
#include "ostrel/notify.h"
#include "rt/codepage.h"
#include "rt/lines.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "sys/process.h"

namespace stapel {

namespace {

constexpr std::string_view kEmptyName = "xxxxxxxxxxxxxxxx";
constexpr std::string_view kHandedOver = "   0";
constexpr std::string_view kSkipped = "  -1";

// Messages are code page 850 texts; the terminal gets UTF-8.
void say(const std::string& text) {
  const std::string u = rt::cp850_to_utf8("STAPEL: " + text);
  std::fwrite(u.data(), 1, u.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

std::string path(std::int32_t k) {
  rt::Chars<80> p;
  std::int32_t n = 0;
  tes::Pfadg(k, n, p);
  const std::string s(p.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 80)));
  return s.substr(0, rt::len_trim(s));
}

// Host path of a logical file; empty when it does not exist.
std::string existing(const std::string& logical) {
  const sys::HostPath h = sys::host_path(logical);
  return h.ok() && sys::file_exists(h.path) ? h.path : std::string();
}

bool read_text(const std::string& host, std::string& out) {
  std::vector<std::uint8_t> bytes;
  if (host.empty() || !tes::read_host_file(host, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

// The program table: in the shared program folder when the installation has one there,
// else beside the executable.
std::string table_host() {
  std::string h = existing(path(1) + "stapel.tab");
  if (!h.empty()) return h;
  const std::string beside = sys::program_folder() + "/stapel.tab";
  return sys::file_exists(beside) ? beside : std::string();
}

// Puts a state into record r of the list and replaces the file; false when it cannot.
bool mark(const std::string& host, std::size_t r, std::string_view state) {
  std::string list;
  if (!read_text(host, list) || list.size() < r * kRecord) return false;
  list.replace((r - 1) * kRecord + kStateAt, 4, state);
  return sys::replace_file(host, list) == 0;
}

struct Candidate {
  rt::Chars<16> name;
  rt::Chars<5> code;
  std::int32_t number = 0;
};

// Loads the position's plan record into compos.
void take_position(const Candidate& c) {
  tes::Compos& p = tes::compos;
  tes::Plrr(c.number, tes::commal.u_plan, p.pos_flags, p.pos_values, p.pos_reals, p.pos_desc2, p.pos_desc1,
            p.pos_tail, p.pos_name, p.pos_code);
  p.pos_number = c.number;
}

// Takes the record's position into compos and tells why it cannot be handed over, empty
// when it can.
std::string check(const Candidate& c, const std::vector<TableRow>& rows, std::string_view number_text) {
  if (c.number < 1) return "Die Positionsnummer \"" + std::string(number_text) + "\" ist nicht lesbar.";
  take_position(c);
  const tes::Compos& p = tes::compos;
  const std::string pos = c.name.trimmed() + " (" + std::to_string(c.number) + ")";
  if (!(p.pos_name == c.name) || !(p.pos_code == c.code)) return "Die Position " + pos + " steht nicht im Plan.";
  if (p.pos_flags.at1(1) != '1') return "Die Position " + pos + " hat keine Eingabe.";
  if (p.pos_values[14] != 0) return "Die Position " + pos + " ist nur tempor\x84r gespeichert.";
  if (find_row(rows, c.code.view()) == nullptr)
    return "Zum Programmcode " + c.code.trimmed() + " ist kein Rechenprogramm eingetragen.";
  return {};
}

// Writes arbi for the position; the version is the one of the program that handed over.
int write_arbi(const rt::Chars<5>& version, const rt::Chars<50>& title) {
  tes::ArbiRecord r = tes::position_handover();
  r.prog_index = 1;
  r.version = version;
  r.title = title;
  r.ret_prog = "STAPEL.EXE";
  r.ret_len = 10;
  return tes::Plsir(tes::commal.u_arbi, r, 2);
}

// Copies the stored data files into the work files: file 1, then the row's files. A
// missing stored file is no failure (the position may keep its job in another file); a
// write-protected one is, since the calculation could not store its results.
bool load_row_files(const TableRow& row) {
  tes::comzus.zus_count = static_cast<std::int32_t>(std::min<std::size_t>(row.files.size(), 20));
  tes::comzus.zus_files.fill(0);
  for (std::size_t i = 0; i < static_cast<std::size_t>(tes::comzus.zus_count); ++i)
    tes::comzus.zus_files[i] = row.files[i];
  std::int32_t st = 0;
  return tes::load_work_files(st);
}

// Rewrites stapcom for a batch calculation of the current position: run mode 2, output
// switches 0, listing word 0, state 4, control word 2 1; the other lines as they were (line
// 23, the batch word that the detailing program reads, as the manager wrote it).
int write_stapcom(const rt::Chars<50>& title) {
  tes::StapcomValues s;
  const tes::StapcomRefs v = s.refs();
  std::int32_t unit = tes::commal.u_ctl;
  std::int32_t st = -1;
  tes::Openan(unit, st, 7, "STAPCOM", tes::kOpenOld, 1, 2, 0, tes::comfilgr.path_slot[0], 10);
  if (st != 0) return 1;
  tes::Lstapcom(v, unit);
  if (unit < 0) return 1;
  s.table[2] = 2;
  for (std::size_t k = 15; k <= 18; ++k) s.table[k] = 0;
  s.batch_words[0] = 0;
  s.state = 4;
  s.control2 = 1;
  s.pos_number = tes::compos.pos_number;
  s.pos_name = tes::compos.pos_name;
  s.text1 = tes::compos.pos_desc1;
  s.text2 = title;
  unit = tes::commal.u_ctl;
  st = 0;
  tes::Open_replace(unit, st, "STAPCOM", tes::kOpenOld, 1, 2, 0, tes::comfilgr.path_slot[0], sys::Durability::Scratch);
  if (st != 0) return st;
  return tes::Sstapcom(v, unit);
}

}  // namespace

bool parse_table(std::string_view text, std::vector<TableRow>& rows, std::string& error) {
  rows.clear();
  return rt::for_each_line(text, [&](int line_no, std::string_view line) {
    std::vector<std::string> fields;
    std::string cur;
    for (char ch : line) {
      if (ch == ' ' || ch == '\t' || ch == '\r') {
        if (!cur.empty()) fields.push_back(cur);
        cur.clear();
      } else {
        cur += ch;
      }
    }
    if (!cur.empty()) fields.push_back(cur);
    if (fields.empty() || fields[0][0] == '#') return true;
    const std::string where = "stapel.tab Zeile " + std::to_string(line_no) + ": ";
    if (fields.size() < 2) {
      error = where + "Programmcode und Rechenprogramm erwartet.";
      return false;
    }
    TableRow row;
    row.code = fields[0];
    row.program = fields[1];
    if (row.code.size() > 5) {
      error = where + "Der Programmcode " + row.code + " ist l\x84nger als 5 Zeichen.";
      return false;
    }
    if (tes::bare_program_name(row.program).empty()) {
      error = where + "Kein Programmname: " + row.program;
      return false;
    }
    if (fields.size() - 2 > 20) {
      error = where + "Mehr als 20 Dateien.";
      return false;
    }
    for (std::size_t i = 2; i < fields.size(); ++i) {
      const std::string& f = fields[i];
      const bool digits = f.size() <= 3 && std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; });
      const int n = digits ? std::stoi(f) : 0;
      if (n < 2) {
        error = where + "Keine Dateinummer von 2 bis 999: " + f;
        return false;
      }
      row.files.push_back(n);
    }
    if (find_row(rows, row.code) != nullptr) {
      error = where + "Der Programmcode " + row.code + " steht zweimal in der Tabelle.";
      return false;
    }
    rows.push_back(std::move(row));
    return true;
  });
}

const TableRow* find_row(const std::vector<TableRow>& rows, std::string_view code) {
  for (const TableRow& r : rows)
    if (rt::equal_padded(r.code, code.substr(0, std::min<std::size_t>(code.size(), 5)))) return &r;
  return nullptr;
}

std::size_t next_pending(std::string_view list) {
  const std::size_t n = std::min(list.size() / kRecord, kMaxRecords);
  for (std::size_t r = 1; r <= n; ++r) {
    const std::string_view rec = list.substr((r - 1) * kRecord, kRecord);
    if (rec.substr(0, 16) == kEmptyName) continue;
    if (rec.substr(kStateAt, 4) == "    ") return r;
  }
  return 0;
}

int run() {
  // The path table names the folders; the work folder holds arbi and stap.
  const std::string table = existing("rechnen");
  if (table.empty()) {
    say(tes::missing_path_table_text("rechnen"));
    return 1;
  }
  std::int32_t st = 0;
  tes::Openan(tes::commal.u_ctl, st, 7, "rechnen", tes::kOpenOld, 2, 1, static_cast<std::int32_t>(tes::kPathRecord), 0);
  const bool intact = tes::read_paths(tes::commal.u_ctl);
  tes::Closan(tes::commal.u_ctl, st);
  if (!intact) {
    say(tes::damaged_path_table_text(table));
    return 1;
  }
  const std::string work = path(4);
  const std::string stap_host = existing(work + "stap");
  if (stap_host.empty()) {
    say("Die Stapelliste stap fehlt: " + tes::shown_path(work + "stap"));
    return 1;
  }
  if (existing(work + "arbi").empty()) {
    say("Die \x9A" "bergabedatei arbi fehlt: " + tes::shown_path(work + "arbi"));
    return 1;
  }
  if (existing(path(1) + "stapcom").empty()) {
    say("Die Stapeldatei stapcom fehlt: " + tes::shown_path(path(1) + "stapcom"));
    return 1;
  }
  std::string table_text, error;
  std::vector<TableRow> rows;
  if (!read_text(table_host(), table_text)) {
    say("Die Programmtabelle stapel.tab fehlt.");
    return 1;
  }
  if (!parse_table(table_text, rows, error)) {
    say(error);
    return 1;
  }

  // The project is the one the last hand-over named.
  tes::tes_pos.calc_mode = 0;
  tes::ArbiRecord last;
  last.folder_len = 80;
  last.ret_len = 80;
  last.line20_len = 14;
  tes::Pllir(tes::commal.u_arbi, last);
  const std::string_view folder =
      last.folder.view().substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(last.folder_len, 0, 80)));
  const std::string project(folder.substr(0, rt::len_trim(folder)));
  if (project.empty() || existing(project + "PLANN").empty()) {
    say("Das Projekt der \x9A" "bergabedatei arbi hat keinen Plan: " + project);
    return 1;
  }
  tes::Pfads(2, static_cast<std::int32_t>(project.size()), project);
  tes::plannf();

  rt::Chars<50> title;
  for (;;) {
    std::string list;
    if (!read_text(stap_host, list)) {
      say("Die Stapelliste stap ist nicht lesbar.");
      return 1;
    }
    const std::size_t r = next_pending(list);
    if (r == 0) {
      ostrel::SetForeground_TessaroKZManager();
      return 0;
    }
    const std::string_view rec = std::string_view(list).substr((r - 1) * kRecord, kRecord);
    Candidate c;
    c.name = rec.substr(0, 16);
    c.code = rec.substr(16, 5);
    const std::string_view number_text = rec.substr(21, 4);
    const rt::Item it = rt::item(c.number);
    if (!rt::read_internal(number_text, "(I4)", {&it, 1}).ok()) c.number = 0;

    if (tes::Plnget(1) > 0) {
      say("Der Plan des Projekts ist nicht lesbar: " + project);
      return 1;
    }
    const std::string why = check(c, rows, number_text);
    tes::Plnrel(1);

    // The record is marked before anything is started, so that a calculation that breaks
    // off does not get the same position again.
    if (!why.empty()) {
      say(why + " Sie wird \x81" "bersprungen.");
      if (!mark(stap_host, r, kSkipped)) {
        say("Die Stapelliste stap kann nicht geschrieben werden.");
        return 1;
      }
      continue;
    }
    if (!mark(stap_host, r, kHandedOver)) {
      say("Die Stapelliste stap kann nicht geschrieben werden.");
      return 1;
    }
    const TableRow& row = *find_row(rows, c.code.view());
    title.blank();
    std::int32_t ps = -1;
    tes::Prbezl(tes::commal.u_pronam, tes::compos.pos_code, title, ps, 0);
    if (ps != 0) title.blank();

    std::string failed;
    if (write_arbi(last.version, title) != 0) {
      failed = "Die \x9A" "bergabedatei arbi kann nicht geschrieben werden.";
    } else if (!load_row_files(row)) {
      failed = "Die Dateien der Position " + c.name.trimmed() + " sind schreibgesch\x81tzt.";
    } else if (write_stapcom(title) != 0) {
      failed = "Die Stapeldatei stapcom kann nicht geschrieben werden.";
    } else if (const int s = sys::spawn(row.program, {}); s != sys::SPAWN_OK) {
      failed = "Das Rechenprogramm " + row.program + " kann nicht gestartet werden.";
    }
    if (failed.empty()) return 0;
    say(failed + " Die Position " + c.name.trimmed() + " wird \x81" "bersprungen.");
    if (!mark(stap_host, r, kSkipped)) {
      say("Die Stapelliste stap kann nicht geschrieben werden.");
      return 1;
    }
  }
}

}  // namespace stapel
