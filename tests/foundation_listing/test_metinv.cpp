// The footing programs' picture renderer: scale, colours, pens and line types as the
// interpreter takes them, the end of a picture, and a missing file that the program survives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "foundation/frame/metinv.h"
#include "foundation_fixture.h"
#include "picture_fixture.h"
#include "window/qw.h"
#include "window/window_state.h"

namespace {

using viewer_test::meta;

// 800 by 600 pixels; the picture rectangle is columns 1 to 40 and rows 1 to 11 of 80 by 25
// cells (399 by 263 pixels), the screen's size chosen so that it measures 12 by 8 cm.
tes::PictureConfig twelve_by_eight() {
  tes::PictureConfig c = viewer_test::screen(1, 11, 40, 1);
  // The rectangle takes 399 of 800 pixels, so a width of 12 cm needs a screen of 12 * 800 / 399 =
  // 24.06 cm; in height 8 * 600 / 263 gives 18.25 cm.
  c.screen_w = 12.0f * 800.0f / 399.0f;
  c.screen_h = 8.0f * 600.0f / 263.0f;
  return c;
}

// A picture of 10 by 5 inches.
const std::string kPage = "10. 5.";

// The renderer takes its file, screen and target from a global setup. SetUp points that at this
// fixture, draw() writes a picture file and runs Metinv, and the tests then read the state and the
// recorded operations.
class Metinv : public fdtest::Scratch {
 protected:
  void SetUp() override {
    fdtest::Scratch::SetUp();
    tes::metpic_run() = tes::PictureRun{};
    tes::MetinvSetup& s = tes::metinv_setup();
    // The name has a leading blank here while draw() writes "pic.met" without one, so the renderer
    // must find the file in spite of the blank.
    s.file = " pic.met";
    s.config = twelve_by_eight();
    s.target = &target;
  }
  void TearDown() override {
    // The setup holds a pointer to this fixture's target, so it is emptied before the fixture is
    // destroyed.
    tes::metinv_setup() = tes::MetinvSetup{};
    tes::metpic_run() = tes::PictureRun{};
    fdtest::Scratch::TearDown();
  }
  std::int32_t draw(const std::string& file) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Metinv opens it.
    std::ofstream(p1w() / "pic.met", std::ios::binary | std::ios::trunc) << file;
    // Each call starts with no recorded operations, so counts after a second draw() cover that
    // picture only.
    target.ops.clear();
    return tes::Metinv();
  }
  const tes::PictureState& state() const { return tes::metinv_setup().state; }
  std::vector<int> colours() const {
    std::vector<int> out;
    for (const auto& o : target.ops)
      if (o.kind == 'c') out.push_back(o.a);
    return out;
  }
  viewer_test::RecordingTarget target;
};

TEST_F(Metinv, PictureScaledToFitTheRectangle) {
  ASSERT_EQ(draw(meta({" 1", kPage})), 0);
  EXPECT_NEAR(state().W, 12.0, 1e-5);
  EXPECT_NEAR(state().H, 8.0, 1e-5);
  // The page is 25.4 by 12.7 cm. The width needs 25.4 / 12 = 2.117 and the height 12.7 / 8 =
  // 1.588, so the width decides, and B comes out at 2.15, just above its need.
  EXPECT_DOUBLE_EQ(state().B, 2.15);
  EXPECT_NEAR(state().sx, 0.465, 5e-4);
  EXPECT_EQ(state().sx, state().sy);
  EXPECT_DOUBLE_EQ(state().sx, 1.0 / 2.15);
}

TEST_F(Metinv, SmallestScaleSetBeforeThePicture) {
  ASSERT_EQ(draw(meta({"100", "3.", " 1", kPage})), 0);
  // Opcode 100 sets a lower limit: the page alone would give 2.15, and the larger 3.0 wins.
  EXPECT_DOUBLE_EQ(state().B, 3.0);
}

TEST_F(Metinv, ColourSevenDrawsInColourZero) {
  ASSERT_EQ(draw(meta({" 1", kPage, "140", "7", " 4", "0 0", " 6", "1. 1.", "140", "8", " 6", "2. 1."})), 0);
  const std::vector<int> c = colours();
  // Guards the index size() - 2 below.
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[c.size() - 2], 0);
  EXPECT_EQ(c.back(), 8);
}

// The colour and opcode-67 records as Msetfa(4) and Msetfb write them.
TEST_F(Metinv, ReadsTheWritersColourRecords) {
  ASSERT_EQ(draw(meta({" 140", "   4", "  67"})), 0);
  ASSERT_FALSE(colours().empty());
  EXPECT_EQ(colours().back(), 4);
  EXPECT_EQ(state().colour, 4);
}

TEST_F(Metinv, UnknownLineTypesAndPensAreSolidAndThin) {
  const std::vector<std::string> head = {" 1", kPage, " 2", "0 10. 0 5."};
  // Puts the page and window records in front of each tail, so that the cases differ only in their
  // pen or line type records.
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> r = head;
    r.insert(r.end(), tail.begin(), tail.end());
    return meta(r);
  };
  ASSERT_EQ(draw(with({"13", " 1"})), 0);
  const std::int32_t thin = state().thickness;
  ASSERT_EQ(draw(with({"13", " 6"})), 0);
  const std::int32_t wide = state().thickness;
  // Without this difference the checks for a return to the thin pen would prove nothing.
  EXPECT_GT(wide, thin);
  for (const char* pen : {" 0", " 7"}) {
    // Pen 6 comes first, so the unknown pen has to bring the thickness back and not merely leave
    // it alone.
    ASSERT_EQ(draw(with({"13", " 6", "13", pen})), 0);
    EXPECT_EQ(state().thickness, thin) << pen;
  }
  for (const char* type : {" 0", " 6"}) {
    ASSERT_EQ(draw(with({"14", " 2", "14", type})), 0);
    EXPECT_EQ(state().pattern, 0xFFFF) << type;
    ASSERT_FALSE(target.ops.empty());
    // Searching from the back finds the last pattern sent to the target, which must be solid just
    // like the state.
    const auto last_pattern = std::find_if(target.ops.rbegin(), target.ops.rend(), [](const auto& o) { return o.kind == 'p'; });
    ASSERT_NE(last_pattern, target.ops.rend());
    EXPECT_EQ(last_pattern->a, 0xFFFF);
  }
}

TEST_F(Metinv, HeaderOnlyDrawsNothing) {
  EXPECT_EQ(draw(meta({})), 0);
  EXPECT_TRUE(target.lines().empty());
  EXPECT_EQ(state().records, 0);
}

TEST_F(Metinv, RecordsAfterTheEndAreNotRead) {
  // Opcode 10 ends the picture after one line, and the two draws behind it are ignored. The second
  // file has no opcode 10, ends with the data and gives both its lines.
  ASSERT_EQ(draw(meta({" 1", kPage, " 4", "0 0", " 6", "1. 1.", "10", "0 0", " 6", "2. 2.", " 6", "3. 1."})), 0);
  EXPECT_EQ(target.lines().size(), 1u);
  ASSERT_EQ(draw(meta({" 1", kPage, " 4", "0 0", " 6", "1. 1.", " 6", "2. 2."})), 0);
  EXPECT_EQ(target.lines().size(), 2u);
}

TEST_F(Metinv, MissingFileShowsTheMessageAndTheProgramGoesOn) {
  ASSERT_TRUE(qw::set_window_config(800, 600));
  const std::string log = (home_ / "boxes.log").string();
  {
    // The lock is held only in this block, because the calls below work on the same window state.
    std::lock_guard<std::mutex> lock(qw::detail::state().mu);
    qw::detail::state().box_log_path = log;
  }
  // The Enter key is queued before the call, so the message box finds it waiting and the test does
  // not hang.
  qw::post_message(qw::Message{qw::child_window(), qw::WM_CHAR, 13, qw::key_lparam(0x1C, 0)});
  tes::metinv_setup().file = " nothere.met";
  EXPECT_EQ(tes::Metinv(), -1);
  {
    std::lock_guard<std::mutex> lock(qw::detail::state().mu);
    qw::detail::state().box_log_path.clear();
  }
  std::ifstream in(log, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("Fehler beim Oeffnen von Metafile!"), std::string::npos) << text;
  EXPECT_TRUE(target.ops.empty());
  tes::metinv_setup().file = " pic.met";
  // A good file drawn after the failure shows that the error leaves nothing behind that stops the
  // next picture.
  EXPECT_EQ(draw(meta({" 1", kPage, " 4", "0 0", " 6", "1. 1."})), 0);
  EXPECT_EQ(target.lines().size(), 1u);
}

}  // namespace
