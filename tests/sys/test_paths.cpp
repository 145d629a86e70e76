#include <gtest/gtest.h>

#include "home_fixture.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace {

namespace fs = std::filesystem;
using testing_home::HomeFixture;

class Paths : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    make_file("drives/c/tessaro/w3/d1/plann");
    make_file("drives/c/tessaro/p1w/bconf");
    make_dir("drives/c/TESSARO2");
  }
};

struct MapCase {
  const char* logical;
  const char* expected;  // below the home folder
};

TEST_F(Paths, MapsLogicalPathsFromTheDriveRoot) {
  const MapCase cases[] = {
      {"C:\\TESSARO\\W3\\D1\\PLANN", "drives/c/tessaro/w3/d1/plann"},
      {"c:\\Tessaro\\w3\\D1\\Plann   ", "drives/c/tessaro/w3/d1/plann"},
      {"C:\\TESSARO\\W3\\D1\\NEUDATEI", "drives/c/tessaro/w3/d1/NEUDATEI"},
      {"C:\\TESSARO\\W9\\D1\\PLANN", "drives/c/tessaro/W9/D1/PLANN"},
      {"C:\\TESSARO\\..\\..\\etc", "drives/c/etc"},
      {"C:\\..\\..\\..\\x", "drives/c/x"},
      {"C:\\TESSARO\\.\\W3\\NEU\\..\\D1\\PLANN", "drives/c/tessaro/w3/d1/plann"},
      {"C:/tessaro/p1w/BCONF", "drives/c/tessaro/p1w/bconf"},
      {"\\tessaro\\p1w\\bconf", "drives/c/tessaro/p1w/bconf"},
      {"C:\\TESSARO\\P1W\\BCONF.", "drives/c/tessaro/p1w/bconf"},
      {"C:", "drives/c"},
      {"C:\\", "drives/c"},
      {"C:\\tessaro\\p1w\\", "drives/c/tessaro/p1w/"},
  };
  for (const auto& c : cases) {
    const sys::HostPath hp = sys::host_path(c.logical);
    ASSERT_TRUE(hp.ok()) << c.logical;
    EXPECT_EQ(hp.path, (home_ / c.expected).string()) << c.logical;
  }
}

TEST_F(Paths, DriveLessPathsLieOnTheCurrentDrive) {
  make_file("drives/d/tessaro/p1w/bconf");
  fs::current_path(make_dir("drives/d/tessaro/w1"));
  EXPECT_EQ(sys::current_drive(), 'D');
  EXPECT_EQ(sys::host_path("\\tessaro\\p1w\\bconf").path, (home_ / "drives/d/tessaro/p1w/bconf").string());
  // A relative name is taken in the working folder; ".." stops at the drive root.
  EXPECT_EQ(sys::host_path("..\\P1W\\BCONF").path, (home_ / "drives/d/tessaro/p1w/bconf").string());
  EXPECT_EQ(sys::host_path("..\\..\\..\\..\\y").path, (home_ / "drives/d/y").string());
  EXPECT_EQ(sys::host_path("neu").path, (home_ / "drives/d/tessaro/w1/neu").string());
  EXPECT_EQ(sys::logical_cwd(), "D:\\tessaro\\w1\\");
}

// The working folder is asked for on every translation: a name without a drive follows
// each change of it, back and forth between drives, folders of one drive and a folder
// outside the drives, and a drive made for a working folder that was outside them.
TEST_F(Paths, DriveLessNamesFollowTheWorkingFolder) {
  make_file("drives/d/tessaro/w1/pos");
  make_file("drives/c/tessaro/w3/d1/pos");
  make_file("aussen/pos");
  const struct {
    const char* cwd;  // below the home folder
    const char* logical;
    const char* expected;
    char drive;  // current_drive
  } cases[] = {
      {"drives/d/tessaro/w1", "POS", "drives/d/tessaro/w1/pos", 'D'},
      {"drives/d/tessaro/w1", "..\\w1\\pos", "drives/d/tessaro/w1/pos", 'D'},
      {"drives/c/tessaro/w3/d1", "POS", "drives/c/tessaro/w3/d1/pos", 'C'},
      {"drives/c/tessaro/w3", "d1\\pos", "drives/c/tessaro/w3/d1/pos", 'C'},
      {"aussen", "POS", "aussen/pos", 'C'},
      {"drives/d/tessaro", "w1\\POS", "drives/d/tessaro/w1/pos", 'D'},
      {"drives/d/tessaro/w1", "POS", "drives/d/tessaro/w1/pos", 'D'},
      {"aussen", "POS", "aussen/pos", 'C'},
  };
  for (const auto& c : cases) {
    fs::current_path(home_ / c.cwd);
    EXPECT_EQ(sys::host_path(c.logical).path, (home_ / c.expected).string()) << c.cwd << " " << c.logical;
    EXPECT_EQ(sys::current_drive(), c.drive) << c.cwd;
  }
  // The folder outside becomes drive F through a link: the drives folder changed.
  fs::create_directory_symlink(home_ / "aussen", home_ / "drives/f");
  EXPECT_EQ(sys::current_drive(), 'F');
  EXPECT_EQ(sys::host_path("POS").path, (home_ / "drives/f/pos").string());
  EXPECT_EQ(sys::logical_cwd(), "F:\\");
}

TEST_F(Paths, WorkingFolderOutsideTheDrivesMeansDriveC) {
  EXPECT_EQ(sys::current_drive(), 'C');
  EXPECT_EQ(sys::host_path("\\tessaro\\p1w\\bconf").path, (home_ / "drives/c/tessaro/p1w/bconf").string());
  // A relative name stays in the working folder.
  make_file("lokal.txt");
  EXPECT_EQ(sys::host_path("LOKAL.TXT").path, (home_ / "lokal.txt").string());
  EXPECT_EQ(sys::host_path("..\\..\\LOKAL.TXT").path, (home_ / "lokal.txt").string());
  EXPECT_EQ(sys::logical_cwd(), "");
}

TEST_F(Paths, MissingDriveAndBadNamesGiveAStatus) {
  const std::pair<const char*, int> cases[] = {
      {"D:\\x", sys::PATH_NOT_READY},       {"Q:\\TESSARO\\PLANN", sys::PATH_NOT_READY},
      {"C:\\a*b", sys::PATH_INVALID},       {"C:\\TESSARO\\dat?.000", sys::PATH_INVALID},
      {"/etc/passwd", sys::PATH_INVALID},   {"\\\\server\\share\\x", sys::PATH_INVALID},
      {"", sys::PATH_INVALID},              {"     ", sys::PATH_INVALID},
      {"C:\\a<b", sys::PATH_INVALID},       {"C:\\x:y", sys::PATH_INVALID},
      {"1:\\x", sys::PATH_INVALID},         {"C:\\a\x01z", sys::PATH_INVALID},
  };
  for (const auto& [logical, status] : cases) {
    const sys::HostPath hp = sys::host_path(logical);
    EXPECT_EQ(hp.status, status) << logical;
    EXPECT_TRUE(hp.path.empty()) << logical;
  }
}

TEST_F(Paths, ZeroByteEndsThePath) {
  const std::string s("C:\\TESSARO\\P1W\\BCONF\0garbage", 28);
  EXPECT_EQ(sys::host_path(s).path, (home_ / "drives/c/tessaro/p1w/bconf").string());
}

TEST_F(Paths, DrivesAreFoldersOrLinks) {
  EXPECT_EQ(sys::present_drives(), "C");
  const fs::path elsewhere = make_dir("elsewhere");
  std::ofstream(elsewhere / "Daten.TXT") << "1";
  fs::create_directory_symlink(elsewhere, home_ / "drives/e");
  EXPECT_EQ(sys::present_drives(), "CE");
  EXPECT_TRUE(sys::drive_ready('e'));
  EXPECT_TRUE(sys::drive_ready('C'));
  EXPECT_FALSE(sys::drive_ready('D'));
  EXPECT_EQ(sys::host_path("E:\\DATEN.txt").path, (home_ / "drives/e/Daten.TXT").string());
  fs::current_path(elsewhere);
  EXPECT_EQ(sys::current_drive(), 'E');
}

TEST_F(Paths, NonAsciiNamesAreUtf8OnTheHost) {
  // "Übung" in code page 850: 0x9A is "Ü".
  const sys::HostPath created = sys::host_path("C:\\\x9A" "bung");
  EXPECT_EQ(created.path, (home_ / "drives/c/\xC3\x9C" "bung").string());
  make_file("drives/c/\xC3\xBC" "bung");  // "übung" exists
  EXPECT_EQ(sys::host_path("C:\\\x9A" "BUNG").path, (home_ / "drives/c/\xC3\xBC" "bung").string());
  EXPECT_EQ(sys::logical_path(home_ / "drives/c/\xC3\xBC" "bung"), "C:\\\x81" "bung");
}

TEST_F(Paths, ExactCaseIsPreferredOverOtherMatches) {
  make_file("drives/c/tessaro/w3/d1/PLANN", "upper");
  EXPECT_EQ(sys::host_path("C:\\TESSARO\\W3\\D1\\PLANN").path, (home_ / "drives/c/tessaro/w3/d1/PLANN").string());
  EXPECT_EQ(sys::host_path("C:\\TESSARO\\W3\\D1\\plann").path, (home_ / "drives/c/tessaro/w3/d1/plann").string());
  // Without an exact match the first in name order is taken.
  EXPECT_EQ(sys::host_path("C:\\TESSARO\\W3\\D1\\Plann").path, (home_ / "drives/c/tessaro/w3/d1/PLANN").string());
}

TEST_F(Paths, LogicalFormOfAHostFolder) {
  make_dir("drives/c/TESSARO/P1W");
  fs::current_path(home_ / "drives/c/TESSARO/P1W");
  EXPECT_EQ(sys::logical_cwd(), "C:\\TESSARO\\P1W\\");
  EXPECT_EQ(sys::logical_path(home_ / "drives/c"), "C:\\");
  EXPECT_EQ(sys::logical_path(home_), "");
}

TEST(PathsHome, DefaultHomeIsDotTessaro) {
  const char* old = std::getenv("TESSARO_HOME");
  const std::string saved = old ? old : "";
  ::unsetenv("TESSARO_HOME");
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(sys::tessaro_home(), fs::path(home) / ".tessaro");
  if (old) ::setenv("TESSARO_HOME", saved.c_str(), 1);
}

}  // namespace

namespace {

// The null device keeps its Windows name: nothing is created for it.
TEST_F(Paths, NulIsTheNullDeviceWhereverItStands) {
  for (const char* name : {"NUL", "nul", "Nul.txt", "C:\\TESSARO\\P1W\\NUL", "..\\nul.met"}) {
    const sys::HostPath hp = sys::host_path(name);
    ASSERT_TRUE(hp.ok()) << name;
    EXPECT_EQ(hp.path, "/dev/null") << name;
  }
  for (const char* name : {"NULL", "NU", "C:\\NUL\\x", "ANUL"}) {
    EXPECT_NE(sys::host_path(name).path, "/dev/null") << name;
  }
}

}  // namespace

namespace {

// Where each form of a logical path lands, with the working folder in a drive that is a
// folder (D) and in one that is a link to a folder outside the drives (E).
TEST_F(Paths, EachFormOfPathFindsItsDrive) {
  make_file("drives/d/tessaro/p1w/bconf");
  const fs::path outside = make_dir("aussen/w2");
  make_file("aussen/w2/daten");
  fs::create_directory_symlink(home_ / "aussen", home_ / "drives/e");
  const struct {
    const char* cwd;  // below the home folder
    const char* logical;
    const char* expected;  // below the home folder
  } cases[] = {
      // A drive given with a root: the working folder does not matter.
      {"drives/d/tessaro", "C:\\TESSARO\\P1W\\BCONF", "drives/c/tessaro/p1w/bconf"},
      {"aussen/w2", "D:\\tessaro\\P1W\\bconf", "drives/d/tessaro/p1w/bconf"},
      // No drive: the current drive's root.
      {"drives/d/tessaro", "\\TESSARO\\P1W\\BCONF", "drives/d/tessaro/p1w/bconf"},
      {"aussen/w2", "\\W2\\DATEN", "drives/e/w2/daten"},
      {"", "\\TESSARO\\P1W\\BCONF", "drives/c/tessaro/p1w/bconf"},
      // Relative, with or without the current drive's letter: in the working folder.
      {"drives/d/tessaro", "P1W\\BCONF", "drives/d/tessaro/p1w/bconf"},
      {"drives/d/tessaro", "D:P1W\\BCONF", "drives/d/tessaro/p1w/bconf"},
      {"aussen/w2", "DATEN", "drives/e/w2/daten"},
      {"aussen/w2", "E:..\\W2\\DATEN", "drives/e/w2/daten"},
      // Relative on another drive: from that drive's root.
      {"drives/d/tessaro", "C:TESSARO\\P1W\\BCONF", "drives/c/tessaro/p1w/bconf"},
  };
  for (const auto& c : cases) {
    fs::current_path(home_ / c.cwd);
    const sys::HostPath hp = sys::host_path(c.logical);
    ASSERT_TRUE(hp.ok()) << c.cwd << " " << c.logical;
    // A path through the link keeps the link's name.
    EXPECT_EQ(hp.path, (home_ / c.expected).string()) << c.cwd << " " << c.logical;
  }
  fs::current_path(outside);
  EXPECT_EQ(sys::current_drive(), 'E');
  EXPECT_EQ(sys::logical_cwd(), "E:\\w2\\");
}

// A drive made after the first translation is found, and one that goes away is gone.
TEST_F(Paths, DriveMadeWhileRunningIsFound) {
  EXPECT_EQ(sys::host_path("G:\\DATEN").status, sys::PATH_NOT_READY);
  EXPECT_EQ(sys::present_drives(), "C");
  make_file("drives/G/Daten");
  EXPECT_EQ(sys::host_path("G:\\DATEN").path, (home_ / "drives/G/Daten").string());
  EXPECT_EQ(sys::present_drives(), "CG");
  EXPECT_TRUE(sys::drive_ready('g'));
  fs::current_path(home_ / "drives/G");
  EXPECT_EQ(sys::current_drive(), 'G');
  EXPECT_EQ(sys::host_path("daten").path, (home_ / "drives/G/Daten").string());
  // And one that goes away is gone.
  fs::current_path(home_);
  fs::remove_all(home_ / "drives/G");
  EXPECT_EQ(sys::host_path("G:\\DATEN").status, sys::PATH_NOT_READY);
  EXPECT_EQ(sys::present_drives(), "C");
}

// Names are found whatever their case at every level, also when ".." comes back to a
// folder already looked in, and a file made after a look-up is found by the next one.
TEST_F(Paths, CaseInsensitiveHits) {
  make_file("drives/c/Daten/W3/D2/Stap");
  const MapCase cases[] = {
      {"C:\\TESSARO\\W3\\D1\\PLANN", "drives/c/tessaro/w3/d1/plann"},
      {"C:\\DATEN\\w3\\d2\\stap", "drives/c/Daten/W3/D2/Stap"},
      {"C:\\daten\\W3\\D2\\..\\..\\w3\\d2\\STAP", "drives/c/Daten/W3/D2/Stap"},
      {"C:\\TeSSaRo2\\NEU\\..\\..\\TESSARO2\\x", "drives/c/TESSARO2/x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::host_path(c.logical).path, (home_ / c.expected).string()) << c.logical;
  }
  EXPECT_EQ(sys::host_path("C:\\TESSARO2\\NEU.TXT").path, (home_ / "drives/c/TESSARO2/NEU.TXT").string());
  make_file("drives/c/TESSARO2/neu.txt");
  EXPECT_EQ(sys::host_path("C:\\TESSARO2\\NEU.TXT").path, (home_ / "drives/c/TESSARO2/neu.txt").string());
}

// A translation looks at the one drive it needs, not at every letter, and at the components
// of a path only where the path is not found as it is written. The drives folder is looked
// at once per translation; while it is unchanged, a drive found ready is not looked at
// again as long as something of the path is found in it. The drives themselves are looked
// for only to find the drive of the working folder, and only again once the drives folder
// has changed.
TEST_F(Paths, TranslationLooksOnlyAtTheDrivesThere) {
  make_file("drives/d/tessaro/w1/pos");
  fs::current_path(home_ / "drives/d/tessaro/w1");
  const struct {
    const char* logical;
    int stats;
    int listings;
    int access;      // tests of the drive's folder being readable
    bool new_drive;  // a drive is made before the translation
  } cases[] = {
      // The drives folder, the drive's folder (and whether it can be read), then the whole
      // path, found as named.
      {"C:\\tessaro\\w3\\d1\\plann", 1 + 1 + 1, 0, 1, false},
      // Drive C known: the drives folder and the whole path.
      {"C:\\tessaro\\w3\\d1\\plann", 1 + 1, 0, 0, false},
      // Neither the path nor its folder found as named: the drive is looked at again, and
      // each of the three components is looked for as named and among its folder's entries.
      {"C:\\TESSARO\\P1W\\BCONF", 1 + 2 + 1 + 3, 3, 1, false},
      // The drive of the working folder: the drives folder is looked at and listed, and each
      // drive present (C and D) looked at; then drive D's folder, the whole path (not as
      // named) and its folder (as named), which is listed for the name.
      {"POS", 1 + 2 + 1 + 2, 2, 1, false},
      // The drives folder unchanged: its drives are known.
      {"pos", 1 + 1, 0, 0, false},
      {"\\TESSARO\\W1\\POS", 1 + 2 + 1 + 3, 3, 1, false},
      // A new drive changes the drives folder: the drives are looked for again (C, D, E),
      // and drive D is looked at again.
      {"pos", 1 + 3 + 1 + 1, 1, 1, true},
  };
  for (const auto& c : cases) {
    if (c.new_drive) fs::create_directories(home_ / "drives/e");
    sys::FaultScope count({});
    const sys::HostPath hp = sys::host_path(c.logical);
    EXPECT_TRUE(hp.ok()) << c.logical;
    EXPECT_EQ(sys::calls_made(sys::Call::Stat), c.stats) << c.logical;
    EXPECT_EQ(sys::calls_made(sys::Call::Opendir), c.listings) << c.logical;
    EXPECT_EQ(sys::calls_made(sys::Call::Access), c.access) << c.logical;
  }
  EXPECT_EQ(sys::host_path("pos").path, (home_ / "drives/d/tessaro/w1/pos").string());
}

// The look-up hands on the stamp of what it found only where that is the file's own: a
// file found as written. A name found in another case, a link, a folder and a new name
// carry none.
TEST_F(Paths, StampOnlyOfAFileFoundAsWritten) {
  make_file("drives/c/tessaro/p1w/ziel.msk", "abc");
  fs::create_symlink(home_ / "drives/c/tessaro/p1w/ziel.msk", home_ / "drives/c/tessaro/p1w/link.msk");
  const struct {
    const char* logical;
    bool stamped;
  } cases[] = {
      {"C:\\tessaro\\p1w\\ziel.msk", true},  {"C:\\TESSARO\\P1W\\ZIEL.MSK", false},
      {"C:\\tessaro\\p1w\\link.msk", false}, {"C:\\tessaro\\p1w", false},
      {"C:\\tessaro\\p1w\\ziel.msk\\", false}, {"C:\\tessaro\\p1w\\neu.msk", false},
  };
  for (const auto& c : cases) {
    const sys::HostPath hp = sys::host_path(c.logical);
    ASSERT_TRUE(hp.ok()) << c.logical;
    EXPECT_EQ(hp.stamped, c.stamped) << c.logical;
    if (!hp.stamped) continue;
    sys::FileStamp now;
    ASSERT_EQ(sys::file_stamp(hp.path, now), 0) << c.logical;
    EXPECT_TRUE(hp.stamp == now) << c.logical;
    EXPECT_EQ(hp.stamp.size, 3) << c.logical;
  }
}

// A drive whose link target goes away, which leaves the drives folder as it was, is not
// ready from then on, for paths that were found before and for new ones, until the
// target is back.
TEST_F(Paths, DriveWhoseFolderHasGoneIsNotReady) {
  make_file("aussen/w2/daten");
  fs::create_directory_symlink(home_ / "aussen", home_ / "drives/e");
  const char* const paths[] = {"E:\\W2\\DATEN", "E:\\W2\\NEU", "E:\\NEU", "E:\\", "E:DATEN"};
  for (const char* p : paths) EXPECT_TRUE(sys::host_path(p).ok()) << p;
  EXPECT_EQ(sys::host_path("E:\\W2\\DATEN").path, (home_ / "drives/e/w2/daten").string());
  const auto drives_time = fs::last_write_time(home_ / "drives");
  fs::remove_all(home_ / "aussen");
  ASSERT_EQ(fs::last_write_time(home_ / "drives"), drives_time);
  for (const char* p : paths) EXPECT_EQ(sys::host_path(p).status, sys::PATH_NOT_READY) << p;
  EXPECT_FALSE(sys::drive_ready('E'));
  EXPECT_EQ(sys::present_drives(), "C");
  // Back again: ready, and its new names are found.
  make_file("aussen/W2/Neu");
  EXPECT_EQ(sys::host_path("E:\\W2\\NEU").path, (home_ / "drives/e/W2/Neu").string());
  EXPECT_EQ(sys::present_drives(), "CE");
  EXPECT_TRUE(sys::drive_ready('E'));
}

}  // namespace
