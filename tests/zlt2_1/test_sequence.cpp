// The edit sequence of ZLT2_1 with scripted screens: the order of the screens and the
// screen reached, the screen choice, the save into ARB1 and the link table of each pass.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/project/help.h"
#include "framework/project/loadbind.h"
#include "framework/screen/fields.h"
#include "help_source.h"
#include "incl/allgpf.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "timber/common/screen_helpers.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/program.h"
#include "timber/zlt2_1/screens.h"
#include "zlt2_golden.h"

namespace {

namespace fs = std::filesystem;

enum class S { S1, S2, S3, S3z, S4, S4z, S5 };
struct Call {
  S screen;
  std::int32_t result;
  std::function<void()> action = {};
};
struct Logged {
  S screen;
  std::int32_t chapter;
};
std::deque<Call>& calls() {
  static std::deque<Call> c;
  return c;
}
std::vector<Logged>& logged() {
  static std::vector<Logged> l;
  return l;
}

void scripted(S screen, std::int32_t& code) {
  logged().push_back({screen, tes::tes_mqw.chapter});
  if (calls().empty()) throw std::runtime_error("a screen was called beyond the script");
  const Call c = calls().front();
  calls().pop_front();
  if (c.screen != screen) throw std::runtime_error("another screen was called than the script names");
  if (c.action) c.action();
  code = c.result;
}

// The record as ARB1 holds it: its data bytes in the run-time's framing.
std::string file_of(const tes::Arb1Zlt2& r) {
  const auto b = tes::arb1_zlt2_encode(r);
  const std::vector<std::uint8_t> f = zlt2_test::framed(std::vector<std::uint8_t>(b.begin(), b.end()));
  return std::string(f.begin(), f.end());
}

class Sequence : public masks_test::MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    const fs::path data = fs::path(TES_SOURCE_DIR) / "data";
    write_file(program_ / "zl2ein.msk", rt::utf8_to_cp850(read_file(data / "p1w/zl2ein.msk")));
    write_file(program_ / "MATHOLZ.DAT", read_file(data / "p1w/MATHOLZ.DAT"));
    std::string error;
    ASSERT_TRUE(mkhelp::build_help_files((data / "help/zlt2.txt").string(), program_.string(), error)) << error;
    // The position's work files lie in the working folder.
    tes::allgpf.path[3] = "C:\\TESSARO\\P1W\\";
    tes::allgpf.path_len[3] = 15;
    tes::arb1_zlt2 = tes::Arb1Zlt2{};
    tes::commal.prog_state = 0;
    tes::commal.key_result = 0;
    tes::tes_mqw.chapter = 0;
    tes::tes_mqw.temp_save = 0;
    tes::compos.pos_values = {};
    tes::reset_saved_positions();
    tes::lw_release();
    calls().clear();
    logged().clear();
  }
  void TearDown() override {
    tes::lw_release();
    rt::close_all();
    MaskTest::TearDown();
  }
  fs::path arb1() const { return program_ / "ARB1"; }
  // A stored position: compression and a moment about y, screen 4 in use.
  static void stored_record() {
    tes::Zl2_dat();
    tes::Arb1Zlt2& r = tes::arb1_zlt2;
    r.PartB1 = r.PartB2 = 12.0f;
    r.PartH1 = r.PartH2 = 20.0f;
    r.LoadCountH = 1;
    r.LoadNameH[0] = "Eigengewicht";
    r.LoadH[0][0] = -50.0f;
    r.LoadH[3][0] = 5.0f;
    r.LoadSumH = {-50.0f, 0, 0, 5.0f, 0};
    r.ColumnLength = 3.0f;
    r.DeflectionH = 1;
    r.BucklingLengthsSet = 1;
    r.BucklingLengthY1 = r.BucklingLengthZ1 = r.BucklingLengthZ2 = 3.0f;
  }
  void store() { write_file(arb1(), file_of(tes::arb1_zlt2)); }
  std::vector<S> screens() const {
    std::vector<S> out;
    for (const Logged& l : logged()) out.push_back(l.screen);
    return out;
  }
  bool run(std::int32_t& status) {
    const bool written = tes::Zlt2_e(status);
    EXPECT_TRUE(calls().empty()) << "screens left in the script";
    return written;
  }
};

TEST_F(Sequence, ANewPositionRunsItsScreensAndIsSaved) {
  tes::commal.prog_state = 1;
  tes::arb1_zlt2.PartMaterial = {9, 9, 9};  // left from another position: the defaults replace it
  calls() = {{S::S1, 0}, {S::S2, 0}, {S::S3, 0}, {S::S5, 0}};
  std::int32_t status = -1;
  EXPECT_TRUE(run(status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(screens(), (std::vector<S>{S::S1, S::S2, S::S3, S::S5}));
  const std::vector<std::int32_t> chapters = {logged()[0].chapter, logged()[1].chapter, logged()[2].chapter,
                                              logged()[3].chapter};
  EXPECT_EQ(chapters, (std::vector<std::int32_t>{1, 2, 3, 5}));
  const std::string stored = read_file(arb1());
  EXPECT_EQ(stored.size(), 2030u);
  EXPECT_EQ(stored, file_of(tes::arb1_zlt2));
  EXPECT_EQ(tes::arb1_zlt2.PartMaterial, (std::array<std::int32_t, 3>{3, 3, 3}));
}

TEST_F(Sequence, ScreenThreeZAndTheSystemScreensCountAsTheirPages) {
  tes::commal.prog_state = 1;
  const auto switches = [] {
    tes::arb1_zlt2.UseHZ = 1;
    tes::arb1_zlt2.DeflectionH = 1;
    tes::arb1_zlt2.DeflectionHZ = 1;
  };
  calls() = {{S::S1, 0}, {S::S2, 0}, {S::S3, 0, switches}, {S::S3z, 0}, {S::S4, 0}, {S::S4z, 0}, {S::S5, 3}};
  std::int32_t status = 0;
  EXPECT_FALSE(run(status));
  std::vector<std::int32_t> chapters;
  for (const Logged& l : logged()) chapters.push_back(l.chapter);
  EXPECT_EQ(chapters, (std::vector<std::int32_t>{1, 2, 3, 3, 4, 4, 5}));
  EXPECT_FALSE(fs::exists(arb1()));
}

// A screen that is not shown passes a backward result on to the screen before it.
TEST_F(Sequence, BackFromScreenFiveReachesTheLastShownScreen) {
  tes::commal.prog_state = 2;
  stored_record();
  calls() = {{S::S1, 0}, {S::S2, 0}, {S::S3, 0}, {S::S4, 0}, {S::S5, 5}, {S::S4, 2}, {S::S3, 3}};
  std::int32_t status = 0;
  EXPECT_FALSE(run(status));
  EXPECT_EQ(screens(), (std::vector<S>{S::S1, S::S2, S::S3, S::S4, S::S5, S::S4, S::S3}));
}

// Screen 5 ending with 4 stores nothing, also for a new position.
TEST_F(Sequence, ResultFourAfterScreenFiveStoresNothing) {
  tes::commal.prog_state = 1;
  calls() = {{S::S1, 0}, {S::S2, 0}, {S::S3, 0}, {S::S5, 4}};
  std::int32_t status = 0;
  EXPECT_FALSE(run(status));
  EXPECT_EQ(tes::commal.key_result, 4);
  EXPECT_FALSE(fs::exists(arb1()));
}

// Each pass gives the link table of the pass before back before taking its own.
TEST_F(Sequence, PassAfterPassTakesTheLinkTableAfresh) {
  tes::commal.prog_state = 1;
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    calls() = {{S::S1, 5}};
    std::int32_t status = 0;
    run(status);
    EXPECT_TRUE(tes::loadbind.allocated);
  }
  calls() = {{S::S1, 0}, {S::S2, 0}, {S::S3, 0}, {S::S5, 0}};
  std::int32_t status = 0;
  EXPECT_TRUE(run(status));
  EXPECT_TRUE(boxes().empty()) << boxes().front();
}

TEST_F(Sequence, AStoredPositionGoesStraightToTheSave) {
  tes::commal.prog_state = 3;
  stored_record();
  tes::arb1_zlt2.LoadH[1][0] = 1.5f;
  store();
  tes::commal.key_result = 3;  // a stale result of an earlier pass is no refusal
  tes::arb1_zlt2 = tes::Arb1Zlt2{};
  script("text 6");
  std::int32_t status = -1;
  EXPECT_TRUE(run(status));
  EXPECT_TRUE(logged().empty());
  EXPECT_FLOAT_EQ(tes::arb1_zlt2.LoadH[1][0], 1.5f);
  EXPECT_EQ(read_file(arb1()), file_of(tes::arb1_zlt2));
}

TEST_F(Sequence, AStoredPositionJumpsToAScreenAndChoosesAgainAtTheEnd) {
  tes::commal.prog_state = 3;
  stored_record();
  store();
  script("text 3\ntext 6");
  calls() = {{S::S3, 0}, {S::S4, 0}, {S::S5, 0}};
  std::int32_t status = -1;
  EXPECT_TRUE(run(status));
  EXPECT_EQ(screens(), (std::vector<S>{S::S3, S::S4, S::S5}));
}

// After a temporary save on screen 3 only screens 1 to 3 are offered.
TEST_F(Sequence, ThePartialInputOffersTheScreensReached) {
  stored_record();
  tes::compos.pos_values[13] = 3;
  tes::compos.pos_values[14] = 1;
  script("text 6\ntext 5\ntext 4\ntext 3");
  std::int32_t result = -1, choice = 1;
  tes::Scrsel(result, choice, tes::zlt2::kInputMasks.view(), 199);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(choice, 3);
}

TEST_F(Sequence, ScreenFourNeedsADeflectionSwitch) {
  stored_record();
  tes::arb1_zlt2.DeflectionH = 0;
  script("text 4\ntext 5");
  std::int32_t result = -1, choice = 1;
  tes::Scrsel(result, choice, tes::zlt2::kInputMasks.view(), 199);
  EXPECT_EQ(choice, 5);
}

// Stored values out of their ranges are set right with one message, before the choice.
TEST_F(Sequence, StoredValuesOutOfRangeAreReset) {
  tes::commal.prog_state = 3;
  stored_record();
  tes::arb1_zlt2.SectionType = 9;
  tes::arb1_zlt2.SupportCaseZ = 7;
  tes::arb1_zlt2.LoadCountH = 12;
  store();
  tes::set_help_base("zlt2");
  script("key Esc\nkey Esc");
  std::int32_t status = 0;
  EXPECT_FALSE(run(status));
  EXPECT_EQ(tes::arb1_zlt2.SectionType, 1);
  EXPECT_EQ(tes::arb1_zlt2.SupportCaseZ, 2);
  EXPECT_EQ(tes::arb1_zlt2.LoadCountH, 10);
  EXPECT_EQ(tes::commal.key_result, 3);
}

// A record that does not read: a box, no screen, no page reached and ARB1 as it was.
TEST_F(Sequence, AnUnreadableRecordCancelsWithoutAScreen) {
  for (std::size_t cut : {std::size_t{0}, std::size_t{2029}}) {
    SCOPED_TRACE(cut);
    tes::commal.prog_state = 3;
    stored_record();
    const std::string bytes = file_of(tes::arb1_zlt2).substr(0, cut);
    write_file(arb1(), bytes);
    tes::tes_mqw.chapter = 4;  // left from an earlier edit
    boxes().clear();
    std::int32_t status = 0;
    EXPECT_FALSE(run(status));
    EXPECT_NE(status, 0);
    EXPECT_TRUE(logged().empty());
    EXPECT_EQ(tes::commal.key_result, 3);
    EXPECT_EQ(tes::tes_mqw.chapter, 0);
    EXPECT_EQ(read_file(arb1()), bytes);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("ARB1"), std::string::npos) << boxes()[0];
  }
}

}  // namespace

namespace tes {

void Zl2_1(std::int32_t& code) { scripted(S::S1, code); }
void Zl2_5(std::int32_t& code) { scripted(S::S2, code); }
void Zl2_2(std::int32_t& code) { scripted(S::S3, code); }
void Zl2_2z(std::int32_t& code) { scripted(S::S3z, code); }
void Zl2_3(std::int32_t& code) { scripted(S::S4, code); }
void Zl2_3z(std::int32_t& code) { scripted(S::S4z, code); }
void Zl2_4(std::int32_t& code) { scripted(S::S5, code); }

}  // namespace tes
