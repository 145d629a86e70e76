// Message boxes: geometry, texts, keys of the check face, the box log and the recorder;
// window clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "framework/project/metafile.h"
#include "legacy/graphics.h"
#include "framework/project/stap.h"
#include "p1_fixture.h"
#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/ogracom.h"
#include "incl/paracm.h"
#include "incl/tes_pos.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "rt/codepage.h"

namespace legacy_box_test {
namespace {

using Snapshot = std::vector<qw::Pixel>;

Snapshot snap() {
  Snapshot s;
  qw::canvas().snapshot(s);
  return s;
}

// The character content of all 25 rows, compared beside the pixels because a box must put back
// both.
std::string shadow_rows() {
  std::string all;
  for (int r = 1; r <= 25; ++r) all += qw::canvas().shadow().row_bytes(r) + "\n";
  return all;
}

// The literal is split after \x9f because the e that follows is a hex digit and would be read as
// part of the escape.
const std::string kForty = "Bohrung 5 liegt au\xc3\x9f" "erhalb des Netzes !!!";  // 40 characters

class Boxes : public BoxScreen {
 protected:
  // Cell (row, column) of a shot, by its middle pixel.
  int at(const Snapshot& s, int row, int column) const {
    const qw::CellGeometry g = qw::canvas().cell_geometry();
    return shot_colour(s, g.x_margin + (column - 1) * g.cell_w + g.cell_w / 2,
                       g.y_margin + (row - 1) * g.cell_h + g.cell_h / 2);
  }
  // The box fills exactly rows r1..r2, columns c1..c2: corners inside in slot 19, the
  // neighbours outside as before.
  void expect_box(const Snapshot& before, const Snapshot& open, int r1, int r2, int c1, int c2) {
    // Palette slots are compared by the colour index they hold, so the checks follow the palette
    // set up for the test.
    const int fill = slot(19);
    for (auto [r, c] : {std::pair{r1, c1}, {r1, c2}, {r2, c1}, {r2, c2}}) {
      EXPECT_EQ(at(open, r, c), fill) << "cell " << r << "," << c;
    }
    // Cells just above, left and right of the box; together with the row below they show that the
    // fill does not spill over.
    for (auto [r, c] : {std::pair{r1 - 1, c1}, {r1, c1 - 1}, {r1, c2 + 1}, {r2, c2 + 1}}) {
      // Boxes at the edge of the screen have neighbours that do not exist, and a shot holds no
      // pixel for them.
      if (r < 1 || c < 1 || c > 80) continue;
      EXPECT_EQ(at(open, r, c), at(before, r, c)) << "outside cell " << r << "," << c;
    }
    if (r2 < 25) EXPECT_EQ(at(open, r2 + 1, c1), at(before, r2 + 1, c1));
  }
};

TEST_F(Boxes, PlainBoxOfOneTextStandsAboveRowTwentyFourAndPutsTheScreenBack) {
  // Guards the colour checks below, which need the fill colour of slot 19 to differ from that of
  // slot 2.
  ASSERT_NE(slot(19), slot(2));
  set_text(5, kForty);
  ASSERT_EQ(rt::utf8_to_cp850(kForty).size(), 40u);
  const Snapshot before = snap();
  const std::string shadow = shadow_rows();
  // The script has to be set before the call, since Winerr returns only after its key. captured()
  // holds the rows in the order of the expect-row steps: [0] is row 20, [1] is row 22.
  script("shot open\nexpect-row 20 \"\"\nexpect-row 22 \"\"\nkey Space\n");
  tes::Winerr(5, 5);
  ASSERT_EQ(shots().size(), 1u);
  // 40 characters and a cell on either side make 42 columns; the box starts at column 2 + (80 -
  // 42) / 2 = 21 and ends at 62.
  expect_box(before, shots()[0], 19, 23, 21, 62);
  // The captured row is UTF-8. In code page 850 one byte is one cell, so substr can count columns
  // from 0.
  EXPECT_EQ(rt::utf8_to_cp850(captured()[0]).substr(21, 40), rt::utf8_to_cp850(kForty));
  EXPECT_EQ(captured()[1].substr(28, 22), "Weiter mit einer Taste");
  EXPECT_EQ(shadow_rows(), shadow);
  EXPECT_TRUE(snap() == before) << "the key restores the screen";
  EXPECT_EQ(beeps(), 1);
}

TEST_F(Boxes, ContinueOnlyBoxIsOneLineOnRowTwentyFour) {
  const Snapshot before = snap();
  script("shot open\nexpect-row 24 \"\"\nkey Enter\n");
  tes::Winerr(0, 0);
  // The 22 characters of the prompt stand in columns 29 to 50, two cells inside the box on either
  // side.
  expect_box(before, shots()[0], 24, 24, 27, 52);
  EXPECT_EQ(captured()[0].substr(28, 22), "Weiter mit einer Taste");
  EXPECT_TRUE(snap() == before);
}

TEST_F(Boxes, CheckFaceWidensTheBoxAndShowsTheThreeButtons) {
  set_text(7, "Schicht 2 ist leer !");
  // MSGANS goes both ways: 1 before the call asks for the check face, and the answer comes back in
  // the same field.
  tes::paracm.MSGANS = 1;
  const Snapshot before = snap();
  script("shot open\nexpect-row 22 \"\"\nkey Enter\n");
  tes::Winerr(7, 7);
  // The text of 20 characters alone would need 22 columns. The row of buttons, which ends in
  // column 65, makes the box 52 wide.
  expect_box(before, shots()[0], 18, 23, 16, 67);
  const std::string row22 = rt::utf8_to_cp850(captured()[0]);
  EXPECT_EQ(row22.substr(16, 6), "FEHLER");
  EXPECT_EQ(row22.substr(23, 13), " korrigieren ");
  // 0x81 is the code page 850 byte of the umlaut; the literal is split because the b after it is a
  // hex digit.
  EXPECT_EQ(row22.substr(37, 11), " \x81" "bergehen ");
  EXPECT_EQ(row22.substr(49, 16), " alle \x81" "bergehen ");
  EXPECT_EQ(tes::paracm.MSGANS, 1);
  EXPECT_TRUE(snap() == before);
}

// Answer 1 means correct, 2 skip this message, 3 skip all of them.
struct AnswerCase {
  const char* keys;
  std::int32_t answer;
};

class CheckAnswers : public Boxes, public ::testing::WithParamInterface<AnswerCase> {};

// Each script is exactly the keys the box may read: a box that read a key on its first
// pass, or one key too many, would run the script out and fail.
TEST_P(CheckAnswers, LeaveTheChosenAnswer) {
  set_text(7, "Schicht 2 ist leer !");
  tes::paracm.MSGANS = 1;
  script(GetParam().keys);
  tes::Winerr(7, 7);
  EXPECT_EQ(tes::paracm.MSGANS, GetParam().answer);
}

// Esc gives 3 whichever button was chosen before it, while Enter and PgDn take the chosen one. The
// click at column 40, row 22 falls on the second button, which covers columns 38 to 48.
INSTANTIATE_TEST_SUITE_P(Keys, CheckAnswers,
                         ::testing::Values(AnswerCase{"key Alt+B\nkey Esc\n", 3},    // skip, then cancel: all
                                           AnswerCase{"key Alt+B\nkey Enter\n", 2},  // skip this one
                                           AnswerCase{"key Alt+B\nkey PgDn\n", 2},
                                           AnswerCase{"key Alt+A\nkey Enter\n", 3},  // "alle übergehen"
                                           AnswerCase{"key Enter\n", 1},             // the pressed first button
                                           AnswerCase{"click 40 22\nkey Enter\n", 2},  // a click on " übergehen "
                                           AnswerCase{"key Esc\n", 3}));

TEST_F(Boxes, WinernPutsTheValueWhereItsFormatStood) {
  set_text(25, "Element$(I4) liegt");
  script("expect-row 20 \"\"\nkey Space\n");
  tes::Winern(25, 25, 17);
  // Width 18 + 2: the box starts at column 2 + (80 - 20) / 2, its text one further.
  EXPECT_EQ(captured()[0].substr(32, 18), "Element 17   liegt");
  const std::vector<std::string> log = box_log();
  ASSERT_EQ(log.size(), 1u);
  // A log line names the routine, the range of texts with value and face, the text shown, and then
  // "key" for a plain box or the answer for a check face.
  EXPECT_EQ(log[0], "Winern \"25-25 value 17 plain\" \"Element 17   liegt\" -> key");
}

TEST_F(Boxes, EveryBoxHasItsLineInTheBoxLog) {
  set_text(5, "Erste Zeile");
  set_text(6, "Zweite Zeile mit \xc3\xbc");
  // The two plain boxes take one Space each; the check face takes Alt+B and Enter.
  script("key Space\nkey Space\nkey Alt+B\nkey Enter\n");
  tes::Winerr(5, 6);
  tes::Winerr(0, 0);
  tes::paracm.MSGANS = 1;
  tes::Winerr(5, 5);
  // The log is UTF-8 with one line for each box, so the break between two texts is written as a
  // backslash and an n.
  EXPECT_EQ(box_log(), (std::vector<std::string>{
                           "Winerr \"5-6 plain\" \"Erste Zeile\\nZweite Zeile mit \xc3\xbc\" -> key",
                           "Winerr \"0-0 plain\" \"\" -> key",
                           "Winerr \"5-5 check\" \"Erste Zeile\" -> 2",
                       }));
}

// The value takes exactly the width of its "$(...)", as a blank, the digits and blanks to fill.
// With 17, "$(I4)" becomes a blank, 17 and two blanks, five characters again, so the text keeps
// its length.
struct SubstitutionCase {
  const char* text;
  std::int32_t value;
  const char* shown;
};

class Substitution : public BoxScreen, public ::testing::WithParamInterface<SubstitutionCase> {};

TEST_P(Substitution, ShowsTheTextWithItsValue) {
  set_text(30, GetParam().text);
  // With a recorder in place Winern waits for no key, so these cases need no script.
  tes::BoxRecorder rec;
  tes::Winern(30, 30, GetParam().value);
  ASSERT_EQ(rec.calls().size(), 1u);
  ASSERT_EQ(rec.calls()[0].lines.size(), 1u);
  EXPECT_EQ(rec.calls()[0].lines[0], GetParam().shown);
}

// The limit of ten characters includes both parentheses: "(I4", six blanks and ")" are just ten
// and are replaced, while a seventh blank leaves the text as it is.
INSTANTIATE_TEST_SUITE_P(
    Formats, Substitution,
    ::testing::Values(SubstitutionCase{"Element$(I4) liegt", 17, "Element 17   liegt"},
                      SubstitutionCase{"$(I3) Dreiecke", 100, " 100  Dreiecke"},
                      // Only the first "$" of a text is treated.
                      SubstitutionCase{"a$(I2) b$(I2)", 5, "a 5    b$(I2)"},
                      // A value too wide for its format shows the run-time's asterisks.
                      SubstitutionCase{"x$(I1)y", 17, "x *   y"},
                      // Without ")" within ten characters, or with a refused format, the
                      // text stays as it is.
                      SubstitutionCase{"Nr.$(I4 fehlt", 3, "Nr.$(I4 fehlt"},
                      SubstitutionCase{"Nr.$(I4      )", 3, "Nr. 3         "},  // ten format characters
                      SubstitutionCase{"Nr.$(I4       ) zu lang", 3, "Nr.$(I4       ) zu lang"},
                      SubstitutionCase{"Nr.$(Q4) falsch", 3, "Nr.$(Q4) falsch"},
                      SubstitutionCase{"ohne Zeichen", 3, "ohne Zeichen"}));

TEST_F(BoxScreen, RecorderLogsTheCallsWithoutDrawingOrWaiting) {
  set_text(61, "Dreieck$(I3) ist entartet");
  set_text(62, "Bitte korrigieren");
  set_text(5, "Hinweis");
  Snapshot before;
  qw::canvas().snapshot(before);
  {
    tes::BoxRecorder rec;
    // Queues one answer. Only a box with the check face takes it from the queue.
    rec.answer(2);
    tes::Winerr(5, 5);           // plain: takes no answer
    tes::paracm.MSGANS = 1;
    tes::Winern(61, 62, 42);     // check face: takes 2
    tes::Winerr(5, 5);           // check face, queue empty: MSGANS stays
    ASSERT_EQ(rec.calls().size(), 3u);
    const auto& c = rec.calls();
    EXPECT_EQ(c[0].routine, tes::BoxRoutine::Winerr);
    EXPECT_FALSE(c[0].check_face);
    EXPECT_EQ(c[0].answer, 0);
    EXPECT_EQ(c[1].routine, tes::BoxRoutine::Winern);
    EXPECT_EQ(c[1].first, 61);
    EXPECT_EQ(c[1].last, 62);
    EXPECT_EQ(c[1].value, 42);
    EXPECT_TRUE(c[1].check_face);
    EXPECT_EQ(c[1].lines, (std::vector<std::string>{"Dreieck 42   ist entartet", "Bitte korrigieren"}));
    EXPECT_EQ(c[1].answer, 2);
    EXPECT_TRUE(c[2].check_face);
    // The queue is empty by now, so the call records the 2 that the box before it left in MSGANS.
    EXPECT_EQ(c[2].answer, 2);
    EXPECT_EQ(rec.pending_answers(), 0u);
    EXPECT_EQ(tes::paracm.MSGANS, 2);
  }
  // The recorder is gone with its block, and later boxes draw and wait again.
  EXPECT_EQ(tes::BoxRecorder::active(), nullptr);
  Snapshot after;
  qw::canvas().snapshot(after);
  EXPECT_TRUE(after == before);
  EXPECT_EQ(beeps(), 0);
  // Recorded calls still go to the box log, although nothing was drawn.
  EXPECT_EQ(box_log().size(), 3u);
  EXPECT_EQ(box_log()[1], "Winern \"61-62 value 42 check\" \"Dreieck 42   ist entartet\\nBitte korrigieren\" -> 2");
}

// ---- window clearing ------------------------------------------------------------------

class Clearing : public Boxes {
 protected:
  // Paints the whole screen in slot 19, so whatever Winclr touches afterwards stands out.
  void cover() { tes::Lmfill(1, 1, 25, 80, 19); }
};

TEST_F(Clearing, MaskAreaFromRowFourOnlyRedrawsTheStatusLine) {
  cover();
  tes::Winclr(0, 4);
  const Snapshot cleared = snap();
  cover();
  const Snapshot covered = snap();
  // Eas on an equally covered screen gives the picture to compare with: Winclr from row 4 must do
  // the same and no more.
  tes::Eas();
  EXPECT_TRUE(cleared == snap());
  // Guards against both calls doing nothing, which would also make the pictures equal.
  EXPECT_FALSE(cleared == covered);
}

TEST_F(Clearing, MaskAreaFromRowTenFillsTheRowsBelowInTheWindowColour) {
  ASSERT_NE(slot(9), slot(19));
  cover();
  tes::Winclr(0, 10);
  for (auto [r, c] : {std::pair{10, 1}, {10, 79}, {24, 1}, {24, 79}, {17, 40}}) {
    EXPECT_EQ(cell_colour(r, c), slot(9)) << r << "," << c;
  }
  // The filled area is rows 10 to 24 and columns 1 to 79; row 9 and column 80 keep the covering
  // colour.
  for (auto [r, c] : {std::pair{9, 1}, {9, 79}, {10, 80}, {24, 80}}) {
    EXPECT_EQ(cell_colour(r, c), slot(19)) << r << "," << c;
  }
}

TEST_F(Clearing, ListingWindowWithProgressTitleGoesToTheProgressWindow) {
  std::vector<std::string> shown;
  // Replaces the painter of the progress window, so the test sees the two lines it is given
  // instead of a drawing.
  tes::set_stapaus_painter([&](rt::CharsRef a, rt::CharsRef b, std::int32_t) {
    shown.push_back(a.trimmed() + "|" + b.trimmed());
  });
  tes::tes_pos.stap_read = 1;  // the batch list was read already
  tes::paracm.PRGTIT = "Berechnung Pos. 12";
  tes::wincom.W8TROW = 23;
  cover();
  const Snapshot before = snap();
  tes::Winclr(8, 3);
  // The painter refers to the local list shown, so it must be taken out before the test ends.
  tes::set_stapaus_painter({});
  // The title went to the painter alone; the covered screen has not changed by a pixel.
  EXPECT_TRUE(snap() == before);
  EXPECT_EQ(shown, (std::vector<std::string>{"Berechnung Pos. 12|"}));
  EXPECT_EQ(tes::wincom.W8TROW, 0);
}

TEST_F(Clearing, ListingWindowOnScreenIsOneRowAboveTheStatusLine) {
  cover();
  tes::wincom.W8TROW = 23;
  tes::Winclr(8, 0);
  // The window occupies the row given in W8TROW, columns 16 to 63, and clearing it sets W8TROW
  // back to 0.
  EXPECT_EQ(tes::wincom.W8TROW, 0);
  EXPECT_EQ(cell_colour(23, 16), slot(9));
  EXPECT_EQ(cell_colour(23, 63), slot(9));
  EXPECT_EQ(cell_colour(23, 15), slot(19));
  EXPECT_EQ(cell_colour(23, 64), slot(19));
  EXPECT_EQ(cell_colour(22, 16), slot(19));
}

// SetUp reset wincom and no test step gives window 3 any rows or columns, so there is no area to
// clear.
TEST_F(Clearing, WindowNeverSetClearsNothing) {
  cover();
  const Snapshot before = snap();
  tes::Winclr(3, 0);
  EXPECT_TRUE(snap() == before);
}

TEST_F(Clearing, GraphicsFrameHasItsDoubleBorderOnTheCellEdgesAndTheEnlargeButton) {
  tes::wincom.ROW1(5) = 3;
  tes::wincom.COL1(5) = 40;
  tes::wincom.ROW2(5) = 20;
  tes::wincom.COL2(5) = 79;
  tes::gracom.GWROW = 20;
  cover();
  tes::Winclr(5, 0);
  // Width = last column - first column: the frame covers columns 40 to 78.
  const qw::CellGeometry g = qw::canvas().cell_geometry();
  // The pixel positions below are plain multiples of 10 and 24. 80 such columns and 25 such rows
  // fill 800 x 600 exactly.
  ASSERT_EQ(g.cell_w, 10);
  ASSERT_EQ(g.cell_h, 24);
  // left = 390 is the first pixel of column 40 and right = 780 the first after column 78. top = 47
  // lies one pixel above row 3, and bottom = 479 is the last pixel of row 20.
  const int left = 39 * 10, right = 78 * 10, top = 2 * 24 - 1, bottom = 20 * 24 - 1;
  const int mx = (left + right) / 2, my = (top + bottom) / 2;
  struct Probe {
    int x, y, slot;
    const char* what;
  };
  // Two nested lines of one pixel each. Left and top share a colour, as do right and bottom, and
  // the inner line uses another pair of slots than the outer one.
  for (const Probe& p : {Probe{left, my, 9, "outer left"}, Probe{mx, top, 9, "outer top"},
                         Probe{right, my, 10, "outer right"}, Probe{mx, bottom, 10, "outer bottom"},
                         Probe{left + 1, my, 11, "inner left"}, Probe{mx, top + 1, 11, "inner top"},
                         Probe{right - 1, my, 8, "inner right"}, Probe{mx, bottom - 1, 8, "inner bottom"}}) {
    EXPECT_EQ(screen_test::pixel_index(p.x, p.y), slot(p.slot)) << p.what;
  }
  EXPECT_EQ(screen_test::pixel_index(left + 2, my), slot(9)) << "the window inside";
  EXPECT_EQ(screen_test::pixel_index(left - 1, my), slot(19)) << "outside the frame";
  EXPECT_EQ(row(2).substr(76, 3), " < ");
}

// last_row goes into GWROW and enlarged into GWBIG, the two values varied here. With GWROW 25 the
// button still appears if GWBIG is 1.
struct ButtonCase {
  std::int32_t last_row, enlarged;
  const char* button;  // cells 77 to 79 of row 2
};

class EnlargeButton : public Clearing, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EnlargeButton, FollowsTheGraphicsWindow) {
  tes::wincom.ROW1(5) = 1;
  tes::wincom.COL1(5) = 19;
  tes::wincom.ROW2(5) = 24;
  tes::wincom.COL2(5) = 80;
  tes::gracom.GWROW = GetParam().last_row;
  tes::gracom.GWBIG = GetParam().enlarged;
  cover();
  tes::Winclr(5, 0);
  EXPECT_EQ(row(2).substr(76, 3), GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(States, EnlargeButton,
                         ::testing::Values(ButtonCase{25, 1, " > "},   // enlarged: pressed, to shrink it
                                           ButtonCase{25, 0, "   "},   // reaches the status line: none
                                           ButtonCase{22, 0, " < "}));

}  // namespace
}  // namespace legacy_box_test

namespace legacy_box_test {
namespace {

// The window the graphics primitives open beside a page: rows 2 to last row - 2, from its
// first column to the screen's last.
TEST_F(Clearing, GraphicsWindowOpenedBesideAPageGetsItsBorder) {
  tes::ogracom.font_message_shown = true;  // the frame needs no stroke font: no notice
  tes::Grawin(25, 41);
  cover();
  tes::Winclr(5, 0);
  // Grawin got last row 25 and first column 41, so the window is rows 2 to 23 and columns 41 to
  // 80. The frame again stops one column short: left = 400, right = 790, top = 23, bottom = 551.
  const int left = 40 * 10, right = 79 * 10, top = 1 * 24 - 1, bottom = 23 * 24 - 1;
  EXPECT_EQ(screen_test::pixel_index(left, 200), slot(9));
  EXPECT_EQ(screen_test::pixel_index(left + 1, 200), slot(11));
  EXPECT_EQ(screen_test::pixel_index(600, top), slot(9));
  EXPECT_EQ(screen_test::pixel_index(right, 200), slot(10));
  EXPECT_EQ(screen_test::pixel_index(600, bottom), slot(10));
  EXPECT_EQ(screen_test::pixel_index(600, bottom - 1), slot(8));
}

// In print the graphics frame is a rectangle in the metafile around the metafile
// window, its top lowered by 1.1 and its bottom raised by 1; nothing is filled or drawn.
TEST_F(Boxes, GraphicsFrameInPrintIsARectangleAroundTheMetafileWindow) {
  tes::wincom.ROW1(5) = 3;
  tes::wincom.COL1(5) = 40;
  tes::wincom.ROW2(5) = 20;
  tes::wincom.COL2(5) = 79;
  const std::string meta = "C:\\TESSARO\\META.101";
  tes::Metini(21, meta, static_cast<std::int32_t>(meta.size()), 0, 0, 0, 0);
  tes::gracom.GRMODE = tes::kDevicePrint;
  const Snapshot before = snap();
  tes::Winclr(5, 0);
  // The same call once more, now in plot record mode. The count of " 4" records below shows that
  // it added no second frame.
  tes::gracom.PLTREC = tes::kPlotRecords;  // plot records: no frame
  tes::Winclr(5, 0);
  tes::Metend();
  EXPECT_TRUE(snap() == before);
  // Read only after Metend has ended the metafile. Drive C: of the program is the folder drives/c
  // in the test's home.
  const std::string bytes = p1test::read_file(home_ / "drives/c/TESSARO/META.101");
  std::vector<std::string> records;
  // Cuts the file at each CR LF; bytes after the last one would not become a record.
  for (std::size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    records.push_back(bytes.substr(at, end - at));
  // Must come before the frame is taken, since end() - 10 needs at least ten records.
  ASSERT_GE(records.size(), 10u);
  // One rectangle of the window (0, 240) x (0, 180): from (0, 1), 240 wide, 178.9 high.
  const std::vector<std::string> frame(records.end() - 10, records.end());
  // Each code stands in a record of its own, followed by its pair of numbers: " 4" with the
  // starting point, " 5" with a step from the last point. The four steps add up to zero, which
  // closes the rectangle.
  EXPECT_EQ(frame, (std::vector<std::string>{" 4", "0 1.", " 5", "240. 0", " 5", "0 178.9", " 5", "-240. 0", " 5",
                                             "0 -178.9"}));
  EXPECT_EQ(std::count(records.begin(), records.end(), " 4"), 1) << "plot records draw no frame";
  EXPECT_EQ(std::count(records.begin(), records.end(), " 140"), 0) << "no colour record of the metafile writer";
}

}  // namespace
}  // namespace legacy_box_test
