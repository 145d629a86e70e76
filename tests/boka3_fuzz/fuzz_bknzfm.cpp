// The bar-shape polylines over job arrays of any content: Bknzfm, for every bar position
// (and the numbers just outside the table), both details and the three orientations, never
// reads or writes past an array and hands back a count of 0 to 40 points.
#include <cstddef>
#include <cstdint>

#include "foundation/detail/drawing.h"
#include "job_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  b3fuzz::fill_job(data, size);
  for (std::int32_t p = 0; p <= static_cast<std::int32_t>(tes::kPositions) + 1; ++p)
    for (std::int32_t detail = 0; detail <= 1; ++detail)
      for (std::int32_t orientation = 0; orientation <= 2; ++orientation) {
        tes::DrawLine x, y;
        std::int32_t n = -1;
        tes::Bknzfm(p, detail, orientation, x, y, n);
        if (n < 0 || n > tes::kDrawPoints) __builtin_trap();
        if ((p < 1 || p > tes::kPositions) && n != 0) __builtin_trap();
        const std::uint8_t code = p >= 1 && p <= tes::kPositions ? tes::bokbew.PSC(p, 1) : 0;
        if ((code < 1 || code > 13) && n != 0) __builtin_trap();
      }
  return 0;
}
