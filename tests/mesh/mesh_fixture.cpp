#include "mesh_fixture.h"

#include "incl/gracom.h"

namespace meshtest {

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
  // An open graphics window beside a page.
  tes::gracom = tes::Gracom{};
  tes::gracom.PIXW = 640, tes::gracom.PIXH = 480, tes::gracom.VPW = 500, tes::gracom.VPH = 400;
  tes::gracom.SCRW = 18.f, tes::gracom.SCRH = 13.7f, tes::gracom.PRTW = 21.5f, tes::gracom.PRTH = 12.9f;
}

void reset_model(std::initializer_list<Xy> boreholes) { reset_model(std::vector<Xy>(boreholes)); }

void set_element(int kind, int n, std::initializer_list<float> columns) {
  tes::aqvocm.KSW(kind) = tes::kYes;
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
  reset_model({});
  trace_log().clear();
  lines().clear();
  konele_opened = fixgwh_opened = 0;
  boxes.reset();  // one recorder at a time
  boxes = std::make_unique<tes::BoxRecorder>();
  tes::register_mesh_chapters(
      [this] {
        ++konele_opened;
        trace("Konele");
      },
      [this] {
        ++fixgwh_opened;
        trace("Fixgwh");
      });
}

void MeshTest::TearDown() {
  tes::register_mesh_chapters(nullptr, nullptr);
  boxes.reset();
}

}  // namespace meshtest
