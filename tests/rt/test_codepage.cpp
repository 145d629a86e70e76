#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

#include "rt/codepage.h"

namespace {

// Characters with their bytes in code page 850 and 1252 (0 where 1252 lacks them) and their
// code point, after the published code page charts.
struct Char {
  const char* name;
  unsigned char cp850;
  unsigned char cp1252;
  char32_t unicode;
  const char* utf8;
};

constexpr Char kChars[] = {
    {"U umlaut", 0x9A, 0xDC, 0x00DC, "\xC3\x9C"},
    {"a umlaut", 0x84, 0xE4, 0x00E4, "\xC3\xA4"},
    {"o umlaut", 0x94, 0xF6, 0x00F6, "\xC3\xB6"},
    {"u umlaut", 0x81, 0xFC, 0x00FC, "\xC3\xBC"},
    {"sharp s", 0xE1, 0xDF, 0x00DF, "\xC3\x9F"},
    {"A umlaut", 0x8E, 0xC4, 0x00C4, "\xC3\x84"},
    {"O umlaut", 0x99, 0xD6, 0x00D6, "\xC3\x96"},
    {"degree", 0xF8, 0xB0, 0x00B0, "\xC2\xB0"},
    {"squared", 0xFD, 0xB2, 0x00B2, "\xC2\xB2"},
    {"micro", 0xE6, 0xB5, 0x00B5, "\xC2\xB5"},
    {"light vertical", 0xB3, 0, 0x2502, "\xE2\x94\x82"},
    {"light horizontal", 0xC4, 0, 0x2500, "\xE2\x94\x80"},
    {"light down and right", 0xDA, 0, 0x250C, "\xE2\x94\x8C"},
    {"double horizontal", 0xCD, 0, 0x2550, "\xE2\x95\x90"},
    {"full block", 0xDB, 0, 0x2588, "\xE2\x96\x88"},
    {"dotless i", 0xD5, 0, 0x0131, "\xC4\xB1"},
};

TEST(CodePage, CharactersBothWays) {
  for (const Char& c : kChars) {
    EXPECT_EQ(rt::cp850_to_unicode(c.cp850), c.unicode) << c.name;
    EXPECT_EQ(rt::unicode_to_cp850(c.unicode), c.cp850) << c.name;
    EXPECT_EQ(rt::cp850_to_utf8(std::string(1, static_cast<char>(c.cp850))), c.utf8) << c.name;
    EXPECT_EQ(rt::utf8_to_cp850(c.utf8), std::string(1, static_cast<char>(c.cp850))) << c.name;
    if (c.cp1252 != 0) {
      EXPECT_EQ(rt::cp1252_to_unicode(c.cp1252), c.unicode) << c.name;
      EXPECT_EQ(rt::unicode_to_cp1252(c.unicode), c.cp1252) << c.name;
      EXPECT_EQ(rt::cp850_to_cp1252(c.cp850), c.cp1252) << c.name;
      EXPECT_EQ(rt::cp1252_to_cp850(c.cp1252), c.cp850) << c.name;
      EXPECT_EQ(rt::cp1252_to_utf8(std::string(1, static_cast<char>(c.cp1252))), c.utf8) << c.name;
    } else {
      EXPECT_EQ(rt::unicode_to_cp1252(c.unicode), static_cast<unsigned char>(rt::kReplacementByte)) << c.name;
    }
  }
}

TEST(CodePage, GermanTextBothWays) {
  const std::string oem = "\x9A" "berh\x94he F\x81\xE1" "e \x84";  // "Überhöhe Füße ä"
  EXPECT_EQ(rt::cp850_to_utf8(oem), "\xC3\x9C" "berh\xC3\xB6he F\xC3\xBC\xC3\x9F" "e \xC3\xA4");
  EXPECT_EQ(rt::utf8_to_cp850(rt::cp850_to_utf8(oem)), oem);
  const std::string ansi = rt::cp850_to_cp1252(oem);
  EXPECT_EQ(ansi, "\xDC" "berh\xF6he F\xFC\xDF" "e \xE4");
  EXPECT_EQ(rt::cp1252_to_cp850(ansi), oem);
}

TEST(CodePage, EveryByteSurvivesTheWayThroughUnicode) {
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(rt::unicode_to_cp850(rt::cp850_to_unicode(c)), c) << "850 byte " << b;
    EXPECT_EQ(rt::unicode_to_cp1252(rt::cp1252_to_unicode(c)), c) << "1252 byte " << b;
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(rt::utf8_to_cp850(rt::cp850_to_utf8(one)), one) << "850 byte " << b;
    EXPECT_EQ(rt::utf8_to_cp1252(rt::cp1252_to_utf8(one)), one) << "1252 byte " << b;
  }
}

TEST(CodePage, ControlBytesStandForThemselves) {
  for (unsigned char c : std::string_view("\x00\x01\x0A\x0D\x1A\x1F\x7F", 7)) {
    EXPECT_EQ(rt::cp850_to_unicode(c), c);
    EXPECT_EQ(rt::cp1252_to_unicode(c), c);
  }
}

// The tables held in the run-time are the code pages as the C library's converters give
// them, byte for byte; a byte that the converter does not define (five of code page 1252)
// stands for the control character of its number.
TEST(CodePage, TablesAreTheConvertersOfTheCLibrary) {
  struct Page {
    const char* iconv_name;
    char32_t (*to_unicode)(unsigned char);
  };
  for (const Page& page : {Page{"IBM850", rt::cp850_to_unicode}, Page{"CP1252", rt::cp1252_to_unicode}}) {
    SCOPED_TRACE(page.iconv_name);
    iconv_t cd = iconv_open("UTF-32LE", page.iconv_name);
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "the C library has no converter " << page.iconv_name;
    for (int b = 0; b < 256; ++b) {
      char in = static_cast<char>(b);
      unsigned char out[8] = {};
      char* pin = &in;
      char* pout = reinterpret_cast<char*>(out);
      std::size_t nin = 1, nout = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      char32_t expected = static_cast<char32_t>(b);
      if (iconv(cd, &pin, &nin, &pout, &nout) != static_cast<std::size_t>(-1) && nout == 4)
        expected = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
      EXPECT_EQ(page.to_unicode(static_cast<unsigned char>(b)), expected) << "byte " << b;
    }
    iconv_close(cd);
  }
}

TEST(CodePage, UndefinedBytesOf1252AreControlCharacters) {
  for (unsigned char c : std::string_view("\x81\x8D\x8F\x90\x9D")) {
    EXPECT_EQ(rt::cp1252_to_unicode(c), static_cast<char32_t>(c));
    EXPECT_EQ(rt::cp1252_to_cp850(c), static_cast<unsigned char>(rt::kReplacementByte));
  }
  EXPECT_EQ(rt::cp1252_to_unicode(0x80), 0x20ACu);  // the euro sign
}

TEST(CodePage, UnmappableCharactersBecomeTheReplacement) {
  const unsigned char q = static_cast<unsigned char>(rt::kReplacementByte);
  EXPECT_EQ(rt::unicode_to_cp850(0x20AC), q);  // euro: not in 850
  EXPECT_EQ(rt::unicode_to_cp850(0x4E2D), q);
  EXPECT_EQ(rt::unicode_to_cp850(0xFFFD), q);
  EXPECT_EQ(rt::unicode_to_cp1252(0x2502), q);  // no best fit outside OEM to ANSI
  EXPECT_EQ(rt::cp1252_to_cp850(0x80), q);
  EXPECT_EQ(rt::utf8_to_cp850("a\xE2\x82\xAC" "b"), "a?b");
}

TEST(CodePage, BoxDrawingBestFitFromOemToAnsi) {
  struct Case {
    unsigned char oem;
    char ansi;
  } cases[] = {
      {0xB3, '|'}, {0xBA, '|'}, {0xC4, '-'}, {0xCD, '='}, {0xDA, '+'}, {0xBF, '+'},
      {0xC0, '+'}, {0xD9, '+'}, {0xC5, '+'}, {0xC3, '+'}, {0xB4, '+'}, {0xC9, '+'},
      {0xCE, '+'}, {0xB0, '?'}, {0xDB, '?'}, {0xD5, '?'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::cp850_to_cp1252(c.oem), static_cast<unsigned char>(c.ansi)) << "850 byte " << int{c.oem};
  }
  EXPECT_EQ(rt::cp850_to_cp1252(std::string("\xDA\xC4\xBF")), "+-+");
}

TEST(CodePage, Utf8DecodingTable) {
  struct Case {
    const char* what;
    std::string in;
    std::u32string out;
  } cases[] = {
      {"ascii", "ab", U"ab"},
      {"two bytes", "\xC3\x9C", U"\u00DC"},
      {"three bytes", "\xE2\x94\x82", U"\u2502"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"lone continuation", "a\x80" "b", U"a\uFFFD" "b"},
      {"cut sequence", "a\xE2\x94", U"a\uFFFD"},
      {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"latin-1 byte", "M\xFCller", U"M\uFFFDller"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::utf8_decode(c.in), c.out) << c.what;
  }
  EXPECT_EQ(rt::utf8_encode(U"\u00DC\u2502\U0001F600"), "\xC3\x9C\xE2\x94\x82\xF0\x9F\x98\x80");
  EXPECT_EQ(rt::utf8_encode(char32_t{0xD800}), "\xEF\xBF\xBD");
}

}  // namespace
