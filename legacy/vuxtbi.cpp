// Table frame of a page: header from the page's last block of texts, the table area for the
// table element, the button bar with " EINFG " and " LOE ".
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/rdmsk_com.h"
#include "legacy/boxes.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "legacy/pages.h"

namespace tes {

namespace {

// Works out the table frame from the page's texts and fields, hands geometry and header lines over
// in rdmsk_com, and draws the button bar. The header rows are found first, because the column
// limits, the body height and the button row all derive from them. Texts copied into the header
// are zeroed in TXT, so the page's own text step passes over them.
constexpr std::int32_t kNoButton = -1;


// TROW turns negative once a text is drawn, hence the absolute value.
std::int32_t screen_row(std::int32_t i) { return std::abs(paracm.TROW(i)) - 2; }

// An empty text is no separator, but one of blanks alone is.
bool separator(const CatalogueText& t) {
  if (t.length == 0) return false;
  const std::string_view v = t.chars.view().substr(0, static_cast<std::size_t>(t.length));
  return v.find_first_not_of("- ") == std::string_view::npos;
}

}  // namespace

// Both button columns are read as well as written: kNoButton on entry suppresses that button, any
// other value is replaced by its column.
void Vuxtbi(std::int32_t& insert_col, std::int32_t& delete_col, std::int32_t& button_row, std::int32_t& entry_row) {
  Paracm& p = paracm;
  const std::int32_t rows = gracom.NROWS, columns = gracom.NCOLS;

  // The last run of consecutive text rows is the header.
  std::array<bool, 128> marked{};
  std::int32_t last = 0;
  for (std::int32_t i = 1; i <= p.NTXT; ++i) {
    if (p.TXT(i) == 0) continue;
    const std::int32_t r = screen_row(i);
    if (r < 1 || r >= static_cast<std::int32_t>(marked.size())) continue;
    marked[static_cast<std::size_t>(r)] = true;
    last = std::max(last, r);
  }
  // Walks up from the lowest text row to the first gap: texts on rows 1, 4 and 5 give a header of
  // 4 to 5.
  std::int32_t first = last;
  while (first > 1 && marked[static_cast<std::size_t>(first - 1)]) --first;

  // A row of dashes under the titles is a separator, not a header row.
  for (std::int32_t i = 1; i <= p.NTXT && last > 0; ++i) {
    if (p.TXT(i) == 0 || screen_row(i) != last) continue;
    if (separator(catalogue_text(p.TXT(i)))) {
      p.TXT(i) = 0;
      --last;
      break;
    }
  }

  std::int32_t left = 99, right = 0;
  for (std::int32_t i = 1; i <= p.NTXT; ++i) {
    if (p.TXT(i) == 0 || screen_row(i) < first || screen_row(i) > last) continue;
    const CatalogueText t = catalogue_text(p.TXT(i));
    left = std::min(left, p.TCOL(i));
    right = std::max(right, p.TCOL(i) + t.length - 1);
  }
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const std::int32_t kind = p.FKIND(i);
    // Kinds from 21 up do not widen the table.
    if (kind < 1 || kind >= 21) continue;
    const std::int32_t w = format_width(p.FMT(i).view(), 80, "A.)", 80).width;
    left = std::min(left, p.FCOL(i));
    right = std::max(right, p.FCOL(i) + w - 1);
    if (kind == 5 || kind == 11) {
      std::int32_t a = 0, b = 0;
      choice_range(p.RV(i), a, b);
      // The column must also hold its longest choice text; at most 50 texts are measured.
      for (std::int32_t n = a; n <= b && n - a < 50; ++n) {
        const CatalogueText t = catalogue_text(n);
        if (p.FCOL(i) + t.length + 2 > right) right = p.FCOL(i) + t.length + 3;
      }
    }
  }
  const std::int32_t tleft = std::max(left - 2, 1);
  const std::int32_t tright = std::min(right + 3, columns - 1);

  // With 25 rows and last = 5, the body is 15 rows, the entry row 8 and the button row 23, which
  // is rows - 2.
  const std::int32_t body = rows - last - 5;
  button_row = last + body + 3;
  entry_row = last + 3;
  rdmsk_com.par[0] = first;
  rdmsk_com.par[1] = tleft;
  rdmsk_com.par[2] = last - first + 1;
  rdmsk_com.par[3] = tright - tleft + 1;
  rdmsk_com.par[4] = body;
  rdmsk_com.par[5] = 0;
  rdmsk_com.par[6] = 0;

  // The delete button alone stands where the insert button would.
  if (insert_col != kNoButton) insert_col = tleft + 1;
  // Needs the insert column already updated: the 7 is the width of " EINFG ".
  if (delete_col != kNoButton) delete_col = insert_col != kNoButton ? insert_col + 7 : tleft + 1;

  // Header lines: a blank, the header's columns, a 0x00 byte.
  for (std::int32_t r = first; r <= last; ++r) {
    rt::Chars<80> line;
    for (std::int32_t i = 1; i <= p.NTXT; ++i) {
      if (p.TXT(i) == 0 || screen_row(i) != r) continue;
      const CatalogueText t = catalogue_text(p.TXT(i));
      const std::int32_t c = p.TCOL(i);
      for (std::int32_t k = 0; k < t.length && c + k <= 80; ++k) {
        if (c + k >= 1) line.at1(static_cast<std::size_t>(c + k)) = t.chars[static_cast<std::size_t>(k)];
      }
      // Cleared only after copying, since catalogue_text needs the number.
      p.TXT(i) = 0;
    }
    const std::int32_t k = r - first + 1;
    if (k < 1 || k > kMaskLines) continue;
    std::string h(" ");
    if (left <= right) h += std::string(line.view().substr(static_cast<std::size_t>(left - 1),
                                                          static_cast<std::size_t>(std::min(right, 80) - left + 1)));
    h += '\0';
    rdmsk_com.line[static_cast<std::size_t>(k - 1)] = h;
  }

  // Button bar and its line half a cell above.
  Lmfill(button_row, tleft + 1, 1, tright - tleft - 2, 9);
  // Half a cell in pixels; a height of 475 gives 9 + 1 = 10.
  const std::int32_t h = gracom.PIXH / 50 + (gracom.PIXH == 475 ? 1 : 0);
  Lmumra(button_row - 1, tleft, button_row - 1, tright - 1, 4, h + 1, -5, h + 1, 1, 1);
  if (insert_col != kNoButton) Lmknop(insert_col, button_row, 7, " EINFG ", 2, 0);
  if (delete_col != kNoButton) Lmknop(delete_col, button_row, 5, " LOE ", 2, 0);

  // The page step later uses these to limit how far fields are blanked and to edit header fields
  // only on the entry row.
  p.TLEFT = tleft;
  p.TWIDTH = tright - tleft + 1;
  p.TENTRY = entry_row;
  p.IV2(1) = 0;
  p.RV2(1) = 0.0f;
  p.DV2(1) = 0.0;
  p.ROWCHG.fill(0);
}

}  // namespace tes
