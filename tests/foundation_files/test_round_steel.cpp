// The round-steel lists: the installed files, the merge, the read faults and the fatal path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "foundation/frame/round_steel.h"
#include "foundation_fixture.h"
#include "framework/project/pfadx.h"
#include "framework/project/position_lock.h"
#include "incl/rund_new.h"
#include "rt/framing.h"

namespace {

using namespace fdtest;

// Follows round-steel lists from a framed file to the shared rund_new block. One half unwraps a
// single framed record, turns it into an image with list_image and back with list_record, and
// feeds list_image damaged copies. The other half puts files in place and calls qswlesen, which
// fills rund_new from QUERSCH1.DAT and appends the lists of QUERSCH2.DAT if that file is there. A
// fault in the second file costs just its own lists. A fault in the first ends the program, so
// those cases run in a child process.
std::vector<std::uint8_t> only_record(const std::vector<std::uint8_t>& file) {
  rt::framing::Reader r(file);
  std::vector<std::uint8_t> rec;
  EXPECT_TRUE(r.next(rec).ok());
  return rec;
}

class RoundSteel : public Scratch {};

TEST_F(RoundSteel, InstalledFilesRewriteByteIdenticalFromTheirImages) {
  const auto q1 = compiled("quersch1.txt");
  ASSERT_EQ(q1.size(), 3066u);
  auto image = std::make_unique<tes::RoundSteelFile1>();
  ASSERT_TRUE(tes::list_image<tes::kListSlots1>(only_record(q1), *image));
  rt::framing::Writer w;
  w.add(tes::list_record(*image));
  // Comparing the whole file also covers the bytes outside the used lists: list_record has to give
  // back unused slots as they were read.
  EXPECT_EQ(w.bytes(), q1);

  // List 1 exactly: 6 to 28 mm, areas and weights (d^2 x 6165.376 to three figures).
  EXPECT_EQ(image->count, 3);
  ASSERT_EQ(image->n(1), 9);
  const float d[9] = {6, 8, 10, 12, 14, 16, 20, 25, 28};
  const float a[9] = {0.28f, 0.50f, 0.79f, 1.13f, 1.54f, 2.01f, 3.14f, 4.91f, 6.16f};
  const float kg[9] = {0.222f, 0.395f, 0.617f, 0.888f, 1.21f, 1.58f, 2.47f, 3.85f, 4.83f};
  for (long j = 1; j <= 9; ++j) {
    EXPECT_EQ(image->value1(1, j), d[j - 1]);
    EXPECT_EQ(image->value2(1, j), a[j - 1]);
    EXPECT_EQ(image->value3(1, j), kg[j - 1]);
    const double w6165 = d[j - 1] * d[j - 1] * 1e-6 * 6165.376;
    // Rounding to three figures can move a weight by up to 0.5 %, so 0.6 % is allowed. For 6 mm:
    // 36e-6 x 6165.376 = 0.22196 against the listed 0.222.
    EXPECT_NEAR(image->value3(1, j), w6165, 0.006 * w6165);
  }
  EXPECT_EQ(image->n(2), 10);
  EXPECT_EQ(image->value1(2, 10), 32.0f);
  EXPECT_EQ(image->n(3), 7);
  EXPECT_EQ(image->value1(3, 1), 8.0f);
  EXPECT_EQ(image->value1(3, 7), 25.0f);
  EXPECT_EQ(image->barname(1, 1), "\x9D 6");  // "Ø 6" in code page 850

  const auto zst = compiled("zstasta.txt");
  ASSERT_EQ(zst.size(), 600u);
  std::vector<mkrund::SteelRecord> records;
  ASSERT_TRUE(mkrund::steel_records(std::string_view(reinterpret_cast<const char*>(zst.data()), zst.size()), records));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].names(1), "220/340");
  EXPECT_EQ(records[2].names(2), "");
  EXPECT_EQ(records[2].names(3), "420 S");
  EXPECT_EQ(records[2].names(4), "500 S");
  for (long k = 5; k <= 10; ++k) EXPECT_EQ(records[2].names(k), "");
  EXPECT_EQ(records[0].names(1), "");
  EXPECT_EQ(mkrund::steel_file(records), zst);

  // The second file of the tests: 96 slots, two lists.
  EXPECT_EQ(compiled("quersch2.txt").size(), 97898u);
}

TEST_F(RoundSteel, TheSecondFilesListsFollowAsFourAndFive) {
  install_lists();
  tes::qswlesen();
  EXPECT_EQ(tes::rund_new.L, 3);
  EXPECT_EQ(tes::rund_new.name1(4), "");
  write_bytes(p1w() / "QUERSCH2.DAT", compiled("quersch2.txt"));
  // The second call runs over the result of the first and must replace it, not add to it: 3 lists
  // from the first file plus 2 give 5, and slot s of the second file lands at 3 + s.
  tes::qswlesen();
  EXPECT_EQ(tes::rund_new.L, 5);
  EXPECT_EQ(tes::rund_new.name1(1), "Liste 1 (6-28)");
  EXPECT_EQ(tes::rund_new.name1(4), "Buero A (10-20)");
  EXPECT_EQ(tes::rund_new.name1(5), "Buero B (6-14)");
  EXPECT_EQ(tes::rund_new.n(4), 4);
  EXPECT_EQ(tes::rund_new.value1(4, 4), 20.0f);
  EXPECT_EQ(tes::rund_new.value2(5, 5), 1.54f);
  // Bars beyond n(k) stay blank and zero.
  EXPECT_EQ(tes::rund_new.value1(4, 5), 0.0f);
  EXPECT_EQ(tes::rund_new.barname(4, 5), "");
  // Covers both calls, so running without a second file is a normal state and raises no notice.
  EXPECT_TRUE(ostrel::notifications().empty());
}

TEST_F(RoundSteel, ACutSecondFileIsDroppedWithAWarning) {
  install_lists();
  const auto q2 = compiled("quersch2.txt");
  // 50000 of 97898 bytes break off inside the record, so the fault shows up while reading, after a
  // successful open.
  write_bytes(p1w() / "QUERSCH2.DAT", std::vector<std::uint8_t>(q2.begin(), q2.begin() + 50000));
  tes::qswlesen();
  EXPECT_EQ(tes::rund_new.L, 3);
  EXPECT_EQ(tes::rund_new.name1(4), "");
  EXPECT_EQ(tes::rund_new.n(4), 0);
  // The second file's own image is blanked too, so no half-read list stays behind in quersch2.
  EXPECT_EQ(tes::quersch2.name1(1), "");
  ASSERT_FALSE(ostrel::notifications().empty());
  EXPECT_NE(ostrel::notifications().front().find("Fehler (1-5) bei Dateilesen !"), std::string::npos);
  EXPECT_NE(ostrel::notifications().front().find("Fehler - Rundstahlliste"), std::string::npos);
  // The unit was closed: the next read opens it again.
  tes::qswlesen();
  EXPECT_EQ(tes::rund_new.L, 3);
}

TEST_F(RoundSteel, ReadFaults) {
  const auto good = only_record(compiled("quersch1.txt"));
  // Works on a fresh copy of the good record, so each patched case carries exactly one fault.
  const auto patch = [&](std::size_t offset, std::int32_t v) {
    std::vector<std::uint8_t> r = good;
    std::memcpy(r.data() + offset, &v, 4);
    return r;
  };
  const auto patch_real = [&](std::size_t offset, float v) {
    std::vector<std::uint8_t> r = good;
    std::memcpy(r.data() + offset, &v, 4);
    return r;
  };
  // Offsets for M = 3: value1 at 1548, value2 at 2028, n at 2988, the count at 3000; bar j
  // of slot s at index (j - 1) 3 + (s - 1).
  struct Case {
    const char* what;
    std::vector<std::uint8_t> record;
  };
  // The record length must match exactly; a surplus byte is refused just like a missing one.
  std::vector<std::uint8_t> shorter(good.begin(), good.end() - 1), longer = good;
  longer.push_back(0);
  // A list has room for (2028 - 1548) / 4 / 3 = 40 bars, so 41 is the first count too many. Bar 9
  // of list 1 is index 8 x 3 + 0 = 24. The falling case sets bar 2 of list 3, index 3 + 2 = 5, to
  // 4 mm, below that list's first bar of 8 mm.
  const Case cases[] = {
      {"one byte short", shorter},
      {"one byte long", longer},
      {"41 bars in list 2", patch(2988 + 4, 41)},
      {"list count 4", patch(3000, 4)},
      {"list count -1", patch(3000, -1)},
      {"diameter 0 of bar 1 of list 1", patch_real(1548, 0.0f)},
      {"area -0.5 of bar 9 of list 1", patch_real(2028 + 4 * 24, -0.5f)},
      {"falling diameters in list 3", patch_real(1548 + 4 * (3 * 1 + 2), 4.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto image = std::make_unique<tes::RoundSteelFile1>();
    // 77 is no possible count for three slots, so finding it again shows that a refused record did
    // not overwrite the count.
    image->count = 77;
    EXPECT_FALSE(tes::list_image<tes::kListSlots1>(c.record, *image));
    EXPECT_EQ(image->count, 77);  // untouched
  }
  // Slot bars beyond n(k) are not checked.
  auto image = std::make_unique<tes::RoundSteelFile1>();
  // Index 60 is bar 21 of list 1, which has 9 bars, so its negative diameter does not matter.
  EXPECT_TRUE(tes::list_image<tes::kListSlots1>(patch_real(1548 + 4 * (3 * 20), -1.0f), *image));
  // A fault in the second file drops it.
  install_lists();
  const auto q2 = only_record(compiled("quersch2.txt"));
  // Frame and length stay intact here, so it is the content check that refuses the file. Its sound
  // first list is dropped along with the bad one.
  std::vector<std::uint8_t> bad2 = q2;
  const float zero = 0.0f;
  std::memcpy(bad2.data() + 49536 + 4 * 1, &zero, 4);  // slot 2, bar 1
  rt::framing::Writer w;
  w.add(bad2);
  write_bytes(p1w() / "QUERSCH2.DAT", w.bytes());
  tes::qswlesen();
  EXPECT_EQ(tes::rund_new.L, 3);
  EXPECT_EQ(tes::rund_new.name1(4), "");
}

// The fatal path, in a child process that holds the lock of position 27: box, manager
// event, exit status 1, and the lock released by the program's end.
void expect_fatal(const fs::path& home, const std::string& text) {
  // Notices raised in the child are lost to this process, so they are passed on through a log file
  // named in the environment.
  const fs::path log = home / "ostrel.log";
  const std::string project = "C:\\TESSARO\\W1\\D1\\";
  ASSERT_EQ(sys::make_folders((home / "drives/c/TESSARO/W1/D1").string()), 0);
  tes::Pfads(2, static_cast<std::int32_t>(project.size()), project);
  setenv("TES_OSTREL_LOG", log.c_str(), 1);
  // Codes 3 and 4 mark a failed set-up in the child, so neither can pass for the fatal exit with
  // 1.
  EXPECT_EXIT(
      {
        if (tes::Lock_current_position(27) != 0) std::exit(3);
        if (!sys::file_exists((home / "drives/c/TESSARO/W1/D1/LOCKS/0027").string())) std::exit(4);
        tes::qswlesen();
      },
      ::testing::ExitedWithCode(1), "");
  unsetenv("TES_OSTREL_LOG");
  EXPECT_FALSE(sys::file_exists((home / "drives/c/TESSARO/W1/D1/LOCKS/0027").string()));
  std::string events;
  ASSERT_EQ(sys::read_file(log.string(), events), 0);
  EXPECT_NE(events.find("Fehler - Rundstahlliste\t" + text), std::string::npos) << events;
  EXPECT_NE(events.find("Set_KZMan_Event"), std::string::npos) << events;
  // The box has to be logged before the manager event.
  EXPECT_LT(events.find(text), events.find("Set_KZMan_Event")) << events;
}

TEST_F(RoundSteel, AMissingFirstFileEndsTheProgram) {
  expect_fatal(home_, "Fehler (1-1) bei Dateioeffnen !");
}

TEST_F(RoundSteel, ADamagedFirstFileEndsTheProgram) {
  const auto q1 = compiled("quersch1.txt");
  // Cutting 10 bytes leaves a file that opens but cannot be read to its end, hence the (1-2) text
  // where a missing file gives (1-1).
  write_bytes(p1w() / "QUERSCH1.DAT", std::vector<std::uint8_t>(q1.begin(), q1.end() - 10));
  expect_fatal(home_, "Fehler (1-2) bei Dateilesen !");
}

}  // namespace
