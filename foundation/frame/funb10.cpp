// FUNB10: the table of required reinforcement of the design listing: per zone and direction,
// the total shear reinforcement and, for pocket and block footings, the pocket's part.
#include <string>

#include "foundation/frame/design_listing.h"
#include "foundation/frame/listing_out.h"
#include "framework/screen/screen.h"
#include "rt/units.h"

namespace tes {

namespace {

using listing_out::field;
using listing_out::put;

// Prints the reinforcement table from BV through fixed Fortran formats. Eight zone rows and the
// total shear line come first, addressed relative to q; the footing kind in BGV(18) then decides
// which pocket table follows, if one does. The pocket values sit at fixed places, BV(50) to
// BV(56), and do not move with q.
constexpr std::string_view kBlank = "('                 ')";
constexpr std::string_view kZone = "(4X,A20,2X,F7.2,4X,F7.3,5X,F7.2,5X,F7.3)";

void heads(std::int32_t unit, std::string_view fmt, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) put(unit, fmt, {field(t, 80)});
}

}  // namespace

void FUNB10(std::int32_t unit, std::int32_t q, const DesignArray& BV, const CalcRecord& BGV) {
  put(unit, kBlank);
  heads(unit, "(26X,A)",
        {"AUSGABE DER FUNDAMENTBEWEHRUNG", "       PARALLEL Z              PARALLEL Y",
         "Bewehrung  Bereichsbr.  Bewehrung  Bereichsbr.", "  cm2/m        m          cm2/m        m"});
  Fnw(5, 6, 20, "Bewehrungsbereich  1");
  for (std::int32_t k = 1; k <= 8; ++k) {
    const std::string label = "Bewehrungsbereich  " + std::to_string(k);
    // Amounts and widths lie in separate blocks of eight, the widths first, while the row prints
    // the amount first. With q = 57, zone 1 shows BV(66), BV(58), BV(82) and BV(74).
    put(unit, kZone, {label, BV(q + 8 + k), BV(q + k), BV(q + 24 + k), BV(q + 16 + k)});
  }
  put(unit, kBlank);
  put(unit, kZone, {std::string("Gesamtschubbewehrung"), BV(q + 33)});
  put(unit, kBlank);

  // Half values as limits keep the choice clear of rounding in a stored whole number: kind 4 gets
  // the first table, 2 and 3 the second, 1 neither.
  const float kind = BGV(18);
  if (kind >= 3.5f) {
    // The literal is split after \x99 because a hex escape swallows all hex digits that follow,
    // and the next letter, C, is one.
    heads(unit, "(20X,A)",
          {"AUSGABE DER K\x99" "CHERBEWEHRUNG nach Heft 326", "Bewehrung    PARALLEL Z          PARALLEL Y",
           "                cm2                 cm2"});
    struct Row {
      std::string_view left;
      long lv;
      std::string_view right;
      long rv;
    };
    for (const Row& r : {Row{"As Momentenanteil hinten", 50, "links", 54}, Row{"As Momentenanteil vorne", 51, "rechts", 55},
                         Row{"Erf. Verlegebreite B2z   m", 52, "B2y  m", 56}}) {
      std::string text(80, ' ');
      float lv = BV(r.lv), rv = BV(r.rv);
      std::string left(r.left), right(r.right);
      const rt::Item items[] = {rt::item(rt::CharsRef(left)), rt::item(lv), rt::item(rt::CharsRef(right)),
                                rt::item(rv)};
      // The format fills 26 + 2 + 7 + 5 + 6 + 2 + 7 = 55 columns, well within the 80 of text.
      rt::write_internal(rt::CharsRef(text), "(A26,2X,F7.2,5X,A6,2X,F7.2)", items);
      put(unit, "(4X,A)", {text});
    }
    put(unit, kBlank);
  } else if (kind > 1.5f) {
    heads(unit, "(26X,A)",
          {"AUSGABE DER K\x99" "CHERBEWEHRUNG", "Bewehrung    PARALLEL Z      PARALLEL Y",
           "                 cm2            cm2"});
    constexpr std::string_view kRing = "(4X,A30,2X,F7.2,5X,F7.3)";
    put(unit, kRing, {std::string("Erf. As-Ringbewehr. oben"), BV(50), BV(54)});
    put(unit, kRing, {std::string("Erf. As-Ringbewehr. unten"), BV(51), BV(55)});
    put(unit, kRing, {std::string("Erf. Verlegebreite B2 in m"), BV(52), BV(56)});
    put(unit, kBlank);
  }
}

}  // namespace tes
