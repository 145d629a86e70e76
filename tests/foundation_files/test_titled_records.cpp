// Titled records: the header bytes, example A's result file, the search and its edges.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/frame/titled_records.h"
#include "foundation/frame/word_files.h"
#include "foundation_fixture.h"
#include "framework/project/openan.h"
#include "rt/units.h"

namespace {

using namespace fdtest;

// Builds result files of 4-byte words and reads them back through the titled-record routines. A
// record is five header words, the reserved values and a title padded to whole words; the writers
// return the start of the following record in next, which feeds the next call. Records here begin
// at word 10, and word 2 holds the last used word, which bounds a search by key. Writers and
// readers share the positions and the one record buffer of lib44, so bytes on disk are compared
// after close_word_unit has written the buffer back.
constexpr std::int32_t kUnit = 12;
// The literal is split after \x84 because a hex escape takes in every hex digit that follows, and
// the b and e of "be" are hex digits.
const std::string kTitle4 = "Verlegungen der Bewehrungsst\x84""be Inhalt von FU4";
const std::string kTitle5 = "Adressen der Bewehrungsst\x84""be Inhalt von FU5   ";
// 41 characters long, but written with length 40, so the stored title ends in "FU" without the 6.
const std::string kTitle6 = "Formen der Bewehrungsst\x84""be Inhalt von FU6";

class Titled : public Scratch {
 protected:
  // Creates the file with its full number of words first, then opens it as direct records of 80
  // bytes, 20 words each.
  void open_new(std::int32_t words) {
    std::int32_t status = 0;
    tes::Lib44nn(1, words, kUnit, 4, status, 5, "ARB10");
    ASSERT_EQ(status, 0);
    tes::Openan(kUnit, status, 5, "ARB10", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
    // The buffer outlives a test, so it is emptied here; otherwise a record held for an earlier
    // file on this unit could be taken for one of the new file.
    tes::Lib44n0();
  }
  void set_word(std::int32_t w, float v) {
    // Lib44nw writes at the unit's current position and moves it on, so the position is set before
    // each single word.
    tes::lib44.pos(kUnit) = w;
    ASSERT_EQ(tes::Lib44nw(kUnit, v), 0);
  }
  std::vector<std::uint8_t> close_and_read() {
    std::int32_t status = 0;
    // Closing through the word layer writes the changed record back; before that the last words
    // may exist in the buffer alone.
    tes::close_word_unit(kUnit, status);
    EXPECT_EQ(status, 0);
    return read_bytes(p1w() / "ARB10");
  }
  void TearDown() override {
    // Closes the unit even when an assertion ended the test early, before the base class tears
    // down its folder.
    rt::close(kUnit);
    Scratch::TearDown();
  }

  // Example A's result file as the build-up writes it: FU4 (six placements of 8 words, all of
  // position 1 after the schedule, pi / 2 as the schedule snaps it), FU5 (1, 7, 13), FU6.
  std::int32_t write_example_a() {
    std::array<float, 48> fu4{};
    const float rows[6][8] = {{1, 1, 170, 85, 50, 245, 1.5707951f, 0},   {1, 10, 165, 255, 50, 245, 1.5707951f, 0},
                              {1, 1, 170, 1910, 50, 245, 1.5707951f, 0}, {1, 1, 170, 50, 85, 260, 0, 0},
                              {1, 10, 165, 50, 255, 260, 0, 0},          {1, 1, 170, 50, 1910, 260, 0, 0}};
    for (int i = 0; i < 6; ++i) {
      // Flattens the rows so that value k of placement i lies at 8 i + k, both from 0.
      for (int k = 0; k < 8; ++k) fu4[static_cast<std::size_t>(8 * i + k)] = rows[i][k];
    }
    const float fu5[3] = {1, 7, 13};
    const float fu6[7] = {12, 1, 0, -190, 1890, 220, 12};
    set_word(1, 1500.0f);
    std::int32_t status = 0, next = 0;
    // Next start = start + 5 + reserved + title room / 4. Capacity 60 gives a room of 64
    // characters or 16 words, so 10 + 5 + 640 + 16 = 671, then 671 + 5 + 31 + 16 = 723 and 723 + 5
    // + 500 + 16 = 1244. The reserved count sets the distance, not the stored one.
    tes::Ergdatr(10, kUnit, status, 2, next, 1, 640, 48, fu4, 60, 46, kTitle4);
    EXPECT_EQ(next, 671);
    tes::Ergdatr(next, kUnit, status, 2, next, 2, 31, 3, fu5, 60, 46, kTitle5);
    EXPECT_EQ(next, 723);
    tes::Ergdatr(next, kUnit, status, 2, next, 3, 500, 7, fu6, 60, 40, kTitle6);
    EXPECT_EQ(status, 0);
    // A search by key stops at this word, so it is written once the last record's end is known.
    set_word(2, static_cast<float>(next - 1));
    return next;
  }
};

TEST_F(Titled, ExampleAResultFile) {
  open_new(1500);
  EXPECT_EQ(write_example_a(), 1244);
  const auto f = close_and_read();
  ASSERT_EQ(f.size(), 6000u);
  EXPECT_EQ(word_real(f, 1), 1500.0f);
  EXPECT_EQ(word_real(f, 2), 1243.0f);
  // Word 10 starts at byte 4 x 9 = 36. Twelve single bytes come first, among them the title room
  // 0x40 = 64 and the title length 0x2E = 46. Two 16-bit counts follow, low byte first: 0x0280 =
  // 640 reserved and 0x0030 = 48 stored. The key fills the last four bytes.
  const std::vector<std::uint8_t> header(f.begin() + 36, f.begin() + 56);
  EXPECT_EQ(header, (std::vector<std::uint8_t>{0x01, 0x01, 0x01, 0x40, 0x2E, 0x01, 0, 0, 0, 0, 0, 0, 0x80, 0x02, 0x30,
                                               0x00, 0x01, 0x00, 0x00, 0x00}));
  EXPECT_EQ(word_real(f, 15), 1.0f);
  EXPECT_EQ(word_real(f, 17), 170.0f);
  // FU5 at word 671: its header, then 1, 7, 13; FU6 at 723.
  EXPECT_EQ(f[4 * 670], 1);
  EXPECT_EQ(f[4 * 670 + 16], 2);
  EXPECT_EQ(word_real(f, 676), 1.0f);
  EXPECT_EQ(word_real(f, 678), 13.0f);
  EXPECT_EQ(f[4 * 722 + 16], 3);
  EXPECT_EQ(word_real(f, 728), 12.0f);
  EXPECT_EQ(word_real(f, 731), -190.0f);
  EXPECT_EQ(word_real(f, 734), 12.0f);
  // The title after the reserved values: "ä" is code page 850's 0x84.
  const std::size_t title4 = 4 * (10 + 5 + 640 - 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + title4), 64), kTitle4 + std::string(18, ' '));
  EXPECT_EQ(f[title4 + 28], 0x84);
  const std::size_t title6 = 4 * (723 + 5 + 500 - 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + title6), 64), kTitle6.substr(0, 40) + std::string(24, ' '));

  // Found by key, as the conversion reads them (title capacity 80).
  std::int32_t status = 0;
  // close_and_read left the unit closed, so it is opened again, this time as an existing file.
  tes::Openan(kUnit, status, 5, "ARB10", tes::kOpenOld, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
  std::array<float, 640> fu4{};
  std::array<float, 32> fu5{};
  std::array<float, 501> fu6{};
  std::int32_t found = -1, h6 = 0, next = 0, reserved = 0, stored = 0, cap = 0, len = 0;
  rt::Chars<80> title;
  tes::Ergdatf(kUnit, found, h6, next, 1, reserved, stored, fu4, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgFound);
  EXPECT_EQ(stored, 48);
  EXPECT_EQ(reserved, 640);
  EXPECT_EQ(next, 671);
  EXPECT_EQ(cap, 64);
  EXPECT_EQ(len, 46);
  EXPECT_EQ(title, kTitle4);
  // Value 5 of the sixth placement; reading it back shows that the rows kept their order.
  EXPECT_EQ(fu4[8 * 5 + 4], 1910.0f);
  tes::Ergdatf(kUnit, found, h6, next, 2, reserved, stored, fu5, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgFound);
  EXPECT_EQ(stored, 3);
  EXPECT_EQ(fu5[2], 13.0f);
  tes::Ergdatf(kUnit, found, h6, next, 3, reserved, stored, fu6, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgFound);
  EXPECT_EQ(stored, 7);
  EXPECT_EQ(next, 1244);
  EXPECT_EQ(title, kTitle6.substr(0, 40));
  tes::Ergdatf(kUnit, found, h6, next, 4, reserved, stored, fu6, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgNotFound);
  EXPECT_EQ(next, 1);
  // The caller's room: a stored count above it is refused and nothing copied.
  std::array<float, 47> small{};
  // 47 places against 48 stored values: one short is enough for a refusal.
  tes::Ergdatf(kUnit, found, h6, next, 1, reserved, stored, small, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgTooLarge);
  EXPECT_EQ(small[0], 0.0f);
  rt::close(kUnit);

  // The fixture tool's dump writes the file back byte for byte.
  std::string text, error;
  ASSERT_TRUE(tesfund::word_text_from_file(tesfund::WordKind::Titled, f, text, error)) << error;
  // The dump names the start word and the key, then the header values 1 to 14, ending with 500
  // reserved and 7 stored.
  EXPECT_NE(text.find("record 723 3 1 1 1 64 40 1 0 0 0 0 0 0 500 7"), std::string::npos) << text;
  EXPECT_NE(text.find("title \"Verlegungen der Bewehrungsstäbe Inhalt von FU4\""), std::string::npos) << text;
  std::vector<std::uint8_t> again;
  ASSERT_TRUE(tesfund::word_file_from_text(text, again, error)) << error;
  EXPECT_EQ(again, f);
  EXPECT_EQ(f, read_bytes(fs::path(FOUNDATION_GOLDEN) / "example_a.arb10"));
}

TEST_F(Titled, TitleRoomIsAMultipleOfFourAboveTheTitle) {
  struct Case {
    std::int32_t capacity, length, room;
  };
  for (const Case c : {Case{60, 60, 64}, Case{60, 46, 64}, Case{0, 46, 48}, Case{0, 40, 44}, Case{48, 44, 52},
                       Case{80, 0, 84}, Case{0, 0, 4}}) {
    // The room is the larger of capacity and length, taken to the next multiple of four strictly
    // above it: 46 gives 48, but 60 gives 64 and 0 gives 4. At least one blank therefore follows
    // the title.
    EXPECT_EQ(tes::erg_title_room(c.capacity, c.length), c.room) << c.capacity << " " << c.length;
  }
  // A title of 60 characters with capacity 60 takes 16 words.
  open_new(100);
  const std::string title(60, 'T');
  std::int32_t status = 0, next = 0;
  // With no values at all the title follows the header directly, in word 15.
  tes::Ergdatr(10, kUnit, status, 2, next, 1, 0, 0, {}, 60, 60, title);
  EXPECT_EQ(next, 10 + 5 + 16);
  const auto f = close_and_read();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + 4 * 14), 64), title + "    ");
}

TEST_F(Titled, StoredAboveReservedGrowsTheRecord) {
  open_new(200);
  const float v[5] = {1, 2, 3, 4, 5};
  std::int32_t status = 0, next = 0;
  tes::Ergdatr(10, kUnit, status, 2, next, 7, 3, 5, v, 0, 8, "Werte 12");
  // Five values are stored though three were reserved, so the reserve is raised to 5. The 3 is the
  // title: 8 characters take a room of 12, three words.
  EXPECT_EQ(next, 10 + 5 + 3 + 5);
  tes::ErgHeader h;
  std::int32_t key = 0;
  tes::Ergdath(10, kUnit, status, h, key);
  EXPECT_EQ(h(13), 5);
  EXPECT_EQ(h(14), 5);
  EXPECT_EQ(h(4), 12);
  EXPECT_EQ(key, 7);
  // Read at its position.
  std::array<float, 8> back{};
  std::int32_t h6 = 0, reserved = 0, stored = 0, cap = 0, len = 0;
  rt::Chars<20> title;
  tes::Ergdats(10, kUnit, status, h6, next, key, reserved, stored, back, cap, len, title.ref());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored, 5);
  EXPECT_EQ(back[4], 5.0f);
  EXPECT_EQ(title, "Werte 12");
  // No record there (h1 = 0): status 1 and the position back at the start.
  tes::Ergdats(100, kUnit, status, h6, next, key, reserved, stored, back, cap, len, title.ref());
  EXPECT_EQ(status, 1);
  EXPECT_EQ(tes::lib44.pos(kUnit), 100);
}

TEST_F(Titled, HeaderValuesAreClippedToTheirBytes) {
  open_new(40);
  tes::ErgHeader h;
  // A value above 255 is held at 255, while a negative one keeps its low byte. The two counts are
  // cut to 16 bits instead: 70000 - 65536 = 4464.
  h(1) = 300;
  h(2) = -1;
  h(3) = 255;
  h(13) = -2;
  h(14) = 70000;
  std::int32_t status = 0, key = 0;
  tes::Ergdat(10, kUnit, status, h, -5);
  tes::ErgHeader back;
  tes::Ergdath(10, kUnit, status, back, key);
  EXPECT_EQ(back(1), 255);
  EXPECT_EQ(back(2), 255);  // the low byte of -1
  EXPECT_EQ(back(3), 255);
  EXPECT_EQ(back(13), -2);
  EXPECT_EQ(back(14), static_cast<std::int16_t>(70000));
  // The key has a full signed word, so negative keys survive.
  EXPECT_EQ(key, -5);
}

TEST_F(Titled, SearchEdges) {
  open_new(300);
  set_word(1, 300.0f);
  const float v[2] = {4, 5};
  std::int32_t status = 0, next = 0;
  // A text-field record with key 1, then a value record with key 2.
  tes::Ergdatt(10, kUnit, status, 2, 2, 0, next, 1, 16, 16, 2, {}, 48, 44,
               "Bezeichnung der verwendeten Statikposition", "Pos. 17 Fundamnt");
  // The text has a room of its own by the same rule as the title: 16 characters give 20, or 5
  // words, and capacity 48 gives 52, or 13 words. The next record starts at 33.
  EXPECT_EQ(next, 10 + 5 + 5 + 13);  // text 20 characters, title room 52
  const std::int32_t second = next;
  tes::Ergdatr(second, kUnit, status, 2, next, 2, 2, 2, v, 0, 4, "Zwei");
  set_word(2, static_cast<float>(next - 1));

  std::array<float, 4> out{};
  std::int32_t found = -1, h6 = 0, reserved = 0, stored = 0, cap = 0, len = 0;
  rt::Chars<60> title;
  // A key that only the text-field record carries: not found, next position 1.
  tes::Ergdatf(kUnit, found, h6, next, 1, reserved, stored, out, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgNotFound);
  EXPECT_EQ(next, 1);
  tes::Ergdatf(kUnit, found, h6, next, 2, reserved, stored, out, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgFound);
  EXPECT_EQ(out[1], 5.0f);
  // The text-field record is found by its own type, with its text value.
  std::int32_t type = 2, kind = -1;
  rt::Chars<16> text;
  tes::Ergdatu(kUnit, found, type, h6, next, 1, reserved, stored, kind, out, cap, len, title.ref(), text.ref());
  EXPECT_EQ(found, tes::kErgFound);
  EXPECT_EQ(kind, 2);
  // For a text the reserved count is its room in characters, 20, not the 16 that were passed in.
  EXPECT_EQ(reserved, 20);
  EXPECT_EQ(text, "Pos. 17 Fundamnt");
  EXPECT_EQ(title, "Bezeichnung der verwendeten Statikposition");
  EXPECT_EQ(next, second);
  // Word 2 = 0: only the first record is looked at.
  set_word(2, 0.0f);
  tes::Ergdatf(kUnit, found, h6, next, 2, reserved, stored, out, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgNotFound);
  type = 2;
  tes::Ergdatu(kUnit, found, type, h6, next, 1, reserved, stored, kind, out, cap, len, title.ref(), text.ref());
  EXPECT_EQ(found, tes::kErgFound);
}

TEST_F(Titled, PairsAreWrittenOneAfterTheOther) {
  open_new(100);
  const float a[3] = {1, 2, 3}, b[3] = {10, 20, 30};
  std::int32_t status = 0, next = 0;
  tes::Ergdatp(10, kUnit, status, 2, next, 5, 2, 3, a, b, 0, 5, "Paare");
  // Again the reserve of 2 is raised to the 3 pairs stored. They take 6 words, and a title of 5
  // characters has a room of 8, or 2 words.
  EXPECT_EQ(next, 10 + 5 + 6 + 2);
  std::array<float, 3> ra{}, rb{};
  std::int32_t h6 = 0, key = 0, reserved = 0, stored = 0, cap = 0, len = 0;
  rt::Chars<8> title;
  tes::Ergdatq(10, kUnit, status, h6, next, key, reserved, stored, ra, rb, cap, len, title.ref());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored, 3);
  EXPECT_EQ(reserved, 3);
  EXPECT_EQ(ra[2], 3.0f);
  EXPECT_EQ(rb[0], 10.0f);
  EXPECT_EQ(rb[2], 30.0f);
  tes::lib44.pos(kUnit) = 16;
  float w = 0;
  ASSERT_EQ(tes::Lib44n(kUnit, w), 0);
  EXPECT_EQ(w, 10.0f);  // pair 1 is 1, 10
}

TEST_F(Titled, ASearchEndsOnRecordsThatDoNotMoveIt) {
  open_new(100);
  // With this bound word 2 can no longer end the search, so it has to stop by other means.
  set_word(2, 1.0e9f);  // a last word far beyond the file
  tes::ErgHeader h;
  h(1) = 1;
  // Without title room the next start would be 10 + 5 - 5 = 10, the same record again, and
  // following the lengths alone would loop for good.
  h(13) = -5;  // a negative body would go back
  std::int32_t status = 0;
  tes::Ergdat(10, kUnit, status, h, 9);
  std::array<float, 4> out{};
  std::int32_t found = -1, h6 = 0, next = 0, reserved = 0, stored = 0, cap = 0, len = 0;
  rt::Chars<8> title;
  tes::Ergdatf(kUnit, found, h6, next, 3, reserved, stored, out, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgNotFound);
  // Zero headers up to the file's end and beyond: the search stops at the end.
  h(13) = 0;
  // An empty header still moves the search on by its five words. Words past the end read as zeros
  // as well, so the walk would go on towards word 1e9 without a check for the file's end.
  h(1) = 0;
  tes::Ergdat(10, kUnit, status, h, 0);
  tes::Ergdatf(kUnit, found, h6, next, 3, reserved, stored, out, cap, len, title.ref());
  EXPECT_EQ(found, tes::kErgNotFound);
  EXPECT_EQ(next, 1);
}

}  // namespace
