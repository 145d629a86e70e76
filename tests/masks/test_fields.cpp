// The line editor and the text and number field editors, driven by key scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/project/loadbind.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "incl/tes_mqw.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "rt/units.h"

namespace masks_test {
namespace {

// The start value -7 lies outside the codes 0 to 5 that the tests expect, so an editor that
// returned without storing a code would fail the comparison.
struct Text {
  int code = -7;
  std::string result;  // UTF-8
};

// Sets only temp_save and leaves the other hooks as default-built. F11 runs this hook in the
// middle of an edit, so tests use it to look at the screen or the shared state before the field
// ends.
tes::FieldHooks hook_temp_save(std::function<void()> f) {
  tes::FieldHooks h;
  h.temp_save = std::move(f);
  return h;
}
tes::FieldHooks hook_decimal_separator(std::function<char()> f) {
  tes::FieldHooks h;
  h.decimal_separator = std::move(f);
  return h;
}

// The helpers call an editor directly and return when it does, so script() has to queue the keys
// beforehand. Globals such as tes::maske and tes::mpull outlive a call; that is how tests with
// several fields in a row hand a click, a jump or a copy from one field to the next.
class Fields : public MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    qw::enable_menu_item(menu_, 118, qw::MF_ENABLED);
  }

  // Text goes in and comes out as UTF-8, while the editor works on code page 850, one byte per
  // character. The result is therefore cut to len before it is converted back: "Stütze" is 6 bytes
  // here but 7 in UTF-8. The buffer limits len to 80, and a short text comes back padded with
  // blanks to len.
  Text alfein(int col, int row, int len, const std::string& text, const std::string& deflt, int mode = 0) {
    rt::Chars<80> out;
    std::int32_t code = -7;
    tes::Alfein(col, row, len, rt::utf8_to_cp850(text), rt::utf8_to_cp850(deflt), code, mode,
                out.ref().sub(1, static_cast<std::size_t>(len)));
    return {code, rt::cp850_to_utf8(out.view().substr(0, static_cast<std::size_t>(len)))};
  }
  // Column comes before row here, whereas at() takes row before column. The length of the format
  // is taken from fmt, and lo and hi are the limits outside which an entry is refused. Whatever
  // the caller had in code is overwritten with -7 first.
  float numein(int col, int row, const std::string& fmt, float value, float deflt, int& code, float lo = -1e9f,
               float hi = 1e9f, int mode = 0) {
    // No test expects -777, so a result the editor did not write cannot pass for a real value.
    float result = -777.0f;
    code = -7;
    tes::Numein(col, row, static_cast<int>(fmt.size()), fmt, value, deflt, code, mode, result, lo, hi);
    return result;
  }
  // Fne with value 7, default value 0 and no default text; the result value.
  float fne(int len, const std::string& spec, char type, int mode, std::int32_t& code) {
    float r = 0.0f;
    rt::Chars<10> t;
    code = -7;
    tes::Fne(10, 5, len, spec, 7.0f, type, 0.0f, "", code, mode, r, t.ref());
    return r;
  }
  // Row r from column c on, n characters, as UTF-8.
  static std::string at(int r, int c, int n) { return cells(r, c, n); }
};

// ---- number fields --------------------------------------------------------------------

TEST_F(Fields, IntegerFieldFillsFromTheRight) {
  // The first digit replaces the 123 passed in instead of extending it, and the next one pushes it
  // to the left: "    4", then "   45". The hook takes one sample per F11, which makes the
  // intermediate state visible.
  std::vector<std::string> seen;
  tes::set_field_hooks(hook_temp_save([&] { seen.push_back(at(5, 10, 5)); }));
  script("text 4\nkey F11\ntext 5\nkey F11\nkey Enter");
  int code = 0;
  const float r = numein(10, 5, "I5", 123.0f, 0.0f, code);
  EXPECT_EQ(code, 0);
  EXPECT_FLOAT_EQ(r, 45.0f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "    4");
  EXPECT_EQ(seen[1], "   45");
  EXPECT_EQ(at(5, 10, 5), "   45");
  EXPECT_EQ(beeps(), 0);
}

// Five places take 12345; the sixth digit is refused with a beep and changes nothing.
TEST_F(Fields, FullNumberFieldBeeps) {
  script("text 123456\nkey Enter");
  int code = 0;
  EXPECT_FLOAT_EQ(numein(10, 5, "I5", 0.0f, 0.0f, code), 12345.0f);
  EXPECT_EQ(beeps(), 1);
}

// The keypad key must arrive as a single digit. Handled both as a key and as a character it would
// give 77 instead of 7.
TEST_F(Fields, KeypadDigitWithNumLockTypesOnce) {
  script("numlock on\nkey KP7\nkey Enter");
  int code = 0;
  EXPECT_FLOAT_EQ(numein(10, 5, "I5", 123.0f, 0.0f, code), 7.0f);
  EXPECT_EQ(code, 0);
}

// Down leaves with "next field" and drops the typed 45: the old value is returned and also drawn
// again. Only a confirming key such as Enter takes the entry over.
TEST_F(Fields, DownKeepsTheValuePassedIn) {
  script("text 45\nkey Down");
  int code = 0;
  EXPECT_FLOAT_EQ(numein(10, 5, "I5", 123.0f, 0.0f, code), 123.0f);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(at(5, 10, 5), "  123");
}

TEST_F(Fields, NumberEntries) {
  struct Case {
    const char* fmt;
    const char* keys;
    float value, lo, hi;
    float want;
    int beeps;
  };
  // Entries are fitted to the format: 36E-1 is 3.6 and becomes 4 in I5, 1.234 becomes 1.23 in
  // F6.2, and a comma counts as the decimal point. A refused entry beeps and keeps the editor
  // running, so those scripts carry a second text and a second Enter; without them the edit would
  // have no key to end it.
  const Case cases[] = {
      {"I5", "text 36E-1\nkey Enter", 0.0f, -1e9f, 1e9f, 4.0f, 0},
      {"F6.2", "text 1.234\nkey Enter", 0.0f, -1e9f, 1e9f, 1.23f, 0},
      // 2e9 is refused; the field shows its previous text and takes 7.
      {"I11", "text 2e9\nkey Enter\ntext 7\nkey Enter", 5.0f, -2e9f, 2e9f, 7.0f, 1},
      // Limits 0..10 refuse 11.
      {"I3", "text 11\nkey Enter\ntext 9\nkey Enter", 5.0f, 0.0f, 10.0f, 9.0f, 1},
      // Out of range for the types: refused, no trap.
      {"I11", "text -5000000000\nkey Enter\ntext 1\nkey Enter", 5.0f, -3e9f, 3e9f, 1.0f, 1},
      {"E12.4", "text 1E39\nkey Enter\ntext 2\nkey Enter", 5.0f, -1.2e38f, 1.2e38f, 2.0f, 1},
      {"F8.2", "text 12,5\nkey Enter", 0.0f, -1e9f, 1e9f, 12.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fmt) + " " + c.keys);
    // The beep counter runs on through the whole test, so each case compares the difference from
    // its own start.
    const int b0 = beeps();
    script(c.keys);
    int code = 0;
    EXPECT_FLOAT_EQ(numein(10, 5, c.fmt, c.value, 0.0f, code, c.lo, c.hi), c.want);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(beeps() - b0, c.beeps);
  }
}

// The limits 0 to 10 refuse 11, and F11 then samples the field while it is still being edited. Esc
// finally returns the 5 passed in, with code 3.
TEST_F(Fields, RefusedNumberShowsTheOldTextAgain) {
  std::vector<std::string> seen;
  tes::set_field_hooks(hook_temp_save([&] { seen.push_back(at(5, 10, 3)); }));
  script("text 11\nkey Enter\nkey F11\nkey Esc");
  int code = 0;
  EXPECT_FLOAT_EQ(numein(10, 5, "I3", 5.0f, 0.0f, code, 0.0f, 10.0f), 5.0f);
  EXPECT_EQ(code, 3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "  5");
}

// Mode 1 draws the value and returns with code 4 without reading a key, so no script is needed.
// 12.5 appears in plain form with three decimals, 250000 with an exponent; both are right-aligned
// in the ten columns.
TEST_F(Fields, ExponentFieldDisplay) {
  int code = 0;
  numein(10, 5, "E10.3", 12.5f, 0.0f, code, -1e9f, 1e9f, 1);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(at(5, 10, 10), "    12.500");
  numein(10, 6, "E10.3", 250000.0f, 0.0f, code, -1e9f, 1e9f, 1);
  EXPECT_EQ(at(6, 10, 10), " 0.250E+06");
}

// With no decimals the format is handled as an integer field of three places. The point is
// refused, the digits around it stay, and 1.5 ends as 15.
TEST_F(Fields, FneTurnsF30IntoI3) {
  script("text 1.5\nkey Enter");
  std::int32_t code = 0;
  EXPECT_FLOAT_EQ(fne(4, "F3.0", 'N', 0, code), 15.0f);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(beeps(), 1);  // the point is refused in an integer field
  EXPECT_EQ(tes::mskcom.int_field, 1);
}

TEST_F(Fields, FneLowerCaseF) {
  script("text 3.14159\nkey Enter");
  std::int32_t code = 0;
  EXPECT_FLOAT_EQ(fne(4, "f8.2", 'N', 0, code), 3.14f);
  EXPECT_EQ(at(5, 10, 8), "    3.14");
}

// For type 'A' the specification is itself the text to show. Mode 1 only draws it and reports code
// 4.
TEST_F(Fields, FneTextShowsTheFormat) {
  std::int32_t code = 0;
  fne(6, "Hallo ", 'A', 1, code);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(at(5, 10, 6), "Hallo ");
}

// Both keys discard what is in the field and return the default with code 0. They differ in the
// side effect: plus also raises copy_request, which Tab leaves at 0.
TEST_F(Fields, TabAndPlusGiveTheDefault) {
  script("text 9\nkey Tab");
  int code = 0;
  EXPECT_FLOAT_EQ(numein(10, 5, "I5", 1.0f, 33.0f, code), 33.0f);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tes::loadmenu.copy_request, 0);
  tes::loadmenu.kind = 1;
  script("key +");
  EXPECT_FLOAT_EQ(numein(10, 5, "I5", 1.0f, 44.0f, code), 44.0f);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tes::loadmenu.copy_request, 1);
}

TEST_F(Fields, YesNoField) {
  tes::rdpull(101);
  int code = 0;
  numein(10, 5, "I1", 1.0f, 0.0f, code, -1e9f, 1e9f, 1);
  EXPECT_EQ(at(5, 10, 1), "J");
  std::vector<std::string> seen;
  tes::set_field_hooks(hook_temp_save([&] { seen.push_back(at(5, 13, 6) + "|" + at(6, 13, 6)); }));
  // A finished edit clears yes_no, as the last check of this test shows, so rdpull(101) has to
  // come directly before the field that is to be a yes/no field.
  tes::rdpull(101);
  script("key F11\ntext x\ntext j\nkey Enter");
  EXPECT_FLOAT_EQ(numein(10, 5, "I1", 0.0f, 0.0f, code), 1.0f);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(beeps(), 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "  JA  | NEIN ");
  EXPECT_EQ(tes::mpull.yes_no, 0);
}

TEST_F(Fields, YesNoToggledByAClick) {
  // Field A is edited; the click on the yes/no field ends it and toggles that field.
  script("click 10 8");
  const Text a = alfein(10, 5, 6, "abc", "");
  EXPECT_EQ(a.code, 4);
  // State 2 outlives this call and tells the following field that a click is pending. The field at
  // column 10, row 8 then recognises itself as the target, toggles 0 to 1 without a key and puts
  // the state back to 1.
  EXPECT_EQ(tes::maske.mask_state, 2);
  tes::rdpull(101);
  int code = 0;
  EXPECT_FLOAT_EQ(numein(10, 8, "I1", 0.0f, 0.0f, code), 1.0f);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tes::maske.mask_state, 1);
}

// ---- text fields ----------------------------------------------------------------------

TEST_F(Fields, TextFieldTyping) {
  script("text abc\nkey Down");
  const Text t = alfein(10, 5, 10, "", "");
  EXPECT_EQ(t.code, 4);
  // The cursor counts from 1, so after three characters it stands at 4.
  EXPECT_EQ(tes::mskcom.cursor, 4);
  EXPECT_EQ(beeps(), 0);
}

TEST_F(Fields, TextFieldBeeps) {
  struct Case {
    const char* keys;
    const char* want;
  };
  const Case cases[] = {
      {"key Right\nkey Insert\nkey Enter", "abcdefghij"},
      {"key Home\nkey Backspace\nkey Enter", "abcdefghij"},
      {"key End\ntext x\nkey Enter", "xbcdefghij"},
  };
  // The last case: the first typed character replaces the content, then the cursor is
  // at 2; "End" first moves it to 10 and the character lands there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const int b0 = beeps();
    script(c.keys);
    const Text t = alfein(10, 5, 10, "abcdefghij", "");
    EXPECT_EQ(t.code, 0);
    EXPECT_EQ(beeps() - b0, 1);
  }
}

// Moving the cursor first keeps the content, which a character typed straight away would replace.
// The x therefore overwrites only the last letter, j.
TEST_F(Fields, TypingAtTheEndOverwritesWithABeep) {
  script("key Right\nkey End\ntext x\nkey Enter");
  const Text t = alfein(10, 5, 10, "abcdefghij", "");
  EXPECT_EQ(t.result, "abcdefghix");
  EXPECT_EQ(beeps(), 1);
}

// Calls the editor without the helper, because the helper converts back to UTF-8 and would hide
// the stored byte. The two UTF-8 bytes of the umlaut must become the one byte 0x84.
TEST_F(Fields, UmlautIsStoredInCodePage850) {
  script("text ä\nkey Enter");
  rt::Chars<10> out;
  std::int32_t code = 0;
  tes::Alfein(10, 5, 10, "", "", code, 0, out.ref());
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x84);
  EXPECT_EQ(code, 0);
}

TEST_F(Fields, AltGrQTypesAt) {
  script("key AltGr+Q\nkey Enter");
  const Text t = alfein(10, 5, 10, "", "");
  EXPECT_EQ(t.result, "@         ");
  EXPECT_EQ(beeps(), 0);
}

TEST_F(Fields, ResultCodes) {
  struct Case {
    const char* keys;
    int code;
  };
  // The codes tell the mask where to go: 0 confirmed, 1 page forward, 2 previous field, 3
  // cancelled, 4 next field, 5 page back. Left at the start and Right at the end of the text leave
  // the field like Up and Down, and closing the window counts as Esc.
  const Case cases[] = {
      {"key Enter", 0}, {"key PgDn", 1}, {"key Up", 2},  {"key Home\nkey Left", 2}, {"key Esc", 3},
      {"key Down", 4},  {"key End\nkey Right", 4},     {"key PgUp", 5},          {"close", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    script(c.keys);
    EXPECT_EQ(alfein(10, 5, 6, "abc", "").code, c.code);
  }
}

TEST_F(Fields, LoneModifierKeysGiveNoEvent) {
  // The left Alt key alone makes the frame's menu bar active (as on any desktop); Esc
  // leaves it again, and neither key reaches the field.
  script("key LShift\nkey RShift\nkey LCtrl\nkey RCtrl\nkey LAlt\nkey Esc\nkey RAlt\nkey LWin\nkey CapsLock\n"
         "key Enter");
  EXPECT_EQ(alfein(10, 5, 6, "abc", "").code, 0);
  EXPECT_EQ(beeps(), 0);
}

// Called on its own, the line editor only reports Tab as 999 in mskcom.result. Through Alfein the
// same key ends the field with code 0 and returns the default text, dropping the typed "zz".
TEST_F(Fields, TabInTheLineEditorAndInTheTextEditor) {
  script("key Tab");
  rt::Chars<6> work;
  tes::mskcom.text_field = 1;
  tes::Strinp(10, 10, work.ref(), "abc", 6, 5);
  EXPECT_EQ(tes::mskcom.result, 999);
  script("text zz\nkey Tab");
  const Text t = alfein(10, 5, 6, "abc", "dflt");
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.result, "dflt  ");
}

TEST_F(Fields, ProjectChangeCancelsWithItsFlag) {
  qw::enable_menu_item(menu_, 119, qw::MF_ENABLED);
  // The menu command does not end the edit itself; its hook posts an event with key 27. The
  // kEvProject mark on that event is what sets project_changed besides the usual cancel code 3.
  tes::set_frame_command_hook(119, [] { tes::post_event(27, 0, tes::kEvProject, 119); });
  tes::tes_mqw.project_changed = 0;
  script("menu 119");
  EXPECT_EQ(alfein(10, 5, 6, "abc", "").code, 3);
  EXPECT_EQ(tes::tes_mqw.project_changed, 1);
  tes::set_frame_command_hook(119, {});
}

TEST_F(Fields, HotkeyLeavesInJumpMode) {
  script("key Alt+D");
  EXPECT_EQ(alfein(10, 5, 6, "abc", "").code, 4);
  EXPECT_EQ(tes::maske.mask_state, 2);
  EXPECT_EQ(tes::maske.key_code, 32);
}

TEST_F(Fields, OneCharacterFieldSwapsSlotsFiveAndSix) {
  const auto c5 = tes::maske.colour[4], c6 = tes::maske.colour[5];
  // With two equal colours the swap could not be seen, so the test stops here in that case. Slots
  // count from 1: slots 5 and 6 are colour[4] and colour[5].
  ASSERT_NE(c5, c6);
  std::int32_t during5 = -1;
  tes::set_field_hooks(hook_temp_save([&] { during5 = tes::maske.colour[4]; }));
  script("key F11\nkey Enter");
  alfein(10, 5, 1, "a", "");
  EXPECT_EQ(during5, c6);
  EXPECT_EQ(tes::maske.colour[4], c5);
  EXPECT_EQ(tes::maske.colour[5], c6);
  // Skipped in jump mode: swapped and back as well.
  tes::maske.mask_state = 2;
  // Row 9, column 9 lies outside the field at column 10, row 5, so in jump mode the field is
  // neither target nor under the pointer. It returns code 4 without reading a key, and this early
  // way out has to restore the colours too.
  tes::maske.hot_row = 9;
  tes::maske.hot_col = 9;
  tes::maske.cursor_row = 9;
  tes::maske.cursor_col = 9;
  EXPECT_EQ(alfein(10, 5, 1, "a", "").code, 4);
  EXPECT_EQ(tes::maske.colour[4], c5);
  EXPECT_EQ(tes::maske.colour[5], c6);
}

TEST_F(Fields, StatusLineClicks) {
  rt::DateTime t;
  t.year = 2024, t.month = 5, t.day = 17, t.hour = 9, t.minute = 5, t.second = 7;
  // A fixed clock makes the status line predictable. The lambda holds its own copy of t, and the
  // empty clock set at the end removes it again.
  rt::set_clock([t] { return t; });
  tes::maske.clock_mode = 0;
  tes::Lmtime();
  // The click on the clock switches it to the date but does not end the edit, so Enter has to
  // follow.
  script("click 5 25\nkey Enter");
  EXPECT_EQ(alfein(10, 5, 6, "abc", "").code, 0);
  EXPECT_EQ(row(25).substr(1, 10), "17.05.2024");
  struct Case {
    const char* keys;
    int code;
  };
  const Case cases[] = {{"click 73 25", 5}, {"click 78 25", 1}, {"rclick 30 12", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    tes::maske.mask_state = 1;
    script(c.keys);
    EXPECT_EQ(alfein(10, 5, 6, "abc", "").code, c.code);
  }
  rt::set_clock({});
}

// The click at column 12, row 9 falls into the third field, which covers columns 10 to 15. The
// first field ends at once, the second is passed over, and the third is edited normally: its first
// typed character replaces "three".
TEST_F(Fields, ClickOnTheThirdOfThreeFields) {
  script("click 12 9");
  EXPECT_EQ(alfein(10, 5, 6, "one", "").code, 4);
  EXPECT_EQ(alfein(10, 7, 6, "two", "").code, 4);  // skipped without a key
  script("text z\nkey Enter");
  const Text t = alfein(10, 9, 6, "three", "");
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.result, "z     ");
}

// Jump mode leaves the status-line field at row 25, column 76 with "page back", every other
// field with "next field".
TEST_F(Fields, JumpModeLeavesTheStatusLineFieldBackwards) {
  struct Case {
    const char* keys;
    int column, row, code;
  };
  const Case cases[] = {{"click 12 9", 76, 25, 5}, {"key Alt+D", 76, 25, 5}, {"click 12 9", 10, 5, 4},
                        {"key Alt+D", 10, 5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " at " + std::to_string(c.column));
    // The previous case ends in state 2, in which a field may be skipped before it reads its
    // script; each case therefore starts from state 1.
    tes::maske.mask_state = 1;
    script(c.keys);
    EXPECT_EQ(alfein(c.column, c.row, 1, "a", "").code, c.code);
    EXPECT_EQ(tes::maske.mask_state, 2);
  }
  // Fields that hold neither the jump target nor the pointer are passed over by the same rule.
  for (const Case& c : {Case{"", 76, 25, 5}, Case{"", 10, 5, 4}}) {
    tes::maske.mask_state = 2;
    tes::maske.key_code = 0;
    tes::maske.hot_row = tes::maske.cursor_row = 9;
    tes::maske.hot_col = tes::maske.cursor_col = 9;
    EXPECT_EQ(alfein(c.column, c.row, 1, "a", "").code, c.code) << c.column;
  }
}

TEST_F(Fields, EndOfMaskButtonEditsWithTheTextEditor) {
  struct Case {
    const char* keys;
    int code;
  };
  const Case cases[] = {{"key Enter", 0}, {"key Esc", 3}, {"key PgUp", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    tes::maske.mask_state = 1;
    script(c.keys);
    std::int32_t mode = 0, code = -7;
    tes::Endc(mode, code);
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(Fields, ObligatoryListRefusesOtherTexts) {
  tes::mpull.kind = 12;
  tes::mpull.item_count = 2;
  tes::mpull.item_width = 6;
  tes::mpull.list_row = 5;
  tes::mpull.list_col = 10;
  tes::mpull.item_text[0] = "Alpha";
  tes::mpull.item_text[1] = "Beta";
  tes::mpull.value_text[0] = "AAA";
  tes::mpull.value_text[1] = "BBB";
  // "zzz" is none of the list's texts, so Enter beeps and the field stays open. Only Esc gets out,
  // hence code 3.
  script("key Enter\nkey Esc");
  const Text t = alfein(10, 5, 6, "zzz", "");
  EXPECT_EQ(t.code, 3);
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(tes::mpull.kind, 0);  // the list is reset at the end
}

// The field lies below the last screen row but must still collect its keys. Comparing the row's
// bytes before and after would reveal drawing that spilled into it.
TEST_F(Fields, FieldBelowTheScreenIsEditedWithoutDrawing) {
  const std::string before = qw::canvas().shadow().row_bytes(24);
  script("text ok\nkey Enter");
  const Text t = alfein(10, 44, 6, "", "");
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.result, "ok    ");
  EXPECT_EQ(qw::canvas().shadow().row_bytes(24), before);
}

// ---- clipboard and temporary save -----------------------------------------------------

TEST_F(Fields, PasteIntoFields) {
  // Pasting also confirms the field: no Enter follows, yet the code is 0. The text is cut at the
  // field's six characters.
  script("clipboard \"Stütze Süd 12\"\nmenu 110");
  const Text t = alfein(10, 5, 6, "", "");
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.result, "Stütze");

  tes::set_field_hooks(hook_decimal_separator([] { return ','; }));
  struct Case {
    const char* clip;
    const char* fmt;
    float value, want;
    const char* shown;
  };
  // A usable number is fitted to the format, so 3,6 becomes 4 in I3. Text that is no number, or
  // 5e9 beyond the limit of 3e9, leaves the value passed in, and the field still ends with code 0.
  const Case cases[] = {
      {"12,5", "F8.2", 0.0f, 12.5f, "   12.50"},
      {"abc", "F8.2", 3.0f, 3.0f, "    3.00"},
      {"3,6", "I3", 0.0f, 4.0f, "  4"},
      {"5e9", "I11", 2.0f, 2.0f, "          2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    script(std::string("clipboard \"") + c.clip + "\"\nmenu 110");
    int code = 0;
    EXPECT_FLOAT_EQ(numein(10, 5, c.fmt, c.value, 0.0f, code, -3e9f, 3e9f), c.want);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(at(5, 10, static_cast<int>(std::string(c.shown).size())), c.shown);
  }
}

TEST_F(Fields, TemporarySaveRunsTheHookAndRebindsLinks) {
  int saves = 0;
  tes::set_field_hooks(hook_temp_save([&] { ++saves; }));
  script("key F11\ntext q\nkey Enter");
  const Text t = alfein(10, 5, 6, "", "");
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.result, "q     ");
  EXPECT_EQ(saves, 1);
  ASSERT_EQ(tes::field_hook_calls().lbpos.size(), 1u);
  EXPECT_EQ(tes::field_hook_calls().lbpos[0], 3);
}

// ---- mask state words and the copy states ---------------------------------------------

TEST_F(Fields, Lmgpma) {
  // The first argument selects the direction, 2 reads and 1 writes; the second is the member
  // number. Some members answer to two numbers: 1 and 142 both reach mask_state, 8 and 122 both
  // status_redraw.
  std::int32_t v = 5;
  tes::Lmgpma(2, 2, v);
  EXPECT_EQ(v, 0);
  tes::Lmgpma(2, 101, v);
  EXPECT_EQ(v, tes::maske.colour[0]);
  tes::maske.mask_state = 3;
  tes::Lmgpma(2, 142, v);
  EXPECT_EQ(v, 3);
  tes::maske.copy_kind = 1;
  tes::Lmgpma(2, 157, v);
  EXPECT_EQ(v, 1);
  // Unknown numbers must leave v alone. The 77 stands out from the values read before, so a stray
  // store would show.
  v = 77;
  tes::Lmgpma(2, 158, v);
  EXPECT_EQ(v, 77);
  tes::Lmgpma(2, 50, v);
  EXPECT_EQ(v, 77);
  const auto slot1 = tes::maske.colour[0];
  v = 9;
  // The colour slot can be read under this number, but a write to it is ignored.
  tes::Lmgpma(1, 101, v);
  EXPECT_EQ(tes::maske.colour[0], slot1);
  tes::maske.status_redraw = 2;
  tes::Lmgpma(2, 8, v);
  EXPECT_EQ(v, 2);
  tes::Lmgpma(2, 122, v);  // member 5
  EXPECT_EQ(v, 2);
  v = 1;
  tes::Lmgpma(1, 1, v);
  EXPECT_EQ(tes::maske.mask_state, 1);
}

TEST_F(Fields, CopyAndPasteBetweenFields) {
  // State 3 arms the copy, and pointer row 7 with column 11 names the source. The field in row 5
  // does not contain that point and is passed over; the one in row 7 covers columns 10 to 15 and
  // does. Leaving it fills copy_buffer and moves on to state 4, in which the next field of the
  // same kind takes the text.
  std::int32_t v = 3;
  tes::Lmgpma(1, 1, v);
  v = 7;
  tes::Lmgpma(1, 3, v);  // pointer row
  v = 11;
  tes::Lmgpma(1, 4, v);  // pointer column
  // A field elsewhere is passed over; the target field is copied and edited.
  EXPECT_EQ(alfein(10, 5, 6, "other", "").code, 4);
  script("key Down");
  EXPECT_EQ(alfein(10, 7, 6, "source", "").code, 4);
  EXPECT_EQ(tes::maske.mask_state, 4);
  EXPECT_EQ(tes::maske.copy_buffer.trimmed(), "source");
  // The next field of the same kind receives it.
  script("key Enter");
  const Text t = alfein(10, 9, 6, "target", "");
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.result, "source");
  EXPECT_EQ(beeps(), 0);
  // Another kind beeps and edits as usual.
  v = 3;
  // Only the state is armed again; the pointer position written above still stands and again picks
  // the field in row 7.
  tes::Lmgpma(1, 1, v);
  script("key Down");
  alfein(10, 7, 6, "source", "");
  script("key Enter");
  int code = 0;
  EXPECT_FLOAT_EQ(numein(10, 9, "I5", 12.0f, 0.0f, code), 12.0f);
  EXPECT_EQ(beeps(), 1);
}

// ---- captions and link numbers --------------------------------------------------------

TEST_F(Fields, Numvtx) {
  struct Case {
    std::int32_t link;
    std::string want;
  };
  // Negative links get byte 0x9A, the others a V, followed by the number without its sign. At most
  // five digits are written: 123456 leaves the places as they were, and the x filling makes that
  // visible. The literals are split after \x9A because the digits behind it would otherwise be
  // read as part of the hex escape.
  const Case cases[] = {{-12, " \x9A" "12xxxx"}, {7, " V7xxxxx"}, {123456, " Vxxxxxx"}, {0, " V0xxxxx"},
                        {-99999, " \x9A" "99999x"}};
  for (const Case& c : cases) {
    tes::loadmenu.link = c.link;
    rt::Chars<8> t("xxxxxxxx");
    tes::Numvtx(t.ref(), 8);
    EXPECT_EQ(t.str(), c.want) << c.link;
  }
  // Never past its length.
  tes::loadmenu.link = 12345;
  rt::Chars<8> t("xxxxxxxx");
  // Two places remain after the blank and the letter, too few for 12345. The number is then left
  // out as a whole, not cut short.
  tes::Numvtx(t.ref(), 4);
  EXPECT_EQ(t.str(), " Vxxxxxx");
}

TEST_F(Fields, Numfrl) {
  // Both start at -5, so each result has to be written by the call. It finds the smallest unused
  // number for each sign, counted without the sign.
  std::int32_t neg = -5, pos = -5;
  tes::Numfrl(neg, pos);  // no table
  EXPECT_EQ(neg, 1);
  EXPECT_EQ(pos, 1);
  tes::LoadBind& b = tes::loadbind;
  b.ni = 2, b.nj = 11, b.nk = 5;
  // The table holds ni * nj * nk = 2 * 11 * 5 = 110 entries, and the three arrays must match that
  // size.
  b.records.assign(110, tes::LinkRecord{});
  b.refs.assign(110, rt::Chars<260>{});
  b.groups.assign(110, 0);
  b.allocated = true;
  auto& r = b.records;
  struct Case {
    std::vector<std::int32_t> links;
    std::int32_t neg, pos;
  };
  // In the first case 1, 2 and 4 are taken, so 3 is the free positive number, and -1 makes 2 the
  // free negative one.
  const Case cases[] = {{{1, 2, 4, -1}, 2, 3}, {{-1, -2, 1, 2, 3, 4}, 3, 5}, {{}, 1, 1}};
  for (const Case& c : cases) {
    for (auto& e : r) e.link = 0;
    // The links are set seven entries apart with zeros between them, so a search that stopped at
    // the first empty entry would miss the later ones.
    for (std::size_t i = 0; i < c.links.size(); ++i) r[i * 7].link = c.links[i];
    tes::Numfrl(neg, pos);
    EXPECT_EQ(neg, c.neg);
    EXPECT_EQ(pos, c.pos);
  }
  // Every number of a sign used: the search runs one past the entry count.
  for (std::size_t i = 0; i < r.size(); ++i) r[i].link = -static_cast<std::int32_t>(i + 1);
  tes::Numfrl(neg, pos);
  EXPECT_EQ(neg, 111);
  EXPECT_EQ(pos, 1);
  // The table is global; releasing it keeps these links out of tests that run later in the same
  // process.
  tes::lw_release();
}

// ---- broken calling contracts ---------------------------------------------------------

using FieldsDeath = Fields;

TEST_F(FieldsDeath, StopTextsEndWithStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  rt::Chars<10> t;
  std::int32_t code = 0;
  float r = 0.0f;
  const Case cases[] = {
      {"NCH<0", [&] { tes::Alfein(1, 1, 0, "", "", code, 0, t.ref()); }},
      {"NSPALT<0", [&] { tes::Alfein(-1, 1, 3, "", "", code, 0, t.ref()); }},
      {"NZEIL<0", [&] { tes::Alfein(1, -1, 3, "", "", code, 0, t.ref()); }},
      {"NCH>3", [&] { tes::Numein(1, 1, 4, "I123", 0, 0, code, 0, r, 0, 1); }},
      {"F/I-FMT", [&] { tes::Numein(1, 1, 4, "G8.2", 0, 0, code, 0, r, 0, 1); }},
      {"NFW>19", [&] { tes::Numein(1, 1, 5, "F20.2", 0, 0, code, 0, r, 0, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A broken contract ends the whole process, so each call runs in a child process. The script
    // is queued inside the statement because the child is the one that runs the editor.
    EXPECT_EXIT(
        {
          script("key Enter");
          c.call();
        },
        ::testing::ExitedWithCode(1), "");
  }
}

}  // namespace
}  // namespace masks_test
