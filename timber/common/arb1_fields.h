// The fields of record ARB1 in file order with their byte offsets; the one list that the
// encoder, the decoder and the layout check walk.
#pragma once

#include "incl/arb1_zlt1.h"
#include "timber/common/record_fields.h"

namespace tes::arb1_detail {

// Calls visit(name, offset, field) for every field; Rec is Arb1Zlt1 or const Arb1Zlt1.
template <class Rec, class Visit>
void each_field(Rec& r, Visit&& v) {
  v("GradeKind", 0, r.GradeKind);
  v("OldGradeClass", 4, r.OldGradeClass);
  v("FactorFlag", 8, r.FactorFlag);
  v("SectionKind", 12, r.SectionKind);
  v("NetSection", 16, r.NetSection);
  v("NetByPercent", 20, r.NetByPercent);
  v("UseHZ", 24, r.UseHZ);
  v("LoadCountH", 28, r.LoadCountH);
  v("LoadCountHZ", 32, r.LoadCountHZ);
  v("Word10", 36, r.Word10);
  v("SupportCaseY", 40, r.SupportCaseY);
  v("SupportCaseZ", 44, r.SupportCaseZ);
  v("LoadShapeY1", 48, r.LoadShapeY1);
  v("LoadShapeZ1", 52, r.LoadShapeZ1);
  v("DeflectionH", 56, r.DeflectionH);
  v("DeflectionHZ", 60, r.DeflectionHZ);
  v("Words17to18", 64, r.Words17to18);
  v("LoadShapeY2", 72, r.LoadShapeY2);
  v("LoadShapeZ2", 76, r.LoadShapeZ2);
  v("GradeNumber", 80, r.GradeNumber);
  v("BucklingLengthsSet", 84, r.BucklingLengthsSet);
  v("RenumberedFlag", 88, r.RenumberedFlag);
  v("Words24to39", 92, r.Words24to39);
  v("SketchGroup", 156, r.SketchGroup);
  v("Words41to42", 160, r.Words41to42);
  v("SketchWords43to48", 168, r.SketchWords43to48);
  v("SketchLinesOff", 192, r.SketchLinesOff);
  v("SketchWords50to51", 196, r.SketchWords50to51);
  v("Words52to100", 204, r.Words52to100);
  v("GlobalFactor", 400, r.GlobalFactor);
  v("SectionB", 404, r.SectionB);
  v("SectionH", 408, r.SectionH);
  v("SectionD", 412, r.SectionD);
  v("NetArea", 416, r.NetArea);
  v("NetInertiaY", 420, r.NetInertiaY);
  v("NetInertiaZ", 424, r.NetInertiaZ);
  v("ColumnLength", 428, r.ColumnLength);
  v("Real9", 432, r.Real9);
  v("LoadPosY1", 436, r.LoadPosY1);
  v("LoadPosZ1", 440, r.LoadPosZ1);
  v("LoadPosY2", 444, r.LoadPosY2);
  v("LoadPosZ2", 448, r.LoadPosZ2);
  v("BucklingLengthY1", 452, r.BucklingLengthY1);
  v("BucklingLengthY2", 456, r.BucklingLengthY2);
  v("BucklingLengthZ1", 460, r.BucklingLengthZ1);
  v("BucklingLengthZ2", 464, r.BucklingLengthZ2);
  v("Reals18to30", 468, r.Reals18to30);
  v("SketchReals31to32", 520, r.SketchReals31to32);
  v("Reals33to50", 528, r.Reals33to50);
  v("ScratchText", 600, r.ScratchText);
  v("HardwoodLetter", 680, r.HardwoodLetter);
  v("GradeShortName", 681, r.GradeShortName);
  v("Text86to105", 685, r.Text86to105);
  v("CaptionDelete", 705, r.CaptionDelete);
  v("CaptionInsert", 711, r.CaptionInsert);
  v("CaptionUseHZ", 718, r.CaptionUseHZ);
  v("CaptionDeflectionH", 731, r.CaptionDeflectionH);
  v("CaptionDeflectionHZ", 756, r.CaptionDeflectionHZ);
  v("Text183to200", 782, r.Text183to200);
  v("LoadNameH", 800, r.LoadNameH);
  v("LoadH", 1050, r.LoadH);
  v("LoadSumH", 1250, r.LoadSumH);
  v("LoadNameHZ", 1270, r.LoadNameHZ);
  v("LoadHZ", 1520, r.LoadHZ);
  v("LoadSumHZ", 1720, r.LoadSumHZ);
}

}  // namespace tes::arb1_detail
