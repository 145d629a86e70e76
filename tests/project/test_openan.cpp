#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

#include "framework/project/openan.h"
#include "home_fixture.h"
#include "incl/allgpf.h"
#include "incl/comfilgr.h"
#include "ostrel/messages.h"
#include "rt/units.h"

namespace {

namespace fs = std::filesystem;
using testing_home::HomeFixture;

bool ended_with_failure(int st) { return WIFEXITED(st) && WEXITSTATUS(st) != 0; }

void set_path(int k, const std::string& folder) {
  tes::allgpf.path[static_cast<std::size_t>(k - 1)] = folder;
  tes::allgpf.path_len[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(folder.size());
}

class Openan : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    make_file("drives/c/tessaro/w3/d1/plann", "plan");
    make_dir("drives/c/tessaro/p1w");
    set_path(2, "C:\\TESSARO\\W3\\D1\\");
    set_path(6, "\\tessaro\\p1w\\");
    ostrel::set_message_presenter([this](std::string_view, std::string_view text, ostrel::BoxIcon) {
      shown_.emplace_back(text);
    });
  }
  void TearDown() override {
    rt::close_all();
    ostrel::set_message_presenter({});
    HomeFixture::TearDown();
  }
  int slot(int i) const { return tes::comfilgr.path_slot[static_cast<std::size_t>(i - 1)]; }
  std::vector<std::string> shown_;
};

TEST_F(Openan, MissingOldFileWithMinusOneIsQuiet) {
  std::int32_t st = -1;
  tes::Openan(20, st, 5, "FEHLT", tes::kOpenOld, 1, 2, 0, slot(2));
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(shown_.empty());
  EXPECT_FALSE(rt::is_open(20));
}

TEST_F(Openan, MissingOldFileWithoutMinusOneEndsTheProgram) {
  ostrel::set_message_presenter({});  // the message goes to stderr in the child
  std::int32_t st = 0;
  EXPECT_EXIT(tes::Openan(20, st, 5, "FEHLT", tes::kOpenOld, 1, 2, 0, slot(2)), ended_with_failure,
              "Fehler beim .*ffnen der Datei C:.TESSARO.W3.D1.FEHLT: Datei nicht gefunden\n");
}

TEST_F(Openan, ExistenceTestOpensNothing) {
  std::int32_t st = 0;
  tes::Openan(21, st, 5, "PLANN", tes::kOpenExists, 2, 1, 400, slot(2));
  EXPECT_EQ(st, 1);
  EXPECT_FALSE(rt::is_open(21));
  tes::Openan(21, st, 5, "NICHT", tes::kOpenExists, 2, 1, 400, slot(2));
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(rt::is_open(21));
  EXPECT_FALSE(fs::exists(home_ / "drives/c/tessaro/w3/d1/NICHT"));
  st = 0;
  tes::Openan(21, st, 5, "PLANN", tes::kOpenExists, 2, 1, 400, 0);
  EXPECT_EQ(st, 0) << "slot 0 looks in the working folder";
}

TEST_F(Openan, UnknownCreatesAMissingFileAsNamed) {
  std::int32_t st = 7;
  tes::Openan(22, st, 7, "steuern", tes::kOpenUnknown, 1, 2, 0, slot(2));
  EXPECT_EQ(st, 0);
  ASSERT_TRUE(rt::is_open(22));
  EXPECT_EQ(rt::unit_path(22), (home_ / "drives/c/tessaro/w3/d1/steuern").string());
  tes::Closan(22, st);
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(rt::is_open(22));
  EXPECT_TRUE(fs::exists(home_ / "drives/c/tessaro/w3/d1/steuern"));
  tes::Closa3(22, st, 0);
  EXPECT_EQ(st, 0) << "closing a closed unit is harmless";
}

TEST_F(Openan, NewOnAnExistingFileFails) {
  ostrel::set_message_presenter({});
  std::int32_t st = 0;
  EXPECT_EXIT(tes::Openan(23, st, 5, "PLANN", tes::kOpenNew, 2, 1, 400, slot(2)), ended_with_failure,
              "C:.TESSARO.W3.D1.PLANN");
}

TEST_F(Openan, SlotTwoOpensTheProjectFile) {
  std::int32_t st = 0;
  tes::Openan(55, st, 5, "PLANN", tes::kOpenOld, 2, 1, 400, slot(2));
  EXPECT_EQ(st, 0);
  ASSERT_TRUE(rt::is_open(55));
  EXPECT_EQ(rt::unit_path(55), (home_ / "drives/c/tessaro/w3/d1/plann").string());
  // Slot 0 takes the name in the working folder.
  fs::current_path(home_ / "drives/c/tessaro/p1w");
  tes::Openan(56, st, 10, "bconf     ", tes::kOpenUnknown, 1, 2, 0, 0);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(rt::unit_path(56), (home_ / "drives/c/tessaro/p1w/bconf").string());
  // Only the passed length of the name counts.
  tes::Openan(57, st, 5, "PLANNXYZ", tes::kOpenOld, 2, 1, 400, slot(2));
  EXPECT_EQ(rt::unit_path(57), (home_ / "drives/c/tessaro/w3/d1/plann").string());
}

TEST_F(Openan, DeleteByPatternRemovesExactlyThePositionsFiles) {
  for (const char* n : {"dat0027.000", "dat0027.003", "DAT0027.101", "dat0028.003", "dat00270.000"}) {
    make_file(fs::path("drives/c/tessaro/w3/d1") / n);
  }
  make_file("drives/c/tessaro/w3/dat0027.001");
  std::int32_t st = 5;
  tes::Openan(7, st, 9, "dat0027.*", tes::kOpenDelete, 1, 2, 0, slot(2));
  EXPECT_EQ(st, 5) << "the status stays as passed";
  EXPECT_FALSE(fs::exists(home_ / "drives/c/tessaro/w3/d1/dat0027.000"));
  EXPECT_FALSE(fs::exists(home_ / "drives/c/tessaro/w3/d1/dat0027.003"));
  EXPECT_FALSE(fs::exists(home_ / "drives/c/tessaro/w3/d1/DAT0027.101"));
  EXPECT_TRUE(fs::exists(home_ / "drives/c/tessaro/w3/d1/dat0028.003"));
  EXPECT_TRUE(fs::exists(home_ / "drives/c/tessaro/w3/d1/dat00270.000"));
  EXPECT_TRUE(fs::exists(home_ / "drives/c/tessaro/w3/dat0027.001"));
  EXPECT_TRUE(fs::exists(home_ / "drives/c/tessaro/w3/d1/plann"));
  // A name reaching into another folder deletes only there, never above the drive.
  tes::Openan(7, st, 13, "..\\dat0027.?0", tes::kOpenDelete, 1, 2, 0, slot(2));
  EXPECT_TRUE(fs::exists(home_ / "drives/c/tessaro/w3/dat0027.001"));
  tes::Openan(7, st, 14, "..\\dat0027.001", tes::kOpenDelete, 1, 2, 0, slot(2));
  EXPECT_FALSE(fs::exists(home_ / "drives/c/tessaro/w3/dat0027.001"));
  tes::Openan(7, st, 8, "fehlt.*", tes::kOpenDelete, 1, 2, 0, slot(2));
  EXPECT_EQ(st, 5);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(Openan, TooLongPathIsRefusedNotCut) {
  ostrel::set_message_presenter({});
  set_path(3, "C:\\TESSARO\\W3\\D1\\" + std::string(50, 'A') + "\\");
  std::int32_t st = 0;
  EXPECT_EXIT(tes::Openan(24, st, 5, "PLANN", tes::kOpenUnknown, 1, 2, 0, slot(3)), ended_with_failure,
              "Ung.*ltiger Dateiname");
  // A name of exactly 70 characters is fine.
  const std::string name(70 - 17, 'b');
  tes::Openan(24, st, static_cast<std::int32_t>(name.size()), name, tes::kOpenUnknown, 1, 2, 0, slot(2));
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(fs::exists(home_ / "drives/c/tessaro/w3/d1" / name));
}

TEST_F(Openan, MissingDriveGoesThroughTheFailurePath) {
  ostrel::set_message_presenter({});
  std::int32_t st = 0;
  EXPECT_EXIT(tes::Openan(25, st, 7, "D:\\DATA", tes::kOpenUnknown, 1, 2, 0, 0), ended_with_failure,
              "D:.DATA: Laufwerk nicht bereit .E/A-Status 21.");
  st = -1;
  tes::Openan(25, st, 7, "D:\\DATA", tes::kOpenOld, 1, 2, 0, 0);
  EXPECT_EQ(st, 1);
}

TEST_F(Openan, HeldControlFileGivesTheBusyStatus) {
  make_file("drives/c/tessaro/w3/d1/LPOSN", "1\n");
  std::int32_t st = 0;
  tes::Openan(30, st, 5, "LPOSN", tes::kOpenUnknown, 1, 2, 0, slot(2));
  ASSERT_EQ(st, 0);
  std::int32_t st2 = 0;
  tes::Openan(31, st2, 5, "LPOSN", tes::kOpenUnknown, 1, 2, 0, slot(2));
  EXPECT_EQ(st2, tes::kOpenBusy);
  EXPECT_TRUE(shown_.empty());
  tes::Closan(30, st);
  tes::Openan(31, st2, 5, "LPOSN", tes::kOpenUnknown, 1, 2, 0, slot(2));
  EXPECT_EQ(st2, 0);
}

// The box names the file as the user finds it, with the drive, and says in words why the
// system refused it.
TEST_F(Openan, RefusedOpensNameTheFileAndTheReason) {
  ostrel::set_message_presenter({});
  make_file("drives/c/tessaro/p1w/versv", "");
  fs::current_path(home_ / "drives/c/tessaro/p1w");
  set_path(1, "\\TESSARO\\P1W\\");
  const struct {
    const char* name;
    std::int32_t code, slot;
    const char* shown;
  } cases[] = {
      // A file where a folder of the path is wanted.
      {"PLANN\\X", tes::kOpenUnknown, 2, "C:.TESSARO.W3.D1.PLANN.X: Ordner nicht gefunden .E/A-Status 11.\n"},
      // A folder of the path table without its drive, and a name in the working folder.
      {"fehlt", tes::kOpenOld, 1, "C:.tessaro.p1w.fehlt: Datei nicht gefunden\n"},
      {"FEHLT", tes::kOpenOld, 0, "C:.tessaro.p1w.FEHLT: Datei nicht gefunden\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t st = 0;
    const std::string name = c.name;
    EXPECT_EXIT(tes::Openan(27, st, static_cast<std::int32_t>(name.size()), name, c.code, 1, 2, 0, c.slot),
                ended_with_failure, c.shown);
  }
}

TEST(OpenErrorText, ReasonFromTheSystemElseFromTheStatus) {
  const struct {
    int iostatus, os_error;
    const char* text;
  } cases[] = {
      {0, 0, "Datei nicht gefunden"},  // the existence test: no status shown
      {rt::IOS_OPEN, ENOSPC, "Datentr\x84ger voll (E/A-Status 11)"},
      {rt::IOS_OPEN, EACCES, "Zugriff verweigert (E/A-Status 11)"},
      {rt::IOS_OPEN, EROFS, "Datentr\x84ger schreibgesch\x81tzt (E/A-Status 11)"},
      {rt::IOS_EXISTS, EEXIST, "Datei bereits vorhanden (E/A-Status 8)"},
      {rt::IOS_BUSY, 0, "Datei wird von einem anderen Programm benutzt (E/A-Status 12)"},
      {rt::IOS_OPEN, 9999, "Betriebssystemfehler 9999 (E/A-Status 11)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ostrel::open_error_text(std::string("C:\\A\\B", 6) + '\0' + "rest", c.iostatus, c.os_error),
              std::string("Fehler beim \x99" "ffnen der Datei C:\\A\\B: ") + c.text);
  }
}

TEST_F(Openan, AccessOutsideTheKindsOpensNothing) {
  std::int32_t st = 3;
  tes::Openan(26, st, 5, "PLANN", tes::kOpenOld, 2, 4, 0, slot(2));
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(rt::is_open(26));
}

TEST(Posnsr, NamesThePositionsDataFiles) {
  const struct {
    std::int32_t pos, file;
    const char* name;
  } cases[] = {{27, 3, "dat0027.003   "}, {1234, 101, "dat1234.101   "}, {1, 0, "dat0001.000   "}};
  for (const auto& c : cases) {
    rt::Chars<14> name("##############");
    tes::Posnsr(c.pos, c.file, name.ref());
    EXPECT_EQ(name.str(), c.name);
  }
}

}  // namespace
