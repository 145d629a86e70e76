// FUNB9: the heading block of the design listing: footing kind and formwork, the position the
// values came from, materials, pocket dimensions and footing dimensions.
#include <array>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/frame/design_listing.h"
#include "foundation/frame/listing_out.h"
#include "framework/project/listing.h"

namespace tes {

namespace {

using listing_out::field;
using listing_out::put;

constexpr std::int32_t kSteelUnit = 17;
constexpr std::string_view kBlank = "('           ')";
// The labels go into fixed columns of 22 characters, so the values of both halves line up down the
// listing.
constexpr std::string_view kPair = "(4X,A22,F10.2,5X,A22,F10.2)";
constexpr std::string_view kSingle = "(4X,A32,F10.3)";

void pair(std::int32_t unit, std::string_view l, float lv, std::string_view r, float rv) {
  put(unit, kPair, {field(l, 22), lv, field(r, 22), rv});
}
void single(std::int32_t unit, std::string_view label, float v) { put(unit, kSingle, {field(label, 32), v}); }

// The pocket dimensions of every kind but the single footing.
void pocket(std::int32_t unit, const CalcRecord& BGV) {
  const float kind = BGV(18);
  put(unit, "('    KOECHERABMESSUNGEN')");
  put(unit, kBlank);
  pair(unit, "KOECHERHOEHE    DK   M", BGV(19), "KOECHERTIEFE    KT   M", BGV(20));
  // From 2.5 upwards the pocket has separate widths at top and bottom; below that one width per
  // direction is printed. The fourth width comes from BGV(16), outside the run 37 to 39.
  if (kind >= 2.5f) {
    pair(unit, "KOECHERWEITE OB/WZ   M", BGV(37), "KOECHERWEITE OB/WY   M", BGV(38));
    pair(unit, "KOECHERWEITE UN/WZ   M", BGV(39), "KOECHERWEITE UN/WY   M", BGV(16));
  } else {
    pair(unit, "KOECHERBREITE  BKZ   M", BGV(21), "KOECHERBREITE  BKY   M", BGV(22));
  }
  put(unit, kBlank);
  std::int32_t none = 0;
  Zeilzn(9, 15, none, 1, " ");
  put(unit, "(41X,A,2X,A,2X,A,2X,A)",
      {std::string("SEITE 1"), std::string("SEITE 2"), std::string("SEITE 3"), std::string("SEITE 4")});
  put(unit, "(42X,'(M)',3(6X,'(M)'))");
  put(unit, "(4X,76('-'))");
  constexpr std::string_view kSides = "(4X,A30,4X,F8.3,1X,F8.3,1X,F8.3,1X,F8.3)";
  // Prints four consecutive values, one for each side: first = 23 reads BGV(23) to BGV(26).
  auto sides = [&](std::string_view label, long first) {
    put(unit, kSides, {std::string(label), BGV(first), BGV(first + 1), BGV(first + 2), BGV(first + 3)});
  };
  // The wall rows are left out above 2.5; the distance between column and wall is printed for all
  // kinds that get here.
  if (kind <= 2.5f) {
    sides("WANDUNG OBEN", 23);
    sides("WANDUNG UNTEN", 27);
  }
  sides("ABST.STUETZE WANDUNG OBEN", 31);
  single(unit, "BETONDECKUNG KOECHER         M", BGV(36));
  put(unit, kBlank);
}

}  // namespace

// Prints from top to bottom in a fixed order. The status comes from reading the steel table and is
// handed to the caller, but the listing is still printed in full when it is not 0.
void FUNB9(std::int32_t& status, std::int32_t unit, const DesignArray& BV, std::string_view name1,
           const CalcRecord& BGV, std::string_view name2) {
  status = 0;
  std::array<rt::Chars<16>, 10> steel{};
  std::array<std::int32_t, 20> values{};
  Zstala(kSteelUnit, 6, 3, status, steel, values);

  std::int32_t none = 0;
  Zeilzn(28, 5, none, 1, " ");
  put(unit, kBlank);

  const float kind = BGV(18);
  // Both words are padded to 7 characters to fill the A7 field of the heading.
  const std::string surface = BGV(45) == 1.0f ? " RAUHE " : " GLATTE";
  constexpr std::string_view kForm = "(4X,A34,A7,1X,A8)";
  if (kind == 2.0f)
    put(unit, kForm, {field(" K O E C H E R F U N D A M E N T -", 34), surface, std::string("SCHALUNG")});
  else if (kind == 3.0f)
    put(unit, kForm, {field(" B L O C K F U N D A M E N T -    ", 34), surface, std::string("SCHALUNG")});
  else if (kind == 4.0f)
    put(unit, kForm, {field("BLOCKFUNDAMENT N. HEFT 326 DAfStb-", 34), surface, std::string("SCHALUNG")});
  else if (kind == 5.0f)
    put(unit, kForm, {field(" EINZELFUNDAMENT (ANSCHLUSSBEW. N. HEFT 326)", 34), std::string(7, ' '),
                      std::string("SCHALUNG")});
  else
    put(unit, "('    ',A34)", {field("   E I N Z E L F U N D A M E N T", 34)});

  put(unit, kBlank);
  put(unit, "('    ',A52,A16)",
      {std::string("Geometrie.- und As-Werte wurden \x81" "bernommen aus POS. "), field(name1, 16)});
  put(unit, kBlank);
  put(unit, "('    BAUSTOFFE')");
  put(unit, kBlank);
  const std::int32_t grade = num::nint(BV(93));
  // The grade counts from 1, so grade 3 takes steel[2]. A value outside 1 to 10 prints blanks
  // instead of reading past the table.
  const std::string steel_name = grade >= 1 && grade <= 10 ? std::string(steel[static_cast<std::size_t>(grade - 1)].view())
                                                           : std::string(16, ' ');
  put(unit, "('    BETON:  B',I3,16X,'STAHL: BSt ',A)", {num::itrunc(BV(95)), steel_name});
  put(unit, kBlank);
  put(unit, "(4X,'ABMESSUNGEN FUER DEN BEWEHRUNGSPLAN')");
  put(unit, kBlank);

  // Tests for exactly 1, so kind 5 also gets the pocket block.
  if (kind != 1.0f) pocket(unit, BGV);

  // Z is printed on the left and Y on the right. Z here is the direction FUNB51 calls y (BGV(7) is
  // its BY), and Y is its x (BGV(5) is its BX).
  pair(unit, "STUETZENBREITE  CZ   M", BGV(7), "STUETZENBREITE  CY   M", BGV(5));
  pair(unit, "AUFSTANDSBREITE AZ   M", BGV(13), "AUFSTANDSBREITE AY   M", BGV(12));
  pair(unit, "FUNDAMENTBREITE BZ   M", BGV(2), "FUNDAMENTBREITE BY   M", BGV(1));
  pair(unit, "TEILLAENGE     A1Z   M", BGV(6), "TEILLAENGE     A1Y   M", BGV(4));

  put(unit, "(4X,'FUNDAMENTHOEHE',13X,'LINKS',5X,A,9X,'RECHTS')", {field("UNTER STUETZE", 16)});
  put(unit, "(33X,'M',14X,'M',21X,'M')");
  // Left, under the column, right: the middle value BGV(3) is the height FUNB51 uses for its bars.
  put(unit, "(27X,F9.2,6X,F9.2,13X,F9.2)", {BGV(10), BGV(3), BGV(11)});
  put(unit, kBlank);

  single(unit, "BETONDECKUNG FUND. C1        M", BGV(8));
  // Levels and thicknesses alternate in the record: 40 and 41 belong to the left slab, 42 and 43
  // to the right one.
  if (kind == 1.0f) {
    single(unit, "KOTE OK.-BODENPLATTE LINKS", BGV(40));
    single(unit, "KOTE OK.-BODENPLATTE RECHTS", BGV(42));
    single(unit, "DICKE DER BODENPLATTE D1/LI  M", BGV(41));
    single(unit, "DICKE DER BODENPLATTE D1/RE  M", BGV(43));
  }
  single(unit, "KOTE UK.-FUNDAMENT", BGV(14));
  single(unit, "SAUBERKEITSSCHICHT D2        M", BGV(9));
  // A negative value means no starter bars, as in FUNB51, so the line is dropped; 0 is a valid
  // length and is printed.
  if (kind == 1.0f && BGV(44) >= 0.0f) single(unit, "DELTA L - ANSCHLUSSEISEN     M", BGV(44));

  // The record holds floats, and the I10 field needs an integer, hence the truncation.
  put(unit, "(4X,A32,I10)", {field("ANZAHL DER AUSFUEHRUNGEN", 32), num::itrunc(BGV(15))});
  put(unit, "('    POS.-STUETZE:      ',A)", {field(name2, 16)});
  // The limits select kinds 1 and 5, the two for which FUNB51 lays out starter bars and uses this
  // cover.
  if (kind <= 1.5f || kind >= 4.5f) single(unit, "BETONDECKUNG STUE. C2        M", BGV(17));
  put(unit, kBlank);
}

}  // namespace tes
