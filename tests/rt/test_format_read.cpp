#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/format.h"
#include "rt/format_impl.h"
#include "rt/io_item.h"
#include "test_format_source.h"

namespace {

using rt::ItemList;

rt::Status read(const char* fmt, std::vector<std::string> lines, const ItemList& items) {
  Lines src{std::move(lines)};
  return rt::format_read(fmt, items, src.source());
}

TEST(FormatRead, MaskLineOfFifteenIntegers) {
  std::int16_t v[15];
  for (auto& x : v) x = -1;
  ASSERT_TRUE(read("(15(I5))", {"   12  345"}, {rt::item(std::span<std::int16_t>(v))}).ok());
  EXPECT_EQ(v[0], 12);
  EXPECT_EQ(v[1], 345);
  for (int i = 2; i < 15; ++i) EXPECT_EQ(v[i], 0) << i;  // the short record reads as blanks
}

TEST(FormatRead, Integers) {
  const struct {
    const char* fmt;
    const char* field;
    std::int32_t expected;
  } cases[] = {
      {"(I4)", "10  ", 10}, {"(I4)", "    ", 0}, {"(I4)", "  -7", -7}, {"(I5)", "+ 1 2", 12},
      {"(I3)", "1 0", 10}, {"(I2)", "-", 0},    {"(I4)", "", 0},      {"(I2,I3)", "12345", 12},
      {"(I11)", "-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    std::int32_t v = -99;
    ASSERT_TRUE(read(c.fmt, {c.field}, {rt::item(v)}).ok()) << c.fmt << " '" << c.field << "'";
    EXPECT_EQ(v, c.expected) << c.fmt << " '" << c.field << "'";
  }
}

TEST(FormatRead, Reals) {
  const struct {
    const char* fmt;
    const char* field;
    double expected;
  } cases[] = {
      {"(F3.2)", "13 ", 0.13},       // implied decimals
      {"(F5.2)", "1.5E3", 1500.0},   // explicit point overrides d
      {"(F5.2)", "15E3 ", 150.0},    // implied decimals with an exponent
      {"(F5.2)", "1.5+3", 1500.0},
      {"(F5.2)", "1.5D3", 1500.0},
      {"(F5.2)", "1.5d3", 1500.0},
      {"(F5.2)", "1.5-3", 0.0015},
      {"(F5.2)", " 1 2 ", 0.12},
      {"(F5.2)", "  -  ", 0.0},
      {"(F5.2)", "  .  ", 0.0},
      {"(F5.2)", "     ", 0.0},
      {"(F5.0)", "-2.5 ", -2.5},
      {"(E20.8)", "      0.12345678E+03", 123.45678},
      {"(E20.8)", "123", 0.00000123},
      {"(F20.0)", "12.5,", 12.5},         // a comma ends the field
      {"(E20.0)", "12345,", 12345.0},
      {"(E20.0)", "1.5D3", 1500.0},
      {"(G15.7)", "  0.5000000E-01", 0.05},
      {"(F10.0)", "1e-400", 0.0},          // too small: zero
      {"(F60.0)", "0.1000000000000000055511151231257827021181583404541015625", 0.1},
      // A scale factor divides a field without an exponent by 10**k, also after the
      // implied decimals; a field with an exponent is read as it stands.
      {"(2PF8.2)", "   123.0", 1.23},
      {"(2PF8.2)", "   12300", 1.23},
      {"(-1PF8.2)", "     1.5", 15.0},
      {"(2PE12.4)", "      1.5E3", 1500.0},
      {"(2PE12.4)", "     1.5+3", 1500.0},
      {"(1PG12.4)", "        12.5", 1.25},
      {"(0PF8.2)", "   123.0", 123.0},
  };
  for (const auto& c : cases) {
    double v = -99;
    const rt::Status s = read(c.fmt, {c.field}, {rt::item(v)});
    ASSERT_TRUE(s.ok()) << c.fmt << " '" << c.field << "': " << s.message;
    EXPECT_EQ(v, c.expected) << c.fmt << " '" << c.field << "'";
  }
}

TEST(FormatRead, ScaleFactorHoldsUntilTheNextP) {
  double a = 0, b = 0, c = 0;
  ASSERT_TRUE(read("(1PF5.1,F5.1,0PF5.1)", {"  1.5  1.5  1.5"}, {rt::item(a), rt::item(b), rt::item(c)}).ok());
  EXPECT_EQ(a, 0.15);
  EXPECT_EQ(b, 0.15);
  EXPECT_EQ(c, 1.5);
}

TEST(FormatRead, MinusZeroKeepsItsSign) {
  double v = 1;
  ASSERT_TRUE(read("(F5.2)", {"  -0 "}, {rt::item(v)}).ok());
  EXPECT_EQ(v, 0.0);
  EXPECT_TRUE(std::signbit(v));
}

TEST(FormatRead, FloatIsRoundedOnceToSinglePrecision) {
  float f = 0;
  ASSERT_TRUE(read("(F3.2)", {"13 "}, {rt::item(f)}).ok());
  EXPECT_EQ(f, 0.13f);
  // 1.00000005960464477539062500001 lies just above the midpoint between the floats 1 and
  // 1 + 2^-23: rounding through double would give 1.
  ASSERT_TRUE(read("(F40.0)", {"1.00000005960464477539062500001"}, {rt::item(f)}).ok());
  EXPECT_EQ(f, std::nextafter(1.0f, 2.0f));
}

TEST(FormatRead, ConversionErrorsAreStatuses) {
  const struct {
    const char* fmt;
    const char* field;
    rt::ItemKind kind;
  } cases[] = {
      {"(F5.2)", "abc  ", rt::ItemKind::Double}, {"(F5.2)", "1.2.3", rt::ItemKind::Double},
      {"(F5.2)", "1.5E ", rt::ItemKind::Double}, {"(F5.2)", "E3   ", rt::ItemKind::Double},
      {"(F5.2)", " 1e+ ", rt::ItemKind::Double}, {"(F8.0)", "1e999", rt::ItemKind::Double},
      {"(F8.0)", "1e39", rt::ItemKind::Float},   {"(I3)", "1.5", rt::ItemKind::Int32},
      {"(I2)", "1.", rt::ItemKind::Int32},       {"(I3)", "1-2", rt::ItemKind::Int32},
      {"(I11)", "99999999999", rt::ItemKind::Int32}, {"(I6)", " 40000", rt::ItemKind::Int16},
      {"(I25)", "99999999999999999999", rt::ItemKind::Int64}, {"(L2)", "  ", rt::ItemKind::Logical},
      {"(L2)", "x ", rt::ItemKind::Logical},
  };
  for (const auto& c : cases) {
    std::int64_t storage = 0;
    rt::Item it{c.kind, &storage, 1, c.kind == rt::ItemKind::Logical ? 1u : 8u};
    const rt::Status s = read(c.fmt, {c.field}, {it});
    EXPECT_EQ(s.code, rt::IOS_CONVERSION) << c.fmt << " '" << c.field << "'";
    EXPECT_NE(s.message.find(c.field), std::string::npos) << s.message;
  }
  double d = 0;
  EXPECT_EQ(read("(I5)", {"1"}, {rt::item(d)}).code, rt::IOS_CONVERSION);  // I for a REAL
}

TEST(FormatRead, Texts) {
  rt::Chars<5> c5;
  ASSERT_TRUE(read("(A8)", {"abcdefgh"}, {rt::item(c5)}).ok());
  EXPECT_EQ(c5.str(), "defgh");  // wider field: the rightmost characters
  ASSERT_TRUE(read("(A3)", {"abc"}, {rt::item(c5)}).ok());
  EXPECT_EQ(c5.str(), "abc  ");  // narrower field: padded
  ASSERT_TRUE(read("(A5)", {"ab"}, {rt::item(c5)}).ok());
  EXPECT_EQ(c5.str(), "ab   ");  // short record: blanks
  ASSERT_TRUE(read("(A)", {"x,y z"}, {rt::item(c5)}).ok());
  EXPECT_EQ(c5.str(), "x,y z");  // commas are text in an A field
  rt::Chars<66> c66;
  ASSERT_TRUE(read("(A66)", {std::string(70, 'q')}, {rt::item(c66)}).ok());
  EXPECT_EQ(c66.str(), std::string(66, 'q'));
  char line[80];
  ASSERT_TRUE(read("(80a1)", {"hello"}, {rt::text_array(line, 80, 1)}).ok());
  EXPECT_EQ(std::string(line, 80), "hello" + std::string(75, ' '));
}

TEST(FormatRead, MixedFormatsOfTheSystem) {
  std::int32_t a = 0, b = 0, c = 0;
  rt::Chars<20> t;
  ASSERT_TRUE(read("(I5,A)", {"   42Rest of line"}, {rt::item(a), rt::item(t)}).ok());
  EXPECT_EQ(a, 42);
  EXPECT_EQ(t, "Rest of line");
  ASSERT_TRUE(read("(2I4)", {"  12  -5"}, {rt::item(a), rt::item(b)}).ok());
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -5);
  ASSERT_TRUE(read("('\\',I4,I4,I4,A)", {"\\   3   0   5Titel"}, {rt::item(a), rt::item(b), rt::item(c), rt::item(t)}).ok());
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 5);
  EXPECT_EQ(t, "Titel");
  rt::Chars<1> ch;
  ASSERT_TRUE(read("(i1,a1)", {"3x"}, {rt::item(a), rt::item(ch)}).ok());
  EXPECT_EQ(a, 3);
  EXPECT_EQ(ch, "x");
  ASSERT_TRUE(read("(I4)(A)", {"  17abc"}, {rt::item(a)}).ok());
  EXPECT_EQ(a, 17);
  bool l = false;
  ASSERT_TRUE(read("(L4,L2)", {" .tr F"}, {rt::item(l), rt::item(a)}).code == rt::IOS_CONVERSION);
  ASSERT_TRUE(read("(L4)", {" .tr"}, {rt::item(l)}).ok());
  EXPECT_TRUE(l);
}

TEST(FormatRead, PositionsSlashAndReversion) {
  std::int32_t v[5] = {};
  ASSERT_TRUE(read("(5X,I3,T2,I2,TL2,I1)", {"a12bc345"}, {rt::item(v[0]), rt::item(v[1]), rt::item(v[2])}).ok());
  EXPECT_EQ(v[0], 345);
  EXPECT_EQ(v[1], 12);
  EXPECT_EQ(v[2], 1);
  ASSERT_TRUE(read("(I4,/,I4)", {"   1", "   2"}, {rt::item(v[0]), rt::item(v[1])}).ok());
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  // Reversion takes a new record for each pass.
  ASSERT_TRUE(read("(2I3)", {"  1  2  9", "  3  4", "  5"}, {rt::item(std::span<std::int32_t>(v))}).ok());
  EXPECT_EQ((std::vector<int>(v, v + 5)), (std::vector<int>{1, 2, 3, 4, 5}));
  // The end of the source while items remain.
  rt::Status s = read("(2I3)", {"  1  2"}, {rt::item(std::span<std::int32_t>(v, 3))});
  EXPECT_EQ(s.code, rt::IOS_EOF);
  EXPECT_EQ(read("(I3)", {}, {rt::item(v[0])}).code, rt::IOS_EOF);
  // A read always takes one record, also without items.
  Lines src{{"a", "b"}};
  ASSERT_TRUE(rt::format_read("()", {}, src.source()).ok());
  EXPECT_EQ(src.next, 1u);
}

TEST(FormatRead, SourceErrorsPassThrough) {
  std::int32_t v = 0;
  rt::RecordSource failing = [](std::string&) { return rt::Status::fail(rt::IOS_READ, "disk gone"); };
  const rt::Status s = rt::format_read("(I3)", ItemList{rt::item(v)}, failing);
  EXPECT_EQ(s.code, rt::IOS_READ);
  EXPECT_EQ(s.message, "disk gone");
}

TEST(FormatParse, MalformedFormatsAreRefused) {
  const char* bad[] = {
      "(I5",      "(Q3)",     "(F5.)",    "(F5)",      "('abc)",    "(0I3)",    "I5",
      "",         "(I0)",     "(A0)",     "(I5,,I3)",  "(,I5)",     "(I5,)",    "(I3.5)",
      "(3'ab')",  "(E10.3E)", "(T)",      "(T0)",      "(2T3)",     "(3:)",     "(5H)",
      "((I3)",    "(2())",    "(P3)",     "(I99999)",  "(\"abc')",  "(999(999(999(T1))))",
      "(1000000(1000000(1X)))",
      // A scale factor needs its number; the other descriptors of the standard that the
      // installed formats do not use stay refused.
      "(-P)",     "(-I3)",    "(BN,I3)",  "(SP,I3)",   "(D10.3)",   "(S,I3)",
  };
  for (const char* f : bad) {
    rt::Format fmt;
    const rt::Status s = rt::Format::parse(f, fmt);
    EXPECT_EQ(s.code, rt::IOS_FORMAT) << f;
    EXPECT_NE(s.message.find("column"), std::string::npos) << f << ": " << s.message;
    EXPECT_TRUE(fmt.empty()) << f;
  }
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "(";
  deep += "I3";
  for (int i = 0; i < 40; ++i) deep += ")";
  rt::Format fmt;
  EXPECT_EQ(rt::Format::parse(deep, fmt).code, rt::IOS_FORMAT);
}

TEST(FormatParse, MessageNamesThePosition) {
  rt::Format fmt;
  const rt::Status s = rt::Format::parse("(I5,Q3)", fmt);
  EXPECT_EQ(s.message, "format (I5,Q3): unknown edit descriptor 'Q' at column 5");
}

TEST(FormatParse, ParsedFormatsAreCached) {
  rt::Format a, b;
  ASSERT_TRUE(rt::cached_format("(3(I5,F7.2))", a).ok());
  ASSERT_TRUE(rt::cached_format("(3(I5,F7.2))", b).ok());
  EXPECT_EQ(&a.program(), &b.program());
  EXPECT_EQ(rt::cached_format("(3(I5,F7.2)", a).code, rt::IOS_FORMAT);
}

}  // namespace
