// Gratxt and Gratxi in a metafile: the text's length, its place and the catalogue texts.
#include "gfx_fixture.h"
#include "catalogue_source.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "legacy/catalogue.h"
#include "metafile_records.h"

namespace {

using gfx_test::Graphics;

class Texts : public Graphics {
 protected:
  // The catalogue test overwrites fields of the global txtvux, so both blocks are copied here and
  // put back in TearDown, before the base class cleans up. Without the copies, a later test in the
  // same process would start from the changed values.
  void SetUp() override {
    Graphics::SetUp();
    saved_txtvux_ = tes::txtvux;
    saved_paracm_ = tes::paracm;
  }
  void TearDown() override {
    tes::txtvux = saved_txtvux_;
    tes::paracm = saved_paracm_;
    Graphics::TearDown();
  }
  tes::Txtvux saved_txtvux_;
  tes::Paracm saved_paracm_;
};

TEST_F(Texts, TheLengthRunsToTheTerminatorAndThePlaceFollowsTheMode) {
  open_metafile();
  tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
  // The explicit size of 12 keeps the bytes behind the terminator in the view. A plain literal
  // would already end at the zero, and the test could not show that Gratxt itself stops after 7
  // characters.
  tes::Gratxt(0, 0, 5.0f, 2.5f, 2, std::string_view("Brunnen\0Rest", 12), 3, 1, 1);
  tes::Gratxt(0, 0, 5.0f, 2.5f, 2, "Ende\xff", 3, 1, 1);
  // Pixel offset (311, 277) from the viewport's top left corner: the world point (5, 0).
  tes::Gratxt(311, 277, 0.0f, 0.0f, 1, "Pixel", 3, 1, 1);
  tes::Gratxt(0, 0, 5.0f, 2.5f, 2, std::string_view("\0leer", 5), 3, 1, 1);  // nothing
  const gfx_test::Metafile m = gfx_test::read_metafile(close_metafile());
  EXPECT_EQ(m.texts, (std::vector<std::string>{"Brunnen", "Ende", "Pixel"}));
  ASSERT_EQ(m.text_points.size(), 3u);
  // x is 3 + 234 * 5 / 10 = 120, and y is 28.8 + 144 * 2.5 / 10 = 64.8.
  EXPECT_FLOAT_EQ(m.text_points[0].first, 120.0f);  // world (5, 2.5) in the window 3..237 by 28.8..172.8
  EXPECT_FLOAT_EQ(m.text_points[0].second, 64.8f);
  EXPECT_FLOAT_EQ(m.text_points[2].first, 120.0f);  // world (5, 0)
  EXPECT_FLOAT_EQ(m.text_points[2].second, 28.8f);
  EXPECT_EQ(tes::maske.colour[14], 3);
}

TEST_F(Texts, ACatalogueTextIsDrawnWithItsLength) {
  set_path(8, "C:\\TESSARO\\P1W\\");
  std::string error;
  ASSERT_TRUE(mkcat::write_catalogue({{56, "Lageplan der Bohrungen"}, {57, "x"}}, host("TESSARO/P1W"), error))
      << error;
  tes::txtvux.TOKEN = "aqvo";
  tes::txtvux.MAXTXT = 1400;
  tes::txtvux.CAPAC = 9800;
  // The path, the catalogue file and the txtvux fields are all in place before this call, and
  // Gratxi looks up its texts after it.
  tes::Intxtn();
  open_metafile();
  tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
  tes::Gratxi(0, 0, 1.0f, 9.0f, 2, 56, 10, 1, 2);
  tes::Gratxi(0, 0, 1.0f, 9.0f, 2, 999, 10, 1, 2);  // unknown: an empty text, nothing drawn
  const auto lines = close_metafile();
  const gfx_test::Metafile m = gfx_test::read_metafile(lines);
  EXPECT_EQ(m.texts, (std::vector<std::string>{"Lageplan der Bohrungen"}));
  ASSERT_FALSE(m.sizes.empty());
  // Direction 2 is a quarter turn. Both calls pass it, so the check holds whichever of them wrote
  // the last size record.
  EXPECT_NEAR(m.sizes.back()[2], 1.5707963, 1e-6);
  rt::close(tes::kTextUnit);
}

}  // namespace
