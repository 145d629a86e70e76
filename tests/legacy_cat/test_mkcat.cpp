// The catalogue generator: compiled files byte by byte, and the sources it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue_source.h"
#include "home_fixture.h"

namespace {

namespace fs = std::filesystem;

// Each test works in its own folders below the fixture's home_, so the source path in a message
// can be predicted exactly.
class Generator : public testing_home::HomeFixture {
 protected:
  // Writes `source` as <home>/src/aqvo.txt and compiles it into <home>/out.
  bool build(const std::string& source, std::string& error) {
    make_file("src/aqvo.txt", source);
    make_dir("out");
    return mkcat::build_catalogue((home_ / "src/aqvo.txt").string(), (home_ / "out").string(), error);
  }
  // The order of directory entries is not fixed, so callers check only the count or that the
  // folder is empty.
  std::vector<std::string> out_files_in(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(home_ / folder)) names.push_back(e.path().filename().string());
    return names;
  }
  std::vector<std::string> out_files() const { return out_files_in("out"); }
};

// The entries stand out of order, with a comment, a blank line, an indented entry and a budget
// between them; none of that may show in the files.
TEST_F(Generator, ThreeEntriesGiveByteExactFiles) {
  std::string error;
  ASSERT_TRUE(build("# Kopf\n"
                    "5 <=10 \"H\xC3\xB6he\"\n"
                    "\n"
                    "  1 \"ja   \"\n"
                    "3 \"Sage \"\"nein\"\"\"\n",
                    error))
      << error;
  // The count is the highest text number, not the number of entries: three entries ending at 5
  // give 5, right-aligned in five columns.
  EXPECT_EQ(slurp(home_ / "out/aqvo.sqn"), "    5\r\n");
  const std::string rnn = slurp(home_ / "out/aqvo.rnn");
  // Five records of 80 bytes follow each other without line ends, and the gaps at 2 and 4 take up
  // full records.
  ASSERT_EQ(rnn.size(), 400u);
  // Text n starts at byte (n - 1) * 80, so record 3 starts at byte 160.
  auto record = [&](int n) { return rnn.substr(static_cast<std::size_t>(n - 1) * 80, 80); };
  // Records are filled with zero bytes and not blanks, which keeps the blanks that end "ja   "
  // distinguishable from the filling.
  auto padded = [](std::string t) {
    t.resize(80, '\0');
    return t;
  };
  EXPECT_EQ(record(1), padded("ja   "));  // trailing blanks are part of the text
  EXPECT_EQ(record(2), std::string(80, '\0'));
  // A doubled quote in the source stands for one quote in the text.
  EXPECT_EQ(record(3), padded("Sage \"nein\""));
  EXPECT_EQ(record(4), std::string(80, '\0'));
  // The explicit length 5 keeps the final zero byte in the expected string. The two UTF-8 bytes C3
  // B6 have become the single byte 94.
  EXPECT_EQ(record(5).substr(0, 5), std::string("\x48\x94\x68\x65\x00", 5));
  EXPECT_EQ(record(5), padded("H\x94he"));
}

// The accepted side of the rules: formats such as (I4) and (I10), and a "#" choice of 8 characters
// where 9 are allowed.
TEST_F(Generator, ACataloguePlaceholderAndChoiceWithinTheRules) {
  std::vector<mkcat::Entry> out;
  std::string error;
  ASSERT_TRUE(mkcat::compile("7 \"Element$(I4) liegt\"\n8 \"#12.5678\"\n9 \"a $(I10)\"\n10 \"\xC2\xA4\"\n", "q",
                             out, error))
      << error;
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].text, "Element$(I4) liegt");
  EXPECT_EQ(out[3].text, "\xCF");  // the currency sign of code page 850
}

// The file gives 2 before 1 and the list in memory 1 before 2; equal files show that the order of
// the source entries does not matter.
TEST_F(Generator, EntriesInMemoryMakeTheSameFiles) {
  std::string error;
  ASSERT_TRUE(build("2 \"zwei\"\n1 \"eins\"\n", error)) << error;
  make_dir("mem");
  ASSERT_TRUE(mkcat::write_catalogue({{1, "eins"}, {2, "zwei"}}, (home_ / "mem").string(), error)) << error;
  EXPECT_EQ(slurp(home_ / "mem/aqvo.sqn"), slurp(home_ / "out/aqvo.sqn"));
  EXPECT_EQ(slurp(home_ / "mem/aqvo.rnn"), slurp(home_ / "out/aqvo.rnn"));
}

// Every refusal names the file and the line and writes nothing, not even over an
// existing catalogue.
TEST_F(Generator, RefusalsNameFileAndLineAndWriteNothing) {
  struct Case {
    const char* why;
    std::string entry;  // the entry on line 3
    std::string message;
  };
  // Lengths are counted after conversion to code page 850. The choice "#12345.789" has 10
  // characters with its "#", one more than allowed.
  const std::vector<Case> cases = {
      {"number 0", "0 \"null\"", "outside 1 to 1400"},
      {"number 1401", "1401 \"zu hoch\"", "outside 1 to 1400"},
      {"a number given twice", "1 \"noch einmal\"", "already given in line 2"},
      {"81 bytes", "4 \"" + std::string(81, 'x') + "\"", "a record holds 80"},
      {"81 umlauts: one byte each in code page 850, 81 bytes",
       "4 \"" + [] { std::string s; for (int i = 0; i < 81; ++i) s += "\xC3\xBC"; return s; }() + "\"",
       "a record holds 80"},
      {"over its budget", "4 <=5 \"sechs!\"", "its budget is 5"},
      {"a character code page 850 lacks", "4 \"\xE2\x82\xAC\"", "no code page 850 form"},
      {"a no-break space becomes 0xFF", "4 \"a\xC2\xA0" "b\"", "0x00 or 0xFF"},
      {"a zero character", std::string("4 \"a") + '\0' + "b\"", "0x00 or 0xFF"},
      {"broken UTF-8", "4 \"\xC3\"", "no code page 850 form"},
      {"a \"$\" without a format", "4 \"Wert $ hier\"", "(Iw)"},
      {"a \"$\" with another format", "4 \"Wert $(F5.2)\"", "(Iw)"},
      {"a \"$\" whose format does not close", "4 \"Wert $(I4\"", "(Iw)"},
      {"a \"$\" whose format ends beyond 10 characters", "4 \"$(I00000004)\"", "(Iw)"},
      {"a second \"$\" without a format", "4 \"$(I3) und $\"", "(Iw)"},
      {"a numbered choice over 9 characters", "4 \"#12345.789\"", "at most 9"},
      {"no quotes", "4 text", "double quotes"},
      {"no closing quote", "4 \"offen", "closing double quote"},
      {"something after the text", "4 \"a\" b", "nothing may follow"},
      {"no number", "\"ohne\"", "starts with its text number"},
      {"a budget without a number", "4 <= \"x\"", "budget"},
  };
  // The old files hold "alt", so overwriting either of them would show in the comparison after
  // each case.
  make_dir("out");
  std::ofstream(home_ / "out/aqvo.sqn", std::ios::binary) << "alt";
  std::ofstream(home_ / "out/aqvo.rnn", std::ios::binary) << "alt";
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(build("# Kopf\n1 \"eins\"\n" + c.entry + "\n5 \"danach\"\n", error)) << c.why;
    const std::string where = (home_ / "src/aqvo.txt").string() + ":3: ";
    // Comparing the start of the message, and not searching in it, requires path and line to come
    // first.
    EXPECT_EQ(error.substr(0, where.size()), where) << c.why << ": " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.why << ": " << error;
    // Exactly two files also rules out a partial or temporary file left beside the old ones.
    EXPECT_EQ(out_files().size(), 2u) << c.why;
    EXPECT_EQ(slurp(home_ / "out/aqvo.sqn"), "alt") << c.why;
    EXPECT_EQ(slurp(home_ / "out/aqvo.rnn"), "alt") << c.why;
  }
}

TEST_F(Generator, AMissingSourceIsRefused) {
  std::string error;
  make_dir("out");
  EXPECT_FALSE(mkcat::build_catalogue((home_ / "fehlt.txt").string(), (home_ / "out").string(), error));
  EXPECT_NE(error.find("fehlt.txt"), std::string::npos) << error;
  EXPECT_TRUE(out_files().empty());
}

}  // namespace

namespace {

// Runs the generator as a separate program through the shell. Standard error is merged into the
// returned text, so messages can be checked whichever stream they use. Callers must quote paths in
// args themselves.
std::string run_tool(const std::string& args, int& status) {
  std::string out;
  FILE* p = ::popen(("'" TES_MKCAT_EXE "' " + args + " 2>&1").c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The output is read to its end first, so the tool cannot block on a full pipe while pclose
  // waits for it.
  const int st = ::pclose(p);
  // A tool ended by a signal gives -1, which matches none of the expected exit codes.
  status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

TEST_F(Generator, TheToolWritesTheFilesOrNamesTheLineAndFails) {
  make_file("src/aqvo.txt", "1 \"eins\"\n");
  make_dir("out");
  int status = -1;
  run_tool("'" + (home_ / "src/aqvo.txt").string() + "' '" + (home_ / "out").string() + "'", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp(home_ / "out/aqvo.sqn"), "    1\r\n");
  make_file("bad/aqvo.txt", "1 \"eins\"\n1 \"zwei\"\n");
  make_dir("bad_out");
  const std::string out =
      run_tool("'" + (home_ / "bad/aqvo.txt").string() + "' '" + (home_ / "bad_out").string() + "'", status);
  // The exit codes differ by cause: 1 for a refused source, 2 for a call without arguments.
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("aqvo.txt:2: text number 1 is already given in line 1"), std::string::npos) << out;
  EXPECT_TRUE(out_files_in("bad_out").empty());
  run_tool("", status);
  EXPECT_EQ(status, 2);
}

}  // namespace
