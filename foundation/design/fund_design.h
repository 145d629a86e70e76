// The computational routines of the reinforcement design that the design driver FUNB47 calls:
// the text-to-number conversion of an input field, the bar choice from the working bar table,
// the bending bars and the straight plate bar, the zone copies and the bottom reinforcement of
// the footing plate.
//
// Numbers: every stored value is a float; a formula is evaluated in double from float
// operands and stored back as float; constants are single-precision literals
// (foundation/common/numbers.h). Units: lengths in m unless a unit is named, bar diameters d in
// cm, bar areas in cm2, required reinforcement in cm2 per m; the result arrays carry mm and rad.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "incl/ruquer.h"
#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

// π as the design routines take it.
inline constexpr float kDesignPi = 3.14159f;

// The driver's work array (70 values): the ten bar groups of the first direction in 1..30
// (start, spacing, count), the second direction's in 31..60, BV(100) in 66, BV(99) in 67, the
// concrete class in 68, the steel value in 69 and the level value (mm) in 70.
using WorkArray = rt::Array<float, 70>;
inline constexpr long kWorkLevel = 70;
// The driver's copy R of the computation record: words 1 to 18 as they are, 19 to 39 in cm.
using DesignRecord = rt::Array<float, 39>;
// The bar record shared by FU479, the bent-up bars and the pocket routines.
using BarRecord = rt::Array<float, 20>;
// A placement row: mark, count, spacing (mm), x, y, level (mm), angle (rad), 0.
using PlacementRow = rt::Array<float, 8>;
// A shape of FU474: diameter (mm), 105, 0, seven legs and the end extension (mm).
using BendShape = rt::Array<float, 11>;
// The zone table: widths B(1..16) (m) and required reinforcement A(1..17) (cm2 per m; A(17)
// the required shear reinforcement in cm2).
using ZoneWidths = rt::Array<float, 16>;
using ZoneAreas = rt::Array<float, 17>;

// The three result arrays of one design and their counters (the next free index, from 1).
// Every append checks room: FU4 holds 640 values, FU5 31 (bar marks up to 30), FU6 500.
struct DesignResults {
  rt::Array<float, 640> FU4;
  rt::Array<float, 31> FU5;
  rt::Array<float, 500> FU6;
  std::int32_t c4 = 1;
  std::int32_t c5 = 1;
  std::int32_t c6 = 1;

  // Appends a placement row at c4; false (nothing written) when it does not fit.
  bool append_row(const PlacementRow& row);
  // Writes the shape of bar mark `mark` (its first k values): FU5(mark) := c6, the values,
  // FU5(mark + 1) := c6 after them; false (nothing written) when it does not fit.
  bool append_shape(std::int32_t mark, const float* values, std::int32_t k);
};

// Status of the design routines beside 0 (success).
inline constexpr std::int32_t kDesignLeft = 1;     // the user left the design
inline constexpr std::int32_t kDesignRefused = 3;  // the design cannot be laid; `fault` says why

// FNO47: converts the 20-character input field into a real. The field may hold a sign, digits
// and a decimal point; a blank field gives 0.0099. Any other field becomes "<" and 19 blanks
// and leaves the value as it was.
void FNO47(rt::Chars<20>& text, float& value);

// FUB471: chooses a diameter (mm) and a count from the working bar table so that count x
// factor x area reaches the required area, within the diameter and count ranges and with room
// for the end hook. The limits dmin and dmax come back clamped to the table. mode above 0.5
// takes the count from the width (cm). Diameter and count 0 when no choice is possible.
void FUB471(float& diameter, float& count, float areq, float& dmin, float& dmax, float nmin, float nmax,
            float hook_room, float width, float mode, float count_step, float area_factor);

// FU474: the bending bar of seven legs. G is the record R (G(3) a height in m, G(19) and
// G(36) in cm), K the kind record (K(1) the kind, K(2) a depth in cm off the first leg); d, t,
// a, b, c in cm; k the end kind, f the anchorage factor, r the area ratio. Writes value 6 of
// the placement row, the 11 values of S and the total length L (mm).
void FU474(PlacementRow& row, const DesignRecord& G, BendShape& S, const rt::Array<float, 20>& K, float d, float t,
           float& L, float a, float b, float c, float k, float f, float r);

// FU479: the straight plate bar with two upturned end legs for a footing dimension L (m) and
// a diameter d (cm), in the layer that the layer code gives; the code alternates between calls
// (0 on the first call: work values 66 and 67 choose the lower layer).
void FU479(BarRecord& Z, const WorkArray& work, const DesignRecord& R, std::int32_t& layer, float L, float& shape,
           float d);

// FUB476: the zone table from BV: P(1..8) := BV(58..65), Q(1..8) := BV(66..73),
// P(9..16) := BV(74..81), Q(9..17) := BV(82..90).
void FUB476(rt::Array<float, 25>& P, rt::Array<float, 17>& Q, const rt::Array<float, 150>& BV);

// FUB478: the zone records of the pocket phase from BV(50..57); O keeps the signed values.
void FUB478(rt::Array<float, 17>& Q, rt::Array<float, 4>& Z, rt::Array<float, 8>& O, float unused,
            const rt::Array<float, 150>& BV);

// The bar-choice dialog as the plate phase calls it (FUB475's arguments): minimum diameter
// (mm), computed count, Dmax (cm), smin, smax (m), column width (cm), required and provided
// area (cm2), computed spacing (m), chosen diameter (cm), chosen spacing (m), answer.
using BarChoiceDialog = std::function<void(std::int32_t dmin_mm, std::int32_t n, float dmax, float smin, float smax,
                                           float width, float areq, float provided, float s_computed, float d,
                                           float s, float& answer)>;

// The limits and state the plate phase takes from the driver.
struct PlateInput {
  ZoneWidths B;
  ZoneAreas A;
  DesignRecord R;           // R(1), R(2) the footing dimensions, R(8) the cover c
  float dmin = 0.6f;        // diameter limits (cm)
  float dmax = 2.8f;
  float smin = 0.06f;       // spacing limits (m)
  float smax = 0.25f;
  // Only for the tests of the side-1 edge shift: moves x by +(e1 - old start) as the rule
  // was first written (which leaves a gap wider than smax) instead of the built -(e1 - start).
  bool literal_edge_shift = false;
};

// Phase 5 of FUNB47, the bottom reinforcement of the footing plate in both directions: the bar
// of each direction, its groups (work values 1..60), one bar mark per direction with its rows
// in FU4 and its straight shape in FU5/FU6; the level value (work value 70) := 1000 c plus the
// diameters laid (mm). `mark` is the bar-mark counter, `layer` the layer code (0 at the start).
// The dialog is shown where the automatic choice reaches a limit. Returns 0, kDesignLeft when
// the user left in the dialog, or kDesignRefused (with `fault`) when the result has no room.
// `bar`, when given, is the driver's bar record that FU479 fills (else a record of its own);
// `diameters`, when given, receives the diameter (cm) of each direction's bars (0 without).
std::int32_t plate_reinforcement(const PlateInput& in, WorkArray& work, std::int32_t& mark, std::int32_t& layer,
                                 DesignResults& res, const BarChoiceDialog& dialog, std::string& fault,
                                 BarRecord* bar = nullptr, rt::Array<float, 2>* diameters = nullptr);

// FB4711: the bar of the bent-up bars of one direction. Mode 0 starts at the largest bar of
// the working bar table, mode 1 at the next smaller bar than list index i. The result is the
// smallest bar of which 2 bars a side reach a quarter of areq, or, when the largest bar needs
// more, the largest with the count it needs. More than 20 bars at a diameter d (cm) not above
// d_lim fail: n := 0, and with `messages` on rows 15 to 17 say so with the direction's name and
// the top level (mm) of the bending reinforcement.
void FB4711(float areq, float d_lim, float& usable, float& d, float& quarter, float& provided, float top_level,
            std::string_view direction, std::int32_t& n, std::int32_t mode, std::int32_t& i, bool messages);

// F4714: the end leg of a bent-up bar whose sloped part is short: the rise when 0.7 l_a covers
// the length along the bar (mm), else 100 d. A leg without slope (t = 0) has no such length.
void F4714(float h, float R20, float R35, float l_a, float d, float y1, float rise, float t, float straight,
           float& result);

// F4715: the hook allowance (cm) of a bar of diameter d (cm): 6 d below 2 cm, else 9 d.
float F4715(float d);

// The values of one direction's bent-up bars, by their roles (the driver's positions 1 to 32 of
// F4713; 25 and 26 are not used). Lengths in m unless named; d in cm.
struct BentUpArgs {
  BarRecord* G = nullptr;                 // 1: the bar record; G(16), G(17) the slopes on entry
  float areq = 0;                          // 2: required bent-up area (cm2)
  const DesignRecord* R = nullptr;         // 3
  WorkArray* work = nullptr;               // 4: values 66, 67 read, 70 raised
  rt::Array<float, 15>* shape = nullptr;   // 5
  float usable = 0;                        // 6 (out): 1 bars chosen, 0 after an anchorage failure
  float d = 0;                             // 7 (out)
  float quarter = 0;                       // 8 (out)
  float provided = 0;                      // 9 (out): area of one side (cm2)
  float l_a = 0;                           // 10 (out): anchorage length (mm)
  float c = 0, x_c = 0, b_c = 0, b_2 = 0;  // 11 to 14: cover, column position and widths
  float h = 0, B = 0;                      // 15, 16: slab depth, footing width
  float e = 0;                             // 17: layer offset
  float x_0 = 0, L_s = 0;                  // 18, 19: reference of the positions, length spaced
  float d_lim = 0, f = 0;                  // 20, 21: limit diameter (cm), anchorage factor
  float s = 0;                             // 22 (out): spacing
  float s_min = 0;                         // 23
  std::int32_t i = 0;                      // 24: list index
  std::int32_t n = 0;                      // 27 (out)
  std::int32_t retry = 0;                  // 28
  std::int32_t status = 0;                 // 29 (out): 0 laid, 1 none laid, 2 column not centric
  float k = 0, w = 0;                      // 30, 31: flag k, width w
  std::string_view name;                   // 32: direction name
  float shape_code = 0;                    // the shape code out (2)
};

// F4713: the bent-up bars of one direction: bar choice, both sides' geometry, lengths, shape
// and spacing.
void F4713(BentUpArgs& a);

// FU477: the 15 values of a bent-up bar's shape from its bar record; without a first end leg
// G(5) becomes the bar's start, 1000 x_c - G(11)/2 - G(9) - G(8) (mm).
void FU477(BarRecord& G, rt::Array<float, 15>& shape, float x_c);

// FUB475: the bar-choice dialog (mask 2 of "boka2.msk"): the preset limits, the computed values
// and the chosen bar, and the answer field (0 leave, 1 go on). The answer keeps its value on
// entry when nothing is stored (Esc, or the field passed without a value).
void FUB475(std::int32_t dmin_mm, std::int32_t n, float dmax, float smin, float smax, float width, float areq,
            float provided, float s_computed, float d, float s, float& answer);

// The six pocket rows of FUB480 (20 values each): rows 1 to 4 the wall bars of sides 1 to 4,
// row 5 the hoops over the pocket depth, row 6 the two top hoops.
using PocketRows = rt::Array2<float, 6, 20>;

// FUB480: the wall bars of the four sides and the closed hoops of a block footing's pocket
// (kind 4), written as bar marks into the results; the placement row's value 1 is the last
// bar mark used on entry and comes back as the last one written. Diameter limits in mm; the
// hoops' and the wall bars' limits come back clamped. K is the zone output record of FUB478;
// H0 (cm) the height of the plate bars under the wall bars; f1, f2 the two pocket switches.
// Returns 0, or kDesignRefused (with `fault`) when the results have no room.
std::int32_t FUB480(const DesignRecord& R, PocketRows& rows, rt::Array<float, 8>& K, float& hoop_dmin,
                    float& hoop_dmax, float& wall_dmin, float& wall_dmax, float wall_nmax, float hoop_nmin,
                    PlacementRow& row, float H0, float f1, float f2, float hoop_nmax, float unused,
                    DesignResults& res, std::string& fault);

// FUB485: the hand input of the bent-up bars of one direction (1 "Y", 2 "X") in ask mode (0)
// or must mode (1): groups of equal bars with their start point and up to nine segments in the
// section along the bars, each written into the results as it is finished. `key` is the last
// key result (3 when the user abandoned the dialog); `marker` := `marker_value` when the user
// ends the input. The sixth value of `marks` is the bar-mark counter. A group that does not
// fit into the results is not stored: a message says so and the input ends.
void FUB485(rt::Array<float, 30>& group, float direction, std::int32_t& mode, std::int32_t& key, float marker_value,
            float& marker, float& further, float& zone_start, float top_level, float& group_no,
            rt::Array<float, 6>& marks, float areq, DesignResults& res, const rt::Chars<16>& name,
            const rt::Array<float, 50>& BGV);

// The limits of one design from the job's settings over the working bar table: in a working
// copy of SETR(1..14, 16..18) a setting whose whole part is -1 stands for the table's smallest
// whole diameter (mm), one whose whole part is 0 for its largest. Diameters in cm, spacings in
// m; the wall-bar spacing sw in mm. A preset diameter BV(43) (mm) above 0.5 cm and above Dmin
// raises Dmin.
struct DesignLimits {
  rt::Array<float, 20> S;  // the working copy of the settings
  float dmin = 0, dmax = 0, pocket_min = 0, pocket_max = 0, shear_d = 0, sw = 0, smin = 0, smax = 0;
};
DesignLimits design_limits(const rt::Array<float, 20>& setr, float preset_mm);

// FU470: the vertical wall bars of a pocket footing (kind 2) or block footing (kind 3): the
// count n and diameter d (cm) from the table for the area Q(1), and for kind 2 the upper bars in
// the upper third of the pocket (count c, spacing s, top t and bottom u in mm) with the extra
// bars (count e, spacing se) in the gap; o the offset (cm). G(1) the kind.
void FU470(const BarRecord& G, const rt::Array<float, 17>& Q, const DesignRecord& R, float& n, float unused1,
           float& d, float& c, float& e, float& o, float& s, float& se, float& t, float& u, float N3, float s_max,
           float k, float d_min, float unused2, float& area);

// The ring-bar position table of FUB472 (four groups of ten values).
using RingTable = rt::Array<float, 40>;
using RingShape = rt::Array<float, 12>;
// FUB472: the rows of ring bars in the walls of sides 2 and 4, n bars a wall of d cm, and the
// ring's shape; S(6) holds the horizontal wall bars' leg (mm) on entry; sets row value 6.
void FUB472(RingShape& S, PlacementRow& P, const DesignRecord& R, RingTable& T, float n, float d, float dw, float dh);
// FUB473: the two bar marks of the ring bars from the table; false when the results have no room.
bool FUB473(RingShape& S, PlacementRow& P, rt::Array<float, 6>& marks, const RingTable& T, DesignResults& res);

// The pocket walls of kinds 2 and 3 (the driver's pocket phase): horizontal bars of both wall
// pairs, the ring bars (kind 2 with the second switch on) and the vertical bars of the walls.
struct PocketWalls {
  const DesignRecord& R;
  BarRecord& K;                     // the driver's bar record as the kind record
  rt::Array<float, 17>& A;          // A(1..4) the pocket zone values
  rt::Array<float, 4>& ZR;          // the pocket zone record
  DesignLimits& lim;                // S(9), S(10) come back clamped
  float VA = 0, S2 = 0, rough = 0;  // anchorage value, second switch, word 45
  float dY = 0, dX = 0;             // the plate bars' diameters (cm)
  WorkArray& work;                  // the level value 70
  rt::Array<float, 6>& marks;
  PlacementRow& row;
  DesignResults& res;
};
// Returns 0, or kDesignRefused (with `fault`) when the results have no room.
std::int32_t pocket_walls(PocketWalls& p, std::string& fault);

// The coding of a hand-entered segment (values in cm as entered): DX in whole mm; DY in whole
// mm with 0.1 on its magnitude, so that an entered 0 is kept as +-0.1 and a slot of exactly 0
// was never entered; 0 counts as positive. segment_dy_cm gives the entered DY back (0 for 0).
float segment_dx(float cm);
float segment_dy(float cm);
float segment_dy_cm(float coded);

// The reader of the round-steel lists that FUNB47 calls (qswlesen unless a test puts another
// in its place; an empty one brings qswlesen back).
using RoundSteelReader = std::function<void()>;
void set_round_steel_reader(RoundSteelReader reader);

// A message of the reinforcement determination: a box "Bewehrungsermittlung", or in a batch run
// (run mode 2) the text on the progress window.
void design_message(std::string_view text);

// FUNB47: the reinforcement determination of one footing from BV and the computation record
// BGV into FU4/FU5/FU6 with their next free indices c4, c5, c6. status is left as it is on a
// regular end; kDesignLeft when the user left the design (the leaving screen shows `name`),
// kDesignRefused when the design cannot be laid (a message box names the fault).
void FUNB47(std::int32_t& status, rt::Array<float, 150>& BV, const rt::Array<float, 50>& BGV,
            const rt::Chars<16>& name, std::int32_t& c4, std::int32_t& c5, std::int32_t& c6,
            rt::Array<float, 640>& FU4, rt::Array<float, 31>& FU5, rt::Array<float, 500>& FU6);

}  // namespace tes
