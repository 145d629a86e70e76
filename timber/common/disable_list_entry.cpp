// disable_list_entry: an entry of the open pull-down list taken out of choice.
#include <algorithm>

#include "incl/mpull.h"
#include "incl/rdpull_com.h"
#include "timber/common/screen_helpers.h"

namespace tes {

void disable_list_entry(std::int32_t k, std::int32_t choices) {
  if (k < 1 || k > std::min(choices, mpull.item_count)) return;
  const auto i = static_cast<std::size_t>(k - 1);
  mpull.item_disabled[i] = 1;
  const std::int32_t code = rdpull_com.par[0][5];
  const std::int32_t start = code / 100, length = code % 100;
  for (std::int32_t c = start; c < start + length && c <= 50; ++c)
    if (c >= 1) mpull.item_text[i].at1(static_cast<std::size_t>(c)) = ' ';
}

}  // namespace tes
