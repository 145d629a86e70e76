// FUNB47: the reinforcement determination of one footing. The set-up takes the job's list and
// settings, then the plate's bottom bars, the bent-up shear bars, the zone records and the
// pocket reinforcement are laid in turn into FU4/FU5/FU6.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"
#include "foundation/frame/round_steel.h"
#include "foundation/frame/schedule.h"
#include "framework/project/stap.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/boka_inc.h"
#include "incl/comdru.h"
#include "ostrel/boxes.h"

namespace tes {
namespace {

using num::store;

// Carries out the reinforcement design of one footing from start to end. FUNB47 creates a Driver,
// whose run() reads the bar list and limits, then lays the plate bars, the bent-up bars and the
// pocket reinforcement one after the other. The steps depend on this order: they share the footing
// record R, the bar record G, the mark counter marks(6) and the results res, and later steps read
// what earlier ones left there. A step that returns something other than 0 ends the run. FUNB47
// then hands the results to the caller.
RoundSteelReader& list_reader() {
  static RoundSteelReader fn;
  return fn;
}

// The bar table of list k: false when it cannot carry a design.
bool take_list(std::int32_t k, std::string& fault) {
  const std::int32_t n = rund_new.n(k);
  if (n < 1 || n > kRoundSteelBars) {
    fault = "Die Rundstahlliste hat " + std::string(n < 1 ? "keine" : "mehr als 40") + " St\x84" "be.";
    return false;
  }
  // ruquer is shared with the other design files, so the old list is dropped completely before the
  // new one is filled in.
  ruquer = Ruquer{};
  ruquer.n = n;
  for (long i = 1; i <= n; ++i) {
    ruquer.area(i) = rund_new.value2(k, i);
    ruquer.third(i) = rund_new.value3(k, i);
    ruquer.fourth(i) = 1.0f;
    ruquer.diameter(i) = rund_new.value1(k, i);
    // Diameters must rise strictly: design_limits takes the first and last bar as smallest and
    // largest, and two equal diameters could not be told apart in the pick list.
    const bool bad = !std::isfinite(ruquer.diameter(i)) || !std::isfinite(ruquer.area(i)) ||
                     ruquer.diameter(i) <= 0.0f || ruquer.area(i) <= 0.0f ||
                     (i > 1 && !(ruquer.diameter(i) > ruquer.diameter(i - 1)));
    if (bad) {
      fault = "Die Rundstahlliste ist fehlerhaft (Stab " + std::to_string(i) + ").";
      return false;
    }
  }
  return true;
}

// The checks of the job's values before anything is laid: empty text when they hold.
std::string input_fault(const rt::Array<float, 150>& BV, const DesignRecord& R) {
  // Finite values are checked first, because the comparisons further down would not catch a NaN
  // among the words 58 to 90. The first fault found is the one reported.
  for (long k = 1; k <= 150; ++k)
    if (!std::isfinite(BV(k))) return "Ung\x81ltiger Wert in der Bewehrungsvorgabe (Wert " + std::to_string(k) + ").";
  for (long k = 1; k <= 39; ++k)
    if (!std::isfinite(R(k))) return "Ung\x81ltiger Wert im Rechensatz (Wort " + std::to_string(k) + ").";
  for (long k = 58; k <= 90; ++k)
    if (BV(k) < 0.0f) return "Negative Bereichsbreite oder Bewehrung (Wert " + std::to_string(k) + ").";
  if (!(R(1) > 0.0f) || !(R(2) > 0.0f) || !(R(3) > 0.0f)) return "Die Fundamentabmessungen sind nicht positiv.";
  // Keeps room between upper and lower cover: a footing 0.6 m high needs a cover below 0.3 m.
  if (!(R(8) >= 0.0f) || !(R(8) < R(3) / 2.0f)) return "Die Betondeckung ist nicht kleiner als die halbe H\x94he.";
  return {};
}

// The settings with their placeholders replaced: -1 the list's smallest whole diameter, 0
// the largest. The job's own settings stay as they are.
}  // namespace

// Needs ruquer filled and checked by take_list. Diameter limits come out in cm and spacings in m,
// while the words of L.S stay in mm.
DesignLimits design_limits(const rt::Array<float, 20>& setr, float preset_mm) {
  DesignLimits L;
  L.S = setr;
  float dlo = 0, dhi = 0;
  for (long i = 1; i <= ruquer.n; ++i) {
    const float t = store(num::trunc(ruquer.diameter(i)));
    if (i == 1 || t < dlo) dlo = t;
    if (i == 1 || t > dhi) dhi = t;
  }
  for (long k = 1; k <= 18; ++k) {
    // Word 15 is left out of the replacement, so -1 and 0 remain plain values there.
    if (k == 15) continue;
    // Compared after cutting the fraction, so anything between -1 and 1 counts as 0 and takes the
    // largest diameter.
    const double whole = num::trunc(L.S(k));
    if (whole == -1.0) L.S(k) = dlo;
    else if (whole == 0.0) L.S(k) = dhi;
  }
  const float dn = ruquer.diameter(ruquer.n), d1 = ruquer.diameter(1);
  auto cm = [](float mm) { return store(mm / 10.0); };
  // A limit above the list is pulled down to its largest bar: 28 mm with a list ending at 25 gives
  // 2.5 cm.
  L.dmax = dn >= L.S(4) ? cm(L.S(4)) : cm(dn);
  L.dmin = dn >= L.S(3) ? cm(L.S(3)) : cm(dn);
  L.pocket_max = dn >= L.S(12) ? cm(L.S(12)) : cm(dn);
  // The wish is dropped for the smallest bar if it exceeds the list or the maximum just found: 20
  // mm against a maximum of 1.6 cm fails, as 16 < 20. So pocket_max has to be set first.
  L.pocket_min = dn >= L.S(8) && 10.0 * L.pocket_max >= L.S(8) ? cm(L.S(8)) : cm(d1);
  L.shear_d = d1 <= L.S(5) && L.S(5) <= dn ? cm(L.S(5)) : cm(d1);
  L.sw = L.S(11) > 1.0f ? L.S(11) : 150.0f;
  L.smin = L.S(1) > 1.0f ? store(L.S(1) / 1000.0) : 0.06f;
  L.smax = L.S(2) > 1.0f ? store(L.S(2) / 1000.0) : 0.25f;
  const float preset = store(preset_mm / 10.0);
  // The preset can only raise the minimum: 16 mm replaces 1.2 cm by 1.6, while 10 mm changes
  // nothing.
  if (preset > 0.5f && preset > L.dmin) L.dmin = preset;
  return L;
}

namespace {

// State of one design run, created anew for each FUNB47 call. The references belong to the caller;
// the results are built up in res and copied out at the end.
struct Driver {
  Driver(std::int32_t& st, rt::Array<float, 150>& bv, const rt::Array<float, 50>& bgv, const rt::Chars<16>& nm)
      : status(st), BV(bv), BGV(bgv), name(nm) {}
  std::int32_t& status;
  rt::Array<float, 150>& BV;
  const rt::Array<float, 50>& BGV;
  const rt::Chars<16>& name;
  DesignResults res;

  // Words 1 to 18 are taken over from BGV unchanged, words 19 to 39 are turned from metres into
  // cm.
  DesignRecord R;
  DesignLimits lim;
  WorkArray work;
  BarRecord G;                 // the one bar record: FU479, F4713, the kind record, FUB480
  rt::Array<float, 6> marks;   // the bar-mark group; word 6 is the bar-mark counter
  std::int32_t layer = 0;
  float steel = 320.0f, VA = 0.0f;
  ZoneWidths B;
  ZoneAreas A;
  rt::Array<float, 25> P;
  rt::Array<float, 17> Q;
  rt::Array<float, 4> ZR;
  rt::Array<float, 8> O;
  float S1 = 0, S2 = 0;
  PlacementRow row;
  rt::Array<float, 2> plate_d;  // the plate bars' diameters of both directions (cm)
  std::string fault;

  // 0 to go on, kDesignLeft after the leaving screen, kDesignRefused after the message.
  std::int32_t run();
  std::int32_t set_up();
  std::int32_t plate();
  std::int32_t bent_up();
  std::int32_t bent_up_direction(int dir);
  void zone_records();
  std::int32_t pocket();
  void finish();
  std::int32_t leave();
  std::int32_t refuse(const std::string& why);
};

std::int32_t Driver::refuse(const std::string& why) {
  design_message(why);
  return kDesignRefused;
}

std::int32_t Driver::leave() {
  rdmsk("boka2.msk", 1);
  const std::int32_t p1 = mskpar(1), p2 = mskpar(2);
  Fnw(p2 + 25, p1, 16, name.view());
  return kDesignLeft;
}

std::int32_t Driver::set_up() {
  // A reader set from outside replaces the standard one. Either must run before the list is looked
  // up by name.
  if (list_reader()) list_reader()();
  else qswlesen();
  // A list name that matches nothing takes list 1.
  const std::int32_t k = std::max(named_list(boka.RSLIST), 1);
  if (!take_list(k, fault)) return refuse(fault);
  // Has to follow take_list, since the limits are derived from the bars in ruquer.
  lim = design_limits(boka.SETR, BV(43));

  marks = {};
  res = DesignResults{};
  res.FU5(1) = 1.0f;  // a bar mark without shape reads as an empty one
  steel = BV(93) == 3.0f ? 420.0f : BV(93) == 4.0f ? 500.0f : 320.0f;
  VA = VERAL0(1, BV(95), steel);
  BV(2) = 1.0f;
  for (long k2 = 1; k2 <= 18; ++k2) R(k2) = BGV(k2);
  for (long k2 = 19; k2 <= 39; ++k2) R(k2) = store(100.0 * BGV(k2));
  work = {};
  work(66) = BV(100);
  work(67) = BV(99);
  work(68) = BV(95);
  work(69) = steel;
  work(kWorkLevel) = 90.0f;
  // Checked once R is complete and before any bar is laid, so a refusal here leaves no rows
  // behind.
  if (const std::string why = input_fault(BV, R); !why.empty()) return refuse(why);
  return 0;
}

std::int32_t Driver::plate() {
  PlateInput in;
  in.B = B;
  in.A = A;
  in.R = R;
  in.dmin = lim.dmin;
  in.dmax = lim.dmax;
  in.smin = lim.smin;
  in.smax = lim.smax;
  // The mark counter is kept as a float in marks(6) but counted as an integer by the plate step;
  // it is written back before the outcome is looked at.
  std::int32_t m = num::nint(marks(6));
  const BarChoiceDialog dialog = [](std::int32_t dmin_mm, std::int32_t n, float dmax, float smin, float smax,
                                    float width, float areq, float provided, float s_computed, float d, float s,
                                    float& answer) {
    FUB475(dmin_mm, n, dmax, smin, smax, width, areq, provided, s_computed, d, s, answer);
  };
  // G and plate_d are passed along to be filled: the bent-up bars and the pocket later take the
  // plate bar diameters from them.
  const std::int32_t st = plate_reinforcement(in, work, m, layer, res, dialog, fault, &G, &plate_d);
  marks(6) = float(m);
  if (st == kDesignLeft) return leave();
  if (st == kDesignRefused) return refuse(fault);
  return 0;
}

// One direction of the bent-up bars: 1 "Y" (bars parallel to y), 2 "X".
std::int32_t Driver::bent_up_direction(int dir) {
  const bool first = dir == 1;
  // Raised first, because both the hand input and the automatic row below use this value as their
  // mark.
  marks(6) = store(double(marks(6)) + 1.0);
  const float kind = R(18);
  const bool pocket34 = num::nint(kind) == 3 || num::nint(kind) == 4;
  float c0;
  // Half the width from which the slope runs to the edge. If R(13) / 2 equals R(6), no run would
  // be left on that side, so R(7) takes its place.
  if (first) c0 = store(R(13) / 2.0) != R(6) ? store(R(13) / 2.0) : store(R(7) / 2.0);
  else c0 = R(4) != store(R(5) / 2.0) ? store(R(12) / 2.0) : store(R(5) / 2.0);
  // Slopes of the top towards both edges; a run below 1 mm has none.
  auto slope = [](double rise, double run) { return std::fabs(run) < 0.001 ? 0.0f : store(rise / run); };
  if (first) {
    const double top = double(R(3)) - ((double(R(11)) - R(10)) / R(1) * R(4) + R(11));
    G(16) = slope(top, double(R(6)) - c0);
    G(17) = slope(top, double(R(2)) - R(6) - c0);
  } else {
    // Slope of the top from the raised part down to both edges: a rise of 0.3 m over a run of 1.2
    // m gives 0.25.
    G(16) = slope(double(R(3)) - R(10), double(R(4)) - c0);
    G(17) = slope(double(R(3)) - R(11), double(R(1)) - R(4) - c0);
  }
  rt::Array<float, 15> shape;
  BentUpArgs a;
  a.G = &G;
  a.areq = A(17);
  a.R = &R;
  a.work = &work;
  a.shape = &shape;
  a.d = G(2);
  a.c = R(8);
  a.x_c = first ? R(6) : R(4);
  a.b_c = store(2.0 * c0);
  a.b_2 = first ? R(7) : R(5);
  a.h = R(3);
  a.B = first ? R(2) : R(1);
  // Half the bar diameter, from cm to metres: 1.6 / 200 = 0.008.
  a.e = first ? store(G(2) / 200.0) : 0.0f;
  a.x_0 = first ? R(4) : R(6);
  a.L_s = first ? (pocket34 ? R(16) : R(12)) : (pocket34 ? store(R(39) / 100.0) : R(13));
  a.d_lim = lim.shear_d;
  a.f = VA;
  a.s_min = lim.smin;
  a.retry = 0;
  a.k = BGV(45);
  a.w = first ? store(R(39) / 100.0) : R(16);
  a.name = first ? "Y" : "X";
  F4713(a);
  float marker = a.usable;

  // Status 1 lets the user decide first whether to enter bars by hand (mode 0); status 2 goes
  // straight to the input.
  if (a.status == 1 || a.status == 2) {
    const std::int32_t mode0 = a.status == 1 ? 0 : 1;
    for (;;) {
      std::int32_t mode = mode0, answer = 0;
      rt::Array<float, 30> group;
      rt::Array<float, 2> further;
      float zone_start = 0.0f, group_no = 0.0f;
      const rt::Chars<16> dname(first ? "Y" : "X");
      FUB485(group, float(dir), mode, answer, kDesignPi, marker, further(1), zone_start, work(kWorkLevel), group_no,
             marks, A(17), res, dname, BGV);
      Eas();
      // Codes 2 and 5 start the hand input again with an empty group.
      if (answer == 2 || answer == 5) continue;
      if (answer == 3) return leave();
      if (mode0 == 0) {
        if (mode == 2) return leave();
        if (mode == 3) marker = kDesignPi;
      }
      break;
    }
  }
  // pi marks a direction that is settled: entered by hand or given up by the user. Without this
  // return an automatic row would be laid on top of it.
  if (marker == kDesignPi) return 0;
  row = {};
  row(1) = marks(6);
  row(2) = G(20);
  row(3) = G(19);
  // The position along the zone is x in the first direction and y in the second; the start along
  // the bar takes the other word.
  row(first ? 4 : 5) = G(18);
  row(first ? 5 : 4) = G(5);
  row(7) = first ? store(kDesignPi / 2.0) : 0.0f;
  // Words 5 and 7 of the shape are vertical lengths, and cutting them to whole millimetres drops a
  // coded fraction as segment_dy adds it. The last term is half the diameter in mm: 1.6 cm gives
  // 8.
  row(6) = store(double(G(6)) + std::fabs(num::trunc(shape(7))) - std::fabs(num::trunc(shape(5))) - shape(4) -
                 10.0 * G(2) / 2.0);
  if (num::nint(row(2)) > kCodeMax) return refuse("Mehr als 127 Aufbiegungen in einer Verlegung.");
  if (!res.append_row(row) || !res.append_shape(num::nint(row(1)), shape.data(), 15))
    return refuse("Die Ergebnisfelder reichen f\x81r die Aufbiegungen nicht aus.");
  return 0;
}

std::int32_t Driver::bent_up() {
  if (!(A(17) > 0.0f)) return 0;
  // Y is laid before X; if the first direction ends the design, the second is not started.
  for (int dir = 1; dir <= 2; ++dir)
    if (const std::int32_t st = bent_up_direction(dir); st != 0) return st;
  return 0;
}

void Driver::zone_records() {
  const std::int32_t kind = num::nint(R(18));
  const std::int32_t word50 = num::nint(BGV(50));
  // Word 50 of BGV gives the starting values; with anything but 1, 2 or 3 both stay 0. The two
  // tests on BV come later and override them, and if both apply the last one wins with S1 = 0, S2
  // = 1.
  if (word50 == 1) S1 = 0, S2 = 0;
  else if (word50 == 2) S1 = 1, S2 = 0;
  else if (word50 == 3) S1 = 0, S2 = 1;
  const bool walls = kind == 2 || kind == 3;
  const bool block = kind == 4 || kind == 5;
  if ((walls && BV(54) > 0.5f) || (block && (BV(54) > 0.5f || BV(55) > 0.5f))) S1 = 1, S2 = 0;
  if ((walls && BV(50) > 0.5f) || (block && (BV(50) > 0.5f || BV(51) > 0.5f))) S1 = 0, S2 = 1;
  // Overwrites Q, which is possible only because run() has already copied the areas into A.
  if (kind != 1) FUB478(Q, ZR, O, 0.0f, BV);
}

std::int32_t Driver::pocket() {
  const std::int32_t kind = num::nint(R(18));
  if (kind != 2 && kind != 3 && kind != 4) return 0;
  G(1) = float(kind);
  if (kind == 4) {
    PocketRows rows;
    // FUB480 counts marks in row(1), so the counter goes in here and is taken back before the
    // outcome is checked.
    row(1) = marks(6);
    // Two plate bar diameters plus the cover in cm: 1.6 cm bars and 0.05 m give 8.2. The pocket's
    // wall bars are shortened by it.
    const float H0 = store(2.0 * G(2) + 100.0 * R(8));
    float hmin = store(10.0 * lim.pocket_min), hmax = store(10.0 * lim.pocket_max);
    const std::int32_t st = FUB480(R, rows, O, hmin, hmax, lim.S(9), lim.S(10), lim.S(18), lim.S(16), row, H0, S1, S2,
                                   100.0f, 1.0f, res, fault);
    marks(6) = row(1);
    if (st != 0) return refuse(fault);
    return 0;
  }
  PocketWalls walls{R, G, Q, ZR, lim, VA, S2, BGV(45), plate_d(1), plate_d(2), work, marks, row, res};
  if (pocket_walls(walls, fault) != 0) return refuse(fault);
  return 0;
}

void Driver::finish() {
  BV(46) = work(kWorkLevel);
  // c4 points to the next free word, so one less is the number of words in use.
  BV(3) = float(res.c4 - 1);
  BV(45) = 0.0f;
}

std::int32_t Driver::run() {
  if (const std::int32_t st = set_up(); st != 0) return st;
  // With this setting nothing is laid: the caller gets the fresh, empty results of set_up().
  if (BV(42) == 1.0f) {
    finish();
    return 0;
  }
  Eas();
  rt::Chars<25> t1("Berechnung l\x84uft"), t2("Bewehrungsermittlung");
  Berwin(t1.ref(), t2.ref());
  FUB476(P, Q, BV);
  for (long k = 1; k <= 16; ++k) B(k) = P(k);
  for (long k = 1; k <= 17; ++k) A(k) = Q(k);
  if (const std::int32_t st = plate(); st != 0) return st;
  if (const std::int32_t st = bent_up(); st != 0) return st;
  // Must come before pocket(), which needs S1, S2 and the zone values in Q, ZR and O.
  zone_records();
  if (const std::int32_t st = pocket(); st != 0) return st;
  finish();
  return 0;
}

}  // namespace

// An empty reader brings back the standard reading of the list in set_up().
void set_round_steel_reader(RoundSteelReader reader) { list_reader() = std::move(reader); }

void design_message(std::string_view text) {
  // A batch run shows no box: the text goes to the progress window.
  if (comdru.run_mode() == 2) {
    // The progress window takes 25 characters, so longer messages lose their end in a batch run.
    rt::Chars<25> t1("Bewehrungsermittlung"), t2(text.substr(0, 25));
    Berwtx(t1.ref(), t2.ref());
    return;
  }
  ostrel::box("Bewehrungsermittlung", text, ostrel::BoxIcon::Warning);
}

// The results are copied out even after a refusal or an early leave, so they may then be
// incomplete. status is written only in those cases and otherwise keeps the caller's value, so it
// has to be preset.
void FUNB47(std::int32_t& status, rt::Array<float, 150>& BV, const rt::Array<float, 50>& BGV,
            const rt::Chars<16>& name, std::int32_t& c4, std::int32_t& c5, std::int32_t& c6,
            rt::Array<float, 640>& FU4, rt::Array<float, 31>& FU5, rt::Array<float, 500>& FU6) {
  Driver drv(status, BV, BGV, name);
  const std::int32_t st = drv.run();
  FU4 = drv.res.FU4;
  FU5 = drv.res.FU5;
  FU6 = drv.res.FU6;
  c4 = drv.res.c4;
  c5 = drv.res.c5;
  c6 = drv.res.c6;
  if (st != 0) status = st;
}

}  // namespace tes
