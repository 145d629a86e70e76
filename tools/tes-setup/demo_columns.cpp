// The demo columns of project W1; see demo_columns.h.
//
// Every file is made by the system's own writers: the plan record and the description by
// the position installer, the input record by the record writer in its framing, the link
// file by the link table's save through the load-transfer library. They are written in a
// scratch folder first and their bytes handed to the installer, so the installation is
// only touched where a file is really written.
#include "demo_columns.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "framework/project/install_position.h"
#include "framework/project/loadbind.h"
#include "framework/project/openan.h"
#include "framework/project/project_files.h"
#include "incl/LoadBind.h"
#include "incl/arb1_zlt1.h"
#include "incl/tes_pos.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "timber/common/arb1_record.h"

namespace fs = std::filesystem;

namespace setup {

namespace {

constexpr int kDemoProject = 1;
constexpr int kUnit = 41;
constexpr std::size_t kPlanPage = 20 * tes::kPlanRecord;

struct DemoColumn {
  DemoColumnText text;
  tes::Arb1Zlt1 record;
  std::vector<DemoLink> links;
};

// A load row: its name and its five values (N, Qy, Qz, My, Mz); `linked` marks the
// components that are taken over and therefore stored as 0 and left out of the sums.
struct Row {
  const char* name;
  std::array<float, 5> values;
  std::array<bool, 5> linked{};
};

// Fills a load case with its rows and the sums of the values that are not taken over,
// added up as the load pages add them.
void load_case(tes::LoadNames& names, tes::LoadValues& values, tes::LoadSums& sums, std::int32_t& count,
               const std::vector<Row>& rows) {
  count = static_cast<std::int32_t>(rows.size());
  sums = {};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    names[i] = rt::utf8_to_cp850(rows[i].name);
    for (std::size_t k = 0; k < 5; ++k) {
      const float v = rows[i].linked[k] ? 0.0f : rows[i].values[k];
      values[k][i] = v;
      sums[k] = static_cast<float>(double(sums[k]) + v);
    }
  }
}

// Softwood grade 5 (S 13), the column 3.0 m long with buckling lengths of 3.0 m about
// both axes; a rectangle b x h (cm, 0 = searched) with the rows of load case H.
DemoColumn softwood_column(const DemoColumnText& text, float b, float h, const std::vector<Row>& rows) {
  DemoColumn c{text, {}, {}};
  tes::Arb1Zlt1& r = c.record;
  tes::arb1_defaults(r);
  r.GradeNumber = 5;
  r.GradeKind = 1;
  r.GradeShortName = "S13 ";
  r.SectionB = b;
  r.SectionH = h;
  r.ColumnLength = 3.0f;
  r.BucklingLengthY1 = 3.0f;
  r.BucklingLengthZ1 = 3.0f;
  load_case(r.LoadNameH, r.LoadH, r.LoadSumH, r.LoadCountH, rows);
  return c;
}

std::vector<DemoColumn> demo_columns_table() {
  std::vector<DemoColumn> out;
  const std::vector<DemoColumnText>& texts = demo_column_texts();
  out.push_back(softwood_column(texts[0], 12, 20, {{"Auflast Decke", {-100, 0, 0, 0, 0}}}));

  DemoColumn c2 = softwood_column(texts[1], 12, 20, {{"Auflast und Wind", {-50, 5, 0, 5, 0}}});
  c2.record.BucklingLengthZ2 = 3.0f;
  c2.record.DeflectionH = 1;
  c2.record.LoadShapeY1 = 2;
  c2.record.SupportCaseY = 2;
  out.push_back(std::move(c2));

  out.push_back(softwood_column(texts[2], 0, 0, {{"Auflast Decke", {-100, 0, 0, 0, 0}}}));

  // The circle takes its axial force from STUETZE1 as a stored value (table 1, row 1,
  // component 1), so it is stored as 0 and left out of the sums.
  DemoColumn c4 = softwood_column(texts[3], 0, 0,
                                  {{"Auflast aus STUETZE1", {0, 0, 0, 0, 0}, {true, false, false, false, false}},
                                   {"Eigengewicht", {-1.5f, 0, 0, 0, 0}}});
  c4.links = {{1, 1, 1, -1, 1, 1, 1, 1.0, 100.0, "STUETZE1"}};
  tes::Arb1Zlt1& r = c4.record;
  r.SectionKind = 2;
  r.SectionD = 20;
  r.ColumnLength = 2.9f;
  r.BucklingLengthY1 = r.BucklingLengthZ1 = 2.9f;
  r.BucklingLengthY2 = r.BucklingLengthZ2 = 2.9f;
  r.UseHZ = 1;
  // Row 1 of load case HZ repeats the sums of load case H.
  const tes::LoadSums h = r.LoadSumH;
  load_case(r.LoadNameHZ, r.LoadHZ, r.LoadSumHZ, r.LoadCountHZ,
            {{"Lastfall H", {h[0], h[1], h[2], h[3], h[4]}}, {"Wind", {0, 2.0f, 0, 1.5f, 0}}});
  out.push_back(std::move(c4));
  return out;
}

bool read_bytes(const fs::path& p, std::string& out) { return sys::read_file(p.string(), out) == 0; }

bool write_bytes(const fs::path& p, const std::string& bytes) { return sys::replace_file(p.string(), bytes) == 0; }

// True when one of the plan file's records carries the name.
bool in_plan(const std::string& plan, std::string_view name) {
  for (std::size_t at = 0; at + tes::kPlanRecord <= plan.size(); at += tes::kPlanRecord) {
    if (rt::Chars<16>(std::string_view(plan).substr(at + 345, 16)) == rt::Chars<16>(name)) return true;
  }
  return false;
}

// A scratch folder that, while it exists, is also the TESSARO_HOME of the logical paths,
// so that the load-transfer library writes its link files on its drive C.
class ScratchHome {
 public:
  explicit ScratchHome(Installer& in) : home_(sys::tessaro_home()) {
    std::error_code ec;
    root_ = fs::temp_directory_path(ec) / ("tes-setup-demo-" + std::to_string(::getpid()));
    if (const int rc = sys::make_folders((root_ / "drives" / "c").string()); rc != 0) {
      in.fail("cannot create the scratch folder " + sys::path_error_text(root_.string(), rc));
      root_.clear();
    }
  }
  ~ScratchHome() {
    if (!root_.empty()) sys::remove_tree(root_.string());
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  bool ok() const { return !root_.empty(); }
  const fs::path& root() const { return root_; }

  // The link file of `links` as the link table saves it.
  bool link_file(const std::vector<DemoLink>& links, std::string& bytes) {
    ::setenv("TESSARO_HOME", root_.c_str(), 1);
    const std::string logical = "C:\\LINKS.016";
    tes::loadbind.ni = 2;
    tes::loadbind.nj = 11;
    tes::loadbind.nk = 5;
    tes::Loadbind(1, logical);  // no file yet: an empty table
    bool ok = tes::loadbind.allocated;
    for (const DemoLink& l : links) {
      tes::LinkRecord* e = tes::lw_record(l.table, l.row, l.component);
      if (e == nullptr) {
        ok = false;
        continue;
      }
      e->link = l.link;
      e->support = l.support;
      e->load = l.load;
      e->reaction = l.reaction;
      e->factor = l.factor;
      e->value = l.value;
      tes::lw_set_reference(*tes::lw_ref(l.table, l.row, l.component), l.source);
    }
    if (ok) tes::Loadbind(0, logical);  // saves and frees
    tes::lw_release();
    ::setenv("TESSARO_HOME", home_.c_str(), 1);
    return ok && read_bytes(root_ / "drives" / "c" / "LINKS.016", bytes);
  }

 private:
  fs::path home_, root_;
};

// The input record in its framing, written by the program's record writer.
bool record_file(const fs::path& host, const DemoRecordWriter& write, std::string& bytes) {
  rt::OpenSpec spec;
  spec.host_path = host.string();
  spec.status = rt::OpenStatus::Unknown;
  spec.form = rt::Form::Unformatted;
  if (!rt::open(kUnit, spec).ok()) return false;
  const bool written = write(kUnit);
  const bool closed = rt::close(kUnit).ok();
  return written && closed && read_bytes(host, bytes);
}

std::string data_file_name(std::int32_t pos, std::int32_t n) {
  rt::Chars<14> name;
  tes::Posnsr(pos, n, name);
  return name.trimmed();
}

}  // namespace

void enter_demo_positions(Installer& in, const std::vector<DemoEntry>& entries) {
  const fs::path project = in.on_drive(tes::project_folder_name('C', kDemoProject));
  const fs::path plann = project / "PLANN";
  std::string plan;
  if (const int rc = sys::read_file(plann.string(), plan); rc != 0) {
    in.fail("cannot read " + sys::path_error_text(plann.string(), rc));
    return;
  }
  const std::int32_t pages = static_cast<std::int32_t>(std::max<std::size_t>(1, plan.size() / kPlanPage));

  ScratchHome scratch(in);
  if (!scratch.ok()) return;
  const fs::path work = scratch.root();
  // The plan file is written last, with the positions whose files were all written; a
  // failure stops at the position it meets.
  bool entered = false;
  for (const DemoEntry& c : entries) {
    if (in_plan(plan, c.text.name)) continue;
    tes::NewPosition p;
    p.name = c.text.name;
    p.code = c.code;
    p.desc1 = rt::utf8_to_cp850(c.text.desc1);
    p.desc2 = rt::utf8_to_cp850(c.text.desc2);
    for (const char* line : c.text.description) p.description.push_back(rt::utf8_to_cp850(line));
    // The data-file flags of the entry (timber: the input, data file 1, and the link file, 16).
    p.flags = c.flags;

    const std::string failure = std::string("cannot enter the demo position ") + c.text.name;
    std::string next_plan, desc, record, links, why;
    const std::int32_t pos =
        write_bytes(work / "PLANN", plan) ? tes::Install_position(work.string(), p, pages, &why) : 0;
    if (pos == 0 || !read_bytes(work / "PLANN", next_plan) || !read_bytes(work / data_file_name(pos, 0), desc)) {
      if (why.empty()) why = rt::last_system_error();
      in.fail(failure + ": " + (why.empty() ? std::string("the plan file cannot be written") : why));
      break;
    }
    if (!record_file(work / "ARB1", c.write_record, record) || (c.link_file && !scratch.link_file(c.links, links))) {
      in.fail(failure + ": its input record or link file cannot be written");
      break;
    }
    // A new position's files replace whatever a removed position left under its numbers.
    const bool failed_before = in.failed();
    in.file(project / data_file_name(pos, 0), desc, Policy::Refresh);
    in.file(project / data_file_name(pos, c.record_file), record, Policy::Refresh);
    if (c.link_file) in.file(project / data_file_name(pos, 16), links, Policy::Refresh);
    if (in.failed() && !failed_before) break;
    plan = std::move(next_plan);
    entered = true;
  }
  if (entered) in.file(plann, plan, Policy::Refresh);
}

void demo_columns(Installer& in) {
  std::vector<DemoEntry> entries;
  for (const DemoColumn& c : demo_columns_table()) {
    const tes::Arb1Zlt1 record = c.record;
    entries.push_back({c.text, "F.086", [record](int unit) { return tes::arb1_write(unit, record) == tes::ARB1_OK; },
                       c.links});
  }
  enter_demo_positions(in, entries);
}

}  // namespace setup
