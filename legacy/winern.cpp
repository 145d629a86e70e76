// Message box of a range of catalogue texts with a number put into each text.
#include <cstdint>
#include <string>
#include <string_view>

#include "legacy/box_face.h"
#include "legacy/boxes.h"
#include "legacy/pages.h"
#include "rt/chars.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr std::size_t kFormatChars = 10;

// The first "$" of the text and the format after it up to its ")" become blanks, then the
// non-blank characters of value written with that format go in from the place after the
// "$". A "$" without ")" within ten characters, or a format the run-time refuses, leaves
// the text as it is.
std::string put_value(std::string text, std::int32_t value) {
  const std::size_t dollar = text.find('$');
  if (dollar == std::string::npos) return text;
  const std::size_t close = text.find(')', dollar + 1);
  if (close == std::string::npos || close - dollar > kFormatChars) return text;
  const std::string format = text.substr(dollar + 1, close - dollar);
  rt::Chars<kFormatChars> field;
  std::int32_t v = value;
  const rt::Item items[] = {rt::item(v)};
  if (!rt::write_internal(field.ref(), format, items).ok()) return text;
  for (std::size_t i = dollar; i <= close; ++i) text[i] = ' ';
  std::size_t at = dollar + 1;
  for (char c : field.view()) {
    if (c == ' ') continue;
    if (at >= text.size()) break;
    text[at++] = c;
  }
  return text;
}

}  // namespace

void Winern(std::int32_t first, std::int32_t last, std::int32_t value) {
  box_face::Request rq;
  rq.routine = BoxRoutine::Winern;
  rq.first = first;
  rq.last = last;
  rq.value = value;
  for (std::int32_t k = first; k <= last; ++k) rq.lines.push_back(put_value(std::string(catalogue_text(k).view()), value));
  box_face::show(rq);
}

}  // namespace tes
