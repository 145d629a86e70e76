// Zl2_dat: the defaults of a new multi-part column position.
#include "framework/screen/masks.h"
#include "rt/units.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

void zlt2_refresh_captions(Arb1Zlt2& rec) {
  rdmsk(zlt2::kInputMasks.view(), 1);
  rec.CaptionDelete = msktxt(1).view();
  rec.CaptionInsert = msktxt(2).view();
  rec.CaptionUseHZ = msktxt(3).view();
  rec.CaptionDeflectionH = msktxt(4).view();
  rec.CaptionDeflectionHZ = msktxt(5).view();
}

void zlt2_defaults(Arb1Zlt2& r) {
  r.PartMaterial = {3, 3, 3};
  r.SectionType = 1;
  r.ConnectionType = 1;
  r.SupportCaseY = r.SupportCaseZ = 2;
  r.LoadShapeY1 = r.LoadShapeZ1 = 2;
  r.LoadShapeY2 = r.LoadShapeZ2 = 2;
  r.ConnectionMode = 1;
  r.NailOption = 1;
  r.Words26to28 = {2, 2, 2};
  r.PartKind = {1, 1, 1};
  r.PartClass = {2, 2, 2};
  r.MaterialFileFlag = 1;
  r.GlobalFactor = 1.0f;

  for (auto& name : r.PartShortName) name = "S10 ";
  r.DowelLetter = "X";
  r.NailText = zlt2::kNailSizes[0];
  std::int32_t diameter = 0, length = 0;
  const rt::Item items[] = {rt::item(diameter), rt::item(length)};
  rt::read_internal(r.NailText.view(), "(i2,3x,i3)", items);
  r.NailDiameter = static_cast<float>(diameter);
  r.NailLength = static_cast<float>(length);
}

void Zl2_dat() {
  // A fresh record: reals, strength values and load values 0, every text blank.
  Arb1Zlt2 r;
  const Arb1Zlt2& before = arb1_zlt2;
  // Integer words 36 to 100 keep what the position before left.
  r.Words36to39 = before.Words36to39;
  r.SketchGroup = before.SketchGroup;
  r.Words41to42 = before.Words41to42;
  r.SketchWords43to48 = before.SketchWords43to48;
  r.SketchLinesOff = before.SketchLinesOff;
  r.SketchWords50to51 = before.SketchWords50to51;
  r.Words52to100 = before.Words52to100;

  zlt2_defaults(r);
  zlt2_refresh_captions(r);
  arb1_zlt2 = r;
  for (std::int32_t part = 1; part <= kZlt2Parts; ++part) zl2mat_part(arb1_zlt2, part);
}

}  // namespace tes
