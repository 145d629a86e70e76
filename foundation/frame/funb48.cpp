// FUNB48: the design listing of a footing: the heading block, the design switches, the table
// of required reinforcement and, for single footings, the starter-bar settings.
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/frame/design_listing.h"
#include "foundation/frame/listing_out.h"
#include "foundation/frame/word_files.h"
#include "framework/project/listing.h"
#include "framework/screen/screen.h"

namespace tes {

namespace {

using listing_out::field;
using listing_out::put;

// Writes the design listing from top to bottom: the block of FUNB9, the reinforcement switches,
// the table of FUNB10 and, depending on the kind in BGV(18), the starter-bar settings. Order of
// calls is order on paper, since each step appends to the same unit. Only FUNB9 is handed status,
// and printing goes on whatever it reports.
constexpr std::string_view kBlank = "('           ')";
constexpr std::string_view kValue = "(4X,A32,A5,':',I5)";
constexpr std::string_view kAmount = "(4X,A32,A5,':',F8.2)";

// The label is 37 wide, the 32 + 5 of kValue and kAmount, so that the colons of all three line up.
void yes_no(std::int32_t unit, std::string_view label, float v) {
  put(unit, "(4X,A37,':',1X,A6)", {field(label, 37), field(v != 0.0f ? "JA" : "NEIN", 6)});
}

// The starter-bar settings of single footings.
void starter_bars(std::int32_t unit, DesignArray BV) {
  put(unit, "('    ANSCHLUSSBEWEHRUNG')");
  put(unit, kBlank);
  yes_no(unit, "BEWEHRUNG UMLAUFEND", BV(27));
  yes_no(unit, "EINGABE DURCHMESSER", BV(32));
  put(unit, kBlank);

  // The sum of the switches is taken as its whole part: 1, 1, 0.1, 0 counts as 2.
  if (num::itrunc(double(BV(36)) + BV(37) + BV(38) + BV(39)) <= 2)
    for (long i = 36; i <= 39; ++i)
      if (BV(i) == 1.0f) BV(i) = 0.0f;
  // Comes after the clearing above: with a whole sum of 2 or less no switch is still 1, so all
  // four sides print ZUG.
  for (std::int32_t i = 1; i <= 4; ++i)
    put(unit, BV(35 + i) == 1.0f ? "(1H ,'    SEITE ',I1,'  DRUCK')" : "(1H ,'    SEITE ',I1,'  ZUG')", {i});
  put(unit, kBlank);

  if (BV(26) == 0.0f) {
    put(unit, "('    ZUGSTOSS')");
  } else {
    put(unit, "('    DRUCKSTOSS')");
    put(unit, BV(40) == 1.0f ? "('    TEILSTOSS')" : "('    VOLLSTOSS')");
  }
  put(unit, kBlank);

  if (BV(32) != 0.0f) {
    put(unit, kValue, {field("STABDURCHMESSER", 32), std::string("(MM)"), num::itrunc(BV(33))});
    put(unit, kBlank);
  }

  // One switch decides both the wording and the unit of the amounts below; a count has no unit,
  // and five blanks hold its column.
  const bool count = num::nint(BV(27)) == 1;
  const std::string word = count ? "ANZAHL" : "STAHLQUERSCHNITT";
  const std::string per = count ? std::string(5, ' ') : std::string("(CM2)");
  // Either one total from BV(29), or one amount for each pair of opposite sides from BV(30) and
  // BV(31).
  if (BV(28) != 0.0f) {
    put(unit, kAmount, {field(word + "(GESAMT)", 32), per, BV(29)});
  } else {
    put(unit, kAmount, {field(word + " SEITE 1 BZW.3", 32), per, BV(30)});
    put(unit, kAmount, {field(word + " SEITE 2 BZW.4", 32), per, BV(31)});
  }
  put(unit, kBlank);

  put(unit, kValue, {field("BUEGELDURCHMESSER", 32), std::string("(MM)"), num::itrunc(BV(34))});
  put(unit, kValue, {field("ANZAHL DER BUEGEL", 32), std::string(5, ' '), num::itrunc(BV(35))});
  put(unit, kBlank);
}

}  // namespace

void FUNB48(std::int32_t& status, std::int32_t unit, const DesignArray& BV, std::string_view name1,
            const CalcRecord& BGV, std::string_view name2) {
  Eas();
  Fnw(37, 12, 6, "LISTEN");
  std::int32_t none = 0;
  Zeilzn(28, 5, none, 1, " ");
  FUNB9(status, unit, BV, name1, BGV, name2);

  for (int i = 0; i < 4; ++i) put(unit, kBlank);
  put(unit, "('    FUNDAMENTBEWEHRUNG')");
  put(unit, kBlank);

  yes_no(unit, "BEWEHRUNGSEINGABE", BV(42));
  if (BV(42) != 1.0f) {
    yes_no(unit, "EINGABE DURCHMESSER", BV(43));
    // BV(43) is switch and value in one: 0 means no diameter was entered, 16 prints JA and then
    // 16.
    if (BV(43) != 0.0f) put(unit, kValue, {std::string("DURCHMESSER"), std::string("(MM)"), num::itrunc(BV(43))});
    yes_no(unit, "BEWEHRUNGSMODIFIKATION", BV(44));
    put(unit, kBlank);
  }

  // Offset 57 makes the table read BV(58) to BV(90).
  FUNB10(unit, 57, BV, BGV);

  const float kind = BGV(18);
  if (kind != 2.0f && kind != 3.0f && kind != 4.0f) starter_bars(unit, BV);
  Lib44nf();
}

}  // namespace tes
