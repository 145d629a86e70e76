// tes-gwmodel as a program: the text form both ways and the damage options.
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "gw_fixtures.h"

namespace tes {
namespace {

// The status stays -1 when the shell could not be started or did not end normally. No test expects
// -1, so either case shows as a failure.
struct ToolRun {
  int status = -1;
  std::string out;
};

// Runs one shell command line and collects what it prints. The arguments are pasted in as they
// are, so callers put their own quotes round paths and round items such as HT(2,1), whose
// parentheses the shell would otherwise interpret. 2>&1 folds the error output into out, which
// lets the tests search it for messages.
ToolRun tool(const std::string& args) {
  ToolRun r;
  const std::string cmd = std::string("'") + TES_GWMODEL_TOOL + "' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = ::pclose(p);
  // pclose returns a wait status, not an exit code; WEXITSTATUS has a meaning only if WIFEXITED
  // holds.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class GwModelToolTest : public gwtest::TempDirTest {
 protected:
  // Returns void because ASSERT_EQ needs that. A failed write leaves only this helper, and the
  // test itself goes on.
  void put(const std::string& name, const std::string& text) { ASSERT_EQ(sys::replace_file(path(name), text), 0); }
};

TEST_F(GwModelToolTest, FullModelRoundTripsThroughTheTextForm) {
  GwModelBuilder full = gwtest::full_model();
  ASSERT_TRUE(full.write_arb1(path("a")).ok());
  ToolRun r = tool("dump '" + path("a") + "' '" + path("a.txt") + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  r = tool("write '" + path("a.txt") + "' '" + path("b") + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  // The model went from the binary file to text and back, so equal bytes mean the text form lost
  // nothing.
  EXPECT_EQ(gwtest::file_bytes(path("a")), gwtest::file_bytes(path("b")));
  // Without a second path dump prints the text, which arrives in out and is compared with the
  // builder's own text.
  r = tool("dump '" + path("b") + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, full.text());
  // The committed full file (a seed of the fuzz target) still reads as the full model.
  r = tool("dump '" + std::string(GW_MODEL_GOLDEN) + "/full.arb1'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, full.text());
}

TEST_F(GwModelToolTest, WritesTheSmallModelFromItsText) {
  put("small.txt", gwtest::small_model().text());
  const ToolRun r = tool("write '" + path("small.txt") + "' '" + path("small") + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(gwtest::file_bytes(path("small")), gwtest::file_bytes(std::string(GW_MODEL_GOLDEN) + "/small.arb1"));
}

// Each damage option gives the builder's damaged bytes.
TEST_F(GwModelToolTest, DamageOptionsMatchTheBuilder) {
  GwModelBuilder full = gwtest::full_model();
  full.model().NSECT = 3;
  put("m.txt", full.text());
  struct Case {
    std::string args;
    GwDamage damage;
  };
  // The damage fields stand in the order cut-after, cut-in-22, end byte and item settings; 0, -1,
  // false and {} mean not asked for. So "--cut-after 21 --end-byte" is {21, -1, true, {}}.
  const Case cases[] = {
      {"--cut-after 19", {19, -1, false, {}}},
      {"--cut-after 21 --end-byte", {21, -1, true, {}}},
      {"--cut-in-22 1", {0, 1, false, {}}},
      {"--set NB=51", {0, -1, false, {{"NB", "51"}}}},
      {"--set 'HT(2,1)=0x7FC00000' --set 'KCNT(7)=21'", {0, -1, false, {{"HT(2,1)", "0x7FC00000"}, {"KCNT(7)", "21"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun r = tool("write '" + path("m.txt") + "' '" + path("d") + "' " + c.args);
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::uint8_t> want;
    std::string error;
    // Each case damages its own copy, so nothing one case does to the builder reaches the next.
    GwModelBuilder b = full;
    ASSERT_TRUE(b.arb1_bytes(c.damage, want, error)) << error;
    EXPECT_EQ(gwtest::file_bytes(path("d")), want);
  }
}

TEST_F(GwModelToolTest, RefusesBadInputAndDamagedFiles) {
  put("m.txt", gwtest::small_model().text());
  struct Case {
    std::string args;
    int status;
    std::string shown;
  };
  // Exit status 1 stands for input that was refused or not found, 2 for a command line that gets
  // the usage text.
  const Case cases[] = {
      {"write '" + path("m.txt") + "' '" + path("x") + "' --set NOPE=1", 1, "no item NOPE"},
      {"write '" + path("m.txt") + "' '" + path("x") + "' --set NB=abc", 1, "not a value"},
      {"write '" + path("m.txt") + "' '" + path("x") + "' --cut-after 24", 2, "usage"},
      {"write '" + path("missing.txt") + "' '" + path("x") + "'", 1, "missing.txt"},
      {"dump '" + path("missing") + "'", 1, "missing"},
      {"frobnicate", 2, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun r = tool(c.args);
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
  }
  // The write cases above all name x as their output, so its absence shows that a refused write
  // leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(path("x")));
  // A text with an error names its line.
  put("bad.txt", "TITLE \"a\"\nLAYER \"Sand\" 10 zwei\n");
  ToolRun r = tool("write '" + path("bad.txt") + "' '" + path("x") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("line 2: not a number: zwei"), std::string::npos) << r.out;
  // A damaged file is refused by the reader, naming ARB1, the item and the value.
  ASSERT_EQ(tool("write '" + path("m.txt") + "' '" + path("d") + "' --set NSECT=11").status, 0);
  // The write before this accepted NSECT=11 with status 0; the refusal comes only when the file is
  // read.
  r = tool("dump '" + path("d") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("ARB1: NSECT = 11"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tes
