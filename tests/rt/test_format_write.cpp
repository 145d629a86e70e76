#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/format.h"
#include "rt/io_item.h"

namespace {

using rt::Item;
using rt::ItemList;

// The records of a write joined with '|'.
std::string write(const char* fmt, const ItemList& items) {
  std::vector<std::string> recs;
  const rt::Status s = rt::format_write(fmt, items, recs);
  EXPECT_TRUE(s.ok()) << fmt << ": " << s.message;
  std::string out;
  for (std::size_t i = 0; i < recs.size(); ++i) out += (i ? "|" : "") + recs[i];
  return out;
}

struct IntCase {
  const char* fmt;
  std::int64_t value;
  const char* expected;
};

TEST(FormatWrite, Integers) {
  const IntCase cases[] = {
      {"(I1)", -1, "*"},          {"(I1)", 7, "7"},           {"(I4.4)", 27, "0027"},
      {"(I4.0)", 0, "    "},      {"(I5)", -123, " -123"},    {"(I3)", 1000, "***"},
      {"(I3)", -99, "-99"},       {"(I3)", -100, "***"},      {"(I6.3)", -5, "  -005"},
      {"(i2)", 0, " 0"},          {"(I20)", INT64_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    std::int64_t v = c.value;
    EXPECT_EQ(write(c.fmt, {rt::item(v)}), c.expected) << c.fmt << " of " << c.value;
  }
  std::int16_t s = -32768;
  EXPECT_EQ(write("(I7)", {rt::item(s)}), " -32768");
  std::int8_t b = -7;
  EXPECT_EQ(write("(I3)", {Item{rt::ItemKind::Int8, &b, 1, 1}}), " -7");
}

struct RealCase {
  const char* fmt;
  double value;
  const char* expected;
};

TEST(FormatWrite, FixedForm) {
  const RealCase cases[] = {
      {"(F7.3)", 0.0, "  0.000"},       // leading zero where there is room
      {"(F6.4)", 123.0, "******"},      // overflow fills the field
      {"(F4.3)", 0.5, ".500"},          // no room for the zero
      {"(F5.3)", -0.5, "-.500"},
      {"(F4.2)", 0.125, "0.13"},        // exact tie: half away from zero
      {"(F5.2)", -0.125, "-0.13"},
      {"(F4.2)", 0.375, "0.38"},
      {"(F5.1)", 0.25, "  0.3"},
      {"(F6.3)", -0.0001, " 0.000"},    // rounds to zero: no minus sign
      {"(F8.3)", -0.0, "   0.000"},
      {"(F5.0)", 12.5, "  13."},
      {"(F5.0)", 0.0, "   0."},
      {"(F5.0)", -0.4, "   0."},
      {"(F2.0)", 0.4, "0."},
      {"(F1.0)", 0.4, "*"},
      {"(F10.2)", 2.675, "      2.67"},  // the double is below 2.675
      {"(F10.2)", -1234567.125, "**********"},
      {"(F11.2)", -1234567.125, "-1234567.13"},
      {"(F10.3)", 99.9995, "    99.999"},  // 99.99949999999999761
      {"(F9.2)", 999999.995, "999999.99"},  // 999999.99499999999534
      {"(F9.2)", 999999.996, "*********"},  // rounds up to 1000000.00
      {"(F6.2)", 9.995, "  9.99"},          // 9.9949999999999992184
      {"(F4.1)", 9.96, "10.0"},
      {"(F3.1)", 9.96, "***"},
      {"(F20.0)", 1e19, "********************"},
      {"(F22.0)", 1e19, " 10000000000000000000."},
      {"(F8.3)", 1e-300, "   0.000"},
      {"(F8.3)", 0.0005, "   0.001"},  // 0.0005 is above the tie in binary
  };
  for (const auto& c : cases) {
    double v = c.value;
    EXPECT_EQ(write(c.fmt, {rt::item(v)}), c.expected) << c.fmt << " of " << c.value;
  }
}

TEST(FormatWrite, FloatIsFormattedFromItsStoredValue) {
  const struct {
    const char* fmt;
    float value;
    const char* expected;
  } cases[] = {
      {"(F12.9)", 0.1f, " 0.100000001"},
      {"(F10.7)", 94.48819f, "94.4881897"},
      {"(F4.1)", 0.25f, " 0.3"},
      {"(F6.2)", 2.675f, "  2.67"},  // the float is below 2.675
      {"(F6.2)", 0.125f, "  0.13"},  // exact tie
      {"(F7.3)", 0.0f, "  0.000"},
  };
  for (const auto& c : cases) {
    float v = c.value;
    EXPECT_EQ(write(c.fmt, {rt::item(v)}), c.expected) << c.fmt << " of " << c.value;
  }
}

TEST(FormatWrite, ExponentForm) {
  const RealCase cases[] = {
      {"(E15.7)", 0.05, "  0.5000000E-01"},
      {"(E10.3)", 1e150, " 0.100+151"},  // three-digit exponent drops the letter
      {"(E10.3)", -1e-150, "-0.100-149"},
      {"(E12.3E3)", -1e-15, " -0.100E-014"},
      {"(E9.3)", 0.5, "0.500E+00"},
      {"(E9.3)", -0.5, "-.500E+00"},
      {"(E10.3)", -0.5, "-0.500E+00"},
      {"(E8.3)", -0.5, "********"},
      {"(E11.3)", 0.0, "  0.000E+00"},
      {"(E11.3)", -0.0, "  0.000E+00"},  // no minus sign on zero
      {"(E11.3)", 999.5, "  0.100E+04"},
      {"(E11.3)", 0.1235, "  0.123E+00"},  // 0.12349999999999999867
      {"(E11.2)", 0.125, "   0.13E+00"},   // exact tie
      {"(E20.8)", 123.45678, "      0.12345678E+03"},
      {"(E9.2E1)", 1e8, "  0.10E+9"},
      {"(E9.2E1)", 1e9, "*********"},    // exponent 10 needs two digits
      {"(E16.3E8)", 1e-200, " 0.100E-00000199"},
      {"(E7.1)", 1e-200, "0.1-199"},
      {"(E8.1)", -1e-200, "-0.1-199"},
  };
  for (const auto& c : cases) {
    double v = c.value;
    EXPECT_EQ(write(c.fmt, {rt::item(v)}), c.expected) << c.fmt << " of " << c.value;
  }
}

TEST(FormatWrite, GeneralFormSwitchesBetweenFAndE) {
  const RealCase cases[] = {
      {"(G11.3)", 0.0, "   0.00    "},
      {"(G11.3)", 999.5, "  0.100E+04"},
      {"(G11.3)", 0.09996, "  0.100    "},  // rounds up into F range
      {"(G11.3)", 0.09994, "  0.999E-01"},
      {"(G11.3)", 99.94, "   99.9    "},
      {"(G11.3)", 99.96, "   100.    "},
       {"(G11.3)", -0.5, " -0.500    "},
      {"(G12.3E3)", 1e-5, "  0.100E-004"},
      {"(G12.3E3)", 5.0, "   5.00     "},
      {"(G6.1)", 5.0, "5.    "},
      {"(G6.1)", 50.0, ".5E+02"},  // above 10**d: E form
      {"(G5.3)", 5.0, "*****"},   // the F part overflows: the whole field
  };
  for (const auto& c : cases) {
    double v = c.value;
    EXPECT_EQ(write(c.fmt, {rt::item(v)}), c.expected) << c.fmt << " of " << c.value;
  }
}

TEST(FormatWrite, ScaleFactor) {
  const RealCase cases[] = {
      {"(1PE13.5)", 10240000.0, "  1.02400E+07"},  // one digit before the point
      {"(1P,E13.5)", 10240000.0, "  1.02400E+07"},  // with a comma after the P
      {"(1PE12.4)", -0.000123456, " -1.2346E-04"},  // d + 1 significant digits
      {"(2PE12.4)", 1234.5, "  12.345E+02"},
      {"(5PE12.4)", 1.0, "  10000.E-04"},         // k = d + 1: no digit after the point
      {"(6PE12.4)", 1.0, "************"},         // k = d + 2: no room left
      {"(-1PE12.4)", 0.5, "  0.0500E+01"},        // -k zeros after the point, d + k digits
      {"(-4PE10.4)", 0.5, "**********"},          // k = -d: no significant digit
      {"(1PE10.2)", 9.996, "  1.00E+01"},         // rounding carries into the exponent
      {"(1PE13.5)", 0.0, "  0.00000E+00"},
      {"(1PE12.3E3)", 1e-15, "  1.000E-015"},
      {"(0PE11.3)", 999.5, "  0.100E+04"},        // 0P is no scale
      {"(1PF8.2)", 1.5, "   15.00"},              // F writes the value times 10**k
      {"(-2PF8.4)", 12.5, "  0.1250"},
      {"(1PG12.4)", 5.0, "   5.000    "},         // the F form of G takes no scale
      {"(1PG12.4)", 123456.0, "  1.2346E+05"},    // its E form does
      {"(1PG12.4)", 0.0, "   0.000    "},
  };
  for (const auto& c : cases) {
    double v = c.value;
    EXPECT_EQ(write(c.fmt, {rt::item(v)}), c.expected) << c.fmt << " of " << c.value;
  }
  // The factor holds for what follows until the next P, also across a reversion, and a new
  // transfer starts without it.
  double big = 10240000.0, one = 1.0, two = 2.0, three = 3.0;
  EXPECT_EQ(write("(1PE13.5,F8.2)", {rt::item(big), rt::item(one)}), "  1.02400E+07   10.00");
  EXPECT_EQ(write("(1PE13.5,0PF8.2)", {rt::item(big), rt::item(one)}), "  1.02400E+07    1.00");
  EXPECT_EQ(write("(1PE10.2,(F6.1))", {rt::item(one), rt::item(two), rt::item(three)}), "  1.00E+00  20.0|  30.0");
  EXPECT_EQ(write("(F6.1)", {rt::item(two)}), "   2.0");
  // A REAL moment of inertia above 10,000,000 in the listing's format.
  float inertia = 10240000.0f;
  EXPECT_EQ(write("(1PE13.5)", {rt::item(inertia)}), "  1.02400E+07");
}

TEST(FormatWrite, TenG15_7AsTheMetafileWritesNumbers) {
  float v[] = {0.0f, 240.0f, 180.0f, 94.48819f, 0.05f, 1e-6f, 1.5e10f, 0.1f, 9999999.0f, 10000000.0f};
  EXPECT_EQ(write("(10G15.7)", {rt::item(std::span<float>(v))}),
            "   0.000000       240.0000       180.0000       94.48819    "
            "  0.5000000E-01  0.1000000E-05  0.1500000E+11  0.1000000    "
            "   9999999.      0.1000000E+08");
  float below = 0.09999999f;
  EXPECT_EQ(write("(G15.7)", {rt::item(below)}), "  0.9999999E-01");
  float neg = -240.0f;
  EXPECT_EQ(write("(G15.7)", {rt::item(neg)}), "  -240.0000    ");
}

TEST(FormatWrite, GeneralOfOtherKinds) {
  std::int32_t i = 5;
  bool t = true;
  EXPECT_EQ(write("(G10.3,G4.1,G3.1)", {rt::item(i), rt::item(t), rt::val("xy")}), "         5   T xy");
}

TEST(FormatWrite, InfinityAndNaN) {
  const RealCase cases[] = {
      {"(F10.2)", INFINITY, "  Infinity"}, {"(F5.2)", -INFINITY, " -Inf"},
      {"(E9.2)", NAN, "      NaN"},       {"(F2.0)", INFINITY, "**"},
  };
  for (const auto& c : cases) {
    double v = c.value;
    EXPECT_EQ(write(c.fmt, {rt::item(v)}), c.expected) << c.fmt;
  }
}

TEST(FormatWrite, TextsAndLogicals) {
  rt::Chars<4> t("abcd");
  bool yes = true;
  bool no = false;
  EXPECT_EQ(write("(A5)", {rt::val("ab")}), "   ab");  // right-justified
  EXPECT_EQ(write("(A2)", {rt::item(t)}), "ab");        // cut
  EXPECT_EQ(write("(A)", {rt::item(t)}), "abcd");
  EXPECT_EQ(write("(L3,L1)", {rt::item(yes), rt::item(no)}), "  TF");
  char line[8] = {'h', 'e', 'l', 'l', 'o', ' ', ' ', '!'};
  EXPECT_EQ(write("(80a1)", {rt::text_array(line, 8, 1)}), "hello  !");
  EXPECT_EQ(write("(A66)", {rt::val("x")}), std::string(65, ' ') + "x");
}

TEST(FormatWrite, LiteralsPositionsAndRecords) {
  std::int32_t a = 27, b = 3, h = 9, m = 5, s = 7;
  EXPECT_EQ(write("('dat',I4.4,'.',I3.3)", {rt::item(a), rt::item(b)}), "dat0027.003");
  // Positioning alone does not lengthen the record (the trailing 1X writes nothing).
  EXPECT_EQ(write("(1X,I2.2,':',I2.2,':',I2.2,1X)", {rt::item(h), rt::item(m), rt::item(s)}), " 09:05:07");
  EXPECT_EQ(write("(I5,5X)", {rt::item(a)}), "   27");
  EXPECT_EQ(write("(I5,5X,A)", {rt::item(a), rt::val("|")}), "   27     |");
  EXPECT_EQ(write("(A,T10,I3,T2,A)", {rt::val("abcdef"), rt::item(b), rt::val("Z")}), "aZcdef     3");
  EXPECT_EQ(write("(A,TL2,A,TR2,A)", {rt::val("abc"), rt::val("X"), rt::val("Y")}), "aXc Y");
  EXPECT_EQ(write("('\\',I4,I4,I4,A)", {rt::val(3), rt::val(0), rt::val(5), rt::val("Titel")}),
            "\\   3   0   5Titel");
  EXPECT_EQ(write("(4X,76('-'))", {}), "    " + std::string(76, '-'));
  EXPECT_EQ(write("(1H ,'    SEITE ',I1,'  DRUCK')", {rt::val(2)}), "     SEITE 2  DRUCK");
  EXPECT_EQ(write("('it''s',\"a \"\"q\"\"\")", {}), "it's" "a \"q\"");
  EXPECT_EQ(write("(I4,/,I4)", {rt::val(1), rt::val(2)}), "   1|   2");
  EXPECT_EQ(write("(I5,/)", {rt::val(1)}), "    1|");
  EXPECT_EQ(write("(I2,2/I2)", {rt::val(1), rt::val(2)}), " 1|| 2");
  EXPECT_EQ(write("('abc')", {}), "abc");
  EXPECT_EQ(write("()", {}), "");
  EXPECT_EQ(write("(2I4)", {rt::val(12), rt::val(-5)}), "  12  -5");
  EXPECT_EQ(write("(i1,a1)", {rt::val(3), rt::val("x")}), "3x");
  EXPECT_EQ(write("(I5,A)", {rt::val(42), rt::val("Rest")}), "   42Rest");
}

TEST(FormatWrite, BlanksAndTrailingTextIgnored) {
  EXPECT_EQ(write("  (  i 5 , 1 x ,  a  )        ", {rt::val(12), rt::val("z")}), "   12 z");
  EXPECT_EQ(write("(I4)(A)", {rt::val(7)}), "   7");
  EXPECT_EQ(write("(1X'abc'I3)", {rt::val(7)}), " abc  7");
  EXPECT_EQ(write("((A))", {rt::val("q")}), "q");
  // Formats built from templates such as "(F00.00)" carry leading zeros.
  EXPECT_EQ(write("(I05,F10.03)", {rt::val(7), rt::val(2.5)}), "    7     2.500");
}

TEST(FormatWrite, ReversionWhenItemsOutrunTheFormat) {
  std::int32_t v[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // No group: the whole format again.
  EXPECT_EQ(write("(3I3)", {rt::item(std::span<std::int32_t>(v, 7))}), "  1  2  3|  4  5  6|  7");
  // Back to the last top-level group, with its repeat count.
  EXPECT_EQ(write("(I2,2(I3,I4))", {rt::item(std::span<std::int32_t>(v, 12))}),
            " 1  2   3  4   5|  6   7  8   9| 10  11 12");
  EXPECT_EQ(write("('x',I2,(' y',I1))", {rt::item(std::span<std::int32_t>(v, 3))}), "x 1 y2| y3");
  // Colon ends the write when the list is exhausted.
  EXPECT_EQ(write("(I2,2(I3,:,'x'))", {rt::item(std::span<std::int32_t>(v, 3))}), " 1  2x  3");
  EXPECT_EQ(write("(I2,2(I3,'x'))", {rt::item(std::span<std::int32_t>(v, 3))}), " 1  2x  3x");
}

TEST(FormatWrite, MixedItemsAndArrays) {
  std::int16_t mask[15] = {1, 2, 3};
  EXPECT_EQ(write("(15(I5))", {rt::item(std::span<std::int16_t>(mask))}),
            "    1    2    3"
            "    0    0    0    0    0    0    0    0    0    0    0    0");
  double d[2] = {1.5, -2.25};
  EXPECT_EQ(write("(2F6.2,A3)", {rt::item(std::span<double>(d)), rt::val("end")}), "  1.50 -2.25end");
}

TEST(FormatWrite, ErrorsComeBackAsStatus) {
  double real = 1.5;
  std::int32_t one = 1, two = 2;
  const struct {
    const char* fmt;
    ItemList items;
    int code;
  } cases[] = {
      {"(I5)", {rt::item(real)}, rt::IOS_CONVERSION},        // I for a REAL
      {"(F5.1)", {rt::item(one)}, rt::IOS_CONVERSION},       // F for an INTEGER
      {"(A)", {rt::item(one)}, rt::IOS_CONVERSION},
      {"(L2)", {rt::item(one)}, rt::IOS_CONVERSION},
      {"(E10.0)", {rt::item(real)}, rt::IOS_FORMAT},         // no significant digit
      {"('abc')", {rt::item(one)}, rt::IOS_FORMAT},          // no data edit descriptor
      {"(I3,(2X))", {rt::item(one), rt::item(two)}, rt::IOS_FORMAT},  // reversion without data
      {"(I5", {rt::item(one)}, rt::IOS_FORMAT},
  };
  for (const auto& c : cases) {
    std::vector<std::string> recs;
    const rt::Status s = rt::format_write(c.fmt, c.items, recs);
    EXPECT_EQ(s.code, c.code) << c.fmt;
    EXPECT_FALSE(s.message.empty()) << c.fmt;
    EXPECT_TRUE(recs.empty()) << c.fmt;  // nothing is appended on an error
  }
  rt::Format empty;
  std::vector<std::string> recs;
  EXPECT_EQ(rt::format_write(empty, {}, recs).code, rt::IOS_FORMAT);
}

TEST(FormatWrite, RecordsAreAppended) {
  std::vector<std::string> recs{"first"};
  ASSERT_TRUE(rt::format_write("(I2/I2)", ItemList{rt::val(1), rt::val(2)}, recs).ok());
  EXPECT_EQ(recs, (std::vector<std::string>{"first", " 1", " 2"}));
}

}  // namespace
