/*
 * Builds the state that the core tests run on. The model and both work files are globals shared by
 * every helper, so each test starts from a full reset and then changes only what it needs. The
 * order matters: the mesh comes first because it clears the node codes and sets the grid size,
 * then the fixed lines, then the stores, whose record lengths follow the column count, and last
 * the preparation and the solution. The row readers fetch results back from the open grid store.
 */
#include "core_fixture.h"

#include "incl/paracm.h"
#include "rt/units.h"

namespace aqvo2test {

using tes::aqvocm;

void strip_model() {
  aqvocm = tes::Aqvocm{};
  tes::aqvo2work = tes::Aqvo2work{};
  tes::paracm.MSGANS = 0;
  for (int k = 1; k <= tes::kElementKinds; ++k) aqvocm.KSW(k) = tes::kNo;
  aqvocm.NB = 4;
  const float bx[4] = {0, 100, 100, 0}, by[4] = {0, 0, 10, 10};
  for (int b = 1; b <= 4; ++b) {
    aqvocm.BX(b) = bx[b - 1];
    aqvocm.BY(b) = by[b - 1];
    aqvocm.HT(b, 0) = 0.0f;
    aqvocm.HT(b, 1) = 20.0f;
  }
  aqvocm.NL = 1;
  aqvocm.LK(1) = 1.0f;
  aqvocm.LS(1) = 0.2f;
  aqvocm.NT = 2;
  aqvocm.TRI1(1) = 1, aqvocm.TRI2(1) = 2, aqvocm.TRI3(1) = 3;
  aqvocm.TRI1(2) = 1, aqvocm.TRI2(2) = 3, aqvocm.TRI3(2) = 4;
  aqvocm.KIND = tes::kSteady;
  aqvocm.KOPT = 1;
  aqvocm.IANF = 1;
  aqvocm.STATE = 0;
}

void set_mesh(const std::vector<float>& xs, const std::vector<float>& ys) {
  // NX and NY count intervals, not lines: xs = {0, 10, 30} gives NX = 2.
  aqvocm.NX = static_cast<std::int32_t>(xs.size()) - 1;
  aqvocm.NY = static_cast<std::int32_t>(ys.size()) - 1;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    aqvocm.XC(static_cast<long>(i) + 1) = xs[i];
    for (std::size_t j = 0; j < ys.size(); ++j) {
      tes::node_y(static_cast<long>(j) + 1, static_cast<long>(i) + 1) = ys[j];
      tes::node_code(static_cast<long>(j) + 1, static_cast<long>(i) + 1) = 0;
    }
  }
}

void set_element(int kind, int n, std::initializer_list<float> columns) {
  aqvocm.KSW(kind) = tes::kYes;
  // The count only grows, so setting element 1 again after element 2 keeps both.
  if (aqvocm.KCNT(kind) < n) aqvocm.KCNT(kind) = n;
  int col = 1;
  for (float v : columns) {
    // For a kind without a case, each column value records a test failure, but the switch and
    // count above have already changed.
    switch (kind) {
      case 1: aqvocm.ET1(n, col) = v; break;
      case 2: aqvocm.ET2(n, col) = v; break;
      case 3: aqvocm.ET3(n, col) = v; break;
      case 6: aqvocm.ET6(n, col) = v; break;
      case 8: aqvocm.ET8(n, col) = v; break;
      case 9: aqvocm.ET9(n, col) = v; break;
      default: ADD_FAILURE() << "kind " << kind; break;
    }
    ++col;
  }
}

void fixed_lines(float left, float right) {
  set_element(8, 1, {10, 0, 10, 10, left, left});
  set_element(8, 2, {90, 0, 90, 10, right, right});
  for (long i = 1; i <= tes::grid_columns(); ++i) {
    const float x = tes::column_x(i);
    for (long j = 1; j <= tes::grid_rows(); ++j) {
      // The exact comparison works because the mesh stores these literals unchanged; a mesh
      // without a column at 10 or 90 gets no codes there.
      if (x == 10.0f) tes::node_code(j, i) = 801;
      if (x == 90.0f) tes::node_code(j, i) = 802;
    }
  }
}

std::vector<float> block_row(int b, long j) {
  std::vector<float> row(static_cast<std::size_t>(tes::grid_columns()));
  tes::read_block_row(b, j, row.data());
  return row;
}

std::vector<std::int32_t> code_row(long j) {
  std::vector<std::int32_t> row(static_cast<std::size_t>(tes::grid_columns()));
  tes::aqvo_rnd.read_words(tes::block_record(tes::kBlockCodes, j), row.data(), row.size());
  return row;
}

// Node (j, i) lands at index (j - 1) * columns + i - 1, so with 11 columns row 2 starts at index
// 11.
std::vector<float> block(int b) {
  std::vector<float> all;
  for (long j = 1; j <= tes::grid_rows(); ++j) {
    const std::vector<float> r = block_row(b, j);
    all.insert(all.end(), r.begin(), r.end());
  }
  return all;
}

void CoreTest::SetUp() {
  BoxScreen::SetUp();
  boxes = std::make_unique<tes::BoxRecorder>();
  strip_model();
}

void CoreTest::TearDown() {
  close_stores();
  boxes.reset();
  BoxScreen::TearDown();
}

void CoreTest::open_stores(tes::StoreBacking backing, const std::string& tag) {
  close_stores();
  // Taken from the mesh at this moment: 11 columns give records of 44 and 104 bytes, so a changed
  // column count needs a new opening.
  const std::size_t nc = static_cast<std::size_t>(tes::grid_columns());
  tes::aqvo_rnd.open(backing, 4, (home_ / ("aqvo" + tag + ".rnd")).string(), 4 * nc);
  tes::aqvo_lgl.open(backing, 9, (home_ / ("aqvo" + tag + ".lgl")).string(), 8 * (nc - 1) + 24);
  tes::Sb8500();
}

void CoreTest::close_stores() {
  tes::aqvo_rnd.close();
  tes::aqvo_lgl.close();
}

void CoreTest::prepare() {
  tes::Raummo();
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  ASSERT_EQ(aqvocm.STATE, 0);
  tes::Sb200();
}

void CoreTest::solve_steady() {
  tes::Sb7000();
  ASSERT_EQ(aqvocm.STATE, 0);
  tes::Sb7500();
  ASSERT_EQ(aqvocm.STATE, 0);
}

std::vector<std::string> CoreTest::box_ranges() const {
  std::vector<std::string> out;
  for (const tes::BoxCall& c : boxes->calls()) out.push_back(std::to_string(c.first) + "-" + std::to_string(c.last));
  return out;
}

}  // namespace aqvo2test
