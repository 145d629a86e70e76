/*
 * Prepares the shared program state for output tests, writes the result files ARB2 and aqvo.itr,
 * and reads listings, pictures and ARB3 back for comparison. SetUp binds the listing, the path
 * slots and the unit numbers that the other methods take from aqvocm. confined_strip solves a
 * small problem, from_blocks copies its results while the stores are open, and write_arb2 and
 * write_itr put them on disk. The free functions search and cut the lines read back.
 */
#include "out_fixture.h"

#include <fstream>

#include "catalogue_source.h"
#include "framework/project/openan.h"
#include "groundwater/aqvo2/grid.h"
#include "incl/allgpf.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/gracom.h"
#include "incl/metcom.h"
#include "incl/wincom.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "p1_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"

namespace aqvo2out {

using tes::aqvocm;

namespace {
constexpr int kListingUnit = 10;
constexpr int kMetaUnit = 42;
const std::vector<float> kColumns = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// ASSERT_TRUE returns from check alone: a failed write marks the test as failed, but the caller
// carries on with its next record.
void check(const rt::Status& s) { ASSERT_TRUE(s.ok()) << s.message; }
}  // namespace

// `first` counts from 1. For "Höhe 5" the characters start at bytes 0, 1, 3, 4, 5, 6, so first 3
// and n 2 cut bytes 3 to 4, "he". A line that ends early gives a shorter or empty string.
std::string columns(const std::string& line, std::size_t first, std::size_t n) {
  // Columns count characters: a UTF-8 sequence is one.
  std::vector<std::size_t> starts;
  for (std::size_t b = 0; b < line.size(); ++b)
    if ((static_cast<unsigned char>(line[b]) & 0xC0) != 0x80) starts.push_back(b);
  if (first - 1 >= starts.size()) return "";
  const std::size_t from = starts[first - 1];
  const std::size_t to = first - 1 + n < starts.size() ? starts[first - 1 + n] : line.size();
  return line.substr(from, to - from);
}

// A miss returns lines.size(), so compare the result with the size before using it as an index.
std::size_t index_of(const std::vector<std::string>& lines, const std::string& what, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(what) != std::string::npos) return i;
  return lines.size();
}

// Counts lines, not occurrences: a line holding the text twice adds 1.
int count_of(const std::vector<std::string>& lines, const std::string& what) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(what) != std::string::npos;
  return n;
}

std::vector<std::string> lines_of(const std::filesystem::path& p) {
  return p1test::text_lines(p1test::read_file(p));
}

void OutTest::SetUp() {
  RunTest::SetUp();
  std::string error;
  ASSERT_TRUE(mkcat::build_catalogue(TES_SOURCE_DIR "/data/catalogue/aqvo.txt", program_.string(), error)) << error;
  tes::Intxtn();
  saved_ = tes::comdru;
  tes::comdru.base_unit = kListingUnit;
  tes::comdru.cur_unit = kListingUnit;
  rt::OpenSpec s;
  s.host_path = (home_ / "druck.lst").string();
  s.status = rt::OpenStatus::Unknown;
  ASSERT_TRUE(rt::open(kListingUnit, s).ok());
  // Pictures of position 27 in an output run from counter 0; project and work folder are
  // the program folder.
  tes::commal.prog_state = tes::kStatePrintRun;
  tes::commal.out_counter = 0;
  tes::compos.pos_number = 27;
  for (int slot : {1, 3}) {
    tes::allgpf.path[static_cast<std::size_t>(slot)] = "C:\\TESSARO\\P1W\\";
    // The length includes the closing backslash; each escaped pair in the literal is one
    // character.
    tes::allgpf.path_len[static_cast<std::size_t>(slot)] = 15;
  }
  aqvocm.UARB2 = 8, aqvocm.ULGL = 9, aqvocm.URND = 4;
  const std::int32_t colours[8] = {15, 14, 10, 12, 15, 13, 9, 9};
  for (int c = 1; c <= 8; ++c) aqvocm.PLTCOL(c) = colours[c - 1];
  tes::gracom.DEFPEN = 9;
  for (int sw = 1; sw <= 14; ++sw) aqvocm.SW(sw) = tes::kNo;
  tes::wincom.PAGCNT = 0;
  tes::metcom = tes::Metcom{};  // every test's pictures start from the writer's first state
}

void OutTest::TearDown() {
  rt::close(kListingUnit);
  rt::close(aqvocm.UARB2);
  rt::close(aqvocm.ULGL);
  tes::comdru = saved_;
  RunTest::TearDown();
}

// An error state returns at the assertion, before either file is written. The iteration count 12
// is a fixed value for the listing, not one taken from the solver.
void OutTest::confined_strip() {
  set_mesh(kColumns, {0, 10});
  fixed_lines(1, 3);
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
  open_stores(tes::StoreBacking::Memory);
  prepare();
  solve_steady();
  solve_steady();
  tes::Sb4000();
  ASSERT_EQ(aqvocm.STATE, 0);
  Arb2 a = from_blocks();
  a.itcount = 12;
  write_arb2(a);
  write_itr(aqvocm.SUMCHG, aqvocm.MAXCHG);
  close_stores();
}

Arb2 OutTest::from_blocks() const {
  Arb2 a;
  a.sumchg = aqvocm.SUMCHG;
  a.maxchg = aqvocm.MAXCHG;
  for (long j = 1; j <= tes::grid_rows(); ++j) {
    a.heads.push_back(aqvo2test::block_row(tes::kBlockHeads, j));
    std::vector<float> start = aqvo2test::block_row(tes::kBlockStart, j);
    for (std::size_t i = 0; i < start.size(); ++i) start[i] = static_cast<float>(double(start[i]) - a.heads.back()[i]);
    a.changes.push_back(start);
    // The y flows come from kBlockBackup, so they must be copied before anything else overwrites
    // that block.
    std::vector<float> qx = aqvo2test::block_row(tes::kBlockFlowX, j), qy = aqvo2test::block_row(tes::kBlockBackup, j);
    for (float& q : qx) q = static_cast<float>(double(q) * 1000.0);
    for (float& q : qy) q = static_cast<float>(double(q) * 1000.0);
    a.qx.push_back(qx);
    a.qy.push_back(qy);
  }
  return a;
}

// The record order is the file format. Mesh records come from the current grid, the rest from `a`,
// so both must describe the same mesh. For 2 rows and 11 columns: 1 size record, 22 nodes, 11
// columns, 1 summary and 4 groups of 2 rows, 43 in all, before any `times`.
void OutTest::write_arb2(const Arb2& a) const {
  std::int32_t st = 0;
  tes::Openan(aqvocm.UARB2, st, 4, "ARB2", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
  const int u = aqvocm.UARB2;
  check(rt::write_unf(u, rt::ItemList{rt::val(aqvocm.NY), rt::val(aqvocm.NX)}));
  for (long j = 1; j <= tes::grid_rows(); ++j)
    for (long i = 1; i <= tes::grid_columns(); ++i)
      check(rt::write_unf(u, rt::ItemList{rt::val(tes::node_y(j, i)), rt::val(tes::node_code(j, i))}));
  for (long i = 1; i <= tes::grid_columns(); ++i) check(rt::write_unf(u, rt::ItemList{rt::val(tes::column_x(i))}));
  check(rt::write_unf(u, rt::ItemList{rt::val(a.itcount), rt::val(a.sumchg), rt::val(a.maxchg), rt::val(a.hours),
                                      rt::val(a.minutes), rt::val(a.seconds)}));
  auto group = [&](const std::vector<std::vector<float>>& g) {
    ASSERT_EQ(g.size(), static_cast<std::size_t>(tes::grid_rows()));
    // The row is copied because a span of non-const float cannot view a row of the const group.
    for (std::vector<float> row : g) check(rt::write_unf(u, rt::ItemList{rt::item(std::span<float>(row))}));
  };
  group(a.heads);
  group(a.changes);
  group(a.qx);
  group(a.qy);
  for (const auto& t : a.times) group(t);
  tes::Closan(u, st);
}

void OutTest::write_itr(float sum, float max) const {
  std::int32_t st = 0;
  tes::Openan(aqvocm.URND, st, 8, "aqvo.itr", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
  check(rt::write_unf(aqvocm.URND, rt::ItemList{rt::val(sum), rt::val(max)}));
  tes::Closan(aqvocm.URND, st);
}

// ET7 counts points from 1. An empty list still sets the switch, with a count of 0.
void OutTest::points(const std::vector<std::pair<float, float>>& xy) {
  aqvocm.KSW(7) = tes::kYes;
  aqvocm.KCNT(7) = static_cast<std::int32_t>(xy.size());
  for (std::size_t p = 0; p < xy.size(); ++p) {
    aqvocm.ET7(static_cast<long>(p) + 1, 1) = xy[p].first;
    aqvocm.ET7(static_cast<long>(p) + 1, 2) = xy[p].second;
  }
}

// Closes the unit first so that the file is complete on disk, and does not reopen it: call this
// after the last output. A final CR LF adds no empty line, while an empty line between two others
// is kept.
std::vector<std::string> OutTest::listing() {
  rt::close(kListingUnit);
  const std::string bytes = p1test::read_file(home_ / "druck.lst");
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(rt::cp850_to_utf8(bytes.substr(at, end - at)));
    at = end + 2;
  }
  return out;
}

// The picture is read only after Graclo has ended it. The DOS name and the path under program_
// mean the same file, so change them together.
std::vector<std::string> OutTest::metafile(const std::function<void()>& draw) {
  tes::gracom.PLTREC = 0;
  tes::metcom = tes::Metcom{};
  tes::gracom.GRMODE = tes::kDevicePrint;
  const std::string name = "C:\\TESSARO\\P1W\\BILD.MET";
  tes::Grawou(static_cast<std::int32_t>(name.size()), name, kMetaUnit, 23, 2);
  draw();
  tes::Graclo(0, 0);
  return lines_of(program_ / "BILD.MET");
}

// Reading stops at the first record that fails, normally the end of the file. A file that cannot
// be opened also gives an empty list, so an empty result does not prove that ARB3 exists.
std::vector<OutTest::Arb3Record> OutTest::arb3() const {
  std::vector<Arb3Record> out;
  rt::OpenSpec s;
  s.host_path = (program_ / "ARB3").string();
  s.status = rt::OpenStatus::Old;
  s.form = rt::Form::Unformatted;
  const int u = 55;
  if (!rt::open(u, s).ok()) return out;
  for (;;) {
    Arb3Record r{};
    if (!rt::read_unf(u, rt::ItemList{rt::item(r.x), rt::item(r.y), rt::item(r.level), rt::item(r.k)}).ok()) break;
    out.push_back(r);
  }
  rt::close(u);
  return out;
}

}  // namespace aqvo2out
