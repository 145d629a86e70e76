// The plan files the position selection finds: drives, projects, the plan-file path and
// the footing positions of one plan file.
#include <array>
#include <string>

#include "ausw_fixture.h"

namespace ausw_test {
namespace {

using Files = AuswTest;

TEST_F(Files, ProjectsNineAndTenNameTheirPlanFilesWithOneAndTwoDigits) {
  plan('D', 9, {});
  plan('D', 10, {});
  for (int n : {9, 10}) EXPECT_TRUE(tes::Auswex('D', n)) << n;
  EXPECT_FALSE(tes::Auswex('D', 11));
  EXPECT_FALSE(tes::Auswex('E', 9));  // no such drive
}

TEST_F(Files, DrivesCountWithAPlanFileInOneOfTheProjectsOneToThirty) {
  plan('D', 30, {});  // the last project probed
  plan('E', 31, {});  // past the probed projects: E is not listed
  plan('G', 1, {});
  plan('G', 2, {});   // listed once
  std::filesystem::create_directories(project_dir('F', 5) / "d1");  // a folder without plan file
  plan('Z', 12, {});
  std::array<char, tes::kAuswDrives> letters{};
  std::int32_t count = -1;
  tes::Auswlw(count, letters);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::string(letters.data(), 3), "DGZ");
}

TEST_F(Files, NoDriveWithPlanFilesGivesNone) {
  std::array<char, tes::kAuswDrives> letters{};
  std::int32_t count = -1;
  tes::Auswlw(count, letters);
  EXPECT_EQ(count, 0);
}

TEST_F(Files, ProjectsOfADriveAreThoseWithAPlanFileWithTheirNames) {
  plan('D', 3, {});
  project_name('D', 3, "Wohnhaus Lindenstraße");
  plan('D', 10, {});  // no name file
  plan('D', 50, {});
  project_name('D', 50, "Halle");
  plan('D', 51, {});  // past the listed projects
  project_name('D', 7, "ohne Plan");  // a project folder without plan file
  std::array<std::uint8_t, tes::kAuswProjects> numbers{};
  std::array<rt::Chars<37>, tes::kAuswProjects> names;
  std::int32_t count = -1;
  tes::Auswpr('D', numbers, count, names);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(numbers[0], 3);
  EXPECT_EQ(numbers[1], 10);
  EXPECT_EQ(numbers[2], 50);
  EXPECT_EQ(names[0].trimmed(), rt::utf8_to_cp850("Wohnhaus Lindenstraße"));
  EXPECT_EQ(names[1].trimmed(), "unbekannt");
  EXPECT_EQ(names[2].trimmed(), "Halle");
}

TEST_F(Files, TheListTakesTheFootingPositionsWithRecordAndKeyDigit) {
  plan('D', 4, {{"  1", "FUND1", "F.105"},
                {"  1", "STUETZE", "F.086"},
                {"  0", "FUND2", "F.105"},
                {"", "", ""},
                {"AB3", "WAND", "F.105"},
                {"  1", "F.10", "F.10"}});
  std::array<rt::Chars<16>, tes::kAuswListMax> names;
  std::array<std::int16_t, tes::kAuswListMax> records{};
  std::array<std::int32_t, tes::kAuswListMax> digits{};
  std::int32_t count = -1;
  tes::Auswls('D', 4, names, records, digits, count, tes::kAuswListMax);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(names[0].trimmed(), "FUND1");
  EXPECT_EQ(names[1].trimmed(), "FUND2");
  EXPECT_EQ(names[2].trimmed(), "WAND");
  EXPECT_EQ(records[0], 1);
  EXPECT_EQ(records[1], 3);
  EXPECT_EQ(records[2], 5);
  EXPECT_EQ(digits[0], 1);
  EXPECT_EQ(digits[1], 0);
  EXPECT_EQ(digits[2], 3);
}

TEST_F(Files, TheListEndsAtTheLimitAtTheFilesLastRecordAndAtItsArrays) {
  // Four footing records and part of a fifth.
  plan('D', 4, {{"  1", "A", "F.105"}, {"  1", "B", "F.105"}, {"  1", "C", "F.105"}, {"  1", "D", "F.105"}}, 370);
  struct Case {
    std::int32_t limit;
    std::size_t room;
    std::int32_t count;
  } cases[] = {
      {200, 200, 4},  // only the records the file holds
      {2, 200, 2},    // the limit
      {200, 3, 3},    // no entry past the arrays
      {0, 200, 0},
  };
  for (const Case& c : cases) {
    std::array<rt::Chars<16>, tes::kAuswListMax> names;
    std::array<std::int16_t, tes::kAuswListMax> records{};
    std::array<std::int32_t, tes::kAuswListMax> digits{};
    std::int32_t count = -1;
    tes::Auswls('D', 4, std::span(names).first(c.room), std::span(records).first(c.room),
                std::span(digits).first(c.room), count, c.limit);
    EXPECT_EQ(count, c.count) << c.limit << " " << c.room;
    EXPECT_EQ(records[static_cast<std::size_t>(std::max(c.count, 1) - 1)], c.count == 0 ? 0 : c.count);
    EXPECT_TRUE(names[static_cast<std::size_t>(c.count)].trimmed().empty());
  }
}

}  // namespace
}  // namespace ausw_test
