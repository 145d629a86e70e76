// Next actions: what is started, with which arguments, and how the program ends.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/project/chaina.h"
#include "incl/comdru.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/chain.h"
#include "p1_fixture.h"
#include "sys/process.h"

namespace {

namespace fs = std::filesystem;
using p1test::read_file;
using p1test::write_file;
using Argv = std::vector<std::string>;

class Chain : public p1test::Install {
 protected:
  void SetUp() override {
    Install::SetUp();
    // pronamew record 22 for F.086: file name, short name, title.
    std::string names(58 * 22, ' ');
    names.replace(58 * 21, 12, "ZLT1_1.EXE  ");
    names.replace(58 * 21 + 12, 12, "ZLT1        ");
    names.replace(58 * 21 + 24, 30, "Zeltdach                      ");
    write_file(p1w() / "pronamew", names);
    write_file(drive() / "TESSARO" / "cpr00000.000",
               "$NAME:             Erstes Projekt\r\n$PFAD:             W7\\\r\n"
               "$NAME:             Alter Name\r\n$NAME:             Mein Projekt\r\n$PFAD:             W1\\\r\n");
    tes::commal.prog_code = "F.086";
    tes::compos.pos_name = "POS1";
    tes::compos.direct_mode = false;
    tes::tes_mqw.print_run = false;
    tes::comdru.prt_table[2] = 0;
    ostrel::clear_mdi_answer();
  }
  std::int32_t chain(const char* next) {
    rt::Chars<30> t(next);
    return tes::Chaina(t);
  }
  bool logged(std::string_view what) const {
    for (const auto& n : ostrel::notifications())
      if (n.find(what) != std::string::npos) return true;
    return false;
  }
};

TEST_F(Chain, ViewerArguments) {
  struct Case {
    const char* next;
    int run_mode;
    bool direct_print;
    Argv argv;
  } cases[] = {
      {"AUSG.EXE", 0, false, {"Lexor32", "/p", "/s", "ZLT1", "/prj", "C:\\Mein Projekt", "/pos", "POS1"}},
      {"AUSG", 1, false, {"Lexor32", "/s", "ZLT1", "/prj", "C:\\Mein Projekt", "/pos", "POS1"}},
      {"AUSGQW", 1, false, {"Lexor32", "/s", "ZLT1", "/prj", "c:\\tessaro", "/pos", "druck.lst"}},
      {"AUSG", 0, true, {"Lexor32", "/p", "/prj", "C:\\Mein Projekt", "/pos", "POS1"}},
      {"AUSG", 1, true, {"Lexor32", "/prj", "C:\\Mein Projekt", "/pos", "POS1"}},
  };
  for (const Case& c : cases) {
    spawned.clear();
    ostrel::clear_notifications();
    tes::compos.pos_name = "POS1";
    tes::comdru.prt_table[2] = c.run_mode;
    tes::compos.direct_mode = c.direct_print;
    tes::tes_mqw.print_run = c.direct_print;
    EXPECT_EQ(chain(c.next), 0) << c.next;
    ASSERT_EQ(spawned.size(), 1u) << c.next;
    EXPECT_EQ(spawned[0], c.argv) << c.next;
    EXPECT_EQ(logged("Run_MDI_Window"), c.run_mode != 0) << c.next;
  }
}

TEST_F(Chain, TheManagerWindowGetsTheListingPath) {
  tes::comdru.prt_table[2] = 1;
  ostrel::set_mdi_answer(1);
  EXPECT_EQ(chain("AUSG"), 0);
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(logged("Run_MDI_Window\tC:\\Mein Projekt\\POS1\t1"));
  ostrel::clear_notifications();
  EXPECT_EQ(chain("AUSGQW"), 0);
  EXPECT_TRUE(logged("Run_MDI_Window\tdruck.lst\t1"));
}

TEST_F(Chain, ThePositionNameReachesTheViewerInTheWindowsCodePage) {
  tes::compos.pos_name = "P\x94S";  // o-umlaut in code page 850
  EXPECT_EQ(chain("AUSG"), 0);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].back(), "P\xF6S");
  EXPECT_EQ(tes::compos.pos_name, "P\xF6S");
}

TEST_F(Chain, APositionNameThatIsNoFileNameIsRefused) {
  for (const char* name : {"A\\B", "..", "C:X", "a/b"}) {
    spawned.clear();
    ostrel::clear_notifications();
    tes::compos.pos_name = name;
    EXPECT_NE(chain("AUSG"), 0) << name;
    EXPECT_TRUE(spawned.empty()) << name;
    EXPECT_TRUE(logged("box")) << name;
  }
}

TEST_F(Chain, ManagerAndNextPrograms) {
  struct Case {
    const char* next;
    Argv argv;
  } cases[] = {
      {"BIBV", {"KZMAN", "/s", "ZLT1"}},
      {"STAPEL", {"STAPEL"}},
      {"ZLT1_2.EXE", {"ZLT1_2"}},
      {"zlt1_2", {"ZLT1_2"}},
  };
  for (const Case& c : cases) {
    spawned.clear();
    EXPECT_EQ(chain(c.next), 0) << c.next;
    ASSERT_EQ(spawned.size(), 1u) << c.next;
    EXPECT_EQ(spawned[0], c.argv) << c.next;
  }
}

TEST_F(Chain, UnsafeOrUnknownNamesStartNothing) {
  for (const char* next : {"..\\x", "a b", "C:\\x.exe", "NOSUCH"}) {
    spawned.clear();
    ostrel::clear_notifications();
    EXPECT_NE(chain(next), 0) << next;
    EXPECT_TRUE(spawned.empty()) << next;
    EXPECT_TRUE(logged("box")) << next;
  }
}

// Program table entries pad a name to eight characters before ".EXE"; the blanks there go,
// blanks anywhere else keep the name from being started.
TEST_F(Chain, BlanksBeforeTheExtensionAreDropped) {
  write_file(bin() / "ZLT2_2", "#!/bin/sh\nexit 0\n");
  fs::permissions(bin() / "ZLT2_2", fs::perms::owner_all);
  struct Case {
    const char* next;
    const char* bare;  // empty: refused
  } cases[] = {
      {"ZLT2_2  .EXE", "ZLT2_2"},  // as the multi-part program's table stores it
      {"zlt2_2  .exe", "zlt2_2"},  // the extension in any case
      {"ZLT2_2.EXE", "ZLT2_2"},
      {"STAPEL  .EXE", "STAPEL"},
      {"STAPEL", "STAPEL"},
      {" ZLT2_2 .EXE  ", "ZLT2_2"},  // leading and trailing blanks are trimmed first
      {"ZLT2 _2.EXE", ""},           // a blank inside the name
      {"ZLT2_2  X.EXE", ""},         // not just before the extension
      {"ZLT2_2  ", "ZLT2_2"},
      {"ZLT2_2  .COM", ""},          // only ".EXE" is dropped
      {"    .EXE", ""},              // nothing but the extension
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tes::bare_program_name(c.next), c.bare) << c.next;
    spawned.clear();
    ostrel::clear_notifications();
    const bool refused = std::string_view(c.bare).empty();
    EXPECT_EQ(chain(c.next) != 0, refused) << c.next;
    if (refused) {
      EXPECT_TRUE(spawned.empty()) << c.next;
      EXPECT_TRUE(logged("box")) << c.next;
    } else {
      std::string upper = c.bare;
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      ASSERT_EQ(spawned.size(), 1u) << c.next;
      EXPECT_EQ(spawned[0], Argv{upper}) << c.next;
    }
    // Chai30 ends the program: 0 when the next program was started, 1 when it was refused.
    EXPECT_EXIT(
        {
          rt::Chars<30> t(c.next);
          tes::Chai30(t);
        },
        ::testing::ExitedWithCode(refused ? 1 : 0), "")
        << c.next;
  }
}

TEST_F(Chain, EndActionsEndTheProcess) {
  const std::string log = (home_ / "spawn.log").string();
  const std::string notes = (home_ / "ostrel.log").string();
  for (const char* next : {"START", "ENDE", ""}) {
    EXPECT_EXIT(
        {
          sys::set_spawn_recorder({});
          setenv("TES_SPAWN_LOG", log.c_str(), 1);
          setenv("TES_OSTREL_LOG", notes.c_str(), 1);
          rt::Chars<30> t(next);
          tes::Chai30(t);
        },
        ::testing::ExitedWithCode(0), "")
        << next;
    EXPECT_FALSE(fs::exists(log)) << next;
    EXPECT_NE(read_file(notes).find("SetForeground_TessaroKZManager"), std::string::npos) << next;
    fs::remove(notes);
  }
  EXPECT_EXIT(
      {
        rt::Chars<30> t("a b");
        tes::Chai30(t);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(
      {
        rt::Chars<30> t("STAPEL");
        tes::Chai30(t, 1);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(Chain, AMissingProgramNameFileEndsTheProgram) {
  fs::remove(p1w() / "pronamew");
  EXPECT_EXIT(chain("BIBV"), ::testing::ExitedWithCode(1), "pronamew");
}

TEST_F(Chain, ACodeWithoutAProgramNumberStartsNothing) {
  tes::commal.prog_code = "F.0X6";
  EXPECT_NE(chain("BIBV"), 0);
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(logged("box"));
}

TEST_F(Chain, DisplayFolderFromTheCatalogue) {
  rt::Chars<40> folder;
  std::int32_t len = 0;
  tes::Cprpfd(folder, len);
  EXPECT_EQ(folder.view().substr(0, static_cast<std::size_t>(len)), "C:\\Mein Projekt\\");
  EXPECT_EQ(len, 16);

  p1test::set_path(2, "C:\\TESSARO\\W12\\D1\\");
  tes::Cprpfd(folder, len);
  EXPECT_EQ(folder.view().substr(0, static_cast<std::size_t>(len)), "C:\\TESSARO\\W12\\D1\\");
  fs::remove(drive() / "TESSARO" / "cpr00000.000");
  p1test::set_path(2, "C:\\TESSARO\\W1\\D1\\");
  tes::Cprpfd(folder, len);
  EXPECT_EQ(folder.view().substr(0, static_cast<std::size_t>(len)), "C:\\TESSARO\\W1\\D1\\");
}

}  // namespace
