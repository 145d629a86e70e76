// Message box of a range of catalogue texts.
#include <cstdint>
#include <string>

#include "legacy/box_face.h"
#include "legacy/boxes.h"
#include "legacy/pages.h"

namespace tes {

void Winerr(std::int32_t first, std::int32_t last) {
  box_face::Request rq;
  rq.routine = BoxRoutine::Winerr;
  rq.first = first;
  rq.last = last;
  rq.continue_only = first == 0;
  rq.frame_after_texts = true;
  if (first != 0) {
    for (std::int32_t k = first; k <= last; ++k) rq.lines.emplace_back(catalogue_text(k).view());
  }
  box_face::show(rq);
}

}  // namespace tes
