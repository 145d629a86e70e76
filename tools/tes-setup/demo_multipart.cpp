// The demo position of the multi-part column; see demo_multipart.h.
#include "demo_multipart.h"

#include <string>

#include "rt/codepage.h"
#include "timber/common/buckling_page.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber/zlt2/zlt2.h"

namespace setup {

const DemoColumnText& demo_multipart_text() {
  static const DemoColumnText text = {
      "MSTUETZE1", "Zweiteilige Stütze, genagelt", "Holzstütze mehrteilig, Eingabe",
      {"Stütze aus zwei Teilen (Querschnittstyp 1): Teil 1 b/h = 20/16 cm",
       "aus Nadelholz S 10, Teil 2 b/h = 12/20 cm aus Brettschichtholz",
       "BS 14, verbunden mit drei Nägeln 31 x 80 im Abstand 5/5 cm.",
       "Länge 3,00 m, Druckkraft 30 kN und Moment Mz 5 kNm, Eulerfälle",
       "2 und 3; Verformung nachgewiesen, Lastfall HZ in Gebrauch."}};
  return text;
}

tes::Arb1Zlt2 demo_multipart_record(const std::string& grade_file) {
  tes::Arb1Zlt2 r;
  tes::zlt2_defaults(r);
  r.SectionType = 1;
  r.PartB1 = 20.0f;
  r.PartH1 = 16.0f;
  r.PartB2 = 12.0f;
  r.PartH2 = 20.0f;
  r.PartMaterial = {3, 9, 3};
  const sys::HostPath grades{sys::PATH_OK, grade_file};
  for (std::size_t p = 0; p < 3; ++p) {
    tes::zl2mat_from(grades, r.PartMaterial[p], r.PartG[p], r.PartGRed[p], r.PartE[p], r.PartEPerp[p],
                     r.PartStress[p + 1], r.FactorFlag, r.GlobalFactor, r.MaterialFileFlag);
  }
  // The smallest part sizes as screen 2 stores them, in metres; part 3 is part 1.
  float width = 0.0f, height = 0.0f;
  tes::Zl2min(r.SectionType, r.PartB1, r.PartB2, r.PartB3, r.PartH1, r.PartH2, r.PartH3, width, height);
  r.MinPartB = static_cast<float>(double(width) * 0.01);
  r.MinPartH = static_cast<float>(double(height) * 0.01);

  // Three table nails 31 x 80 at 5 cm and 5 cm.
  r.ConnectionType = 1;
  r.ConnectionMode = 0;
  r.ConnectorCount = 3;
  r.NailText = "31 x  80  ";
  r.NailDiameter = 31.0f;
  r.NailLength = 80.0f;
  r.ConnDistance1 = 0.05f;
  r.ConnDistance2 = {0.05f, 0.05f};

  // Load case H: compression 30 kN and the moment Mz 5 kNm; HZ repeats H in its row 1.
  r.LoadCountH = 1;
  r.LoadNameH[0] = "Auflast";
  r.LoadH[0][0] = -30.0f;
  r.LoadH[4][0] = 5.0f;
  r.LoadSumH = {-30.0f, 0.0f, 0.0f, 0.0f, 5.0f};
  r.UseHZ = 1;
  r.LoadCountHZ = 1;
  r.LoadNameHZ[0] = "Lastfall H";
  for (std::size_t k = 0; k < 5; ++k) {
    r.LoadHZ[k][0] = r.LoadSumH[k];
    r.LoadSumHZ[k] = r.LoadSumH[k];
  }
  r.DeflectionH = 1;
  r.SketchGroup = 1;

  // The system of screen 4 and the buckling lengths screen 5 derives from it: Mz needs the
  // length about y.
  r.ColumnLength = 3.0f;
  r.SupportCaseY = 2;
  r.SupportCaseZ = 3;
  const double l = r.ColumnLength;
  r.BucklingLengthY1 = r.BucklingLengthY2 = static_cast<float>(tes::euler_length_factor(r.SupportCaseY) * l);
  r.BucklingLengthZ1 = static_cast<float>(tes::euler_length_factor(r.SupportCaseZ) * l);
  r.BucklingLengthZ2 = 0.0f;
  r.BucklingLengthsSet = 1;
  return r;
}

void demo_multipart_column(Installer& in) {
  const std::string grades = (in.data() / "p1w" / "MATHOLZ.DAT").string();
  const tes::Arb1Zlt2 record = demo_multipart_record(grades);
  enter_demo_positions(in, {{demo_multipart_text(), "F.092",
                             [record](int unit) { return tes::arb1_zlt2_write(unit, record) == tes::ARB1_OK; },
                             {}}});
}

}  // namespace setup
