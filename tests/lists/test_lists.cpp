// Pull-down lists: matching, stepping, choice, check lists, the screen under a list.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/screen/fields.h"
#include "list_fixture.h"
#include "page_loop.h"

namespace lists_test {
namespace {

using tes::mpull;

TEST_F(ListTest, NumberTypedHighlightsItsItem) {
  set_field(5, 20, 5, false);
  set_list(1, 6, 20, 6, {"  1.0 ", "  2.5 ", "  3.0 "});
  mpull.item_value = {1.0f, 2.5f, 3.0f};
  tes::Lmpula(1);
  struct Case {
    const char* typed;
    std::int32_t highlighted;
  };
  for (const Case& c : {Case{"  2.5", 2}, Case{"  2.6", 0}, Case{"    3", 3}, Case{"  abc", 3}}) {
    SCOPED_TRACE(c.typed);
    tes::Lmpuln(c.typed, 5);
    EXPECT_EQ(mpull.highlighted, c.highlighted);
    for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(pressed(i), i == c.highlighted) << "item " << i;
  }
  // A match puts the pointer on the item; none takes it back to the field.
  tes::Lmpuln("  2.5", 5);
  EXPECT_EQ(tes::maske.cursor_row, 7);
  tes::Lmpuln("  2.6", 5);
  EXPECT_EQ(tes::maske.cursor_row, 5);
}

// With the mouse in use, a pointer cell left over any item of a list that opens (an item
// typed into the last field leaves it there) goes to the cell left of the field, so that
// Enter does not choose that item; elsewhere it stays.
TEST_F(ListTest, APointerOverAnItemWhenTheListOpensGoesBesideTheField) {
  struct Case {
    std::int32_t row, col, want_row, want_col;
  };
  for (const Case& c : {Case{6, 20, 5, 19}, Case{8, 25, 5, 19}, Case{9, 20, 9, 20}, Case{7, 26, 7, 26}}) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    set_field(5, 20, 5, false);
    set_list(1, 6, 20, 6, {"  1.0 ", "  2.5 ", "  3.0 "});
    mpull.item_value = {1.0f, 2.5f, 3.0f};
    tes::maske.mouse_mode = 1;
    tes::maske.cursor_row = c.row;
    tes::maske.cursor_col = c.col;
    tes::Lmpula(1);
    EXPECT_EQ(tes::maske.cursor_row, c.want_row);
    EXPECT_EQ(tes::maske.cursor_col, c.want_col);
    tes::Lmpula(0);
  }
}

TEST_F(ListTest, TextTypedMatchesOverTheTypedCharacters) {
  set_field(5, 20, 8, true);
  set_list(1, 6, 20, 6, {"XYZ", "ABC", "ABD"});
  tes::Lmpula(1);
  struct Case {
    const char* typed;
    std::int32_t highlighted;
  };
  for (const Case& c : {Case{"ab      ", 2}, Case{"abd     ", 3}, Case{"        ", 0}, Case{"abcd    ", 0},
                        Case{"x       ", 1}}) {
    SCOPED_TRACE(c.typed);
    std::int32_t found = 0;
    tes::Lmpuls(c.typed, 8, 0, found);
    EXPECT_EQ(mpull.highlighted, c.highlighted);
    EXPECT_EQ(found, 0);
  }
  std::int32_t found = 0;
  tes::Lmpuls("ab", 2, 1, found);
  EXPECT_EQ(found, 0);
  tes::Lmpuls("ab", 2, 3, found);
  EXPECT_EQ(found, 1);
}

TEST_F(ListTest, DisabledItemIsNeverHighlightedAndPassedOver) {
  set_field(5, 20, 8, true);
  set_list(-1, 6, 20, 6, {"EINS", "ZWEI", "DREI"});
  mpull.item_disabled[1] = 1;
  tes::Lmpula(1);
  std::int32_t found = 0;
  tes::Lmpuls("ZWEI    ", 8, 0, found);
  EXPECT_EQ(mpull.highlighted, 0);
  EXPECT_FALSE(pressed(2));
  std::int32_t item = 0;
  tes::Lmchkt(1, 1, item);
  EXPECT_EQ(item, 3);
  tes::Lmchkt(-1, 3, item);
  EXPECT_EQ(item, 1);
}

TEST_F(ListTest, StepsWrapOrEndByKind) {
  struct Case {
    std::int32_t given, scrolling, step, start, item;
  };
  const Case cases[] = {
      {-1, 0, 1, 3, 1},  // a negative kind wraps to the first item
      {-1, 0, -1, 1, 3}, // and to the last
      {1, 0, 1, 3, 0},   // a positive kind has no item past the end
      {1, 0, -1, 1, 0},
      {1, 1, 1, 3, 3},   // a scrolled list stays at its end so that it scrolls
      {1, 1, -1, 1, 1},
      {1, 0, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given << " " << c.scrolling << " " << c.step << " " << c.start);
    set_list(c.given, 6, 20, 6, {"A", "B", "C"});
    mpull.scrolling = c.scrolling;
    std::int32_t item = -7;
    tes::Lmchkt(c.step, c.start, item);
    EXPECT_EQ(item, c.item);
  }
  set_list(-1, 6, 20, 6, {"A", "B", "C"});
  for (std::size_t k = 0; k < 3; ++k) mpull.item_disabled[k] = 1;
  std::int32_t item = 0;
  tes::Lmchkt(1, 2, item);
  EXPECT_EQ(item, 2);  // every item disabled: the start item
}

// A text field with a list of three value texts, edited with keys.
struct KeyCase {
  const char* name;
  std::int32_t kind;
  const char* initial;
  const char* keys;
  std::int32_t code;
  const char* result;
  bool disable_second;
};

TEST_F(ListTest, KeysInTheListThroughTheTextEditor) {
  const KeyCase cases[] = {
      {"negative kind wraps on Down", -1, "DREI", "key Down\nkey Enter\n", 0, "EINS", false},
      {"positive kind ends with 4", 1, "DREI", "key Down\n", 4, "DREI", false},
      {"Up from the first ends with 2", 1, "EINS", "key Up\n", 2, "EINS", false},
      {"Down steps, Enter chooses", 1, "EINS", "key Down\nkey Enter\n", 0, "ZWEI", false},
      {"a disabled item is passed over", 1, "EINS", "key Down\nkey Enter\n", 0, "DREI", true},
      {"a click chooses", 1, "EINS", "click 22 8\n", 0, "DREI", false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_list(c.kind, 6, 20, 6, {"EINS", "ZWEI", "DREI"});
    mpull.kind = c.kind;  // as the page gives it
    if (c.disable_second) mpull.item_disabled[1] = 1;
    script(c.keys);
    std::int32_t code = -1;
    rt::Chars<8> result;
    tes::Alfein(20, 5, 8, c.initial, "", code, 2, result.ref());
    EXPECT_EQ(code, c.code);
    if (code == 0) {
      EXPECT_EQ(result.trimmed(), c.result);
    }
    EXPECT_EQ(mpull.kind, 0);  // the list served this field only
  }
}

TEST_F(ListTest, CheckListTogglesOnClickAndEnterEscGivesZero) {
  // The check list belongs to the field at row 6, column 20.
  set_list(4, 6, 20, 6, {"Eins", "Zwei", "Drei"});
  mpull.item_state[0] = 1;
  mpull.item_state[2] = 1;
  script("click 22 7\nkey Esc\n");
  std::int32_t code = -1;
  rt::Chars<1> result;
  tes::Alfein(20, 6, 1, " ", "", code, 2, result.ref());
  EXPECT_EQ(code, 0);
  std::array<std::int32_t, 3> states{};
  tes::Lmpged(2, 2, states, 3);
  EXPECT_EQ(states, (std::array<std::int32_t, 3>{1, 1, 1}));

  // A click and Enter on the same item toggle it twice.
  set_list(4, 6, 20, 6, {"Eins", "Zwei", "Drei"});
  mpull.item_state[0] = 1;
  mpull.item_state[2] = 1;
  script("click 22 7\nkey Enter\nkey Esc\n");
  tes::Alfein(20, 6, 1, " ", "", code, 2, result.ref());
  EXPECT_EQ(code, 0);
  tes::Lmpged(2, 2, states, 3);
  EXPECT_EQ(states, (std::array<std::int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(mpull.check_bits[0], 160);
}

TEST_F(ListTest, CheckStatesAreBits) {
  set_list(4, 6, 20, 6, {"A", "B", "C"});
  std::array<std::int32_t, 3> states{1, 0, 1};
  tes::Lmpge1(1, 1, states, 3);
  EXPECT_EQ(mpull.check_bits[0], 160);
  // From entry 9 the states go into byte 2.
  tes::Lmpge1(1, 9, states, 3);
  EXPECT_EQ(mpull.check_bits[1], 160);
  std::array<std::int32_t, 3> back{};
  tes::Lmpge1(2, 9, back, 3);
  EXPECT_EQ(back, states);
  // Only check lists hold states.
  mpull.kind = 1;
  std::array<std::int32_t, 3> zeros{};
  tes::Lmpge1(1, 1, zeros, 3);
  EXPECT_EQ(mpull.check_bits[0], 160);
  // The program side: clears the bytes it needs and stores from entry 1; not while a
  // scroll is pending.
  std::array<std::int32_t, 10> ten{0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  tes::Lmpged(1, 2, ten, 10);
  EXPECT_EQ(mpull.check_bits[0], 64);
  EXPECT_EQ(mpull.check_bits[1], 64);
  EXPECT_EQ(mpull.kind, 1);
  std::array<std::int32_t, 10> none{};
  mpull.reentry = 2;
  tes::Lmpged(1, 2, none, 10);
  EXPECT_EQ(mpull.check_bits[0], 64);
  mpull.reentry = 1000;
  tes::Lmpged(1, 2, none, 10);
  EXPECT_EQ(mpull.check_bits[0], 0);
  // Entries past the capacity are not stored.
  mpull.kind = 4;
  std::array<std::int32_t, 3> ones{1, 1, 1};
  tes::Lmpge1(1, tes::kCheckEntries, ones, 3);
  EXPECT_EQ(mpull.check_bits[tes::kCheckEntries / 8 - 1], 1);
}

TEST_F(ListTest, ClosingAPositiveListRestoresTheScreen) {
  set_field(5, 20, 8, true);
  tes::Lmfill(4, 15, 12, 30, 19);
  tes::Lmprin(tes::slot_colour(5), tes::slot_colour(6), 18, 7, 12, "unter Liste", 1);
  const auto before_px = pixels();
  const std::string before_shadow = shadow();
  set_list(1, 6, 20, 8, {"EINS", "ZWEI", "DREI"});
  tes::Lmpula(1);
  EXPECT_NE(pixels(), before_px);
  EXPECT_TRUE(raised(1));
  tes::Lmpula(0);
  EXPECT_EQ(pixels(), before_px);
  EXPECT_EQ(shadow(), before_shadow);
  EXPECT_EQ(mpull.open_flag, 0);

  // A negative kind stays on the screen.
  set_list(-1, 6, 20, 8, {"EINS", "ZWEI", "DREI"});
  tes::Lmpula(1);
  const auto open_px = pixels();
  tes::Lmpula(0);
  EXPECT_EQ(pixels(), open_px);
}

TEST_F(ListTest, FrameOnTheStatusLineOnlyWithThicknessOne) {
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  tes::Lmxypi(30, 5, x1, x2, 25, y1, y2);
  const auto before = pixels();
  tes::Lmeumr(25, 30, 5, 19, 2);
  EXPECT_EQ(pixels(), before);
  tes::Lmeumr(25, 30, 5, 19, 1);
  EXPECT_EQ(qw::palette_index(qw::canvas().get_pixel(x1, y1)), tes::slot_colour(19));
  EXPECT_EQ(qw::palette_index(qw::canvas().get_pixel(x2, y2)), tes::slot_colour(19));
  // Thickness 3 widens the frame by two pixels on each side.
  tes::Lmeumr(10, 30, 5, 19, 3);
  tes::Lmxypi(30, 5, x1, x2, 10, y1, y2);
  EXPECT_EQ(qw::palette_index(qw::canvas().get_pixel(x1 - 2, y1)), tes::slot_colour(19));
  // Rows below the screen are never drawn.
  const auto mid = pixels();
  tes::Lmeumr(30, 30, 5, 19, 1);
  EXPECT_EQ(pixels(), mid);
}

TEST_F(ListTest, HotkeyCharactersOfAnItem) {
  set_field(5, 20, 8, true);
  set_list(1, 6, 20, 8, {"Abbruch", "Weiter"});
  mpull.item_value[0] = 102.0f;  // characters 1 and 2 of the caption
  mpull.item_value[1] = 0.0f;    // none
  tes::Lmpula(1);
  EXPECT_EQ(qw::canvas().cell(6, 20).fg, tes::slot_colour(19));
  EXPECT_EQ(qw::canvas().cell(6, 21).fg, tes::slot_colour(19));
  EXPECT_EQ(qw::canvas().cell(6, 22).fg, tes::slot_colour(7));
  EXPECT_EQ(qw::canvas().cell(7, 20).fg, tes::slot_colour(7));
  EXPECT_EQ(row(6).substr(19, 7), "Abbruch");
}

TEST_F(ListTest, GivenPositionsSaveThePageAndDrawNoBox) {
  set_field(5, 20, 8, true);
  tes::Lmfill(3, 5, 10, 60, 19);
  const auto before = pixels();
  const std::string before_shadow = shadow();
  set_list(1, 0, 0, 6, {"Links", "Rechts"});
  mpull.positions_given = 1;
  mpull.item_row[0] = 8;
  mpull.item_col[0] = 10;
  mpull.item_row[1] = 8;
  mpull.item_col[1] = 40;
  tes::Lmpula(1);
  EXPECT_EQ(row(8).substr(9, 5), "Links");
  EXPECT_EQ(row(8).substr(39, 6), "Rechts");
  // No box: the pixel four to the left of the first item keeps its colour.
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  tes::Lmxypi(10, 6, x1, x2, 8, y1, y2);
  EXPECT_EQ(qw::palette_index(qw::canvas().get_pixel(x1 - 4, y1)), tes::slot_colour(19));
  tes::Lmpula(0);
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(shadow(), before_shadow);
}

// A numbered list: a digit that is the number of an enabled item picks it at once.
TEST_F(ListTest, NumberedListPicksWithADigit) {
  set_list(3, 6, 20, 6, {"1 Eins", "2 Zwei", "3 Drei"});
  mpull.item_value = {1.0f, 2.0f, 3.0f};
  mpull.kind = 3;
  script("text 7\ntext 2\n");
  std::int32_t code = -1;
  float result = 0.0f;
  tes::Numein(20, 5, 2, "I1", 1.0f, 1.0f, code, 2, result, 0.0f, 9.0f);
  EXPECT_EQ(code, 0);
  EXPECT_FLOAT_EQ(result, 2.0f);
}

TEST_F(ListTest, ResetKeepsCheckStatesAndClearsTheItems) {
  set_list(4, 6, 20, 6, {"A", "B", "C"});
  mpull.item_state = {1, 1, 0};
  mpull.item_value[0] = 5.0f;
  mpull.help_no = 7;
  tes::mskcom.text_field = 1;
  tes::Lmpull();
  EXPECT_EQ(mpull.check_bits[0], 192);
  EXPECT_EQ(mpull.kind, 0);
  EXPECT_EQ(mpull.help_no, 0);
  EXPECT_EQ(mpull.item_value[0], 0.0f);
  EXPECT_EQ(mpull.value_text[0].trimmed(), "");
  EXPECT_EQ(mpull.first_entry, 1);
  EXPECT_EQ(tes::maske.lookup_mask, (std::array<std::int32_t, 4>{255, 255, 255, 255}));
}

}  // namespace
}  // namespace lists_test
