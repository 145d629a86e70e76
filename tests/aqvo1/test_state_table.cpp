// What the main routine does for each state the manager leaves and each key result of the
// edit pass; the resume word of the position record.
#include <gtest/gtest.h>

#include <string>

#include "groundwater/aqvo1/aqvo1.h"

namespace {

// Runs aqvo1_action over a table of state and key pairs and checks every field of the result. The
// key is varied only for states 1 to 3, the ones with an edit pass; the others are tried with key
// 0.
TEST(Aqvo1StateTable, EachStateAndKeyResult) {
  struct Case {
    std::int32_t state, key;
    // The edit mode expected for the state, or -1 where no edit pass is run.
    std::int32_t edit;
    bool save, list, leave, leave_single;
    std::string next;
    const char* why;
  };
  // The same key can differ by state: 2 saves in states 2 and 3 but not in 1, and 5 saves only in
  // state 3. In these rows leave_single is set just where state 3 saves.
  const Case cases[] = {
      {0, 0, -1, false, false, true, false, "START", "the manager ended the program"},
      {1, 0, tes::kEditNew, true, false, false, false, "", "new input ended normally: saved"},
      {1, 2, tes::kEditNew, false, false, false, false, "", "new input with 2 is not saved"},
      {1, 3, tes::kEditNew, false, false, false, false, "", "new input cancelled"},
      {1, 5, tes::kEditNew, false, false, false, false, "", "new input left backwards"},
      {2, 0, tes::kEditMemory, true, false, false, false, "", "the model in memory, ended: saved"},
      {2, 2, tes::kEditMemory, true, false, false, false, "", "the model in memory with 2 is saved"},
      {2, 3, tes::kEditMemory, false, false, false, false, "", "cancelled"},
      {2, 5, tes::kEditMemory, false, false, false, false, "", "left backwards"},
      {3, 0, tes::kEditStored, true, false, false, true, "", "a stored model, ended: saved; one position ends"},
      {3, 2, tes::kEditStored, true, false, false, true, "", "a stored model with 2 is saved"},
      {3, 3, tes::kEditStored, false, false, false, false, "", "cancelled: back to the manager (or Modifi)"},
      {3, 5, tes::kEditStored, true, false, false, true, "", "5 after the stored model: ARB1 is written, saved"},
      {4, 0, -1, false, false, false, false, "", "the manager did the compute request: shown again"},
      {5, 0, -1, false, true, true, false, "AUSG.EXE", "the input listing, then the viewer"},
      {6, 0, -1, false, false, false, false, "", "any other state: the manager again"},
      {-1, 0, -1, false, false, false, false, "", "any other state: the manager again"},
  };
  // The trace names the row, and since no check is fatal, one run shows each wrong field of each
  // row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const tes::Aqvo1Action a = tes::aqvo1_action(c.state, c.key);
    EXPECT_EQ(a.edit, c.edit);
    EXPECT_EQ(a.save, c.save);
    EXPECT_EQ(a.list, c.list);
    EXPECT_EQ(a.leave, c.leave);
    EXPECT_EQ(a.leave_single, c.leave_single);
    EXPECT_EQ(std::string(a.next), c.next);
  }
}

TEST(Aqvo1StateTable, ResumeWordHasTheChapterLowAndTheFlagHigh) {
  struct Case {
    std::int16_t chapter, flag;
    std::int32_t word;
  };
  // The word is flag * 65536 plus the chapter's 16 bits, so chapter 5 with flag 1 gives 65541.
  // Chapter -1 guards against sign extension: widened to 32 bits before being added to 65536, it
  // would give 0x0000FFFF and lose the flag.
  const Case cases[] = {
      {0, 0, 0},
      {4, 1, 0x00010004},
      {5, 1, 65536 + 5},
      {8, 0, 8},
      {-1, 1, 0x0001FFFF},  // the low half is taken as the 16 bits it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    EXPECT_EQ(tes::Int4h(c.chapter, c.flag), c.word);
  }
}

}  // namespace
