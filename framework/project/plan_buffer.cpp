// The plan buffer: loading, releasing and writing back the plan file.
#include <algorithm>
#include <cerrno>
#include <set>
#include <string>

#include "framework/project/file_reason.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/project_files.h"
#include "incl/commal.h"
#include "incl/tes_pos.h"
#include "ostrel/advisory.h"
#include "ostrel/boxes.h"
#include "ostrel/notify.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace tes {

namespace {

constexpr std::size_t R = kPlanRecord;

std::string g_plan_logical;  // path 2 + "plann" as measured

std::string current_plan_logical() {
  rt::Chars<80> p;
  std::int32_t n = 0;
  Pfadg(2, n, p);
  return std::string(p.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 80))) + "plann";
}

// The plan file's size; 0 when it is missing or cannot be read.
std::int64_t measure(const std::string& logical) {
  const sys::HostPath h = sys::host_path(logical);
  std::uint64_t size = 0;
  if (!h.ok() || sys::file_size(h.path, size) != 0) return 0;
  return static_cast<std::int64_t>(size);
}

void free_buffer() {
  tes_pos.plan_buf.clear();
  tes_pos.plan_buf.shrink_to_fit();
  tes_pos.plan_orig.clear();
  tes_pos.plan_orig.shrink_to_fit();
  tes_pos.plan_loaded = 0;
}

// A plan file that ends inside a record has lost the positions from that record on: the
// user is told once per file, and the complete records are worked with. The part record
// keeps its bytes, since a write-back replaces only the records that changed.
void report_cut_plan(const std::string& logical, std::size_t record) {
  static std::set<std::string> reported;
  if (!reported.insert(logical).second) return;
  ostrel::box("Fehler",
              "Die Plandatei " + shown_path(logical) + " ist besch\x84" "digt: sie endet im Datensatz " +
                  std::to_string(record) + ". Positionen ab Nummer " + std::to_string(record) +
                  " fehlen in den Listen.",
              ostrel::BoxIcon::Error);
}

// Loads the plan file named by `logical`; a missing file goes through the open routine's
// failure path.
std::int32_t load(const std::string& logical) {
  std::int32_t st = 0;
  Openan(kUnitPlann, st, static_cast<std::int32_t>(logical.size()), logical, 5, 2, 1, static_cast<std::int32_t>(R), 0,
         10);
  if (st != 1) {
    st = 0;
    Openan(kUnitPlann, st, static_cast<std::int32_t>(logical.size()), logical, 2, 2, 1, static_cast<std::int32_t>(R),
           0, 10);
    return st;
  }
  const sys::HostPath h = sys::host_path(logical);
  std::vector<std::uint8_t> bytes;
  if (!read_host_file(h.path, bytes)) return 1;
  g_plan_logical = logical;
  tes_pos.plan_size = static_cast<std::int64_t>(bytes.size());
  const std::size_t in_file = bytes.size() / R;
  if (bytes.size() % R != 0) report_cut_plan(logical, in_file + 1);
  const std::size_t records = std::max<std::size_t>(in_file, static_cast<std::size_t>(std::max(commal.plan_pages, 0)) * 20);
  tes_pos.plan_records = static_cast<std::int32_t>(records);
  tes_pos.plan_buf.assign(records * R, ' ');
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(in_file * R), tes_pos.plan_buf.begin());
  tes_pos.plan_orig = tes_pos.plan_buf;
  tes_pos.plan_loaded = 1;
  return 0;
}

// Writes the records of the buffer that differ from the loaded bytes.
std::int32_t write_back() {
  std::map<std::int32_t, std::string> changed;
  const std::size_t n = tes_pos.plan_buf.size() / R;
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = tes_pos.plan_buf.begin() + static_cast<std::ptrdiff_t>(i * R);
    const bool same = i * R + R <= tes_pos.plan_orig.size() &&
                      std::equal(b, b + static_cast<std::ptrdiff_t>(R),
                                 tes_pos.plan_orig.begin() + static_cast<std::ptrdiff_t>(i * R));
    if (!same) changed[static_cast<std::int32_t>(i + 1)] = std::string(b, b + static_cast<std::ptrdiff_t>(R));
  }
  std::int32_t st = 0;
  if (!changed.empty()) {
    const sys::HostPath h = sys::host_path(g_plan_logical.empty() ? current_plan_logical() : g_plan_logical);
    st = h.ok() ? plan_write_records(h.path, changed) : h.status;
    if (st == 0) tes_pos.plan_orig = tes_pos.plan_buf;
  }
  if (tes_pos.plan_changed != 0) {
    ostrel::Aktualisieren_TessaroKZManager();
    tes_pos.plan_changed = 0;
  }
  return st;
}

}  // namespace

std::string plan_logical_path() { return g_plan_logical.empty() ? current_plan_logical() : g_plan_logical; }

std::string plan_host_path() {
  const sys::HostPath h = sys::host_path(plan_logical_path());
  return h.ok() ? h.path : std::string();
}

int plan_write_records(const std::string& host, const std::map<std::int32_t, std::string>& records) {
  // Failures are the system's error numbers.
  if (host.empty()) return ENOENT;
  errno = 0;
  ostrel::AdvisoryLock lock(host + ".lck");
  if (!lock.held()) return errno != 0 ? errno : EAGAIN;
  std::string bytes;
  if (const int rc = sys::read_file(host, bytes); rc != 0) return rc;
  for (const auto& [r, rec] : records) {
    if (r < 1) continue;
    const std::size_t at = static_cast<std::size_t>(r - 1) * R;
    if (bytes.size() < at + R) {
      // Grow by whole blank records; a trailing part record keeps its bytes.
      bytes.resize(at + R, ' ');
    }
    for (std::size_t i = 0; i < R; ++i) bytes[at + i] = i < rec.size() ? rec[i] : ' ';
  }
  return sys::replace_file(host, bytes);
}

std::string plan_buffer_record(std::int32_t r) {
  std::string rec(R, ' ');
  if (r < 1) return rec;
  const std::size_t at = static_cast<std::size_t>(r - 1) * R;
  if (at + R <= tes_pos.plan_buf.size())
    rec.assign(tes_pos.plan_buf.begin() + static_cast<std::ptrdiff_t>(at),
               tes_pos.plan_buf.begin() + static_cast<std::ptrdiff_t>(at + R));
  return rec;
}

std::string plan_unit_record(std::int32_t unit, std::int32_t r) {
  std::vector<std::uint8_t> rec;
  std::string out(R, ' ');
  if (r >= 1 && rt::read_record(unit, rec, r).ok())
    for (std::size_t i = 0; i < R && i < rec.size(); ++i) out[i] = static_cast<char>(rec[i]);
  return out;
}

void plan_buffer_store(std::int32_t r, std::string_view bytes) {
  if (r < 1) return;
  const std::size_t at = static_cast<std::size_t>(r - 1) * R;
  if (tes_pos.plan_buf.size() < at + R) {
    tes_pos.plan_buf.resize(at + R, ' ');
    tes_pos.plan_records = static_cast<std::int32_t>(tes_pos.plan_buf.size() / R);
  }
  for (std::size_t i = 0; i < R; ++i)
    tes_pos.plan_buf[at + i] = static_cast<std::uint8_t>(i < bytes.size() ? bytes[i] : ' ');
}

void plannf() {
  g_plan_logical = current_plan_logical();
  tes_pos.plan_size = measure(g_plan_logical);
  tes_pos.plan_records = static_cast<std::int32_t>(tes_pos.plan_size / static_cast<std::int64_t>(R));
  tes_pos.plan_loaded = 0;
  tes_pos.plan_holder = {0, 0};
  tes_pos.plan_changed = 0;
}

std::int32_t Plnget(std::int32_t k) {
  std::int32_t st = 0;
  if (tes_pos.plan_loaded == 0) {
    st = load(g_plan_logical.empty() ? current_plan_logical() : g_plan_logical);
    if (st != 0) return st;
  } else {
    st = -1;
  }
  if (k >= 1 && k <= 2) tes_pos.plan_holder[static_cast<std::size_t>(k - 1)] = 1;
  return st;
}

std::int32_t Plnrel(std::int32_t k) {
  if (k >= 1 && k <= 2) tes_pos.plan_holder[static_cast<std::size_t>(k - 1)] = 0;
  if (tes_pos.plan_loaded == 0) return -1;
  std::int32_t st = 0;
  if (k == 1) {
    st = write_back();
    if (tes_pos.plan_holder[1] != 0) return st;
  } else if (tes_pos.plan_holder[0] != 0) {
    return 0;
  }
  free_buffer();
  return st;
}

std::int32_t Plnrel_shown(std::int32_t k) {
  const std::int32_t st = Plnrel(k);
  if (st > 0)  // -1: nothing was loaded to write back
    ostrel::Error_Message(not_saved_text(plan_logical_path(), st));
  return st;
}

std::int32_t Plnopn(std::int32_t len, std::string_view path) {
  const std::size_t n = static_cast<std::size_t>(std::clamp<std::int32_t>(len, 0, static_cast<std::int32_t>(path.size())));
  return load(std::string(path.substr(0, n)));
}

std::int32_t Plnfre() {
  free_buffer();
  return 0;
}

std::int32_t Plnrld() {
  std::int32_t st = 0;
  const bool was_loaded = tes_pos.plan_loaded != 0;
  if (was_loaded) {
    if (tes_pos.plan_holder[0] != 0) st = write_back();
    free_buffer();
  }
  std::int32_t ps = 0;
  Pfadx(commal.u_ctl, ps, 7, "rechnen");
  g_plan_logical = current_plan_logical();
  tes_pos.plan_size = measure(g_plan_logical);
  tes_pos.plan_records = static_cast<std::int32_t>(tes_pos.plan_size / static_cast<std::int64_t>(R));
  if (was_loaded) {
    const std::int32_t ls = load(g_plan_logical);
    if (st == 0) st = ls;
  }
  return st;
}

}  // namespace tes
