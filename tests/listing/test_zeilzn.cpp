// Listing control records, queries and settings; text lines.
#include <string>

#include "framework/project/listing.h"
#include "incl/rdmsk_com.h"
#include "listing_fixture.h"

namespace {

using listing_test::ListingFile;
using tes::comdru;

struct RecordCase {
  std::int32_t code, value, length;
  const char* text;
  const char* line;  // the record without its line end; "" = nothing written
};

class ZeilznRecords : public ListingFile, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ZeilznRecords, WritesTheRecordAndLeavesResult) {
  const RecordCase& c = GetParam();
  std::int32_t result = 4711;
  tes::Zeilzn(c.code, c.value, result, c.length, c.text);
  EXPECT_EQ(result, 4711);
  const std::string want = *c.line ? std::string(c.line) + "\r\n" : std::string();
  EXPECT_EQ(contents(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ZeilznRecords,
    ::testing::Values(RecordCase{30, 0, 21, "POSITIONSBESCHREIBUNG", "\\  30   0  21POSITIONSBESCHREIBUNG"},
                      RecordCase{12, 4, 0, "", "\\  12   4   0"},
                      RecordCase{12, 7, 1, " ", ""},
                      RecordCase{12, 2, 1, " ", "\\  12   2   1 "},
                      RecordCase{12, 6, 1, " ", "\\  12   6   1 "},
                      RecordCase{5, 0, 1, " ", ""},
                      RecordCase{6, -2, 1, " ", ""},
                      RecordCase{9, 13, 1, " ", "\\   9  13   1 "},
                      RecordCase{27, 15, 13, "80 10 10 21 0", "\\  27  15  1380 10 10 21 0"},
                      RecordCase{27, 5, 15, "2 23 79 3 25 80", "\\  27   5  152 23 79 3 25 80"},
                      RecordCase{25, 0, 11, "dat0027.101", "\\  25   0  11dat0027.101"},
                      RecordCase{2, 0, -3, "xyz", "\\   2   0  -3"},
                      // Only the first length characters of the text go into the record.
                      RecordCase{30, 0, 4, "KOPFZEILE", "\\  30   0   4KOPF"}));

TEST_F(ListingFile, ZeilznUnitQueryGivesTheBaseUnit) {
  comdru.base_unit = 17;
  std::int32_t result = 0;
  tes::Zeilzn(5, -1, result, 0, "");
  EXPECT_EQ(result, 17);
  comdru.base_unit = kUnit;
  EXPECT_EQ(contents(), "");
}

TEST_F(ListingFile, ZeilznRunModeQueryAndSetting) {
  std::int32_t result = -9;
  comdru.prt_table[2] = 1;
  tes::Zeilzn(6, -1, result, 0, "");
  EXPECT_EQ(result, 1);
  tes::Zeilzn(6, -3, result, 0, "");
  EXPECT_EQ(comdru.run_mode(), 1);
  tes::Zeilzn(6, 2, result, 0, "");
  EXPECT_EQ(comdru.run_mode(), 2);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(contents(), "");
}

TEST_F(ListingFile, ZeilznBeginsAListingOnTheBaseUnit) {
  comdru.cur_unit = 0;
  comdru.list_begun = 1;
  std::int32_t result = 5;
  tes::Zeilzn(12, -1, result, 0, "");
  EXPECT_EQ(result, 1);
  tes::Zeilzn(12, 1, result, 0, "");
  EXPECT_EQ(comdru.cur_unit, kUnit);
  EXPECT_EQ(comdru.list_begun, 0);
  tes::Zeilzn(12, -1, result, 0, "");
  EXPECT_EQ(result, 0);
  tes::Zeilzn(2, 0, result, 1, " ");
  EXPECT_EQ(contents(), "\\   2   0   1 \r\n");
}

TEST_F(ListingFile, ZeilznCutsATextLongerThanTheBuffer) {
  const std::string text(100, 'x');
  std::int32_t result = 0;
  tes::Zeilzn(30, 0, result, 100, text);
  EXPECT_EQ(contents(), "\\  30   0  80" + std::string(80, 'x') + "\r\n");
}

struct LineCase {
  std::int32_t n;
  std::string text;
  std::string file;
};

class Fnwz7Lines : public ListingFile, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Fnwz7Lines, WritesTheFirstNCharacters) {
  tes::Fnwz7(GetParam().n, GetParam().text);
  EXPECT_EQ(contents(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Fnwz7Lines,
    ::testing::Values(LineCase{0, "ignored", "\r\n"},
                      LineCase{5, "Stahl  ", "Stahl\r\n"},
                      LineCase{9, "Holz ", "Holz     \r\n"},
                      LineCase{66, std::string(66, 'a'), std::string(66, 'a') + "\r\n"},
                      LineCase{85, std::string(80, 'b') + "cdefg", std::string(80, 'b') + "\r\ncdefg\r\n"},
                      LineCase{160, std::string(160, 'z'),
                               std::string(80, 'z') + "\r\n" + std::string(80, 'z') + "\r\n"},
                      // A text that begins with the control mark would read as a page
                      // break: it gets a leading blank.
                      LineCase{13, "\\   1   0   1", " \\   1   0   1\r\n"},
                      LineCase{1, "\\", " \\\r\n"},
                      // The blank pushes the 80th character on to the next line.
                      LineCase{80, "\\" + std::string(78, 'x') + "y", " \\" + std::string(78, 'x') + "\r\ny\r\n"},
                      // A continuation line is a line of its own.
                      LineCase{93, std::string(80, 'b') + "\\   2   0   1",
                               std::string(80, 'b') + "\r\n \\   2   0   1\r\n"},
                      // The mark inside a line is text.
                      LineCase{6, "a\\b\\c", "a\\b\\c \r\n"}));

TEST_F(ListingFile, WprintKeepsSixtySixColumnsWithTrailingBlanks) {
  std::string text(80, ' ');
  text.replace(0, 7, "Beton C");
  text.replace(70, 5, "XXXXX");
  tes::Wprint(text);
  EXPECT_EQ(contents(), "Beton C" + std::string(59, ' ') + "\r\n");
}

// The header texts of the current mask go to the listing as 66-column lines.
TEST_F(ListingFile, TxtschAndTxtsc2WriteTheMaskHeaderTexts) {
  tes::rdmsk_com.line[0] = "Erste Zeile";
  tes::rdmsk_com.line[1] = "Zweite Zeile";
  tes::rdmsk_com.line[2] = std::string(70, 'x');
  tes::Txtsch(2);
  tes::Txtsch(0);
  tes::Txtsc2(1, 3);
  tes::Txtsc2(5, 4);
  const std::string pad11 = std::string(55, ' '), pad12 = std::string(54, ' ');
  EXPECT_EQ(contents(), "Zweite Zeile" + pad12 + "\r\n" + " \r\n" + "Erste Zeile" + pad11 + "\r\n" + "Zweite Zeile" +
                            pad12 + "\r\n" + std::string(66, 'x') + "\r\n");
}

struct VypisCase {
  std::int32_t code;
  std::int32_t ret, code_after, result_after;
};

class VypisActions : public ::testing::TestWithParam<VypisCase> {};

TEST_P(VypisActions, TakesOnlyPageActions) {
  std::int32_t code = GetParam().code, result = 7;
  EXPECT_EQ(tes::Vypis(code, result), GetParam().ret);
  EXPECT_EQ(code, GetParam().code_after);
  EXPECT_EQ(result, GetParam().result_after);
}

INSTANTIATE_TEST_SUITE_P(Codes, VypisActions,
                         ::testing::Values(VypisCase{0, 0, 0, 7}, VypisCase{4, 0, 4, 7}, VypisCase{-1, 0, -1, 7},
                                           VypisCase{1, 1, 0, 2}, VypisCase{2, 2, 0, 2}, VypisCase{3, 3, 0, 2}));

TEST(Irr, OneWhenEqual) {
  EXPECT_EQ(tes::Irr(3, 3), 1);
  EXPECT_EQ(tes::Irr(-3, 3), 0);
  EXPECT_EQ(tes::Irr(0, 1), 0);
}

}  // namespace
