// The work file ARB1: the bytes of a small model, boundary raising, round trips, cut files
// and every refusal of the reader.
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gw_fixtures.h"
#include "rt/units.h"

namespace tes {
namespace {

using gwtest::bits;

// ---- an independent picture of the expected file ----

struct Bytes {
  // The raw content of one record, without framing. Each adder returns the object, so a record is
  // written as a chain in file order.
  std::vector<std::uint8_t> v;
  Bytes& i(std::int32_t x) {
    // Lowest byte first, so 3 becomes 03 00 00 00. The cast to unsigned keeps the shift free of
    // sign bits for negative values.
    for (int k = 0; k < 4; ++k) v.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(x) >> (8 * k)));
    return *this;
  }
  // The bit pattern is written, not a converted number.
  Bytes& f(float x) { return i(std::bit_cast<std::int32_t>(x)); }
  Bytes& t(const std::string& s) {
    // A text takes 80 bytes whatever its length: shorter ones are filled with blanks, longer ones
    // cut.
    for (std::size_t k = 0; k < 80; ++k) v.push_back(k < s.size() ? static_cast<std::uint8_t>(s[k]) : ' ');
    return *this;
  }
};

// Blocks of at most 128 bytes between equal length bytes; 0x81 for a continued block.
void frame(const Bytes& rec, std::vector<std::uint8_t>& out) {
  std::size_t at = 0;
  // The body runs at least once, so an empty record would still give a block with two zero length
  // bytes.
  do {
    const std::size_t n = std::min<std::size_t>(128, rec.v.size() - at);
    // A remainder of exactly 128 is a last block with length byte 0x80; only more than 128 gives
    // 0x81. The 400 bytes of VISIT become three continued blocks and one of 16.
    const bool more = rec.v.size() - at > 128;
    const std::uint8_t len = more ? 0x81 : static_cast<std::uint8_t>(n);
    out.push_back(len);
    out.insert(out.end(), rec.v.begin() + static_cast<long>(at), rec.v.begin() + static_cast<long>(at + n));
    out.push_back(len);
    at += n;
  } while (at < rec.v.size());
}

// The file is put together by hand from the model's values, without the program's record or
// framing code, so an error in the writer cannot repeat itself in the expectation.
std::vector<std::uint8_t> expected_small_file(int& records) {
  std::vector<Bytes> r;
  r.push_back(Bytes{}.t("Kleines Modell"));
  r.push_back(Bytes{}.t(""));
  r.push_back(Bytes{}.t(""));
  r.push_back(Bytes{}.i(3).i(1));
  const float xy[3][2] = {{0, 0}, {100, 0}, {0, 60}};
  // With NL = 1 a borehole has four records: name, four reals, and NL + 1 = 2 depths in records of
  // their own.
  for (int b = 0; b < 3; ++b) {
    r.push_back(Bytes{}.t("B" + std::to_string(b + 1)));
    r.push_back(Bytes{}.f(xy[b][0]).f(xy[b][1]).f(2).f(0));
    r.push_back(Bytes{}.f(0.5f));
    r.push_back(Bytes{}.f(10));
  }
  r.push_back(Bytes{}.t("Sand"));
  r.push_back(Bytes{}.f(10).f(0.2f));
  r.push_back(Bytes{}.i(1));
  r.push_back(Bytes{}.i(1).i(2).i(3));
  r.push_back(Bytes{}.i(0).i(0).i(0).i(0).i(0));
  r.push_back(Bytes{}.i(2));              // IANF: new input, no values b
  r.push_back(Bytes{}.i(2).i(2).i(0).i(1));
  r.push_back(Bytes{}.f(0.05f).f(0.005f));
  Bytes sw;
  // The new model's switches: 1 for 1 to 12, 2 for 13 and 14, and here 0 for the rest, since
  // nothing was set there before.
  for (int k = 1; k <= 30; ++k) sw.i(k <= 12 ? 1 : k <= 14 ? 2 : 0);
  r.push_back(sw);
  r.push_back(Bytes{}.i(5).i(5).i(0).i(0));
  r.push_back(Bytes{}.i(0).i(60).i(0).i(2));
  r.push_back(Bytes{}.f(900).f(3600));
  r.push_back(Bytes{}.i(1).i(2));
  r.push_back(Bytes{}.i(0));
  Bytes ksw, kcnt, visit;
  for (int k = 1; k <= 9; ++k) ksw.i(2), kcnt.i(0);
  r.push_back(ksw);
  r.push_back(kcnt);
  r.push_back(Bytes{}.i(1));
  r.push_back(Bytes{}.i(0));
  for (int k = 1; k <= 100; ++k) visit.i(1);
  r.push_back(visit);
  std::vector<std::uint8_t> out{0x4B};
  for (const Bytes& b : r) frame(b, out);
  out.push_back(0x82);
  records = static_cast<int>(r.size());
  return out;
}

// The text as a death test's pattern.
std::string regex_quoted(const std::string& s) {
  // The messages hold texts such as "HT(2,1)" and "+Inf", whose brackets and plus would otherwise
  // act as pattern signs.
  std::string out;
  for (char c : s) {
    if (c == '(' || c == ')' || c == '.' || c == '+' || c == '*' || c == '?') out += '\\';
    out += c;
  }
  return out;
}

using Arb1Test = gwtest::TempDirTest;

TEST_F(Arb1Test, SmallModelWritesTheGoldenBytes) {
  GwModelBuilder b = gwtest::small_model();
  ASSERT_TRUE(b.write_arb1(path("arb1")).ok());
  const std::vector<std::uint8_t> got = gwtest::file_bytes(path("arb1"));
  int records = 0;
  const std::vector<std::uint8_t> want = expected_small_file(records);
  EXPECT_EQ(records, 35);
  // The 35 records hold 1364 bytes. Each has two length bytes, 70 in all, the three extra blocks
  // of VISIT add 6, and the file mark and end byte 2: 1364 + 78 = 1442.
  ASSERT_EQ(got.size(), 1442u);
  EXPECT_EQ(got, want);
  EXPECT_EQ(got[0], 0x4B);
  // 0x50 is 80, the length byte of the first title.
  EXPECT_EQ(got[1], 0x50);
  // VISIT: three continued blocks of 128 and one of 16, then the end byte.
  const std::size_t v = got.size() - 1 - 408;
  // A continued block takes 1 + 128 + 1 = 130 bytes, so the last block starts at 390, and its
  // closing length byte is at 390 + 1 + 16 = 407.
  for (int blk = 0; blk < 3; ++blk) {
    EXPECT_EQ(got[v + 130 * blk], 0x81);
    EXPECT_EQ(got[v + 130 * blk + 129], 0x81);
  }
  EXPECT_EQ(got[v + 390], 0x10);
  EXPECT_EQ(got[v + 407], 0x10);
  EXPECT_EQ(got.back(), 0x82);
  // The builder's in-memory bytes are the same file.
  std::vector<std::uint8_t> mem;
  std::string error;
  ASSERT_TRUE(b.arb1_bytes({}, mem, error)) << error;
  EXPECT_EQ(mem, want);
  // And the committed golden file (the fuzz target's seed) is this file.
  EXPECT_EQ(gwtest::file_bytes(std::string(GW_MODEL_GOLDEN) + "/small.arb1"), want);
}

// 5.0, 5.0, 4.0 become 5.0, 5.001, 5.002 in the file and in memory; equal is raised too.
TEST_F(Arb1Test, RaisesBoundariesThatAreNotBelowTheOneBefore) {
  GwModelBuilder b = gwtest::small_model();
  Aqvocm& m = b.model();
  // A second layer gives each borehole a third depth, so one can be raised on top of an already
  // raised one.
  m.NL = 2;
  m.LNAME(2) = "Kies";
  m.HT(1, 0) = 5.0f;
  m.HT(1, 1) = 5.0f;
  m.HT(1, 2) = 4.0f;
  m.HT(2, 0) = 1.0f;  // borehole 2: 1, 3, 3 raises only the last
  m.HT(2, 1) = 3.0f;
  m.HT(2, 2) = 3.0f;
  m.HT(3, 0) = 0.0f;
  m.HT(3, 1) = 1.0f;
  m.HT(3, 2) = 2.0f;
  // The write also raises the depths in the model itself, which m refers to, so the checks below
  // read the changed values.
  ASSERT_TRUE(b.write_arb1(path("arb1")).ok());
  EXPECT_EQ(std::bit_cast<std::uint32_t>(m.HT(1, 0)), 0x40A00000u);
  // Floats near 5 are 2^-21 apart, so 0.001 is about 2097 steps, 0x831. The third depth is
  // measured from the raised 5.001 and not from 5.0, which gives twice that, 0x1062.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(m.HT(1, 1)), 0x40A00831u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(m.HT(1, 2)), 0x40A01062u);
  EXPECT_EQ(m.HT(2, 1), 3.0f);
  // The expected sum is formed in double from the float constant 0.001f and rounded to float once;
  // adding a double 0.001 might differ in the last bit.
  EXPECT_EQ(m.HT(2, 2), static_cast<float>(3.0 + static_cast<double>(0.001f)));
  EXPECT_EQ(m.HT(3, 2), 2.0f);
  GwModelBuilder back;
  ASSERT_TRUE(back.read_arb1(path("arb1")).ok());
  for (int bh = 1; bh <= 3; ++bh) {
    for (int c = 0; c <= 2; ++c) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(back.model().HT(bh, c)), std::bit_cast<std::uint32_t>(m.HT(bh, c)));
    }
  }
}

TEST_F(Arb1Test, NoLayersWritesNameCoordinatesAndOneDepthPerBorehole) {
  GwModelBuilder b = gwtest::small_model();
  b.model().NL = 0;
  std::vector<Arb1Record> recs;
  ASSERT_TRUE(arb1_records(b.model(), recs).ok());
  std::vector<std::size_t> g3;
  int g4 = 0;
  for (const Arb1Record& r : recs) {
    if (r.group == 3) g3.push_back(r.bytes.size());
    g4 += r.group == 4;
  }
  // Each borehole has a name of 80 bytes, four reals and one depth, since NL + 1 depths are
  // written and NL is 0. The layer group 4 then has no records at all.
  EXPECT_EQ(g3, (std::vector<std::size_t>{80, 16, 4, 80, 16, 4, 80, 16, 4}));
  EXPECT_EQ(g4, 0);
}

TEST_F(Arb1Test, FullModelRoundTripsByteForByte) {
  GwModelBuilder full = gwtest::full_model();
  ASSERT_TRUE(full.write_arb1(path("a")).ok());
  GwModelBuilder back;
  // Markers in the receiving model make any value the reader fails to fill show up as a difference
  // in the second file.
  gwtest::preset_markers(back.model());
  ASSERT_TRUE(back.read_arb1(path("a")).ok());
  EXPECT_EQ(back.model().RESV1(1), 0x7FC00001);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back.model().ET2(1, 8)), 0x7FA00000u);
  EXPECT_EQ(back.model().TZF(100), full.model().TZF(100));
  EXPECT_EQ(back.model().NSECT, 10);
  ASSERT_TRUE(back.write_arb1(path("b")).ok());
  // Files are compared as bytes because the model carries NaN patterns, which are unequal to
  // themselves as floats.
  EXPECT_EQ(gwtest::file_bytes(path("a")), gwtest::file_bytes(path("b")));
  // Through the text form.
  GwModelBuilder viatext;
  std::string error;
  // The text form has to carry the NaN patterns and the unused flags as well, or the third file
  // would differ.
  ASSERT_TRUE(viatext.parse_text(back.text(), error)) << error;
  EXPECT_EQ(viatext.text(), back.text());
  ASSERT_TRUE(viatext.write_arb1(path("c")).ok());
  EXPECT_EQ(gwtest::file_bytes(path("a")), gwtest::file_bytes(path("c")));
}

// The spare slots of a full model never reach the file.
TEST_F(Arb1Test, SpareSlotsAreNeverWritten) {
  GwModelBuilder full = gwtest::full_model();
  std::vector<std::uint8_t> before, after;
  std::string error;
  ASSERT_TRUE(full.arb1_bytes({}, before, error)) << error;
  Aqvocm& m = full.model();
  // The slots behind the last regular ones are filled after the first set of bytes was taken, so
  // any of them that is written changes the second set.
  m.BNAME(kBoreholeSlots) = "Reserve";
  m.BX(kBoreholeSlots) = m.BVB(kBoreholeSlots) = m.HT(kBoreholeSlots, 0) = 99.0f;
  m.LNAME(kLayerSlots) = "Reserve";
  m.LK(kLayerSlots) = m.LS(kLayerSlots) = 99.0f;
  m.TRI1(kTriangleSlots) = 9;
  m.TZ(kTimeSlots) = 99.0f;
  m.TZF(kTimeSlots) = 9;
  m.SECTA(kSectionSlots) = 99.0f;
  m.SECTC(kSectionSlots) = 9;
  for (int k = 1; k <= kElementKinds; ++k) element(m, k, kElementRows[k - 1] + 1, 1) = 99.0f;
  ASSERT_TRUE(full.arb1_bytes({}, after, error)) << error;
  EXPECT_EQ(before, after);
}

// Cut files, with and without the end byte, into a model preset with markers.
TEST_F(Arb1Test, CutFilesKeepWhatTheyHold) {
  GwModelBuilder src = gwtest::full_model();
  // Only 3 of the 10 sections are written, so slots 4 to 10 must keep their markers even when the
  // whole file is read.
  src.model().NSECT = 3;
  struct Case {
    const char* what;
    GwDamage damage;
    std::int32_t tailf, nsect;
    int sections_read;  // sections taken from the file; the rest keep the markers
    bool visit_read;
  };
  // Without group 20 TAILF still becomes 1, and without group 21 NSECT becomes 0; neither keeps
  // its marker of 77 or 9. Once group 21 is read NSECT stays 3, even if fewer sections follow.
  const Case cases[] = {
      {"after group 19", {19, -1, false, {}}, 1, 0, 0, false},
      {"after group 19, end byte", {19, -1, true, {}}, 1, 0, 0, false},
      {"after group 20", {20, -1, false, {}}, 1, 0, 0, false},
      {"after group 21", {21, -1, false, {}}, 1, 3, 0, false},
      {"after group 21, end byte", {21, -1, true, {}}, 1, 3, 0, false},
      {"inside group 22, 1 of 3", {0, 1, false, {}}, 1, 3, 1, false},
      {"inside group 22, 1 of 3, end byte", {0, 1, true, {}}, 1, 3, 1, false},
      {"after group 22", {22, -1, true, {}}, 1, 3, 3, false},
      {"whole file", {}, 1, 3, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(src.arb1_bytes(c.damage, bytes, error)) << error;
    // A cut_after of 0 together with a cut_in_22 of -1 means no cut, as in the last case.
    const bool cut = c.damage.cut_after > 0 || c.damage.cut_in_22 >= 0;
    EXPECT_EQ(bytes.back() == 0x82, !cut || c.damage.end_byte);
    auto m = std::make_unique<Aqvocm>();
    gwtest::preset_markers(*m);
    ASSERT_TRUE(gwtest::read_bytes(*m, bytes).ok());
    EXPECT_EQ(m->TAILF, c.tailf);
    EXPECT_EQ(m->NSECT, c.nsect);
    EXPECT_EQ(m->NB, 50);
    EXPECT_EQ(m->KCNT(9), 20);
    for (int s = 1; s <= kMaxSections; ++s) {
      const bool read = s <= c.sections_read;
      EXPECT_EQ(m->SECTA(s), read ? src.model().SECTA(s) : -5.0f) << s;
      EXPECT_EQ(m->SECTB(s), read ? src.model().SECTB(s) : -6) << s;
      EXPECT_EQ(m->SECTC(s), read ? src.model().SECTC(s) : -7) << s;
    }
    // The full model has 1 in every fourth VISIT entry, so entries 4 and 100 differ from the
    // marker -8 when the group was read.
    EXPECT_EQ(m->VISIT(4), c.visit_read ? 1 : -8);
    EXPECT_EQ(m->VISIT(100), c.visit_read ? 1 : -8);
  }
}

// A cut in the strict groups ends the program through Datinp with the box naming ARB1.
TEST_F(Arb1Test, CutInsideTheStrictGroupsEndsTheProgram) {
  GwModelBuilder src = gwtest::small_model();
  for (int g : {1, 3, 10, 17}) {
    SCOPED_TRACE(g);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(src.arb1_bytes({g, -1, g % 2 == 0, {}}, bytes, error)) << error;
    auto m = std::make_unique<Aqvocm>();
    const rt::Status s = gwtest::read_bytes(*m, bytes);
    EXPECT_FALSE(s.ok());
    // The message names the group in which data ran out, the one after the last complete group.
    EXPECT_NE(s.message.find("ARB1: Gruppe " + std::to_string(g + 1)), std::string::npos) << s.message;
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(src.arb1_bytes({10, -1, false, {}}, bytes, error));
  const std::string p = path("cut");
  ASSERT_EQ(sys::replace_file(p, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())), 0);
  // The block runs in a child process. Should read_arb1 return, the exit code is 0 and not the
  // expected 1, so the test fails.
  EXPECT_EXIT(
      {
        GwModelBuilder b;
        b.read_arb1(p);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "ARB1: Gruppe 11, SW\\(1\\)");
}

// Out-of-range counts and indices and non-finite computed reals, each named with its value,
// from the status reader and, through Datinp, as the run-time error with exit status 1.
TEST_F(Arb1Test, RefusesBadCountsIndicesAndReals) {
  // item is the value to overwrite in the full model's file, value its new content, with 0x giving
  // the bits of a real, and shown the message text after "ARB1: ".
  struct Case {
    const char* item;
    const char* value;
    const char* shown;
  };
  // The counts are mostly one past the limit, such as 51 for 50 boreholes, so the cases also pin
  // the limit itself.
  const Case cases[] = {
      {"NB", "51", "NB = 51 ausserhalb 0 bis 50"},
      {"NB", "-1", "NB = -1 ausserhalb 0 bis 50"},
      {"NL", "11", "NL = 11 ausserhalb 0 bis 10"},
      {"NT", "101", "NT = 101 ausserhalb 0 bis 100"},
      {"TRI2(1)", "51", "TRI2(1) = 51 ausserhalb 0 bis 50"},
      {"NZ", "101", "NZ = 101 ausserhalb 0 bis 100"},
      {"KCNT(1)", "11", "KCNT(1) = 11 ausserhalb 0 bis 10"},
      {"KCNT(7)", "21", "KCNT(7) = 21 ausserhalb 0 bis 20"},
      {"NSECT", "11", "NSECT = 11 ausserhalb 0 bis 10"},  // a trailing group, still refused
      {"HT(2,1)", "0x7FC00000", "HT(2,1) = NaN (0x7FC00000) ist keine Zahl"},
      {"BX(1)", "0x7F800000", "BX(1) = +Inf (0x7F800000) ist keine Zahl"},
      {"TOLA", "0xFF800000", "TOLA = -Inf (0xFF800000) ist keine Zahl"},
      {"TZ(2)", "0xFFFFFFFF", "TZ(2) = NaN (0xFFFFFFFF) ist keine Zahl"},
      {"LK(1)", "0x7F800001", "LK(1) = NaN (0x7F800001) ist keine Zahl"},
      // Element columns are computed with, except the spare column 8 of kind 2.
      {"ET1(1,8)", "0x7FC00000", "ET1(1,8) = NaN (0x7FC00000) ist keine Zahl"},
      {"ET9(20,3)", "0x7FC00000", "ET9(20,3) = NaN (0x7FC00000) ist keine Zahl"},
      {"SECTA(10)", "0x7F800000", "SECTA(10) = +Inf (0x7F800000) ist keine Zahl"},
  };
  GwModelBuilder src = gwtest::full_model();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(src.arb1_bytes({0, -1, false, {{c.item, c.value}}}, bytes, error)) << error;
    auto m = std::make_unique<Aqvocm>();
    const rt::Status s = gwtest::read_bytes(*m, bytes);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.message, std::string("ARB1: ") + c.shown);
    const std::string p = path("bad");
    // The altered bytes go to a file because read_arb1 takes a path, while the status reader above
    // works from memory.
    ASSERT_EQ(sys::replace_file(p, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())), 0);
    EXPECT_EXIT(
        {
          GwModelBuilder b;
          b.read_arb1(p);
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), regex_quoted(std::string("ARB1: ") + c.shown));
  }
  // The carried spare column may hold any pattern.
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(src.arb1_bytes({0, -1, false, {{"ET2(10,8)", "0x7F800000"}}}, bytes, error)) << error;
  auto m = std::make_unique<Aqvocm>();
  EXPECT_TRUE(gwtest::read_bytes(*m, bytes).ok());
  // The bits are compared, so the infinity must come through unchanged and not merely be accepted.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(m->ET2(10, 8)), 0x7F800000u);
}

// A record shorter than its items is an error, and none of it is taken; in the trailing
// groups it ends the read quietly.
TEST_F(Arb1Test, ShortRecordsAreNotTaken) {
  GwModelBuilder src = gwtest::small_model();
  std::vector<Arb1Record> recs;
  // write_arb1 raises the boundaries itself; here the records are made directly, so this is done
  // by hand first.
  arb1_raise_boundaries(src.model());
  ASSERT_TRUE(arb1_records(src.model(), recs).ok());
  // Builds the file from recs as they are at the time of the call, so the later lengthening of
  // group 9 is included. Group 0 stands for no cut.
  auto file_with_short = [&](int group) {
    std::vector<std::uint8_t> out{rt::framing::kFileMark};
    // The record is copied, so cutting it leaves recs whole for the next call.
    for (Arb1Record r : recs) {
      if (r.group == group) r.bytes.resize(r.bytes.size() - 4);
      rt::framing::append_blocks(r.bytes, out);
    }
    out.push_back(rt::framing::kEndOfData);
    return out;
  };
  auto m = std::make_unique<Aqvocm>();
  gwtest::preset_markers(*m);
  rt::Status s = gwtest::read_bytes(*m, file_with_short(10));
  ASSERT_FALSE(s.ok());
  // The 8 byte record loses its last 4 bytes, hence 4 in place of 8.
  EXPECT_EQ(s.message, "ARB1: Gruppe 10, TOLB: Satz zu kurz (4 statt 8 Bytes)");
  EXPECT_EQ(m->TOLB, -9.0f);
  m = std::make_unique<Aqvocm>();
  gwtest::preset_markers(*m);
  s = gwtest::read_bytes(*m, file_with_short(23));
  EXPECT_TRUE(s.ok()) << s.message;
  // The bytes of VISIT(1) are still in the short record, but a record is taken whole or not at
  // all, so the marker stays.
  EXPECT_EQ(m->VISIT(1), -8);
  EXPECT_EQ(m->VISIT(99), -8);
  EXPECT_EQ(m->TAILF, 1);
  // A longer record gives its leading items.
  for (Arb1Record& r : recs) {
    // Eight more bytes of 0xEE lie behind the last item of the control record and must be passed
    // over without upsetting the records after it.
    if (r.group == 9) r.bytes.resize(r.bytes.size() + 8, 0xEE);
  }
  m = std::make_unique<Aqvocm>();
  EXPECT_TRUE(gwtest::read_bytes(*m, file_with_short(0)).ok());
  EXPECT_EQ(m->NZ, 2);
  EXPECT_EQ(m->TZF(2), 2);
}

// Datout runs the check hook only with check flag 0, then writes to the unit copy.
int g_checks = 0;
// The hook changes a title, so finding it in the file later proves that the check ran before the
// write.
void counting_check() {
  ++g_checks;
  aqvocm.TITLE(2) = "geprueft";
}

TEST_F(Arb1Test, DatoutRunsTheChecksOnlyWithFlagZero) {
  const auto saved = std::make_unique<Aqvocm>(aqvocm);
  aqvocm = gwtest::small_model().model();
  // The unit is taken from UARB1: unit goes in as 0 and must come back as 7.
  aqvocm.UARB1 = 7;
  set_datout_check(counting_check);
  // The order matters because g_checks is never reset: flag 1 must leave it at 0, flag 0 raises it
  // to 1, and flag 2 must keep it there.
  for (std::int32_t flag : {1, 0, 2}) {
    rt::OpenSpec spec;
    spec.host_path = path("arb1");
    spec.form = rt::Form::Unformatted;
    ASSERT_TRUE(rt::open(7, spec).ok());
    std::int32_t unit = 0, check = flag;
    ASSERT_TRUE(Datout(unit, check).ok());
    EXPECT_EQ(unit, 7);
    ASSERT_TRUE(rt::close(7).ok());
    EXPECT_EQ(g_checks, flag == 1 ? 0 : 1);
  }
  // The hook is global, so it is removed before other code in this process can write a model.
  set_datout_check(nullptr);
  GwModelBuilder back;
  ASSERT_TRUE(back.read_arb1(path("arb1")).ok());
  EXPECT_EQ(back.model().TITLE(2), "geprueft");
  aqvocm = *saved;
}

// A failed write comes back as the write's status.
TEST_F(Arb1Test, DatoutReportsAFailedWrite) {
  GwModelBuilder b = gwtest::small_model();
  // The folder does not exist. Unlike a refused read, which ends the program, a failed write
  // returns to the caller.
  const rt::Status s = b.write_arb1(path("no_folder") + "/arb1");
  EXPECT_FALSE(s.ok());
}

}  // namespace
}  // namespace tes
