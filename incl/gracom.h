// Block gracom: the state of the legacy graphics primitives.
#pragma once

#include <cstdint>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

inline constexpr std::int32_t kDeviceScreen = 0;       // GRMODE: drawing on the screen
inline constexpr std::int32_t kDevicePrint = 3;        // GRMODE: print metafile
inline constexpr std::int32_t kPlotRecords = 2;        // PLTREC: primitives write plot records
inline constexpr int kPoints = 100;                    // points of the point lists

struct Gracom {
  std::int32_t PLTREC = 0;                 // 2 = every primitive writes a plot record
  std::int32_t GRMODE = 0;                 // output device (2 leaves out what the default pen draws)
  std::int32_t PLTUNIT = 0;                // unit of the plot-record file
  std::int32_t DEFPEN = 0;                 // pen used for pen 0
  std::int32_t PIXW = 0, PIXH = 0;         // drawing area in pixels
  std::int32_t NROWS = 0, NCOLS = 0;       // text screen
  float SCRW = 0, SCRH = 0;                // drawing-area proportions on screen
  float PRTW = 0, PRTH = 0;                // and in print
  float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;  // world window
  float XCUR = 0, YCUR = 0;                // current point
  rt::Array<float, kPoints> X, Y;          // point lists
  std::int32_t VPW = 0, VPH = 0, VPL = 0, VPT = 0;  // pixel viewport of the graphics window
  std::int32_t NXPIX = 0;                  // last screen pixel column given by Grafnx
  std::int32_t GWROW = 0;                  // last row of the graphics window, 0 = none
  std::int32_t GWCOL = 0;                  // first column of the graphics window
  std::int32_t GWBIG = 0;                  // 1 = graphics window enlarged
  std::int32_t GROPEN = 0;                 // 1 while Grawin or Grawou has a drawing open
  rt::Chars<80> PLTBUF;                    // plot record buffer (72 characters written)
};

extern Gracom gracom;

}  // namespace tes
