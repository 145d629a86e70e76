// BOKAIF: the geometry section of the input listing, the values of GEO in the listing's
// length unit (JOBR(5) metres a unit, format variant f = JOBI(5)), with the line writers
// Bokaif1 (one value) and Bokaif2 (two values). Masks 202 to 207 and 210 of BOKAAUS.MSK.
#include <cstdint>
#include <limits>

#include "foundation/detail/boka3.h"
#include "foundation/detail/bokaa_lines.h"
#include "framework/project/listing.h"
#include "framework/screen/masks.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace tes {

namespace {

using boka_listing::Lines;
using boka_listing::record;
using boka_listing::text_number;

// GEO(i) in the listing's unit. A unit of 0 has no values in it: the largest real stands
// for them, which no format of the mask holds, so that the fields show asterisks.
float in_unit(long i) {
  const float unit = fundih.JOBR(5);
  if (unit == 0.0f) return std::numeric_limits<float>::max();
  return static_cast<float>(double(bokgeo.GEO(i)) / unit);
}

}  // namespace

void Bokaif2(std::int32_t format, std::int32_t label, std::int32_t i, std::int32_t j) {
  const Lines l;
  const rt::Chars<80> text = msktxt(label);
  l.write(format, {rt::val(text.view()), rt::val(in_unit(i)), rt::val(in_unit(j))});
  l.print();
}

void Bokaif1(std::int32_t format, std::int32_t label, std::int32_t i) {
  const Lines l;
  const rt::Chars<80> text = msktxt(label);
  l.write(format, {rt::val(text.view()), rt::val(in_unit(i))});
  l.print();
}

void BOKAIF() {
  const Lines l;
  std::int32_t status = 0;
  const std::int32_t f = fundih.JOBI(5), type = fundih.JOBI(1);
  const auto& J = fundih.JOBI;
  const auto n = [](std::int64_t k) { return text_number(k); };
  l.mask(210);
  Txtsch(0);
  record(9, 6, status);
  l.mask(202);
  l.mask(203);
  if (type == 1 || type == 5) {
    Lines::heading(1);
    Txtsch(n(std::int64_t(J(37)) + 2));
  } else {
    Lines::heading(2);
    Txtsch(n(std::int64_t(J(4)) + 4));
  }
  Txtsch(0);
  record(13, 0, status);
  l.mask(210);
  Lines::heading(3);
  Txtsch(4);
  l.mask(205);
  Txtsch(n(std::int64_t(f) + 1));
  Txtsch(0);
  record(14, 0, status);

  const std::int32_t f16 = n(std::int64_t(f) + 16), f19 = n(std::int64_t(f) + 19);
  const std::int32_t F = f == 1 ? 1 : n(std::int64_t(f) + 21);
  const std::int32_t f4 = n(std::int64_t(f) + 4), f3 = n(std::int64_t(f) + 3), f9 = n(std::int64_t(f) + 9);
  const bool pocket = type == 2, block = type == 3 || type == 4;
  // Mask 205: the column, the plate, the pocket's plan values.
  if (J(37) == 1) Bokaif2(f16, 5, 5, 7);
  else Bokaif1(f19, 6, 5);
  Bokaif2(F, 7, 1, 2);
  Bokaif2(F, 8, 4, 6);
  if (pocket) {
    Bokaif2(f16, 11, 24, 23);
    Bokaif2(f16, 12, 28, 27);
    Bokaif2(f16, 13, 22, 21);
    l.mask(206);
    Bokaif1(f4, 1, 20);
    Bokaif1(f4, 2, 19);
    Bokaif1(f4, 3, 35);
  }
  if (block) {
    Bokaif2(f16, 14, 38, 37);
    Bokaif2(f16, 15, 39, 16);
    if (type == 3) Bokaif2(f16, 16, 52, 53);
    else Bokaif2(f16, 16, 54, 55);
    l.mask(206);
    Bokaif1(f4, 1, 20);
    Bokaif1(f4, 3, 35);
  }
  // Mask 206: the height; mask 207 the sloped top; 206 again the remaining values.
  if (!pocket && !block) l.mask(206);
  Bokaif1(f4, 4, 3);
  if (J(38) == 1) {
    Txtsch(0);
    l.mask(207);
    Lines::heading(1);
    Bokaif2(f3, 2, 12, 13);
    Bokaif1(f9, 3, 10);
    l.mask(206);
  }
  Bokaif1(f4, 13, 9);
  Bokaif1(f4, 14, 57);
  Bokaif1(f4, 15, 8);
  if (type == 2 || block) Bokaif1(f4, 16, 36);
  record(15, 0, status);
}

}  // namespace tes
