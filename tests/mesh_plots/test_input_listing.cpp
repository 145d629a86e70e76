// The groundwater input listing on a fixture catalogue, compared with golden listings.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "golden_listing.h"
#include "groundwater/mesh/input_listing.h"
#include "incl/allgpf.h"
#include "incl/aqvocm.h"
#include "incl/comdru.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/gracom.h"
#include "incl/wincom.h"
#include "plots_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "p1_fixture.h"
#include "catalogue_source.h"
#include "legacy/catalogue.h"
#include "sys/io.h"
#include "window/qw.h"

namespace plottest {
namespace {

using tes::aqvocm;
using meshtest::set_element;

constexpr int kUnit = 10;

// Every text number of the listing pages, choices and pictures.
const int kListingTexts[] = {102, 103, 111, 147, 170, 241, 248, 256, 259, 260, 261, 262, 264, 265, 266, 267, 268,
                             269, 270, 271, 272, 273, 361, 491, 492, 493, 494, 495, 498, 499, 500, 514, 521, 522,
                             523, 524, 525, 526, 527, 528, 529, 530, 531, 532, 533, 534, 535, 536, 537, 538, 539,
                             540, 541, 542, 543, 544, 545, 546, 547, 548, 549, 550, 551, 552, 553, 554, 555, 556,
                             557, 558, 559, 560, 561, 562, 563, 564, 565, 566, 567, 568, 569, 570, 571, 572, 573,
                             574, 575, 576, 48, 49, 50};

class InputListing : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    // A short text per number ("T525"); the choices name their value.
    for (int n : kListingTexts) texts_[n] = "T" + std::to_string(n);
    set_text(1, "");
    saved_ = tes::comdru;
    tes::comdru.base_unit = kUnit;
    tes::comdru.cur_unit = kUnit;
    rt::OpenSpec s;
    s.host_path = (home_ / "druck.lst").string();
    s.status = rt::OpenStatus::Unknown;
    ASSERT_TRUE(rt::open(kUnit, s).ok());
    // The pictures: position 27 in an output run from counter 0, into the program folder.
    tes::commal.prog_state = tes::kStatePrintRun;
    tes::commal.out_counter = 0;
    tes::compos.pos_number = 27;
    tes::allgpf.path[1] = "C:\\TESSARO\\P1W\\";
    tes::allgpf.path_len[1] = 15;
  }
  void TearDown() override {
    tes::comdru = saved_;
    PlotTest::TearDown();
  }

  // The model of the listing: two layers, a transient run with one step of 3725 s, the
  // given section lines, kind 1 switched on without elements.
  void model(int sections) {
    layered_model();
    aqvocm.LNAME(1) = "Kies";
    aqvocm.LNAME(2) = "Sand";
    aqvocm.LK(1) = 0.001f, aqvocm.LK(2) = 0.0002f;
    aqvocm.LS(1) = 0.2f, aqvocm.LS(2) = 0.15f;
    aqvocm.KSW(1) = tes::kYes;
    aqvocm.KCNT(1) = 0;
    aqvocm.KIND = tes::kTransient;
    aqvocm.NZ = 1;
    aqvocm.TZ(1) = 3725;
    aqvocm.TC(1) = 1, aqvocm.TC(2) = 2, aqvocm.TC(3) = 5, aqvocm.TC(4) = 2;
    aqvocm.TOLB = 0.001f, aqvocm.TOLA = 0.0005f;
    aqvocm.NSECT = sections;
    for (int n = 1; n <= sections; ++n) aqvocm.SECTA(n) = 10.0f * n, aqvocm.SECTB(n) = n, aqvocm.SECTC(n) = n;
    for (int sw : {1, 2, 3, 4, 5, 6, 7, 8, 14}) aqvocm.SW(sw) = 1;
  }
  // Writes the listing; its lines (code page 850 as UTF-8) and whether every line ends
  // in CR LF.
  std::vector<std::string> listing(bool& crlf) {
    records();
    tes::gracom.PLTREC = 0;
    tes::gracom.GRMODE = tes::kDevicePrint;
    tes::Geninp();
    EXPECT_EQ(tes::wincom.W8LIST, 0);
    rt::close(kUnit);
    const std::string bytes = p1test::read_file(home_ / "druck.lst");
    std::vector<std::string> out;
    crlf = true;
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", at);
      const std::string l = bytes.substr(at, end - at);
      if (l.find('\n') != std::string::npos) crlf = false;
      raw_.push_back(l);
      out.push_back(rt::cp850_to_utf8(l));
      if (end == std::string::npos) {
        crlf = false;
        break;
      }
      at = end + 2;
    }
    return out;
  }
  std::size_t index_of(const std::vector<std::string>& lines, const std::string& what, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(what) != std::string::npos) return i;
    return lines.size();
  }

  tes::Comdru saved_;
  std::vector<std::string> raw_;  // the lines in code page 850
};

TEST_F(InputListing, GoldenListing) {
  model(1);
  bool crlf = false;
  const auto l = listing(crlf);
  EXPECT_TRUE(crlf);
  timber_test::golden_listing(MESH_PLOTS_GOLDEN, "input_listing", l);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0], "\\  26   0   0");
  // Three boundary rows under each borehole, two layer rows.
  const std::size_t b1 = index_of(l, "  1 B1"), b2 = index_of(l, "  2 B2");
  ASSERT_LT(b1, b2);
  int boundaries = 0;
  for (std::size_t i = b1 + 1; i < b2; ++i)
    boundaries += l[i].size() >= 43 && l[i].find_first_not_of(' ') >= 36;  // heights from column 37
  EXPECT_EQ(boundaries, 3);
  EXPECT_NE(index_of(l, "Kies"), index_of(l, "Sand"));
  EXPECT_LT(index_of(l, "Sand", index_of(l, "T540")), l.size());
  // 3725 s: 1 hour, 2 minutes, 5 seconds.
  const std::size_t step = index_of(l, "T272");
  ASSERT_LT(step, l.size());
  ASSERT_LT(step + 2, l.size());
  EXPECT_EQ(l[step + 1], "\\  14   0   0");
  EXPECT_EQ(l[step + 2], "             1               1  2  5");
  EXPECT_EQ(aqvocm.TZH(1), 1);
  EXPECT_EQ(aqvocm.TZM(1), 2);
  EXPECT_EQ(aqvocm.TZS(1), 5);
  // One section line is not listed.
  EXPECT_EQ(index_of(l, "T248"), l.size());
  // The pictures, named in order, each announced by its five records.
  const std::size_t p1 = index_of(l, "\\  25   0  11dat0027.102"), p2 = index_of(l, "\\  25   0  11dat0027.103");
  ASSERT_LT(p1, l.size());
  ASSERT_LT(p2, l.size());
  EXPECT_LT(p1, p2);
  EXPECT_EQ(l[p1 - 4], "\\  27  15  1380 10 10 21 0");
  EXPECT_EQ(l[p1 - 5], "  ");
  EXPECT_TRUE(std::filesystem::exists(program_ / "dat0027.102"));
  EXPECT_TRUE(std::filesystem::exists(program_ / "dat0027.103"));
  // Kind 1 without elements: its table is the end record alone, after the section head.
  const std::size_t head = index_of(l, "T543");
  ASSERT_LT(head, l.size());
  EXPECT_EQ(l[head + 1], "\\  15   0   0");
  // The chapters' table state starts afresh.
  EXPECT_EQ(aqvocm.TBLROW, 1);
  EXPECT_EQ(aqvocm.TBLMAX, -1);
  EXPECT_EQ(aqvocm.TBLMARK(100), -99999);
}

// What stands while the first picture file is opened, in the middle of the listing.
struct DuringListing {
  int listing_word = -1;
  std::string screen;  // the text cells, a row a line
};
DuringListing during;
int (*real_open)(const char*, int, mode_t) = nullptr;

int open_noting_the_listing_word(const char* path, int flags, mode_t mode) {
  std::string name(path);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (during.listing_word < 0 && name.size() >= 4 && name.compare(name.size() - 4, 4, ".102") == 0) {
    during.listing_word = tes::wincom.W8LIST;
    for (int r = 1; r <= 25; ++r) during.screen += qw::canvas().shadow().row_bytes(r) + "\n";
  }
  return real_open(path, flags, mode);
}

// The listing word of window 8 is 1 while the listing is written, so the window's title
// stands centred, and 0 after it.
TEST_F(InputListing, TheListingWordStandsWhileTheListingIsWritten) {
  model(1);
  during = DuringListing{};
  sys::FileCalls calls = sys::real_file_calls();
  real_open = calls.open;
  calls.open = open_noting_the_listing_word;
  sys::set_file_calls(calls);
  bool crlf = false;
  listing(crlf);
  sys::reset_file_calls();
  EXPECT_EQ(during.listing_word, 1);
  EXPECT_EQ(tes::wincom.W8LIST, 0);
  // The title "T170" stands centred in the window's 49 columns from its start column.
  const std::size_t at = during.screen.find("T170");
  ASSERT_NE(at, std::string::npos) << during.screen;
  const std::size_t column = at - during.screen.rfind('\n', at) ;  // 1-based
  const int width = tes::gracom.NCOLS / 2 + 9;
  EXPECT_EQ(static_cast<int>(column), tes::wincom.W8COL + (width - 4) / 2 - 4) << during.screen;
}

TEST_F(InputListing, TwoSectionLinesAreListed) {
  model(3);
  aqvocm.SECTB(2) = 7;  // not a direction: not a section line
  aqvocm.SECTB(3) = 2;
  for (int sw = 1; sw <= 8; ++sw) aqvocm.SW(sw) = 0;
  bool crlf = false;
  const auto l = listing(crlf);
  timber_test::golden_listing(MESH_PLOTS_GOLDEN, "input_listing_sections", l);
  const std::size_t head = index_of(l, "T248");
  ASSERT_LT(head, l.size());
  const std::size_t first = index_of(l, "T499", head), second = index_of(l, "T500", head);
  ASSERT_LT(first, l.size());
  ASSERT_LT(second, l.size());
  EXPECT_EQ(l[first], "     1        10.00        T499");
  EXPECT_EQ(l[second], "     3        30.00        T500");
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(l[second + 1], "\\  15   0   0");
}

// With the installed catalogue every text of a row with more than one item ends before
// the next item, which stands at its column.
TEST_F(InputListing, InstalledTextsEndBeforeTheNextItem) {
  std::string error;
  ASSERT_TRUE(mkcat::build_catalogue(TES_SOURCE_DIR "/data/catalogue/aqvo.txt", program_.string(), error)) << error;
  tes::Intxtn();
  model(2);
  bool crlf = false;
  listing(crlf);
  auto fetch = [](std::int32_t n) {
    rt::Chars<80> t;
    std::int32_t len = 0;
    tes::ExtvuxA(n, t.ref(), len);
    return std::string(t.view().substr(0, static_cast<std::size_t>(tes::Strlen(t.view()))));
  };
  struct Case {
    std::int32_t text, column;
    std::int32_t next_column;
    std::int32_t next_text;  // 0: next_value instead
    const char* next_value;
  } cases[] = {
      {260, 4, 19, 262, ""},    {265, 4, 33, 267, ""},  {266, 4, 31, 0, "  1"}, {111, 4, 31, 269, ""},
      {361, 4, 63, 0, "0.1000"}, {264, 4, 63, 0, "0.0500"}, {103, 4, 37, 0, "  1"},
  };
  for (const Case& c : cases) {
    const std::string left = fetch(c.text);
    const std::string next = c.next_text ? fetch(c.next_text) : std::string(c.next_value);
    ASSERT_FALSE(left.empty()) << c.text;
    EXPECT_LT(c.column - 1 + static_cast<int>(left.size()), c.next_column - 1) << c.text << " \"" << left << "\"";
    bool found = false;
    for (const std::string& l : raw_)
      if (l.size() >= static_cast<std::size_t>(c.next_column - 1) + next.size() &&
          l.compare(static_cast<std::size_t>(c.column - 1), left.size(), left) == 0)
        found = found || l.compare(static_cast<std::size_t>(c.next_column - 1), next.size(), next) == 0;
    EXPECT_TRUE(found) << c.text << " \"" << left << "\" then \"" << next << "\"";
  }
  // The choices that end their rows, each of its texts at the column the listing writes it
  // to, end within the 80 columns of a listing line; so does every line of this listing.
  const struct {
    std::int32_t first, last, column;
  } choices[] = {{261, 262, 19}, {268, 270, 31}, {499, 500, 28}, {49, 50, 65}};
  for (const auto& c : choices)
    for (std::int32_t n = c.first; n <= c.last; ++n)
      EXPECT_LE(c.column - 1 + static_cast<int>(fetch(n).size()), 80) << n << " \"" << fetch(n) << "\"";
  for (const std::string& l : raw_) {
    std::string t = l;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    EXPECT_LE(t.size(), 80u) << "\"" << rt::cp850_to_utf8(t) << "\"";
  }
}

TEST_F(InputListing, AllSwitchesOffWritesRecord26Alone) {
  model(2);
  for (int sw = 1; sw <= 30; ++sw) aqvocm.SW(sw) = 0;
  bool crlf = false;
  EXPECT_EQ(listing(crlf), std::vector<std::string>{"\\  26   0   0"});
}

}  // namespace
}  // namespace plottest
