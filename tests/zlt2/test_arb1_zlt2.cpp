// The multi-part column record ARB1: layout, the framed file, reading back and refusals.
#include <gtest/gtest.h>

#include <cstring>

#include "rt/framing.h"
#include "rt/units.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber_fixture.h"
#include "zlt2_golden.h"

namespace {

using timber_test::InScratchFolder;
using namespace zlt2_test;

// Each helper opens and closes this unit within one call, so successive reads and writes can share
// the number.
constexpr int kUnit = 41;

// The bytes are code page 850, where 0x94 is ö and 0x81 is ü. A hex escape swallows every hex
// digit after it; it ends here because s and g are not hex digits. The same array feeds
// golden_record and golden_data, so both sides carry identical captions.
const std::array<std::string_view, 5> kCaptions = {"L\x94sche", "Einf\x81ge", "Lastfall HZ  ",
                                                   "Durchbiegung Lastfall H  ", "Durchbiegung Lastfall HZ  "};

rt::OpenSpec unformatted(const std::filesystem::path& p) {
  rt::OpenSpec s;
  s.host_path = p.string();
  s.status = rt::OpenStatus::Unknown;
  s.form = rt::Form::Unformatted;
  s.access = rt::Access::Sequential;
  return s;
}

tes::Arb1Status read_file(const std::filesystem::path& p, tes::Arb1Zlt2& rec) {
  // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(rt::open(kUnit, unformatted(p)).ok());
  const tes::Arb1Status s = tes::arb1_zlt2_read(kUnit, rec);
  rt::close(kUnit);
  return s;
}

tes::Arb1Status write_file(const std::filesystem::path& p, const tes::Arb1Zlt2& rec) {
  EXPECT_TRUE(rt::open(kUnit, unformatted(p)).ok());
  const tes::Arb1Status s = tes::arb1_zlt2_write(kUnit, rec);
  rt::close(kUnit);
  return s;
}

// The new position of the golden file, set member by member.
tes::Arb1Zlt2 golden_record() {
  tes::Arb1Zlt2 r;
  r.PartMaterial = {3, 3, 3};
  r.SectionType = 1;
  r.ConnectionType = 1;
  r.SupportCaseY = r.SupportCaseZ = 2;
  r.LoadShapeY1 = r.LoadShapeZ1 = r.LoadShapeY2 = r.LoadShapeZ2 = 2;
  r.ConnectionMode = 1;
  r.NailOption = 1;
  r.Words26to28 = {2, 2, 2};
  r.PartKind = {1, 1, 1};
  r.PartClass = {2, 2, 2};
  r.MaterialFileFlag = 1;
  r.GlobalFactor = 1.0f;
  r.PartE.fill(10000.0f);
  r.PartG.fill(500.0f);
  r.PartGRed.fill(333.33334f);
  r.PartEPerp.fill(300.0f);
  r.NailDiameter = 18.0f;
  r.NailLength = 35.0f;
  r.NailText = "18 x  35";
  r.DowelLetter = "X";
  r.CaptionDelete = kCaptions[0];
  r.CaptionInsert = kCaptions[1];
  r.CaptionUseHZ = kCaptions[2];
  r.CaptionDeflectionH = kCaptions[3];
  r.CaptionDeflectionHZ = kCaptions[4];
  for (auto& n : r.PartShortName) n = "S10 ";
  // The rows are filled for indexes 1 to 3, the parts. Index 0, the first column in the file,
  // keeps its default, and so do the rows after the eighth.
  const float grade3[8] = {10.0f, 8.5f, 0.05f, 8.5f, 2.0f, 0.9f, 0.9f, 1.0f};
  for (int c = 1; c <= 3; ++c)
    for (int k = 0; k < 8; ++k) r.PartStress[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = grade3[k];
  return r;
}

std::size_t offset_of(std::string_view name) {
  for (const auto& f : tes::arb1_zlt2_layout())
    if (f.name == name) return f.offset;
  // Lies beyond the end of the record, so a misspelt or missing name fails the comparison instead
  // of passing as offset 0.
  return 99999;
}

TEST(Arb1Zlt2Layout, FieldsCoverTheRecordInFileOrder) {
  const auto layout = tes::arb1_zlt2_layout();
  std::size_t next = 0;
  for (const auto& f : layout) {
    // Each field must begin exactly where the one before it ended, which rules out gaps, overlaps
    // and a changed order in one check.
    EXPECT_EQ(f.offset, next) << f.name;
    next = f.offset + f.bytes;
  }
  EXPECT_EQ(next, tes::kArb1Zlt2Bytes);
  // Integer word w at 4(w-1), real word w at 400 + 4(w-1), text position p at 599 + p.
  const std::pair<std::string_view, std::size_t> at[] = {
      {"SectionType", int_word(4)},         {"MaterialFileFlag", int_word(35)}, {"SketchGroup", int_word(40)},
      {"SketchLinesOff", int_word(49)},     {"PartGRed", real_word(18)},        {"PartB1", real_word(24)},
      {"ConnDistance2", real_word(34)},     {"NailDiameter", real_word(36)},    {"MinPartH", real_word(45)},
      {"NailText", text_pos(84)},           {"DowelLetter", text_pos(94)},      {"CaptionDelete", text_pos(106)},
      {"CaptionDeflectionHZ", text_pos(157)}, {"PartShortName", text_pos(183)}, {"PartStress", stress(1, 1)},
      {"LoadNameH", 1056},                  {"LoadH", 1306},                    {"LoadSumH", 1506},
      {"LoadNameHZ", 1526},                 {"LoadHZ", 1776},                   {"LoadSumHZ", 1976},
  };
  for (const auto& [name, off] : at) EXPECT_EQ(offset_of(name), off) << name;
}

TEST(Arb1Zlt2Layout, ElementsOfTheTablesLieWhereTheFormulasSay) {
  tes::Arb1Zlt2 r;
  // The first index is the column less one and the second the row less one, so [2][6] is found
  // again below as stress(7, 3).
  r.PartStress[2][6] = 7.0f;  // row 7 of column 3 (part 2)
  r.LoadH[3][8] = -2.0f;      // component 4, case 9
  r.LoadHZ[0][1] = 5.0f;      // component 1, case 2
  r.PartShortName[2] = "BS14";
  const auto b = tes::arb1_zlt2_encode(r);
  std::vector<std::uint8_t> want(4);
  // Copies the four bytes because a real need not be aligned in the record: LoadH starts at 1306,
  // which is not a multiple of 4.
  const auto real_at = [&](std::size_t off) {
    float v = 0;
    std::memcpy(&v, b.data() + off, 4);
    return v;
  };
  EXPECT_EQ(real_at(stress(7, 3)), 7.0f);
  // Ten cases lie together for each component, so component 4, case 9 is element 10 * 3 + 8 = 38,
  // at byte 1306 + 152 = 1458.
  EXPECT_EQ(real_at(1306 + 4 * (10 * 3 + 8)), -2.0f);
  EXPECT_EQ(real_at(1776 + 4 * (10 * 0 + 1)), 5.0f);
  // The short names take four characters each, so the third starts at text position 183 + 2 * 4 =
  // 191.
  EXPECT_EQ(std::memcmp(b.data() + text_pos(191), "BS14", 4), 0);
}

TEST_F(InScratchFolder, NewPositionIsTheHandBuiltFileAndReadsBackIdentical) {
  const auto golden = framed(golden_data(kCaptions));
  // The 1996 data bytes make fifteen blocks of 128 and one of 76. With a length byte on either
  // side of each block, and one byte at each end of the file, that is 1996 + 32 + 2 = 2030.
  ASSERT_EQ(golden.size(), 2030u);
  ASSERT_EQ(write_file(dir_ / "ARB1", golden_record()), tes::ARB1_OK);
  const auto bytes = file_bytes(dir_ / "ARB1");
  ASSERT_EQ(bytes.size(), 2030u);
  EXPECT_EQ(bytes, golden);
  // Data byte d at file offset 2 + 130 (d div 128) + d mod 128.
  EXPECT_EQ(file_offset(int_word(4)), 14u);
  EXPECT_EQ(bytes[14], 1);  // SectionType
  // 1506 is 11 * 128 + 98, so the file offset is 2 + 130 * 11 + 98 = 1530.
  EXPECT_EQ(file_offset(1506), 1530u);
  tes::Arb1Zlt2 r2 = golden_record();
  r2.LoadSumH[0] = 2.5f;
  ASSERT_EQ(write_file(dir_ / "ARB1", r2), tes::ARB1_OK);
  const auto b2 = file_bytes(dir_ / "ARB1");
  // 2.5f is 0x40200000, stored with its low byte first.
  const std::uint8_t want[4] = {0x00, 0x00, 0x20, 0x40};
  EXPECT_EQ(std::memcmp(b2.data() + 1530, want, 4), 0);

  // Puts the hand-built bytes back, so that the reader is tested against them and not against the
  // writer's own output.
  write_bytes(dir_ / "ARB1", golden);
  tes::Arb1Zlt2 back;
  ASSERT_EQ(read_file(dir_ / "ARB1", back), tes::ARB1_OK);
  EXPECT_EQ(tes::arb1_zlt2_encode(back), tes::arb1_zlt2_encode(golden_record()));
  ASSERT_EQ(write_file(dir_ / "ARB1", back), tes::ARB1_OK);
  EXPECT_EQ(file_bytes(dir_ / "ARB1"), golden);
}

TEST_F(InScratchFolder, EveryWordIsKept) {
  tes::Arb1Zlt2 r = golden_record();
  // Element 48 is integer word 52 + 48 = 100, the last of its group; likewise Reals46to50[4] is
  // real word 50.
  r.Words52to100[48] = -123456;
  r.Reals46to50[4] = 6.5f;
  r.Text195to200 = "end";
  r.PartStress[0][15] = 9.0f;
  r.LoadNameHZ[9] = "Wind";
  r.LoadSumHZ[4] = -1.5f;
  ASSERT_EQ(write_file(dir_ / "ARB1", r), tes::ARB1_OK);
  tes::Arb1Zlt2 back;
  ASSERT_EQ(read_file(dir_ / "ARB1", back), tes::ARB1_OK);
  EXPECT_EQ(tes::arb1_zlt2_encode(back), tes::arb1_zlt2_encode(r));
  // Looks at members directly, since a field that encode left out would be missing from both sides
  // of the comparison above.
  EXPECT_EQ(back.Words52to100[48], -123456);
  EXPECT_TRUE(back.LoadNameHZ[9] == "Wind");
}

// One refused file: the name labels a failure, bytes is the whole file content and want is the
// status the reader must return.
struct BadFile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  tes::Arb1Status want;
};

TEST_F(InScratchFolder, BadFilesGiveAStatusAndLeaveTheRecord) {
  const auto good = framed(golden_data(kCaptions));
  const auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n)); };
  rt::framing::Writer w1740, w1997, w1995, two;
  // The writer frames these records correctly, so only their length can be the reason for refusal.
  // 1995 and 1997 sit one byte either side of the valid 1996.
  w1740.add(std::vector<std::uint8_t>(1740, 7));  // a single-part record
  w1997.add(std::vector<std::uint8_t>(1997, 7));
  w1995.add(std::vector<std::uint8_t>(1995, 7));
  two.add(golden_data(kCaptions));
  two.add(golden_data(kCaptions));
  auto bad_mark = good;
  bad_mark[0] = 0x4A;
  auto bad_length = good;
  bad_length[130] = 0x80;  // the closing byte of block 1 differs from its opening byte
  const BadFile cases[] = {
      {"empty", {}, tes::ARB1_MISSING},
      {"cut to 2029", cut(2029), tes::ARB1_FRAMING},
      {"cut to 1000", cut(1000), tes::ARB1_FRAMING},
      {"1740-byte record", w1740.bytes(), tes::ARB1_SHORT},
      {"1995-byte record", w1995.bytes(), tes::ARB1_SHORT},
      {"1997-byte record", w1997.bytes(), tes::ARB1_LONG},
      {"two records", two.bytes(), tes::ARB1_LONG},
      {"bad file mark", bad_mark, tes::ARB1_FRAMING},
      {"bad block length", bad_length, tes::ARB1_FRAMING},
  };
  for (const BadFile& c : cases) {
    write_bytes(dir_ / "ARB1", c.bytes);
    tes::Arb1Zlt2 r;
    // An integer, a text and a real serve as sentinels in different areas of the record, so a
    // partial decode before the refusal would show.
    r.SectionType = 77;
    r.ScratchText = "untouched";
    r.PartStress[3][0] = 4.0f;
    EXPECT_NE(read_file(dir_ / "ARB1", r), tes::ARB1_OK) << c.name;
    // The second read must give the specific status, which also shows that a refused read leaves
    // the unit fit to be opened again.
    EXPECT_EQ(read_file(dir_ / "ARB1", r), c.want) << c.name;
    EXPECT_EQ(r.SectionType, 77) << c.name;
    EXPECT_TRUE(r.ScratchText == "untouched") << c.name;
    EXPECT_EQ(r.PartStress[3][0], 4.0f) << c.name;
    // Reading must not alter the file, even when it is refused.
    EXPECT_EQ(file_bytes(dir_ / "ARB1"), c.bytes) << c.name;
  }
}

TEST(Arb1Zlt2Decode, OnlyExactlyTheRecordsBytes) {
  const auto data = golden_data(kCaptions);
  for (const std::size_t n : {std::size_t{0}, std::size_t{1995}, std::size_t{1997}}) {
    // Filled with ones, so that a decode despite the wrong size would turn SectionType into
    // 0x01010101 instead of leaving 5.
    std::vector<std::uint8_t> b(n, 1);
    tes::Arb1Zlt2 r;
    r.SectionType = 5;
    EXPECT_NE(tes::arb1_zlt2_decode(b, r), tes::ARB1_OK) << n;
    EXPECT_EQ(r.SectionType, 5) << n;
  }
  tes::Arb1Zlt2 r;
  ASSERT_EQ(tes::arb1_zlt2_decode(data, r), tes::ARB1_OK);
  EXPECT_EQ(r.PartMaterial[2], 3);
  // Row 3 of part 1, the third grade value. Exact comparison works because the bytes of the float
  // are stored unchanged.
  EXPECT_EQ(r.PartStress[1][2], 0.05f);
}

}  // namespace
