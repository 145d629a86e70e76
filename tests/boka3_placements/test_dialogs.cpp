// The sub-functions of the placement editor: the drawing-option rules, the totals with the
// weights of the job's round-steel list, the section-position dialog and the bar table.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "foundation/detail/bkn4_options.h"
#include "incl/fundih.h"
#include "incl/maske.h"
#include "window/qw.h"

namespace b3plc_test {
namespace {

TEST(OptionRules, ThirtyTwoAndSixtyFourExcludeEachOther) {
  struct Case {
    std::int32_t options, bit;
    std::int32_t after, cleared, message;
  };
  const Case cases[] = {
      {2 | 32 | 512, 64, 2 | 64 | 512, 32, 0},  // setting 64 clears 32
      {2 | 64 | 512, 32, 2 | 32 | 512, 64, 0},  // and the other way round
      {2 | 32 | 512, 32, 2 | 512, 0, 0},        // clearing one sets nothing
      {2 | 512, 512, 2 | 512, 0, -15},          // the only one of 256 and 512: refused
      {2 | 256, 256, 2 | 256, 0, -15},
      {2 | 256 | 512, 512, 2 | 256, 0, 0},      // one of the two stays
      {2 | 512, 256, 2 | 256 | 512, 0, 0},
      {2 | 512, 2, 512, 0, 0},                  // the view bits are free
      {512, 16, 16 | 512, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "options " << c.options << " bit " << c.bit);
    std::int32_t options = c.options, cleared = -1;
    EXPECT_EQ(tes::bkn4_toggle(options, c.bit, cleared), c.message);
    EXPECT_EQ(options, c.after);
    EXPECT_EQ(cleared, c.cleared);
  }
}

// Position 1 of 12 mm, 1.8 m long; list "MIT12" has the 12 mm bar at 1.0 kg/m, list
// "OHNE12" has none.
class Totals : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    const fs::path source = program_ / "lists.txt";
    write_file(source,
               "file QUERSCH1.DAT\n"
               "list MIT12 | BSt 500 S | 0 | 0\nbar D10 | 10 | 0.79 | 0.617\nbar D12 | 12 | 1.13 | 1.0\n\n"
               "list OHNE12 | BSt 500 S | 0 | 0\nbar D10 | 10 | 0.79 | 0.617\nbar D14 | 14 | 1.54 | 1.21\n");
    std::string file, error;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(mkrund::source_bytes(source.string(), file, bytes, error)) << error;
    write_file(program_ / "QUERSCH1.DAT", std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(Totals, LengthAndWeightOverThePlacements) {
  struct Case {
    const char* list;
    float weight;
  };
  // 10 + 2 bars of 1.8 m; the placement of position 0 and the one past N add nothing.
  const Case cases[] = {
      {"MIT12", 21.6f * 1.0f},
      {"OHNE12", 21.6f * 0.012f * 0.012f * 6165.376f},
      {"KEINE", 21.6f * 1.0f},  // no such list: the first one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    job(std::string("JOBI(60) = 1\nJOBI(61) = 3\nPSC(1,1) = 1\nPSR(1,1) = 1.8 0 1.8 0.012\n"
                    "PLC(1,1) = 1 3 10 1\nPLC(2,1) = 0 3 5 1\nPLC(3,1) = 1 3 2 1\nPLC(4,1) = 1 3 7 1\n"
                    "RSLIST = \"") +
        c.list + "\"\n");
    tes::Bkn4sl();
    EXPECT_NEAR(tes::fundih.JOBR(50), 21.6f, 1e-4);
    EXPECT_NEAR(tes::fundih.JOBR(51), c.weight, 1e-3);
  }
}

// The section positions are refused outside the footing (x -1..1, y -0.75..0.75, z 0..0.6;
// type 2 from -0.4).
TEST_F(EditorTest, SectionPositions) {
  job("JOBI(1) = 1\nGEO(1) = 2 1.5 0.6 1.0 0 0.75\nGEO(19) = 0.4\n");
  // x just beyond the footing, then 0.5; y taken; z negative; Esc from z.
  script("text 1.001\nkey Enter\ntext 0.5\nkey Enter\nkey Enter\ntext -0.1\nkey Enter\nkey Esc\n");
  tes::BKN4SD();
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(messages(), (std::vector<int>{-14, -14}));
  EXPECT_FLOAT_EQ(tes::fundih.JOBR(52), 0.5f);
  EXPECT_FLOAT_EQ(tes::fundih.JOBR(54), 0.0f);

  shown_.clear();
  job("JOBI(1) = 2\nGEO(1) = 2 1.5 0.6 1.0 0 0.75\nGEO(19) = 0.4\n");
  // A pocket footing takes a z up into its walls; the end keys then leave.
  script("key Enter\nkey Enter\ntext -0.4\nkey Enter\nkey Enter\n");
  tes::BKN4SD();
  EXPECT_EQ(script_left(), 0u);
  EXPECT_TRUE(messages().empty());
  EXPECT_FLOAT_EQ(tes::fundih.JOBR(54), -0.4f);
}

// 15 positions: two pages of the bar table; an unused position shows no bars, in colour 6.
TEST_F(EditorTest, BarTablePages) {
  std::string text = "JOBI(60) = 15\nJOBI(61) = 2\nPLC(1,1) = 15 3 4 1\nPLC(2,1) = 2 3 1 1\n";
  for (int p = 1; p <= 15; ++p) text += "PSR(" + std::to_string(p) + ",1) = 1 0 1.5 0.012\n";
  job(text);
  tes::Bkn4sl();
  script("expect-row 8 \"\"\nexpect-row 22 \"\"\nkey Alt+E\nexpect-row 8 \"\"\nkey Alt+E\nexpect-row 8 \"\"\n"
         "key Alt+K\nkey Esc\n");
  tes::BKN4SL();
  EXPECT_EQ(script_left(), 0u);
  ASSERT_EQ(captured().size(), 4u);
  // Page 1, position 1: no bar of it is placed.
  // Columns 2-4 position, 11-14 bars, 21-22 diameter, 28-33 length, 39-46 total length,
  // 51-56 weight per metre, 60-66 total weight, shown from screen column 7.
  EXPECT_EQ(captured_cells(0, 7, 66), "   1         0      12      1.500        0.000     0.888      0.00")
      << captured()[0];
  // The totals: 5 bars of 1.5 m.
  EXPECT_NE(captured()[1].find("7.50"), std::string::npos) << captured()[1];
  // Page 2 holds position 15 with its 4 bars; the next-page button on the last page does
  // nothing.
  EXPECT_EQ(captured_cells(2, 7, 66), "  15         4      12      1.500        6.000     0.888      5.33")
      << captured()[2];
  EXPECT_EQ(captured()[3], captured()[2]);
  // Back on page 1: the unused position 1 in colour 6, the used position 2 in colour 1.
  EXPECT_EQ(qw::canvas().shadow().cell(8, 10).fg, tes::slot_colour(6));
  EXPECT_EQ(qw::canvas().shadow().cell(9, 10).fg, tes::slot_colour(1));
  EXPECT_EQ(captured_cells(0, 10, 1), "1");
}

}  // namespace
}  // namespace b3plc_test
