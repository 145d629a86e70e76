// The catalogue routines on fixture catalogues made by the generator's library.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "legacy/catalogue.h"

namespace {

using catalogue_test::CatalogueFixture;
using mkcat::Entry;

// The exit code has a meaning only after a normal exit, so WIFEXITED is asked first. A child
// killed by a signal does not pass.
bool ended_with_one(int st) { return WIFEXITED(st) && WEXITSTATUS(st) == 1; }

// With its terminator such a text takes exactly 80 pool characters, which keeps the pool sums
// below simple.
std::string text79(char c) { return std::string(79, c); }

// The count includes the descriptor that the directory iterator itself holds, so only the
// difference between two counts says anything.
int open_descriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// Text n fetched into an 81-character buffer whose last byte is a sentinel: the routine
// sees 80 characters, so byte 81 shows whether it wrote past them.
struct Fetched {
  std::string text;  // the first `length` characters
  char after = 0;    // the byte behind them (inside the 80)
  char sentinel = 0;
  // Stays -1 if the routine does not set a length, which no expected value matches.
  std::int32_t length = -1;
};
// The fill is not a terminator, so a zero in `after` must have been written by the routine. The
// max() keeps a length of -1 from becoming a huge index, and a full 80 characters leave no byte to
// look at, so `after` is then set to zero.
Fetched fetch(std::int32_t n, char fill = '~') {
  std::string buf(81, fill);
  buf[80] = '!';
  Fetched f;
  tes::ExtvuxA(n, rt::CharsRef(buf.data(), 80), f.length);
  f.text = buf.substr(0, static_cast<std::size_t>(std::max(f.length, 0)));
  f.after = f.length < 80 ? buf[static_cast<std::size_t>(std::max(f.length, 0))] : '\0';
  f.sentinel = buf[80];
  return f;
}

using Catalogue = CatalogueFixture;

// Only texts 1 and 1400 are given, yet the count is 1400: it is the highest number, not the number
// of entries. FILL and INDEX get leftovers first to show that loading clears them.
TEST_F(Catalogue, LoadSetsCountCaptionsAndEmptiesThePool) {
  install({{1, "eins"}, {1400, "letzter"}});
  tes::paracm.PRGTIT = "Berechnung";
  tes::txtvux.FILL = 17;
  tes::txtvux.INDEX(5) = 3;
  tes::Intxtn();
  EXPECT_EQ(tes::txtvux.NTEXT, 1400);
  EXPECT_EQ(tes::txtvux.FILL, 0);
  EXPECT_EQ(tes::txtvux.INDEX(5), 0);
  EXPECT_EQ(tes::paracm.PRGTIT.str(), std::string(25, ' '));
  EXPECT_EQ(tes::paracm.BUTT1.str(), " korrigieren ");
  // The literal is split behind \x81 because b and e are hex digits and would be read as part of
  // the escape.
  EXPECT_EQ(tes::paracm.BUTT2.str(), " \x81" "bergehen ");
  EXPECT_EQ(tes::paracm.BUTT2.str().size(), 11u);  // 0x81 is one byte
  EXPECT_EQ(tes::paracm.BUTT3.str(), " alle \x81" "bergehen ");
  EXPECT_EQ(fetch(1400).text, "letzter");
}

// One above MAXTXT is enough to end the program. The exit happens in a child process, so the test
// itself goes on.
TEST_F(Catalogue, MoreTextsThanTheMaximumEndTheProgramWithTwoLines) {
  install({{1401, "zu viel"}});
  EXPECT_EXIT(tes::Intxtn(), ended_with_one,
              "Fehler: Anzahl der Texte ueberschreitet die moegliche\n        Anzahl von 1400: 1401\n");
}

TEST_F(Catalogue, ACountThatDoesNotReadEndsTheProgram) {
  install({{1, "eins"}});
  // Only the count file is replaced; the text file stays valid, so the message must come from
  // reading the count.
  std::ofstream(file("aqvo.sqn"), std::ios::binary | std::ios::trunc) << "  x12\r\n";
  EXPECT_EXIT(tes::Intxtn(), ended_with_one, "Fehler: Anzahl der Texte in File aqvo.sqn nicht lesbar");
}

TEST_F(Catalogue, AMissingFileEndsThroughTheOpenBox) {
  for (const char* name : {"aqvo.sqn", "aqvo.rnn"}) {
    // Each pass installs both files again, since the pass before has removed one of them.
    install({{1, "eins"}});
    std::filesystem::remove(file(name));
    EXPECT_EXIT(tes::Intxtn(), ended_with_one, std::string("Fehler.*P1W.") + name) << name;
  }
}

// One table of fetches on one catalogue; each case names the edge it stands for.
TEST_F(Catalogue, FetchTable) {
  std::string zero_at_31 = std::string(30, 'a') + '\0' + "hinter dem Ende";
  std::string ff_end = std::string("Wert") + '\xFF' + "rest";
  std::string lead_zero = std::string(1, '\0') + "versteckt";
  // Number 6 is left out, but 7 makes the count 7, so 6 is a record inside the catalogue without
  // text.
  install({{1, "H\x94he"}, {2, zero_at_31}, {3, ff_end}, {4, lead_zero}, {5, std::string(80, 'z')}, {7, "sieben"}});
  tes::Intxtn();
  ASSERT_EQ(tes::txtvux.NTEXT, 7);

  struct Case {
    const char* why;
    std::int32_t n;
    std::string text;
    std::int32_t length;
  };
  const std::vector<Case> cases = {
      {"number 0 is outside the catalogue", 0, "", 0},
      {"a negative number", -1, "", 0},
      {"N + 1", 8, "", 0},
      {"far above the count and the index: the count is tested first", 2500, "", 0},
      {"an unused number inside the count is an empty record", 6, "", 0},
      {"a 0x00 in byte 31: the bytes behind it are not text", 2, std::string(30, 'a'), 30},
      {"a 0xFF ends a text like 0x00", 3, "Wert", 4},
      {"a leading 0x00", 4, "", 0},
      {"no terminator in the record: 80 characters", 5, std::string(80, 'z'), 80},
      {"code page 850 bytes as stored", 1, "H\x94he", 4},
  };
  // The first pass puts the texts into the pool and the second must give the same answers from
  // there, terminators included.
  for (int pass = 1; pass <= 2; ++pass) {  // from the file, then from the pool
    for (const Case& c : cases) {
      const Fetched f = fetch(c.n);
      EXPECT_EQ(f.length, c.length) << c.why << " (pass " << pass << ")";
      EXPECT_EQ(f.text, c.text) << c.why << " (pass " << pass << ")";
      // An empty text still has to end the caller's buffer, or the '~' fill would remain as text.
      if (c.length == 0) EXPECT_EQ(f.after, '\0') << c.why << " (pass " << pass << ")";
      EXPECT_EQ(f.sentinel, '!') << c.why << ": nothing is written past 80 characters";
    }
  }
  // The terminator is stored behind each text and comes back from the pool.
  EXPECT_EQ(fetch(3).after, '\xFF');
  // The sum below is 124 after both passes: the second one added nothing, and numbers outside the
  // catalogue take no room.
  EXPECT_EQ(fetch(2).after, '\0');
  // Pool use: the characters of texts 1 to 6 and one terminator each.
  EXPECT_EQ(tes::txtvux.FILL, 4 + 30 + 4 + 0 + 80 + 0 + 6);
  // INDEX holds the position in the pool counted from 1, and 0 means not cached. 1 + 31 + 5 = 37
  // characters come first, so text 4 starts at 38.
  EXPECT_EQ(tes::txtvux.INDEX(4), 38);  // behind 6 (1), 2 (31) and 3 (5), in the order fetched
}

TEST_F(Catalogue, ADroppedTextIsReadAgainAndAppended) {
  install({{1, "Titel"}, {2, "zwei"}});
  tes::Intxtn();
  fetch(1);
  fetch(2);
  // "Titel" and "zwei" with a terminator each: 6 + 5.
  ASSERT_EQ(tes::txtvux.FILL, 11);
  // Dropping clears only the index entry. The old characters keep their room, so the text is
  // appended at 11 + 1 = 12 and FILL grows by 6 to 17.
  tes::drop_cached_text(1);
  EXPECT_EQ(tes::txtvux.INDEX(1), 0);
  EXPECT_EQ(fetch(1).text, "Titel");
  EXPECT_EQ(tes::txtvux.INDEX(1), 12);  // read from the file and appended behind text 2
  EXPECT_EQ(tes::txtvux.FILL, 17);
  for (const std::int32_t n : {0, -4, 1401, 2500}) tes::drop_cached_text(n);  // outside: nothing happens
  EXPECT_EQ(tes::txtvux.INDEX(1), 12);
}

// The stored terminator gives even an empty text a place of its own in the pool.
TEST_F(Catalogue, ALeadingZeroStillTakesOnePoolCharacter) {
  install({{1, "abc"}, {2, std::string(1, '\0')}});
  tes::Intxtn();
  fetch(1);
  const std::int32_t before = tes::txtvux.FILL;
  EXPECT_EQ(fetch(2).length, 0);
  EXPECT_EQ(tes::txtvux.FILL, before + 1);
}

TEST_F(Catalogue, AFullPoolIsEmptiedWholeAndTakesTheNewText) {
  std::vector<Entry> entries;
  // Text 1 consists of 'B' because 'A' + 1 % 26 is taken, which the last fetch relies on.
  for (int n = 1; n <= 122; ++n) entries.push_back({n, text79(static_cast<char>('A' + n % 26))});
  entries.push_back({123, std::string(39, 'x')});
  install(entries);
  tes::Intxtn();
  for (int n = 1; n <= 122; ++n) fetch(n);
  // 122 * 80 = 9760, which leaves 40 characters below the capacity.
  ASSERT_EQ(tes::txtvux.FILL, 9760);
  // 9760 + 39 + 1 reaches the capacity of 9800: the pool is emptied first.
  const Fetched f = fetch(123);
  EXPECT_EQ(f.text, std::string(39, 'x'));
  // Text 123 is now the only one: 39 characters and a terminator from position 1. The next text
  // therefore starts at 41.
  EXPECT_EQ(tes::txtvux.FILL, 40);
  EXPECT_EQ(tes::txtvux.INDEX(123), 1);
  EXPECT_EQ(tes::txtvux.INDEX(1), 0);
  EXPECT_EQ(tes::txtvux.INDEX(122), 0);
  // A text fetched again after the emptying is read and appended.
  EXPECT_EQ(fetch(1).text, text79('B'));
  EXPECT_EQ(tes::txtvux.INDEX(1), 41);
}

// A text of 80 characters needs 81 places where the capacity is 10. The pool is emptied before the
// new text and still takes it, so it holds one text at a time.
TEST_F(Catalogue, ACapacityBelowOneTextStillRefills) {
  install({{1, std::string(80, 'a')}, {2, std::string(80, 'b')}});
  tes::txtvux.CAPAC = 10;
  tes::Intxtn();
  EXPECT_EQ(fetch(1).length, 80);
  EXPECT_EQ(fetch(2).text, std::string(80, 'b'));
  // 81 and not 162: the second text replaced the first, which the last fetch has to read again.
  EXPECT_EQ(tes::txtvux.FILL, 81);
  EXPECT_EQ(fetch(1).text, std::string(80, 'a'));
}

TEST_F(Catalogue, ACachedTextComesFromThePoolNotTheFile) {
  install({{1, "alt eins"}, {2, "alt zwei"}});
  tes::Intxtn();
  EXPECT_EQ(fetch(1).text, "alt eins");
  {
    std::fstream f(file("aqvo.rnn"), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(0);
    f.write("neu eins", 8);
    // Records are 80 bytes without line ends, so text 2 starts at byte 80.
    f.seekp(80);
    f.write("neu zwei", 8);
  }
  EXPECT_EQ(fetch(1).text, "alt eins");
  // Without the text file the cached text still comes back: no read is made for it.
  rt::close(tes::kTextUnit);
  EXPECT_EQ(fetch(1).text, "alt eins");
  // Text 2 was not fetched before the file changed, but text 1 was; its new wording shows that the
  // old pool is gone.
  tes::Intxtn();  // a new pass reopens the file and starts with an empty pool
  EXPECT_EQ(fetch(1).text, "neu eins");
  EXPECT_EQ(fetch(2).text, "neu zwei");
}

TEST_F(Catalogue, AShortTextFileGivesEmptyTextsAndOneWarning) {
  install({{1, "eins"}, {2, "zwei"}});
  // The count promises four texts while the file holds two records, so texts 3 and 4 pass the
  // number test and fail at the read.
  std::ofstream(file("aqvo.sqn"), std::ios::binary | std::ios::trunc) << "    4\r\n";
  testing::internal::CaptureStderr();
  tes::Intxtn();
  const Fetched three = fetch(3);
  const Fetched four = fetch(4);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(three.length, 0);
  EXPECT_EQ(three.after, '\0');
  EXPECT_EQ(four.length, 0);
  // The failed reads do not spoil the unit: a record that exists can still be fetched.
  EXPECT_EQ(fetch(2).text, "zwei");
  EXPECT_NE(err.find("aqvo.rnn"), std::string::npos) << err;
  // The first line end is also the last character, so the two failed reads gave one line between
  // them.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one warning line: " << err;
}

TEST_F(Catalogue, ABlankFolderEntryOpensInTheCurrentFolder) {
  // The file names then carry no folder, so the files are found only because the working folder is
  // changed before the load.
  set_path(8, "");
  install({{1, "hier"}});
  std::filesystem::current_path(home_ / catalogue_test::kFolder);  // the programs run in P1W
  tes::Intxtn();
  EXPECT_EQ(fetch(1).text, "hier");
}

TEST_F(Catalogue, RepeatedLoadsLeakNoDescriptor) {
  install({{1, "eins"}});
  // The first load and fetch come before the count, so files that stay open between loads are
  // already included.
  tes::Intxtn();
  fetch(1);
  const int before = open_descriptors();
  for (int i = 0; i < 100; ++i) {
    tes::Intxtn();
    fetch(1);
  }
  EXPECT_EQ(open_descriptors(), before);
}

// SetUp leaves a cleared catalogue state without a count, and Intxtn has not run. Number 1 is then
// outside, and the buffer is still ended.
TEST_F(Catalogue, FetchBeforeTheFirstLoadIsEmpty) {
  EXPECT_EQ(fetch(1).length, 0);
  EXPECT_EQ(fetch(1).after, '\0');
}

TEST_F(Catalogue, ExtvuxBIgnoresItsFirstArgument) {
  install({{2, "zwei"}});
  tes::Intxtn();
  std::string buf(80, ' ');
  std::int32_t len = -1;
  // 99 lies outside this catalogue of two texts, so using it would give an empty text.
  tes::ExtvuxB(99, 2, rt::CharsRef(buf), len);
  EXPECT_EQ(len, 4);
  EXPECT_EQ(buf.substr(0, 4), "zwei");
}

TEST(Strlen, Table) {
  struct Case {
    const char* why;
    std::string text;
    std::int32_t length;
  };
  const std::vector<Case> cases = {
      {"0x00 ends the text", std::string("abc") + '\0' + "def", 3},
      {"0xFF ends the text", std::string("ab") + '\xFF', 2},
      {"the first terminator counts", std::string("a") + '\xFF' + '\0', 1},
      {"a leading terminator", std::string(1, '\0'), 0},
      {"no terminator in a short text: 255, never read past it", std::string(80, 'x'), 255},
      {"a terminator at 255 is beyond the scan", std::string(255, 'x') + '\0', 255},
      {"a terminator at 254", std::string(254, 'x') + '\0', 254},
      {"an empty text", std::string(), 255},
  };
  // The scan covers 255 characters: a terminator behind 254 is found, one behind 255 is not. 255
  // therefore means that no terminator was found, even for a text of 80 characters or none.
  for (const Case& c : cases) EXPECT_EQ(tes::Strlen(c.text), c.length) << c.why;
}

TEST(Inistr, SetsTheFirstNCharacters) {
  struct Case {
    std::int32_t n;
    std::string result;
  };
  // Zero and negative counts change nothing, and a count above the length stops at the end of the
  // text: 9 sets just the 6 characters.
  for (const Case& c : std::vector<Case>{{0, "abcdef"}, {-3, "abcdef"}, {3, "---def"}, {6, "------"}, {9, "------"}}) {
    std::string t = "abcdef";
    tes::Inistr(rt::CharsRef(t), c.n, '-');
    EXPECT_EQ(t, c.result) << "n = " << c.n;
  }
}

}  // namespace
