// The preview of a free shape in the point editor: the scale of the points' box, which
// always holds the origin, and where the last point is drawn.
#include "editor_fixture.h"
#include "incl/olicom.h"

namespace positions_test {
namespace {

using tes::bokbew;

TEST_F(EditorTest, PreviewScalesThePointsIntoItsBox) {
  struct Case {
    std::vector<float> points;  // x, y of each point
    float x, y;                 // where the last one is drawn
  };
  const Case cases[] = {
      // 1 by 0.5: s = min(130, 200) = 130, the box 17.5 above the drawing box's foot.
      {{0, 0, 1, 0, 1, 0.5f}, 210.0f, 117.5f},
      // No height: scale 1, the points in the middle of the box.
      {{0, 0, 1, 0}, 145.5f, 85.0f},
      // Equal points away from the origin: the box from the origin to them.
      {{0.5f, 0.5f, 0.5f, 0.5f}, 195.0f, 135.0f},
      // Every point in the origin: no extent, scale 1.
      {{0, 0, 0, 0}, 145.0f, 85.0f},
      // Points left of and below the origin.
      {{-1, -1, 0, 0}, 145.0f + 50.0f, 135.0f},
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < c.points.size(); ++k) bokbew.PSR(1, static_cast<long>(5 + k)) = c.points[k];
    const auto count = static_cast<std::int32_t>(c.points.size() / 2);
    tes::Bkn3pv(1, count);
    EXPECT_NEAR(tes::olicom.pen_x, c.x, 1e-4) << c.points.size() << " " << c.points[2];
    EXPECT_NEAR(tes::olicom.pen_y, c.y, 1e-4) << c.points.size() << " " << c.points[2];
  }
}

}  // namespace
}  // namespace positions_test
