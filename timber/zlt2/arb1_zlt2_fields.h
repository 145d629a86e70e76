// The fields of the multi-part column record ARB1 in file order with their byte offsets;
// the one list that the encoder, the decoder and the layout check walk.
#pragma once

#include "incl/arb1_zlt2.h"
#include "timber/common/record_fields.h"

namespace tes::arb1_zlt2_detail {

// Calls visit(name, offset, field) for every field; Rec is Arb1Zlt2 or const Arb1Zlt2.
template <class Rec, class Visit>
void each_field(Rec& r, Visit&& v) {
  v("PartMaterial", 0, r.PartMaterial);
  v("SectionType", 12, r.SectionType);
  v("ConnectionType", 16, r.ConnectionType);
  v("ConnectorCount", 20, r.ConnectorCount);
  v("UseHZ", 24, r.UseHZ);
  v("LoadCountH", 28, r.LoadCountH);
  v("LoadCountHZ", 32, r.LoadCountHZ);
  v("FactorFlag", 36, r.FactorFlag);
  v("SupportCaseY", 40, r.SupportCaseY);
  v("SupportCaseZ", 44, r.SupportCaseZ);
  v("LoadShapeY1", 48, r.LoadShapeY1);
  v("LoadShapeZ1", 52, r.LoadShapeZ1);
  v("DeflectionH", 56, r.DeflectionH);
  v("DeflectionHZ", 60, r.DeflectionHZ);
  v("FreeNail", 64, r.FreeNail);
  v("PreDrilled", 68, r.PreDrilled);
  v("LoadShapeY2", 72, r.LoadShapeY2);
  v("LoadShapeZ2", 76, r.LoadShapeZ2);
  v("ConnectionMode", 80, r.ConnectionMode);
  v("BucklingLengthsSet", 84, r.BucklingLengthsSet);
  v("NailOption", 88, r.NailOption);
  v("BoltDiameterInt", 92, r.BoltDiameterInt);
  v("DowelType", 96, r.DowelType);
  v("Words26to28", 100, r.Words26to28);
  v("PartKind", 112, r.PartKind);
  v("PartClass", 124, r.PartClass);
  v("MaterialFileFlag", 136, r.MaterialFileFlag);
  v("Words36to39", 140, r.Words36to39);
  v("SketchGroup", 156, r.SketchGroup);
  v("Words41to42", 160, r.Words41to42);
  v("SketchWords43to48", 168, r.SketchWords43to48);
  v("SketchLinesOff", 192, r.SketchLinesOff);
  v("SketchWords50to51", 196, r.SketchWords50to51);
  v("Words52to100", 204, r.Words52to100);
  v("GlobalFactor", 400, r.GlobalFactor);
  v("PartE", 404, r.PartE);
  v("PartG", 416, r.PartG);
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
  v("PartGRed", 468, r.PartGRed);
  v("PartEPerp", 480, r.PartEPerp);
  v("PartB1", 492, r.PartB1);
  v("PartB2", 496, r.PartB2);
  v("PartB3", 500, r.PartB3);
  v("PartH1", 504, r.PartH1);
  v("PartH2", 508, r.PartH2);
  v("PartH3", 512, r.PartH3);
  v("Real30", 516, r.Real30);
  v("SketchReals31to32", 520, r.SketchReals31to32);
  v("ConnDistance1", 528, r.ConnDistance1);
  v("ConnDistance2", 532, r.ConnDistance2);
  v("NailDiameter", 540, r.NailDiameter);
  v("NailLength", 544, r.NailLength);
  v("NailThirdValue", 548, r.NailThirdValue);
  v("DowelSize", 552, r.DowelSize);
  v("BoltDiameter", 556, r.BoltDiameter);
  v("BoltPartValue", 560, r.BoltPartValue);
  v("MinPartB", 572, r.MinPartB);
  v("MinPartH", 576, r.MinPartH);
  v("Reals46to50", 580, r.Reals46to50);
  v("ScratchText", 600, r.ScratchText);
  v("ClassLetter", 680, r.ClassLetter);
  v("NailText", 683, r.NailText);
  v("DowelLetter", 693, r.DowelLetter);
  v("Text95to105", 694, r.Text95to105);
  v("CaptionDelete", 705, r.CaptionDelete);
  v("CaptionInsert", 711, r.CaptionInsert);
  v("CaptionUseHZ", 718, r.CaptionUseHZ);
  v("CaptionDeflectionH", 731, r.CaptionDeflectionH);
  v("CaptionDeflectionHZ", 756, r.CaptionDeflectionHZ);
  v("PartShortName", 782, r.PartShortName);
  v("Text195to200", 794, r.Text195to200);
  v("PartStress", 800, r.PartStress);
  v("LoadNameH", 1056, r.LoadNameH);
  v("LoadH", 1306, r.LoadH);
  v("LoadSumH", 1506, r.LoadSumH);
  v("LoadNameHZ", 1526, r.LoadNameHZ);
  v("LoadHZ", 1776, r.LoadHZ);
  v("LoadSumHZ", 1976, r.LoadSumHZ);
}

}  // namespace tes::arb1_zlt2_detail
