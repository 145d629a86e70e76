// The model's writes into ARB1 that fail: the save hook and the edit driver say so in a box
// naming ARB1, save nothing and go on.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "aqvo1_fixture.h"
#include "incl/commal.h"
#include "rt/units.h"
#include "sys/io.h"

namespace aqvo1_test {
namespace {

using SaveHook = Aqvo1Test;

TEST_F(SaveHook, AFailedWriteShowsABoxAndSavesNothing) {
  tes::aqvocm.UARB1 = 7;
  tes::aqvocm.NB = 3;
  tes::aqvocm.NL = 1;
  tes::tes_mqw.chapter = 4;
  script("key Enter\n");
  {
    sys::FaultScope faults({{sys::Call::Write, 1, ENOSPC, true}});
    tes::Ippa();
  }
  // The flag that makes the save keep the chapter is down again.
  EXPECT_EQ(tes::tes_mqw.temp_save, 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].find("ARB1"), std::string::npos) << boxes()[0];
  EXPECT_NE(boxes()[0].find("nicht geschrieben"), std::string::npos) << boxes()[0];
}

TEST_F(SaveHook, AFailedWriteAfterTheMenuCancelsThePass) {
  tes::aqvocm.UARB1 = 7;
  tes::tes_mqw.chapter = 0;
  script("text 2\nkey Enter\ntext 9\nkey Enter\nkey Enter\n");
  std::int32_t mode = tes::kEditMemory, status = 0;
  {
    sys::FaultScope faults({{sys::Call::Write, 1, ENOSPC, true}});
    tes::Aqvoe(mode, status);
  }
  EXPECT_EQ(runs, (std::vector<ChapterRun>{{2, 2}}));
  EXPECT_NE(status, 0);
  EXPECT_EQ(tes::commal.key_result, tes::kKeyCancel);
  EXPECT_EQ(tes::tes_mqw.chapter, 0) << "no temporary save is offered for a model that could not be written";
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].find("ARB1"), std::string::npos) << boxes()[0];
  // The main routine then saves nothing.
  EXPECT_FALSE(tes::aqvo1_action(tes::kStateOpenPosition, tes::commal.key_result).save);
}

TEST_F(SaveHook, TheChecksRunBeforeARB1IsOpened) {
  tes::aqvocm.UARB1 = 7;
  bool open_during_checks = true;
  tes::Aqvo1Routines r = tes::aqvo1_routines();
  r.contrl = [&] { open_during_checks = rt::is_open(7); };
  tes::set_aqvo1_routines(r);
  script("text 9\nkey Enter\n");
  std::int32_t mode = tes::kEditMemory, status = -1;
  tes::Aqvoe(mode, status);
  EXPECT_FALSE(open_during_checks);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(tes::commal.key_result, 0);
  EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace aqvo1_test
