// Aqvini: the values of a new model. Only the eight steps below; everything else (title 1,
// the time control, tolerances, output times and flags, sections, node codes, the mesh
// size, the spare element rows) keeps what it held.
#include "groundwater/model/gw_model.h"

namespace tes {

float& element(Aqvocm& m, int kind, long row, long col) {
  switch (kind) {
    case 1: return m.ET1(row, col);
    case 2: return m.ET2(row, col);
    case 3: return m.ET3(row, col);
    case 4: return m.ET4(row, col);
    case 5: return m.ET5(row, col);
    case 6: return m.ET6(row, col);
    case 7: return m.ET7(row, col);
    case 8: return m.ET8(row, col);
    case 9: return m.ET9(row, col);
    default: rt::index_fault(kind, 1, kElementKinds);
  }
}

void Aqvini() {
  Aqvocm& m = aqvocm;
  // 1. The mesh lines at unit spacing.
  for (int j = 1; j <= kMeshLines; ++j) {
    m.XC(j) = static_cast<float>(j - 1);
    for (int i = 1; i <= kMeshLines; ++i) m.YN(j, i) = static_cast<float>(i - 1);
  }
  // 2. Titles 2 and 3.
  m.TITLE(2) = "";
  m.TITLE(3) = "";
  // 3. Layers.
  for (int r = 1; r <= kMaxLayers; ++r) {
    m.LNAME(r) = "";
    m.LK(r) = 0;
    m.LS(r) = 0;
  }
  // 4. Boreholes, all twelve height slots (the last is value b).
  for (int b = 1; b <= kMaxBoreholes; ++b) {
    m.BNAME(b) = "";
    m.BX(b) = m.BY(b) = m.BVA(b) = 0;
    for (int c = 0; c <= 11; ++c) m.HT(b, c) = 0;
  }
  // 5. Element rows up to each kind's limit; the spare row slot is left alone.
  for (int k = 1; k <= kElementKinds; ++k) {
    for (int r = 1; r <= kElementRows[k - 1]; ++r) {
      for (int c = 1; c <= kElementColumns[k - 1]; ++c) element(m, k, r, c) = 0;
    }
  }
  // 6. Element switches off, no rows.
  for (int k = 1; k <= kElementKinds; ++k) {
    m.KSW(k) = kNo;
    m.KCNT(k) = 0;
  }
  // 7. Triangles and their further values.
  for (int t = 1; t <= kMaxTriangles; ++t) {
    m.TRI1(t) = m.TRI2(t) = m.TRI3(t) = 0;
    m.TRX1(t) = m.TRX2(t) = m.TRX3(t) = 0;
  }
  // 8. Counts, computation kind, output switches and isoline counts.
  m.NL = m.NB = m.NT = m.NSECT = 0;
  m.KIND = kSteady;
  for (int k = 1; k <= 12; ++k) m.SW(k) = kYes;
  m.SW(13) = m.SW(14) = kNo;
  m.OV(1) = m.OV(2) = 5;
}

}  // namespace tes
