// Block arb1_zlt2: the record of a multi-part timber column, the whole input of a position.
//
// The record is stored as one unformatted record of 1,996 data bytes in the work file ARB1
// (see timber/zlt2/arb1_zlt2_record.h for the reader and writer). The members stand in the
// order of the file; the comment of each gives its word number and its byte offset in the
// record's data:
//   integer block   words 1-100, word w at 4(w-1)                  bytes    0-399
//   real block      words 1-50, word w at 400 + 4(w-1)             bytes  400-599
//   text block      positions 1-200, position p at 599 + p          bytes  600-799
//   material block  PartStress(k, c) at 800 + 4(16(c-1) + k-1)      bytes  800-1055
//   load case H     names, values, sums                             bytes 1056-1525
//   load case HZ    names, values, sums                             bytes 1526-1995
// Part p (1 to 3) has its strength values in column p + 1 of PartStress; column 1 is not used.
// Words that no routine uses are kept as arrays and written back as they stand.
// Units: forces kN, moments kNm, lengths m, part sizes cm, stresses and moduli N/mm2;
// axial forces are negative for compression.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "incl/arb1_zlt1.h"  // LoadNames, LoadValues, LoadSums, kLoadRows
#include "rt/chars.h"

namespace tes {

inline constexpr std::size_t kArb1Zlt2Bytes = 1996;  // data bytes of the record
inline constexpr std::int32_t kZlt2Parts = 3;         // parts of a column at most
inline constexpr std::int32_t kStressRows = 16;       // rows of a PartStress column

// PartStress[c - 1][k - 1] is row k of column c.
using PartStressTable = std::array<std::array<float, 16>, 4>;

struct Arb1Zlt2 {
  // Integer block.
  std::array<std::int32_t, 3> PartMaterial{};  // 1-3 @0: material numbers of parts 1-3
  std::int32_t SectionType = 0;                // 4 @12: section type 1-5
  std::int32_t ConnectionType = 0;             // 5 @16: 1 nails, 2 special dowels, 3 bolts, 4 none
  std::int32_t ConnectorCount = 0;             // 6 @20
  std::int32_t UseHZ = 0;                      // 7 @24
  std::int32_t LoadCountH = 0;                 // 8 @28
  std::int32_t LoadCountHZ = 0;                // 9 @32
  std::int32_t FactorFlag = 0;                 // 10 @36: 1 = GlobalFactor differs from 1
  std::int32_t SupportCaseY = 0;               // 11 @40: support case 1-4
  std::int32_t SupportCaseZ = 0;               // 12 @44
  std::int32_t LoadShapeY1 = 0;                // 13 @48: load shape 1-4 of H
  std::int32_t LoadShapeZ1 = 0;                // 14 @52
  std::int32_t DeflectionH = 0;                // 15 @56
  std::int32_t DeflectionHZ = 0;               // 16 @60
  std::int32_t FreeNail = 0;                   // 17 @64: 1 = nail by diameter and lengths
  std::int32_t PreDrilled = 0;                 // 18 @68
  std::int32_t LoadShapeY2 = 0;                // 19 @72: load shape 1-4 of HZ
  std::int32_t LoadShapeZ2 = 0;                // 20 @76
  std::int32_t ConnectionMode = 0;             // 21 @80
  std::int32_t BucklingLengthsSet = 0;         // 22 @84
  std::int32_t NailOption = 0;                 // 23 @88: option 1-3 of the nail screen
  std::int32_t BoltDiameterInt = 0;            // 24 @92: bolt diameter in whole mm
  std::int32_t DowelType = 0;                  // 25 @96: special-dowel type 0-5
  std::array<std::int32_t, 3> Words26to28{};   // 26-28 @100: set to 2 by the defaults
  std::array<std::int32_t, 3> PartKind{};      // 29-31 @112: 1 softwood, 2 glulam, 3 hardwood, 4 none
  std::array<std::int32_t, 3> PartClass{};     // 32-34 @124: class 1-14 of a part with material 0
  std::int32_t MaterialFileFlag = 0;           // 35 @136: 1 present numbering, 0 older
  std::array<std::int32_t, 4> Words36to39{};   // 36-39 @140
  std::int32_t SketchGroup = 0;                // 40 @156: 1 H, 2 HZ
  std::array<std::int32_t, 2> Words41to42{};   // 41-42 @160
  std::array<std::int32_t, 6> SketchWords43to48{};  // 43-48 @168
  std::int32_t SketchLinesOff = 0;             // 49 @192
  std::array<std::int32_t, 2> SketchWords50to51{};  // 50-51 @196
  std::array<std::int32_t, 49> Words52to100{};      // 52-100 @204

  // Real block.
  float GlobalFactor = 0;                      // 1 @400
  std::array<float, 3> PartE{};                // 2-4 @404
  std::array<float, 3> PartG{};                // 5-7 @416
  float ColumnLength = 0;                      // 8 @428
  float Real9 = 0;                             // 9 @432
  float LoadPosY1 = 0;                         // 10 @436
  float LoadPosZ1 = 0;                         // 11 @440
  float LoadPosY2 = 0;                         // 12 @444
  float LoadPosZ2 = 0;                         // 13 @448
  float BucklingLengthY1 = 0;                  // 14 @452
  float BucklingLengthY2 = 0;                  // 15 @456
  float BucklingLengthZ1 = 0;                  // 16 @460
  float BucklingLengthZ2 = 0;                  // 17 @464
  std::array<float, 3> PartGRed{};             // 18-20 @468: reduced shear modulus
  std::array<float, 3> PartEPerp{};            // 21-23 @480
  float PartB1 = 0;                            // 24 @492 (cm)
  float PartB2 = 0;                            // 25 @496
  float PartB3 = 0;                            // 26 @500
  float PartH1 = 0;                            // 27 @504 (cm)
  float PartH2 = 0;                            // 28 @508
  float PartH3 = 0;                            // 29 @512
  float Real30 = 0;                            // 30 @516
  std::array<float, 2> SketchReals31to32{};    // 31-32 @520
  float ConnDistance1 = 0;                     // 33 @528 (m)
  std::array<float, 2> ConnDistance2{};        // 34-35 @532 (m), both words equal
  float NailDiameter = 0;                      // 36 @540 (0.1 mm)
  float NailLength = 0;                        // 37 @544 (mm)
  float NailThirdValue = 0;                    // 38 @548
  float DowelSize = 0;                         // 39 @552 (mm)
  float BoltDiameter = 0;                      // 40 @556 (mm)
  std::array<float, 3> BoltPartValue{};        // 41-43 @560
  float MinPartB = 0;                          // 44 @572 (m)
  float MinPartH = 0;                          // 45 @576 (m)
  std::array<float, 5> Reals46to50{};          // 46-50 @580

  // Text block.
  rt::Chars<80> ScratchText;                   // 1-80 @600
  std::array<rt::Chars<1>, 3> ClassLetter;     // 81-83 @680: class letters of parts 1-3
  rt::Chars<10> NailText;                      // 84-93 @683
  rt::Chars<1> DowelLetter;                    // 94 @693: "A"-"E", "X" for none
  rt::Chars<11> Text95to105;                   // 95-105 @694
  rt::Chars<6> CaptionDelete;                  // 106-111 @705
  rt::Chars<7> CaptionInsert;                  // 112-118 @711
  rt::Chars<13> CaptionUseHZ;                  // 119-131 @718
  rt::Chars<25> CaptionDeflectionH;            // 132-156 @731
  rt::Chars<26> CaptionDeflectionHZ;           // 157-182 @756
  std::array<rt::Chars<4>, 3> PartShortName;   // 183-194 @782
  rt::Chars<6> Text195to200;                   // 195-200 @794

  // Material block.
  PartStressTable PartStress{};                // @800

  // Load case H.
  LoadNames LoadNameH;                         // @1056
  LoadValues LoadH{};                          // @1306
  LoadSums LoadSumH{};                         // @1506
  // Load case HZ.
  LoadNames LoadNameHZ;                        // @1526
  LoadValues LoadHZ{};                         // @1776
  LoadSums LoadSumHZ{};                        // @1976
};

extern Arb1Zlt2 arb1_zlt2;

}  // namespace tes
