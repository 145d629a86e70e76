// The installer's step "text catalogue": the compiled files in the program folder, a
// second run that changes nothing, and a broken source that installs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue_source.h"
#include "setup_run.h"

namespace {

namespace fs = std::filesystem;

using setup_test::run;
using setup_test::slurp;

using SetupCatalogue = setup_test::TempHome<::testing::Test>;

TEST_F(SetupCatalogue, InstallsTheCompiledFilesAndASecondRunChangesNoByte) {
  ASSERT_EQ(run("--home '" + home_.string() + "'").status, 0);
  std::string count, texts, error;
  // The expected bytes are compiled in the test from the same source folder, so a change to the
  // catalogue text needs no change here.
  ASSERT_TRUE(mkcat::catalogue_bytes(TES_DATA_DIR "/catalogue/aqvo.txt", count, texts, error)) << error;
  const fs::path folder = home_ / "drives/c/TESSARO/P1W";
  EXPECT_EQ(slurp(folder / "aqvo.sqn"), count);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole text file.
  EXPECT_TRUE(slurp(folder / "aqvo.rnn") == texts);
  // The times are taken before the second run, because rewriting identical bytes would pass the
  // content checks and show only in the time.
  const auto sqn_time = fs::last_write_time(folder / "aqvo.sqn");
  const auto rnn_time = fs::last_write_time(folder / "aqvo.rnn");

  const setup_test::RunResult again = run("--home '" + home_.string() + "'");
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(again.out.find("aqvo"), std::string::npos) << again.out;
  EXPECT_EQ(slurp(folder / "aqvo.sqn"), count);
  EXPECT_TRUE(slurp(folder / "aqvo.rnn") == texts);
  EXPECT_EQ(fs::last_write_time(folder / "aqvo.sqn"), sqn_time);
  EXPECT_EQ(fs::last_write_time(folder / "aqvo.rnn"), rnn_time);
}

// Installs a good catalogue first, so that the failing run has files it could damage.
TEST_F(SetupCatalogue, ABrokenSourceStopsTheStepWithFileAndLineAndKeepsTheInstalledFiles) {
  ASSERT_EQ(run("--home '" + home_.string() + "'").status, 0);
  const fs::path folder = home_ / "drives/c/TESSARO/P1W";
  const std::string count = slurp(folder / "aqvo.sqn"), texts = slurp(folder / "aqvo.rnn");

  const fs::path data = root_ / "data";
  // The source is broken in a copy below root_; the shipped data folder stays untouched for the
  // other tests.
  fs::copy(TES_DATA_DIR, data, fs::copy_options::recursive);
  { std::ofstream(data / "catalogue/aqvo.txt", std::ios::binary | std::ios::app) << "# Neu\n2 \"doppelt\"\n"; }
  const std::string source = slurp(data / "catalogue/aqvo.txt");
  // The appended entry ends the file with a line feed, so the number of line feeds is that entry's
  // line number.
  const int line = static_cast<int>(std::count(source.begin(), source.end(), '\n'));

  const setup_test::RunResult r = run("--home '" + home_.string() + "' --data '" + data.string() + "'");
  EXPECT_NE(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("aqvo.txt:" + std::to_string(line) + ": text number 2 is already given"), std::string::npos)
      << r.out;
  EXPECT_TRUE(slurp(folder / "aqvo.sqn") == count);
  EXPECT_TRUE(slurp(folder / "aqvo.rnn") == texts);
}

}  // namespace
