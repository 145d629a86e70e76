// The bar-position editor driven by key scripts on fixture jobs: the screen's text cells,
// the messages in the help window and the job afterwards.
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "framework/screen/fields.h"
#include "incl/tabelle_com.h"

namespace positions_test {
namespace {

using tes::bokbew;
using tes::fundih;

class Positions : public EditorTest {
 protected:
  // Positions 1..n of shape 1, 12 mm, leg 1 m, open.
  void straight_bars(int n) {
    std::string t = "JOBI(60) = " + std::to_string(n) + "\n";
    for (int r = 1; r <= n; ++r) {
      t += "PSC(" + std::to_string(r) + ",1) = 1 1 0 1 2\n";
      t += "PSR(" + std::to_string(r) + ",1) = 1 0 1 0.012 1\n";
    }
    job(t);
  }
};

TEST_F(Positions, EmptyJobOffersTheAppendRowAndRefusesToFinish) {
  job("JOBI(60) = 0\n");
  script("expect-row 6 \"\"\nkey PgDn\nkey Enter\nkey Enter\nkey Esc");
  EXPECT_EQ(run(), 3);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].substr(2, 3), " =>");
  EXPECT_EQ(captured()[0].substr(10, 2), " 3");  // the preset shape
  EXPECT_EQ(dialogs(), 1);
  EXPECT_EQ(last_help(), "MELDUNG 8");
  EXPECT_EQ(fundih.JOBI(60), 0);
}

TEST_F(Positions, AppendingTakesTheRowAndPreparesTheNext) {
  job("JOBI(60) = 0\n");
  // Shape 1, the offered first diameter, leg 1.5; the next append row waits.
  script("text 1\nkey Enter\nkey Enter\ntext 1.5\nkey Enter\nexpect-row 6 \"\"\nexpect-row 7 \"\"\nkey Esc");
  EXPECT_EQ(run(), 3);
  ASSERT_EQ(captured().size(), 2u);
  EXPECT_EQ(captured()[0].substr(2, 3), "  1");
  EXPECT_EQ(captured()[1].substr(2, 3), " =>");
  EXPECT_EQ(fundih.JOBI(60), 1);
  EXPECT_EQ(bokbew.PSC(1, 1), 1);
  EXPECT_EQ(bokbew.PSC(1, 2), 1);
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 4), 0.006f);
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 5), 1.5f);
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 3), 1.5f);
  EXPECT_NE(fundih.JOBI(80) & 8, 0);
  // The new append row copies shape, leg count and the fourth code, open.
  EXPECT_EQ(bokbew.PSC(2, 1), 1);
  EXPECT_EQ(bokbew.PSC(2, 2), 1);
  EXPECT_EQ(bokbew.PSC(2, 4), 1);
  EXPECT_NE(bokbew.PSC(2, 5) & 2, 0);
}

// Through the three fields of a shape-1 row: the shape (then the row again from its
// diameter), the diameter and the leg.
const std::string kPassRow = "key Enter\nkey Enter\nkey Enter\n";

// A refused entry: the message, and the field is offered again.
TEST_F(Positions, RefusedEntriesAreAskedAgain) {
  struct Case {
    const char* keys;
    int message;
    int shape;      // afterwards
    float diameter;
    bool changed;   // bit 8 of JOBI(80)
  };
  const Case cases[] = {
      // Shape 2 for a position a placement uses: refused, the field again.
      {"text 2\nkey Enter\nkey Enter\nkey Esc", 13, 1, 0.012f, false},
      // 7 mm is not in the list; 14 mm is taken.
      {"key Enter\ntext 7\nkey Enter\nkey Enter\ntext 14\nkey Enter\nkey Esc", 18, 1, 0.014f, true},
      // Shape 0 lies outside 1 to 13.
      {"text 0\nkey Enter\nkey Enter\nkey Esc", 6, 1, 0.012f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    job("JOBI(60) = 1\nJOBI(61) = 1\nPSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.012 1\nPLC(1,1) = 1 1 1 1 2\n");
    std::filesystem::remove(program_ / "boxes.log");
    script(c.keys);
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(last_help(), "MELDUNG " + std::to_string(c.message));
    EXPECT_EQ(bokbew.PSC(1, 1), c.shape);
    EXPECT_FLOAT_EQ(bokbew.PSR(1, 4), c.diameter);
    EXPECT_EQ((fundih.JOBI(80) & 8) != 0, c.changed);
  }
}

TEST_F(Positions, InsertCopiesTheRowAndShiftsThePlacements) {
  job("JOBI(60) = 2\nJOBI(61) = 2\n"
      "PSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.012 1\n"
      "PSC(2,1) = 1 1 0 1 2\nPSR(2,1) = 2 0 2 0.016 2\n"
      "PLC(1,1) = 2 1 1 1 2\nPLC(2,1) = 1 1 1 1 2\n");
  script(kPassRow + "key Alt+E\nexpect-row 7 \"\"\nexpect-row 8 \"\"\nexpect-row 9 \"\"\nkey Esc");
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(fundih.JOBI(60), 3);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 4), 0.016f);
  EXPECT_FLOAT_EQ(bokbew.PSR(3, 4), 0.016f);
  EXPECT_FLOAT_EQ(bokbew.PSR(3, 5), 2.0f);
  EXPECT_EQ(bokbew.PLC(1, 1), 3);  // position 2 is 3 now
  EXPECT_EQ(bokbew.PLC(2, 1), 1);
  EXPECT_NE(fundih.JOBI(80) & 8, 0);
  ASSERT_EQ(captured().size(), 3u);
  EXPECT_EQ(captured()[1].substr(2, 3), "  3");
  EXPECT_EQ(captured()[2].substr(2, 3), " =>");
}

TEST_F(Positions, DeleteShiftsThePlacementsDown) {
  job("JOBI(60) = 3\nJOBI(61) = 1\n"
      "PSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.012 1\n"
      "PSC(2,1) = 1 1 0 1 2\nPSR(2,1) = 2 0 2 0.016 2\n"
      "PSC(3,1) = 1 1 0 1 2\nPSR(3,1) = 3 0 3 0.020 3\n"
      "PLC(1,1) = 3 1 1 1 2\n");
  script(kPassRow + "key Alt+S\nkey Esc");
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(fundih.JOBI(60), 2);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 4), 0.020f);
  EXPECT_EQ(bokbew.PLC(1, 1), 2);
}

TEST_F(Positions, NineteenPositionsRefuseInsertAndAppendTheTwentieth) {
  straight_bars(19);
  std::string keys = "key Alt+E\nkey Enter\n";  // refused on row 1
  for (int r = 1; r <= 19; ++r) keys += kPassRow;
  // The append row: shape 1, 6 mm, leg 2.
  keys += "text 1\nkey Enter\nkey Enter\ntext 2\nkey Enter\nexpect-row 13 \"\"\nkey Esc";
  script(keys);
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_EQ(last_help(), "MELDUNG 4");
  EXPECT_EQ(fundih.JOBI(60), 20);
  EXPECT_FLOAT_EQ(bokbew.PSR(20, 5), 2.0f);
  EXPECT_EQ(tes::tabelle_com.rows, 20);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].substr(2, 3), " 20") << captured()[0];
}

TEST_F(Positions, DeletingOneOfTwentyKeepsTwentyRows) {
  straight_bars(20);
  bokbew.PSR(2, 5) = 2.0f;
  script("key Alt+S\nkey Esc");
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(fundih.JOBI(60), 19);
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 5), 2.0f);
  EXPECT_EQ(tes::tabelle_com.rows, 20);
  // The freed last row is the append row.
  EXPECT_EQ(bokbew.PSC(20, 1), 3);
  EXPECT_NE(bokbew.PSC(20, 5) & 2, 0);
}

// Leaving with accept: page forward from the first field, Enter at the end field.
const std::string kFinish = "key PgDn\nkey Enter\n";

TEST_F(Positions, FinalCheckNamesTheFirstFaultyPosition) {
  struct Case {
    const char* second;  // position 2
    int message, column;
  };
  const Case cases[] = {
      {"PSC(2,1) = 13 1 0 1 2\nPSR(2,1) = 0 0 0 0.012 0.5 0.5\n", 60, 26},  // one point
      {"PSC(2,1) = 3 3 0 1 2\nPSR(2,1) = 1 0 1 0.012 0.2 0 0.2\n", 9, 21},   // a leg of 0
      {"PSC(2,1) = 1 1 0 1 2\nPSR(2,1) = 1 0 1 0.007 1\n", 61, 26},          // 7 mm
      {"PSC(2,1) = 14 1 0 1 2\nPSR(2,1) = 1 0 1 0.012 1\n", 62, 22},         // no such shape
      // Eleven points: a shape record the results cannot hold.
      {"PSC(2,1) = 13 11 0 1 2\nPSR(2,1) = 0 0 0 0.012 0 0 1 0 1 1 2 1 2 2 3 2 3 3 4 3 4 4 5 4 5 5\n", 88, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    job(std::string("JOBI(60) = 2\nPSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.012 1\n") + c.second);
    captured().clear();
    script(kFinish + "expect-row 22 \"\"\nkey Enter\nkey Esc");
    EXPECT_EQ(run(), 3);
    ASSERT_EQ(captured().size(), 1u);
    const std::string& row = captured()[0];
    const std::string text = "MELDUNG " + std::to_string(c.message);
    EXPECT_EQ(row.substr(1, text.size() + 1), text + " ") << row;
    EXPECT_EQ(row.substr(static_cast<std::size_t>(c.column - 1), 2), " 2") << row;
  }
}

TEST_F(Positions, FinishingChecksLegsByTheirShapes) {
  // Shape 2 with a second leg of 0, shape 8 with a fifth of 0, shape 12 with a negative
  // fifth: all pass, and the overall values are computed again.
  job("JOBI(60) = 3\n"
      "PSC(1,1) = 2 2 0 1 2\nPSR(1,1) = 0 0 0 0.012 1 0\n"
      "PSC(2,1) = 8 5 0 1 2\nPSR(2,1) = 0 0 0 0.012 0.5 0.4 0.3 0.1 0\n"
      "PSC(3,1) = 12 5 0 1 2\nPSR(3,1) = 0 0 0 0.012 1 0.5 0.1 0.2 -0.5\n");
  script(kFinish);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(dialogs(), 0);
  EXPECT_GT(bokbew.PSR(1, 3), 0.99f);
  EXPECT_GT(bokbew.PSR(2, 3), 0.0f);
}

TEST_F(Positions, ShapeThirteenClearsTheFirstTwoLegs) {
  job("JOBI(60) = 1\nPSC(1,1) = 3 3 0 1 2\nPSR(1,1) = 1 0 1 0.012 0.2 1 0.3\n");
  script("text 13\nkey Enter\nkey Esc");
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(bokbew.PSC(1, 1), 13);
  EXPECT_EQ(bokbew.PSC(1, 2), 0);
  EXPECT_EQ(bokbew.PSR(1, 5), 0.0f);
  EXPECT_EQ(bokbew.PSR(1, 6), 0.0f);
  EXPECT_NE(fundih.JOBI(80) & 8, 0);
}

TEST_F(Positions, LockedRowShowsItsValuesAndTakesKeysBelowTheScreen) {
  job("JOBI(60) = 1\nPSC(1,1) = 2 2 1 1 0\nPSR(1,1) = 1 0 1.5 0.012 1 0.5\n");
  script("expect-row 6 \"\"\ntext 5\nkey Esc");
  EXPECT_EQ(run(), 3);
  ASSERT_EQ(captured().size(), 1u);
  const std::string& row = captured()[0];
  EXPECT_EQ(row.substr(2, 3), "  1");
  EXPECT_EQ(row.substr(10, 2), " 2");
  EXPECT_EQ(row.substr(15, 3), "12.");
  EXPECT_EQ(row.substr(18, 8), "   1.000");
  EXPECT_EQ(row.substr(26, 7), "  0.500");
  EXPECT_EQ(row.substr(55, 7), "  1.500");
  EXPECT_EQ(row.substr(64, 11), "gesp. in x ");
  // The typed 5 went into the hidden field: the job is as it was.
  EXPECT_EQ(bokbew.PSC(1, 1), 2);
  EXPECT_EQ(fundih.JOBI(80) & 8, 0);
}

TEST_F(Positions, LockButtonClosesTheRow) {
  straight_bars(1);
  script("key Alt+G\nkey Esc");
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(bokbew.PSC(1, 5) & 2, 0);
}

TEST_F(Positions, SketchWindowOpensOnlyForADrawablePosition) {
  struct Case {
    const char* job;
    int message;  // 0: the window opens
  };
  const Case cases[] = {
      {"PSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.012 1\n", 0},
      {"PSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.007 1\n", 18},              // 7 mm
      {"PSC(1,1) = 13 1 0 1 2\nPSR(1,1) = 0 0 0 0.012 0.5 0.5\n", 49},       // one point
      {"PSC(1,1) = 3 3 0 1 2\nPSR(1,1) = 1 0 1 0.012 0.2 0.00005 0.2\n", 51},  // a leg too short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    job(std::string("JOBI(60) = 1\n") + c.job);
    std::filesystem::remove(program_ / "boxes.log");
    captured().clear();
    // The drawing button by its hotkey; in the window the title row, then Esc closes it.
    script(c.message == 0 ? "key Alt+Z\nexpect-row 5 \"\"\nkey Esc\nkey Esc" : "key Alt+Z\nkey Enter\nkey Esc");
    EXPECT_EQ(run(), 3);
    if (c.message == 0) {
      EXPECT_EQ(dialogs(), 0);
      ASSERT_EQ(captured().size(), 1u);
      EXPECT_NE(captured()[0].find("Stabposition Nr. 1"), std::string::npos) << captured()[0];
    } else {
      EXPECT_EQ(dialogs(), 1);
      EXPECT_EQ(last_help(), "MELDUNG " + std::to_string(c.message));
    }
  }
}

TEST_F(Positions, PointButtonOpensThePointEditorOfAFreeShape) {
  job("JOBI(60) = 1\nPSC(1,1) = 13 0 0 1 2\nPSR(1,1) = 0 0 0 0.012\n");
  // Two points (0, 0) and (1, 0) in the point editor, then finishing passes.
  script("key Alt+P\ntext 0\nkey Enter\ntext 0\nkey Enter\ntext 1\nkey Enter\ntext 0\nkey Enter\nkey Esc\n" + kFinish);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(dialogs(), 0);
  EXPECT_EQ(bokbew.PSC(1, 2), 2);
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 7), 1.0f);
  EXPECT_NEAR(bokbew.PSR(1, 3), 1.0f, 1e-6);
}

TEST_F(Positions, AClickOnTheSecondRowEditsIt) {
  job("JOBI(60) = 2\nPSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.012 1\n"
      "PSC(2,1) = 1 1 0 1 2\nPSR(2,1) = 1 0 1 0.016 1\n");
  // A click into the leg of row 2 (screen row 7), a new leg there; a click on an empty cell
  // waits for the next key.
  script("click 22 7\ntext 2.5\nkey Enter\nclick 40 17\nkey Esc");
  EXPECT_EQ(run(), 3);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 5), 2.5f);
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 5), 1.0f);
}

TEST_F(Positions, TwentyOnePositionsHaveNoAppendRowAndRefuseInsert) {
  straight_bars(21);
  bokbew.PSC(21, 1) = 2;  // row 21 keeps what it holds
  script("key Alt+E\nkey Enter\nkey Esc");
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(last_help(), "MELDUNG 4");
  EXPECT_EQ(fundih.JOBI(60), 21);
  EXPECT_EQ(tes::tabelle_com.rows, 21);
  EXPECT_EQ(bokbew.PSC(21, 1), 2);
  EXPECT_EQ(fundih.JOBI(80) & 8, 0);
}

TEST_F(Positions, TheSaveCommandOnlyBeeps) {
  straight_bars(1);
  script("key Esc");
  EXPECT_EQ(run(), 3);
  const int before = beeps();
  tes::field_hooks().temp_save();
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(fundih.JOBI(80) & 8, 0);
  EXPECT_FALSE(std::filesystem::exists(program_ / "arb18"));
}

// Pixels of the picture of a shape code (its cells in the background mask) in palette
// colours 15 and 8 (slots 15 and 16).
struct Lit {
  int plain = 0, highlighted = 0;
};
Lit picture(const std::vector<qw::Pixel>& shot, int row, int column, int rows, int columns) {
  const qw::CellGeometry g = qw::canvas().cell_geometry();
  const int w = qw::canvas().width();
  Lit lit;
  for (int y = g.y_margin + (row - 1) * g.cell_h; y < g.y_margin + (row - 1 + rows) * g.cell_h; ++y)
    for (int x = g.x_margin + (column - 1) * g.cell_w; x < g.x_margin + (column - 1 + columns) * g.cell_w; ++x) {
      const int i = qw::palette_index(shot[static_cast<std::size_t>(y * w + x)]);
      lit.plain += i == 15;
      lit.highlighted += i == 8;
    }
  return lit;
}

TEST_F(Positions, TheCurrentShapesPictureIsHighlighted) {
  job("JOBI(60) = 2\nPSC(1,1) = 1 1 0 1 2\nPSR(1,1) = 1 0 1 0.012 1\n"
      "PSC(2,1) = 5 2 0 1 2\nPSR(2,1) = 0.5 0 2 0.016 0.5 0.3\n");
  script("shot one\n" + kPassRow + "shot five\nkey Esc");
  EXPECT_EQ(run(), 3);
  ASSERT_EQ(shots().size(), 2u);
  // Code 1 in rows 16 and 17 from column 2, code 5 in rows 16 to 19 from column 20.
  const Lit one_first = picture(shots()[0], 16, 2, 2, 17), five_first = picture(shots()[0], 16, 20, 4, 10);
  const Lit one_then = picture(shots()[1], 16, 2, 2, 17), five_then = picture(shots()[1], 16, 20, 4, 10);
  EXPECT_EQ(one_first.plain, 0);
  EXPECT_GT(one_first.highlighted, 0);
  EXPECT_GT(five_first.plain, 0);
  EXPECT_EQ(five_first.highlighted, 0);
  // On the shape-5 row: code 5's picture in colour 16, code 1's back in 15.
  EXPECT_EQ(five_then.plain, 0);
  EXPECT_EQ(five_then.highlighted, five_first.plain);
  EXPECT_EQ(one_then.highlighted, 0);
  EXPECT_EQ(one_then.plain, one_first.highlighted);
}

}  // namespace
}  // namespace positions_test
