// Graclo: ends the drawing.
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {

void clear_window5() {
  wincom.ROW1(kGraphicsWindow) = 0;
  wincom.COL1(kGraphicsWindow) = 0;
  wincom.ROW2(kGraphicsWindow) = 0;
  wincom.COL2(kGraphicsWindow) = 0;
}

// Closes the writer's drawing when one is open; a second close (a failed run is closed
// by the run and again by its caller) only clears window 5.
void end_drawing() {
  if (gracom.GROPEN != 0) {
    Metend();
    gracom.GROPEN = 0;
  }
  clear_window5();
}

}  // namespace

void Graclo(std::int32_t wait, std::int32_t /*spare*/) {
  using namespace graphics_detail;
  if (plot_records()) {
    plot_text_record("$PLOTE");
    // A metafile that Grawou started in this mode is ended as well.
    end_drawing();
    return;
  }
  // The continue box without texts, and a key, before the drawing goes.
  if (wait == 1 && gracom.GROPEN != 0) Winerr(0, 0);
  end_drawing();
}

}  // namespace tes
