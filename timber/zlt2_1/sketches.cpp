// Zl2_typ and Typdim: the section sketches of screen 1. The sketches are schematic: their
// sizes are fixed and do not follow the entered dimensions.
#include "timber/zlt2_1/sketches.h"

#include <array>
#include <string_view>
#include <vector>

#include "framework/project/metafile.h"
#include "framework/screen/screen.h"
#include "timber/common/dimension.h"
#include "timber/common/world.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

// The corner (x, y) is the one with the smallest coordinates. In type 1 of Typdim the lower flange
// ends at 35 + 15 = 50, where the web starts, and the web at 50 + 30 = 80, where the upper flange
// starts.
struct Box {
  float x, y, w, h;
};

void boxes(std::int32_t pen, const std::vector<Box>& list) {
  for (const Box& b : list) Mwbox(pen, 1, b.x, b.y, b.w, b.h, 0.0f);
}

void label(std::string_view text, float x, float y) {
  Mmove(x, y);
  Mcplot(text, static_cast<std::int32_t>(text.size()), 0.0f, "", 0);
}

// A dimension chain of the sketch: the segments from (x, y) at angle a, with no labels.
void chain(std::vector<float> segments, float x, float y, float a) {
  Mmasli(segments, static_cast<std::int32_t>(segments.size()), x, y, a, 0.0f, 0, 0, 0.0f);
}

}  // namespace

void Zl2_typ() {
  // One call for each section type, 1 to 5 from left to right; the order has to stay that of
  // kParts in Typdim.
  boxes(3, {{9, 115, 17, 6}, {15, 121, 5, 13}, {9, 134, 17, 6}});
  boxes(3, {{33, 115, 17, 6}, {33, 121, 5, 13}, {45, 121, 5, 13}, {33, 134, 17, 6}});
  boxes(3, {{63, 115, 7, 25}, {58, 115, 5, 6}, {70, 115, 5, 6}, {58, 134, 5, 6}, {70, 134, 5, 6}});
  boxes(3, {{87, 115, 7, 17}, {82, 132, 17, 8}});
  boxes(3, {{110, 115, 11, 4}, {113, 119, 5, 15}, {107, 134, 17, 6}});
}

void Typdim(std::int32_t type) {
  // An unknown type returns before the area is cleared, so the sketch already there stays. The
  // test also keeps the index type - 1 inside kParts.
  if (type < 1 || type > 5) return;
  Lmfill(9, 43, 15, 36, 2);
  const float pi = zlt2::kPi;

  // The axes.
  const float a = type == 4 ? 13.0f : type == 5 ? 3.0f : -2.0f;
  // Both offsets count from 35. The z axis ends 2 below the lowest part, for type 4 at 35 + 13 =
  // 48 under an edge at 50. The y axis of types 1 to 3 lies at 35 + 30 = 65, halfway between 35
  // and 95.
  const float e = type == 4 ? 42.0f : type == 5 ? 34.0f : 30.0f;
  Mwline(1, 5, 183, 98, 183, 35 + a);
  Mcsize(1.3f, 1.3f, 0.0f);
  label("z", 184, 98);
  Mwline(1, 5, 156, 35 + e, 210, 35 + e);
  label("y", 154, 37 + e);

  // The parts.
  static const std::array<std::vector<Box>, 5> kParts = {{
      {{158, 80, 50, 15}, {173, 50, 20, 30}, {158, 35, 50, 15}},
      {{158, 80, 50, 15}, {173, 50, 20, 30}, {158, 35, 50, 15}, {158, 35, 50, 60}},
      {{173, 35, 20, 60}, {158, 35, 15, 15}, {193, 35, 15, 15}, {158, 80, 15, 15}, {193, 80, 15, 15}},
      {{158, 80, 50, 15}, {173, 50, 20, 30}},
      {{158, 80, 50, 15}, {173, 50, 20, 30}, {163, 40, 40, 10}},
  }};
  boxes(6, kParts[static_cast<std::size_t>(type - 1)]);

  // The dimension chains, then the names of the dimensions.
  if (type != 3) chain({50}, 158, 105, 0);
  // The chain of b2 runs 10 below the lowest edge, which is 35 for types 1 to 3, 50 for type 4 and
  // 40 for type 5.
  float b2_y = 25;
  if (type == 4) b2_y = 40;
  if (type == 5) b2_y = 30;
  if (type != 2) chain({20}, 173, b2_y, 0);
  if (type == 3) {
    chain({60}, 148, 95, -pi / 2);
    chain({15}, 218, 35, pi / 2);
    chain({15}, 218, 80, pi / 2);
  } else if (type == 4) {
    // Type 4 has no lower part, so its last segment is 0 and the chain ends at 95 - 15 - 30 = 50.
    chain({15, 30, 0}, 148, 95, -pi / 2);
  } else if (type == 5) {
    chain({15, 30, 10}, 148, 95, -pi / 2);
    chain({40}, 163, 20, 0);
  } else {
    chain({15, 30, 15}, 148, 95, -pi / 2);
  }
  // In type 2 the middle box is the hollow: the webs are the strips of 15 on either side of it,
  // each half of b2. In type 3 the same strips are the halves of b1.
  if (type == 2 || type == 3) {
    chain({15}, 158, 25, 0);
    chain({15}, 193, 25, 0);
  }

  Mcsize(1.5f, 1.5f, 0.0f);
  if (type != 3) label("b1", 180, 107);
  if (type != 2) label("b2", 180, 2 + b2_y);
  label("h2", 139, 62);
  if (type != 3) label("h1", 139, 85);
  if (type == 1 || type == 2) label("h1", 139, 40);
  if (type == 5) label("h3", 139, 42);
  if (type == 3) {
    label("h1", 220, 40);
    label("h1", 220, 85);
  }
  if (type == 5) label("b3", 180, 22);
  if (type == 2 || type == 3) {
    const std::string_view half = type == 2 ? "b2/2" : "b1/2";
    label(half, 158, 27);
    label(half, 193, 27);
  }
}

}  // namespace tes
