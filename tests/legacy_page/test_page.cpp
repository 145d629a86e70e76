// The page editor on the reference chapter: title and texts, widths, clear widths, the
// graphics window's enlarge button, table row slots, moved display columns, check-box pages
// and the save hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/screen/screen.h"
#include "incl/LoadMenu.h"
#include "incl/gracom.h"
#include "incl/maske.h"
#include "incl/wincom.h"
#include "../legacy_gfx/metafile_records.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "golden_listing.h"
#include "ref_chapter.h"
#include "stroke_font_fixture.h"
#include "window/qw.h"

namespace page_test {
namespace {

using tes::paracm;

class Page : public PageTest {};

TEST_F(Page, FramedTitleOnTopAndTextsDrawnOnce) {
  catalogue({{40, "Bohrungen"}, {41, "Anzahl der Bohrungen"}});
  describe({.texts = {{40, 6, 10}, {41, 8, 10}}, .fields = {}, .title = true});
  PlotRecorder plot;
  std::int32_t mode = 1;
  step(plot.plot(), mode);
  // Row value 6 is the title on screen row 4, row value 8 the text on row 6.
  EXPECT_EQ(cells(4, 10, 9), "Bohrungen");
  EXPECT_EQ(cells(6, 10, 20), "Anzahl der Bohrungen");
  EXPECT_EQ(row_utf8(5).find_first_not_of(' '), std::string::npos);
  EXPECT_LT(paracm.TROW(1), 0);
  EXPECT_LT(paracm.TROW(2), 0);
  // Drawn once: a changed catalogue does not reach a drawn row.
  catalogue({{40, "XXXXXXXXX"}, {41, "YYYYYYYYYYYYYYYYYYYY"}});
  paracm.CURPOS = 0;
  step(plot.plot(), mode);
  EXPECT_EQ(cells(6, 10, 20), "Anzahl der Bohrungen");
  EXPECT_EQ(plot.calls, 0);
}

TEST_F(Page, WidthsFromFormatsMenusAndLabels) {
  catalogue({{415, "Eins"}, {416, "Zwei"}, {417, "Laengste Zeile"}, {418, "Vier"}, {419, "F"}, {420, "S"},
             {421, "S"}, {422, "A"}});
  PageField menu{.kind = 5, .row = 14, .col = 10, .fmt = "(I2)", .iv = 1, .rv = 415422.0f};
  describe({.fields = {{.kind = 1, .row = 6, .col = 10, .fmt = "(I3)"},
                       {.kind = 2, .row = 7, .col = 10, .fmt = "(F10.3)"},
                       {.kind = 4, .row = 8, .col = 10, .fmt = "(20A1)"},
                       {.kind = 9, .row = 9, .col = 10, .fmt = "(A)"},
                       {.kind = 14, .row = 10, .col = 10, .fmt = "", .cv = "Boxx"},
                       {.kind = 11, .row = 11, .col = 10},
                       menu}});
  PlotRecorder plot;
  std::int32_t mode = 1;
  step(plot.plot(), mode);
  struct Case {
    std::int32_t field, width;
    const char* why;
  };
  for (const Case& c : {Case{1, 3, "(I3)"}, Case{2, 10, "(F10.3)"}, Case{3, 20, "(20A1)"}, Case{4, 1, "no digits"},
                        Case{5, 6, "kind 14: label of 4 + 2"}, Case{6, 3, "check box"},
                        Case{7, 18, "widest menu line: 14 + 4"}}) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(paracm.FWID(c.field), c.width);
  }
}

TEST_F(Page, ClearWidthsStopAtTheNextTextAndGraphicsWindow) {
  catalogue({{41, "Text"}, {42, "Text"}, {415, "a"}, {416, "b"}});
  tes::gracom.GWROW = 12;
  tes::gracom.GWCOL = 51;
  describe({.texts = {{41, 12, 35}, {42, 14, 35}},
            .fields = {{.kind = 1, .row = 12, .col = 20, .fmt = "(I3)"},
                       {.kind = 5, .row = 14, .col = 20, .fmt = "(I2)", .iv = 1, .rv = 415416.0f},
                       {.kind = 1, .row = 8, .col = 40, .fmt = "(I3)"},
                       {.kind = 1, .row = 16, .col = 40, .fmt = "(I3)"}}});
  PlotRecorder plot;
  std::int32_t mode = 1;
  step(plot.plot(), mode);
  EXPECT_EQ(paracm.CLRWID(1), 15);  // text at column 35
  EXPECT_EQ(paracm.CLRWID(2), 11);  // one less for the text, then 3 less
  EXPECT_EQ(paracm.CLRWID(3), 11);  // screen row 6 lies beside the graphics window from column 51
  EXPECT_EQ(paracm.CLRWID(4), 40);  // row 14 is below it: to the screen's edge
}

TEST_F(Page, EnlargeButtonDrawsThePlotOnceInTheBigWindowAndRestores) {
  // The screen plotter draws with the stroke font.
  listing_test::install_stroke_font(FONT_SOURCE, program_.string());
  tes::gracom.GWROW = 12;
  tes::gracom.GWCOL = 51;
  tes::Grawin(12, 51);
  tes::Winclr(5, 0);
  describe({.fields = {{.kind = 1, .row = 8, .col = 10, .fmt = "(I3)", .iv = 5}}});
  PlotRecorder plot;
  std::int32_t mode = 1;
  step(plot.plot(), mode);
  mode = 2;
  std::vector<std::string> before;
  for (int r = 1; r <= 24; ++r) before.push_back(row(r));
  // The click on " < " ends the field; the next step enlarges, one key brings the page back.
  script("click 77 2\nkey Enter\nkey Enter");
  step(plot.plot(), mode);
  EXPECT_EQ(plot.calls, 0);
  step(plot.plot(), mode);
  ASSERT_EQ(plot.calls, 1);
  EXPECT_EQ(plot.windows[0], std::make_pair(25, 19));
  EXPECT_EQ(tes::gracom.GWROW, 12);
  EXPECT_EQ(tes::gracom.GWCOL, 51);
  // The graphics window is open again in its old place: rows 2 to 10 from column 51.
  EXPECT_EQ(tes::wincom.ROW1(5), 2);
  EXPECT_EQ(tes::wincom.COL1(5), 51);
  EXPECT_EQ(tes::wincom.ROW2(5), 10);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(row(r), before[static_cast<std::size_t>(r - 1)]) << "row " << r;
}

TEST_F(Page, SetUpRoutinesStartThePage) {
  tes::wincom.ROW1(5) = 2;
  tes::wincom.COL1(5) = 51;
  tes::wincom.ROW2(5) = 10;
  tes::wincom.COL2(5) = 80;
  tes::gracom.GWBIG = 1;
  paracm.FKIND(3) = 7;  // a kind left from an earlier page
  describe({.fields = {{.kind = 1, .row = 8, .col = 10, .fmt = "(I3)"}, {.kind = 5, .row = 9, .col = 10, .fmt = "(I2)"}},
            .help = 33});
  paracm.FORD(1) = 2;
  paracm.FORD(2) = 1;
  tes::Vuxe01(33, 2, paracm.FHELP, paracm.FENAB, paracm.FORD, paracm.INVORD, paracm.FMARK, paracm.FEDIT);
  EXPECT_EQ(paracm.INVORD(1), 2);
  EXPECT_EQ(paracm.INVORD(2), 1);
  for (std::int32_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(paracm.FHELP(i), 33);
    EXPECT_EQ(paracm.FENAB(i), 1);
    EXPECT_EQ(paracm.FMARK(i), 0);
    EXPECT_EQ(paracm.FEDIT(i), tes::kFreeSlot);
  }
  EXPECT_EQ(tes::wincom.ROW1(5) + tes::wincom.COL1(5) + tes::wincom.ROW2(5) + tes::wincom.COL2(5), 0);
  // The layout copy: screen rows, widths from the whole format, kind 5 two wide.
  EXPECT_EQ(paracm.LAYROW(1), 6);
  EXPECT_EQ(paracm.LAYWID(1), 3);
  EXPECT_EQ(paracm.LAYWID(2), 2);
  EXPECT_EQ(paracm.FKIND(3), 0);
  EXPECT_EQ(tes::gracom.GWBIG, 0);
}

TEST_F(Page, RowSlots) {
  // All 30 used: an insert at n marks only n.
  for (std::int32_t s = 1; s <= 30; ++s) paracm.SCRMARK(s) = 0;
  tes::Vuxe06(5, 1);
  for (std::int32_t s = 1; s <= 30; ++s) EXPECT_EQ(paracm.ROWCHG(s), s == 5 ? 1 : 0) << s;
  // Slots 1..4 used: an insert at 3 marks 3 and takes the first free slot, 5.
  paracm.ROWCHG.fill(0);
  for (std::int32_t s = 1; s <= 30; ++s) paracm.SCRMARK(s) = s <= 4 ? 0 : tes::kFreeSlot;
  tes::Vuxe06(3, 1);
  EXPECT_EQ(paracm.SCRMARK(5), 0);
  EXPECT_EQ(paracm.ROWCHG(3), 1);
  EXPECT_EQ(paracm.ROWCHG(5), 1);
  EXPECT_EQ(paracm.SCRMARK(6), tes::kFreeSlot);
  // A removal at 2 frees the highest used slot and sets the table changed flag.
  paracm.LASTFLD = 0;
  tes::Vuxe06(2, -1);
  EXPECT_EQ(paracm.SCRMARK(5), tes::kFreeSlot);
  EXPECT_EQ(paracm.ROWCHG(5), 0);
  EXPECT_EQ(paracm.SCRMARK(4), 0);
  EXPECT_EQ(paracm.LASTFLD, 1);
}

TEST_F(Page, InsertMovesIntegerAndTextDisplayColumnsOnly) {
  describe({.fields = {{.kind = 6, .row = 12, .col = 5, .fmt = "(I4)"},
                       {.kind = 9, .row = 12, .col = 15, .fmt = "(12A1)"},
                       {.kind = 7, .row = 12, .col = 30, .fmt = "(F8.2)"}}});
  for (int r = 11; r <= 22; ++r) {
    const std::string n = std::to_string(r);
    tes::Lmprin(1, 2, 5, r, 4, "i" + n + "x", 1);
    tes::Lmprin(1, 2, 15, r, 12, "text row " + n + " ", 1);
    tes::Lmprin(1, 2, 30, r, 8, "  f" + n + "   ", 1);
  }
  std::vector<std::string> before;
  for (int r = 1; r <= 25; ++r) before.push_back(row(r));
  auto was = [&](int r, int c, int n) { return before[static_cast<std::size_t>(r - 1)].substr(c - 1, n); };
  // Lines 5, current line 1 on screen row 10: the lines below it move down by one row,
  // down to the last table row (22); the current row and the button row keep their cells.
  tes::Vuxe07(5, 10, 1, 1);
  for (int r = 11; r <= 22; ++r) {
    EXPECT_EQ(row(r).substr(4, 4), was(r - 1, 5, 4)) << "(I4) row " << r;
    EXPECT_EQ(row(r).substr(14, 12), was(r - 1, 15, 12)) << "(12A1) row " << r;
    EXPECT_EQ(row(r).substr(29, 8), was(r, 30, 8)) << "(F8.2) row " << r;
  }
  EXPECT_EQ(row(10), before[9]);
  EXPECT_EQ(row(23), before[22]);
}

TEST_F(Page, RemovalBlanksTheRowsBelowTheLastLine) {
  describe({.fields = {{.kind = 6, .row = 12, .col = 5, .fmt = "(I4)"}, {.kind = 7, .row = 12, .col = 30, .fmt = "(F8.2)"}}});
  auto paint = [] {
    for (int r = 10; r <= 22; ++r) {
      const std::string n = std::to_string(r);
      tes::Lmprin(1, 2, 5, r, 4, "i" + n + "x", 1);
      tes::Lmprin(1, 2, 30, r, 8, "  f" + n + "   ", 1);
    }
  };
  paint();
  // Three lines left, the current one the second, on screen row 10: the lines below it
  // move up by one row (row 11 shows what row 12 showed), the current row is left to the
  // page editor, and rows 13 to 22 of the integer column are blanked; the real column stays.
  paracm.CURPOS = 2;
  tes::Vuxe07(3, 10, -1, 2);
  EXPECT_EQ(paracm.CURPOS, 0);
  EXPECT_EQ(row(10).substr(4, 4), "i10x");
  EXPECT_EQ(row(11).substr(4, 4), "i12x");
  EXPECT_EQ(row(12).substr(4, 4), "i13x");
  EXPECT_EQ(row(11).substr(29, 8), "  f11   ");
  EXPECT_EQ(row(12).substr(29, 8), "  f12   ");
  for (int r = 13; r <= 22; ++r) {
    EXPECT_EQ(row(r).substr(4, 4), "    ") << r;
    EXPECT_EQ(row(r).substr(29, 8), "  f" + std::to_string(r) + "   ") << r;
  }
  // The only line removed: the column is left alone.
  paint();
  tes::Vuxe07(1, 10, -1, 1);
  for (int r = 10; r <= 22; ++r) EXPECT_EQ(row(r).substr(4, 4), "i" + std::to_string(r) + "x") << r;
}

TEST_F(Page, WithoutEntryFieldsOnlyModeTwoEditsTheCheckBox) {
  describe({.fields = {{.kind = 11, .row = 8, .col = 10, .iv = 1}}});
  PlotRecorder plot;
  std::int32_t mode = 1;
  step(plot.plot(), mode);
  EXPECT_EQ(cells(6, 10, 3), "   ");  // mode 1 edits nothing
  mode = 2;
  tes::maske.key_code = 36;  // Alt+J: the single check box's letter
  step(plot.plot(), mode);
  EXPECT_EQ(cells(6, 10, 3), " J ");
  EXPECT_EQ(paracm.IV(1), 2);
  EXPECT_EQ(paracm.NAV, tes::kNavNext);
  EXPECT_EQ(paracm.FEDIT(1), 0);
  tes::maske.key_code = 36;
  step(plot.plot(), mode);
  EXPECT_EQ(paracm.IV(1), 1);
}

TEST_F(Page, F11InAFieldCallsTheSaveHookOnce) {
  describe({.fields = {{.kind = 1, .row = 8, .col = 10, .fmt = "(I3)", .iv = 5}}});
  PlotRecorder plot;
  script("key F11\nkey Esc");
  EXPECT_EQ(run_page(plot.plot()), tes::kNavCancel);
  EXPECT_EQ(saves, 1);
}

TEST_F(Page, NumberEnteredOnThePageIsStoredWithItsSecondValue) {
  describe({.fields = {{.kind = 1, .row = 8, .col = 10, .fmt = "(I3)", .iv = 5},
                       {.kind = 2, .row = 9, .col = 10, .fmt = "(F8.2)", .rv = 1.5f}}});
  PlotRecorder plot;
  script("text 42\nkey Enter\ntext 2.25\nkey Enter\nkey Esc");
  run_page(plot.plot());
  EXPECT_EQ(paracm.IV(1), 42);
  EXPECT_EQ(paracm.IV2(1), 42);
  EXPECT_FLOAT_EQ(paracm.RV(2), 2.25f);
  EXPECT_EQ(paracm.FEDIT(1), 0);
  EXPECT_EQ(paracm.FMARK(1), 3);
}

TEST_F(Page, HotkeyFromAFieldTogglesTheBoxAndJumpsBack) {
  describe({.fields = {{.kind = 1, .row = 8, .col = 10, .fmt = "(I3)", .iv = 5},
                       {.kind = 11, .row = 10, .col = 10, .iv = 1},
                       {.kind = 1, .row = 12, .col = 10, .fmt = "(I3)", .iv = 6}}});
  PlotRecorder plot;
  // Alt+J in field 1 toggles the page's single box; the page comes back to field 1, where 7
  // is typed; field 3 is left with Esc.
  script("key Alt+J\nkey Backspace\ntext 7\nkey Enter\nkey Esc");
  EXPECT_EQ(run_page(plot.plot()), tes::kNavCancel);
  EXPECT_EQ(paracm.IV(2), 2);
  EXPECT_EQ(paracm.IV(1), 7);
  EXPECT_EQ(paracm.IV(3), 6);
}

TEST_F(Page, BoundCheckReportsThreeTimes) {
  describe({.fields = {{.kind = 1, .row = 8, .col = 10, .fmt = "(I3)", .iv = 5},
                       {.kind = 2, .row = 9, .col = 10, .fmt = "(F8.2)", .rv = 20.0f},
                       {.kind = 4, .row = 10, .col = 10, .fmt = "(8A1)"}}});
  paracm.LIM(1) = 10.0f;
  paracm.LIM(2) = 10.0f;
  paracm.FLAGSTR = "++-";
  struct Case {
    std::int32_t bound, field, gate, mode;
    std::string skip;
    bool reported;
    const char* why;
  };
  const Case cases[] = {
      {1, 1, 10, 2, "+++", true, "5 below the lower bound 10"},
      {2, 1, 10, 2, "+++", false, "5 not above the upper bound"},
      {2, 2, 10, 2, "+++", true, "20 above the upper bound"},
      {1, 1, 9, 2, "+++", false, "gate below 10"},
      {1, 1, 10, 1, "+++", false, "only in mode 2"},
      {1, 1, 10, 2, "-++", false, "skip letter"},
      {1, 3, 10, 2, "+++", false, "a text has no bound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tes::BoxRecorder boxes;
    std::int32_t found = 0, counter = 0;
    tes::Vuxe03(c.bound, 30, 31, found, c.gate, c.field, c.skip, paracm.FENAB, paracm.FKIND, paracm.IV, paracm.RV,
                paracm.DV, paracm.LIM, c.mode, counter);
    EXPECT_EQ(found, c.reported ? c.field : 0);
    EXPECT_EQ(counter, c.reported ? 1 : 0);
    EXPECT_EQ(boxes.calls().size(), c.reported ? 1u : 0u);
  }
  // A disabled field is passed over; the counter shows at most three boxes.
  tes::BoxRecorder boxes;
  std::int32_t counter = 0;
  for (int k = 0; k < 5; ++k) {
    std::int32_t found = 0;
    tes::Vuxe03(1, 30, 31, found, 10, 1, "+", paracm.FENAB, paracm.FKIND, paracm.IV, paracm.RV, paracm.DV,
                paracm.LIM, 2, counter);
    EXPECT_EQ(found, 1);
  }
  EXPECT_EQ(counter, 5);
  ASSERT_EQ(boxes.calls().size(), 3u);
  EXPECT_EQ(boxes.calls()[0].first, 30);
  EXPECT_EQ(boxes.calls()[0].last, 31);
  paracm.FENAB(1) = 0;
  std::int32_t found = 0;
  tes::Vuxe03(1, 30, 31, found, 10, 1, "+", paracm.FENAB, paracm.FKIND, paracm.IV, paracm.RV, paracm.DV, paracm.LIM,
              2, counter);
  EXPECT_EQ(found, 0);
}

TEST_F(Page, LoadBoundPageWithoutLinksKeepsTheTypedValue) {
  describe({.fields = {{.kind = 2, .row = 8, .col = 10, .fmt = "(F8.2)", .rv = 1.5f}}});
  std::int32_t mode = 2;
  paracm.CURPOS = 1;
  script("text 3.25\nkey Enter");
  tes::VXMSK2B({}, 0, mode, 0, 0, 1, 1, 1, 1);
  EXPECT_EQ(tes::loadmenu.kind, 1) << "the load dialog's mode word";
  EXPECT_EQ(paracm.NAV, tes::kNavAccepted);
  EXPECT_FLOAT_EQ(paracm.RV(1), 3.25f);
  EXPECT_EQ(paracm.LOADMD, 1);
}

// The whole screen of an ordinary page after its first pass: the framed title, texts, a
// number, a text, a choice with its text, a yes/no display, check boxes with and without a
// label, display-only values.
TEST_F(Page, ScreenOfAnOrdinaryPage) {
  catalogue({{40, "Berechnung"}, {41, "Anzahl"}, {42, "Name"}, {43, "Art"}, {44, "Gespannt"}, {49, "ja   "},
             {50, "nein "}, {415, "stationaer"}, {416, "instationaer"}});
  describe({.texts = {{40, 4, 3}, {41, 6, 3}, {42, 7, 3}, {43, 8, 3}, {44, 9, 3}},
            .fields = {{.kind = 1, .row = 6, .col = 20, .fmt = "(I3)", .iv = 12},
                       {.kind = 4, .row = 7, .col = 20, .fmt = "(12A1)", .cv = "Brunnen"},
                       {.kind = 5, .row = 8, .col = 20, .fmt = "(I2)", .iv = 2, .rv = 415416.0f},
                       {.kind = 12, .row = 9, .col = 20, .fmt = "", .iv = 1, .rv = 49050.0f},
                       {.kind = 14, .row = 11, .col = 3, .fmt = "", .iv = 1, .cv = "Ausgabe"},
                       {.kind = 11, .row = 11, .col = 20, .iv = 2},
                       {.kind = 7, .row = 13, .col = 3, .fmt = "(F8.3)", .rv = 3.25f},
                       {.kind = 9, .row = 14, .col = 3, .fmt = "(6A1)", .cv = "Anzeige lang"}},
            .title = true});
  PlotRecorder plot;
  script("key Esc");
  EXPECT_EQ(run_page(plot.plot()), tes::kNavCancel);
  std::vector<std::string> screen;
  for (int r = 1; r <= 24; ++r) screen.push_back(row_utf8(r));
  timber_test::golden_listing(PAGE_GOLDEN, "ordinary_page", screen);
}

TEST_F(Page, PrintFrameInModeThreeWritesNoColourRecord) {
  tes::gracom.GRMODE = tes::kDevicePrint;
  const std::string name = "C:\\TESSARO\\P1W\\BILD.MET";
  tes::Grawou(static_cast<std::int32_t>(name.size()), name, 32, 23, 2);
  tes::Grascl(0.0f, 10.0f, 0.0f, 10.0f);
  tes::Winclr(5, 0);  // the frame of the plot, with the library's empty colour routine
  tes::Graclo(0, 0);
  const std::string bytes = read_file(program_ / "BILD.MET");
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t e = bytes.find("\r\n", pos);
    lines.push_back(bytes.substr(pos, e - pos));
    pos = e == std::string::npos ? bytes.size() : e + 2;
  }
  const gfx_test::Metafile m = gfx_test::read_metafile(lines);
  // The frame: a move and four relative lines.
  EXPECT_EQ(std::count(m.opcodes.begin(), m.opcodes.end(), 4), 1);
  EXPECT_EQ(std::count(m.opcodes.begin(), m.opcodes.end(), 5), 4);
  EXPECT_EQ(std::count(m.opcodes.begin(), m.opcodes.end(), 140), 0);
}

}  // namespace
}  // namespace page_test
