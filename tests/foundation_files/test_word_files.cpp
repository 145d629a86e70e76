// Word files: the one record buffer, texts in words, the zero-read rule and the helpers.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "foundation/frame/word_files.h"
#include "foundation_fixture.h"
#include "framework/project/openan.h"
#include "rt/io_item.h"
#include "rt/units.h"

namespace {

using namespace fdtest;

// Exercises access to files as numbered 4-byte words, kept in direct records of 20 words. Reads
// and writes go through lib44, which holds a position for each unit but one record buffer for all
// of them, so a written word reaches the file when the buffer is flushed, closed, or needed for
// another record or unit. The tests compare what a caller sees through the buffer with what the
// unit or the closed file really holds. Texts, count words and the fixture tool's dumps are built
// on the same word stream.
constexpr std::int32_t kUnit = 10, kUnit2 = 11;

class WordFile : public Scratch {
 protected:
  // Creates `name` with `words` zero words (none: an empty file) and opens it for word access.
  void open_new(std::int32_t unit, const std::string& name, std::int32_t words) {
    std::int32_t status = 0;
    // The file is created first because opening alone gives it no length; the record length of 80
    // bytes in the open must match the buffer's 20 words.
    tes::Lib44nn(1, words, unit, 4, status, static_cast<std::int32_t>(name.size()), name);
    ASSERT_EQ(status, 0);
    tes::Openan(unit, status, static_cast<std::int32_t>(name.size()), name, tes::kOpenUnknown, tes::kFormUnformatted,
                tes::kAccessDirect, 80, 4);
    ASSERT_EQ(status, 0);
  }
  // Word w as the unit holds it (what reached the file), without the word buffer.
  static std::uint32_t unit_word(std::int32_t unit, std::int32_t w) {
    std::vector<std::uint8_t> rec;
    // Words count from 1: word 20 is the last of record 1, word 21 the first of record 2 at offset
    // 0.
    const rt::Status s = rt::read_record(unit, rec, (w - 1) / 20 + 1);
    // A marker other than zero keeps a word that is missing from the file apart from a stored
    // zero, since the word layer reads both as 0.
    if (s.code == rt::IOS_PAST_END) return 0xDEADBEEF;  // not in the file at all
    EXPECT_TRUE(s.ok()) << s.message;
    std::uint32_t v = 0;
    std::memcpy(&v, rec.data() + 4 * ((w - 1) % 20), 4);
    return v;
  }
  void TearDown() override {
    // Closes both units whether or not the test opened them, before the base class tears down its
    // folder.
    rt::close(kUnit);
    rt::close(kUnit2);
    Scratch::TearDown();
  }
};

TEST_F(WordFile, TheTwentyFirstWordWritesRecordOneAndLoadsRecordTwo) {
  open_new(kUnit, "ARB1", 300);
  // Word 20 is the last of record 1, so the first write still fits the buffer and the second
  // forces the change of record.
  tes::lib44.pos(kUnit) = 20;
  ASSERT_EQ(tes::Lib44nw(kUnit, 1.5f), 0);
  EXPECT_EQ(tes::lib44.record, 1);
  EXPECT_TRUE(tes::lib44.dirty);
  EXPECT_EQ(unit_word(kUnit, 20), 0u);  // still only in the buffer
  ASSERT_EQ(tes::Lib44nw(kUnit, 2.5f), 0);
  EXPECT_EQ(unit_word(kUnit, 20), std::bit_cast<std::uint32_t>(1.5f));
  // The second value waits in the buffer in its turn, so the file still holds the zero from the
  // creation.
  EXPECT_EQ(unit_word(kUnit, 21), 0u);
  EXPECT_EQ(tes::lib44.unit, kUnit);
  EXPECT_EQ(tes::lib44.record, 2);
  EXPECT_EQ(tes::lib44.pos(kUnit), 22);
}

TEST_F(WordFile, AWordReachesTheFileOnAFlushOrAnotherRecordOrUnit) {
  open_new(kUnit, "ARB1", 300);
  open_new(kUnit2, "ARB2", 300);
  tes::lib44.pos(kUnit) = 5;
  ASSERT_EQ(tes::Lib44nw(kUnit, 7.0f), 0);
  EXPECT_EQ(unit_word(kUnit, 5), 0u);
  // A flush also empties the buffer: unit and record go to 0, and the next access has to load its
  // record again.
  ASSERT_EQ(tes::Lib44nf(), 0);
  EXPECT_EQ(unit_word(kUnit, 5), std::bit_cast<std::uint32_t>(7.0f));
  EXPECT_EQ(tes::lib44.unit, 0);
  EXPECT_EQ(tes::lib44.record, 0);
  // Another unit takes the buffer over: the first unit's word goes back first.
  tes::lib44.pos(kUnit) = 6;
  ASSERT_EQ(tes::Lib44nw(kUnit, 8.0f), 0);
  float v = 0;
  tes::lib44.pos(kUnit2) = 6;
  // Even a plain read on the other unit drives out the changed record, as there is one buffer for
  // both.
  ASSERT_EQ(tes::Lib44n(kUnit2, v), 0);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(unit_word(kUnit, 6), std::bit_cast<std::uint32_t>(8.0f));
  // Forgetting the buffer drops what it held.
  tes::lib44.pos(kUnit2) = 1;
  ASSERT_EQ(tes::Lib44nw(kUnit2, 9.0f), 0);
  // Unlike Lib44nf this writes nothing back, so the 9.0 is lost. It is meant for a buffer whose
  // content no longer counts.
  EXPECT_EQ(tes::Lib44n0(), 1);
  EXPECT_EQ(unit_word(kUnit2, 1), 0u);
  // Closing a unit writes its changed record back.
  tes::lib44.pos(kUnit2) = 2;
  ASSERT_EQ(tes::Lib44nw(kUnit2, 3.0f), 0);
  std::int32_t status = -1;
  tes::close_word_unit(kUnit2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(tes::lib44.unit, 0);
  const auto arb2 = read_bytes(p1w() / "ARB2");
  EXPECT_EQ(word_real(arb2, 2), 3.0f);
  // Still zero: the value dropped by Lib44n0 did not come back when word 2 was written to the same
  // record.
  EXPECT_EQ(word_real(arb2, 1), 0.0f);
}

TEST_F(WordFile, TextsPackFourCharactersAWordAfterTheirCountWord) {
  open_new(kUnit, "ARB1", 20);
  tes::lib44.pos(kUnit) = 1;
  // 16 characters fill 4 words and get the count word 4.111; 17 need a fifth word, padded with
  // blanks, and get 5.111. The whole part is the number of text words and the fraction marks the
  // word as a count. The texts take words 1 to 5 and 6 to 11.
  ASSERT_EQ(tes::Lib44nt(16, kUnit, "Fundament Pos.12"), 0);
  ASSERT_EQ(tes::Lib44nt(17, kUnit, "Fundament Pos.12q"), 0);
  std::int32_t status = 0;
  tes::close_word_unit(kUnit, status);
  const auto f = read_bytes(p1w() / "ARB1");
  ASSERT_EQ(f.size(), 80u);
  EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 4), (std::vector<std::uint8_t>{0x50, 0x8D, 0x83, 0x40}));
  EXPECT_EQ(word_real(f, 1), 4.111f);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + 4), 16), "Fundament Pos.12");
  EXPECT_EQ(word_real(f, 6), 5.111f);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + 24), 20), "Fundament Pos.12q   ");

  // Reading back: a shorter target takes what fits and still consumes every word.
  tes::Openan(kUnit, status, 4, "ARB1", tes::kOpenOld, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
  tes::lib44.pos(kUnit) = 1;
  rt::Chars<10> shortname;
  ASSERT_EQ(tes::Lib44nr(10, kUnit, shortname.ref()), 0);
  EXPECT_EQ(shortname, "Fundament ");
  // One count word and four text words are passed although 10 characters would fit in three, so
  // the position stands on the next text.
  EXPECT_EQ(tes::lib44.pos(kUnit), 6);
  float pos = 0, kind = 0, len = 0;
  ASSERT_EQ(tes::Lib44nk(kUnit, pos, kind, len), 0);
  // Kind 3 announces a text, and the length is that of its words, 5 x 4 = 20, not the 17
  // characters written.
  EXPECT_EQ(pos, 6.0f);
  EXPECT_EQ(kind, 3.0f);
  EXPECT_EQ(len, 20.0f);
  EXPECT_EQ(tes::lib44.pos(kUnit), 6);  // the look takes nothing
  rt::Chars<20> name;
  ASSERT_EQ(tes::Lib44nr(20, kUnit, name.ref()), 0);
  EXPECT_EQ(name, "Fundament Pos.12q");
  tes::lib44.pos(kUnit) = 2;  // a text word is no count word
  ASSERT_EQ(tes::Lib44nk(kUnit, pos, kind, len), 0);
  EXPECT_EQ(kind, 1.0f);
}

TEST_F(WordFile, RecordsPastTheEndReadAsZerosAndAWriteExtendsTheFile) {
  open_new(kUnit, "FU7", 0);
  EXPECT_EQ(read_bytes(p1w() / "FU7").size(), 0u);
  float v = -1;
  tes::lib44.pos(kUnit) = 1000;
  ASSERT_EQ(tes::Lib44n(kUnit, v), 0);
  EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(tes::word_past_end());
  // The read moved the position on even past the end, so it is set back to the same word.
  tes::lib44.pos(kUnit) = 1000;
  ASSERT_EQ(tes::Lib44nw(kUnit, 4.0f), 0);
  // A successful access clears the sign left by the read past the end.
  EXPECT_FALSE(tes::word_past_end());
  std::int32_t status = 0;
  tes::close_word_unit(kUnit, status);
  ASSERT_EQ(status, 0);
  const auto f = read_bytes(p1w() / "FU7");
  // Word 1000 is the last of record (1000 - 1) / 20 + 1 = 50, so the file grows to 50 records and
  // the gap before it reads as zeros.
  EXPECT_EQ(f.size(), 50u * 80);
  EXPECT_EQ(word_real(f, 1000), 4.0f);
  EXPECT_EQ(word_real(f, 999), 0.0f);
  EXPECT_EQ(word_real(f, 1), 0.0f);
}

TEST_F(WordFile, UnitsOutsideOneToThirtyAreRefused) {
  float v = 0;
  for (std::int32_t unit : {0, 31, -1}) {
    // The unit is checked before its position is used, as lib44 has positions for units 1 to 30.
    EXPECT_EQ(tes::Lib44n(unit, v), rt::IOS_BAD_UNIT);
    EXPECT_EQ(tes::Lib44nw(unit, 1.0f), rt::IOS_BAD_UNIT);
  }
  EXPECT_EQ(tes::lib44.unit, 0);
  // A position below 1 is no word.
  open_new(kUnit, "ARB1", 20);
  tes::lib44.pos(kUnit) = 0;
  EXPECT_EQ(tes::Lib44n(kUnit, v), rt::IOS_BAD_UNIT);
  // A refused access leaves the position where it was.
  EXPECT_EQ(tes::lib44.pos(kUnit), 0);
  // A unit that is not open fails and leaves the buffer empty.
  tes::lib44.pos(30) = 1;
  EXPECT_NE(tes::Lib44n(30, v), 0);
  EXPECT_EQ(tes::lib44.unit, 0);
}

TEST_F(WordFile, TheWorkArrayLayoutOfArb1AndArb2) {
  // As the design writes them: the count, 1.0, the values, the name after its count word.
  struct Case {
    const char* file;
    int count;
    const char* name;
    std::uint8_t first[4];  // the count as a real
  };
  const Case cases[] = {{"ARB1", 150, "FUND1", {0x00, 0x00, 0x16, 0x43}},
                        {"ARB2", 50, "Einzelfundament", {0x00, 0x00, 0x48, 0x42}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    open_new(kUnit, c.file, 300);
    tes::lib44.pos(kUnit) = 1;
    ASSERT_EQ(tes::Lib44nw(kUnit, static_cast<float>(c.count)), 0);
    ASSERT_EQ(tes::Lib44nw(kUnit, 1.0f), 0);
    for (int k = 1; k <= c.count; ++k) ASSERT_EQ(tes::Lib44nw(kUnit, static_cast<float>(k) * 0.5f), 0);
    // The fixed length of 16 pads shorter names with blanks, so the text takes 4 words and the
    // count word is 4.111 for both files.
    ASSERT_EQ(tes::Lib44nt(16, kUnit, c.name), 0);
    ASSERT_EQ(tes::Lib44nf(), 0);
    std::int32_t status = 0;
    tes::close_word_unit(kUnit, status);
    const auto f = read_bytes(p1w() / c.file);
    ASSERT_EQ(f.size(), 1200u);
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 8),
              (std::vector<std::uint8_t>{c.first[0], c.first[1], c.first[2], c.first[3], 0x00, 0x00, 0x80, 0x3F}));
    // The word of the text's count: count and 1.0 take words 1 and 2, the values 3 to count + 2.
    // For ARB1 that is 153, with the last value 75.0 in word 152 and the name in words 154 to 157.
    const std::size_t after = static_cast<std::size_t>(c.count) + 3;
    EXPECT_EQ(word_real(f, after - 1), static_cast<float>(c.count) * 0.5f);
    EXPECT_EQ(word_real(f, after), 4.111f);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + 4 * after), 16), rt::Chars<16>(c.name).str());
    EXPECT_EQ(word_real(f, after + 5), 0.0f);

    // The fixture tool dumps it and writes it back byte for byte.
    std::string text, error;
    ASSERT_TRUE(tesfund::word_text_from_file(tesfund::WordKind::Words, f, text, error)) << error;
    // The dump names the first word of the text, after + 1, and not its count word.
    EXPECT_NE(text.find("t " + std::to_string(after + 1) + " \"" + c.name + "\""), std::string::npos) << text;
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(tesfund::word_file_from_text(text, again, error)) << error;
    EXPECT_EQ(again, f);
  }
}

TEST_F(WordFile, SmallHelpers) {
  EXPECT_EQ(tes::Lib44nl(8, "        "), 1.0f);
  // Blanks inside the text count and trailing ones do not. A blank text still has length 1, and
  // the first argument limits how far is looked.
  EXPECT_EQ(tes::Lib44nl(8, "ab c    "), 4.0f);
  EXPECT_EQ(tes::Lib44nl(2, "ab c    "), 2.0f);
  EXPECT_EQ(tes::Lib44ns(-0.5f), -1.0f);
  EXPECT_EQ(tes::Lib44ns(0.0f), 0.0f);
  EXPECT_EQ(tes::Lib44ns(3.0f), 1.0f);
  rt::Chars<6> t("abcdef");
  // Both ends are included and count from 1, so characters 2 to 4 are replaced.
  EXPECT_EQ(tes::Lib44nc(2, 4, t.ref(), '*'), 1);
  EXPECT_EQ(t, "a***ef");
  const std::uint8_t bytes[3] = {0, 200, 255};
  float values[3] = {-1, -1, -1};
  std::int32_t count = 0;
  // Bytes are taken as unsigned: 200 stays 200 and does not turn into -56.
  tes::Lib44nb(3, bytes, values, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(values[1], 200.0f);
  EXPECT_EQ(values[2], 255.0f);
}

TEST_F(WordFile, Fu7DumpsAsRowsAndWritesBack) {
  open_new(kUnit, "FU7", 0);
  tes::lib44.pos(kUnit) = 1;
  ASSERT_EQ(tes::Lib44nw(kUnit, 2.0f), 0);
  // Most thirds have no exact binary form, so the dump must print enough digits to bring back the
  // same bits.
  for (int k = 1; k <= 30; ++k) ASSERT_EQ(tes::Lib44nw(kUnit, static_cast<float>(k) / 3.0f), 0);
  std::int32_t status = 0;
  tes::close_word_unit(kUnit, status);
  const auto f = read_bytes(p1w() / "FU7");
  // 31 words reach into the second record, and files grow by whole records: 2 x 80 bytes.
  ASSERT_EQ(f.size(), 160u);
  std::string text, error;
  ASSERT_TRUE(tesfund::word_text_from_file(tesfund::WordKind::Fu7, f, text, error)) << error;
  EXPECT_NE(text.find("row 2 "), std::string::npos) << text;
  EXPECT_EQ(text.find("# words outside"), std::string::npos) << text;
  std::vector<std::uint8_t> again;
  ASSERT_TRUE(tesfund::word_file_from_text(text, again, error)) << error;
  EXPECT_EQ(again, f);
}

}  // namespace
