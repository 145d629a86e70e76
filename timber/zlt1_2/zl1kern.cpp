// Design kernel of the single-part timber column: validation, taken-over loads, section
// values, the checks per axis and load case, the section search and the deflections.
// Record values, sums, results and the search sides are single precision; each formula is
// evaluated in double and rounded when it is stored.
#include "timber/zlt1_2/zl1kern.h"

#include <cmath>

#include "timber/common/ird.h"
#include "timber/zlt1_2/coefficients.h"
#include "timber/zlt1_2/zl1mat.h"

namespace tes {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kStart = 0.06f;
constexpr float kStep = 0.01f;
constexpr double kMissing = 1.0e300;
constexpr long kMaxSteps = 1000000;  // no search comes near this; a guard only

float f(double v) { return static_cast<float>(v); }
double d(float v) { return v; }
float add(float a, float b) { return f(d(a) + b); }
float sub(float a, float b) { return f(d(a) - b); }

// ---- validation -------------------------------------------------------------------------

bool in_range(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// A given section size: 0, or from the smallest step up to the largest size.
bool size_ok(float v) { return in_range(v, 0.0f, kSizeMax) && (Ird(v) == 0 || v >= kSizeMin); }

bool sums_ok(const LoadSums& s) {
  for (float v : s)
    if (!in_range(v, -kLoadMax, kLoadMax)) return false;
  return true;
}

const char* invalid_field(const Arb1Zlt1& r) {
  const std::int32_t top = r.RenumberedFlag == 0 ? 8 : 14;
  if (r.GradeNumber < 1 || r.GradeNumber > top) return "GradeNumber";
  if (r.SectionKind != 1 && r.SectionKind != 2) return "SectionKind";
  if (r.SupportCaseY < 1 || r.SupportCaseY > 4) return "SupportCaseY";
  if (r.SupportCaseZ < 1 || r.SupportCaseZ > 4) return "SupportCaseZ";
  if (r.LoadShapeY1 < 1 || r.LoadShapeY1 > 4) return "LoadShapeY1";
  if (r.LoadShapeZ1 < 1 || r.LoadShapeZ1 > 4) return "LoadShapeZ1";
  if (r.LoadShapeY2 < 1 || r.LoadShapeY2 > 4) return "LoadShapeY2";
  if (r.LoadShapeZ2 < 1 || r.LoadShapeZ2 > 4) return "LoadShapeZ2";
  if (r.FactorFlag != 0 && !(in_range(r.GlobalFactor, 0.0f, kFactorMax) && r.GlobalFactor > 0.0f))
    return "GlobalFactor";
  bool searched = false;
  if (r.SectionKind == 1) {
    if (!size_ok(r.SectionB)) return "SectionB";
    if (!size_ok(r.SectionH)) return "SectionH";
    searched = Ird(r.SectionB) == 0 || Ird(r.SectionH) == 0;
  } else {
    if (!size_ok(r.SectionD)) return "SectionD";
    searched = Ird(r.SectionD) == 0;
  }
  if (r.NetSection == 1) {
    const float top_net = r.NetByPercent == 1 ? 100.0f : 1.0e12f;
    if (!in_range(r.NetArea, 0.0f, top_net)) return "NetArea";
    if (!in_range(r.NetInertiaY, 0.0f, top_net)) return "NetInertiaY";
    if (!in_range(r.NetInertiaZ, 0.0f, top_net)) return "NetInertiaZ";
    // Absolute net values belong to given dimensions.
    if (r.NetByPercent != 1 && searched) return "NetByPercent";
  }
  const std::pair<const char*, float> lengths[] = {
      {"ColumnLength", r.ColumnLength},         {"BucklingLengthY1", r.BucklingLengthY1},
      {"BucklingLengthY2", r.BucklingLengthY2}, {"BucklingLengthZ1", r.BucklingLengthZ1},
      {"BucklingLengthZ2", r.BucklingLengthZ2},
  };
  for (const auto& [name, v] : lengths)
    if (!in_range(v, 0.0f, kLengthMax)) return name;
  const std::pair<const char*, float> positions[] = {
      {"LoadPosY1", r.LoadPosY1}, {"LoadPosZ1", r.LoadPosZ1}, {"LoadPosY2", r.LoadPosY2}, {"LoadPosZ2", r.LoadPosZ2}};
  for (const auto& [name, v] : positions)
    if (!in_range(v, -kLengthMax, kLengthMax)) return name;
  if (!sums_ok(r.LoadSumH)) return "LoadSumH";
  if (r.UseHZ == 1 && !sums_ok(r.LoadSumHZ)) return "LoadSumHZ";
  return nullptr;
}

// The load positions that a deflection will use must lie on the column.
const char* invalid_position(const Arb1Zlt1& r) {
  struct Use {
    bool on;
    float moment;
    std::int32_t support, shape;
    float pos;
    const char* name;
  };
  const bool hz = r.UseHZ == 1 && r.DeflectionHZ == 1;
  const Use uses[] = {
      {r.DeflectionH == 1, r.LoadSumH[3], r.SupportCaseY, r.LoadShapeY1, r.LoadPosY1, "LoadPosY1"},
      {r.DeflectionH == 1, r.LoadSumH[4], r.SupportCaseZ, r.LoadShapeZ1, r.LoadPosZ1, "LoadPosZ1"},
      {hz, r.LoadSumHZ[3], r.SupportCaseY, r.LoadShapeY2, r.LoadPosY2, "LoadPosY2"},
      {hz, r.LoadSumHZ[4], r.SupportCaseZ, r.LoadShapeZ2, r.LoadPosZ2, "LoadPosZ2"},
  };
  for (const Use& u : uses) {
    float k = 0;
    if (u.on && Ird(u.moment) != 0 && Zl1k(u.support, u.shape, u.pos, r.ColumnLength, k) != COEF_OK) return u.name;
  }
  return nullptr;
}

// ---- taken-over loads ------------------------------------------------------------------

bool link_sum(LinkValues& links, std::int32_t table, std::int32_t k, double& sum, KernelReport& rep) {
  sum = 0.0;
  for (std::int32_t row = 1; row <= kLoadRows; ++row) {
    double v = 0.0;
    const std::int16_t st = links.value(v, table, row, k);
    std::int32_t status = KERN_OK;
    if (st != 0)
      status = KERN_LINK_STATUS;
    else if (v >= kMissing)
      status = KERN_LINK_MISSING;
    else if (!(std::fabs(v) <= kLoadMax))
      status = KERN_LINK_RANGE;
    if (status != KERN_OK) {
      rep.status = status;
      rep.link_case = table;
      rep.link_row = row;
      rep.link_component = k;
      rep.link_status = st;
      rep.link_value = v;
      return false;
    }
    sum += v;
  }
  return true;
}

std::int32_t add_links(Arb1Zlt1& rec, LinkValues& links, KernelReport& rep) {
  if (const std::int32_t st = links.load(); st != 0) {
    rep.status = KERN_LINK_FILE;
    rep.link_status = st;
    return rep.status;
  }
  std::array<double, 5> s1{}, s2{};
  bool good = true;
  for (std::int32_t k = 1; k <= kLoadComponents && good; ++k) {
    good = link_sum(links, 1, k, s1[k - 1], rep);
    if (good && rec.UseHZ == 1) good = link_sum(links, 2, k, s2[k - 1], rep);
  }
  links.release();
  if (!good) return rep.status;
  // A taken-over axial force counts positive as compression; HZ contains H.
  LoadSums h = rec.LoadSumH, hz = rec.LoadSumHZ;
  for (std::size_t k = 0; k < 5; ++k) {
    const double sign = k == 0 ? -1.0 : 1.0;
    h[k] = f(d(h[k]) + sign * s1[k]);
    if (rec.UseHZ == 1) hz[k] = f(d(hz[k]) + sign * (s2[k] + s1[k]));
  }
  if (!sums_ok(h) || !sums_ok(hz)) {
    rep.status = KERN_LINK_RANGE;
    rep.link_case = sums_ok(h) ? 2 : 1;
    return rep.status;
  }
  rec.LoadSumH = h;
  rec.LoadSumHZ = hz;
  return KERN_OK;
}

// ---- one section -----------------------------------------------------------------------

struct Axis {
  float lambda = 0, omega = 0;
  float lb1 = 0, lb2 = 0, kb1 = 0, kb2 = 0;
  float sm1 = 0, sm2 = 0, t1 = 0, t2 = 0;
  float wg = 0;
};

struct Design {
  Arb1Zlt1& rec;
  ColumnResult& r;
  KernelReport& rep;
  float G = 0, Gp = 0, E = 0, further = 0;
  const std::array<float, 16>& zul;
  bool searching = false;
  // Search state.
  bool first_growth = true;
  bool missing_h = false;  // one side given: the height is the missing side
  std::int32_t component = 4;
  float T2 = 0, T3 = 0, saved2 = 0, saved3 = 0;
  Axis ax[2];

  Design(Arb1Zlt1& rc, ColumnResult& res, KernelReport& rp) : rec(rc), r(res), rep(rp), zul(res.AllowStress) {}

  float z(int k) const { return zul[static_cast<std::size_t>(k - 1)]; }

  void trace(TrialOutcome o, std::int32_t criterion = 0, float value = 0, float area = 0, float ratio = 0) {
    if (!rep.keep_trace) return;
    rep.trace.push_back({r.ResultB, r.ResultH, r.ResultD, o, criterion, value, area, ratio, r.AdjustState});
  }

  // Steps 8 and 9: section values and the values of both axes. False: rejected at once.
  bool axes();
  void bending();
  void stability(int c, float& stab_axial, float& stab_bending);
  // The first failing check (1-12) and its value; 0 when the section is sufficient.
  int failing(float& value) const;
  // Growth step; false when a side would pass the bound.
  bool grow();
  void put_back(bool trial_mapping);

  // Net section, material values and the given sides in metres.
  std::int32_t material();
  // The given section, or the first trial of the search.
  std::int32_t choose();
  // The checks of the section; while searching, the next trials until one is sufficient.
  std::int32_t search(float& StabAxial1, float& StabBending1, float& StabAxial2, float& StabBending2);
  // A trial rejected at once (not computed) or failing the acceptance: the next trial.
  std::int32_t next_after_failure(bool computed);
  // A sufficient trial: true when it is kept, false when a smaller trial is set up.
  bool kept_after_success();
  // Deflections with the gross moments of inertia.
  std::int32_t deflections();
  bool deflection(float moment, std::int32_t support, std::int32_t shape, float pos, float I, float& out,
                  const char* name);

  float given_h = 0;  // the given height in metres; the record keeps the entered value
};

bool Design::axes() {
  const bool circle = rec.SectionKind == 2;
  Zl1qw(rec.SectionKind, rec.NetSection, rec.NetByPercent, r.ResultB, r.ResultH, r.ResultD, kPi, r.AreaNet,
        r.InertiaNetY, r.InertiaNetZ, r.AreaA, r.InertiaY, r.InertiaZ, rec.NetArea, rec.NetInertiaY,
        rec.NetInertiaZ);
  const LoadSums& s1 = rec.LoadSumH;
  const LoadSums& s2 = rec.LoadSumHZ;
  const bool hz = rec.UseHZ == 1;
  const float N1 = s1[0], N2 = s2[0];
  const float A = r.AreaA, An = r.AreaNet;
  const float b = r.ResultB, h = r.ResultH, dd = r.ResultD;
  const float shear = circle ? 13.33f : 15.0f;
  // The buckling curves belong to today's numbering; a record not yet renumbered names the
  // older grade.
  static constexpr std::int32_t kToday[8] = {5, 3, 1, 9, 8, 12, 13, 14};
  const std::int32_t omega_grade =
      rec.RenumberedFlag == 0 ? kToday[static_cast<std::size_t>(rec.GradeNumber - 1)] : rec.GradeNumber;
  for (int a = 0; a < 2; ++a) {
    const bool y = a == 0;
    const std::size_t mk = y ? 3 : 4, qk = y ? 1 : 2;
    const float M1 = std::fabs(s1[mk]), M2 = std::fabs(s2[mk]);
    const float Q1 = std::fabs(s1[qk]), Q2 = std::fabs(s2[qk]);
    const float I = y ? r.InertiaY : r.InertiaZ;
    const float In = y ? r.InertiaNetY : r.InertiaNetZ;
    const float sk = y ? rec.BucklingLengthY1 : rec.BucklingLengthZ1;
    const float lB = y ? rec.BucklingLengthZ2 : rec.BucklingLengthY2;
    Axis x;
    x.lambda = f(d(sk) / std::sqrt(d(I) / A) * 100.0);
    Zl1om(omega_grade, x.lambda, x.omega);
    if (Ird(x.omega) == 0) x.omega = 1.0f;
    const float e = f((circle ? d(dd) / 2.0 : y ? d(h) / 2.0 : d(b) / 2.0) * 100.0);
    x.wg = f(d(I) / e);
    const float wn = f(d(In) / e);
    if (circle) {
      x.kb1 = x.kb2 = 1.0f;
    } else {
      const float q = y ? f(d(h) / (d(b) * b)) : f(d(b) / (d(h) * h));
      x.lb1 = f(std::sqrt(2.0 * z(1) * q * lB / (d(kPi) * std::sqrt(d(E) * Gp))));
      x.lb2 = f(std::sqrt(d(z(9)) / z(1)) * x.lb1);
      x.kb1 = Zl1kb(x.lb1);
      x.kb2 = Zl1kb(x.lb2);
    }
    if (y) {
      r.SigmaN1 = f(d(N1) / An * 10.0);
      r.SigmaN2 = Ird(N2) != 0 && hz ? f(d(N2) / An * 10.0) : 0.0f;
    }
    x.sm1 = f(d(M1) / wn * 1000.0);
    x.sm2 = Ird(M2) != 0 && hz ? f(d(M2) / wn * 1000.0) : 0.0f;
    x.t1 = f(d(Q1) / An * shear);
    x.t2 = Ird(Q2) != 0 && hz ? f(d(Q2) / An * shear) : 0.0f;

    if (searching) {
      const float sn1 = std::fabs(r.SigmaN1), sn2 = std::fabs(r.SigmaN2);
      if (x.lambda > 150.0f) {
        trace(TrialOutcome::Slender, 0, x.lambda);
        return false;
      }
      if (y && ((N1 > 0.0f && sn1 > z(2)) || (N1 < 0.0f && sn1 > z(4)))) {
        trace(TrialOutcome::Axial, 0, r.SigmaN1);
        return false;
      }
      if (y && ((N2 > 0.0f && sn2 > z(10)) || (N2 < 0.0f && sn2 > z(12)))) {
        trace(TrialOutcome::Axial, 0, r.SigmaN2);
        return false;
      }
      if (x.sm1 > z(1) || x.sm2 > z(9)) {
        trace(TrialOutcome::Bending, 0, x.sm1 > z(1) ? x.sm1 : x.sm2);
        return false;
      }
      if (x.t1 > z(7) || x.t2 > z(15)) {
        trace(TrialOutcome::Shear, 0, x.t1 > z(7) ? x.t1 : x.t2);
        return false;
      }
    }
    ax[a] = x;
    if (y) {
      r.LambdaY = x.lambda;
      r.OmegaY = x.omega;
      r.LambdaB1Y = x.lb1;
      r.LambdaB2Y = x.lb2;
      r.KB1Y = x.kb1;
      r.KB2Y = x.kb2;
    } else {
      r.LambdaZ = x.lambda;
      r.OmegaZ = x.omega;
      r.LambdaB1Z = x.lb1;
      r.LambdaB2Z = x.lb2;
      r.KB1Z = x.kb1;
      r.KB2Z = x.kb2;
    }
  }
  return true;
}

// Steps 10 and 11: bending and edge stresses, shear.
void Design::bending() {
  const float dd = r.ResultD;
  struct Case {
    const LoadSums& s;
    float& sm_y;
    float sm_z;
    float sn;
    float &m, &t, &c;
    int zb, zt, zc;
  };
  Case cases[2] = {
      {rec.LoadSumH, ax[0].sm1, ax[1].sm1, r.SigmaN1, r.SigmaM1, r.SigmaT1, r.SigmaC1, 1, 2, 4},
      {rec.LoadSumHZ, ax[0].sm2, ax[1].sm2, r.SigmaN2, r.SigmaM2, r.SigmaT2, r.SigmaC2, 9, 10, 12},
  };
  for (int c = 0; c < (rec.UseHZ == 1 ? 2 : 1); ++c) {
    Case& k = cases[c];
    const bool n = Ird(k.s[0]) != 0;
    if (!n && (Ird(k.s[3]) != 0 || Ird(k.s[4]) != 0))
      Zl1chk(k.s, rec.SectionKind, rec.NetSection, k.sm_y, k.sm_z, r.InertiaNetY, r.InertiaNetZ, dd, k.m);
    if (n) {
      Zl1chk(k.s, rec.SectionKind, rec.NetSection, k.sm_y, k.sm_z, r.InertiaNetY, r.InertiaNetZ, dd, k.m);
      k.t = f(d(k.sn) + d(z(k.zt)) / z(k.zb) * k.m);
      k.c = f(d(k.sn) - d(z(k.zc)) / z(k.zb) * k.m);
    }
  }
  const auto tau = [](const LoadSums& s, float ty, float tz) {
    if (Ird(s[1]) != 0 && Ird(s[2]) != 0) return f(std::sqrt(d(ty) * ty + d(tz) * tz));
    return Ird(ty) != 0 ? ty : tz;
  };
  r.Tau1 = tau(rec.LoadSumH, ax[0].t1, ax[1].t1);
  r.Tau2 = tau(rec.LoadSumHZ, ax[0].t2, ax[1].t2);
}

// Step 12: stability of load case c (1 H, 2 HZ).
void Design::stability(int c, float& stab_axial, float& stab_bending) {
  const bool circle = rec.SectionKind == 2;
  const LoadSums& s = c == 1 ? rec.LoadSumH : rec.LoadSumHZ;
  const float sn = c == 1 ? r.SigmaN1 : r.SigmaN2;
  const float sm = c == 1 ? r.SigmaM1 : r.SigmaM2;
  float& sigma_s = c == 1 ? r.SigmaS1 : r.SigmaS2;
  float& zul_omega = c == 1 ? r.ZulOmega1 : r.ZulOmega2;
  const float zb = z(c == 1 ? 1 : 9), zc = z(c == 1 ? 4 : 12);
  if (Ird(sn) > 0 || (Ird(sn) == 0 && circle)) return;
  const float omega = std::max(r.OmegaY, r.OmegaZ);
  const float A = r.AreaA;
  const float N = std::fabs(s[0]);
  if (Ird(sm) == 0) {
    stab_axial = f(d(N) / A * omega * 10.0);
    sigma_s = stab_axial;
  } else {
    float m[2], mp[2];
    for (int a = 0; a < 2; ++a) {
      const float M = s[a == 0 ? 3 : 4];
      const float kb = c == 1 ? ax[a].kb1 : ax[a].kb2;
      const float wg = ax[a].wg;
      const bool raise = d(1.1f) * kb > 1.0;
      if (Ird(sn) == 0) {
        m[a] = f(d(M) / (d(kb) * wg) * d(909.0909f));
        if (raise) m[a] = f(d(m[a]) * kb * d(1.1f));
        mp[a] = m[a];
      } else {
        m[a] = f(d(M) / (d(zb) * kb * wg) * zc * d(909.0909f));
        if (raise) m[a] = f(d(m[a]) * kb * d(1.1f));
        mp[a] = f(d(m[a]) / zc * zb);
      }
    }
    if (circle && Ird(s[3]) != 0 && Ird(s[4]) != 0) {
      m[0] = m[1] = f(std::sqrt(d(m[0]) * m[0] + d(m[1]) * m[1]) / 2.0);
      mp[0] = mp[1] = f(std::sqrt(d(mp[0]) * mp[0] + d(mp[1]) * mp[1]) / 2.0);
    }
    stab_axial = f(d(omega) * N / A * 10.0);
    sigma_s = f(d(stab_axial) + std::fabs(m[0]) + std::fabs(m[1]));
    stab_bending = f(d(std::fabs(mp[0])) + std::fabs(mp[1]));
  }
  zul_omega = f(d(zc) / omega);
}

int Design::failing(float& value) const {
  const bool hz = rec.UseHZ == 1;
  const int n1 = Ird(r.SigmaN1), n2 = Ird(r.SigmaN2);
  struct Check {
    bool applies;
    float v;
    float limit;
  };
  const Check checks[12] = {
      {true, r.SigmaM1, z(1)},
      {true, r.SigmaT1, z(2)},
      {true, std::fabs(r.SigmaC1), z(4)},
      {n1 < 0, r.SigmaS1, z(4)},
      {n1 == 0, r.SigmaS1, z(1)},
      {true, std::fabs(r.Tau1), z(7)},
      {hz, r.SigmaM2, z(9)},
      {hz, r.SigmaT2, z(10)},
      {hz, std::fabs(r.SigmaC2), z(12)},
      {hz && n2 < 0, r.SigmaS2, z(12)},
      {hz && n2 == 0, r.SigmaS2, z(9)},
      {hz, std::fabs(r.Tau2), z(15)},
  };
  for (int i = 0; i < 12; ++i) {
    if (checks[i].applies && checks[i].v > checks[i].limit) {
      value = checks[i].v;
      return i + 1;
    }
  }
  return 0;
}

// Sides of the trial mapping (component 4: T2 = h, T3 = b; 5: T2 = b, T3 = h) back into the
// section; the growth mapping is the other way round.
void Design::put_back(bool trial_mapping) {
  const bool t2_is_h = (component == 4) == trial_mapping;
  (t2_is_h ? r.ResultH : r.ResultB) = T2;
  (t2_is_h ? r.ResultB : r.ResultH) = T3;
}

bool Design::grow() {
  if (rec.SectionKind == 2) {
    const float next = add(r.ResultD, kStep);
    if (next > kSideBound) return false;
    r.ResultD = next;
    return true;
  }
  if (r.OneSideGiven == 1) {
    float& side = missing_h ? r.ResultH : r.ResultB;
    const float next = add(side, kStep);
    if (next > kSideBound) return false;
    side = next;
    return true;
  }
  if (first_growth) {
    first_growth = false;
    Zl1www(rec.LoadSumH, rec.LoadSumHZ, rec.BucklingLengthY1, rec.BucklingLengthZ1, r.AdjustState, component,
           r.SideRatio);
    r.ResultB = r.ResultH = kStart;
    return true;
  }
  T2 = component == 4 ? r.ResultB : r.ResultH;
  T3 = component == 4 ? r.ResultH : r.ResultB;
  if (d(T3) / T2 < r.SideRatio) {
    T3 = add(T3, kStep);
  } else {
    T3 = T2;
    T2 = add(T2, kStep);
  }
  if (T2 > kSideBound || T3 > kSideBound) return false;
  put_back(false);
  return true;
}

// Preparation: the search values, the load sums with the taken-over loads, the positions.
std::int32_t prepare(Arb1Zlt1& rec, ColumnResult& res, LinkValues& links, KernelReport& report) {
  res.SearchStart = kStart;
  res.SearchStep = kStep;
  if (rec.UseHZ != 1) rec.LoadSumHZ.fill(0.0f);
  if (add_links(rec, links, report) != KERN_OK) return report.status;
  if (const char* bad = invalid_position(rec)) {
    report.field = bad;
    return report.status = KERN_RECORD;
  }
  return KERN_OK;
}

std::int32_t Design::material() {
  const float b_m = f(d(rec.SectionB) * d(0.01f));
  const float h_m = f(d(rec.SectionH) * d(0.01f));
  const float d_m = f(d(rec.SectionD) * d(0.01f));
  Zl1net(rec.NetSection, rec.NetByPercent, rec.SectionKind, rec.NetArea, rec.NetInertiaY, rec.NetInertiaZ, h_m, b_m,
         d_m, kPi);
  const std::int32_t mat = Zl1mat(rec.GradeNumber, rec.SectionKind, G, Gp, E, further, r.AllowStress,
                                  rec.FactorFlag, rec.GlobalFactor, rec.NetSection, rec.RenumberedFlag);
  if (mat != MAT_OK) {
    rep.material = mat;
    return rep.status = KERN_MATERIAL;
  }
  rec.SectionB = b_m;
  rec.SectionD = d_m;
  given_h = h_m;
  return KERN_OK;
}

std::int32_t Design::choose() {
  const float h = given_h;
  const bool rect = rec.SectionKind == 1;
  searching = rect ? (Ird(rec.SectionB) == 0 || Ird(h) == 0) : Ird(rec.SectionD) == 0;
  if (!searching) {
    r.ResultB = rec.SectionB;
    r.ResultH = h;
    r.ResultD = rec.SectionD;
    return KERN_OK;
  }
  r.SectionSearched = 1;
  if (rect && (Ird(rec.SectionB) != 0 || Ird(h) != 0)) {
    r.OneSideGiven = 1;
    missing_h = Ird(h) == 0;
    r.ResultB = missing_h ? rec.SectionB : sub(kStart, kStep);
    r.ResultH = missing_h ? sub(kStart, kStep) : h;
  } else {
    r.ResultB = r.ResultH = kStart;
    r.ResultD = sub(kStart, kStep);
  }
  // A tension that the grade cannot take at all: no section would ever do.
  const LoadSums& s1 = rec.LoadSumH;
  const LoadSums& s2 = rec.LoadSumHZ;
  if ((s1[0] > 0.0f && !(z(2) > 0.0f)) || (rec.UseHZ == 1 && s2[0] > 0.0f && !(z(10) > 0.0f))) {
    trace(TrialOutcome::Bound);
    return rep.status = KERN_BOUND;
  }
  grow();
  return KERN_OK;
}

std::int32_t Design::search(float& StabAxial1, float& StabBending1, float& StabAxial2, float& StabBending2) {
  for (long step = 0;; ++step) {
    if (step >= kMaxSteps) {
      trace(TrialOutcome::Bound);
      return rep.status = KERN_BOUND;
    }
    const bool computed = axes();
    float value = 0;
    int fail = 0;
    if (computed) {
      bending();
      float sa2 = 0, sb2 = 0;
      stability(1, StabAxial1, StabBending1);
      if (rec.UseHZ == 1) stability(2, sa2, sb2);
      StabAxial2 = sa2;
      StabBending2 = sb2;
      if (!searching) break;
      fail = failing(value);
      trace(fail ? TrialOutcome::Failed : TrialOutcome::Passed, fail, value, r.AreaA);
    }
    if (!computed || fail) {
      if (next_after_failure(computed) != KERN_OK) return rep.status;
      continue;
    }
    if (kept_after_success()) break;
  }
  return KERN_OK;
}

std::int32_t Design::next_after_failure(bool computed) {
  // A section rejected at once by the quick checks always grows (also a slender trial
  // of the adjustment: it grows from the trial, it is not undone). Only a section that
  // fails the acceptance goes by the adjustment state: grow, widen the trial, or take
  // back the section saved before the trial.
  if (!computed || r.AdjustState < kAdjustTrialAdopted) {
    if (!grow()) {
      trace(TrialOutcome::Bound);
      return rep.status = KERN_BOUND;
    }
  } else if (r.AdjustState == kAdjustRatioLimit) {
    T3 = add(T3, kStep);
    if (T3 > kSideBound) {
      trace(TrialOutcome::Bound);
      return rep.status = KERN_BOUND;
    }
    put_back(true);
  } else {
    T2 = saved2;
    T3 = saved3;
    r.AdjustState = kAdjustRestored;
    put_back(true);
  }
  return KERN_OK;
}

bool Design::kept_after_success() {
  if (r.AdjustState == kAdjustNone || r.AdjustState > kAdjustTrialAdopted) return true;
  T2 = component == 4 ? r.ResultH : r.ResultB;
  T3 = component == 4 ? r.ResultB : r.ResultH;
  const float t2 = add(T2, kStep), t3 = sub(T3, kStep);
  const float trial_area = f(d(t2) * t3 * 10000.0);
  if (t2 > kSideBound || !(t3 > 0.005f)) {
    trace(TrialOutcome::TrialBound, 0, 0, trial_area);
    return true;
  }
  const float trial_ratio = f(d(t2) / t3);
  if (!(trial_area < r.AreaA)) {
    trace(TrialOutcome::TrialLarger, 0, 0, trial_area, trial_ratio);
    return true;
  }
  saved2 = T2;
  saved3 = T3;
  T2 = t2;
  T3 = t3;
  if (d(T2) / T3 <= r.SideRatio) {
    r.AdjustState = kAdjustTrialAdopted;
  } else {
    r.AdjustState = kAdjustRatioLimit;
    T2 = saved2;
    T3 = saved3;
  }
  trace(r.AdjustState == kAdjustRatioLimit ? TrialOutcome::TrialRatio : TrialOutcome::TrialAdopted, 0, 0, trial_area, trial_ratio);
  put_back(true);
  return false;
}

bool Design::deflection(float moment, std::int32_t support, std::int32_t shape, float pos, float I, float& out,
                        const char* name) {
  if (Ird(moment) == 0) return true;
  const float l = rec.ColumnLength;
  float k = 0;
  if (Zl1k(support, shape, pos, l, k) != COEF_OK) {
    rep.field = name;
    return false;
  }
  out = zl1_deflection(moment, k, E, I, l);
  return true;
}

std::int32_t Design::deflections() {
  bool good = true;
  if (rec.DeflectionH == 1) {
    good = deflection(rec.LoadSumH[3], rec.SupportCaseY, rec.LoadShapeY1, rec.LoadPosY1, r.InertiaY, r.Deflection1Y,
                      "LoadPosY1") &&
           deflection(rec.LoadSumH[4], rec.SupportCaseZ, rec.LoadShapeZ1, rec.LoadPosZ1, r.InertiaZ, r.Deflection1Z,
                      "LoadPosZ1");
    r.Deflection1 = f(std::sqrt(d(r.Deflection1Y) * r.Deflection1Y + d(r.Deflection1Z) * r.Deflection1Z));
  }
  if (good && rec.UseHZ == 1 && rec.DeflectionHZ == 1) {
    good = deflection(rec.LoadSumHZ[3], rec.SupportCaseY, rec.LoadShapeY2, rec.LoadPosY2, r.InertiaY, r.Deflection2Y,
                      "LoadPosY2") &&
           deflection(rec.LoadSumHZ[4], rec.SupportCaseZ, rec.LoadShapeZ2, rec.LoadPosZ2, r.InertiaZ, r.Deflection2Z,
                      "LoadPosZ2");
    r.Deflection2 = f(std::sqrt(d(r.Deflection2Y) * r.Deflection2Y + d(r.Deflection2Z) * r.Deflection2Z));
  }
  if (!good) return rep.status = KERN_RECORD;
  return KERN_OK;
}

}  // namespace

std::int32_t Zl1kern(Arb1Zlt1& rec, ColumnResult& res, LinkValues& links, float& StabAxial1, float& StabBending1,
                     float& StabAxial2, float& StabBending2, KernelReport& report) {
  res = ColumnResult{};
  StabAxial1 = StabBending1 = StabAxial2 = StabBending2 = 0.0f;
  report.status = KERN_OK;
  report.field = "";
  report.trace.clear();

  if (const char* bad = invalid_field(rec)) {
    report.field = bad;
    return report.status = KERN_RECORD;
  }
  if (prepare(rec, res, links, report) != KERN_OK) return report.status;

  Design w(rec, res, report);
  if (w.material() != KERN_OK) return report.status;
  if (w.choose() != KERN_OK) return report.status;
  if (w.search(StabAxial1, StabBending1, StabAxial2, StabBending2) != KERN_OK) return report.status;
  return w.deflections();
}

}  // namespace tes
