// Field editing by kind: choice lists (short, long, masked, yes/no), texts, check boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/screen/fields.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "ref_chapter.h"
#include "rt/codepage.h"

namespace page_test {
namespace {

using tes::paracm;

class Fields : public PageTest {
 protected:
  // F1 inside the field shows its help: the open list is recorded there.
  void record_list_on_help() {
    tes::FieldHooks h;
    h.help = [this] {
      std::vector<std::string> items;
      for (std::int32_t i = 0; i < tes::mpull.item_count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        items.push_back(tes::mpull.item_text[k].trimmed() + (tes::mpull.item_disabled[k] != 0 ? " (aus)" : ""));
      }
      lists.push_back(items);
    };
    tes::set_field_hooks(h);
  }
  std::vector<std::vector<std::string>> lists;
};

TEST_F(Fields, ChoiceRanges) {
  struct Case {
    float value;
    std::int32_t first, last;
  };
  for (const Case& c : {Case{415422.0f, 415, 422}, Case{-5010.0f, 1005, 1010}, Case{49050.0f, 49, 50}}) {
    std::int32_t a = 0, b = 0;
    tes::choice_range(c.value, a, b);
    EXPECT_EQ(a, c.first) << c.value;
    EXPECT_EQ(b, c.last) << c.value;
  }
}

TEST_F(Fields, FormatsGiveWidthsAndEntryFormats) {
  struct Case {
    const char* fmt;
    std::int32_t page;    // the page editor's width: 20 characters, 2 digits, up to ".", "A", ")"
    std::int32_t layout;  // the layout copy's: all of it, digits up to "A" or "."
    bool real;            // an "F" or "E" before the stop
    const char* spec;
  };
  for (const Case& c : {Case{"(I3)", 3, 3, false, "F3.0"}, Case{"(I4)", 4, 4, false, "F4.0"},
                        Case{"(F10.3)", 10, 10, true, "F10.3"}, Case{"(F7.2)", 7, 7, true, "F7.2"},
                        Case{"(20A1)", 20, 20, false, "20A1"}, Case{"(A)", 0, 0, false, "A"},
                        Case{"(I123)", 12, 123, false, "F123.0"}, Case{"(E15.8)", 15, 15, true, "E15.8"}}) {
    SCOPED_TRACE(c.fmt);
    EXPECT_EQ(tes::format_width(c.fmt, 20, ".A)", 2).width, c.page);
    EXPECT_EQ(tes::format_width(c.fmt, 80, "A.", 80).width, c.layout);
    EXPECT_EQ(tes::format_width(c.fmt, 80, "A.)", 80).real, c.real);
    EXPECT_EQ(tes::entry_format(c.fmt), c.spec);
  }
}

TEST_F(Fields, NegativeRangeOffersTheThousands) {
  std::map<std::int32_t, std::string> cat;
  for (std::int32_t n = 1005; n <= 1010; ++n) cat[n] = "Text " + std::to_string(n);
  catalogue(cat);
  record_list_on_help();
  describe({.fields = {{.kind = 5, .row = 8, .col = 10, .fmt = "(I2)", .iv = 1, .rv = -5010.0f}}});
  script("key F1\nkey Esc");
  run_page({});
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].size(), 6u);
  EXPECT_EQ(lists[0][0], " Text 1005 1");
  EXPECT_EQ(lists[0][5], " Text 1010 6");
}

TEST_F(Fields, ChoiceMaskLeavesTheSetBits) {
  catalogue({{601, "eins"}, {602, "zwei"}, {603, "drei"}});
  record_list_on_help();
  for (std::int32_t mask : {5, 0}) {
    describe({.fields = {{.kind = 5, .row = 8, .col = 10, .fmt = "(I2)", .iv = 1, .rv = 601603.0f, .mask = mask}}});
    script("key F1\nkey Esc");
    run_page({});
  }
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0], (std::vector<std::string>{" eins 1", " zwei 2 (aus)", " drei 3"}));
  EXPECT_EQ(lists[1], (std::vector<std::string>{" eins 1", " zwei 2", " drei 3"}));
}

// A long-list line as the list shows it: a blank and the text in L + 1 columns (L = 16, the
// longest text), then the entry number in two columns (the trailing blank is trimmed).
std::string long_line(const std::string& text, std::int32_t n) {
  std::string s = " " + text;
  s.resize(17, ' ');
  return s + (n < 10 ? " " : "") + std::to_string(n);
}
std::string arrow_line(char arrow, std::int32_t n) {
  std::string s(17, ' ');
  s[8] = arrow;
  return s + std::to_string(n);
}

TEST_F(Fields, LongListPagesByTen) {
  std::map<std::int32_t, std::string> cat;
  for (std::int32_t n = 1; n <= 30; ++n) cat[500 + n - 1] = "Wahl " + std::to_string(n);
  cat[529] = "Wahl 30 (letzte)";
  catalogue(cat);
  record_list_on_help();
  describe({.fields = {{.kind = 5, .row = 8, .col = 10, .fmt = "(I2)", .iv = 1, .rv = 500529.0f}}});
  script("key F1\ntext 12\nkey Enter\nkey F1\ntext 15\nkey Enter\nkey Esc");
  run_page({});
  ASSERT_EQ(lists.size(), 2u);
  ASSERT_EQ(lists[0].size(), 12u);
  EXPECT_EQ(lists[0][0], long_line("Wahl 1", 1));
  EXPECT_EQ(lists[0][10], long_line("Wahl 11", 11));
  EXPECT_EQ(lists[0][11], arrow_line('\x19', 12));
  // 12 was the down arrow: ten entries on, the up arrow numbered 11.
  ASSERT_EQ(lists[1].size(), 12u);
  EXPECT_EQ(lists[1][0], arrow_line('\x18', 11));
  EXPECT_EQ(lists[1][1], long_line("Wahl 12", 12));
  EXPECT_EQ(lists[1][10], long_line("Wahl 21", 21));
  EXPECT_EQ(lists[1][11], arrow_line('\x19', 22));
  EXPECT_EQ(paracm.IV(1), 15);
}

TEST_F(Fields, YesNoZeroStoresTwoAndShowsN) {
  catalogue({{49, "ja   "}, {50, "nein "}});
  describe({.fields = {{.kind = 5, .row = 8, .col = 10, .fmt = "(I1)", .iv = 1, .rv = 49050.0f},
                       {.kind = 12, .row = 10, .col = 10, .fmt = "", .iv = 2, .rv = 49050.0f}}});
  script("text 0\nkey Enter\nkey Esc");
  run_page({});
  EXPECT_EQ(paracm.IV(1), 2);
  EXPECT_EQ(cells(8, 10, 3), " N ");
}

TEST_F(Fields, HashChoiceCarriesItsOwnNumber) {
  catalogue({{800, "keiner"}, {801, "#99.9"}, {802, "#9999"}, {803, "#123456.89"}});
  describe({.fields = {{.kind = 5, .row = 8, .col = 10, .fmt = "(I2)", .iv = 1, .rv = 800803.0f}}});
  // Choice 2 asks for its number in "F5.1" three columns right of the field.
  script("text 2\nkey Enter\ntext 12.5\nkey Enter\nkey Esc");
  run_page({});
  EXPECT_EQ(paracm.IV(1), 2);
  EXPECT_DOUBLE_EQ(paracm.DV(1), 12.5);
  EXPECT_EQ(cells(6, 13, 5), " 12.5");
  // Without decimals the number is shown as an integer; over 9 characters a plain text.
  struct Case {
    std::int32_t choice;
    double value;
    const char* shown;
  };
  for (const Case& c : {Case{3, 42.0, "   42"}, Case{4, 7.0, "#123456.89"}}) {
    describe({.fields = {{.kind = 5, .row = 12, .col = 10, .fmt = "(I2)", .iv = c.choice, .rv = 800803.0f,
                          .dv = c.value}}});
    std::int32_t mode = 1;
    step({}, mode);
    EXPECT_EQ(cells(10, 13, static_cast<int>(std::string(c.shown).size())), c.shown) << c.choice;
  }
}

TEST_F(Fields, KindThirteenTypesYesNoWithoutAList) {
  catalogue({{49, "ja   "}, {50, "nein "}, {601, "eins"}, {602, "zwei"}});
  describe({.fields = {{.kind = 13, .row = 8, .col = 10, .fmt = "(I1)", .iv = 1, .rv = 49050.0f},
                       {.kind = 13, .row = 10, .col = 10, .fmt = "(I1)", .iv = 2, .rv = 601602.0f}}});
  // 5 is no answer; 0 is. The row under the field stays empty: no list is drawn.
  script("expect-row 7 \"\"\ntext 5\nkey Enter\nkey Backspace\ntext 0\nkey Enter\nkey Esc");
  run_page({});
  EXPECT_EQ(paracm.IV(1), 2);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].find_first_not_of(' '), std::string::npos) << captured()[0];
  EXPECT_GE(beeps(), 1);
  // The other menu only shows its choice; Esc came in the yes/no field's next round.
  EXPECT_EQ(paracm.IV(2), 2);
  EXPECT_EQ(cells(8, 13, 4), "zwei");
}

TEST_F(Fields, TextStoresItsEndByte) {
  describe({.fields = {{.kind = 4, .row = 8, .col = 10, .fmt = "(20A1)", .cv = "alt"}}});
  script("key Backspace\nkey Backspace\nkey Backspace\ntext abc\nkey Enter\nkey Esc");
  run_page({});
  EXPECT_EQ(paracm.CV(1).view().substr(0, 4), std::string("abc") + '\0');
}

TEST_F(Fields, CheckBoxInMultiLineTableNeedsTwoHits) {
  describe({.fields = {{.kind = 11, .row = 12, .col = 10, .iv = 1}}});
  std::int32_t after = 0, before = 0, shown = 0, mode = 2, mode_after = 0;
  auto hit = [&](std::int32_t key) {
    tes::maske.key_code = key;
    tes::VARAUS(1, 10, 10, 11, 1, after, before, shown, 10, mode, mode_after, 3, -1, 0, 0, 0);
  };
  hit(36);  // Alt+J, the single box's letter
  EXPECT_EQ(paracm.IV(1), 1) << "the first hit only selects";
  // The box hit last shows the line's digit (table row 10 - screen row 10) as its key.
  EXPECT_EQ(cells(10, 10, 3), " 0 ");
  hit(10);
  EXPECT_EQ(paracm.IV(1), 2);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace page_test
