// The table chapters of the groundwater input: layer names and soil values, the contour
// elements and the fixed groundwater heights. Each chapter takes no arguments, works on the
// model block (aqvocm) and leaves its navigation code in paracm.NAV: 3 after a cancel (the
// caller returns at once), else 0.
#pragma once

#include <cstdint>

namespace tes {

// Chapter 1: the layer table (names; fixes NL).
void Bezsch();
// Chapter 4: the soil table (permeability and storage value of each of the NL layers).
void Kennwt();
// Chapter 5: the contour elements (switch mask, kind list, the tables of kinds 1 to 7).
// Also opened by the input checks and the mesh generation to correct an element; it
// starts from the model each time and ends with MSGANS and the scroll marks at 0.
void Konele();
// The element table of kind k (Konel1 .. Konel7); back is 1 when it was left with code 5.
void Konel1(std::int32_t& back);
void Konel2(std::int32_t& back);
void Konel3(std::int32_t& back);
void Konel4(std::int32_t& back);
void Konel5(std::int32_t& back);
void Konel6(std::int32_t& back);
void Konel7(std::int32_t& back);
// Chapter 6: the fixed-height lines (kind 8) and points (kind 9), each table with its own
// switch. Also opened by the input checks and the mesh generation.
void Fixgwh();

}  // namespace tes
