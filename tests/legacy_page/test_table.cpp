// The table frame: header rows, table area for the table element, the button bar.
#include <gtest/gtest.h>

#include <string>

#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/rdmsk_com.h"
#include "../screen/screen_fixture.h"
#include "golden_listing.h"
#include "ref_chapter.h"

namespace page_test {
namespace {

using tes::paracm;
using tes::rdmsk_com;

class Table : public PageTest {
 protected:
  // Column titles on screen rows 6 and 7 and a dashed line on row 8; one line of fields.
  void titled_table(std::vector<PageField> fields) {
    catalogue({{60, "Nr.  Name"}, {61, "     [m]"}, {62, "-------------"}, {63, "Schicht"}});
    describe({.texts = {{63, 4, 3}, {60, 8, 10}, {61, 9, 10}, {62, 10, 10}}, .fields = std::move(fields)});
  }
};

TEST_F(Table, HeaderRowsAreaAndButtons) {
  titled_table({{.kind = 6, .row = 12, .col = 10, .fmt = "(I2)"}, {.kind = 4, .row = 12, .col = 15, .fmt = "(8A1)"}});
  const PageTest::Table t = frame_table();
  // Header 10..22, so left column 8 and right column 25.
  EXPECT_EQ(rdmsk_com.par[0], 6);
  EXPECT_EQ(rdmsk_com.par[1], 8);
  EXPECT_EQ(rdmsk_com.par[2], 2);
  EXPECT_EQ(rdmsk_com.par[3], 18);
  EXPECT_EQ(rdmsk_com.par[4], 13);
  EXPECT_EQ(rdmsk_com.par[5], 0);
  EXPECT_EQ(rdmsk_com.par[6], 0);
  EXPECT_EQ(t.entry_row, 10);
  EXPECT_EQ(t.button_row, 23);
  EXPECT_EQ(t.insert_col, 9);
  EXPECT_EQ(t.delete_col, 16);
  EXPECT_EQ(cells(23, 9, 7), " EINFG ");
  EXPECT_EQ(cells(23, 16, 5), " LOE ");
  // Header lines: a blank, the header's columns 10..22, 0x00.
  EXPECT_EQ(rdmsk_com.line[0].view().substr(0, 15), std::string(" Nr.  Name    ") + '\0');
  EXPECT_EQ(rdmsk_com.line[1].view().substr(0, 15), std::string("      [m]     ") + '\0');
  // The header and the separator are out of the page; the title above stays.
  EXPECT_EQ(paracm.TXT(1), 63);
  EXPECT_EQ(paracm.TXT(2), 0);
  EXPECT_EQ(paracm.TXT(3), 0);
  EXPECT_EQ(paracm.TXT(4), 0);
  EXPECT_EQ(paracm.TLEFT, 8);
  EXPECT_EQ(paracm.TWIDTH, 18);
  EXPECT_EQ(paracm.TENTRY, 10);
}

TEST_F(Table, WithoutButtonsOnlyTheBar) {
  titled_table({{.kind = 1, .row = 12, .col = 10, .fmt = "(I2)"}});
  const PageTest::Table t = frame_table(-1, -1);
  EXPECT_EQ(t.insert_col, -1);
  EXPECT_EQ(t.delete_col, -1);
  EXPECT_EQ(row_utf8(23).find("EINFG"), std::string::npos);
  EXPECT_EQ(row_utf8(23).find("LOE"), std::string::npos);
}

TEST_F(Table, DeleteButtonAloneStandsFirst) {
  titled_table({{.kind = 1, .row = 12, .col = 10, .fmt = "(I2)"}});
  const PageTest::Table t = frame_table(-1, 0);
  EXPECT_EQ(t.insert_col, -1);
  EXPECT_EQ(t.delete_col, 9);
  EXPECT_EQ(cells(23, 9, 5), " LOE ");
}

TEST_F(Table, ChoiceTextsAndLongHeadersWidenTheTable) {
  struct Case {
    std::int32_t text_col;       // column of the header text
    std::string header;          // its text
    std::int32_t right_col;      // the table's right column
    const char* why;
  };
  const std::string thirty(30, 'x');
  for (const Case& c : {Case{10, "Titel", 76, "a 30-character choice text at column 40: 73 + 3"},
                        Case{40, std::string(40, 'h'), 79, "a header to column 79: limited to 79"}}) {
    SCOPED_TRACE(c.why);
    catalogue({{60, c.header}, {700, " kurz"}, {701, thirty}});
    describe({.texts = {{60, 8, c.text_col}},
              .fields = {{.kind = 5, .row = 12, .col = 40, .fmt = "(I2)", .iv = 1, .rv = 700701.0f}}});
    frame_table();
    EXPECT_EQ(rdmsk_com.par[1] + rdmsk_com.par[3] - 1, c.right_col);
  }
}

TEST_F(Table, InsertButtonAddsALineAndItsSlots) {
  titled_table({{.kind = 1, .row = 12, .col = 10, .fmt = "(I2)", .iv = 3}});
  PageTest::Table t = frame_table();
  // A click on " EINFG " ends the field; the chapter inserts; Esc leaves the table.
  script("click " + std::to_string(t.insert_col + 1) + " " + std::to_string(t.button_row) + "\nkey Esc");
  EXPECT_EQ(run_table(t, {}), tes::kNavCancel);
  EXPECT_EQ(t.events, (std::vector<std::string>{"insert 1"}));
  EXPECT_EQ(t.lines, 2);
  EXPECT_EQ(paracm.SCRMARK(1), 0);
  EXPECT_EQ(paracm.SCRMARK(2), 0);
  EXPECT_EQ(paracm.SCRMARK(3), tes::kFreeSlot);
  EXPECT_EQ(paracm.ROWCHG(1), 1);
  EXPECT_EQ(paracm.ROWCHG(2), 1);
}

TEST_F(Table, FieldAreasAreMarkedOnEveryLineBelow) {
  titled_table({{.kind = 1, .row = 12, .col = 10, .fmt = "(I2)"}, {.kind = 4, .row = 12, .col = 15, .fmt = "(8A1)"}});
  // Every cell of rows 10 to 22 in slot 5's colour before the areas are marked.
  tes::Lmfill(10, 1, 13, 79, 5);
  frame_table();
  const int from = tes::slot_colour(5), to = tes::slot_colour(2);
  ASSERT_NE(from, to);
  auto colour_at = [](int row, int col) {
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    tes::Lmxypi(col, 1, x1, x2, row, y1, y2);
    return screen_test::pixel_index((x1 + x2) / 2, (y1 + y2) / 2);
  };
  // A table line: its areas on its own row and on every row below down to rows - 3.
  for (int r : {10, 15, 22}) {
    EXPECT_EQ(colour_at(r, 10), to) << "row " << r;
    EXPECT_EQ(colour_at(r, 11), to) << "row " << r;
    EXPECT_EQ(colour_at(r, 12), from) << "row " << r << ", between the fields";
    EXPECT_EQ(colour_at(r, 22), to) << "row " << r;
    EXPECT_EQ(colour_at(r, 23), from) << "row " << r;
  }
  EXPECT_EQ(paracm.FRESH, 0);
}

TEST_F(Table, HeaderFieldIsEditedOnTheEntryRowOnly) {
  titled_table({{.kind = 21, .row = 5, .col = 20, .fmt = "(I3)", .iv = 4}});
  const PageTest::Table t = frame_table();
  std::int32_t mode = 2;
  paracm.CURPOS = 1;
  step({}, mode, t.entry_row + 1, 3);  // another line: shown, but no key is read (none given)
  EXPECT_EQ(paracm.IV(1), 4);
  EXPECT_EQ(cells(3, 20, 3), "  4");
  script("text 9\nkey Enter");
  step({}, mode, t.entry_row, 3);
  EXPECT_EQ(paracm.NAV, tes::kNavAccepted);
  EXPECT_EQ(paracm.IV(1), 9);
}

// The table element draws the frame's column titles on the rows and at the columns the
// page's header texts stood, and its first line on the entry row.
TEST_F(Table, TableElementShowsTheTitlesWhereTheTextsStood) {
  catalogue({{60, "Nr.  Name      Dicke"}, {61, "               [m]"}, {62, "--------------------"},
             {63, "Schichten"}});
  describe({.texts = {{63, 4, 3}, {60, 8, 10}, {61, 9, 10}, {62, 10, 10}},
            .fields = {{.kind = 6, .row = 12, .col = 10, .fmt = "(I2)", .iv = 7},
                       {.kind = 4, .row = 12, .col = 15, .fmt = "(8A1)", .cv = "Sand"},
                       {.kind = 2, .row = 12, .col = 25, .fmt = "(F5.2)", .rv = 2.5f}}});
  PageTest::Table t = frame_table();
  t.lines = 3;
  const std::int32_t first = start_table_element(t);
  EXPECT_EQ(first, t.entry_row);
  // The chapter shows line 1 on the row the table element gives it.
  std::int32_t mode = 1;
  step({}, mode, first, t.lines);
  EXPECT_EQ(cells(6, 9, 22), " Nr.  Name      Dicke ");
  EXPECT_EQ(cells(7, 9, 22), "                [m]   ");
  // The dashed line gave way to the table's own separator.
  EXPECT_EQ(cells(8, 9, 22), std::string(22, ' '));
  EXPECT_EQ(cells(9, 9, 22), std::string(22, ' '));
  EXPECT_EQ(cells(10, 10, 20), " 7   Sand       2.50");
  EXPECT_EQ(cells(2, 3, 9), "Schichten");  // row value 4
}

// The whole screen of a table page after its first pass: the framed title, the line's fields
// and the button bar (the header rows are the table element's to draw; this chapter runs
// none).
TEST_F(Table, ScreenOfATablePage) {
  catalogue({{60, "Nr.  Name      Dicke  An"}, {61, "               [m]"}, {62, "------------------------"},
             {63, "Schichten"}});
  describe({.texts = {{63, 4, 3}, {60, 8, 10}, {61, 9, 10}, {62, 10, 10}},
            .fields = {{.kind = 6, .row = 12, .col = 10, .fmt = "(I2)", .iv = 1},
                       {.kind = 4, .row = 12, .col = 15, .fmt = "(8A1)", .cv = "Sand"},
                       {.kind = 2, .row = 12, .col = 24, .fmt = "(F6.2)", .rv = 2.5f},
                       {.kind = 11, .row = 12, .col = 31, .iv = 1}},
            .title = true});
  PageTest::Table t = frame_table();
  script("key Esc");
  EXPECT_EQ(run_table(t, {}), tes::kNavCancel);
  std::vector<std::string> screen;
  for (int r = 1; r <= 24; ++r) screen.push_back(row_utf8(r));
  timber_test::golden_listing(PAGE_GOLDEN, "table_page", screen);
}

}  // namespace
}  // namespace page_test
