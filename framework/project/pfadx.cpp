// Reads the path table and finds the current project.
#include "framework/project/pfadx.h"

#include <string>
#include <vector>

#include "framework/project/openan.h"
#include "framework/project/project_files.h"
#include "incl/allgpf.h"
#include "incl/commal.h"
#include "ostrel/boxes.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace tes {

namespace {

bool has_plan(const std::string& folder) { return folder_has(folder, "PLANN"); }

// The first numbered project folder of a drive, empty when it holds none.
std::string search_drive(char d) {
  for (int n = 1; n <= 80; ++n) {
    const std::string f = project_folder_name(d, n);
    if (has_plan(f)) return f;
  }
  return {};
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace

bool folder_has(const std::string& folder, std::string_view file) {
  const std::string probe = folder + std::string(file);
  if (probe.size() > kOpenPathMax) return false;
  std::int32_t st = 0;
  Openan(kUnitProbe, st, static_cast<std::int32_t>(probe.size()), probe, 5, 1, 2, 0, 0, 10);
  return st == 1;
}

std::string missing_path_table_text(std::string_view name) {
  const std::string home = sys::tessaro_home().string();
  const std::string here = sys::logical_cwd();
  std::string t = "Die Pfadtabelle " + std::string(name) + " fehlt im aktuellen Ordner" +
                  (here.empty() ? std::string(" (au\xE1" "erhalb der Laufwerke der Installation)") : " " + here) +
                  ". Die Programme laufen im Programmordner C:\\TESSARO\\P1W der Installation " +
                  rt::utf8_to_cp850(home) + " (TESSARO_HOME).";
  const sys::HostPath folder = sys::host_path("C:\\TESSARO\\P1W");
  if (folder.ok() && sys::folder_exists(folder.path)) {
    t += " Starten Sie das Programm dort (" + rt::utf8_to_cp850(folder.path) + ").";
  } else {
    t += " Diese Installation gibt es nicht: tes-setup legt sie an.";
  }
  return t;
}

std::string damaged_path_table_text(const std::string& host) {
  std::string shown = sys::logical_path(host);
  if (shown.empty()) shown = rt::utf8_to_cp850(host);
  return "Die Pfadtabelle " + shown + " ist besch\x84" "digt (unvollst\x84ndig). Ist sie gel\x94scht, legt tes-setup sie neu an.";
}

bool read_paths(std::int32_t unit) {
  // A table cut inside a record, or before the project's path, is damaged: its paths
  // would name other folders than the ones it was written with.
  std::vector<std::uint8_t> whole;
  const bool whole_read = read_host_file(rt::unit_path(unit), whole);
  const bool intact = whole_read && whole.size() % kPathRecord == 0 && whole.size() >= 6 * kPathRecord;
  std::vector<std::uint8_t> rec;
  rt::read_record(unit, rec, 1);  // the count: not used
  for (std::size_t k = 0; k < 6; ++k) {
    allgpf.path[k].blank();
    allgpf.path_len[k] = 0;
  }
  for (int k = 1; k <= 10; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // A record past the end of a short table reads as a missing path.
    if (!rt::read_record(unit, rec, k + 4).ok() || rec.size() < 2) {
      allgpf.path[i].blank();
      allgpf.path_len[i] = 0;
      continue;
    }
    int n = static_cast<std::int16_t>(rec[0] | (rec[1] << 8));
    n = std::clamp<int>(n, 0, static_cast<int>(std::min<std::size_t>(50, rec.size() - 2)));
    allgpf.path[i] = std::string_view(reinterpret_cast<const char*>(rec.data()) + 2,
                                      std::min<std::size_t>(50, rec.size() - 2));
    allgpf.path_len[i] = static_cast<std::int16_t>(n);
  }
  allgpf.path[5] = "\\tessaro\\p1w\\";
  allgpf.path_len[5] = 13;
  return intact;
}

void Pfadx(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name) {
  const std::string table(name.substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(
                                             name_len, 0, static_cast<std::int32_t>(name.size())))));
  // A program started outside the program folder finds no path table: it says where the
  // installation is expected.
  status = 0;
  Openan(unit, status, static_cast<std::int32_t>(table.size()), table, kOpenExists, 2, 1, 0, 0, 10);
  if (status != 1) {
    ostrel::box("Fehler", missing_path_table_text(table.substr(0, rt::len_trim(table))), ostrel::BoxIcon::Error);
    rt::stop(1);
  }
  status = 0;
  Openan(unit, status, static_cast<std::int32_t>(table.size()), table, 2, 2, 1,
         static_cast<std::int32_t>(kPathRecord), 0, 10);
  const std::string table_host = rt::unit_path(unit);

  if (!read_paths(unit)) {
    rt::close(unit);
    ostrel::box("Fehler", damaged_path_table_text(table_host), ostrel::BoxIcon::Error);
    rt::stop(1);
  }

  const std::string path2(allgpf.path[1].data(), static_cast<std::size_t>(allgpf.path_len[1]));
  if (path2.size() + 5 <= 70 && has_plan(path2)) {
    rt::close(unit);
    status = 1;
    return;
  }

  char own = path2.size() >= 2 && path2[1] == ':' ? upper(path2[0]) : sys::current_drive();
  std::string hit = own >= 'A' && own <= 'Z' ? search_drive(own) : std::string();
  if (hit.empty()) {
    for (char d : sys::present_drives()) {
      if (d < 'C' || d > 'Z') continue;
      hit = search_drive(d);
      if (!hit.empty()) break;
    }
  }
  rt::close(unit);
  if (hit.empty()) {
    ostrel::box("Bemerkung", "Kein Projekt vorhanden - Programmstop", ostrel::BoxIcon::Error);
    rt::stop(1);
  }

  allgpf.path[1] = hit;
  allgpf.path_len[1] = static_cast<std::int16_t>(hit.size());
  int rc = write_project_record(table_host, hit);
  const sys::HostPath pointer = sys::host_path("\\tessaro\\p1w\\nampr.txt");
  if (rc == 0) rc = pointer.ok() ? write_project_pointer(pointer.path, hit) : pointer.status;
  if (rc != 0) {
    ostrel::box("Fehler", "Das neue Projekt " + hit + " kann nicht eingetragen werden.", ostrel::BoxIcon::Error);
    rt::stop(1);
  }
  status = 0;
}

}  // namespace tes
