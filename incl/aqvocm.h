// Block aqvocm: the groundwater model that both groundwater programs work on: input data
// in the order of the work file, the mesh, and the values the computation leaves for the
// listings. Arrays count from 1 unless a range is given.
#pragma once

#include <cstdint>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

inline constexpr int kMaxBoreholes = 50;
inline constexpr int kMaxLayers = 10;
inline constexpr int kMaxTriangles = 100;
inline constexpr int kMaxTimes = 100;
inline constexpr int kMaxSections = 10;
// Tables whose entry aids write into the row after the last have one spare slot, as the
// element tables have; a spare slot is never written to the work file.
inline constexpr int kBoreholeSlots = kMaxBoreholes + 1;
inline constexpr int kLayerSlots = kMaxLayers + 1;
inline constexpr int kTriangleSlots = kMaxTriangles + 1;
inline constexpr int kTimeSlots = kMaxTimes + 1;
inline constexpr int kSectionSlots = kMaxSections + 1;
inline constexpr int kMeshLines = 101;     // mesh columns and rows (index 1..101)
inline constexpr int kSegments = 100;      // segment work list
inline constexpr int kElementKinds = 9;
// Columns and row limits of the element tables ET1..ET9 (kind k at index k - 1).
inline constexpr int kElementColumns[kElementKinds] = {8, 9, 7, 6, 4, 3, 2, 6, 3};
inline constexpr int kElementRows[kElementKinds] = {10, 10, 10, 10, 10, 10, 20, 10, 20};

// Switch values of the model (1 yes, 2 no).
inline constexpr std::int32_t kYes = 1;
inline constexpr std::int32_t kNo = 2;

// Computation kinds.
inline constexpr std::int32_t kSteady = 1;
inline constexpr std::int32_t kTransient = 2;

// Stop states left in STATE by the computation.
inline constexpr std::int32_t kStateOk = 0;
inline constexpr std::int32_t kStateFailed = 1;
inline constexpr std::int32_t kStateBottom = 362;

struct Aqvocm {
  // Input data, in work-file order.
  rt::Array<rt::Chars<80>, 3> TITLE;
  std::int32_t NB = 0;                     // boreholes, 3..50
  std::int32_t NL = 0;                     // layers, 1..10
  rt::Array<rt::Chars<80>, kBoreholeSlots> BNAME;
  rt::Array<float, kBoreholeSlots> BX, BY;  // plan coordinates
  rt::Array<float, kBoreholeSlots> BVA;     // value a
  // HT(b,0) the top of the layers, HT(b,r) the depth of layer r's lower boundary (r = 1..NL),
  // each not above the one before it; HT(b,11) is the borehole's value b (BVB).
  rt::Array2<float, kBoreholeSlots, 11, 1, 0> HT;
  rt::Array<rt::Chars<80>, kLayerSlots> LNAME;
  rt::Array<float, kLayerSlots> LK;         // permeability
  rt::Array<float, kLayerSlots> LS;         // storage value
  std::int32_t NT = 0;                     // triangles, 1..100
  rt::Array<std::int32_t, kTriangleSlots> TRI1, TRI2, TRI3;
  rt::Array<std::int32_t, 5> RESV1;        // carried through the work file only, bit for bit
  std::int32_t IANF = 0;                   // value-b switch
  std::int32_t KIND = 0;                   // computation kind
  std::int32_t NZ = 0;                     // output times
  std::int32_t ITLIM = 0;                  // iteration limit; not edited, carried
  std::int32_t KOPT = 0;                   // start mode
  float TOLB = 0;                          // tolerance of the largest change
  float TOLA = 0;                          // tolerance of the mean change
  rt::Array<std::int32_t, 30> SW;          // output switches; 15..30 unused, carried
  rt::Array<std::int32_t, 4> OV;           // isoline counts 1, 2; 3, 4 unused, carried
  rt::Array<std::int32_t, 4> TC;           // end time h, min, s; time-step mode
  rt::Array<float, kTimeSlots> TZ;          // output times, s
  rt::Array<std::int32_t, kTimeSlots> TZF;  // output-time flags, one per output time (1 yes, 2 no)
  std::int32_t RESV2 = 0;                  // carried through the work file only, bit for bit
  rt::Array<std::int32_t, kElementKinds> KSW;   // element-kind switches
  rt::Array<std::int32_t, kElementKinds> KCNT;  // element row counts
  // Element tables ET(row, column), one spare row slot each (never written to the work file).
  // ET2 column 8 is a spare column: stored and read with the model, never used.
  rt::Array2<float, 11, 8> ET1;
  rt::Array2<float, 11, 9> ET2;
  rt::Array2<float, 11, 7> ET3;
  rt::Array2<float, 11, 6> ET4;
  rt::Array2<float, 11, 4> ET5;
  rt::Array2<float, 11, 3> ET6;
  rt::Array2<float, 21, 2> ET7;
  rt::Array2<float, 11, 6> ET8;
  rt::Array2<float, 21, 3> ET9;
  std::int32_t TAILF = 0;                  // trailing value of the work file
  std::int32_t NSECT = 0;                  // sections, 0..10
  rt::Array<float, kSectionSlots> SECTA;    // section coordinate
  rt::Array<std::int32_t, kSectionSlots> SECTB;  // 1 along a mesh row, 2 along a column
  rt::Array<std::int32_t, kSectionSlots> SECTC;  // mesh line the section snaps to
  rt::Array<std::int32_t, 100> VISIT;      // not-yet-visited flags of masks and tables, carried

  // Per-model values outside the work file.
  rt::Array<std::int32_t, kTimeSlots> TZH, TZM, TZS;
  rt::Array<std::int32_t, kMaxTriangles> TRX1, TRX2, TRX3;  // further per-triangle values, cleared only

  // Mesh.
  std::int32_t NX = 0;                     // last column index (columns 1..NX+1)
  std::int32_t NY = 0;                     // last row index (rows 1..NY+1)
  rt::Array<float, kMeshLines> XC;         // x of mesh column j
  rt::Array2<float, kMeshLines, kMeshLines> YN;         // YN(j,i): y of node column j, row i
  rt::Array2<std::int32_t, kMeshLines, kMeshLines> KC;  // KC(j,i): node code 1000*c1 + c2
  rt::Array<float, kSegments> SEGX1, SEGY1, SEGX2, SEGY2;
  rt::Array<std::int32_t, kSegments> SEGTAG;
  float TOPANG = 0;                        // domain top angle, degrees

  // Plot values.
  rt::Array<std::int32_t, 8> PLTCOL;       // plot colour table
  float DRWSW = 0, DRWSH = 0;              // drawing area on screen
  float DRWPW = 0, DRWPH = 0;              // and in print
  std::int32_t PLOTMODE = 0;               // plot selector passed to the plot callbacks

  // Input chapters' table state.
  std::int32_t TBLROW = 0;                 // current-row word
  std::int32_t TBLMAX = 0;                 // highest-row word
  rt::Array<std::int32_t, 100> TBLMARK;    // entry marks

  // Values the computation keeps for the listings.
  std::int32_t ITCOUNT = 0;
  float SUMCHG = 0;
  float MAXCHG = 0;
  float DT = 0;
  float TNOW = 0;
  std::int32_t THOUR = 0, TMIN = 0, TSEC = 0;
  std::int32_t STATE = 0;                  // the stop state; the mesh routines' error flag (0 none, 1, 2)

  // Unit copies of the work files.
  std::int32_t UARB1 = 0, UARB2 = 0, ULGL = 0, URND = 0;

  // The second value of borehole b lives in its twelfth height slot. The current chapter
  // (the save hook's resume value) is tes_mqw.chapter, not a member of this block.
  float& BVB(long b) { return HT(b, 11); }
  float BVB(long b) const { return HT(b, 11); }
};

extern Aqvocm aqvocm;

}  // namespace tes
