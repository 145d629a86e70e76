// aqvo2_dense_model ARB1: writes the model of the whole-run benchmark of aqvo2 to ARB1 and
// prints its mesh size. The model is the densest the mesh generator gives (the column and
// row limit model of bench_mesh, with the triangle net grown over its boreholes), computed
// as the transient strip: one layer (1.0, 0.2), depths 0 and 20, start values 4, the
// fixed-height points alternately at 1 and 3, output times 225, 900, 2025 and 3600 s with
// both tolerances 0, switches 9 and 10 on. Exit status 1 when the mesh stays below 95
// columns or rows (NX, NY) or the file cannot be written.
#include <cstdio>
#include <string>

#include "groundwater/mesh/mesh.h"
#include "groundwater/model/gw_model_builder.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"
#include "limit_model.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: aqvo2_dense_model ARB1\n");
    return 2;
  }
  using tes::aqvocm;
  tes::BoxRecorder boxes;
  gwbench::limit_model(13);
  tes::Gendrk();
  aqvocm.STATE = 0;
  std::int32_t mode = tes::kMeshSilent;
  tes::Netzgn(mode);
  std::printf("mesh: NX %d, NY %d (%d columns, %d rows, %d nodes), %d triangles\n", aqvocm.NX, aqvocm.NY,
              aqvocm.NX + 1, aqvocm.NY + 1, (aqvocm.NX + 1) * (aqvocm.NY + 1), aqvocm.NT);
  if (aqvocm.STATE != 0 || aqvocm.NX < 95 || aqvocm.NY < 95) {
    std::fprintf(stderr, "aqvo2_dense_model: the mesh does not reach NX and NY 95 (state %d)\n", aqvocm.STATE);
    return 1;
  }

  tes::GwModelBuilder b;
  tes::Aqvocm& m = b.model();
  m.NB = aqvocm.NB;
  for (int k = 1; k <= aqvocm.NB; ++k) {
    m.BNAME(k) = "B" + std::to_string(k);
    m.BX(k) = aqvocm.BX(k), m.BY(k) = aqvocm.BY(k);
    m.HT(k, 0) = 0, m.HT(k, 1) = 20;
    m.BVA(k) = 4, m.BVB(k) = 4;
  }
  m.NT = aqvocm.NT;
  for (int t = 1; t <= aqvocm.NT; ++t) m.TRI1(t) = aqvocm.TRI1(t), m.TRI2(t) = aqvocm.TRI2(t), m.TRI3(t) = aqvocm.TRI3(t);
  m.NL = 1;
  m.LNAME(1) = "Kies";
  m.LK(1) = 1.0f, m.LS(1) = 0.2f;
  m.IANF = 1, m.KIND = tes::kTransient, m.KOPT = 1;
  m.NZ = 4;
  const float times[4] = {225, 900, 2025, 3600};
  for (int k = 1; k <= 4; ++k) m.TZ(k) = times[k - 1], m.TZF(k) = 1;
  m.TOLB = 0, m.TOLA = 0;
  for (long k = 1; k <= 14; ++k) m.SW(k) = tes::kNo;
  m.SW(9) = m.SW(10) = tes::kYes;
  for (int k = 1; k <= tes::kElementKinds; ++k) m.KSW(k) = tes::kNo, m.KCNT(k) = 0;
  m.KSW(9) = tes::kYes;
  m.KCNT(9) = aqvocm.KCNT(9);
  for (int n = 1; n <= aqvocm.KCNT(9); ++n) {
    m.ET9(n, 1) = aqvocm.ET9(n, 1), m.ET9(n, 2) = aqvocm.ET9(n, 2);
    m.ET9(n, 3) = n % 2 == 1 ? 1.f : 3.f;
  }
  const rt::Status s = b.write_arb1(argv[1]);
  if (!s.ok()) {
    std::fprintf(stderr, "aqvo2_dense_model: %s: %s\n", argv[1], s.message.c_str());
    return 1;
  }
  return 0;
}
