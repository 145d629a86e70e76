// Zl2_typ: the small pictures of the five section types.
#include "timber/common/dimension.h"
#include "timber/zlt2/sketch.h"

namespace tes {

namespace {

struct Box {
  float x, y, w, h;
};

// Type 1: two flanges and a web; 2: two webs; 3: a middle part with four corner parts;
// 4: a web on a foot; 5: a head, a web and a foot.
constexpr Box kPictures[] = {
    {9, 115, 17, 6},  {15, 121, 5, 13}, {9, 134, 17, 6},                                       // 1
    {33, 115, 17, 6}, {33, 121, 5, 13}, {45, 121, 5, 13}, {33, 134, 17, 6},                    // 2
    {63, 115, 7, 25}, {58, 115, 5, 6},  {70, 115, 5, 6},  {58, 134, 5, 6},  {70, 134, 5, 6},  // 3
    {87, 115, 7, 17}, {82, 132, 17, 8},                                                        // 4
    {110, 115, 11, 4}, {113, 119, 5, 15}, {107, 134, 17, 6},                                   // 5
};

}  // namespace

void Zl2_typ() {
  for (const Box& b : kPictures) Mwbox(3, 1, b.x, b.y, b.w, b.h, 0.0f);
}

}  // namespace tes
