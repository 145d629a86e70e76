// Message box of a range of catalogue texts.
#include <cstdint>
#include <string>

#include "legacy/box_face.h"
#include "legacy/boxes.h"
#include "legacy/catalogue.h"

namespace tes {

void Winerr(std::int32_t first, std::int32_t last) {
  box_face::Request rq;
  rq.routine = BoxRoutine::Winerr;
  rq.first = first;
  rq.last = last;
  rq.continue_only = first == 0;
  rq.frame_after_texts = true;
  if (first != 0) {
    for (std::int32_t k = first; k <= last; ++k) {
      rt::Chars<80> text;
      std::int32_t length = 0;
      ExtvuxA(k, text.ref(), length);
      rq.lines.emplace_back(text.data(), static_cast<std::size_t>(length));
    }
  }
  box_face::show(rq);
}

}  // namespace tes
