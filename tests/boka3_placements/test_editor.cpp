// The bar-placement editor run headless with key scripts on footing jobs: the shadow of the
// screen, the messages shown and the job after the run.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/tabelle_com.h"

namespace b3plc_test {
namespace {

// A type-1 footing 2.0 x 1.5 x 0.6 m, the column 1.0 and 0.75 from the edges; position 1
// a straight 12 mm bar 1.8 m long, position 2 a 10 mm stirrup (shape 6), position 3 a
// shape-7 bar.
const char* const kFooting =
    "JOBI(1) = 1\n"
    "JOBI(50) = 546\n"
    "GEO(1) = 2 1.5 0.6 1.0 0 0.75\n"
    "JOBI(60) = 3\n"
    "PSC(1,1) = 1\nPSR(1,1) = 1.8 0 1.8 0.012\n"
    "PSC(2,1) = 6\nPSR(2,1) = 0.5 0.4 1.9 0.010\n"
    "PSC(3,1) = 7\nPSR(3,1) = 1.0 0.3 1.3 0.012\n";

TEST_F(EditorTest, EmptyJob) {
  job(kFooting);
  const std::int32_t result = run("expect-row 5 \"\"\nkey PgDn\nkey Enter\nkey Enter\nkey Esc\n");
  EXPECT_EQ(captured_cells(0, 3, 3), " =>");
  EXPECT_EQ(messages(), std::vector<int>{-12});
  EXPECT_EQ(result, 3);
  EXPECT_EQ(tes::fundih.JOBI(61), 0);
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// One open placement row of position p, kind k, direction d, n bars.
std::string placement(int i, int p, int d, int n, int k, const char* xyzs, int open = 2) {
  return "PLC(" + std::to_string(i) + ",1) = " + std::to_string(p) + " " + std::to_string(d) + " " +
         std::to_string(n) + " " + std::to_string(k) + " " + std::to_string(open) + "\nPLR(" + std::to_string(i) +
         ",1) = " + xyzs + "\n";
}

// The kind checks on row 2 (row 1, closed, is passed by its end-of-row field). The kind is
// chosen in its list with the arrow keys, which pass over an entry that is not available;
// a refused kind leaves the row's kind as it was.
TEST_F(EditorTest, KindChecks) {
  struct Case {
    const char* what;
    std::string rows;
    const char* keys;  // in the kind list of row 2
    std::vector<int> messages;
    int kind_after;  // of row 2
  };
  const std::string closed_kind2_of_2 = placement(1, 2, 2, 1, 2, "0 0 0.5 0", 0);
  const std::string closed_kind3_of_2 = placement(1, 2, 2, 1, 3, "0 0 0.5 0", 0);
  const Case cases[] = {
      // Entry 3 is not available for a shape-7 position: two steps from 1 reach 4.
      {"kind 3 passed over on a shape-7 position",
       placement(1, 1, 3, 1, 1, "0 0 0.5 0", 0) + placement(2, 3, 2, 1, 1, "0 0 0.5 0"), "key Down\nkey Down\n", {},
       4},
      {"kind 3 beside kind 2 of a shape-6 position", closed_kind2_of_2 + placement(2, 2, 2, 1, 2, "0 0 0.5 0"),
       "key Down\n", {-53}, 2},
      {"kind 2 beside kind 3 of a shape-6 position", closed_kind3_of_2 + placement(2, 2, 2, 1, 3, "0 0 0.5 0"),
       "key Up\n", {-53}, 3},
      {"kind 3 beside kind 3 of a shape-6 position", closed_kind3_of_2 + placement(2, 2, 2, 1, 2, "0 0 0.5 0"),
       "key Down\n", {}, 3},
      {"kind 1 beside kind 6 of one position",
       placement(1, 1, 3, 1, 6, "0 0 0.5 0", 0) + placement(2, 1, 3, 1, 2, "0 0 0.5 0"), "key Up\n", {-84}, 2},
      {"kind 6 beside kind 1 of one position",
       placement(1, 1, 3, 1, 1, "0 0 0.5 0", 0) + placement(2, 1, 3, 1, 2, "0 0 0.5 0"),
       "key Down\nkey Down\nkey Down\n", {-84}, 2},
      {"kind 6 beside kind 1 of another position",
       placement(1, 2, 3, 1, 1, "0 0 0.5 0", 0) + placement(2, 1, 3, 1, 2, "0 0 0.5 0"),
       "key Down\nkey Down\nkey Down\n", {}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.clear();
    job(std::string(kFooting) + "JOBI(61) = 2\n" + c.rows);
    const int before = tes::bokbew.PLC(2, 4);
    // Esc leaves the editor from the next field, or from the kind entered again after a
    // refusal.
    const std::int32_t result =
        run(std::string("key Enter\nkey Enter\n") + c.keys + "key Enter\nkey Esc\n");
    EXPECT_EQ(result, 3);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(tes::bokbew.PLC(2, 4), c.kind_after) << screen();
    // Only a kind taken marks the job as changed by hand.
    EXPECT_EQ((tes::fundih.JOBI(80) & 8) != 0, c.kind_after != before);
  }
}

// An angle sets the direction: across x for 46 to 134 and 226 to 314 degrees, else across y.
TEST_F(EditorTest, AngleSetsTheDirection) {
  struct Case {
    const char* angle;
    int right_angles;  // JOBI(37)
    std::vector<int> messages;
    int angle_after, direction_after;
  };
  const Case cases[] = {
      {"100", 0, {}, 100, 2}, {"200", 0, {}, 200, 3}, {"300", 0, {}, 300, 2}, {"359", 0, {}, 359, 3},
      {"45", 0, {}, 45, 3},   {"45", 1, {-77}, 0, 1}, {"90", 1, {}, 90, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.angle) + (c.right_angles != 0 ? " right angles only" : ""));
    shown_.clear();
    job(std::string(kFooting) + "JOBI(61) = 1\nJOBI(37) = " + std::to_string(c.right_angles) + "\n" +
        placement(1, 1, 1, 1, 6, "0 0 0.5 0"));
    // Position and kind confirmed, the angle typed; Esc in the next field (x) or in the
    // angle entered again.
    EXPECT_EQ(run(std::string("key Enter\nkey Enter\ntext ") + c.angle + "\nkey Enter\nkey Esc\n"), 3);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(tes::bokbew.PLI(1), c.angle_after);
    EXPECT_EQ(tes::bokbew.PLC(1, 2), c.direction_after);
  }
}

// A count of 1 blanks the spacing and passes over its entry; the same x again leaves the
// job unchanged.
TEST_F(EditorTest, CountOneAndTheSameX) {
  job(std::string(kFooting) + "JOBI(61) = 1\n" + placement(1, 1, 3, 5, 1, "-0.9 0 0.5 0.1"));
  // x typed as it stands, then y and z confirmed.
  EXPECT_EQ(run("key Enter\nkey Enter\nkey Enter\ntext -0.9\nkey Enter\nkey Enter\nkey Enter\n"
                "expect-row 5 \"\"\nkey Esc\n"),
            3);
  EXPECT_EQ(tes::fundih.JOBI(80) & 8, 0) << screen();
  EXPECT_FLOAT_EQ(tes::bokbew.PLR(1, 1), -0.9f);
  EXPECT_EQ(captured_cells(0, 60, 5), " 10.0") << captured()[0];
  EXPECT_EQ(captured_cells(0, 6, 1), " ");

  shown_.clear();
  job(std::string(kFooting) + "JOBI(61) = 1\n" + placement(1, 1, 3, 5, 1, "-0.9 0 0.5 0.1"));
  // The count 1; the next key goes to the row below (the empty row), not to the spacing.
  EXPECT_EQ(run("key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\ntext 1\nkey Enter\n"
                "expect-row 5 \"\"\ntext 2\nkey Enter\nkey Esc\n"),
            3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(tes::bokbew.PLC(1, 3), 1);
  EXPECT_FLOAT_EQ(tes::bokbew.PLR(1, 4), 0.1f);
  EXPECT_EQ(captured_cells(1, 60, 5), "     ") << captured()[1];
  EXPECT_EQ(tes::bokbew.PLC(2, 1), 2);
  EXPECT_EQ(tes::fundih.JOBI(61), 1);
  EXPECT_NE(tes::fundih.JOBI(80) & 8, 0);
}

// Ten 12 mm bars across y provide 11.31 cm2 against 20 cm2 required: a warning, then the
// editor finishes.
TEST_F(EditorTest, ProvidedAreaBelowTheRequired) {
  job(std::string(kFooting) + "JOBI(61) = 1\nJOBR(55) = 0.002\n" + placement(1, 1, 3, 10, 1, "-0.9 -0.7 0.55 0.15"));
  EXPECT_EQ(run("key PgDn\nkey Enter\nexpect-row 22 \"\"\nkey Enter\n"), 1);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(messages(), std::vector<int>{-85});
  EXPECT_EQ(captured_cells(0, 27, 7), "  11.31") << captured()[0];
  EXPECT_EQ(captured_cells(0, 51, 7), "  20.00") << captured()[0];
  // The totals of the finish: 10 bars of 1.8 m, 0.888 kg/m.
  EXPECT_NEAR(tes::fundih.JOBR(50), 18.0f, 1e-4);
  EXPECT_GT(tes::fundih.JOBR(51), 15.9f);
  EXPECT_LT(tes::fundih.JOBR(51), 16.1f);
}

// A placement 1 cm outside the footing is marked and keeps the editor from finishing.
TEST_F(EditorTest, PlacementOutside) {
  job(std::string(kFooting) + "JOBI(61) = 2\n" + placement(1, 1, 3, 1, 1, "-0.9 0 0.55 0") +
      placement(2, 1, 3, 1, 1, "-0.79 0 0.55 0"));
  EXPECT_EQ(run("expect-row 6 \"\"\nkey PgDn\nkey Enter\nexpect-row 22 \"\"\nkey Enter\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(captured_cells(0, 6, 1), "*") << captured()[0];
  EXPECT_EQ(captured_cells(0, 3, 3), "  2");
  EXPECT_EQ(messages(), std::vector<int>{-11});
  EXPECT_EQ(captured_cells(1, 19, 2), " 2") << captured()[1];
}

// n closed placements of position 1 (each passed by one key in its end-of-row field).
std::string closed_rows(int n) {
  std::string out = "JOBI(61) = " + std::to_string(n) + "\n";
  for (int i = 1; i <= n; ++i) out += placement(i, 1, 3, 1, 1, "-0.9 0 0.5 0", 0);
  return out;
}

// From 48 placements insert is refused; the empty row below them takes the 49th, and no
// row is offered below that one.
TEST_F(EditorTest, FortyEightPlacements) {
  job(std::string(kFooting) + closed_rows(48));
  // Insert (its hotkey) on row 1; then down to the empty row 49 and a placement entered:
  // position 1, the kind passed over (Down), the direction as adjusted, x, y, z, one bar.
  const std::string keys = "key Alt+E\n" + repeat("key Enter\n", 48) +
                           "text 1\nkey Enter\nkey Down\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
                           "text 1\nkey Enter\nkey Esc\n";
  EXPECT_EQ(run(keys), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(messages(), std::vector<int>{-4});
  EXPECT_EQ(tes::fundih.JOBI(61), 49) << screen();
  EXPECT_EQ(tes::bokbew.PLC(49, 1), 1);
  EXPECT_EQ(tes::bokbew.PLC(49, 3), 1);
  EXPECT_EQ(tes::bokbew.PLC(49, 2), 2);  // a straight bar has no direction 1: 0 became 2
  // Nothing preset past the placements.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(tes::bokbew.PLC(50, k), 0) << k;
  EXPECT_EQ(tes::boka.PLN(50), 0);
}

// 49 placements: every row is a placement row, insert is refused.
TEST_F(EditorTest, FortyNinePlacements) {
  job(std::string(kFooting) + closed_rows(49));
  EXPECT_EQ(run("key Alt+E\n" + repeat("key Enter\n", 48) + "expect-row 9 \"\"\nkey Enter\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(messages(), std::vector<int>{-4});
  EXPECT_EQ(tes::fundih.JOBI(61), 49);
  // Row 49 is the last row shown, with its number.
  EXPECT_EQ(captured_cells(0, 3, 3), " 49") << captured()[0];
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(tes::bokbew.PLC(50, k), 0) << k;
}

// 49 kind-7 placements of a shape-2 position in a type-1 footing make 98 rows of the steel
// schedule, more than its 60: the editor does not finish and shows the count.
TEST_F(EditorTest, TooManyScheduleRows) {
  std::string rows = "JOBI(61) = 49\nGEO(18) = 1\nPSC(1,1) = 2\nPSR(1,1) = 1.0 0.3 1.3 0.012\n";
  for (int i = 1; i <= 49; ++i) rows += placement(i, 1, 3, 1, 7, "-0.5 0 0.5 0", 0);
  job(std::string(kFooting) + rows);
  EXPECT_EQ(run("key PgDn\nkey Enter\nexpect-row 22 \"\"\nkey Enter\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(messages(), std::vector<int>{-89});
  EXPECT_EQ(captured_cells(0, 26, 3), " 98") << captured()[0];
  EXPECT_EQ(tes::fundih.JOBI(61), 49);
}

// The panel by its hotkeys, on row 1 of two placements.
TEST_F(EditorTest, InsertAndDelete) {
  const std::string rows = "JOBI(61) = 2\n" + placement(1, 1, 3, 2, 1, "-0.9 0.1 0.5 0.1") +
                           placement(2, 2, 2, 3, 2, "0 0 0.5 0.1");
  // Insert: the current row stands twice.
  job(std::string(kFooting) + rows);
  EXPECT_EQ(run("key Alt+E\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(tes::fundih.JOBI(61), 3);
  EXPECT_EQ(tes::bokbew.PLC(2, 1), 1);
  EXPECT_FLOAT_EQ(tes::bokbew.PLR(2, 2), 0.1f);
  EXPECT_EQ(tes::bokbew.PLC(3, 1), 2);
  EXPECT_EQ(tes::bokbew.PLC(3, 4), 2);
  EXPECT_NE(tes::fundih.JOBI(80) & 8, 0);
  EXPECT_TRUE(messages().empty());

  // Delete: the rows below move up, the empty row with them.
  job(std::string(kFooting) + rows);
  EXPECT_EQ(run("key Alt+L\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(tes::fundih.JOBI(61), 1);
  EXPECT_EQ(tes::bokbew.PLC(1, 1), 2);
  EXPECT_EQ(tes::bokbew.PLC(1, 4), 2);
  EXPECT_EQ(tes::bokbew.PLC(2, 5) & 2, 2);  // the empty row, open
  EXPECT_EQ(tes::boka.PLN(2), 6);
  EXPECT_NE(tes::fundih.JOBI(80) & 8, 0);

  // On the empty row of an empty job neither acts.
  shown_.clear();
  job(kFooting);
  EXPECT_EQ(run("key Alt+L\nkey Alt+E\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(messages(), (std::vector<int>{-1, -2}));
  EXPECT_EQ(tes::fundih.JOBI(61), 0);
  EXPECT_EQ(tes::fundih.JOBI(80) & 8, 0);
}

// The lock button opens a closed row, which is then edited from its position.
TEST_F(EditorTest, LockButtonOpensTheRow) {
  job(std::string(kFooting) + "JOBI(61) = 1\n" + placement(1, 1, 3, 1, 1, "-0.9 0 0.5 0", 0));
  EXPECT_EQ(run("key Alt+B\ntext 2\nkey Enter\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(tes::bokbew.PLC(1, 5) & 2, 2);
  EXPECT_EQ(tes::bokbew.PLC(1, 1), 2);
}

// Check boxes: 64 takes the place of 32 and shows the first mark column (512 is set);
// clearing 512, the only one of 256 and 512, is refused.
TEST_F(EditorTest, OptionBoxes) {
  job(std::string(kFooting) + "JOBI(61) = 1\nPLN(1) = 2\n" + placement(1, 1, 3, 1, 1, "-0.9 0 0.5 0"));
  EXPECT_EQ(run("expect-row 5 \"\"\nkey Alt+A\nexpect-row 5 \"\"\nkey Alt+Z\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(tes::fundih.JOBI(50), 2 | 64 | 512);
  EXPECT_EQ(messages(), std::vector<int>{-15});
  EXPECT_EQ(captured_cells(0, 67, 1), " ");
  EXPECT_EQ(captured_cells(1, 67, 1), "J") << captured()[1];
  EXPECT_EQ(captured_cells(1, 72, 1), " ");
  // The options are no change of the placements.
  EXPECT_EQ(tes::fundih.JOBI(80) & 8, 0);
}

// The options dialog over the editor: plan off, 64 in place of 32; back in the editor the
// table goes on with the first mark column shown.
TEST_F(EditorTest, OptionsDialog) {
  job(std::string(kFooting) + "JOBI(61) = 1\n" + placement(1, 1, 3, 1, 1, "-0.9 0 0.5 0"));
  EXPECT_EQ(run("key Alt+O\nexpect-row 22 \"\"\nkey Alt+G\nkey Alt+N\nkey Esc\nexpect-row 5 \"\"\n"
                "expect-row 6 \"\"\nkey Esc\n"),
            3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(tes::fundih.JOBI(50), 64 | 512);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(captured_cells(0, 4, 9), " Grundriß") << captured()[0];
  EXPECT_EQ(captured_cells(0, 69, 8), " Durchg.") << captured()[0];
  EXPECT_EQ(captured_cells(1, 67, 1), "N") << captured()[1];  // PLN(1) 0
  EXPECT_EQ(captured_cells(2, 67, 1), "J") << captured()[2];  // the empty row: both marks
  EXPECT_EQ(tes::fundih.JOBI(80) & 8, 0);
}

// With marked placements drawn (64) both mark columns are entered, also in a closed row;
// a mark is no change of the placement.
TEST_F(EditorTest, DrawingMarks) {
  job(std::string(kFooting) + "JOBI(50) = 834\nJOBI(61) = 1\nPLN(1) = 2\n" +
      placement(1, 1, 3, 1, 1, "-0.9 0 0.5 0", 0));
  EXPECT_EQ(run("expect-row 5 \"\"\nkey Down\nkey Enter\nkey Up\nkey Enter\nexpect-row 5 \"\"\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(captured_cells(0, 67, 1), "J") << captured()[0];
  EXPECT_EQ(captured_cells(0, 72, 1), "N") << captured()[0];
  EXPECT_EQ(tes::boka.PLN(1), 4);
  EXPECT_EQ(captured_cells(1, 67, 1), "N") << captured()[1];
  EXPECT_EQ(captured_cells(1, 72, 1), "J") << captured()[1];
  EXPECT_EQ(tes::fundih.JOBI(80) & 8, 0);
  EXPECT_EQ(tes::bokbew.PLC(1, 5) & 2, 0);
}

// A footing whose views do not fit the small drawing window: message -87 when the editor
// draws it.
TEST_F(EditorTest, DrawingDoesNotFit) {
  job("JOBI(1) = 1\nJOBI(50) = 546\nGEO(1) = 20000 15000 0.6 10000 0 7500\nJOBI(60) = 1\nPSC(1,1) = 1\n"
      "PSR(1,1) = 1.8 0 1.8 0.012\n");
  EXPECT_EQ(run("key Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_EQ(messages(), std::vector<int>{-87});
}

// The bar table over the editor: the totals first, the table element's state kept around
// it (the table of the placements still has its two rows afterwards).
TEST_F(EditorTest, BarTableOverTheEditor) {
  job(std::string(kFooting) + "JOBI(61) = 1\n" + placement(1, 1, 3, 10, 1, "-0.9 -0.7 0.55 0.15"));
  EXPECT_EQ(run("key Alt+T\nexpect-row 8 \"\"\nkey Esc\nkey Esc\n"), 3);
  EXPECT_EQ(script_left(), 0u);
  EXPECT_NEAR(tes::fundih.JOBR(50), 18.0f, 1e-4);
  EXPECT_EQ(captured_cells(0, 7, 14), "   1        10") << captured()[0];
  EXPECT_EQ(tes::tabelle_com.rows, 2);
}

}  // namespace
}  // namespace b3plc_test
