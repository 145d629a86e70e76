// Fnwz7: one text line of the listing.
#include <algorithm>
#include <string>

#include "framework/project/listing.h"
#include "framework/project/unit_write.h"
#include "incl/comdru.h"

namespace tes {

namespace {

void write_line(std::string line) {
  const rt::Item items[] = {rt::text_array(line.data(), line.size(), 1)};
  write_or_end(comdru.cur_unit, "(80A1)", std::span<const rt::Item>(items, line.empty() ? 0 : 1));
}

}  // namespace

void Fnwz7(std::int32_t n, std::string_view text) {
  // The first n characters, blank-padded when the text is shorter.
  std::string line(static_cast<std::size_t>(std::max(n, 0)), ' ');
  const std::size_t k = std::min(line.size(), text.size());
  line.replace(0, k, text.substr(0, k));
  if (line.empty()) {
    write_line(line);
    return;
  }
  // A longer text continues on further lines of 80, as the format's items are used
  // again. Texts copied from users (descriptions, names) may begin with the control
  // mark: such a line gets a leading blank and gives its last character to the next
  // line, so that no text line can be read as a control record and nothing is lost.
  std::string_view rest(line);
  while (!rest.empty()) {
    if (rest.front() == kControlMark) {
      const std::size_t take = std::min<std::size_t>(rest.size(), kListingWidth - 1);
      write_line(" " + std::string(rest.substr(0, take)));
      rest.remove_prefix(take);
    } else {
      const std::size_t take = std::min<std::size_t>(rest.size(), kListingWidth);
      write_line(std::string(rest.substr(0, take)));
      rest.remove_prefix(take);
    }
  }
}

}  // namespace tes
