/*
 * Sets up small strip-aquifer models in the shared `aqvocm` block, runs the driver on them and
 * parses the result file ARB2 for the checks. The model functions build on one another: `strip`
 * writes the common values, and the variants then overwrite some of them, so a variant's own
 * settings must follow its base call. `run` opens ARB2 on the unit number that `strip` stored, so
 * a model must be set before it. `arb2` can be called once `run` has closed the file.
 */
#include "run_fixture.h"

#include <cstring>
#include <filesystem>

#include "framework/project/openan.h"
#include "groundwater/aqvo2/driver.h"
#include "groundwater/model/gw_model.h"
#include "incl/allgpf.h"
#include "rt/units.h"
#include "stroke_font_fixture.h"

namespace aqvo2run {

using tes::aqvocm;

void element(int kind, int n, std::initializer_list<float> columns) {
  aqvocm.KSW(kind) = tes::kYes;
  // The count is only raised, so rows can come in any order: row 1 entered after row 2 leaves it
  // at 2.
  if (aqvocm.KCNT(kind) < n) aqvocm.KCNT(kind) = n;
  long col = 1;
  for (float v : columns) tes::element(aqvocm, kind, n, col++) = v;
}

void strip(float left, float right) {
  aqvo2test::strip_model();
  const int colours[8] = {15, 14, 10, 12, 15, 13, 9, 9};
  for (int i = 0; i < 8; ++i) aqvocm.PLTCOL(i + 1) = colours[i];
  aqvocm.TOLB = 0.001f;
  aqvocm.TOLA = 0.0001f;
  aqvocm.ITLIM = 100;  // replaced by the driver
  element(8, 1, {10, 0, 10, 10, left, left});
  element(8, 2, {90, 0, 90, 10, right, right});
  element(7, 1, {50, 0});
  // Clears all 14 switches first, so one left on by an earlier model cannot leak in; `well_strip`
  // therefore sets switch 11 after this call.
  for (long k = 1; k <= 14; ++k) aqvocm.SW(k) = tes::kNo;
  aqvocm.SW(9) = tes::kYes;
  aqvocm.SW(10) = tes::kYes;
  aqvocm.UARB1 = 7, aqvocm.UARB2 = 8, aqvocm.ULGL = 9, aqvocm.URND = 4;
}

void confined_strip() {
  strip(1, 3);
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
}

void well_strip() {
  strip(2, 2);
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
  element(6, 1, {50, 5, 2});
  element(4, 1, {40, 2, 60, 2, 8, 8});
  aqvocm.SW(11) = tes::kYes;
}

void transient_strip() {
  confined_strip();
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 4;
  // The times grow as 225 k²: 225, 900, 2025, 3600 for k = 1 to 4.
  const float times[4] = {225, 900, 2025, 3600};
  for (int k = 1; k <= 4; ++k) aqvocm.TZ(k) = times[k - 1], aqvocm.TZF(k) = 1;
  aqvocm.TOLA = aqvocm.TOLB = 0;
}

void RunTest::SetUp() {
  CoreTest::SetUp();
  listing_test::install_stroke_font(FONT_SOURCE, program_.string());
  // The work folder is path-table entry 4: the program folder here.
  tes::allgpf.path[3] = "C:\\TESSARO\\P1W\\";
  tes::allgpf.path_len[3] = 15;
  // The replaceable steps and the backing live outside the fixture object, so both are reset
  // before and after each test.
  tes::reset_compute_steps();
  tes::set_work_file_backing(tes::StoreBacking::Memory);
}

void RunTest::TearDown() {
  tes::reset_compute_steps();
  tes::set_work_file_backing(tes::StoreBacking::Memory);
  CoreTest::TearDown();
}

std::string RunTest::work_folder() const { return program_.string(); }

void RunTest::run(tes::StoreBacking backing) {
  tes::set_work_file_backing(backing);
  std::int32_t st = 0;
  tes::Openan(8, st, 4, "ARB2", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
  // A failed open leaves only this function; the calling test goes on.
  ASSERT_EQ(st, 0);
  tes::Aqvork();
  tes::Closan(8, st);
}

std::string RunTest::work_file(const std::string& name) const {
  return read_file(program_ / name);
}

long Arb2::column_of(float xv) const {
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Exact comparison: it suits coordinates the mesh holds exactly, such as 50, and the first
    // match wins.
    if (x[i] == xv) return static_cast<long>(i);
  }
  return -1;
}

namespace {

// `k` counts 4-byte words from 0, and the record must hold at least 4(k + 1) bytes.
float real_at(const std::vector<std::uint8_t>& r, std::size_t k) {
  float v = 0;
  std::memcpy(&v, r.data() + 4 * k, 4);
  return v;
}

std::int32_t int_at(const std::vector<std::uint8_t>& r, std::size_t k) {
  std::int32_t v = 0;
  std::memcpy(&v, r.data() + 4 * k, 4);
  return v;
}

std::vector<float> reals(const std::vector<std::uint8_t>& r) {
  std::vector<float> v(r.size() / 4);
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = real_at(r, k);
  return v;
}

}  // namespace

Arb2 RunTest::arb2() const {
  Arb2 a;
  a.bytes = read_file(program_ / "ARB2");
  rt::OpenSpec spec;
  spec.host_path = (program_ / "ARB2").string();
  spec.status = rt::OpenStatus::Old;
  spec.form = rt::Form::Unformatted;
  spec.access = rt::Access::Sequential;
  constexpr int kUnit = 61;
  if (!rt::open(kUnit, spec).ok()) return a;
  for (std::vector<std::uint8_t> r; rt::read_record(kUnit, r).ok();) a.records.push_back(r);
  rt::close(kUnit);
  if (a.records.empty()) return a;
  // `n` runs through all groups without a reset, and the bounds tests let a short file end in any
  // later group.
  std::size_t n = 0;
  a.ny = int_at(a.records[n], 0);
  a.nx = int_at(a.records[n], 1);
  ++n;
  // The file holds interval counts, so 2 and 2 mean 3 x 3 nodes.
  const std::size_t rows = static_cast<std::size_t>(a.ny) + 1, cols = static_cast<std::size_t>(a.nx) + 1;
  a.y.assign(rows, std::vector<float>(cols));
  a.code.assign(rows, std::vector<std::int32_t>(cols));
  for (std::size_t j = 0; j < rows; ++j) {
    for (std::size_t i = 0; i < cols && n < a.records.size(); ++i, ++n) {
      a.y[j][i] = real_at(a.records[n], 0);
      a.code[j][i] = int_at(a.records[n], 1);
    }
  }
  for (std::size_t i = 0; i < cols && n < a.records.size(); ++i, ++n) a.x.push_back(real_at(a.records[n], 0));
  if (n < a.records.size()) {
    const auto& r = a.records[n++];
    a.itcount = int_at(r, 0);
    a.sumchg = real_at(r, 1), a.maxchg = real_at(r, 2);
    a.hours = real_at(r, 3), a.minutes = real_at(r, 4), a.seconds = real_at(r, 5);
  }
  for (auto* g : {&a.heads, &a.change, &a.flow_x, &a.flow_y}) {
    for (std::size_t j = 0; j < rows && n < a.records.size(); ++j) g->push_back(reals(a.records[n++]));
  }
  // Takes whole grids only. With 3 rows, a steady file's 26 records are used up here, while 32
  // give two output times.
  while (n + rows <= a.records.size()) {
    std::vector<std::vector<float>> t;
    for (std::size_t j = 0; j < rows; ++j) t.push_back(reals(a.records[n++]));
    a.at_time.push_back(t);
  }
  return a;
}

}  // namespace aqvo2run
