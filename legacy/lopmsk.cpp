// Selection page of the page's stored names: the user types the number of one.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/mpull.h"
#include "incl/paracm.h"
#include "legacy/pages.h"
#include "legacy/menus.h"
#include "rt/chars.h"

namespace tes {

namespace {

constexpr std::int32_t kShownLines = 10;   // lines of a column, and of the scrolled list
constexpr std::int32_t kPlainEntries = 25; // more entries are shown as a scrolled list
constexpr std::int32_t kFirstLine = 8;
constexpr std::int32_t kPromptRow = 6;
constexpr std::int32_t kTitleRow = 4;

struct Page {
  std::int32_t first = 1, last = 0, n = 0, width = 0, columns = 80;
  CatalogueText prompt;
};

// Line of entry k: a blank, the stored name from position 2, the number in "(I2) " at
// positions width - 2 and width - 1.
std::string entry_line(const Page& p, std::int32_t k) {
  std::string line(static_cast<std::size_t>(p.width), ' ');
  const std::string name = paracm.CV(k).trimmed();
  line.replace(1, std::min(name.size(), line.size() - 1), name.substr(0, line.size() - 1));
  // "(I2)": the stored names count at most 75.
  const std::string number = (k < 10 ? " " : "") + std::to_string(k);
  line[static_cast<std::size_t>(p.width - 3)] = number[0];
  line[static_cast<std::size_t>(p.width - 2)] = number[1];
  return line;
}

void draw_title(std::int32_t title, std::int32_t columns) {
  const CatalogueText text = catalogue_text(title);
  const std::int32_t len = text.length;
  const std::int32_t column = columns / 2 - len / 2;
  Lmphel(kTitleRow, column - 1, 1, len + 2, 0);
  Lmprin(17, 18, column, kTitleRow, len, text.view(), 1);
  Lmphel(kTitleRow, column - 1, 1, len + 2, 1);
}

// The scrolled list's window from its first shown entry on.
void fill_list(const Page& p) {
  for (std::int32_t i = 1; i <= kShownLines; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const std::int32_t entry = mpull.first_entry + i - 1;
    if (entry > p.last) {
      mpull.item_text[k].blank();
      mpull.item_disabled[k] = 1;
      mpull.item_value[k] = 0.0f;
      continue;
    }
    mpull.item_text[k] = entry_line(p, entry);
    mpull.item_disabled[k] = 0;
    mpull.item_value[k] = static_cast<float>(entry);
  }
}

void open_list(const Page& p, std::int32_t proposal) {
  Lmpull();
  mpull.kind = 1;
  mpull.item_count = kShownLines;
  mpull.item_width = p.width;
  mpull.list_row = kFirstLine;
  mpull.list_col = p.columns / 2 - p.width / 2 - 2;
  mpull.total_entries = p.n;
  mpull.first_entry = proposal > kShownLines ? proposal - 4 : 1;
  fill_list(p);
}

// Draws the page; returns the column of the number field.
std::int32_t draw_page(const Page& p, std::int32_t title) {
  Eas();
  draw_title(title, p.columns);
  if (p.n <= kPlainEntries) {
    const std::int32_t blocks = std::min<std::int32_t>((p.n + kShownLines - 1) / kShownLines, 3);
    const std::int32_t left = p.columns / 2 - p.width * blocks / 2;
    for (std::int32_t k = p.first; k <= p.last; ++k) {
      const std::int32_t j = k - p.first;
      const std::string line = entry_line(p, k);
      Lmprin(1, 2, left + (j / kShownLines) * p.width, kFirstLine + j % kShownLines, p.width, line, 1);
    }
  }
  const std::int32_t start = p.columns / 2 - p.prompt.length / 2 - 3;
  Lmprin(1, 2, start, kPromptRow, p.prompt.length, p.prompt.view(), 1);
  return start + p.prompt.length + (p.n <= kPlainEntries ? 4 : 3);
}

// The number field; a scroll of the list refills its lines and the entry goes on.
std::int32_t enter_number(const Page& p, std::int32_t column, std::int32_t proposal, float& typed) {
  if (p.n > kPlainEntries) open_list(p, proposal);
  std::int32_t code = 0;
  for (;;) {
    rt::Chars<20> text;
    Fne(column, kPromptRow, 4, "F3.0", static_cast<float>(proposal), 'N', static_cast<float>(proposal), "", code, 2,
        typed, text.ref());
    if (mpull.reentry == 1 || mpull.reentry == 2) {
      fill_list(p);
      continue;
    }
    if (mpull.reentry == 999) continue;
    return code;
  }
}

}  // namespace

void Lopmsk(std::int32_t first, std::int32_t& current, std::int32_t last, std::int32_t title,
            std::int32_t prompt) {
  Page p;
  p.first = first;
  p.last = last;
  p.n = last - first + 1;
  p.columns = gracom.NCOLS > 0 ? gracom.NCOLS : 80;
  std::int32_t longest = 0;
  for (std::int32_t k = first; k <= last; ++k) {
    longest = std::max(longest, static_cast<std::int32_t>(paracm.CV(k).len_trim()));
  }
  p.width = longest + 5;
  p.prompt = catalogue_text(prompt);

  current = std::max(current + 1, first);
  for (;;) {
    const std::int32_t column = draw_page(p, title);
    float typed = static_cast<float>(current);
    std::int32_t code = enter_number(p, column, current, typed);
    paracm.NAV = code;
    if (code == kNavCancel || code == kNavPageBack) return;
    if (code == kNavBack) continue;
    if (code == kNavAccepted) current = static_cast<std::int32_t>(typed);
    if (code == kNavAccepted || code == kNavForward || code == kNavNext) {
      std::int32_t mode = 2;
      Endc(mode, code);
      paracm.NAV = code;
      if (code == kNavBack || code == kNavPageBack) continue;
    }
    return;
  }
}

}  // namespace tes
