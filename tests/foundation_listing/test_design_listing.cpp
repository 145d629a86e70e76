// The design listing of a footing: golden listings of the worked footings and of the kinds,
// and the rules of the switch, side and pocket lines. The computation record and the
// material words come from the job through BOKRFW; the zone table and the pocket values are
// given as the design would leave them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/frame/conversion.h"
#include "foundation/frame/design_listing.h"
#include "foundation_fixture.h"
#include "golden_listing.h"
#include "incl/boka_inc.h"
#include "incl/comdru.h"
#include "job_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"

namespace {

namespace fs = std::filesystem;
using tes::boka;
using timber_test::has;
using timber_test::line_with;

// The same unit is opened by list(), set in comdru, passed to FUNB48 and closed again, so all four
// places take it from here.
constexpr std::int32_t kListUnit = 10;

// A text blank-filled to n characters.
std::string pad(std::string text, std::size_t n) {
  // resize also cuts, so a text longer than n loses its tail, and n counts bytes, which are
  // characters only for ASCII text.
  text.resize(n, ' ');
  return text;
}

// Tests first call job() (or example_d() or pocket(), which call it), then overwrite single BV
// entries, then call list(). Entries set before job() would not be dependable, because job() fills
// the zone table and BOKRFW sets BV entries such as the side switches.
class DesignListing : public fdtest::Scratch {
 protected:
  void SetUp() override {
    fdtest::Scratch::SetUp();
    fdtest::write_bytes(p1w() / "ZSTASTA.DAT", fdtest::compiled("zstasta.txt"));
  }

  // Reads the job text into the blocks and fills the computation record from it.
  void job(const std::string& text) {
    // Some tests call job() several times in one process, so what the earlier job left in the
    // shared blocks is dropped first.
    fdtest::clear_shared_job();
    ASSERT_EQ(fdtest::read_job(fdtest::job_file(text), p1w()), tes::JOB_OK);
    tes::BOKRFW(bgv);
    // The zone table: eight zones of 0.25 m each way, the bars needed falling outwards.
    for (long k = 1; k <= 8; ++k) {
      // The four columns occupy BV(58) to BV(89) in blocks of eight without overlap. For k = 3
      // this gives BV(60) = 0.25, BV(68) = 3.5 - 0.75 = 2.75, BV(76) = 0.25 and BV(84) = 3.25 -
      // 0.75 = 2.5.
      boka.BV(57 + k) = 0.25f;
      boka.BV(65 + k) = 3.5f - 0.25f * static_cast<float>(k);
      boka.BV(73 + k) = 0.25f;
      boka.BV(81 + k) = 3.25f - 0.25f * static_cast<float>(k);
    }
    // Printed as the total shear reinforcement, 1.75, on the Gesamtschubbewehrung line.
    boka.BV(90) = 1.75f;
  }

  // The listing's lines in UTF-8.
  std::vector<std::string> list() {
    // comdru is global, so its old content is kept here and put back after the unit is closed.
    const tes::Comdru saved = tes::comdru;
    tes::comdru.base_unit = kListUnit;
    tes::comdru.cur_unit = kListUnit;
    rt::OpenSpec s;
    s.host_path = (home_ / "druck.lst").string();
    s.status = rt::OpenStatus::Unknown;
    // The function returns a value, which rules out the ASSERT macros; after a failure the run
    // still goes on to close the unit and restore comdru.
    EXPECT_TRUE(rt::open(kListUnit, s).ok());
    // Starting from -1 means that a 0 afterwards was set by FUNB48 itself.
    std::int32_t status = -1;
    tes::FUNB48(status, kListUnit, boka.BV, boka.POSNAM.view(), bgv, boka.POSNA2.view());
    EXPECT_EQ(status, 0);
    rt::close(kListUnit);
    tes::comdru = saved;
    std::string text;
    EXPECT_EQ(sys::read_file((home_ / "druck.lst").string(), text), 0);
    std::vector<std::string> out;
    // The file is in code page 850, while the expected texts in this source are UTF-8, so words
    // such as "übernommen" match only after conversion.
    for (const std::string& l : p1test::crlf_lines(text)) out.push_back(rt::cp850_to_utf8(l));
    return out;
  }

  void golden(const std::string& name, const std::vector<std::string>& lines) {
    timber_test::golden_listing(fs::path(LISTING_GOLDEN), name, lines);
  }

  static std::string example_a() { return fdtest::golden_text("example_a.txt"); }
  // Example D: example A 0.8 m high under a 30 x 30 column with cover 3 cm, starter bars
  // 8 x 16 mm as a total count, 3 stirrups of 8 mm.
  void example_d() {
    std::string t = example_a();
    t = fdtest::with(t, "GEO(3) = 0.8");
    t = fdtest::with(t, "GEO(5) = 0.3");
    t = fdtest::with(t, "GEO(7) = 0.3");
    t = fdtest::with(t, "GEO(10) = 0.8 0.8 0.3 0.3");
    t = fdtest::with(t, "GEO(17) = 0.03");
    t = fdtest::with(t, "GEO(44) = 0");
    job(t);
    auto& BV = boka.BV;
    // Set after job(), since BOKRFW writes into BV too. BV(33) comes out as the bar diameter of 16
    // mm and BV(35) as the 3 stirrups.
    BV(27) = 1; BV(28) = 1; BV(29) = 8; BV(32) = 1; BV(33) = 16; BV(34) = 8; BV(35) = 3;
  }
  // A pocket footing of `kind` (2 to 5) on example A's plate.
  void pocket(int kind) {
    std::string t = example_a();
    t = fdtest::with(t, "GEO(18) = " + std::to_string(kind));
    t = fdtest::with(t, "GEO(16) = 0.55");
    t = fdtest::with(t, "GEO(17) = 0.04");
    t = fdtest::with(t, "GEO(19) = 0.7 0.65 0.6 0.6");
    t = fdtest::with(t, "GEO(23) = 0.62 0.62 0.62 0.62 0.6 0.6 0.6 0.6 0.05 0.05 0.05 0.05");
    t = fdtest::with(t, "GEO(36) = 0.035 0.6 0.6 0.55");
    t = fdtest::with(t, "GEO(59) = 1");
    job(t);
    // v[0] goes to BV(50) and v[6] to BV(56). The listing shows BV(50) = 4.12 as the moment share
    // at the back and BV(54) = 4.02 as the one on the left.
    const float v[] = {4.12f, 3.5f, 0.45f, 0.0f, 4.02f, 3.4f, 0.44f};
    for (long i = 50; i <= 56; ++i) boka.BV(i) = v[i - 50];
  }

  // Filled by BOKRFW in job() and handed to FUNB48 in list(), so a listing needs a job() before
  // it.
  tes::CalcRecord bgv;
};

TEST_F(DesignListing, ExampleA) {
  job(example_a());
  const auto lines = list();
  golden("example_a", lines);
  EXPECT_EQ(line_with(lines, "E I N Z E L"), "    " + pad("   E I N Z E L F U N D A M E N T", 34));
  EXPECT_EQ(line_with(lines, "BETON:"), "    BETON:  B 25                STAHL: BSt 500 S           ");
  EXPECT_EQ(line_with(lines, "POS. FUND1"), "    Geometrie.- und As-Werte wurden übernommen aus POS. FUND1           ");
  EXPECT_FALSE(has(lines, "DELTA L"));  // GEO(44) -1: no starter bars
  EXPECT_FALSE(has(lines, "KOECHER"));
  EXPECT_TRUE(has(lines, "KOTE OK.-BODENPLATTE LINKS"));
  EXPECT_TRUE(has(lines, "BETONDECKUNG STUE. C2"));
  // Zone 3 of the table set in job(): 2.75 and 2.50 are the bars needed each way, 0.250 the zone
  // widths. The blanks are written as sums of the gap after one field and the fill before the next
  // number.
  EXPECT_EQ(line_with(lines, "Bewehrungsbereich  3"), "    Bewehrungsbereich  3" + std::string(2 + 3, ' ') + "2.75" + std::string(4 + 2, ' ') + "0.250" +
                std::string(5 + 3, ' ') + "2.50" + std::string(5 + 2, ' ') + "0.250");
  EXPECT_EQ(line_with(lines, "Gesamtschub"), "    Gesamtschubbewehrung     1.75");
  EXPECT_EQ(line_with(lines, "EINGABE DURCHMESSER"), "    EINGABE DURCHMESSER                  : NEIN  ");
  // BV(43) is not set by this test, so the input line says NEIN and no diameter line follows;
  // DiameterGiven shows the other case.
  EXPECT_FALSE(has(lines, "DURCHMESSER (MM)"));
  EXPECT_TRUE(has(lines, "    ZUGSTOSS"));
  EXPECT_FALSE(has(lines, "VOLLSTOSS"));
}

TEST_F(DesignListing, ExampleD) {
  example_d();
  const auto lines = list();
  golden("example_d", lines);
  // A GEO(44) of 0 still counts as given and prints 0.000, whereas the -1 of example A leaves the
  // line out.
  EXPECT_EQ(line_with(lines, "DELTA L"), "    " + pad("DELTA L - ANSCHLUSSEISEN     M", 32) + "     0.000");
  EXPECT_EQ(line_with(lines, "STABDURCHMESSER"), "    " + pad("STABDURCHMESSER", 32) + " (MM):   16");
  EXPECT_EQ(line_with(lines, "(GESAMT)"), "    " + pad("ANZAHL(GESAMT)", 32) + "     :    8.00");
  EXPECT_EQ(line_with(lines, "ANZAHL DER BUEGEL"), "    " + pad("ANZAHL DER BUEGEL", 32) + "     :    3");
  EXPECT_EQ(line_with(lines, "BUEGELDURCHMESSER"), "    " + pad("BUEGELDURCHMESSER", 32) + " (MM):    8");
  EXPECT_EQ(line_with(lines, "TEILLAENGE"),
            "    TEILLAENGE     A1Z   M      1.00     TEILLAENGE     A1Y   M      1.00");
}

// Kinds 4 and 5 share the Heft 326 section, and of these two only 5 adds the starter bars and the
// stirrup cover line. Kind 2 has the wall and ring reinforcement lines in place of that section.
TEST_F(DesignListing, PocketKinds) {
  pocket(4);
  const auto four = list();
  golden("kind4", four);
  EXPECT_EQ(line_with(four, "BLOCKFUNDAMENT"), "    BLOCKFUNDAMENT N. HEFT 326 DAfStb- RAUHE  SCHALUNG");
  EXPECT_EQ(line_with(four, "As Momentenanteil hinten"),
            pad("      As Momentenanteil hinten     4.12      links     4.02", 84));
  EXPECT_TRUE(has(four, "AUSGABE DER KÖCHERBEWEHRUNG nach Heft 326"));
  EXPECT_FALSE(has(four, "ANSCHLUSSBEWEHRUNG"));
  EXPECT_FALSE(has(four, "WANDUNG UNTEN"));
  EXPECT_FALSE(has(four, "BETONDECKUNG STUE. C2"));
  EXPECT_TRUE(has(four, "KOECHERWEITE UN/WY   M      0.55"));

  // pocket() builds the whole job again from example A, so nothing set for kind 4 is needed here.
  pocket(5);
  const auto five = list();
  golden("kind5", five);
  EXPECT_EQ(line_with(five, "EINZELFUNDAMENT"), "     EINZELFUNDAMENT (ANSCHLUSSBEW. N.        SCHALUNG");
  EXPECT_TRUE(has(five, "AUSGABE DER KÖCHERBEWEHRUNG nach Heft 326"));
  EXPECT_TRUE(has(five, "ANSCHLUSSBEWEHRUNG"));
  EXPECT_TRUE(has(five, "BETONDECKUNG STUE. C2"));
  EXPECT_FALSE(has(five, "KOTE OK.-BODENPLATTE"));

  pocket(2);
  const auto two = list();
  EXPECT_EQ(line_with(two, "K O E C H E R"), "     K O E C H E R F U N D A M E N T - RAUHE  SCHALUNG");
  EXPECT_TRUE(has(two, "KOECHERBREITE  BKZ   M"));
  EXPECT_TRUE(has(two, "WANDUNG UNTEN"));
  EXPECT_TRUE(has(two, "Erf. As-Ringbewehr. oben"));
  EXPECT_FALSE(has(two, "nach Heft 326"));
  EXPECT_FALSE(has(two, "ANSCHLUSSBEWEHRUNG"));
}

TEST_F(DesignListing, ReinforcementEnteredByHand) {
  job(example_a());
  // With BV(42) at 1 the reinforcement is entered by hand, and the modification and diameter lines
  // are left out even though BV(43) holds 12.
  boka.BV(42) = 1;
  boka.BV(43) = 12;
  const auto lines = list();
  golden("bv42", lines);
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find("BEWEHRUNGSEINGABE") == std::string::npos) ++at;
  // Covers both a heading that was not found, where at equals the size, and a heading on the last
  // line, before the next line is indexed.
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at], "    BEWEHRUNGSEINGABE                    : JA    ");
  EXPECT_EQ(lines[at + 1], std::string(17, ' '));  // the table's own blank line follows
  EXPECT_FALSE(has(lines, "BEWEHRUNGSMODIFIKATION"));
  EXPECT_FALSE(has(lines, "(MM):   12"));
}

TEST_F(DesignListing, DiameterGiven) {
  job(example_a());
  // The same diameter as in the test before, but without BV(42), so here it is printed.
  boka.BV(43) = 12;
  const auto lines = list();
  EXPECT_EQ(line_with(lines, "DURCHMESSER (MM)"), "    " + std::string(21, ' ') + "DURCHMESSER (MM):   12");
  EXPECT_TRUE(has(lines, "BEWEHRUNGSMODIFIKATION               : NEIN"));
}

// The side switches as BOKRFW sets them from JOBI(84); a sum of at most 2 lists every side
// under tension.
TEST_F(DesignListing, SideSwitches) {
  // bits goes into JOBI(84), bv is what BOKRFW must make of it in BV(36) to BV(39), and sides
  // holds D or Z for sides 1 to 4.
  struct Case {
    int bits;
    float bv[4];
    const char* sides;
  };
  // Switches 1, 1, 1, 0 add up to 3, so each side shows its own state, DDDZ. Switches 1, 1, 0, 0
  // add up to 2, so even the sides with a 1 are listed as ZUG. The row with 0.1 also expects ZUG
  // on all four sides.
  const Case cases[] = {
      {2 | 4 | 128, {1, 1, 0.1f, 0}, "ZZZZ"},
      {2 | 4 | 8, {1, 1, 1, 0}, "DDDZ"},
      {2 | 4, {1, 1, 0, 0}, "ZZZZ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    std::string t = fdtest::with(example_a(), "JOBI(83) = 2");
    job(fdtest::with(t, "JOBI(84) = " + std::to_string(c.bits)));
    // Checked before listing, so a wrong switch from BOKRFW is not mistaken for an error of the
    // listing.
    for (long i = 0; i < 4; ++i) ASSERT_EQ(boka.BV(36 + i), c.bv[i]);
    const auto lines = list();
    if (c.bits == (2 | 4 | 128)) golden("sides", lines);
    for (int i = 1; i <= 4; ++i) {
      // The blanks on both sides of the number keep this key apart from the "SEITE 1 BZW.3" text
      // of the steel area lines.
      const std::string side = "     SEITE " + std::to_string(i) + "  ";
      EXPECT_EQ(line_with(lines, side), side + (c.sides[i - 1] == 'D' ? "DRUCK" : "ZUG"));
    }
    // The listing's copy is changed, the work array is not.
    for (long i = 0; i < 4; ++i) EXPECT_EQ(boka.BV(36 + i), c.bv[i]);
  }
}

TEST_F(DesignListing, LapKinds) {
  job(example_a());
  boka.BV(26) = 1;
  boka.BV(40) = 1;
  auto lines = list();
  EXPECT_TRUE(has(lines, "    DRUCKSTOSS"));
  EXPECT_TRUE(has(lines, "    TEILSTOSS"));
  // The second listing uses the same job with only these entries changed: BV(40) at 0 turns
  // TEILSTOSS into VOLLSTOSS, and with BV(28) at 0 the steel areas BV(30) and BV(31) are printed.
  boka.BV(40) = 0;
  boka.BV(28) = 0;
  boka.BV(30) = 12.5f;
  boka.BV(31) = 10.25f;
  lines = list();
  EXPECT_TRUE(has(lines, "    VOLLSTOSS"));
  EXPECT_EQ(line_with(lines, "SEITE 1 BZW.3"), "    " + pad("STAHLQUERSCHNITT SEITE 1 BZW.3", 32) + "(CM2):   12.50");
  EXPECT_EQ(line_with(lines, "SEITE 2 BZW.4"), "    " + pad("STAHLQUERSCHNITT SEITE 2 BZW.4", 32) + "(CM2):   10.25");
}

TEST_F(DesignListing, SteelNameOutsideTheList) {
  job(example_a());
  // No steel name belongs to 11, so the listing leaves the name blank after "BSt" and the line
  // keeps the width it has with "500 S".
  boka.BV(93) = 11;
  EXPECT_EQ(line_with(list(), "BETON:"), "    BETON:  B 25                STAHL: BSt                 ");
}

}  // namespace
