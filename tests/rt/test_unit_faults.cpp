// A unit's writes and close under failing calls of the file seam: the failure comes back
// as a Status that names the file and the system's reason, and a file written through
// the atomic replacement keeps its old contents when the unit could not be written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "rt/chars.h"
#include "sys/files.h"
#include "sys/io.h"
#include "unit_fixture.h"

namespace {

using rt_test::slurp;
using rt_test::spit;
using sys::Call;

constexpr int kUnit = 31;

class UnitFaults : public rt_test::TempDir {};

// The lines a unit writes: a few (held in the buffer until the close) or many (written
// out while the unit writes).
enum class Size { Few, Many };

struct Row {
  const char* what;
  Size size;
  Call call;
  int nth;
  bool write_fails;  // a write reports it, not only the close
};

const Row kRows[] = {
    {"the lines go out at the close", Size::Few, Call::Write, 1, false},
    {"the close itself fails", Size::Few, Call::Close, 1, false},
    {"the buffer goes out while writing", Size::Many, Call::Write, 1, true},
    {"a later part of the file fails", Size::Many, Call::Write, 3, true},
    {"the close after many lines", Size::Many, Call::Close, 1, false},
};

TEST_F(UnitFaults, AFailingWriteOrCloseIsReportedAndKeepsTheOldFile) {
  const std::string target = path("PLANN");
  const std::string old = "die alte Planung\r\n";
  for (const Row& r : kRows) {
    for (const int error : {ENOSPC, EIO, EDQUOT}) {
      SCOPED_TRACE(std::string(r.what) + " " + sys::call_name(r.call) + ":" + std::to_string(r.nth) + " " +
                   std::strerror(error));
      spit(target, old);
      sys::FileReplacement rep(target);
      ASSERT_EQ(rep.error(), 0);
      ASSERT_TRUE(rt::open(kUnit, spec(rep.temp_path())).ok());
      rt::Status first_failed_write = rt::Status::good();
      {
        sys::FaultScope faults({{r.call, r.nth, error, false}});
        const int lines = r.size == Size::Few ? 3 : 4000;
        rt::Chars<80> line("Position 1 ... eine Zeile der neuen Planung");
        for (int i = 0; i < lines; ++i) {
          const rt::Item it[] = {rt::item(line)};
          const rt::Status s = rt::write(kUnit, "(A)", it);
          if (!s.ok() && first_failed_write.ok()) first_failed_write = s;
        }
        const rt::Status closed = rt::close(kUnit);
        EXPECT_EQ(sys::faults_fired(), 1);
        EXPECT_FALSE(closed.ok() && first_failed_write.ok());
        const rt::Status& reported = first_failed_write.ok() ? closed : first_failed_write;
        EXPECT_EQ(!first_failed_write.ok(), r.write_fails);
        EXPECT_EQ(reported.code, rt::IOS_WRITE);
        EXPECT_NE(reported.message.find(rep.temp_path()), std::string::npos) << reported.message;
        EXPECT_NE(reported.message.find(std::strerror(error)), std::string::npos) << reported.message;
        EXPECT_EQ(rt::last_system_error(), reported.message);  // for callers that keep only the code
        if (closed.ok()) {
          EXPECT_EQ(rep.commit(), 0);  // not reached: a unit that failed is not put in place
        }
      }
    }
    // The replacement ended without a commit: the old file as it was, nothing beside it.
    EXPECT_EQ(slurp(target), old);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++entries;
    EXPECT_EQ(entries, 1);
  }
}

TEST_F(UnitFaults, OpeningAndDeletingNameTheFileAndTheReason) {
  const std::string p = path("stapcom");
  spit(p, "1\r\n");
  {
    sys::FaultScope faults({{Call::Open, 1, EMFILE, false}});
    const rt::Status s = rt::open(kUnit, spec(p));
    EXPECT_EQ(s.code, rt::IOS_OPEN);
    EXPECT_NE(s.message.find(p), std::string::npos) << s.message;
    EXPECT_NE(s.message.find(std::strerror(EMFILE)), std::string::npos) << s.message;
  }
  ASSERT_TRUE(rt::open(kUnit, spec(p)).ok());
  {
    sys::FaultScope faults({{Call::Unlink, 1, EROFS, false}});
    const rt::Status s = rt::close(kUnit, true);
    EXPECT_EQ(s.code, rt::IOS_WRITE);
    EXPECT_NE(s.message.find(p), std::string::npos) << s.message;
    EXPECT_NE(s.message.find(std::strerror(EROFS)), std::string::npos) << s.message;
  }
  EXPECT_EQ(slurp(p), "1\r\n");
  EXPECT_FALSE(rt::is_open(kUnit));
}

}  // namespace
