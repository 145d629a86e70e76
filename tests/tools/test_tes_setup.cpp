#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "call_counts.h"
#include "setup_run.h"
#include "sys/profile.h"

namespace {

namespace fs = std::filesystem;

using setup_test::run;
using setup_test::RunResult;
using setup_test::slurp;
using setup_test::snapshot;

using TesSetup = setup_test::TempHome<::testing::Test>;

TEST_F(TesSetup, DemoInstallationCreatesTheTree) {
  const RunResult r = run("--demo --home '" + home_.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  for (const char* p : {"windows/tessaro.ini", "windows/tesaroKZ.ini", "windows/helpsaro.ini",
                        "drives/c/TESSARO/P1W/helpsaro.ini", "drives/c/TESSARO/cpr00000.000",
                        "drives/c/TESSARO/W1/$.NAM"}) {
    EXPECT_TRUE(fs::is_regular_file(home_ / p)) << p;
    EXPECT_NE(r.out.find(std::string("created ") + p), std::string::npos) << p << "\n" << r.out;
  }
  EXPECT_TRUE(fs::is_directory(home_ / "drives/c/TESSARO/W1/D1"));
  EXPECT_EQ(slurp(home_ / "drives/c/TESSARO/W1/$.NAM"), "Demoprojekt\r\n");
  EXPECT_EQ(slurp(home_ / "drives/c/TESSARO/cpr00000.000"),
            "$NAME:             DEMO\r\n$PFAD:             W1\\\r\n");
  // The profile files read as the programs read them.
  ::setenv("TESSARO_HOME", home_.c_str(), 1);
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 2);
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "ypixels", 0), 600);
  EXPECT_EQ(sys::profile_string("tessaro.ini", "SVGAFont", "Font_32", "t'Terminal'h8w8b", 19), "t'Terminal'h18w10b");
  EXPECT_EQ(sys::profile_string("tessaro.ini", "ZRESFont", "Font_32", "", 19), "t'Terminal'h16w12b");
  EXPECT_EQ(sys::profile_string("tessaro.ini", "pfade", "helpRoot", "DeFaUlT", 256), "C:\\TESSARO\\P1W");
  EXPECT_EQ(sys::profile_string("tesaroKZ.ini", "Bueroname", "PrintVersionsBuchstabe", "", 79), "NEIN");
  EXPECT_EQ(sys::profile_string("C:\\TESSARO\\P1W\\helpsaro.ini", "F.111", "name", "vevo0000.hlp", 80),
            "vevo0111.hlp");
  ::unsetenv("TESSARO_HOME");
  EXPECT_EQ(slurp(home_ / "windows/tessaro.ini").substr(0, 17), "[Graphic]\r\nRes=2\r");
}

TEST_F(TesSetup, SecondRunChangesNothingAndKeepsUserData) {
  ASSERT_EQ(run("--demo --home '" + home_.string() + "'").status, 0);
  // A user renames the project, adds a file and changes a setting.
  { std::ofstream(home_ / "drives/c/TESSARO/W1/$.NAM", std::ios::binary) << "Mein Projekt\r\n"; }
  { std::ofstream(home_ / "drives/c/TESSARO/W1/D1/steuern", std::ios::binary) << "3\r\n"; }
  { std::ofstream(home_ / "windows/tessaro.ini", std::ios::binary) << "[Graphic]\r\nRes=0\r\n"; }
  const auto before = snapshot(home_);
  const std::string calls = (root_ / "calls").string();
  const RunResult again = run("--demo --home '" + home_.string() + "'", "TES_CALLS='" + calls + "'");
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(again.out.find("created"), std::string::npos) << again.out;
  EXPECT_EQ(again.out.find("updated"), std::string::npos) << again.out;
  EXPECT_EQ(snapshot(home_), before);
  // Nothing is written anew, not even in a scratch folder: no temporary file is put in
  // place and nothing is flushed.
  const std::map<std::string, int> made = e2etest::calls_of(calls, "tes-setup");
  ASSERT_FALSE(made.empty()) << slurp(calls);
  EXPECT_EQ(made.at("rename"), 0) << slurp(calls);
  EXPECT_EQ(made.at("fsync"), 0) << slurp(calls);
  EXPECT_EQ(made.at("mkstemp"), 0) << slurp(calls);
  EXPECT_EQ(slurp(home_ / "drives/c/TESSARO/W1/$.NAM"), "Mein Projekt\r\n");
}

TEST_F(TesSetup, WithoutDemoNoProjectAndDemoLaterAddsIt) {
  ASSERT_EQ(run("--home '" + home_.string() + "'").status, 0);
  EXPECT_FALSE(fs::exists(home_ / "drives/c/TESSARO/W1"));
  EXPECT_EQ(slurp(home_ / "drives/c/TESSARO/cpr00000.000"), "");
  const RunResult r = run("--demo --home '" + home_.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_directory(home_ / "drives/c/TESSARO/W1/D1"));
  EXPECT_EQ(slurp(home_ / "drives/c/TESSARO/cpr00000.000"),
            "$NAME:             DEMO\r\n$PFAD:             W1\\\r\n");
}

TEST_F(TesSetup, DataIsConvertedToCodePage850AndRefreshed) {
  const fs::path data = root_ / "data";
  fs::create_directories(data / "windows");
  fs::create_directories(data / "p1w/sub");
  { std::ofstream(data / "windows/tessaro.ini") << "[Graphic]\nRes=1\n"; }
  { std::ofstream(data / "p1w/hoKZ.msk") << "Größe\n#\n"; }
  { std::ofstream(data / "p1w/sub/ZGRA.DAT", std::ios::binary) << std::string("\x80\x00\xff", 3); }
  { std::ofstream(data / "p1w/bconf") << "zeile 1\n"; }
  // The stroke font is built from its source, which every data folder carries.
  fs::create_directories(data / "font");
  fs::copy_file(fs::path(TES_DATA_DIR) / "font/zgra.txt", data / "font/zgra.txt");
  // An existing folder of another case is used, not doubled.
  fs::create_directories(home_ / "drives/c/tessaro/p1w");
  const std::string args = "--home '" + home_.string() + "' --data '" + data.string() + "'";
  ASSERT_EQ(run(args).status, 0);
  EXPECT_FALSE(fs::exists(home_ / "drives/c/TESSARO"));
  EXPECT_EQ(slurp(home_ / "drives/c/tessaro/p1w/hoKZ.msk"), "Gr\x94\xe1" "e\r\n#\r\n");
  EXPECT_EQ(slurp(home_ / "drives/c/tessaro/p1w/sub/ZGRA.DAT"), std::string("\x80\x00\xff", 3));
  // Changed data is refreshed; a file the programs rewrite is kept.
  { std::ofstream(data / "p1w/hoKZ.msk") << "neu\n"; }
  { std::ofstream(data / "p1w/bconf") << "zeile 2\n"; }
  const RunResult r = run(args);
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("updated drives/c/tessaro/p1w/hoKZ.msk"), std::string::npos) << r.out;
  EXPECT_EQ(slurp(home_ / "drives/c/tessaro/p1w/hoKZ.msk"), "neu\r\n");
  EXPECT_EQ(slurp(home_ / "drives/c/tessaro/p1w/bconf"), "zeile 1\r\n");
}

TEST_F(TesSetup, BadArgumentsAndMissingDataFail) {
  EXPECT_EQ(run("--bogus").status, 2);
  EXPECT_EQ(run("--home '" + home_.string() + "' --data '" + (root_ / "none").string() + "'").status, 1);
  EXPECT_EQ(run("--help").status, 0);
}

// A folder the system refuses as the installation: a message naming it and the reason,
// status 1, and nothing written anywhere else (the working folder above all).
TEST_F(TesSetup, ARefusedInstallationFolderIsReportedNotAborted) {
  fs::create_directories(root_ / "cwd");
  fs::create_directories(root_ / "file");
  std::ofstream(root_ / "file" / "plain") << "x";
  const struct {
    fs::path home;
    const char* reason;
  } cases[] = {
      {root_ / std::string(300, 'a'), "Dateiname zu lang"},
      {root_ / "file" / "plain" / "T", "Ordner nicht gefunden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const RunResult r = run("--home '" + c.home.string() + "' --demo --data '" TES_DATA_DIR "'", "", root_ / "cwd");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Der Installationsordner " + c.home.string() + " kann nicht angelegt werden: " + c.reason),
              std::string::npos)
        << r.out;
  }
  EXPECT_TRUE(fs::is_empty(root_ / "cwd"));
}

}  // namespace
