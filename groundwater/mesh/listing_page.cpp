// Pages, tables and pictures of the groundwater input listing.
#include "groundwater/mesh/listing_page.h"

#include <string>

#include "framework/project/datu.h"
#include "framework/project/listing.h"
#include "incl/paracm.h"
#include "legacy/graphics.h"
#include "legacy/outmsk.h"
#include "rt/chars.h"

namespace tes::listing {

namespace {

// Kind codes that add_field stores in FKIND. kEndOfTable is no field kind: it goes to the listing
// as the code of a control record.
constexpr std::int32_t kIntegerField = 6;
constexpr std::int32_t kRealField = 7;
constexpr std::int32_t kChoiceField = 5;
constexpr std::int32_t kTextField = 9;
constexpr std::int32_t kEndOfTable = 15;

// Appends a field and returns its index, counted from 1, so that the caller can put the value into
// the array for its kind. FWID is cleared each time because begin_page resets only the count and
// leaves the widths of the previous page in place.
std::int32_t add_field(std::int32_t kind, std::int32_t row, std::int32_t column, std::string_view format) {
  const std::int32_t i = ++paracm.NFLD;
  paracm.FKIND(i) = kind;
  paracm.FROW(i) = row;
  paracm.FCOL(i) = column;
  paracm.FMT(i) = std::string(format);
  paracm.FWID(i) = 0;
  return i;
}

void record(std::int32_t code, std::int32_t value, std::string_view text) {
  std::int32_t unused = 0;
  Zeilzn(code, value, unused, static_cast<std::int32_t>(text.size()), text);
}

}  // namespace

void begin_section() {
  paracm.NTXT = 0;
  paracm.NFLD = 0;
  for (int i = 1; i <= kPageItems; ++i) paracm.FENAB(i) = 1;
}

void section(std::initializer_list<std::array<std::int32_t, 3>> texts) {
  begin_section();
  for (const auto& t : texts) text(t[0], t[1], t[2]);
}

void begin_page() { paracm.NFLD = 0; }

void text(std::int32_t number, std::int32_t row, std::int32_t column) {
  const std::int32_t i = ++paracm.NTXT;
  paracm.TXT(i) = number;
  paracm.TROW(i) = row;
  paracm.TCOL(i) = column;
}

void int_field(std::int32_t row, std::int32_t column, std::string_view format, std::int32_t value) {
  paracm.IV(add_field(kIntegerField, row, column, format)) = value;
}

void real_field(std::int32_t row, std::int32_t column, std::string_view format, float value) {
  paracm.RV(add_field(kRealField, row, column, format)) = value;
}

void text_field(std::int32_t row, std::int32_t column, std::string_view format, std::int32_t length,
                std::string_view value) {
  const std::int32_t i = add_field(kTextField, row, column, format);
  paracm.FWID(i) = length;
  paracm.CV(i) = std::string(value);
}

void choice_field(std::int32_t row, std::int32_t column, std::int32_t first, std::int32_t last,
                  std::int32_t value) {
  const std::int32_t i = add_field(kChoiceField, row, column, "");
  // Both ends of the text range travel in one real: first 120 and last 125 give 120125. A float
  // holds whole numbers exactly up to 16777216, so larger products would lose the last digits.
  paracm.RV(i) = static_cast<float>(first * 1000 + last);
  paracm.IV(i) = value;
}

void write(std::int32_t mode) {
  // The counts go along with the arrays because entries beyond NTXT and NFLD are leftovers of
  // earlier pages.
  Outmsk(paracm.NTXT, paracm.TXT, paracm.TROW, paracm.TCOL, paracm.NFLD, paracm.FROW, paracm.FCOL, paracm.FMT,
         paracm.FWID, paracm.FKIND, paracm.IV, paracm.RV, paracm.DV, paracm.CV, paracm.FENAB, mode);
}

void end_table() { record(kEndOfTable, 0, ""); }

void table(const std::function<void()>& head, std::int32_t rows, const std::function<void(std::int32_t)>& row) {
  for (std::int32_t n = 1; n <= rows; ++n) {
    begin_page();
    // The head shares its page with row 1 and runs after begin_page, so its fields come before
    // those of the row. Three rows are written with modes 1, 0, 0.
    if (n == 1) head();
    row(n);
    write(n == 1 ? 1 : 0);
  }
  end_table();
}

void picture(const std::function<void()>& plot) {
  Fnwz7(2, "  ");
  rt::Chars<11> name;
  rt::Chars<80> path;
  std::int32_t unit = 0, status = 0, path_len = 0;
  Pofnz(0, name.ref(), 0, unit, status, path.ref(), path_len);
  // The file must be open before plot() draws and closed before the records announce it; the last
  // record carries the name obtained from Pofnz.
  Grawou(path_len, path.view(), unit, 23, 2);
  plot();
  Graclo(0, 0);
  record(27, 15, "80 10 10 21 0");
  record(27, 5, "2 23 79 3 25 80");
  record(27, 99, " ");
  record(24, 21, " ");
  record(25, 0, name.view());
}

}  // namespace tes::listing
