// The foundation drawing over job arrays of any content, run as the programs run it (the
// floating-point traps on): bknzf in mode 1, into the metafile of position 7, with any
// view and option word, in the listing frame and the two frames of the placement editor.
// The job's reals are taken as they come, NaNs (signalling ones too), infinities and
// lengths near the single range included. It never traps, never reads or writes past an
// array, gives status 0 or 1 (1 whenever an extent of the footing, GEO(1) to GEO(3), lies
// outside the drawing's bound) and keeps the view layout it reports inside its frame. The footing type
// is one of 1 to 5 (the program refuses others at its start).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "foundation/detail/drawing.h"
#include "framework/project/metafile.h"
#include "framework/project/pfadx.h"
#include "incl/boka_inc.h"
#include "incl/bokgeo.h"
#include "incl/compos.h"
#include "incl/metcom.h"
#include "job_bytes.h"
#include "rt/fpenv.h"
#include "scratch_folder.h"

namespace {

// The scratch installation with the paths and the screen configuration the drawing takes;
// its program folder takes the metafiles of position 7.
struct Work : b3fuzz::ScratchFolder {
  Work() : ScratchFolder("bknzf") {
    for (std::int32_t slot : {2, 4, 6}) tes::Pfads(slot, 14, "\\TESSARO\\P1W\\");
    tes::compos.pos_number = 7;
    tes::compos.pos_values[0] = 0;
    // The screen configuration of the 640 by 350 class.
    std::ofstream out(p1w / "bconf", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 35; ++i) {
      const char* l = i == 1 ? "24.0 18.0" : i == 2 ? "0 349 639 0" : i == 3 ? "   0.729" : i == 4 ? "2 23 79 3 25 80"
                      : i == 13 ? "1 1 0 0 0 0" : i == 18 ? "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 7 8 15" : "0";
      out << l << "\r\n";
    }
  }
};

struct Frame {
  float x, y, w, h;
};
// The listing frame and the small and large drawing windows of the placement editor.
constexpr Frame kFrames[] = {{0, 0, 240, 165.6f}, {46, 16, 186, 75}, {12, 31, 213, 123}};

// A length the drawing takes: finite (by its bits: the traps are on) and at most a
// million metres either way.
bool drawable(float v) {
  if ((std::bit_cast<std::uint32_t>(v) & 0x7f800000u) == 0x7f800000u) return false;
  return std::fabs(v) <= 1.0e6f;
}

bool inside(float v, float lo, float width) { return v >= lo - 1e-3f && v <= lo + width + 1e-3f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Work work;
  if (size < 4) return 0;
  const std::int32_t options = data[0] | (data[1] << 8);
  const Frame f = kFrames[data[2] % 3];
  const std::int32_t type = 1 + data[3] % 5;
  data += 4;
  size -= 4;
  b3fuzz::fill_job(data, size);
  b3fuzz::fill(tes::boka, data, size);  // the drawing marks PLN
  tes::fundih.JOBI(1) = type;
  tes::fundih.JOBI(85) = 10;
  tes::metcom = tes::Metcom{};

  static const bool traps = (rt::enable_fp_traps(), true);
  (void)traps;
  rt::Chars<14> name;
  std::int32_t status = -1;
  tes::bknzf(f.x, f.y, f.w, f.h, 1, options, name, status);
  if (status != 0 && status != 1) __builtin_trap();
  for (long k = 1; k <= 3; ++k)
    if (status != 1 && !drawable(tes::bokgeo.GEO(k))) __builtin_trap();
  if (status == 0) {
    const tes::Bokdraw& d = tes::bokdraw;
    if (d.views < 0 || d.views > tes::kDrawViews) __builtin_trap();
    for (long k = 1; k <= d.views; ++k)
      if (!inside(d.ox(k), f.x, f.w) || !inside(d.oy(k), f.y, f.h) || !inside(d.ox(k) + d.cw(k), f.x, f.w) ||
          !inside(d.oy(k) + d.ch(k), f.y, f.h))
        __builtin_trap();
  }
  return 0;
}
