// Mask files: drawing, the header element, pull-down definitions and the failures.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/rdmsk_com.h"
#include "incl/rdpull_com.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "sys/io.h"
#include "window/window_state.h"

namespace masks_test {
namespace {

using Rdmsk = MaskTest;

std::string trimmed(const rt::Chars<80>& t) { return rt::cp850_to_utf8(t.trimmed()); }

TEST_F(Rdmsk, FirstMarkHoldsTheHeader) {
  tes::rdmsk("FIXTURE.MSK", 10);
  EXPECT_EQ(tes::rdmsk_status(), 0);
  EXPECT_EQ(tes::mskpar(1), 11);
  EXPECT_EQ(tes::mskpar(2), 22);
  EXPECT_EQ(tes::mskpar(3), 2);
  EXPECT_EQ(trimmed(tes::msktxt(1)), "Erste Markierung");
  EXPECT_EQ(trimmed(tes::msktxt(2)), "Format (F8.2)");
  EXPECT_EQ(tes::msktxt(3).trimmed(), "");  // surplus lines are blank
  EXPECT_EQ(tes::msktxt(0).trimmed(), "");
  EXPECT_EQ(tes::msktxt(25).trimmed(), "");
  EXPECT_EQ(tes::mskpar(16), 0);
  EXPECT_EQ(tes::mskpar(0), 0);
}

TEST_F(Rdmsk, WithoutMarkTheLastElementOfAnyType) {
  tes::rdmsk("FIXTURE.MSK", 11);
  EXPECT_EQ(tes::mskpar(1), 7);
  EXPECT_EQ(tes::mskpar(2), 8);
  EXPECT_EQ(trimmed(tes::msktxt(1)), "Letztes Element");
  EXPECT_EQ(cells(2, 3, 10), "Elf       ");
}

// Opens of the fixture's mask file, counted through the file seam.
int g_mask_opens = 0;
int counting_open(const char* path, int flags, mode_t mode) {
  const std::string_view p(path);
  if (p.size() >= 11 && p.substr(p.size() - 11) == "FIXTURE.MSK") ++g_mask_opens;
  return sys::real_file_calls().open(path, flags, mode);
}

// One reading of a mask file serves every mask drawn from it; the file is read again
// once it changed.
TEST_F(Rdmsk, MaskFileIsReadOnceWhileItStaysTheSame) {
  sys::FileCalls calls = sys::real_file_calls();
  calls.open = counting_open;
  sys::set_file_calls(calls);
  g_mask_opens = 0;
  for (const std::int32_t mask : {10, 11, 10, 11}) {
    tes::rdmsk("FIXTURE.MSK", mask);
    EXPECT_EQ(tes::rdmsk_status(), 0) << mask;
  }
  EXPECT_EQ(g_mask_opens, 1);
  EXPECT_EQ(cells(2, 3, 10), "Elf       ");
  write_file(program_ / "FIXTURE.MSK", "#\r\n   11\r\n    1\r\n 2 3 1 10\r\nNeu\r\n#\r\n");
  tes::rdmsk("fixture.msk", 11);
  EXPECT_EQ(tes::rdmsk_status(), 0);
  EXPECT_EQ(cells(2, 3, 10), "Neu       ");
  EXPECT_EQ(trimmed(tes::msktxt(1)), "Neu");
  EXPECT_EQ(g_mask_opens, 2);
  sys::reset_file_calls();
}

// Looks at a mask file (stat, lstat) through the file seam, counted by the file's name.
int g_mask_looks = 0;
bool names_mask(const char* path, std::string_view name) {
  const std::string_view p(path);
  return p.size() >= name.size() && p.substr(p.size() - name.size()) == name;
}
int counting_stat(const char* path, struct stat* st) {
  if (names_mask(path, "FIXTURE.MSK") || names_mask(path, "LINKED.MSK")) ++g_mask_looks;
  return sys::real_file_calls().stat(path, st);
}
int counting_lstat(const char* path, struct stat* st) {
  if (names_mask(path, "FIXTURE.MSK") || names_mask(path, "LINKED.MSK")) ++g_mask_looks;
  return sys::real_file_calls().lstat(path, st);
}

// A mask file found under its name is looked at once per mask read: the look-up of its
// name gives the stamp that decides whether its bytes are read again. A name that is a
// link is looked at once more, through the link, so that a change of the file it leads
// to is seen; a file changed in place is read again either way.
TEST_F(Rdmsk, OneLookAtTheMaskFilePerRead) {
  std::filesystem::create_symlink(program_ / "FIXTURE.MSK", program_ / "LINKED.MSK");
  sys::FileCalls calls = sys::real_file_calls();
  calls.stat = counting_stat;
  calls.lstat = counting_lstat;
  sys::set_file_calls(calls);
  const struct {
    const char* file;
    int looks;
  } cases[] = {{"FIXTURE.MSK", 1}, {"LINKED.MSK", 2}};
  for (const auto& c : cases) {
    for (const std::int32_t mask : {10, 11}) {
      g_mask_looks = 0;
      tes::rdmsk(c.file, mask);
      EXPECT_EQ(tes::rdmsk_status(), 0) << c.file;
      EXPECT_EQ(g_mask_looks, c.looks) << c.file << " mask " << mask;
    }
  }
  EXPECT_EQ(cells(2, 3, 10), "Elf       ");
  write_file(program_ / "FIXTURE.MSK", "#\r\n   11\r\n    1\r\n 2 3 1 10\r\nNeu\r\n#\r\n");
  for (const auto& c : cases) {
    tes::rdmsk(c.file, 11);
    EXPECT_EQ(tes::rdmsk_status(), 0) << c.file;
    EXPECT_EQ(cells(2, 3, 10), "Neu       ") << c.file;
  }
  sys::reset_file_calls();
  std::filesystem::remove(program_ / "LINKED.MSK");
}

TEST_F(Rdmsk, ShortParameterLineAndCountOfThirty) {
  tes::rdmsk("FIXTURE.MSK", 12);
  EXPECT_EQ(tes::rdmsk_status(), 0);
  EXPECT_EQ(tes::mskpar(1), 4);
  EXPECT_EQ(tes::mskpar(2), 5);
  EXPECT_EQ(tes::mskpar(3), 24);
  EXPECT_EQ(tes::mskpar(4), 0);
  EXPECT_EQ(tes::mskpar(15), 0);
  EXPECT_EQ(trimmed(tes::msktxt(24)), "Zeile 24");
}

TEST_F(Rdmsk, DrawsTextBoxAndKeepsTheBoxColoursInTheHeaderCopy) {
  tes::rdmsk("FIXTURE.MSK", 10);
  EXPECT_EQ(cells(3, 5, 24), "Überschrift ┌────┐ Maß  ");
  EXPECT_EQ(cells(4, 5, 24), "Zeile 2     └────┘ Ende ");
  EXPECT_EQ(cells(6, 10, 30), "Box Zeile eins                ");
  EXPECT_EQ(cells(7, 10, 14), "Box Zeile zwei");
  // Colours 0 0 are drawn in slots 17 on 18.
  const auto c = qw::canvas().shadow().cell(6, 10);
  EXPECT_EQ(c.fg, tes::slot_colour(17));
  EXPECT_EQ(c.bg, tes::slot_colour(18));
  // The raw bytes of a box character and of the umlaut are code page 850.
  EXPECT_EQ(static_cast<unsigned char>(row(3)[4]), 0x9A);
  EXPECT_EQ(static_cast<unsigned char>(row(3)[16]), 0xDA);
}

TEST_F(Rdmsk, GraphicElementsAtCellCentres) {
  // Class 2: cells of 10 x 24 pixels. Line from the centre of (12, 2) to (12, 40) in slot
  // 11; filled rectangle between the centres of (13, 2) and (14, 40) in slot 9.
  tes::rdmsk("FIXTURE.MSK", 10);
  const int y12 = (11 * 24 + 12 * 24 - 1) / 2;
  EXPECT_EQ(screen_test::pixel_index(200, y12), tes::slot_colour(11));
  EXPECT_NE(screen_test::pixel_index(200, y12 - 3), tes::slot_colour(11));
  const int y13 = (12 * 24 + 13 * 24 - 1) / 2, y14 = (13 * 24 + 14 * 24 - 1) / 2;
  EXPECT_EQ(screen_test::pixel_index(200, y13), tes::slot_colour(9));
  EXPECT_EQ(screen_test::pixel_index(200, y14), tes::slot_colour(9));
  EXPECT_NE(screen_test::pixel_index(200, y14 + 2), tes::slot_colour(9));
}

TEST_F(Rdmsk, TypeTwoHeaderCopyKeepsZeros) {
  // Mask 16 holds one box with colours 0 0; it is the header.
  tes::rdmsk("FIXTURE.MSK", 16);
  EXPECT_EQ(tes::mskpar(5), 0);
  EXPECT_EQ(tes::mskpar(6), 0);
  EXPECT_EQ(tes::mskpar(4), 12);
}

TEST_F(Rdmsk, PictureWritesLineFiveBeforeTheRenderer) {
  std::string seen_line5;
  std::int32_t st = 0;
  tes::Lbconf(st, 25, 0);
  ASSERT_EQ(st, 0);
  tes::set_metpic([&](std::string_view name) {
    seen_line5 = read_file(program_ / "bconf");
    boxes().push_back("metpic " + std::string(name));
  });
  tes::rdmsk("FIXTURE.MSK", 10);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0], std::string("metpic PIC1.WMF") + '\0');
  // Line 5 of bconf: p7 + 1, p8 + 1, p9, p6 + 1 in its first four fields.
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) at = seen_line5.find('\n', at) + 1;
  const std::string line5 = seen_line5.substr(at, seen_line5.find('\r', at) - at);
  EXPECT_EQ(line5.rfind("20 22 70 10 ", 0), 0u) << line5;
}

TEST_F(Rdmsk, MetpicDefaultRecordsTheName) {
  tes::clear_metpic_calls();
  tes::rdmsk("FIXTURE.MSK", 10);
  ASSERT_EQ(tes::metpic_calls().size(), 1u);
  EXPECT_EQ(tes::metpic_calls()[0], std::string("PIC1.WMF") + '\0');
}

TEST_F(Rdmsk, PullDownDefinitions) {
  tes::rdmsk("FIXTURE.MSK", 10);
  tes::rdpull(1);
  EXPECT_EQ(tes::mpull.list_row, 5);
  EXPECT_EQ(tes::mpull.list_col, 30);
  EXPECT_EQ(tes::mpull.item_count, 3);
  EXPECT_EQ(tes::mpull.item_width, 10);
  EXPECT_EQ(tes::mpull.kind, 1);
  EXPECT_EQ(tes::mpull.item_text[0].trimmed(), "Eins          12");
  EXPECT_FLOAT_EQ(tes::mpull.item_value[0], 12.0f);
  EXPECT_EQ(tes::mpull.item_state[0], 1502);
  // Letters in the value field: the value is the code, the text from column width + 1.
  EXPECT_FLOAT_EQ(tes::mpull.item_value[1], 1502.0f);
  EXPECT_EQ(tes::mpull.value_text[1].trimmed(), "    AB  Zweiter Wert");
  // Only the value field: "XY" with nothing after the width but the field itself.
  EXPECT_EQ(tes::mpull.value_text[2].trimmed(), "    XY");
}

TEST_F(Rdmsk, LaterMaskKeepsHigherDefinitions) {
  tes::rdmsk("FIXTURE.MSK", 10);
  tes::rdmsk("FIXTURE.MSK", 14);
  tes::rdpull(1);
  EXPECT_EQ(tes::mpull.item_text[0].trimmed(), "Neu A");
  EXPECT_EQ(tes::mpull.kind, 2);
  tes::rdpull(2);
  EXPECT_EQ(tes::mpull.item_text[0].trimmed(), "Ja");
  EXPECT_EQ(tes::mpull.kind, -1);
}

TEST_F(Rdmsk, EleventhDefinitionAndBadNumbers) {
  tes::rdmsk("FIXTURE.MSK", 13);
  ASSERT_EQ(boxes().size(), 1u);
  const std::string msg = std::string("Fehler:            PullDownNummer > 10 ist unzul\x84\xE1ig        ") + '\0';
  EXPECT_EQ(boxes()[0], msg);
  tes::rdpull(10);
  EXPECT_EQ(tes::mpull.item_text[0].trimmed(), "Def 10");
  tes::mpull.item_text[0] = "unchanged";
  tes::rdpull(11);
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1], msg);
  EXPECT_EQ(tes::mpull.item_text[0].trimmed(), "unchanged");
  tes::rdpull(0);
  EXPECT_EQ(boxes().size(), 2u);
  tes::rdpull(101);
  EXPECT_EQ(tes::mpull.yes_no, 1);
}

TEST_F(Rdmsk, FailureMessagesInTheirColumns) {
  struct Case {
    std::int32_t mask;
    std::int32_t status;
    std::string message;
  };
  const Case cases[] = {
      {77, 1, "    Maskennummer  77 in FIXTURE.MSK  nicht gefunden!    "},
      // Mask 15: the type line "  ab1" does not read; 3 lines of the block were read.
      {15, 2, " Lesefehler in FIXTURE.MSK  Nr.:  15/  4 - ERROR=     2 "},
      // Mask 99 has no closing line: drawn, then not found.
      {99, 1, "    Maskennummer  99 in FIXTURE.MSK  nicht gefunden!    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    tes::rdmsk("FIXTURE.MSK", 10);
    const std::string before15 = row(15);
    captured().clear();
    script("expect-row 15 \"\"\nkey Enter");
    tes::rdmsk("FIXTURE.MSK", c.mask);
    EXPECT_EQ(tes::rdmsk_status(), c.status);
    ASSERT_EQ(captured().size(), 1u);
    EXPECT_EQ(captured()[0].substr(12, 56), c.message);
    // After the key the page is back and the header blank.
    EXPECT_EQ(row(15), before15);
    EXPECT_EQ(tes::msktxt(1).trimmed(), "");
    EXPECT_EQ(tes::mskpar(1), 0);
  }
  // The unterminated mask was drawn before the message.
  EXPECT_EQ(cells(3, 3, 13), "Unvollständig");
}

TEST_F(Rdmsk, FileNameEndsAtBlankOrZero) {
  tes::rdmsk(std::string("FIXTURE.MSK") + '\0' + "xx", 11);
  EXPECT_EQ(tes::rdmsk_status(), 0);
  tes::rdmsk("FIXTURE.MSK xx", 11);
  EXPECT_EQ(tes::rdmsk_status(), 0);
}

TEST_F(Rdmsk, NegativeNumberShowsBoxesAsMessageBoxes) {
  const std::filesystem::path log = home_ / "boxes.log";
  qw::detail::state().box_log_path = log.string();
  script("key Enter");
  const std::string before = row(10);
  tes::rdmsk("FIXTURE.MSK", -16);
  EXPECT_EQ(row(10), before);  // not drawn on the screen
  const std::string text = read_file(log);
  EXPECT_NE(text.find("box \"Fehler\" \"Speicherfehl\" icon=hand"), std::string::npos) << text;
  qw::detail::state().box_log_path.clear();
}

// A damaged file whose box has lost its text: the box says which file and mask are
// damaged instead of showing nothing.
TEST_F(Rdmsk, AMessageBoxWithoutTextNamesTheDamagedFile) {
  const std::filesystem::path log = home_ / "boxes.log";
  qw::detail::state().box_log_path = log.string();
  write_file(std::filesystem::current_path() / "KAPUTT.MSK", "#\r\n  401\r\n    2\r\n 12 15 1 50 0 0\r\n \r\n#\r\n");
  script("key Enter");
  tes::rdmsk("KAPUTT.MSK", -401);
  const std::string text = read_file(log);
  EXPECT_NE(text.find(":\\\\"), std::string::npos) << "the path has its drive: " << text;
  EXPECT_NE(text.find("KAPUTT.MSK ist besch\xC3\xA4" "digt: Maske 401 hat eine Meldung ohne Text.\" icon=hand"),
            std::string::npos)
      << text;
  qw::detail::state().box_log_path.clear();
}

}  // namespace
}  // namespace masks_test

namespace masks_test {
namespace {

// Every mask of the installation's mask files reads without a failure message.
TEST_F(Rdmsk, InstalledMaskFilesRead) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(TES_SOURCE_DIR) / "data")) {
    std::string ext = e.path().extension().string();
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (e.is_regular_file() && ext == ".msk") files.push_back(e.path());
  }
  if (files.empty()) GTEST_SKIP() << "no mask files under data/ yet";
  for (const fs::path& f : files) {
    const std::string bytes = rt::utf8_to_cp850(read_file(f));
    const std::string name = "CHECK.MSK";
    write_file(program_ / name, bytes);
    std::vector<int> numbers;
    std::size_t at = 0;
    bool after_hash = false;
    while (at < bytes.size()) {
      std::size_t end = bytes.find('\n', at);
      if (end == std::string::npos) end = bytes.size();
      const std::string line = bytes.substr(at, end - at);
      if (after_hash) numbers.push_back(std::atoi(line.substr(0, 5).c_str()));
      after_hash = !line.empty() && line[0] == '#';
      at = end + 1;
    }
    for (int n : numbers) {
      SCOPED_TRACE(f.string() + " mask " + std::to_string(n));
      boxes().clear();
      tes::rdmsk(name, n);
      EXPECT_EQ(tes::rdmsk_status(), 0);
      EXPECT_TRUE(boxes().empty()) << boxes().front();
    }
  }
}

}  // namespace
}  // namespace masks_test
