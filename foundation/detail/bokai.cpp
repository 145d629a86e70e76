// BOKAI: the input listing of the detailing program: the stored job read again, the
// position header, the general data (name, project, materials), the geometry (BOKAIF),
// the starter bars of single footings, the zone table of the required reinforcement and
// the closing values. Texts and formats are those of BOKAAUS.MSK, masks 1, 100 to 130.
#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/detail/ausw_pos.h"
#include "foundation/detail/boka3.h"
#include "foundation/detail/bokaa_lines.h"
#include "foundation/frame/build_up.h"
#include "foundation/frame/job_file.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/screen/masks.h"
#include "incl/boka_inc.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"
#include "timber/common/ird.h"

namespace tes {

namespace {

using boka_listing::Lines;
using boka_listing::record;
using boka_listing::section_head;
using boka_listing::text_number;

constexpr std::int32_t kJobUnit = 18;  // the unit the job is read again on

std::int32_t round_bv(long k) { return num::nint(boka.BV(k)); }

// Name, project and materials (mask 100).
void general(const Lines& l) {
  l.mask(100);
  const auto& J = fundih.JOBI;
  if (J(51) == 0) {
    Lines::heading(text_number(std::int64_t(J(55)) + 1));
    l.write(14, {rt::val(boka.POSNAM.view())});
    l.print();
    rt::Chars<37> project;
    std::int32_t length = 0;
    Auswnm(project, boka.POSFLG.view()[0], boka.PLW4, length);
    l.write(18, {rt::val(project.view())});
    l.print();
    Txtsch(0);
  }
  Lines::heading(15);
  const rt::Chars<80> concrete = msktxt(text_number(std::int64_t(J(2)) + 5));
  // Steel index 0 names no steel: its line would be that of concrete 5.
  const rt::Chars<80> steel = J(3) == 0 ? rt::Chars<80>() : msktxt(text_number(std::int64_t(J(3)) + 10));
  l.write(16, {rt::val(concrete.view())});
  l.print();
  l.write(17, {rt::val(steel.view())});
  l.print();
}

// The starter bars of a single footing (mask 110).
void starter_bars(const Lines& l, std::int32_t& status) {
  l.mask(110);
  section_head(6, status);
  const auto& J = fundih.JOBI;
  const auto& BV = boka.BV;
  if (J(83) == 0) {
    Txtsch(14);
  } else if (J(83) == 1) {
    Txtsch(13);
  } else if (J(83) == 2) {
    for (std::int32_t k = 1; k <= 4; ++k) {
      l.text(14 + k);
      const bool set = (J(84) & (1 << k)) != 0, later = (J(84) & (1 << (k + 4))) != 0;
      l.put_text(41, 80, set ? 19 : 20);
      l.print();
      if (!set && later) Txtsch(23);
    }
  }
  l.text(text_number(std::int64_t(round_bv(28)) + 2));
  if (Ird(BV(33)) == 1) l.write(4, 29, 80, {rt::val(round_bv(33))});
  else l.put_text(29, 80, 5);
  l.print();
  if (round_bv(28) == 1) {
    if (round_bv(27) == 1) l.write(6, {rt::val(round_bv(29))});
    else l.write(7, {rt::val(BV(29))});
    l.print();
  } else {
    if (round_bv(27) == 1) {
      l.write(8, {rt::val(round_bv(30))});
      l.print();
      l.write(9, {rt::val(round_bv(31))});
    } else {
      l.write(10, {rt::val(BV(30))});
      l.print();
      l.write(11, {rt::val(BV(31))});
    }
    l.print();
  }
  l.write(12, {rt::val(round_bv(34)), rt::val(round_bv(35))});
  l.print();
  l.write(21, {rt::val(bokgeo.GEO(44))});
  l.print();
  const float cover = num::store(double(bokgeo.GEO(17)) * 100.0);
  l.write(22, {rt::val(cover)});
  l.print();
}

// The zone table and the pocket values (mask 120).
void zones(const Lines& l, std::int32_t& status) {
  l.mask(120);
  section_head(7, status);
  record(13, 0, status);
  Txtsc2(2, 4);
  Txtsch(0);
  record(14, 0, status);
  const auto& J = fundih.JOBI;
  const auto& BV = boka.BV;
  // The half of a row that a kind of side lists: 3 only the zones 3, 4 and 6, 4 only zone 4.
  const auto blanked = [](std::int32_t side, long i) {
    return (side == 3 && i != 3 && i != 4 && i != 6) || (side == 4 && i != 4);
  };
  float sAB = 0, sB = 0, sCD = 0, sD = 0;
  for (long i = 1; i <= 8; ++i) {
    const float A = BV(81 + i), B = BV(73 + i), C = BV(65 + i), D = BV(57 + i);
    const float AB = num::store(double(A) * B), CD = num::store(double(C) * D);
    sAB = num::store(double(sAB) + AB), sB = num::store(double(sB) + B);
    sCD = num::store(double(sCD) + CD), sD = num::store(double(sD) + D);
    l.write(6, {rt::val(A), rt::val(AB), rt::val(B), rt::val(C), rt::val(CD), rt::val(D)});
    const bool left = blanked(J(59), i), right = blanked(J(63), i);
    if (left) l.blank(1, 30);
    if (right) l.blank(31, 66);
    if (i == 4) {
      const float A2 = num::store(2.0 * A * B), B2 = num::store(2.0 * B);
      const float C2 = num::store(2.0 * C * D), D2 = num::store(2.0 * D);
      if (J(59) == 3 || J(59) == 4)
        l.write(18, 1, 25, {rt::val(A), rt::val(A2), rt::val(B2)});
      if (J(63) == 3 || J(63) == 4)
        l.write(18, 32, 56, {rt::val(C), rt::val(C2), rt::val(D2)});
    }
    if (!(left && right)) l.print();
  }
  if (!(J(59) == 4 && J(63) == 4)) {
    record(9, 2, status);
    Txtsch(17);
    l.write(8, {rt::val(sAB), rt::val(sB), rt::val(sCD), rt::val(sD)});
    l.print();
  }
  record(15, 0, status);
  if (Ird(BV(90)) == 1) {
    Txtsch(0);
    l.write(9, {rt::val(BV(90))});
    l.print();
  }
  const std::int32_t type = J(1);
  if (type == 2 || type == 3 || type == 4) {
    Txtsch(0);
    record(9, type == 4 ? 5 : 6, status);
    Txtsc2(10, 11);
    Txtsch(0);
    const std::int32_t n = type == 4 ? 14 : 11;
    for (std::int32_t k = 1; k <= 3; ++k) {
      if (type == 4 && k == 3) break;
      if (type == 2 && J(4) == 1 && k == 2) continue;
      l.write(n + k, {rt::val(BV(53 + k)), rt::val(BV(49 + k))});
      l.print();
    }
  }
}

// The closing values (mask 130): the number of executions written with as many digits as
// it has into characters 24 on.
void closing(const Lines& l, std::int32_t& status) {
  l.mask(130);
  section_head(6, status);
  const auto& BV = boka.BV;
  l.write(2, {rt::val(BV(103))});
  const std::int32_t count = round_bv(102);
  const int digits = count < 10 ? 1 : count < 100 ? 2 : count < 1000 ? 3 : count < 10000 ? 4 : 0;
  if (digits != 0) l.put_value(24, 23 + digits, "(i" + std::to_string(digits) + ")", rt::val(count));
  l.print();
  l.write(3, {rt::val(BV(107)), rt::val(BV(108))});
  l.print();
  Txtsch(text_number(std::int64_t(round_bv(105)) + 3));
  Txtsch(text_number(std::int64_t(round_bv(106)) + 7));
}

}  // namespace

void BOKAI(std::int32_t& status, std::int32_t unit) {
  (void)unit;  // the listing unit is the current one of the listing writers
  // The stored job, so that the listing shows what the design used.
  Openan(kJobUnit, status, 5, "ARB18", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, kWorkSlot);
  BKML(kJobUnit);
  std::int32_t st = 0;
  Closan(kJobUnit, st);

  const Lines l;
  l.mask(1);
  const rt::Chars<80> title = msktxt(text_number(fundih.JOBI(1)));
  Potxa(status, 10, 1, mskpar(4), title.view());
  record(26, 0, status);
  general(l);
  BOKAIF();
  const std::int32_t type = fundih.JOBI(1);
  if (type == 1 || type == 5) starter_bars(l, status);
  zones(l, status);
  closing(l, status);
}

}  // namespace tes
