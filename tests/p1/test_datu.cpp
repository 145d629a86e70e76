// Position data files, the description, the position save and listing file names.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/datu.h"
#include "framework/project/file_reason.h"
#include "framework/project/plan.h"
#include "framework/project/screen_hooks.h"
#include "incl/COMZUS.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "incl/tes_pos.h"
#include "ostrel/messages.h"
#include "p1_fixture.h"
#include "rt/units.h"
#include "sys/io.h"

namespace {

namespace fs = std::filesystem;
using p1test::read_file;
using p1test::write_file;

class Data : public p1test::Install {
 protected:
  void SetUp() override {
    Install::SetUp();
    tes::tes_pos.calc_mode = 0;
    setenv("TES_USER", "user-a", 1);
  }
  void TearDown() override {
    unsetenv("TES_USER");
    tes::Plnfre();
    tes::tes_pos.plan_holder = {0, 0};
    Install::TearDown();
  }
  fs::path stored(int n) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat0027.%03d", n);
    return project() / b;
  }
};

TEST_F(Data, LoadCopiesTheStoredFileKeepingItsTime) {
  write_file(stored(16), "links");
  const auto t0 = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(stored(16), t0);
  std::int32_t st = -1;
  tes::Datu(27, 16, 1, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(read_file(p1w() / "arb16"), "links");
  EXPECT_EQ(fs::last_write_time(p1w() / "arb16"), t0);

  write_file(p1w() / "arb120", "work");
  tes::Datu(27, 120, 2, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(read_file(stored(120)), "work");
}

TEST_F(Data, AFailedLoadRemovesTheStaleWorkFile) {
  write_file(p1w() / "arb1", "another position");
  std::int32_t st = 0;
  tes::Datu(27, 1, 1, st);
  EXPECT_NE(st, 0);
  EXPECT_FALSE(fs::exists(p1w() / "arb1"));
}

TEST_F(Data, WriteProtectedStoredFileIsNotLoadedInAnInputProgram) {
  write_file(stored(1), "main");
  fs::permissions(stored(1), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  write_file(p1w() / "arb1", "old");
  std::int32_t st = 0;
  tes::Datu(27, 1, 1, st);
  EXPECT_EQ(st, tes::kStatusWriteProtected);
  EXPECT_EQ(read_file(p1w() / "arb1"), "old");
}

TEST_F(Data, CalculationLoadShowsThePositionInTheStatusLine) {
  write_file(stored(1), "main");
  tes::tes_pos.calc_mode = 1;
  tes::compos.pos_number = 27;
  tes::compos.pos_name = "POS1";
  std::string shown;
  std::int32_t row = 0, col = 0, width = 0;
  tes::set_screen_hooks({{}, {}, [&](std::int32_t r, std::int32_t c, std::int32_t w, std::string_view t) {
                           row = r;
                           col = c;
                           width = w;
                           shown = std::string(t);
                         }, {}});
  std::int32_t st = -1;
  tes::Ldatena(st);
  tes::set_screen_hooks({});
  tes::tes_pos.calc_mode = 0;
  EXPECT_EQ(st, 0);
  EXPECT_EQ(read_file(p1w() / "arb1"), "main");
  EXPECT_EQ(row, 25);
  EXPECT_EQ(col, 27);
  EXPECT_EQ(width, 43);
  EXPECT_EQ(shown.substr(0, 5), " POS1");
}

TEST_F(Data, DescriptionPadsShortFilesAndBlanksEndMarks) {
  write_file(stored(0), std::string("eins\r\n\x1A" "zwei\r\ndr\0i\r\n", 20));
  tes::DescLines lines;
  for (auto& l : lines) l = "stale";
  std::int32_t st = -1;
  rt::Chars<14> name("dat0027.000");
  tes::Dat0(11, name, lines, st, 10);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(lines[0], "eins");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "dr i");
  for (std::size_t i = 3; i < 25; ++i) EXPECT_EQ(lines[i], "") << i;

  tes::Arb0wr(8, lines, st, 10);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(p1test::crlf_lines(read_file(p1w() / "arb0")).size(), 25u);
}

// A position save: plan record 27, hand-over record, work files.
class Save : public Data {
 protected:
  void SetUp() override {
    Data::SetUp();
    tes::commal.plan_pages = 2;
    tes::commal.prog_codes = {rt::Chars<5>("F.086"), rt::Chars<5>("F.087"), rt::Chars<5>(), rt::Chars<5>(),
                              rt::Chars<5>()};
    tes::commal.prog_version = "6.20 ";
    tes::tes_mqw.user_name = "user-a";
    tes::tes_mqw.temp_save = 0;
    std::string plan(40 * 400, ' ');
    plan.replace(26 * 400 + 345, 4, "POS1");
    plan.replace(26 * 400 + 361, 5, "F.086");
    plan.replace(26 * 400 + 145, 6, "erster");
    plan.replace(26 * 400 + 195, 19, "01/02/2020 10:00:00");
    plan.replace(26 * 400 + 220, 19, "01/02/2020 10:00:00");
    write_file(project() / "PLANN", plan);
    tes::plannf();

    write_file(p1w() / "arbi", "");
    tes::ArbiRecord a = p1test::pos27_handover();
    a.flags = "10000000000000000000";
    a.prog_index = 1;
    a.desc1 = "Beschreibung";
    ASSERT_EQ(tes::Plsir(7, a, 0), 0);
    tes::compos.pos_number = 27;

    write_file(p1w() / "arb1", "main");
    write_file(p1w() / "arb0", "zeile 1\r\n");
    write_file(p1w() / "arb16", "links");
    write_file(p1w() / "arb17", "results");
    for (int n : {2, 15, 101, 555, 999}) write_file(stored(n), "old");
    tes::comzus.zus_count = 2;
    tes::comzus.zus_files = {16, 17};
    tes::comzus.zus_flag = 0;
  }
  std::string plan_record() {
    return read_file(project() / "PLANN").substr(26 * 400, 400);
  }
};

// The manager read the record before the input pages: its stamps are in memory.
void read_stamps() {
  tes::Plnget(1);
  p1test::PlanRead().read(27);
  tes::Plnrel(1);
}

TEST_F(Save, StoresFilesSetsFlagsAndDeletesTheRest) {
  tes::commal.prog_state = 3;
  read_stamps();
  std::int32_t st = -1;
  tes::Pabspr(st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(read_file(stored(1)), "main");
  EXPECT_EQ(read_file(stored(16)), "links");
  EXPECT_EQ(read_file(stored(17)), "results");
  EXPECT_TRUE(fs::exists(stored(0)));
  EXPECT_FALSE(fs::exists(stored(2)));
  EXPECT_TRUE(fs::exists(stored(15)));
  for (int n : {101, 555, 999}) EXPECT_FALSE(fs::exists(stored(n))) << n;
  const std::string r = plan_record();
  EXPECT_EQ(r.substr(0, 20), "10000000000000011000");
  EXPECT_EQ(r.substr(80, 5), "6.20 ");
  EXPECT_EQ(r.substr(95, 1), std::string(1, '\0'));
  EXPECT_EQ(r.substr(145, 6), "erster");                 // state 3 keeps the creator
  EXPECT_EQ(r.substr(195, 19), "01/02/2020 10:00:00");   // and the creation date
  EXPECT_EQ(r.substr(222, 1), "/");
  EXPECT_NE(r.substr(220, 19), "01/02/2020 10:00:00");
  EXPECT_EQ(r.substr(245, 100), std::string(100, ' '));
  EXPECT_EQ(tes::tes_pos.plan_loaded, 0);
}

TEST_F(Save, NewPositionSetsCreatorAndBothDates) {
  tes::commal.prog_state = 1;
  std::int32_t st = -1;
  tes::Pabspr(st);
  EXPECT_EQ(st, 0);
  const std::string r = plan_record();
  EXPECT_EQ(r.substr(145, 6), "user-a");
  EXPECT_EQ(r.substr(195, 25), r.substr(220, 25));
  EXPECT_EQ(r.substr(197, 1), "/");
}

TEST_F(Save, AWriteProtectedStoredFileIsReportedAndTheOthersSaved) {
  tes::commal.prog_state = 3;
  write_file(stored(16), "protected");
  fs::permissions(stored(16), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::int32_t st = 0;
  tes::Pabspr(st);
  EXPECT_NE(st, 0);
  EXPECT_EQ(read_file(stored(16)), "protected");
  EXPECT_EQ(read_file(stored(17)), "results");
  EXPECT_EQ(read_file(stored(1)), "main");
  bool boxed = false;
  for (const auto& n : ostrel::notifications()) boxed = boxed || n.find("dat0027.016") != std::string::npos;
  EXPECT_TRUE(boxed);
}

TEST_F(Save, AWorkFileNeverWrittenIsNoFailure) {
  tes::commal.prog_state = 1;
  fs::remove(p1w() / "arb17");
  std::int32_t st = -1;
  tes::Pabspr(st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(read_file(stored(16)), "links");
  EXPECT_FALSE(fs::exists(stored(17)));
  for (const auto& n : ostrel::notifications()) EXPECT_EQ(n.find("dat0027.017"), std::string::npos) << n;
}

TEST_F(Save, AnotherUsersPositionIsNotSaved) {
  std::string plan = read_file(project() / "PLANN");
  plan.replace(26 * 400 + 95, 6, "user-b");
  write_file(project() / "PLANN", plan);
  tes::plannf();
  std::int32_t st = 0;
  tes::Pabspr(st);
  EXPECT_NE(st, 0);
  EXPECT_FALSE(fs::exists(stored(1)));
  EXPECT_EQ(read_file(project() / "PLANN"), plan);
  EXPECT_EQ(tes::tes_pos.plan_loaded, 0);
  bool boxed = false;
  for (const auto& n : ostrel::notifications()) boxed = boxed || n.find("anderen Benutzer") != std::string::npos;
  EXPECT_TRUE(boxed);
}

// The position save under failing file calls. Every stored file of the save holds its old
// or its new contents; a save that could not store a data file leaves the plan file and the
// files it would have deleted as they were; a failure is named in a box with the file's
// logical path and a German reason; the plan buffer is released; no temporary file is left.
class SaveFaults : public Save {
 protected:
  void SetUp() override {
    Save::SetUp();
    tes::commal.prog_state = 3;
    write_file(stored(1), "old main");
    write_file(stored(0), "alte Beschreibung\r\n");
    write_file(stored(16), "old links");
    write_file(stored(17), "old results");
    old_plan_ = read_file(project() / "PLANN");
    for (int n : {0, 1, 2, 16, 17, 101, 555}) old_[n] = read_file(stored(n));
  }
  // Puts every file back as SetUp left it.
  void restore() {
    for (const auto& [n, bytes] : old_) write_file(stored(n), bytes);
    write_file(stored(999), "old");
    write_file(project() / "PLANN", old_plan_);
    tes::plannf();
    tes::compos.pos_number = 27;
    tes::compos.pos_flags = "10000000000000000000";
    ostrel::clear_notifications();
    for (const std::string& t : temporaries()) fs::remove(t);
  }
  // Leftovers of replacements in the project and the work folder.
  std::vector<std::string> temporaries() const {
    std::vector<std::string> out;
    for (const fs::path& dir : {project(), p1w()})
      for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".tes-") != std::string::npos) out.push_back(e.path().string());
    return out;
  }
  std::string box_text() const {
    std::string all;
    for (const auto& n : ostrel::notifications()) all += n + "\n";
    return all;
  }
  std::string old_plan_;
  std::map<int, std::string> old_;
};

TEST_F(SaveFaults, EachFailingCallLeavesOldOrNewFilesAndIsNamed) {
  using sys::Call;
  // The calls of a save that writes: the copies of the work files, the description, the
  // plan file and its advisory lock.
  const Call kinds[] = {Call::Open,  Call::Read,  Call::Write, Call::Fsync,   Call::Close,
                        Call::Chmod, Call::Utimes, Call::Rename, Call::Mkstemp, Call::Flock};
  std::map<Call, int> made;
  {
    restore();
    sys::FaultScope count({});
    std::int32_t st = -1;
    tes::Pabspr(st);
    ASSERT_EQ(st, 0);
    for (const Call c : kinds) made[c] = sys::calls_made(c);
  }
  const std::string new_plan = read_file(project() / "PLANN");
  ASSERT_NE(new_plan, old_plan_);
  const std::map<int, std::string> fresh = {
      {1, "main"}, {16, "links"}, {17, "results"}, {0, read_file(stored(0))}};
  EXPECT_GT(made[Call::Rename], 4);  // .001, .000, .016, .017 and PLANN are replaced
  int failed_saves = 0, ended = 0;
  for (const Call c : kinds) {
    for (int n = 1; n <= made[c]; ++n) {
      for (const int error : {ENOSPC, EIO}) {
        SCOPED_TRACE(std::string(sys::call_name(c)) + ":" + std::to_string(n) + " " + std::strerror(error));
        restore();
        // A failed open of a work or control file ends the program through the open
        // routine, so each case runs in a child process.
        const p1test::ChildRun r = p1test::run_faulted(home_, {c, n, error, false}, [] {
          std::int32_t st = 0;
          tes::Pabspr(st);
          return std::to_string(st) + " " + std::to_string(tes::tes_pos.plan_loaded) + " " +
                 std::to_string(tes::tes_pos.plan_holder[0]) + std::to_string(tes::tes_pos.plan_holder[1]);
        });
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
        std::vector<int> still_old;
        for (const auto& [k, bytes] : fresh) {
          const std::string now = read_file(stored(k));
          EXPECT_TRUE(now == bytes || now == old_.at(k)) << k << ": " << now;
          if (now != bytes) still_old.push_back(k);
        }
        const std::string plan = read_file(project() / "PLANN");
        const std::string box = r.boxes;
        if (r.ended()) {
          // The open routine (or the reader of the hand-over record) ended the program:
          // with a box, a failure status, the plan file as it was.
          ++ended;
          EXPECT_NE(r.exit_code, 0);
          EXPECT_NE(box, "");
          EXPECT_EQ(plan, old_plan_);
          continue;
        }
        std::int32_t st = -1, loaded = -1;
        std::string holders;
        std::istringstream(r.result) >> st >> loaded >> holders;
        EXPECT_EQ(loaded, 0);  // the plan buffer and its slots are released
        EXPECT_EQ(holders, "00");
        if (st == 0) {
          EXPECT_EQ(still_old, std::vector<int>{});
          EXPECT_EQ(plan.substr(0, 26 * 400), new_plan.substr(0, 26 * 400));
          EXPECT_EQ(box, "");
          continue;
        }
        ++failed_saves;
        EXPECT_EQ(st, error);
        EXPECT_NE(box.find("C:\\TESSARO\\"), std::string::npos) << box;
        EXPECT_NE(box.find(sys::error_text(error)), std::string::npos) << box;
        std::string lower = box;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (lower.find("\\plann ") == std::string::npos) {
          // A data file could not be stored: nothing was deleted, the plan file is as it was,
          // and the box names a file of the position.
          EXPECT_EQ(plan, old_plan_);
          EXPECT_TRUE(fs::exists(stored(2)));
          EXPECT_TRUE(fs::exists(stored(101)));
          EXPECT_TRUE(box.find("C:\\TESSARO\\W1\\D1\\dat0027.0") != std::string::npos ||
                      box.find("C:\\TESSARO\\P1W\\arb0") != std::string::npos)
              << box;
        } else {
          // Only the plan file could not be written: the data are new, nothing was deleted,
          // the box says so. (A
          // failing flush of the folder after the plan file was put in place leaves it new.)
          EXPECT_EQ(still_old, std::vector<int>{});
          EXPECT_TRUE(plan == old_plan_ || plan.substr(0, 26 * 400) == new_plan.substr(0, 26 * 400));
          EXPECT_TRUE(fs::exists(stored(101)));
        }
      }
    }
  }
  EXPECT_GT(failed_saves, 0);
  RecordProperty("ended_by_the_open_routine", ended);
}

// A full disk: from some write on every write fails. Whatever was reached keeps its old
// contents, and the box names the first file that could not be stored.
TEST_F(SaveFaults, ADiskFullFromTheNthWriteOnEndsWithABoxAndConsistentFiles) {
  int writes = 0;
  {
    restore();
    sys::FaultScope count({});
    std::int32_t st = -1;
    tes::Pabspr(st);
    ASSERT_EQ(st, 0);
    writes = sys::calls_made(sys::Call::Write);
  }
  for (int n = 1; n <= writes; ++n) {
    SCOPED_TRACE("write:" + std::to_string(n) + "+");
    restore();
    std::int32_t st = 0;
    {
      sys::FaultScope full({{sys::Call::Write, n, ENOSPC, true}});
      tes::Pabspr(st);
    }
    EXPECT_EQ(st, ENOSPC);
    EXPECT_NE(box_text().find("Datentr\x84ger voll"), std::string::npos) << box_text();
    EXPECT_EQ(read_file(project() / "PLANN"), old_plan_);
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(stored(101)));
  }
}

// A caller that changed the plan buffer and releases it: a write-back that fails is shown
// with the plan file and the reason, and the file keeps its bytes.
TEST_F(SaveFaults, AFailedPlanWriteBackIsShown) {
  restore();
  tes::Plnget(1);
  tes::compos.pos_flags = "11100000000000000000";
  rt::Chars<50> desc2, desc1;
  tes::Plwr(27, tes::commal.u_plan, tes::compos.pos_flags, tes::compos.pos_values, 1.0f, desc2, desc1,
            tes::compos.pos_tail, rt::Chars<16>("POS1"), rt::Chars<5>("F.086"));
  std::int32_t st = 0;
  {
    sys::FaultScope faults({{sys::Call::Rename, 1, EIO, true}});
    st = tes::Plnrel_shown(1);
  }
  EXPECT_EQ(st, EIO);
  EXPECT_NE(box_text().find("D1\\plann konnte nicht gespeichert werden: Lese- oder Schreibfehler"), std::string::npos)
      << box_text();
  EXPECT_EQ(read_file(project() / "PLANN"), old_plan_);
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

// A real full disk: the project folder on a small tmpfs (when this process may mount one;
// otherwise the test is skipped). With 0, 1, 2, ... pages left free, every save either
// stores everything or ends with a box naming the file and consistent stored files.
class SaveOnSmallDisk : public SaveFaults {
 protected:
  void SetUp() override {
    SaveFaults::SetUp();
    if (::mount("tmpfs", project().c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "no tmpfs may be mounted here: " << std::strerror(errno);
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) ::umount2(project().c_str(), MNT_DETACH);
    SaveFaults::TearDown();
  }
  // Fills the disk and then frees `pages` pages of it.
  void fill_leaving(int pages) {
    const fs::path filler = project() / "filler";
    fs::remove(filler);
    {
      std::ofstream out(filler, std::ios::binary);
      const std::string page(4096, 'f');
      while (out.write(page.data(), static_cast<std::streamsize>(page.size())) && out.flush()) {
      }
    }
    const std::uintmax_t size = fs::file_size(filler);
    fs::resize_file(filler, size > static_cast<std::uintmax_t>(pages) * 4096 ? size - static_cast<std::uintmax_t>(pages) * 4096 : 0);
  }
  bool mounted_ = false;
};

TEST_F(SaveOnSmallDisk, AFullDiskEndsTheSaveWithABoxAndConsistentFiles) {
  int failed = 0, saved = 0;
  for (int pages = 0; pages <= 16 && saved == 0; ++pages) {
    SCOPED_TRACE(std::to_string(pages) + " pages free");
    fs::remove(project() / "filler");
    restore();
    fill_leaving(pages);
    std::int32_t st = -1;
    tes::Pabspr(st);
    EXPECT_EQ(tes::tes_pos.plan_loaded, 0);
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
    const std::string plan = read_file(project() / "PLANN");
    const std::string box = box_text();
    std::vector<int> still_old;
    for (int k : {0, 1, 16, 17}) {
      const std::string now = read_file(stored(k));
      if (now == old_.at(k)) still_old.push_back(k);
    }
    for (int k : {1, 16, 17}) {
      const std::string now = read_file(stored(k));
      EXPECT_TRUE(now == old_.at(k) || now.find("old") == std::string::npos) << k << ": " << now;
    }
    if (st == 0) {
      ++saved;
      EXPECT_EQ(still_old, std::vector<int>{});
      EXPECT_NE(plan, old_plan_);
      EXPECT_FALSE(fs::exists(stored(101)));
      continue;
    }
    ++failed;
    EXPECT_EQ(st, ENOSPC);
    EXPECT_NE(box.find("Datentr\x84ger voll"), std::string::npos) << box;
    EXPECT_NE(box.find("C:\\TESSARO\\W1\\D1\\"), std::string::npos) << box;
    EXPECT_EQ(plan, old_plan_);  // the plan record of the last complete save
    EXPECT_TRUE(fs::exists(stored(101)));  // nothing deleted
    if (box.find("\\plann ") != std::string::npos) {
      EXPECT_EQ(still_old, std::vector<int>{});  // only the plan record is old
    } else {
      EXPECT_FALSE(still_old.empty());
    }
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(saved, 0);
}

class Listing : public Data {};

TEST_F(Listing, CountersOfOutputRunsAndPositions) {
  struct Case {
    int state;
    int counter;
    int n;
    const char* name;
    int counter_after;
  } cases[] = {
      {5, 0, 0, "dat0027.102", 2},  {5, 2, 0, "dat0027.103", 3},   {3, 4, 0, "dat0027.105", 5},
      {3, 899, 0, "dat0027.102", 2}, {5, 1000, 0, "dat0027.102", 2}, {3, 4, 7, "dat0027.107", 107},
      {3, 200, 7, "dat0027.107", 200},
  };
  for (const Case& c : cases) {
    tes::commal.prog_state = c.state;
    tes::compos.pos_number = 27;
    if (c.state == 5) {
      tes::commal.out_counter = c.counter;
    } else {
      tes::compos.pos_values[0] = static_cast<std::int16_t>(c.counter);
    }
    rt::Chars<14> name;
    rt::Chars<80> path;
    std::int32_t unit = 0, st = -1, len = 0;
    tes::Pofnz(c.n, name, 0, unit, st, path, len);
    EXPECT_EQ(name, c.name) << c.state << "/" << c.counter;
    EXPECT_EQ(c.state == 5 ? tes::commal.out_counter : tes::compos.pos_values[0], c.counter_after)
        << c.state << "/" << c.counter;
    EXPECT_EQ(unit, 11);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(path.view().substr(0, static_cast<std::size_t>(len)), std::string("C:\\TESSARO\\W1\\D1\\") + c.name);
  }
}

TEST_F(Listing, ModeOneOpensTheFileAndANumberPast999IsRefused) {
  tes::commal.prog_state = 3;
  tes::compos.pos_number = 27;
  tes::compos.pos_values[0] = 0;
  rt::Chars<14> name;
  rt::Chars<80> path;
  std::int32_t unit = 0, st = -1, len = 0;
  tes::Pofnz(0, name, 1, unit, st, path, len);
  EXPECT_EQ(st, 0);
  rt::close(unit);
  EXPECT_TRUE(fs::exists(stored(101)));
  EXPECT_EXIT(tes::Pofnz(900, name, 0, unit, st, path, len), ::testing::ExitedWithCode(1), "dat");
}

}  // namespace
