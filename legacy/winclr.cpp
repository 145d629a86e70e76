// Clearing of a legacy screen window: the mask area, the graphics frame with its border
// and enlarge button (a frame rectangle in print), the listing window.
#include <cstdint>
#include <string_view>

#include "framework/project/metafile.h"
#include "framework/project/stap.h"
#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/metcom.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/pages.h"

namespace tes {

namespace {

struct Rect {
  std::int32_t row = 0, column = 0, height = 0, width = 0;
};

// The double border of the graphics frame along the outer edges of its cells, and a
// pixel inside them: eight lines, each offset by half a cell from the cell centres.
void graphics_border(const Rect& r) {
  const std::int32_t r2 = r.row + r.height - 1;
  const std::int32_t c2 = r.column + r.width - 1;
  const std::int32_t dx = gracom.PIXW / 160;
  const std::int32_t dy = gracom.PIXH / 50 + (gracom.PIXH == 475 ? 1 : 0);
  struct Line {
    std::int32_t row1, col1, row2, col2, left, top, right, bottom, slot;
  };
  const Line lines[8] = {
      {r.row, r.column, r2, r.column, -dx, -dy, -dx, dy, 9},              // outer left
      {r.row, r.column, r.row, c2, -dx, -dy, dx, -dy, 9},                 // outer top
      {r.row, c2, r2, c2, dx, -dy, dx, dy, 10},                           // outer right
      {r2, r.column, r2, c2, -dx, dy, dx, dy, 10},                        // outer bottom
      {r.row, r.column, r2, r.column, 1 - dx, 1 - dy, 1 - dx, dy - 1, 11},  // inner left
      {r.row, r.column, r.row, c2, 1 - dx, 1 - dy, dx - 1, 1 - dy, 11},     // inner top
      {r.row, c2, r2, c2, dx - 1, 1 - dy, dx - 1, dy - 1, 8},               // inner right
      {r2, r.column, r2, c2, 1 - dx, dy - 1, dx - 1, dy - 1, 8},            // inner bottom
  };
  for (const Line& l : lines) {
    Lmumra(l.row1, l.col1, l.row2, l.col2, l.left, l.top, l.right, l.bottom, l.slot, 1);
  }
  const std::int32_t column = gracom.NCOLS - 3;
  if (gracom.GWBIG != 0) {
    Lmknop(column, 2, 3, " > ", 2, 1);
  } else if (gracom.GWROW < 25) {
    Lmknop(column, 2, 3, " < ", 2, 0);
  }
}

// In print the frame is a rectangle around the drawing area of the metafile writer, the
// top lowered and the bottom raised as for the plot window.
void print_frame() {
  Msetco(1);
  if (gracom.GRMODE == kDevicePrint) MSETFA(0);
  const auto& w = metcom.window;
  Mbox(w[0], static_cast<float>(static_cast<double>(w[2]) + 1.0), static_cast<float>(static_cast<double>(w[1]) - w[0]),
       static_cast<float>(static_cast<double>(w[3]) - w[2] - 1.1), 0.0f);
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void Winclr(std::int32_t window, std::int32_t row) {
  Rect r;
  if (window == 0) {
    if (row == 4) {
      Eas();
      return;
    }
    r = {row, 1, 25 - row, 79};
  } else if (window == kListingWindow) {
    const bool bottom = gracom.GRMODE == kDeviceScreen && txtvux.TOKEN == std::string_view("aqvo");
    r = {bottom ? gracom.NROWS - 2 : gracom.NROWS / 2, gracom.NCOLS / 4 - 4, 1, gracom.NCOLS / 2 + 8};
    wincom.W8TROW = 0;
    if (!blank(paracm.PRGTIT.view())) {
      rt::Chars<25> second;
      Berwin(paracm.PRGTIT.ref(), second.ref());
      return;
    }
  } else {
    if (window < 1 || window > 10) return;
    const std::int32_t r1 = wincom.ROW1(window), c1 = wincom.COL1(window);
    const std::int32_t r2 = wincom.ROW2(window), c2 = wincom.COL2(window);
    // A window that was never set has nothing to clear.
    if (r1 == 0 && c1 == 0 && r2 == 0 && c2 == 0) return;
    r = {r1, c1, r2 - r1 + 1, c2 - c1};
  }
  if (gracom.GRMODE == kDeviceScreen) {
    Lmfill(r.row, r.column, r.height, r.width, wincom.WINCOL);
    if (window == kGraphicsWindow) graphics_border(r);
  } else if (window == kGraphicsWindow && gracom.PLTREC != kPlotRecords) {
    print_frame();
  }
}

}  // namespace tes
