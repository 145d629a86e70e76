// Pages written into the listing: line order, control records, headings, field values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "golden_listing.h"
#include "incl/comdru.h"
#include "incl/paracm.h"
#include "legacy/outmsk.h"
#include "rt/codepage.h"
#include "rt/units.h"

namespace legacy_box_test {
namespace {

// The listing is written on this unit: SetUp enters it in comdru and opens druck.lst on it, and
// lines() closes it before the file is read back. These places must agree, or the tests would read
// a file that Outmsk did not write to.
constexpr int kUnit = 10;

// Tests build a page with text() and field(), hand it to Outmsk through write() and compare what
// lines() reads back. The page is the fixture's own Paracm and not the global one, while comdru is
// global and is therefore saved and put back.
class Listing : public BoxScreen {
 protected:
  void SetUp() override {
    BoxScreen::SetUp();
    // The copy is taken before the units are changed, so that TearDown can restore the former
    // ones.
    saved_ = tes::comdru;
    tes::comdru.base_unit = kUnit;
    tes::comdru.cur_unit = kUnit;
    rt::OpenSpec s;
    s.host_path = (home_ / "druck.lst").string();
    s.status = rt::OpenStatus::Unknown;
    ASSERT_TRUE(rt::open(kUnit, s).ok());
    // Each test gets a new page, as text() and field() append to whatever the counters NTXT and
    // NFLD hold.
    page_ = std::make_unique<tes::Paracm>();
  }
  void TearDown() override {
    tes::comdru = saved_;
    BoxScreen::TearDown();
  }

  // The counter is raised first because the arrays count from 1: the new text stands at index
  // NTXT.
  void text(std::int32_t number, std::int32_t row, std::int32_t column) {
    tes::Paracm& p = *page_;
    ++p.NTXT;
    p.TXT(p.NTXT) = number;
    p.TROW(p.NTXT) = row;
    p.TCOL(p.NTXT) = column;
  }
  // A field of `kind` with its format; enabled unless said otherwise. Returns its index.
  std::int32_t field(std::int32_t kind, std::int32_t row, std::int32_t column, const char* format,
                     std::int32_t width = 0, std::int32_t enabled = 1) {
    tes::Paracm& p = *page_;
    const std::int32_t i = ++p.NFLD;
    p.FKIND(i) = kind;
    p.FROW(i) = row;
    p.FCOL(i) = column;
    p.FMT(i) = format;
    p.FWID(i) = width;
    p.FENAB(i) = enabled;
    return i;
  }
  // Outmsk changes what it is given: after a call with mode 1 both mode and the page's NTXT are 0.
  // Mode is therefore a reference that the caller keeps for the next call.
  void write(std::int32_t& mode) {
    tes::Paracm& p = *page_;
    tes::Outmsk(p.NTXT, p.TXT, p.TROW, p.TCOL, p.NFLD, p.FROW, p.FCOL, p.FMT, p.FWID, p.FKIND, p.IV, p.RV, p.DV,
                p.CV, p.FENAB, mode);
  }
  // The listing's lines (UTF-8), the unit closed.
  std::vector<std::string> lines() {
    // The file is read only after the unit is closed, so lines() belongs behind the last write()
    // of a test.
    rt::close(kUnit);
    const std::string bytes = p1test::read_file(home_ / "druck.lst");
    std::vector<std::string> out;
    std::size_t at = 0;
    // Splits at CR LF. A file that ends with CR LF gives no extra empty line, and a rest without a
    // line end still counts as a line.
    while (at < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", at);
      out.push_back(rt::cp850_to_utf8(bytes.substr(at, end - at)));
      if (end == std::string::npos) break;
      at = end + 2;
    }
    return out;
  }

  std::unique_ptr<tes::Paracm> page_;
  tes::Comdru saved_;
};

// The field on row 7 separates two text blocks. Only the block behind it, "Bemerkung" on row 8, is
// put between the records 13 and 14; rows 5 and 6 are written plainly.
TEST_F(Listing, FirstPartFramesTheLastTextBlockAndClearsItsTexts) {
  set_text(40, "Anzahl der Bohrungen");
  set_text(41, "Anzahl der Schichten");
  set_text(42, "Bemerkung");
  text(40, 5, 1);
  text(41, 6, 1);
  text(42, 8, 3);
  // Format I3 from column 24 gives " 12", so the digits stand behind 24 blanks.
  const std::int32_t f = field(1, 7, 24, "(I3)");
  page_->IV(f) = 12;
  std::int32_t mode = 1;
  write(mode);
  EXPECT_EQ(page_->NTXT, 0);
  EXPECT_EQ(mode, 0);
  write(mode);  // the texts are gone: only the field, and no block records
  const std::vector<std::string> got = lines();
  EXPECT_EQ(got, (std::vector<std::string>{"Anzahl der Bohrungen", "Anzahl der Schichten",
                                           "                        12", "\\  13   0   0", "  Bemerkung",
                                           "\\  14   0   0", "                        12"}));
  timber_test::golden_listing(LEGACY_BOX_GOLDEN, "outmsk_block", got);
}

// Rows 3 and 4 together give one line: the equal signs are not printed but turn the text above
// them into a heading record. The umlaut is raised to a capital too. The unused rows 1 and 2 above
// the first text give no empty lines.
TEST_F(Listing, TextOverALineOfEqualSignsIsAHeadingInCapitals) {
  set_text(50, "Höhen");
  set_text(51, "===");
  set_text(52, "Bohrung");
  text(50, 3, 1);
  text(51, 4, 1);
  text(52, 5, 2);
  std::int32_t mode = 0;
  write(mode);
  const std::vector<std::string> got = lines();
  EXPECT_EQ(got, (std::vector<std::string>{"\\  30   0   5HÖHEN", " Bohrung"}));
  timber_test::golden_listing(LEGACY_BOX_GOLDEN, "outmsk_heading", got);
}

// Rows 3 to 8 give seven lines, one more than there are rows. The extra one is the single record,
// which carries the 5 of ".5"; the other three dot texts leave no record.
TEST_F(Listing, DotCommandsGiveEmptyLinesAndPageBreakRecords) {
  set_text(60, ".5");
  set_text(61, ".1");
  set_text(62, ".");
  set_text(63, ".x");
  set_text(64, "Ende");
  text(60, 3, 1);
  text(61, 4, 1);
  text(62, 5, 1);
  text(63, 6, 1);  // a number that does not read counts as 0
  text(64, 8, 1);  // row 7 has nothing: an empty line
  std::int32_t mode = 0;
  write(mode);
  const std::vector<std::string> got = lines();
  EXPECT_EQ(got, (std::vector<std::string>{"", "\\   9   5   0", "", "", "", "", "Ende"}));
  timber_test::golden_listing(LEGACY_BOX_GOLDEN, "outmsk_commands", got);
}

// Puts several kinds on the same rows, so a value of the wrong width would move or overwrite its
// neighbour. The kind decides whether IV, RV, DV or CV is read.
TEST_F(Listing, FieldValuesByKind) {
  set_text(417, "Dreiecksnetz");
  set_text(1005, "instation\xc3\xa4r");
  std::int32_t i = field(2, 3, 1, "(F8.2)");
  page_->RV(i) = 3.5f;
  i = field(3, 3, 12, "(F10.3)");
  page_->DV(i) = -1.25;
  // Kind 4 prints the first 6 characters, as its width says, with the zero byte as a blank: "abc
  // de".
  i = field(4, 4, 1, "(20A1)", 6);
  page_->CV(i) = std::string("abc\0defgh", 9);
  i = field(5, 4, 10, "(I1)");
  // Kind 5 prints a text chosen by IV from a range packed in RV: 415 * 1000 + 422 means texts 415
  // to 422, and IV = 3 picks 417.
  page_->RV(i) = 415422.0f;
  page_->IV(i) = 3;
  i = field(5, 4, 30, "(I1)");
  // The minus sign adds 1000 to both ends: 5 and 10 become 1005 and 1010, and IV = 1 picks 1005.
  page_->RV(i) = -5010.0f;  // texts 1005 to 1010
  page_->IV(i) = 1;
  // Kind 10 prints IV in two places, " 7", whatever its format says.
  i = field(10, 5, 1, "(F8.2)");
  page_->IV(i) = 7;
  // Kind 11 prints nothing: 99 does not appear in the expected line.
  i = field(11, 5, 5, "(I3)");
  page_->IV(i) = 99;
  i = field(1, 5, 10, "(I4)", 0, 0);  // disabled: blank
  page_->IV(i) = 1234;
  i = field(1, 5, 20, "(I4)");
  page_->IV(i) = -56;
  std::int32_t mode = 0;
  write(mode);
  const std::vector<std::string> got = lines();
  EXPECT_EQ(got, (std::vector<std::string>{"    3.50       -1.250", "abc de   Dreiecksnetz        instationär",
                                           " 7                  -56"}));
  timber_test::golden_listing(LEGACY_BOX_GOLDEN, "outmsk_fields", got);
}

}  // namespace
}  // namespace legacy_box_test
