// The table frame: header rows, table area for the table element, the button bar.
#include <gtest/gtest.h>

#include <string>

#include "incl/rdmsk_com.h"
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

}  // namespace
}  // namespace page_test
