// The coordinate transforms and the fitting of world windows.
#include "gfx_fixture.h"

namespace {

using gfx_test::Graphics;

class Transforms : public Graphics {};

// Gramst changes its four arguments in place and stores the same values in gracom, which is why
// the stored limits are compared exactly. On the screen the height becomes 76.111. The lower end
// stays at 0 while the upper end grows, and the margin of 7.611 then gives -7.611 and 83.722.
TEST_F(Transforms, GramstFitsTheDrawingAreaWithMargins) {
  struct Case {
    std::int32_t device;
    float x0, x1, y0, y1;
  };
  // 100 wide and 10 high: y widened to 100 * 13.7 / 18 (screen) or 100 * 12.9 / 21.5
  // (print), then 10 % on every side.
  const Case cases[] = {{tes::kDeviceScreen, -10.0f, 110.0f, -7.611f, 83.722f},
                        {tes::kDevicePrint, -10.0f, 110.0f, -6.0f, 66.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    tes::gracom.GRMODE = c.device;
    float x0 = 0.0f, x1 = 100.0f, y0 = 0.0f, y1 = 10.0f;
    tes::Gramst(x0, x1, y0, y1);
    EXPECT_NEAR(x0, c.x0, 1e-3);
    EXPECT_NEAR(x1, c.x1, 1e-3);
    EXPECT_NEAR(y0, c.y0, 1e-3);
    EXPECT_NEAR(y1, c.y1, 1e-3);
    EXPECT_EQ(tes::gracom.XMIN, x0);
    EXPECT_EQ(tes::gracom.XMAX, x1);
    EXPECT_EQ(tes::gracom.YMIN, y0);
    EXPECT_EQ(tes::gracom.YMAX, y1);
  }
  // A window higher than the drawing area is widened in x instead.
  tes::gracom.GRMODE = tes::kDeviceScreen;
  // The width becomes 100 * 18 / 13.7 = 131.387. Here the upper end stays at 10 and the lower end
  // moves down, so with the margin of 13.139 x1 is 23.139 and x0 about -134.526.
  float x0 = 0.0f, x1 = 10.0f, y0 = 0.0f, y1 = 100.0f;
  tes::Gramst(x0, x1, y0, y1);
  EXPECT_NEAR(x1 - x0, 1.2 * 100.0 * 18.0 / 13.7, 1e-3);
  EXPECT_NEAR(x1, 10.0 + 100.0 * 18.0 / 13.7 / 10.0, 1e-3);
}

// The old coordinates count on a 640 by 350 screen: 320 * 800 / 640 = 400 and 175 * 600 / 350 =
// 300.
TEST_F(Transforms, OldScreenCoordinatesScaleToThePixels) {
  tes::gracom.PIXW = 800;
  tes::gracom.PIXH = 600;
  EXPECT_EQ(tes::Grapix(320), 400);
  EXPECT_EQ(tes::Grapiy(175), 300);
  EXPECT_EQ(tes::Grapix(0), 0);
  EXPECT_EQ(tes::Grapiy(350), 600);
}

TEST_F(Transforms, WorldPlotAndPixelsAgree) {
  // Setting the writer window directly lets the transforms run without an open metafile. One world
  // unit is then 23.4 plot units in x and 14.4 in y, so y = 5 lands on 28.8 + 72 = 100.8.
  tes::metcom.window = {3.0f, 237.0f, 28.8f, 172.8f};
  tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
  EXPECT_FLOAT_EQ(tes::Grafbx(0.0f), 3.0f);
  EXPECT_FLOAT_EQ(tes::Grafbx(10.0f), 237.0f);
  EXPECT_FLOAT_EQ(tes::Grafby(5.0f), 100.8f);
  tes::gracom.PIXW = 640;
  EXPECT_EQ(tes::Grafnx(10.0f), 630);  // 237 / 240 * 638
  EXPECT_EQ(tes::gracom.NXPIX, 630);
  tes::gracom.VPL = 9;
  tes::gracom.VPT = 15;
  tes::gracom.VPW = 622;
  tes::gracom.VPH = 277;
  // Pixel positions count from the viewport's corner: 311 of 622 pixels is half the world width.
  // Pixel rows run downwards, so the viewport's last row gives world 0 and its top gives 10.
  EXPECT_FLOAT_EQ(tes::Grafix(9), 0.0f);
  EXPECT_FLOAT_EQ(tes::Grafix(9 + 311), 5.0f);
  EXPECT_FLOAT_EQ(tes::Grafiy(15 + 277), 0.0f);
  EXPECT_FLOAT_EQ(tes::Grafiy(15), 10.0f);
}

}  // namespace
