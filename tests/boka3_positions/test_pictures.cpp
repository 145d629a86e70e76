// The background mask of the bar-position editor: the pictures of the 13 shapes, drawn in
// colour 15 only, each inside the rectangle that highlighting recolours.
#include "editor_fixture.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "screen_fixture.h"

namespace positions_test {
namespace {

// Pixels of palette colour `index` in text rows 15 to 24.
int count(int index) {
  const qw::CellGeometry g = qw::canvas().cell_geometry();
  int n = 0;
  for (int y = g.y_margin + 14 * g.cell_h; y < g.y_margin + 24 * g.cell_h; ++y)
    for (int x = 0; x < qw::canvas().width(); ++x) n += screen_test::pixel_index(x, y) == index;
  return n;
}

// Drawn on cleared rows in the current resolution class.
void check_pictures() {
  tes::Lmfill(15, 1, 10, 80, 2);
  const int background = count(7);
  tes::rdmsk("BOKARECH.MSK", 200);
  const int plain = count(15);
  ASSERT_GT(plain, 0);
  // Nothing but colour 15 was drawn.
  EXPECT_EQ(count(7) + plain, background);
  // Highlighting each code in turn recolours its picture whole, and the pictures together
  // are all that was drawn.
  std::uint8_t last = 0;
  int sum = 0;
  for (std::uint8_t code = 1; code <= 13; ++code) {
    tes::Bkn3ed(last, code, 6, 2);
    EXPECT_EQ(last, code);
    const int lit = count(8);
    EXPECT_GT(lit, 0) << int(code);
    EXPECT_EQ(count(15), plain - lit) << int(code);
    sum += lit;
  }
  EXPECT_EQ(sum, plain);
  // The same code again, or state 1, changes nothing.
  tes::Bkn3ed(last, 13, 6, 2);
  tes::Bkn3ed(last, 1, 6, 1);
  EXPECT_EQ(last, 13);
}

TEST_F(EditorTest, ShapePicturesLieInTheirHighlightRectangles) {
  for (int res : {0, 2, 3}) {
    SCOPED_TRACE(res);
    start(res);
    check_pictures();
  }
}

}  // namespace
}  // namespace positions_test
