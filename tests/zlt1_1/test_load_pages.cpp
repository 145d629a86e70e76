// The load pages of load cases H and HZ: rows with their links, the sum line and the
// tests on leaving, driven by key scripts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/project/loadbind.h"
#include "incl/tabelle_com.h"
#include "pages_fixture.h"
#include "timber/common/load_page.h"

namespace {

using zlt1_pages_test::messages;
using Msgs = std::vector<std::int32_t>;

class LoadPage : public zlt1_pages_test::PageTest {
 protected:
  // Three rows of load case H, the axial force of row 2 taken over as stored link 1.
  void three_rows() {
    rec.LoadCountH = 3;
    load_row(1, "Eigengewicht", {-20, 0, 0, 0, 0});
    load_row(2, "Schnee", {-10, 0, 0, 0, 0});
    load_row(3, "Wind", {-5, 2, 0, 1, 0});
    link(1, 2, 1, -1);
  }
  float h(int row, int k) const { return rec.LoadH[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(row - 1)]; }
  std::string name_h(int row) const { return rec.LoadNameH[static_cast<std::size_t>(row - 1)].trimmed(); }
};

// From the name of one row to the name of the next: the name and the five values.
const std::string kNextRow = "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n";

TEST_F(LoadPage, InsertAndDeleteCarryTheLinks) {
  three_rows();
  // Insert on row 2, then up to row 1 (entered at its last value) and delete it.
  script(kNextRow + "key Alt+I\nkey Up\nkey Alt+S\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(messages(), Msgs{});
  EXPECT_EQ(rec.LoadCountH, 3);
  EXPECT_EQ(name_h(1), "");  // the row inserted, now first
  EXPECT_EQ(name_h(2), "Schnee");
  EXPECT_EQ(tes::Lwstat(1, 2, 1), -1);
  EXPECT_EQ(tes::Lwstat(1, 3, 1), 0);
  EXPECT_EQ(name_h(3), "Wind");
  EXPECT_EQ(h(3, 2), 2.0f);
  // The freed row is empty and unlinked.
  EXPECT_EQ(name_h(4), "");
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(h(4, k), 0.0f);
    EXPECT_EQ(tes::Lwstat(1, 4, k), 0);
  }
}

TEST_F(LoadPage, InsertMovesTheLinkDown) {
  three_rows();
  // The screen while the new row waits for its name: lines 7 to 10 are rows 1 to 4.
  script(kNextRow + "key Alt+I\nexpect-row 8 \"\"\nexpect-row 9 \"\"\nexpect-row 11 \"\"\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  ASSERT_EQ(captured().size(), 3u);
  EXPECT_EQ(captured()[0].substr(3, 25), std::string(25, ' '));
  EXPECT_EQ(captured()[1].substr(3, 6), "Schnee");
  EXPECT_NE(captured()[1].substr(30, 8).find("\u00dc1"), std::string::npos) << captured()[1];
  EXPECT_EQ(captured()[2].substr(3, 25), std::string(25, ' '));  // the entry row
  EXPECT_EQ(rec.LoadCountH, 4);
  EXPECT_EQ(tes::Lwstat(1, 3, 1), -1);
  EXPECT_EQ(tes::Lwstat(1, 2, 1), 0);
  EXPECT_EQ(name_h(2), "");
  EXPECT_EQ(name_h(3), "Schnee");
  EXPECT_EQ(h(3, 1), -10.0f);
  EXPECT_EQ(name_h(4), "Wind");
}

TEST_F(LoadPage, InsertWithTenRowsIsRefused) {
  rec.LoadCountH = 10;
  for (int r = 1; r <= 10; ++r) load_row(r, "Last " + std::to_string(r), {-1.0f * float(r), 0, 0, 0, 0});
  script("key Alt+I\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(messages(), Msgs{-3});
  EXPECT_EQ(rec.LoadCountH, 10);
  EXPECT_EQ(name_h(10), "Last 10");
}

TEST_F(LoadPage, DeletingOneOfTenRowsLeavesNineAndAnEntryRow) {
  rec.LoadCountH = 10;
  for (int r = 1; r <= 10; ++r) load_row(r, "Last " + std::to_string(r), {-1.0f * float(r), 0, 0, 0, 0});
  link(1, 10, 2, -1);
  // The edit pass starts on row 1 although the table shows only seven lines.
  script("key Alt+S\nexpect-row 7 \"\"\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(messages(), Msgs{});
  EXPECT_EQ(rec.LoadCountH, 9);
  EXPECT_EQ(name_h(1), "Last 2");
  EXPECT_EQ(name_h(9), "Last 10");
  EXPECT_EQ(tes::Lwstat(1, 9, 2), -1);
  EXPECT_EQ(name_h(10), "");
  EXPECT_EQ(tes::Lwstat(1, 10, 2), 0);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].substr(3, 6), "Last 2");
  EXPECT_EQ(tes::tabelle_com.rows, 10);  // nine rows and the entry row
}

TEST_F(LoadPage, TabBelowALinkedValueCopiesTheLinkWithAFreshNumber) {
  three_rows();
  // Row 3, axial force (the linked value of row 2 takes no key): Tab takes over the link
  // of row 2.
  script(kNextRow + kNextRow + "key Tab\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(tes::Lwstat(1, 3, 1), -2);
  EXPECT_EQ(tes::lw_reference(*tes::lw_ref(1, 3, 1)), "POS2");
  EXPECT_EQ(tes::Lwstat(1, 2, 1), -1);
}

TEST_F(LoadPage, TabBelowATypedValueCopiesTheValue) {
  rec.LoadCountH = 2;
  load_row(1, "Eigengewicht", {-20, 0, 0, 1.5f, 0});
  load_row(2, "Schnee", {-10, 0, 0, 0, 0});
  // Row 2: the axial force, and My past the transverse forces.
  script(kNextRow + "key Down\nkey Tab\nkey Down\nkey Down\nkey Tab\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(h(2, 1), -20.0f);
  EXPECT_EQ(h(2, 4), 1.5f);
  EXPECT_EQ(tes::Lwstat(1, 2, 1), 0);
  EXPECT_EQ(rec.LoadSumH[0], -40.0f);
}

TEST_F(LoadPage, TheSumLeavesOutLinkedValuesAndMarksThem) {
  three_rows();
  script("key Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(rec.LoadSumH[0], -25.0f);  // -20 - 5, without the linked -10
  EXPECT_EQ(rec.LoadSumH[1], 2.0f);
  EXPECT_EQ(rec.LoadSumH[3], 1.0f);
  EXPECT_EQ(cells(23, 30, 18), "   -25.00     2.00");
  EXPECT_EQ(cells(20, 36, 3), "(*)");
  EXPECT_EQ(cells(20, 45, 3), "   ");
}

TEST_F(LoadPage, TheDeflectionSwitchNeedsAMoment) {
  rec.LoadCountH = 1;
  load_row(1, "Eigengewicht", {-20, 0, 0, 0, 0});
  script("key Alt+E\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(messages(), Msgs{-9});
  EXPECT_EQ(rec.DeflectionH, 0);
}

TEST_F(LoadPage, TheDeflectionSwitchTurnsOnWithAMoment) {
  rec.LoadCountH = 1;
  load_row(1, "Wind", {-20, 0, 0, 3, 0});
  script("key Alt+E\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(messages(), Msgs{});
  EXPECT_EQ(rec.DeflectionH, 1);
}

TEST_F(LoadPage, LeavingWithTheDeflectionOnAndNoMomentTurnsItOff) {
  rec.LoadCountH = 1;
  load_row(1, "Eigengewicht", {-20, 0, 0, 0, 0});
  rec.DeflectionH = 1;
  rec.UseHZ = 0;
  rec.DeflectionHZ = 1;
  script("key PgDn\nkey Enter\nkey Enter");
  EXPECT_EQ(run_load(1), 1);
  EXPECT_EQ(messages(), Msgs{-9});
  EXPECT_EQ(rec.DeflectionH, 0);
  EXPECT_EQ(rec.DeflectionHZ, 0);  // load case HZ is not used
}

TEST_F(LoadPage, TensionInGradeOneIsRefusedOnLeaving) {
  rec.GradeNumber = 1;
  rec.LoadCountH = 1;
  load_row(1, "Zug", {10, 0, 0, 0, 0});
  script("key PgDn\nkey Enter\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(messages(), Msgs{-10});
}

TEST_F(LoadPage, LeavingWithoutAnyLoadIsRefused) {
  // A new position: the name creates row 1, its values stay 0.
  script("text Eigengewicht\nkey Enter\nkey PgDn\nkey Enter\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(messages(), Msgs{-14});
  EXPECT_EQ(rec.LoadCountH, 1);
  EXPECT_EQ(name_h(1), "Eigengewicht");
}

TEST_F(LoadPage, ANewRowIsTypedAndTheNextEntryRowFollows) {
  script("text Eigengewicht\nkey Enter\ntext -20\nkey Enter\nkey Enter\nkey Enter\ntext 5\nkey Enter\nkey Enter\n"
         "key PgDn\nkey Enter");
  EXPECT_EQ(run_load(1), 1);
  EXPECT_EQ(messages(), Msgs{});
  EXPECT_EQ(rec.LoadCountH, 1);
  EXPECT_EQ(h(1, 1), -20.0f);
  EXPECT_EQ(h(1, 4), 5.0f);
  EXPECT_EQ(rec.LoadSumH[0], -20.0f);
  EXPECT_EQ(rec.LoadSumH[3], 5.0f);
}

TEST_F(LoadPage, ANewPositionWithDeflection) {
  // Name, N, Qy, then past Qz to My; the deflection switch and on to the end.
  script("text Last 1\nkey Enter\ntext -50\nkey Enter\ntext 5\nkey Enter\nkey Enter\ntext 5\nkey Enter\n"
         "key Alt+E\nexpect-row 15 \"\"\nshot buttons\nkey PgDn\nkey Enter");
  EXPECT_EQ(run_load(1), 1);
  EXPECT_EQ(messages(), Msgs{});
  EXPECT_EQ(rec.LoadCountH, 1);
  EXPECT_EQ(name_h(1), "Last 1");
  EXPECT_EQ(rec.LoadSumH, (tes::LoadSums{-50, 5, 0, 5, 0}));
  EXPECT_EQ(rec.DeflectionH, 1);
  // The buttons on row 15: delete at L + 1, insert at L + 7, the switches at L + 37, L + 50,
  // each over its caption's field; every caption ends before its button does, so a blank
  // cell parts the texts of two buttons that meet.
  ASSERT_EQ(captured().size(), 1u);
  const std::string buttons = rt::utf8_to_cp850(captured()[0]);
  EXPECT_EQ(buttons.substr(2, 13), rt::utf8_to_cp850("Lösch Einfüg."));
  EXPECT_EQ(buttons.substr(38, 38), rt::utf8_to_cp850("Zusatzl. HZ  Verformung prüfen (H)    "));
  // On the pixels: inside each button's frame (its outer line and the two shadow lines at
  // the right) the column next to the frame shows only the face, no stroke of the text.
  ASSERT_EQ(shots().size(), 1u);
  const std::vector<qw::Pixel>& px = shots()[0];
  const qw::CellGeometry g = qw::canvas().cell_geometry();
  const int width = qw::canvas().width();
  struct Button {
    int column, cells;
  };
  for (const Button b : {Button{3, 6}, Button{9, 7}, Button{39, 13}, Button{52, 25}}) {
    const int x1 = g.x_margin + (b.column - 1) * g.cell_w, x2 = x1 + b.cells * g.cell_w - 1;
    const int y1 = g.y_margin + 14 * g.cell_h, y2 = y1 + g.cell_h - 1;
    const qw::Pixel face = px[static_cast<std::size_t>((y1 + g.cell_h / 2) * width + x2 - g.cell_w / 2)];
    for (int y = y1 + 3; y <= y2 - 3; ++y) {
      EXPECT_EQ(px[static_cast<std::size_t>(y * width + x2 - 3)], face) << "column " << b.column << " y " << y;
    }
  }
}

TEST_F(LoadPage, EntryAndForwardExitCompactLoadCaseH) {
  rec.LoadCountH = 3;
  load_row(1, "A", {-1, 0, 0, 0, 0});
  load_row(2, "leer", {0, 0, 0, 0, 0});
  load_row(3, "C", {0, 0, 0, 0, 2});
  script("key PgDn\nkey Enter");
  EXPECT_EQ(run_load(1), 1);
  EXPECT_EQ(rec.LoadCountH, 2);
  EXPECT_EQ(name_h(1), "A");
  EXPECT_EQ(name_h(2), "C");
  EXPECT_EQ(h(2, 5), 2.0f);
  EXPECT_EQ(name_h(3), "");
}

TEST_F(LoadPage, PageUpOnTheFirstRowGoesBack) {
  three_rows();
  script("key PgUp");
  EXPECT_EQ(run_load(1), 5);
}

// ---- load case HZ ----------------------------------------------------------------------

TEST_F(LoadPage, LoadCaseHzKeepsItsFirstRowWhenCompacted) {
  rec.UseHZ = 1;
  rec.LoadSumH = {-30, 0, 0, 0, 0};
  rec.LoadCountHZ = 3;
  load_row(1, "alt", {0, 0, 0, 0, 0}, true);
  load_row(2, "leer", {0, 0, 0, 0, 0}, true);
  load_row(3, "Bremslast", {0, 4, 0, 0, 0}, true);
  link(2, 1, 2, -5);  // row 1 is refreshed: its links go
  script("key PgDn\nkey Enter");
  EXPECT_EQ(run_load(2), 1);
  EXPECT_EQ(rec.LoadCountHZ, 2);
  EXPECT_EQ(rec.LoadNameHZ[0].trimmed(), "Lastfall H");
  EXPECT_EQ(rec.LoadHZ[0][0], -30.0f);
  EXPECT_EQ(tes::Lwstat(2, 1, 2), 0);
  EXPECT_EQ(rec.LoadNameHZ[1].trimmed(), "Bremslast");
  EXPECT_EQ(rec.LoadSumHZ[0], -30.0f);
  EXPECT_EQ(rec.LoadSumHZ[1], 4.0f);
}

TEST_F(LoadPage, LoadCaseHzMayShrinkToItsFirstRow) {
  rec.UseHZ = 1;
  rec.LoadSumH = {0, 0, 0, 0, 0};
  rec.LoadCountHZ = 2;
  load_row(2, "leer", {0, 0, 0, 0, 0}, true);
  tes::Zl1_2k(tes::zl1_load_view(rec, 2).load);
  EXPECT_EQ(rec.LoadCountHZ, 1);
  EXPECT_EQ(rec.LoadNameHZ[1].trimmed(), "");
}

TEST_F(LoadPage, PageUpOnTheFirstEditableRowOfHzGoesBack) {
  rec.UseHZ = 1;
  rec.LoadSumH = {-30, 0, 0, 0, 0};
  rec.LoadCountHZ = 0;
  script("key PgUp");
  EXPECT_EQ(run_load(2), 5);
  EXPECT_EQ(rec.LoadCountHZ, 1);
  EXPECT_EQ(cells(7, 4, 10), "Lastfall H");
  EXPECT_EQ(cells(7, 30, 9), "   -30.00");
}

TEST_F(LoadPage, LinksOfLoadCaseHAreMarkedAboveTheFirstRowOfHz) {
  rec.UseHZ = 1;
  rec.LoadCountHZ = 1;
  link(1, 3, 4, 7);
  script("key Esc");
  EXPECT_EQ(run_load(2), 3);
  EXPECT_EQ(cells(6, 63, 3), "(*)");
  EXPECT_EQ(cells(6, 36, 3), "   ");
}

// ---- the row operations on their own -------------------------------------------------

struct RowCase {
  std::int32_t count, row, want_delete, want_insert;
};

class RowRefusals : public zlt1_pages_test::PageTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowRefusals, EntryRowEmptyTableAndFullTable) {
  const RowCase& c = GetParam();
  rec.LoadCountH = c.count;
  const tes::LoadCaseView v = tes::zl1_load_view(rec, 1).load;
  std::int32_t before = rec.LoadCountH;
  EXPECT_EQ(tes::load_delete_row(v, c.row), c.want_delete);
  if (c.want_delete == 0) --before;
  EXPECT_EQ(rec.LoadCountH, before);
  rec.LoadCountH = c.count;
  EXPECT_EQ(tes::load_insert_row(v, c.row), c.want_insert);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowRefusals,
                         ::testing::Values(RowCase{0, 1, -1, -2}, RowCase{3, 4, -1, -2}, RowCase{3, 3, 0, 0},
                                           RowCase{10, 10, 0, -3}, RowCase{10, 1, 0, -3}));

// ---- the switches ----------------------------------------------------------------

class LoadPageSwitches : public zlt1_pages_test::PageTest {};

TEST_F(LoadPageSwitches, TurningHzOffRemovesItsLinks) {
  rec.LoadCountH = 1;
  load_row(1, "Eigengewicht", {-20, 0, 0, 0, 0});
  rec.UseHZ = 1;
  link(2, 2, 1, -1);
  link(2, 11, 3, 4);
  script("key Alt+U\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(rec.UseHZ, 0);
  EXPECT_EQ(tes::Lwstat(2, 2, 1), 0);
  EXPECT_EQ(tes::Lwstat(2, 11, 3), 0);
  // And on again: nothing else changes.
  script("key Alt+U\nkey Esc");
  EXPECT_EQ(run_load(1), 3);
  EXPECT_EQ(rec.UseHZ, 1);
}

TEST_F(LoadPageSwitches, DeletingTheFirstEditableRowOfHzKeepsTheFixedRow) {
  rec.UseHZ = 1;
  rec.LoadSumH = {-30, 0, 0, 0, 0};
  rec.LoadCountHZ = 2;
  load_row(2, "Bremslast", {0, 4, 0, 0, 0}, true);
  link(2, 2, 2, -1);
  // The edit pass passes over row 1 and starts on the name of row 2.
  script("key Alt+S\nkey Esc");
  EXPECT_EQ(run_load(2), 3);
  EXPECT_EQ(messages(), Msgs{});
  EXPECT_EQ(rec.LoadCountHZ, 1);
  EXPECT_EQ(rec.LoadNameHZ[0].trimmed(), "Lastfall H");
  EXPECT_EQ(rec.LoadHZ[0][0], -30.0f);
  EXPECT_EQ(rec.LoadNameHZ[1].trimmed(), "");
  EXPECT_EQ(tes::Lwstat(2, 2, 2), 0);
}

}  // namespace
