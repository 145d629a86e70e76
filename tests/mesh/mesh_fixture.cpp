/*
 * Fills the shared model and graphics state for each mesh test and reads back what the routines
 * under test left behind. The writers put boreholes, elements and node values straight into
 * aqvocm, while drawing goes to a record file through one fixed unit. That file is read only after
 * the unit is closed, so the first reading ends the recording and later ones use the kept lines. A
 * further case in the same test has to start with fresh(), which renews model, recorder and record
 * file together.
 */
#include "mesh_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "incl/gracom.h"
#include "rt/chars.h"
#include "rt/units.h"

namespace meshtest {

namespace {
constexpr int kPlotUnit = 41;
}

void reset_model(const std::vector<Xy>& boreholes) {
  tes::aqvocm = tes::Aqvocm{};
  tes::paracm.MSGANS = 0;
  for (int k = 1; k <= tes::kElementKinds; ++k) tes::aqvocm.KSW(k) = tes::kNo;
  const int colours[8] = {15, 14, 10, 12, 15, 13, 9, 9};
  for (int i = 0; i < 8; ++i) tes::aqvocm.PLTCOL(i + 1) = colours[i];
  tes::aqvocm.NB = static_cast<std::int32_t>(boreholes.size());
  int b = 1;
  for (const Xy& p : boreholes) {
    tes::aqvocm.BX(b) = p.x;
    tes::aqvocm.BY(b) = p.y;
    ++b;
  }
  tes::aqvocm.STATE = 0;
}

void reset_model(std::initializer_list<Xy> boreholes) { reset_model(std::vector<Xy>(boreholes)); }

void set_element(int kind, int n, std::initializer_list<float> columns) {
  tes::aqvocm.KSW(kind) = tes::kYes;
  // The count is only raised: writing element 1 after element 3 leaves it at 3.
  if (tes::aqvocm.KCNT(kind) < n) tes::aqvocm.KCNT(kind) = n;
  int col = 1;
  for (float v : columns) {
    switch (kind) {
      case 1: tes::aqvocm.ET1(n, col) = v; break;
      case 2: tes::aqvocm.ET2(n, col) = v; break;
      case 3: tes::aqvocm.ET3(n, col) = v; break;
      case 4: tes::aqvocm.ET4(n, col) = v; break;
      case 5: tes::aqvocm.ET5(n, col) = v; break;
      case 6: tes::aqvocm.ET6(n, col) = v; break;
      case 7: tes::aqvocm.ET7(n, col) = v; break;
      case 8: tes::aqvocm.ET8(n, col) = v; break;
      default: tes::aqvocm.ET9(n, col) = v; break;
    }
    ++col;
  }
}

void set_mesh(const std::vector<float>& xs, const std::vector<std::vector<float>>& rows) {
  // NX and NY are the last indices, not counts: three x values give NX = 2. Each row needs at
  // least as many values as xs, since rows[r][c] is not checked.
  tes::aqvocm.NX = static_cast<std::int32_t>(xs.size()) - 1;
  tes::aqvocm.NY = static_cast<std::int32_t>(rows.size()) - 1;
  for (std::size_t c = 0; c < xs.size(); ++c) {
    xc_ref(static_cast<int>(c)) = xs[c];
    for (std::size_t r = 0; r < rows.size(); ++r) {
      yn_ref(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
      kc_ref(static_cast<int>(r), static_cast<int>(c)) = 0;
    }
  }
}

std::vector<std::string> box_ranges(const tes::BoxRecorder& r) {
  std::vector<std::string> out;
  for (const tes::BoxCall& c : r.calls()) out.push_back(std::to_string(c.first) + "-" + std::to_string(c.last));
  return out;
}

void MeshTest::SetUp() {
  BoxScreen::SetUp();
  // The graphics window beside a page, as the input checks open it.
  tes::gracom.VPW = 500;
  tes::gracom.VPH = 400;
  fresh();
}

void MeshTest::TearDown() {
  // The registered callbacks capture this, so they are taken out before the fixture goes away.
  tes::register_mesh_chapters(nullptr, nullptr);
  boxes.reset();
  if (recording_) rt::close(kPlotUnit);
  tes::gracom.PLTREC = 0;
  BoxScreen::TearDown();
}

void MeshTest::open_records() {
  if (recording_) rt::close(kPlotUnit);
  std::filesystem::remove(home_ / "mesh.rec");
  rt::OpenSpec spec;
  spec.host_path = (home_ / "mesh.rec").string();
  ASSERT_TRUE(rt::open(kPlotUnit, spec).ok());
  tes::gracom.PLTREC = tes::kPlotRecords;
  tes::gracom.PLTUNIT = kPlotUnit;
  recording_ = true;
  records_.clear();
}

void MeshTest::fresh() {
  reset_model({});
  konele_opened = fixgwh_opened = 0;
  chapters.clear();
  // Assigning over the old recorder would build the new one first; the old destructor would then
  // set the active pointer to null and no box would be recorded.
  boxes.reset();  // one recorder at a time
  boxes = std::make_unique<tes::BoxRecorder>();
  open_records();
  tes::register_mesh_chapters(
      [this] {
        ++konele_opened;
        chapters.push_back("Konele@" + std::to_string(boxes->calls().size()));
      },
      [this] {
        ++fixgwh_opened;
        chapters.push_back("Fixgwh@" + std::to_string(boxes->calls().size()));
      });
}

std::vector<std::string> MeshTest::records() {
  if (recording_) {
    rt::close(kPlotUnit);
    recording_ = false;
    std::ifstream in(home_ / "mesh.rec");
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      records_.push_back(l.substr(0, rt::len_trim(l)));
    }
  }
  return records_;
}

std::vector<Line> MeshTest::lines() {
  std::vector<Line> out;
  float x = 0, y = 0;
  for (const std::string& r : records()) {
    // The blank after the tag keeps "$PLOTE" out. The fields are fixed: x from position 6 and y
    // from 21, 15 wide each, then the pen from 36, 6 wide.
    if (r.rfind("$MOVE ", 0) == 0 || r.rfind("$PLOT ", 0) == 0) {
      float nx = std::strtof(r.substr(6, 15).c_str(), nullptr);
      float ny = std::strtof(r.substr(21, 15).c_str(), nullptr);
      // The third character tells the two tags apart, L in $PLOT and O in $MOVE; a move only
      // shifts the current point.
      if (r[2] == 'L') out.push_back({x, y, nx, ny, std::atoi(r.substr(36, 6).c_str())});
      x = nx;
      y = ny;
    }
  }
  return out;
}

int MeshTest::count_records(const std::string& tag) {
  int n = 0;
  // A prefix match, so the tag "$PLOT" would count the "$PLOTE" records as well.
  for (const std::string& r : records()) n += r.rfind(tag, 0) == 0;
  return n;
}

}  // namespace meshtest
