// Zl2min: the smallest part width and height that the connection checks use.
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

// The first value when the second is greater and the first positive, else the second.
float smaller(float first, float second) { return second > first && first > 0.0f ? first : second; }

}  // namespace

void Zl2min(std::int32_t SectionType, float b1, float b2, float& b3, float h1, float h2, float& h3, float& min_b,
            float& min_h) {
  min_b = smaller(b1, b2);
  min_h = smaller(h1, h2);
  switch (SectionType) {
    case 3: {
      const float half_b2 = 0.5f * b2;
      const float half_h1 = 0.5f * h1;
      min_h = half_b2 > b1 && b1 > 0.0f ? b1 : half_b2;
      min_b = half_h1 < h2 && h1 > 0.0f ? half_h1 : h2;
      b3 = h3 = 0.0f;
      break;
    }
    case 4:
      b3 = h3 = 0.0f;
      break;
    case 5:
      if (b3 > 0.0f && b3 < min_b) min_b = b3;
      if (h3 > 0.0f && h3 < min_h) min_h = h3;
      break;
    default:  // types 1 and 2, and any type outside 2 to 5: part 3 is part 1
      if (SectionType == 2) min_h *= 0.5f;
      b3 = b1;
      h3 = h1;
      break;
  }
}

}  // namespace tes
