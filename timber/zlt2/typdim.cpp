// Typdim: the sketch of one section type with its axes and dimension names.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/project/metafile.h"
#include "framework/screen/screen.h"
#include "timber/common/dimension.h"
#include "timber/common/world.h"
#include "timber/zlt2/sketch.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

struct Box {
  float x, y, w, h;
};

void label(float x, float y, std::string_view text) {
  Mcsize(1.5f, 1.5f, 0.0f);
  Mmove(x, y);
  Mcplot(text, static_cast<std::int32_t>(text.size()), 0.0f, "", 0);
}

void chain(std::initializer_list<float> lengths, float x, float y, float angle) {
  const std::vector<float> L(lengths);
  Mmasli(L, static_cast<std::int32_t>(L.size()), x, y, angle, 0.0f, 0, 0, 0.0f);
}

std::vector<Box> parts(std::int32_t type) {
  switch (type) {
    case 1: return {{158, 80, 50, 15}, {173, 50, 20, 30}, {158, 35, 50, 15}};
    case 2: return {{158, 80, 50, 15}, {173, 50, 20, 30}, {158, 35, 50, 15}, {158, 35, 50, 60}};
    case 3: return {{173, 35, 20, 60}, {158, 35, 15, 15}, {193, 35, 15, 15}, {158, 80, 15, 15}, {193, 80, 15, 15}};
    case 4: return {{158, 80, 50, 15}, {173, 50, 20, 30}};
    case 5: return {{158, 80, 50, 15}, {173, 50, 20, 30}, {163, 40, 40, 10}};
    default: return {};
  }
}

}  // namespace

void Typdim(std::int32_t type) {
  Lmfill(9, 43, 15, 36, 2);

  // The axes.
  const float a = type == 4 ? 13.0f : (type == 5 ? 3.0f : -2.0f);
  const float e = type == 4 ? 42.0f : (type == 5 ? 34.0f : 30.0f);
  Mcsize(1.3f, 1.3f, 0.0f);
  Mwline(1, 5, 183.0f, 98.0f, 183.0f, 35.0f + a);
  Mmove(184.0f, 98.0f);
  Mcplot("z", 1, 0.0f, "", 0);
  Mwline(1, 5, 156.0f, 35.0f + e, 210.0f, 35.0f + e);
  Mmove(154.0f, 37.0f + e);
  Mcplot("y", 1, 0.0f, "", 0);

  for (const Box& b : parts(type)) Mwbox(6, 1, b.x, b.y, b.w, b.h, 0.0f);
  if (type < 1 || type > 5) return;

  const float half_pi = zlt2::kPi / 2.0f;
  if (type != 3) {
    chain({50}, 158, 105, 0);
    label(180, 107, "b1");
  }
  if (type != 2) {
    const float y = type == 4 ? 40.0f : (type == 5 ? 30.0f : 25.0f);
    chain({20}, 173, y, 0);
    label(180, 2 + y, "b2");
  }
  switch (type) {
    case 3: chain({60}, 148, 95, -half_pi); break;
    case 4: chain({15, 30, 0}, 148, 95, -half_pi); break;
    case 5: chain({15, 30, 10}, 148, 95, -half_pi); break;
    default: chain({15, 30, 15}, 148, 95, -half_pi); break;
  }
  label(139, 62, "h2");
  if (type != 3) label(139, 85, "h1");
  if (type == 1 || type == 2) label(139, 40, "h1");
  if (type == 5) label(139, 42, "h3");
  if (type == 3) {
    chain({15}, 218, 35, half_pi);
    chain({15}, 218, 80, half_pi);
    label(220, 40, "h1");
    label(220, 85, "h1");
  }
  if (type == 5) {
    chain({40}, 163, 20, 0);
    label(180, 22, "b3");
  }
  if (type == 2 || type == 3) {
    const std::string_view half = type == 2 ? "b2/2" : "b1/2";
    chain({15}, 158, 25, 0);
    chain({15}, 193, 25, 0);
    label(158, 27, half);
    label(193, 27, half);
  }
}

}  // namespace tes
