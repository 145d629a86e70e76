// The keyboard model: SDL key and text events in, the raw messages of a German layout out.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/keyboard.h"
#include "window/sdl/input.h"

namespace {

using namespace qw;

// One expected raw message: message, wparam, scan code, key-data byte.
struct Raw {
  std::uint32_t msg;
  std::uintptr_t wparam;
  int scan;
  // A sum of the KEYDATA_ flags, 0 for the first press of a plain key.
  int keydata;
  // Compares all four fields, which lets EXPECT_EQ work on whole vectors of messages.
  bool operator==(const Raw&) const = default;
};

// Found by gtest when a comparison fails, which would otherwise print bare bytes. Only the message
// number is in hex, so the stream is set back to decimal right after it: a press of A prints as
// {0x100, 65, scan 30, kd 0}.
std::ostream& operator<<(std::ostream& os, const Raw& r) {
  return os << "{0x" << std::hex << r.msg << ", " << std::dec << r.wparam << ", scan " << r.scan << ", kd "
            << r.keydata << "}";
}

// A step of input: a key down or up (SDL scancode) or a text event.
struct Step {
  enum Kind { Down, Up, Text } kind;
  // The position of the key as on a US keyboard, not its German letter; not read for a Text step.
  SDL_Scancode sc = SDL_SCANCODE_UNKNOWN;
  // UTF-8; null for key steps, where run does not read it.
  const char* text = nullptr;
};
Step down(SDL_Scancode sc) { return {Step::Down, sc, nullptr}; }
Step up(SDL_Scancode sc) { return {Step::Up, sc, nullptr}; }
Step text(const char* t) { return {Step::Text, SDL_SCANCODE_UNKNOWN, t}; }

// Takes each step the whole way from SDL event to DisplayEvent to model and collects what the
// model sends. Each call builds a new model, so no held key carries over from one case to the
// next. The same mod goes with every key step; the table puts only NumLock in it, so Shift, Ctrl
// and Alt have to be followed from the key steps themselves.
std::vector<Raw> run(const std::vector<Step>& steps, Uint16 mod) {
  std::vector<Raw> out;
  // The callback splits lparam into the two parts that the table lists. The window of the message
  // is not kept, so the 2 passed below does not affect the comparison.
  KeyboardModel model([&](const Message& m) {
    out.push_back(Raw{m.message, m.wparam, scan_code(m.lparam), key_data(m.lparam)});
  }, 2);
  for (const Step& s : steps) {
    // Zeroed, so the repeat field of SDL stays 0 even for a held key. The model must set
    // KEYDATA_PREVIOUS from its own record of the keys that are down.
    SDL_Event e{};
    if (s.kind == Step::Text) {
      e.type = SDL_TEXTINPUT;
      // The text array of the event has a fixed size; snprintf cuts a longer text and still ends
      // it with a zero.
      std::snprintf(e.text.text, sizeof e.text.text, "%s", s.text);
    } else {
      e.type = s.kind == Step::Down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.scancode = s.sc;
      e.key.keysym.mod = mod;
    }
    detail::DisplayEvent d;
    // Both stages must accept every step, even one that yields no message, such as the text after
    // Alt+keypad 5.
    EXPECT_TRUE(detail::key_event(e, d));
    EXPECT_TRUE(detail::feed_key_event(d, model));
  }
  return out;
}

struct Case {
  // Free text for the failure message, not part of the test name, so spaces and umlauts are
  // allowed.
  const char* name;
  std::vector<Step> steps;
  Uint16 mod;
  std::vector<Raw> expected;
};

// Short names to keep the table readable. A release carries P | U, since the key was down before
// it.
constexpr int E = KEYDATA_EXTENDED, A = KEYDATA_ALT, P = KEYDATA_PREVIOUS, U = KEYDATA_UP;
constexpr Uint16 NUM = KMOD_NUM;

class KeyTable : public ::testing::TestWithParam<Case> {};

TEST_P(KeyTable, GivesTheMessagesOfWindows) {
  const Case& c = GetParam();
  EXPECT_EQ(run(c.steps, c.mod), c.expected) << c.name;
}

const Case kCases[] = {
    {"a", {down(SDL_SCANCODE_A), text("a"), up(SDL_SCANCODE_A)}, NUM,
     {{WM_KEYDOWN, 'A', 0x1E, 0}, {WM_CHAR, 'a', 0x1E, 0}, {WM_KEYUP, 'A', 0x1E, P | U}}},
    {"A", {down(SDL_SCANCODE_LSHIFT), down(SDL_SCANCODE_A), text("A"), up(SDL_SCANCODE_A), up(SDL_SCANCODE_LSHIFT)}, NUM,
     {{WM_KEYDOWN, VK_SHIFT, 0x2A, 0}, {WM_KEYDOWN, 'A', 0x1E, 0}, {WM_CHAR, 'A', 0x1E, 0},
      {WM_KEYUP, 'A', 0x1E, P | U}, {WM_KEYUP, VK_SHIFT, 0x2A, P | U}}},
    {"ä", {down(SDL_SCANCODE_APOSTROPHE), text("ä")}, NUM,
     {{WM_KEYDOWN, VK_OEM_7, 0x28, 0}, {WM_CHAR, 0xE4, 0x28, 0}}},
    {"AltGr+q = @", {down(SDL_SCANCODE_RALT), down(SDL_SCANCODE_Q), text("@"), up(SDL_SCANCODE_Q), up(SDL_SCANCODE_RALT)}, NUM,
     {{WM_KEYDOWN, VK_CONTROL, 0x1D, 0}, {WM_KEYDOWN, VK_MENU, 0x38, E | A}, {WM_KEYDOWN, 'Q', 0x10, A},
      {WM_CHAR, '@', 0x10, A}, {WM_KEYUP, 'Q', 0x10, A | P | U}, {WM_KEYUP, VK_MENU, 0x38, E | P | U},
      {WM_KEYUP, VK_CONTROL, 0x1D, P | U}}},
    {"Enter", {down(SDL_SCANCODE_RETURN)}, NUM, {{WM_KEYDOWN, VK_RETURN, 0x1C, 0}, {WM_CHAR, 13, 0x1C, 0}}},
    {"keypad Enter", {down(SDL_SCANCODE_KP_ENTER)}, NUM, {{WM_KEYDOWN, VK_RETURN, 0x1C, E}, {WM_CHAR, 13, 0x1C, E}}},
    {"keypad /", {down(SDL_SCANCODE_KP_DIVIDE), text("/")}, NUM, {{WM_KEYDOWN, VK_DIVIDE, 0x35, E}, {WM_CHAR, '/', 0x35, E}}},
    {"Tab", {down(SDL_SCANCODE_TAB)}, NUM, {{WM_KEYDOWN, VK_TAB, 0x0F, 0}, {WM_CHAR, 9, 0x0F, 0}}},
    {"Esc", {down(SDL_SCANCODE_ESCAPE)}, NUM, {{WM_KEYDOWN, VK_ESCAPE, 0x01, 0}, {WM_CHAR, 27, 0x01, 0}}},
    {"F1", {down(SDL_SCANCODE_F1)}, NUM, {{WM_KEYDOWN, VK_F1, 0x3B, 0}}},
    {"F11", {down(SDL_SCANCODE_F11)}, NUM, {{WM_KEYDOWN, VK_F11, 0x57, 0}}},
    {"F12", {down(SDL_SCANCODE_F12)}, NUM, {{WM_KEYDOWN, VK_F12, 0x58, 0}}},
    {"arrows", {down(SDL_SCANCODE_UP), down(SDL_SCANCODE_DOWN), down(SDL_SCANCODE_LEFT), down(SDL_SCANCODE_RIGHT)}, NUM,
     {{WM_KEYDOWN, VK_UP, 0x48, E}, {WM_KEYDOWN, VK_DOWN, 0x50, E}, {WM_KEYDOWN, VK_LEFT, 0x4B, E},
      {WM_KEYDOWN, VK_RIGHT, 0x4D, E}}},
    {"Alt+x", {down(SDL_SCANCODE_LALT), down(SDL_SCANCODE_X), text("x"), up(SDL_SCANCODE_X), up(SDL_SCANCODE_LALT)}, NUM,
     {{WM_SYSKEYDOWN, VK_MENU, 0x38, A}, {WM_SYSKEYDOWN, 'X', 0x2D, A}, {WM_SYSCHAR, 'x', 0x2D, A},
      {WM_SYSKEYUP, 'X', 0x2D, A | P | U}, {WM_KEYUP, VK_MENU, 0x38, P | U}}},
    {"Alt+y (scan 44)", {down(SDL_SCANCODE_LALT), down(SDL_SCANCODE_Z)}, NUM,
     {{WM_SYSKEYDOWN, VK_MENU, 0x38, A}, {WM_SYSKEYDOWN, 'Y', 0x2C, A}, {WM_SYSCHAR, 'y', 0x2C, A}}},
    {"Alt+ß (scan 12)", {down(SDL_SCANCODE_LALT), down(SDL_SCANCODE_MINUS)}, NUM,
     {{WM_SYSKEYDOWN, VK_MENU, 0x38, A}, {WM_SYSKEYDOWN, VK_OEM_4, 0x0C, A}, {WM_SYSCHAR, 0xDF, 0x0C, A}}},
    {"Alt+´ (scan 13)", {down(SDL_SCANCODE_LALT), down(SDL_SCANCODE_EQUALS)}, NUM,
     {{WM_SYSKEYDOWN, VK_MENU, 0x38, A}, {WM_SYSKEYDOWN, VK_OEM_6, 0x0D, A}, {WM_SYSCHAR, 0xB4, 0x0D, A}}},
    {"Alt+1", {down(SDL_SCANCODE_LALT), down(SDL_SCANCODE_1)}, NUM,
     {{WM_SYSKEYDOWN, VK_MENU, 0x38, A}, {WM_SYSKEYDOWN, '1', 0x02, A}, {WM_SYSCHAR, '1', 0x02, A}}},
    {"Ctrl+I is not Tab", {down(SDL_SCANCODE_LCTRL), down(SDL_SCANCODE_I)}, NUM,
     {{WM_KEYDOWN, VK_CONTROL, 0x1D, 0}, {WM_KEYDOWN, 'I', 0x17, 0}, {WM_CHAR, 9, 0x17, 0}}},
    {"Alt alone", {down(SDL_SCANCODE_LALT), up(SDL_SCANCODE_LALT)}, NUM,
     {{WM_SYSKEYDOWN, VK_MENU, 0x38, A}, {WM_SYSKEYUP, VK_MENU, 0x38, P | U}}},
    {"Alt+keypad 5", {down(SDL_SCANCODE_LALT), down(SDL_SCANCODE_KP_5), text("5")}, NUM,
     {{WM_SYSKEYDOWN, VK_MENU, 0x38, A}, {WM_SYSKEYDOWN, VK_NUMPAD0 + 5, 0x4C, A}}},
    {"keypad 7 NumLock on", {down(SDL_SCANCODE_KP_7), text("7")}, NUM,
     {{WM_KEYDOWN, VK_NUMPAD0 + 7, 0x47, 0}, {WM_CHAR, '7', 0x47, 0}}},
    {"keypad 7 NumLock off", {down(SDL_SCANCODE_KP_7), up(SDL_SCANCODE_KP_7)}, 0,
     {{WM_KEYDOWN, VK_HOME, 0x47, 0}, {WM_KEYUP, VK_HOME, 0x47, P | U}}},
    {"held a repeats", {down(SDL_SCANCODE_A), text("a"), down(SDL_SCANCODE_A), text("a"), down(SDL_SCANCODE_A), text("a")}, NUM,
     {{WM_KEYDOWN, 'A', 0x1E, 0}, {WM_CHAR, 'a', 0x1E, 0}, {WM_KEYDOWN, 'A', 0x1E, P}, {WM_CHAR, 'a', 0x1E, P},
      {WM_KEYDOWN, 'A', 0x1E, P}, {WM_CHAR, 'a', 0x1E, P}}},
    {"held Up repeats", {down(SDL_SCANCODE_UP), down(SDL_SCANCODE_UP)}, NUM,
     {{WM_KEYDOWN, VK_UP, 0x48, E}, {WM_KEYDOWN, VK_UP, 0x48, E | P}}},
    {"Ctrl+C", {down(SDL_SCANCODE_LCTRL), down(SDL_SCANCODE_C)}, NUM,
     {{WM_KEYDOWN, VK_CONTROL, 0x1D, 0}, {WM_KEYDOWN, 'C', 0x2E, 0}, {WM_CHAR, 3, 0x2E, 0}}},
    {"Ctrl+Enter", {down(SDL_SCANCODE_LCTRL), down(SDL_SCANCODE_RETURN)}, NUM,
     {{WM_KEYDOWN, VK_CONTROL, 0x1D, 0}, {WM_KEYDOWN, VK_RETURN, 0x1C, 0}, {WM_CHAR, 10, 0x1C, 0}}},
    {"right Ctrl", {down(SDL_SCANCODE_RCTRL)}, NUM, {{WM_KEYDOWN, VK_CONTROL, 0x1D, E}}},
    {"keypad , NumLock on", {down(SDL_SCANCODE_KP_PERIOD), text(",")}, NUM,
     {{WM_KEYDOWN, VK_DECIMAL, 0x53, 0}, {WM_CHAR, ',', 0x53, 0}}},
};

// No naming function is given, so gtest numbers the cases; the name printed on failure identifies
// the row.
INSTANTIATE_TEST_SUITE_P(German, KeyTable, ::testing::ValuesIn(kCases));

// The flags after the scancode are Shift, AltGr, NumLock and Caps Lock, in that order.
// german_key_for goes the other way, from a character to the key and the modifiers that type it.
TEST(GermanLayout, CharactersOfKeys) {
  // The key at the US Y position carries Z on a German keyboard, and the other way round in the
  // next line.
  EXPECT_EQ(german_char(SDL_SCANCODE_Y, false, false, true, false), U'z');
  EXPECT_EQ(german_char(SDL_SCANCODE_Z, true, false, true, false), U'Y');
  EXPECT_EQ(german_char(SDL_SCANCODE_MINUS, false, false, true, false), U'ß');
  EXPECT_EQ(german_char(SDL_SCANCODE_Q, false, true, true, false), U'@');
  // Caps Lock without Shift gives the capital umlaut too.
  EXPECT_EQ(german_char(SDL_SCANCODE_APOSTROPHE, false, false, true, true), U'Ä');
  // With NumLock off the key is Home and types nothing, which is returned as character 0.
  EXPECT_EQ(german_char(SDL_SCANCODE_KP_7, false, false, false, false), U'\0');
  KeyStroke ks;
  ASSERT_TRUE(german_key_for(U'Ö', ks));
  EXPECT_EQ(ks.sdl_scancode, SDL_SCANCODE_SEMICOLON);
  EXPECT_TRUE(ks.shift);
  // The backslash shares its key with ß, as checked above, and needs AltGr.
  ASSERT_TRUE(german_key_for(U'\\', ks));
  EXPECT_EQ(ks.sdl_scancode, SDL_SCANCODE_MINUS);
  EXPECT_TRUE(ks.altgr);
  // No single key of the layout types é, so the lookup fails, and ks is not looked at afterwards.
  EXPECT_FALSE(german_key_for(U'é', ks));
}

}  // namespace
