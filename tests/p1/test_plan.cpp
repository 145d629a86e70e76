// The plan file, its buffer and its records.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "framework/project/openan.h"
#include "framework/project/plan.h"
#include "incl/commal.h"
#include "incl/tes_pos.h"
#include "child.h"
#include "ostrel/messages.h"
#include "p1_fixture.h"

namespace {

namespace fs = std::filesystem;
using p1test::read_file;
using p1test::write_file;

// Checks how plan records of 400 bytes travel between the PLANN file, a shared page buffer and the
// callers. Plnget takes one of two user slots and loads the buffer, the readers and Plwr work on
// it, and the release of the last slot writes the changed records back. With no slot held, Plwr
// goes straight to a file opened by Openan. Slots, buffer and change marks are globals, so a test
// must start and end with them cleared. Helpers build records at fixed byte offsets, and the tests
// compare those offsets in the file.
std::string field5(int v) {
  std::string s = std::to_string(v);
  return std::string(5 - s.size(), ' ') + s;
}

// A plan record: flags, 15 values, stamps with "/" dates, texts.
std::string record(const std::string& name, const std::string& code, int v15 = 0,
                   const std::string& created = "01/02/2020 10:00:00", const std::string& inuse = "") {
  // The fields start at 0 flags, 20 values, 95 in use, 145 creator, 195 created, 220 modified, 245
  // and 295 descriptions, 345 name, 361 code and 366 tail. Any change here must match the offsets
  // used in the tests.
  std::string r(400, ' ');
  r.replace(0, 20, "10000000000000000000");
  // Value n starts at 20 + 5 * (n - 1), right-aligned in five bytes, and holds n itself. Value 13
  // therefore lies at offset 80; value 15 comes from the argument.
  for (int i = 0; i < 15; ++i) r.replace(20 + static_cast<std::size_t>(i) * 5, 5, field5(i == 14 ? v15 : i + 1));
  r.replace(95, inuse.size(), inuse);
  r.replace(145, 7, "creator");
  r.replace(195, created.size(), created);
  r.replace(220, created.size(), created);
  r.replace(245, 6, "desc 2");
  r.replace(295, 6, "desc 1");
  r.replace(345, name.size(), name);
  r.replace(361, code.size(), code);
  r.replace(366, 4, "TAIL");
  return r;
}

// A record of blanks is what the readers and searches treat as a free place.
std::string empty_record() { return std::string(400, ' '); }

// Fixture that gives each test a fresh installation and a known buffer state. Tests write a plan
// with plan_file, act through the slots, and compare the file by record with plann and rec.
class Plan : public p1test::Install {
 protected:
  void SetUp() override {
    Install::SetUp();
    tes::commal.plan_pages = 1;
    tes::commal.prog_version = "6.20 ";
    // The slots and flags are globals that outlive a test; a slot left over from an earlier one
    // would make Plnget return -1 instead of loading.
    tes::tes_pos.plan_holder = {0, 0};
    tes::tes_pos.plan_loaded = 0;
    tes::tes_pos.plan_changed = 0;
  }
  void TearDown() override {
    // The buffer is freed and the slots are emptied without a release, so changes a test left in
    // the buffer are not written.
    tes::Plnfre();
    tes::tes_pos.plan_holder = {0, 0};
    Install::TearDown();
  }
  void plan_file(const std::vector<std::string>& records) {
    std::string all;
    for (const auto& r : records) all += r;
    write_file(project() / "PLANN", all);
    // The file has to be in place before plannf runs, and both come before the first Plnget.
    tes::plannf();
  }
  std::string plann() { return read_file(project() / "PLANN"); }
  // Records count from 1, so record 2 starts at byte 400. A start beyond the end of the file makes
  // substr throw.
  std::string rec(const std::string& file, int r) { return file.substr(static_cast<std::size_t>(r - 1) * 400, 400); }

  using Read = p1test::PlanRead;
  Read plrr(int r) {
    Read x;
    // The preset 9 shows whether the read really sets the reals to zero.
    x.reals.fill(9.0f);
    x.read(r);
    return x;
  }
};

TEST_F(Plan, UserSlots) {
  plan_file({record("A", "F.086"), record("B", "F.086")});
  EXPECT_EQ(tes::Plnget(2), 0);
  // The buffer is already loaded for slot 2. The second user gets -1 but still has the slot, as
  // the holder entry shows.
  EXPECT_EQ(tes::Plnget(1), -1);
  EXPECT_EQ(tes::tes_pos.plan_holder[0], 1);
  EXPECT_EQ(tes::Plnrel(1), 0);
  // The buffer stays until both slots are free. Releasing a slot that is not held gives -1.
  EXPECT_EQ(tes::tes_pos.plan_loaded, 1);
  EXPECT_EQ(tes::Plnrel(2), 0);
  EXPECT_EQ(tes::tes_pos.plan_loaded, 0);
  EXPECT_EQ(tes::Plnrel(2), -1);

  // Slot 2 released while slot 1 holds the buffer: kept, nothing written.
  tes::Plnget(1);
  tes::Plnget(2);
  tes::plan_buffer_store(1, record("CHANGED", "F.086"));
  EXPECT_EQ(tes::Plnrel(2), 0);
  EXPECT_EQ(tes::tes_pos.plan_loaded, 1);
  // The changed record would start with C here. The change waits in the buffer for the release of
  // slot 1.
  EXPECT_EQ(rec(plann(), 1).substr(345, 1), "A");
}

TEST_F(Plan, BufferWriteSetsTheVersionOnlyForValue410AndBlanksTheDescriptions) {
  plan_file({record("A", "F.086")});
  struct Case {
    // Value 13 occupies bytes 81 to 85, the same place as the version text. With 410 the version
    // replaces the number; with 7 the number is written right-aligned.
    std::int16_t v13;
    const char* bytes81_85;
  } cases[] = {{410, "6.20 "}, {7, "    7"}};
  for (const Case& c : cases) {
    tes::Plnget(1);
    rt::Chars<20> flags("11000000000000000000");
    std::array<std::int16_t, 15> values{};
    values[12] = c.v13;
    rt::Chars<50> d2("zwei"), d1("eins");
    tes::Plwr(1, 3, flags, values, 0.0f, d2, d1, rt::Chars<34>("T"), rt::Chars<16>("POS1"), rt::Chars<5>("F.086"));
    // Plwr also blanks the caller's own description variables, so a caller that still needs the
    // texts must keep copies.
    EXPECT_EQ(d2, "");
    EXPECT_EQ(d1, "");
    EXPECT_EQ(tes::tes_pos.plan_changed, 1);
    // The write so far has reached the buffer alone; the release brings it to the file that is
    // read next.
    tes::Plnrel(1);
    const std::string r = rec(plann(), 1);
    EXPECT_EQ(r.substr(80, 5), c.bytes81_85) << c.v13;
    EXPECT_EQ(r.substr(245, 100), std::string(100, ' '));
    EXPECT_EQ(r.substr(145, 7), "creator");  // the stamps came from the record
  }
}

TEST_F(Plan, DirectWriteAlwaysSetsTheVersionAndLeavesNoScratchFile) {
  plan_file({record("A", "F.086")});
  std::int32_t st = 0;
  // No slot is held here. The file is opened under number 3 with records of 400 bytes, and Plwr
  // gets the same number.
  tes::Openan(3, st, 5, "PLANN", 2, 2, 1, 400, 2, 10);
  ASSERT_EQ(st, 0);
  std::array<std::int16_t, 15> values{};
  values[12] = 7;
  rt::Chars<50> d2("zwei"), d1("eins");
  tes::Plwr(1, 3, rt::Chars<20>("1"), values, 0.0f, d2, d1, rt::Chars<34>(), rt::Chars<16>("POS1"), rt::Chars<5>("F.086"));
  const std::string r = rec(plann(), 1);
  // Value 13 was 7, yet the version is stored. In the buffered write that happens for 410 alone.
  EXPECT_EQ(r.substr(80, 5), "6.20 ");
  // The direct write keeps the descriptions that the buffered write blanks.
  EXPECT_EQ(r.substr(245, 4), "zwei");
  EXPECT_FALSE(fs::exists(p1w() / "tttt"));
  // Calling back on an empty list is undefined, so the test stops here if no message was sent.
  ASSERT_FALSE(ostrel::notifications().empty());
  EXPECT_EQ(ostrel::notifications().back(), "Aktualisieren_TessaroKZManager");
}

TEST_F(Plan, PageReaderAndSearch) {
  // Three of the 20 records are used, which leaves the 17 free places that the cases below expect.
  std::vector<std::string> recs(20, empty_record());
  recs[0] = record("POS1", "F.086");
  recs[2] = record("POS3", "F.086", 1);  // temporarily saved
  recs[6] = record("POS3", "F.087");
  plan_file(recs);
  tes::Plnget(1);
  std::array<rt::Chars<16>, 20> names;
  std::array<rt::Chars<5>, 20> codes;
  tes::Porr(1, 0, names, codes);
  EXPECT_EQ(names[0], "POS1");
  // A free record is listed with 16 x characters as its name and a blank code.
  EXPECT_EQ(names[4], "xxxxxxxxxxxxxxxx");
  EXPECT_EQ(codes[4], "");

  // The index that Possr returns is the place of the record's code in this list, counted from 1:
  // F.086 gives 1 and F.087 gives 2.
  const std::array<rt::Chars<5>, 5> five{rt::Chars<5>("F.086"), rt::Chars<5>("F.087"), rt::Chars<5>(),
                                         rt::Chars<5>(), rt::Chars<5>()};
  // Modes 1 and 8 offer record 2, the first free one, for a new name. For the known POS1, mode 1
  // gives result 1 and still offers record 2. Mode 3 finds POS3 in record 3, while mode 4 passes
  // over that record, whose value 15 is 1, and gives record 7. Mode 5 reports an unknown name with
  // 2.
  struct Case {
    int mode;
    const char* name;
    int count, result, record, index;
  } cases[] = {
      {0, "", 17, 0, 0, 0},       {1, "NEU", 17, 0, 2, 0},    {1, "POS1", 17, 1, 2, 0},
      {3, "POS3", 0, 0, 3, 1},    {4, "POS3", 0, 0, 7, 2},    {5, "NONE", 0, 2, 0, 0},
      {8, "POS3", 1, 1, 3, 0},    {8, "NEU", 17, 0, 2, 0},    {2, "POS1", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::int32_t count = -1, result = -1, recno = -1, index = 0;
    rt::Chars<5> code;
    tes::Possr(0, 1, c.mode, count, result, recno, code, rt::Chars<16>(c.name), index, five);
    EXPECT_EQ(count, c.count) << c.mode << " " << c.name;
    EXPECT_EQ(result, c.result) << c.mode << " " << c.name;
    EXPECT_EQ(recno, c.record) << c.mode << " " << c.name;
    // An expected index of 0 means that the case does not check it.
    if (c.index != 0) {
      EXPECT_EQ(index, c.index) << c.mode << " " << c.name;
    }
  }
  std::int32_t flag = 0;
  tes::Posz("AB*C", 4, flag);
  // The flag is the position of the character that is not allowed, counted from 1.
  EXPECT_EQ(flag, 3);
  tes::Posuz("AB\tC", 4, flag);
  EXPECT_EQ(flag, 3);
}

TEST_F(Plan, ReadRulesAndTheDateFallback) {
  plan_file({record("POS1", "F.086", 0, "01/02/2020 10:00:00"), empty_record()});
  // The dashes in the date set this record apart from record 1, whose stamps have slashes. Its
  // creator and in-use texts must not survive the read.
  std::string r2 = record("POS2", "F.086", 0, "12-03-1998 10:22:14", "someone");
  r2.replace(80, 5, "6.20 ");
  std::vector<std::string> recs(27, empty_record());
  recs[0] = rec(plann(), 1);
  // Index 26 is record 27, the seventh on the second page of 20.
  recs[26] = r2;
  plan_file(recs);
  write_file(project() / "dat0027.001", "x");
  std::tm tm{};
  // The year counts from 1900 and the month from 0, so this is 5 January 2024. The -1 below lets
  // mktime decide on daylight saving, which keeps the local hour at 14.
  tm.tm_year = 124;
  tm.tm_mon = 0;
  tm.tm_mday = 5;
  tm.tm_hour = 14;
  tm.tm_min = 3;
  tm.tm_sec = 7;
  tm.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  fs::last_write_time(project() / "dat0027.001", std::chrono::file_clock::from_sys(when));

  // Record 27 needs a second page in the buffer, so the count is raised before Plnget loads it.
  tes::commal.plan_pages = 2;
  tes::Plnget(1);
  Read x = plrr(27);
  EXPECT_EQ(x.name, "POS2");
  EXPECT_EQ(x.values[12], 4);  // a version text in value 13
  EXPECT_EQ(x.values[11], 12);
  EXPECT_EQ(x.values[13], 14);
  EXPECT_EQ(x.reals[0], 0.0f);
  EXPECT_EQ(tes::tes_pos.pos_creator, "undefined");
  EXPECT_EQ(tes::tes_pos.pos_inuse[0], '\0');
  EXPECT_EQ(tes::tes_pos.pos_inuse.view().substr(1), std::string(49, ' '));
  // The stamps in the record are unusable, so both come from the time of dat0027.001, day before
  // month.
  EXPECT_EQ(tes::tes_pos.pos_created.view(), "05/01/2024 14:03:07      ");
  EXPECT_EQ(tes::tes_pos.pos_modified.view(), "05/01/2024 14:03:07      ");

  Read y = plrr(1);
  // Record 1 holds 13 in this place, but it does not reach the caller: a 0 stays 0, and a 2 comes
  // back as 4.
  EXPECT_EQ(y.values[12], 0);  // not read: the caller's value stays
  Read z;
  z.values[12] = 2;
  z.read(1);
  EXPECT_EQ(z.values[12], 4);
  // The stamps are shared state and belong to the last record read, here record 1 with its valid
  // dates.
  EXPECT_EQ(tes::tes_pos.pos_creator, "creator");
  EXPECT_EQ(y.desc2, "desc 2");
  EXPECT_EQ(y.tail, "TAIL");
}

TEST_F(Plan, ReleaseWritesOnlyChangedRecordsAndKeepsDirectWrites) {
  std::vector<std::string> recs(20, empty_record());
  for (int i = 0; i < 10; ++i) recs[static_cast<std::size_t>(i)] = record("P" + std::to_string(i + 1), "F.086");
  plan_file(recs);
  tes::Plnget(1);  // user A
  tes::plan_buffer_store(5, record("A-CHANGED", "F.086"));
  // Meanwhile another program writes record 9 straight into the file.
  std::string file = plann();
  file.replace(8 * 400, 400, record("B-DIRECT", "F.086"));
  write_file(project() / "PLANN", file);
  // The buffer still holds the old record 9. Writing the whole page back would undo the direct
  // write, so record 5 alone may go to the file.
  tes::Plnrel(1);
  const std::string after = plann();
  EXPECT_EQ(rec(after, 5).substr(345, 9), "A-CHANGED");
  EXPECT_EQ(rec(after, 9).substr(345, 8), "B-DIRECT");
  EXPECT_EQ(after.size(), 20u * 400u);
}

TEST_F(Plan, ADirectWriteOfAnotherProgramSurvivesTheRelease) {
  std::vector<std::string> recs(20, empty_record());
  for (int i = 0; i < 10; ++i) recs[static_cast<std::size_t>(i)] = record("P" + std::to_string(i + 1), "F.086");
  plan_file(recs);
  tes::Plnget(1);
  tes::plan_buffer_store(5, record("A-CHANGED", "F.086"));
  // The other writer is a separate process with its own globals, so it knows nothing of the slot
  // held here.
  p1test::ChildEnv env{home_.string(), p1w().string(), "user-b", "", "", bin().string()};
  ASSERT_EQ(p1test::run(env, "plwr-direct 9 'C:\\TESSARO\\W1\\D1\\'"), 0);
  // The direct write is checked before the release, so a later loss could be blamed on the
  // release.
  EXPECT_EQ(rec(plann(), 9).substr(345, 8), "B-DIRECT");
  tes::Plnrel(1);
  const std::string after = plann();
  EXPECT_EQ(rec(after, 5).substr(345, 9), "A-CHANGED");
  EXPECT_EQ(rec(after, 9).substr(345, 8), "B-DIRECT");
  EXPECT_EQ(rec(after, 9).substr(245, 6), "direkt");
  EXPECT_EQ(rec(after, 9).substr(80, 5), "6.20 ");
}

TEST_F(Plan, ReleaseWithoutChangeLeavesTheFileAlone) {
  plan_file({record("A", "F.086"), record("B", "F.086")});
  // The file is dated back five hours, because a rewrite with the same bytes would show in the
  // time alone.
  const auto t0 = fs::file_time_type::clock::now() - std::chrono::hours(5);
  fs::last_write_time(project() / "PLANN", t0);
  const std::string before = plann();
  tes::Plnget(1);
  tes::Plnrel(1);
  EXPECT_EQ(plann(), before);
  EXPECT_EQ(fs::last_write_time(project() / "PLANN"), t0);
}

TEST_F(Plan, ShortFileReadsEmptySlotsAndGrowsOnWrite) {
  std::vector<std::string> recs;
  for (int i = 0; i < 7; ++i) recs.push_back(record("P" + std::to_string(i + 1), "F.086"));
  plan_file(recs);
  tes::Plnget(1);
  std::array<rt::Chars<16>, 20> names;
  std::array<rt::Chars<5>, 20> codes;
  tes::Porr(1, 0, names, codes);
  EXPECT_EQ(names[6], "P7");
  for (std::size_t i = 7; i < 20; ++i) EXPECT_EQ(names[i], "xxxxxxxxxxxxxxxx") << i;
  tes::Plnrel(1);
  EXPECT_EQ(plann().size(), 7u * 400u);  // nothing changed, nothing written

  tes::Plnget(1);
  rt::Chars<50> d2, d1;
  // Record 12 lies beyond the seven in the file. The release fills records 8 to 11 with blanks and
  // ends the file at 12 * 400 bytes instead of padding the page to 20.
  tes::Plwr(12, 3, rt::Chars<20>("1"), {}, 0.0f, d2, d1, rt::Chars<34>(), rt::Chars<16>("P12"), rt::Chars<5>("F.086"));
  tes::Plnrel(1);
  const std::string after = plann();
  ASSERT_EQ(after.size(), 12u * 400u);
  for (int r = 8; r <= 11; ++r) EXPECT_EQ(rec(after, r), empty_record()) << r;
  EXPECT_EQ(rec(after, 12).substr(345, 3), "P12");
}

// A plan file cut inside a record: the user is told which file and from which position on
// the lists are short, once; the complete records are read and the part keeps its bytes.
TEST_F(Plan, ACutFileIsReportedOnceAndItsPartRecordKept) {
  std::vector<std::string> shown;
  // The presenter writes to a local list by reference, so it has to be taken out again before the
  // list goes away.
  ostrel::set_message_presenter([&shown](std::string_view, std::string_view text, ostrel::BoxIcon) {
    shown.emplace_back(text);
  });
  // Two full records and 150 bytes make 950, so the file ends inside record 3.
  plan_file({record("A", "F.086"), record("B", "F.086"), record("C", "F.086").substr(0, 150)});
  const std::string before = plann();
  // The second round loads the same cut file again and must not repeat the message.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(tes::Plnget(2), 0);
    std::array<rt::Chars<16>, 20> names;
    std::array<rt::Chars<5>, 20> codes;
    tes::Porr(1, 0, names, codes);
    EXPECT_EQ(names[1], "B");
    EXPECT_EQ(names[2], "xxxxxxxxxxxxxxxx");
    tes::Plnrel(2);
  }
  ostrel::set_message_presenter({});
  ASSERT_EQ(shown.size(), 1u);
  // The literal is split after the umlaut because the d of the next part would otherwise count as
  // a hex digit of the escape.
  EXPECT_NE(shown[0].find("Die Plandatei C:\\TESSARO\\W1\\D1\\plann ist besch\x84" "digt: sie endet im Datensatz 3. "
                          "Positionen ab Nummer 3 fehlen in den Listen."),
            std::string::npos)
      << shown[0];
  EXPECT_EQ(plann(), before);
}

}  // namespace

namespace {

TEST(PlanEmptySearch, NoEmptySlotAndNoMatchGivesThree) {
  // The buffer is filled by hand, without a file or a slot, so that all 20 records are taken.
  tes::tes_pos.plan_buf.assign(20 * 400, ' ');
  for (int r = 1; r <= 20; ++r) {
    std::string rec(400, ' ');
    rec.replace(345, 1, "P");
    rec.replace(361, 5, "F.086");
    tes::plan_buffer_store(r, rec);
  }
  std::int32_t count = -1, result = -1, recno = -1, index = 0;
  rt::Chars<5> code;
  const std::array<rt::Chars<5>, 5> five{};
  tes::Possr(0, 1, 1, count, result, recno, code, rt::Chars<16>("NEU"), index, five);
  EXPECT_EQ(count, 0);
  // With a free record the same search for NEU gives 0 and its number. With none left, modes 1 and
  // 8 both answer 3.
  EXPECT_EQ(result, 3);
  tes::Possr(0, 1, 8, count, result, recno, code, rt::Chars<16>("NEU"), index, five);
  EXPECT_EQ(result, 3);
  tes::Plnfre();
}

TEST(PrintParameters, TableAccess) {
  std::int32_t v = 5;
  EXPECT_EQ(tes::Drutab(1, 3, v, "", 0), 0);
  std::int32_t back = 0;
  // Adding 100 to the code turns storing into reading: 1 stores entry 3 and 101 fetches it, as do
  // 6 and 106 further down.
  EXPECT_EQ(tes::Drutab(101, 3, back, "", 0), 0);
  EXPECT_EQ(back, 5);
  back = 77;
  // Index 41 is refused with 1, and the caller's 77 must stay as it was.
  EXPECT_EQ(tes::Drutab(101, 41, back, "", 0), 1);
  EXPECT_EQ(back, 77);
  v = 9;
  EXPECT_EQ(tes::Drutab(6, 0, v, "", 0), 0);
  EXPECT_EQ(tes::Drutab(106, 0, back, "", 0), 0);
  EXPECT_EQ(back, 9);
  EXPECT_EQ(tes::Drutab(104, 0, back, "", 0), 1);
}

}  // namespace
