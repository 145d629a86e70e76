// The temporary save (F11, the frame's positions command) in both editors of the detailing
// program, with the command enabled: the program's save hook runs and beeps, the link file
// routine that follows it finds no link table, and no file of the installation changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "call_counts.h"
#include "editor_fixture.h"
#include "framework/project/loadbind.h"
#include "framework/project/pfadx.h"
#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "incl/compos.h"
#include "incl/fundih.h"
#include "incl/tes_mqw.h"
#include "window/qw.h"

namespace b3plc_test {
namespace {

class SaveKey : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Position 7 of the project folder W1\D1, where its files (data file 18 here) stand and
    // its link file would go; the link file routine wired as the program wires it.
    fs::create_directories(home_ / "drives/c/TESSARO/W1/D1");
    write_file(home_ / "drives/c/TESSARO/W1/D1/dat0007.018", "data file 18");
    write_file(program_ / "arb18", "work file arb18");
    tes::Pfads(2, 15, "\\TESSARO\\W1\\D1\\");
    tes::compos.pos_number = 7;
    tes::field_hooks().lbpos = [](std::int32_t mode) { tes::Lbpos(mode); };
    // The demo footing FUND1: one bar position in six placements.
    std::string text = read_file(fs::path(TES_SOURCE_DIR) / "data/demo/fund1.job");
    text.erase(0, text.find('\n') + 1);
    job(text);
  }
  void TearDown() override {
    tes::compos.pos_number = 0;
    EditorTest::TearDown();
  }
};

TEST_F(SaveKey, F11InBothEditorsBeepsAndChangesNoFile) {
  tes::menufont2(1);
  const qw::Handle menu = qw::get_menu(qw::frame_window());
  ASSERT_EQ(qw::menu_item_state(menu, tes::kCmdPositions), static_cast<int>(qw::MF_ENABLED));
  const auto before = e2etest::tree_state(home_);
  const std::int32_t positions = tes::fundih.JOBI(60), placements = tes::fundih.JOBI(61);

  // The bar-position editor: F11 and the menu command, then finished.
  script("key F11\nmenu 118\nkey PgDn\nkey Enter\n");
  std::int32_t key = 0;
  tes::BKN3(key);
  EXPECT_EQ(key, 1);  // finished
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(beeps(), 2);
  // The placement editor: the same, then finished.
  script("key F11\nmenu 118\nkey PgDn\nkey Enter\n");
  tes::BKN4(key);
  EXPECT_EQ(key, 1);  // finished
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(beeps(), 4);

  EXPECT_EQ(tes::fundih.JOBI(60), positions);
  EXPECT_EQ(tes::fundih.JOBI(61), placements);
  // No file written, not even with its own bytes.
  EXPECT_EQ(e2etest::changed_entries(before, e2etest::tree_state(home_)), std::vector<std::string>{});
  tes::menufont2(0);
}

}  // namespace
}  // namespace b3plc_test
