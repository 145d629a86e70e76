// The chapter menu: chapters unlocked in turn for new input, all unlocked for a stored
// model, the resume locks of a temporary save, the end item and cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aqvo1_fixture.h"
#include "incl/mpull.h"

namespace aqvo1_test {
namespace {

using Menu = Aqvo1Test;

// Picks item n on the menu.
std::string pick(int n) { return "text " + std::to_string(n) + "\nkey Enter\n"; }
// Tries a locked item: the list refuses it and keeps the typed digit, which is
// taken back.
std::string refused(int n) { return pick(n) + "key Backspace\n"; }

TEST_F(Menu, NewInputUnlocksTheChaptersInTurnAndEndsWithItemNine) {
  tes::aqvocm.NB = 7;  // left from another model: the new model's values replace it
  tes::aqvocm.VISIT(40) = 0;
  std::string keys;
  // Items 2 and 8 are locked before chapter 1 has run; 9 never is, but is not picked yet.
  keys += refused(2) + refused(8) + pick(1);
  for (int k = 2; k <= 7; ++k) keys += refused(k + 1) + pick(k);  // the item after the next is still locked
  keys += pick(8);
  keys += "expect-row 8 \"\"\n" + pick(9);  // after chapter 8 the field offers item 9
  script(keys);
  std::int32_t mode = tes::kMenuNew;
  tes::Aqvo1w(mode);
  std::vector<ChapterRun> want;
  for (int k = 1; k <= 8; ++k) want.push_back({k, k});
  EXPECT_EQ(runs, want);
  // The choice field stands three columns before the menu, at (80 - 14) / 2 - 3.
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].substr(29, 2), " 9") << captured()[0];
  EXPECT_EQ(tes::paracm.NAV, 0);
  EXPECT_EQ(tes::aqvocm.NB, 0);
  EXPECT_EQ(tes::aqvocm.VISIT(40), 1);
  // The end item starts the lists afresh.
  EXPECT_EQ(tes::paracm.LSTCUR, 1);
  EXPECT_EQ(tes::paracm.LSTDONE, -1);
  for (long i = 1; i <= 100; ++i) EXPECT_EQ(tes::paracm.SCRMARK(i), tes::kFreeSlot) << i;
  EXPECT_EQ(tes::paracm.MENUMODE, 4);
}

TEST_F(Menu, AStoredModelHasEveryItemUnlocked) {
  tes::aqvocm.NB = 7;
  tes::tes_mqw.chapter = 6;  // left from the last pass
  script(pick(6) + pick(3) + pick(9));
  std::int32_t mode = tes::kMenuRead;
  tes::Aqvo1w(mode);
  EXPECT_EQ(runs, (std::vector<ChapterRun>{{6, 6}, {3, 3}}));
  EXPECT_EQ(tes::paracm.NAV, 0);
  EXPECT_EQ(tes::aqvocm.NB, 7) << "a model just read keeps its values";
  EXPECT_EQ(tes::paracm.MENUMODE, 5);
}

TEST_F(Menu, TheChapterRecordedForTheSaveHookIsClearedOnEntry) {
  tes::tes_mqw.chapter = 4;
  script("key Esc\n");
  std::int32_t mode = tes::kMenuMemory;
  tes::Aqvo1w(mode);
  EXPECT_EQ(tes::paracm.NAV, tes::kNavCancel);
  EXPECT_EQ(tes::tes_mqw.chapter, 0);
  EXPECT_TRUE(runs.empty());
}

TEST_F(Menu, ACancelledChapterEndsTheMenuAtOnce) {
  results = {tes::kNavAccepted, tes::kNavCancel};
  // Nothing after the cancelled chapter is read from the script.
  script(pick(1) + pick(2));
  std::int32_t mode = tes::kMenuNew;
  tes::Aqvo1w(mode);
  EXPECT_EQ(runs, (std::vector<ChapterRun>{{1, 1}, {2, 2}}));
  EXPECT_EQ(tes::paracm.NAV, tes::kNavCancel);
}

TEST_F(Menu, AChapterLeftBackwardsReturnsToTheMenu) {
  results = {tes::kNavPageBack};
  script(pick(4) + pick(9));
  std::int32_t mode = tes::kMenuMemory;
  tes::Aqvo1w(mode);
  EXPECT_EQ(runs, (std::vector<ChapterRun>{{4, 4}}));
  EXPECT_EQ(tes::paracm.NAV, 0);
}

TEST_F(Menu, AResumedInputWalksThroughTheRemainingChapters) {
  // The save hook recorded chapter 5.
  tes::compos.pos_values[13] = 5;
  tes::compos.pos_values[14] = 1;
  // 9, 6 and 7 are locked until chapter 5 has run; then 6, 7 and 8 in turn, and only then 9.
  script(refused(9) + refused(6) + pick(5) + refused(9) + refused(7) + pick(6) + refused(8) + pick(7) + refused(9) +
         pick(8) + pick(9));
  std::int32_t mode = tes::kMenuRead;
  tes::Aqvo1w(mode);
  EXPECT_EQ(runs, (std::vector<ChapterRun>{{5, 5}, {6, 6}, {7, 7}, {8, 8}}));
  EXPECT_EQ(tes::paracm.NAV, 0);
}

TEST_F(Menu, WithoutTheResumeFlagTheRecordedChapterLocksNothing) {
  tes::compos.pos_values[13] = 5;
  tes::compos.pos_values[14] = 0;
  script(pick(9));
  std::int32_t mode = tes::kMenuRead;
  tes::Aqvo1w(mode);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(tes::paracm.NAV, 0);
}

// After an item typed by its digit, Enter on the next menu takes the item the field
// offers (the one after the chapter just run), not the digit typed before.
TEST_F(Menu, EnterTakesTheOfferedItemAfterATypedChoice) {
  script(pick(3) + "expect-row 8 \"\"\nkey Enter\n" + pick(9));
  std::int32_t mode = tes::kMenuMemory;
  tes::Aqvo1w(mode);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].substr(29, 2), " 4") << captured()[0];
  EXPECT_EQ(runs, (std::vector<ChapterRun>{{3, 3}, {4, 4}}));
  EXPECT_EQ(tes::paracm.NAV, 0);
}

TEST_F(Menu, AnUnwiredChapterSaysSoInABox) {
  tes::set_aqvo1_routines({});
  script(pick(3) + "key Enter\n" + pick(9));
  std::int32_t mode = tes::kMenuMemory;
  tes::Aqvo1w(mode);
  EXPECT_EQ(tes::paracm.NAV, 0);
  ASSERT_FALSE(boxes().empty());
  EXPECT_NE(boxes().back().find("nicht vorhanden"), std::string::npos) << boxes().back();
}

}  // namespace
}  // namespace aqvo1_test
