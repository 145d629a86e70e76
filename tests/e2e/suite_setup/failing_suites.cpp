// Suites whose set-up cannot be done, each in a way of its own: every test of such a suite
// must be reported as failed with the reason, never as skipped. Run by
// failing_suites.sh, which checks how each test ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "demo_installation.h"
#include "suite_setup.h"

namespace {

namespace fs = std::filesystem;

// Says that a test body ran, which it must not when its suite was not set up.
void body_ran(const char* test) { std::printf("body of %s ran\n", test); }

// The template folder cannot be made: its parent is no folder.
class NoTemplateFolder : public e2etest::DemoInstallation<NoTemplateFolder> {
 public:
  static void set_up_suite() { make_template("/bin/true", "../dev/null/PROG", {}); }
};

TEST_F(NoTemplateFolder, First) { body_ran("NoTemplateFolder.First"); }
TEST_F(NoTemplateFolder, Second) { body_ran("NoTemplateFolder.Second"); }

// The installer ends with a status other than 0 (this program is built with a false one).
class InstallerFails : public e2etest::DemoInstallation<InstallerFails> {
 public:
  static void set_up_suite() { make_template("/bin/true", "PROG", {}); }
};

TEST_F(InstallerFails, Runs) { body_ran("InstallerFails.Runs"); }

// A file system call of the suite's own steps throws.
class CopyThrows : public e2etest::SuiteFixture<CopyThrows> {
 public:
  static void set_up_suite() { fs::copy_file("/nonexistent/e2e_suite_setup_source", "/tmp/e2e_suite_setup_target"); }
};

TEST_F(CopyThrows, Runs) { body_ran("CopyThrows.Runs"); }

// A step checks with the test framework's own assertion.
class AssertionInSetUp : public e2etest::SuiteFixture<AssertionInSetUp> {
 public:
  static void set_up_suite() { ASSERT_EQ(1 + 1, 3) << "no installation on purpose"; }
};

TEST_F(AssertionInSetUp, Runs) { body_ran("AssertionInSetUp.Runs"); }

}  // namespace
