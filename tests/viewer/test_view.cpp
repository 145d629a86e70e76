// The text viewer end to end: a fixture installation, the viewer started as a program,
// its PDF checked with the poppler tools and its text file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/project/picture.h"
#include "sys/process.h"
#include "picture_fixture.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}
std::string run(const std::string& cmd, int* status = nullptr) {
  std::string out;
  if (FILE* f = popen((cmd + " 2>&1").c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) out += buf;
    const int st = pclose(f);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  return out;
}
std::string sq(const std::string& s) { return "'" + s + "'"; }

// The metafile a drawing of the whole window makes (its frame and diagonal), as the
// metafile writer writes it with margins 0.
std::string frame_picture() {
  return crlf({"ANFANG METAFILE", "0 0", " 1", "94.48819 70.86614", " 2", "0 240. 0 180.", "91", " 1", " 9",
               "9.448819 9.448819 0", "13", " 1", "14", " 1", " 4", "0 0", " 6", "240. 0", " 6", "240. 180.", " 6",
               "0 180.", " 6", "0 0", " 4", "0 0", " 6", "240. 180."});
}

// A hand-written picture: colour, smallest scale, origin shift, dashes and an arc.
std::string second_picture() {
  return crlf({"ANFANG METAFILE", "0 0", "100", "30.", " 1", "94.48819 70.86614", " 2", "0 240. 0 180.", "140",
               " 4", " 3", "10. 10.", "14", " 2", " 4", "0 0", " 6", "200. 0", "14", " 1", "15",
               "10. 100. 80. 40. 40. 0 6.283185 0", " 4", "0 0", " 6", "0 150."});
}

// The golden listing with more text after its picture, a second picture that no longer
// fits on page 1, and a long table.
std::string listing() {
  std::string golden = slurp(LISTING_GOLDEN);
  EXPECT_FALSE(golden.empty());
  const std::string end = "\\   2   0   1 \r\n";
  EXPECT_EQ(golden.substr(golden.size() - end.size()), end);
  golden.resize(golden.size() - end.size());
  std::vector<std::string> more;
  for (int i = 1; i <= 15; ++i) more.push_back("Zeile " + std::to_string(i) + " nach dem Bild");
  more.insert(more.end(), {"\\  27   5  152 14 79 3 25 80", "\\  24  12   1 ", "\\  25   0   9bild2.met",
                           "\\  13   0   1 ", "  Nr   Wert", "\\  14   0   1 "});
  for (int i = 1; i <= 60; ++i) more.push_back("Tabellenzeile " + std::to_string(i));
  more.insert(more.end(), {"\\  15   0   1 ", "Ende der Liste", "\\   2   0   1 "});
  return golden + crlf(more);
}

class View : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = test_support::make_temp_dir("view");
    const fs::path t = fs::path(home_) / "drives/c/TESSARO";
    put(t / "cpr00000.000", crlf({"$NAME:             Demo Projekt", "$PFAD:             W1\\"}));
    std::string plann(800, ' ');
    plann.replace(345, 4, "POS1");
    plann.replace(361, 5, "F.001");
    plann.replace(400 + 345, 4, "POS2");
    plann.replace(400 + 361, 5, "F.001");
    put(t / "W1/D1/PLANN", plann);
    put(t / "W1/D1/dat0001.003", listing());
    put(t / "W1/D1/dat0027.101", frame_picture());
    put(t / "W1/D1/bild2.met", second_picture());
    put(t / "P1W/ZGRA.DAT", "");
    fs::remove(t / "P1W/ZGRA.DAT");
    env_ = "env -u DISPLAY -u WAYLAND_DISPLAY -u TES_SCRIPT TES_BACKEND=headless TESSARO_HOME=" + sq(home_) + " ";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }
  std::string view_dir() const { return home_ + "/view"; }
  int viewer(const std::string& args, std::string* out = nullptr) {
    int st = -1;
    const std::string o = run(env_ + sq(TES_VIEW_EXE) + " " + args, &st);
    if (out) *out = o;
    return st;
  }
  std::string home_, env_;
};

const std::string kProjectArgs = "'/prj' 'C:\\Demo' 'Projekt' '/pos' 'POS1'";

// Grey pixels of a PGM (P5) file.
struct Gray {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  int at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 255 : px[std::size_t(y) * w + x]; }
};
Gray read_pgm(const std::string& path) {
  Gray g;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxv = 0;
  in >> magic >> g.w >> g.h >> maxv;
  in.get();
  g.px.resize(std::size_t(g.w) * g.h);
  in.read(reinterpret_cast<char*>(g.px.data()), static_cast<std::streamsize>(g.px.size()));
  EXPECT_EQ(magic, "P5");
  return g;
}

std::vector<std::string> pages_of(const std::string& text) {
  std::vector<std::string> pages(1);
  for (char c : text) {
    if (c == '\f') pages.emplace_back();
    else pages.back() += c;
  }
  if (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

std::vector<std::string> lines_of(const std::string& page) {
  std::vector<std::string> out;
  std::istringstream in(page);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The file's date as the page head shows it.
std::string date_of(const std::string& path) {
  std::string d = run("date -r " + sq(path) + " +%d.%m.%Y");
  while (!d.empty() && d.back() == '\n') d.pop_back();
  return d;
}

// A page of the text file: its head, its lines and its foot, split at the two rules.
struct TextPage {
  std::vector<std::string> head, body, foot;
};
const std::string kRule(80, '-');
TextPage split_page(const std::string& page) {
  TextPage t;
  const std::vector<std::string> all = lines_of(page);
  const auto first = std::find(all.begin(), all.end(), kRule);
  const auto last = std::find(all.rbegin(), all.rend(), kRule).base();
  EXPECT_NE(first, all.end()) << page;
  if (first == all.end() || last <= first + 1) return t;
  t.head.assign(all.begin(), first);
  t.body.assign(first + 1, last - 1);
  t.foot.assign(last, all.end());
  return t;
}
std::string body_text(const std::string& page) {
  std::string out;
  for (const std::string& l : split_page(page).body) out += l + "\n";
  return out;
}

TEST_F(View, ProjectPositionToPdfAndText) {
  std::string out;
  ASSERT_EQ(viewer(kProjectArgs, &out), 0) << out;
  const std::string pdf = view_dir() + "/dat0001.003.pdf", txt = view_dir() + "/dat0001.003.txt";
  ASSERT_TRUE(fs::exists(pdf));
  ASSERT_TRUE(fs::exists(txt));
  const std::string info = run("pdfinfo " + sq(pdf));
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  const auto pages = pages_of(slurp(txt));
  ASSERT_EQ(pages.size(), 3u);

  // The text of each page in order, the table head opening page 3 again.
  for (int p = 1; p <= 3; ++p) {
    const std::string text = run("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) + " " +
                                 sq(pdf) + " -");
    std::size_t at = 0;
    for (const std::string& l : split_page(pages[std::size_t(p - 1)]).body) {
      std::string want = l.substr(0, l.find_last_not_of(' ') + 1);
      while (!want.empty() && want.front() == ' ') want.erase(0, 1);
      if (want.empty() || want.rfind("[Bild", 0) == 0) continue;
      const std::size_t f = text.find(want, at);
      ASSERT_NE(f, std::string::npos) << "page " << p << ": " << want;
      at = f + want.size();
    }
    EXPECT_NE(text.find("Seite " + std::to_string(p)), std::string::npos);
  }
  const auto p1 = split_page(pages[0]).body, p2 = split_page(pages[1]).body, p3 = split_page(pages[2]).body;
  EXPECT_EQ(p2.front(), "[Bild bild2.met]");
  EXPECT_EQ(p2[12], "  Nr   Wert");
  EXPECT_EQ(p3.front(), "  Nr   Wert");
  EXPECT_EQ(p3[1], "Tabellenzeile 48");
  EXPECT_EQ(p2.size(), 60u);

  // Picture 1 on page 1: its frame and diagonal where the scale puts them, nothing else
  // in its box.
  int row = -1;
  for (std::size_t i = 0; i < p1.size(); ++i)
    if (p1[i] == "[Bild dat0027.101]") row = static_cast<int>(i);
  ASSERT_GE(row, 0);
  EXPECT_EQ(run("pdftoppm -r 300 -gray -f 1 -l 2 " + sq(pdf) + " " + sq(home_ + "/page")), "");
  const Gray g = read_pgm(home_ + "/page-1.pgm");
  // The virtual screen: 2000 by 1250 pixels of 16.93 by 10.58 cm; the rectangle 2 23 79 3.
  const double cm_px = 480.0 / 72.0 * 2.54 / 2000.0;
  const int left = 25, right = 25 * 79 - 1, top = 100, bottom = 50 * 23 - 1;
  const double W = cm_px * (right - left), H = cm_px * (bottom - top);
  const double B = tes::Rnd05(std::min(W / (2.54 * double(94.48819f)), H / (2.54 * double(70.86614f))));
  EXPECT_NEAR(B, 20.3, 1e-9);
  const double s = (2.54 * double(94.48819f) / 240.0) / (W / (right - left)) / B;
  const double ox = left + std::max(0.0, std::trunc(((right - left) - 240.0 * s) / 2.0));
  const double oy = (1249.0 - bottom) + std::max(0.0, std::trunc(((bottom - top) - 180.0 * s) / 2.0));
  // Device pixel of a world point: the page's left margin is 240 pixels, the box's first
  // line starts at 200 + 50 row pixels and holds the rectangle's top row.
  const auto dev = [&](double wx, double wy, int& X, int& Y) {
    X = 240 + tes::round_half_up(wx * s + ox);
    Y = 200 + 50 * row + (1249 - tes::round_half_up(wy * s + oy)) - top;
  };
  struct Seg {
    double x1, y1, x2, y2;
  };
  const Seg segs[] = {{0, 0, 240, 0}, {240, 0, 240, 180}, {240, 180, 0, 180}, {0, 180, 0, 0}, {0, 0, 240, 180}};
  for (const Seg& sg : segs) {
    for (int k = 0; k <= 20; ++k) {
      int X, Y;
      dev(sg.x1 + (sg.x2 - sg.x1) * k / 20.0, sg.y1 + (sg.y2 - sg.y1) * k / 20.0, X, Y);
      int darkest = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, g.at(X + dx, Y + dy));
      EXPECT_LT(darkest, 128) << "segment point " << X << "," << Y;
    }
  }
  // Every dark pixel of the box lies on one of the five lines.
  int X1, Y1, X2, Y2;
  dev(0, 180, X1, Y1);
  dev(240, 0, X2, Y2);
  const auto near = [&](int x, int y) {
    for (const Seg& sg : segs) {
      int ax, ay, bx, by;
      dev(sg.x1, sg.y1, ax, ay);
      dev(sg.x2, sg.y2, bx, by);
      const double vx = bx - ax, vy = by - ay, len = std::hypot(vx, vy);
      const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (len * len), 0.0, 1.0);
      if (std::hypot(ax + t * vx - x, ay + t * vy - y) <= 2.5) return true;
    }
    return false;
  };
  int dark = 0, stray = 0;
  for (int y = 200 + 50 * row; y < 200 + 50 * (row + 21); ++y) {
    for (int x = 240; x < 240 + 2000; ++x) {
      if (g.at(x, y) >= 128) continue;
      ++dark;
      if (!near(x, y)) ++stray;
    }
  }
  EXPECT_GT(dark, 3000);
  EXPECT_EQ(stray, 0);

  // Picture 2 on page 2: dark pixels in its box, none before the text below it.
  const Gray g2 = read_pgm(home_ + "/page-2.pgm");
  int dark2 = 0;
  for (int y = 200; y < 200 + 50 * 12; ++y)
    for (int x = 240; x < 2240; ++x) dark2 += g2.at(x, y) < 128;
  EXPECT_GT(dark2, 1000);
}

// The first word of the first text line (no picture) of a page's lines.
std::string first_text(const std::vector<std::string>& body) {
  for (const std::string& l : body) {
    const std::size_t b = l.find_first_not_of(' ');
    if (b == std::string::npos || l.compare(b, 5, "[Bild") == 0) continue;
    return l.substr(b, l.find(' ', b) - b);
  }
  return "(kein Text)";
}

// Every page is headed by project, position, title and date and ends with the office's
// footer lines and its number, in the text file and in the PDF.
TEST_F(View, EveryPageHasHeadAndFoot) {
  // The office settings are ANSI: "Ingenieurbüro Muster" with 0xFC.
  put(fs::path(home_) / "windows/tesaroKZ.ini",
      crlf({"[Bueroname]", "Fuss1=Ingenieurb\xFCro Muster", "Fuss_N=KUNDE", "Fuss2=Hauptstra\xDF" "e 1", "Fuss3="}));
  const std::string listing_file = home_ + "/drives/c/TESSARO/W1/D1/dat0001.003";
  ASSERT_EQ(run("touch -d '2026-03-05 10:00' " + sq(listing_file)), "");
  std::string out;
  ASSERT_EQ(viewer(kProjectArgs, &out), 0) << out;
  const auto pages = pages_of(slurp(view_dir() + "/dat0001.003.txt"));
  ASSERT_EQ(pages.size(), 3u);
  const std::string pdf = view_dir() + "/dat0001.003.pdf";
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const TextPage t = split_page(pages[p]);
    // Project and date, position and the program title, each pair on one line of 80.
    const std::string head1 = "Projekt: Demo Projekt" + std::string(80 - 21 - 10, ' ') + "05.03.2026";
    const std::string head2 = "Position: POS 27" + std::string(80 - 16 - 12, ' ') + "Stahlstuetze";
    EXPECT_EQ(t.head, (std::vector<std::string>{head1, head2})) << p;
    // The footer lines centred as the programs place them; a blank one is left out.
    const std::string page = "Seite " + std::to_string(p + 1);
    EXPECT_EQ(t.foot, (std::vector<std::string>{std::string(28, ' ') + "Ingenieurbüro Muster",
                                                std::string(31, ' ') + "Hauptstraße 1",
                                                std::string(36, ' ') + page}))
        << p;
    // The PDF page in the same order: head, the page's first line, foot.
    const std::string text = run("pdftotext -layout -f " + std::to_string(p + 1) + " -l " + std::to_string(p + 1) +
                                 " " + sq(pdf) + " -");
    const std::size_t a = text.find("Projekt: Demo Projekt"), b = text.find("05.03.2026"),
                      c = text.find("Position: POS 27"), d = text.find("Stahlstuetze"),
                      e = text.find(first_text(t.body)),
                      f = text.find("Ingenieurbüro Muster"), g = text.find("Hauptstraße 1"), h = text.find(page);
    ASSERT_NE(h, std::string::npos) << text;
    EXPECT_TRUE(a < b && b < c && c < d && d < e && e < f && f < g && g < h) << text;
  }
}

TEST_F(View, FileFormHasNoProjectInItsHead) {
  put(fs::path(home_) / "liste.lst", crlf({"Hallo"}));
  ASSERT_EQ(viewer(sq(home_ + "/liste.lst") + " --out " + sq(home_ + "/out")), 0);
  const TextPage t = split_page(slurp(home_ + "/out/liste.lst.txt"));
  ASSERT_EQ(t.head.size(), 2u);
  EXPECT_EQ(t.head[0].find("Projekt"), std::string::npos) << t.head[0];
  EXPECT_EQ(t.head[1], "");
  EXPECT_EQ(t.body, std::vector<std::string>{"Hallo"});
  // Without an office settings file the footer is the default one.
  ASSERT_EQ(t.foot.size(), 2u);
  EXPECT_EQ(t.foot[0], std::string(22, ' ') + "Korvendahl Programmsysteme GmbH");
}

TEST(ViewProgram, ChainNameLexor32FindsTheViewer) {
  sys::set_program_folder(fs::path(TES_VIEW_EXE).parent_path().string());
  std::string host;
  EXPECT_EQ(sys::resolve_program("Lexor32.exe", host), sys::SPAWN_OK);
  EXPECT_EQ(fs::path(host).filename(), "Lexor32");
  sys::set_program_folder("");
  // The same program under both names.
  EXPECT_EQ(run(sq(host) + " /nowhere/x.lst").find("/nowhere/x.lst") != std::string::npos, true);
}

TEST_F(View, FileFormWithOutputFolder) {
  const std::string file = home_ + "/drives/c/TESSARO/W1/D1/dat0001.003";
  const std::string out = home_ + "/out";
  ASSERT_EQ(viewer(sq(file) + " --out " + sq(out)), 0);
  EXPECT_TRUE(fs::exists(out + "/dat0001.003.pdf"));
  EXPECT_TRUE(fs::exists(out + "/dat0001.003.txt"));
}

TEST_F(View, ExistingFileInTheFolderIsShown) {
  put(fs::path(home_) / "drives/c/Liste/druck.lst", crlf({"Hallo", "\\   1   0   1 ", "Zweite Seite"}));
  ASSERT_EQ(viewer("/prj 'C:\\Liste' /pos druck.lst"), 0);
  const auto pages = pages_of(slurp(view_dir() + "/druck.lst.txt"));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(body_text(pages[1]), "Zweite Seite\n");
  // A folder that the project catalogue does not know names no project, and the file
  // named is no position.
  EXPECT_EQ(split_page(pages[1]).head,
            (std::vector<std::string>{std::string(70, ' ') + date_of(home_ + "/drives/c/Liste/druck.lst"), ""}));
}

struct MissingCase {
  const char* args;
  const char* names;
};

class ViewMissing : public View, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ViewMissing, NamedExitTwoNothingWritten) {
  if (std::string(GetParam().args).find("POS2") != std::string::npos) {
    fs::remove(fs::path(home_) / "drives/c/TESSARO/W1/D1/dat0001.003");
  }
  std::string out;
  EXPECT_EQ(viewer(GetParam().args, &out), 2);
  EXPECT_NE(out.find(GetParam().names), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(view_dir()) && !fs::is_empty(view_dir()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewMissing,
                         ::testing::Values(MissingCase{"/prj 'C:\\Kein Projekt' /pos POS1", "Kein Projekt"},
                                           MissingCase{"/prj 'C:\\Demo Projekt' /pos POS9", "POS9"},
                                           MissingCase{"/prj 'C:\\Demo Projekt' /pos POS2", "dat0002.003"},
                                           MissingCase{"/nowhere/list.lst", "/nowhere/list.lst"},
                                           // A name typed in a shell (UTF-8) and one a program
                                           // handed on (1252) are named alike, without mojibake.
                                           MissingCase{"/prj 'C:\\Demo Projekt' /pos 'STÜTZE9'", "Position nicht gefunden: STÜTZE9\n"},
                                           MissingCase{"/prj 'C:\\Demo Projekt' /pos 'ST\xDCTZE9'", "Position nicht gefunden: STÜTZE9\n"}));

TEST_F(View, BadInputShownAsText) {
  put(fs::path(home_) / "drives/c/Liste/druck.lst",
      crlf({"\\  abc  def", "\\  77   0   1 ", std::string(100, 'x'), "\\  25   0  12..\\bconf.met", "\\  25   0   7fehlt.m"}));
  ASSERT_EQ(viewer("/prj 'C:\\Liste' /pos druck.lst"), 0);
  const auto lines = split_page(slurp(view_dir() + "/druck.lst.txt")).body;
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "\\  abc  def");
  EXPECT_NE(lines[1].find("Warnung"), std::string::npos);
  EXPECT_EQ(lines[2], std::string(80, 'x'));
  EXPECT_EQ(lines[3], std::string(20, 'x'));
  EXPECT_EQ(lines[4], "[Bild ..\\bconf.met]");
  const std::string text = run("pdftotext " + sq(view_dir() + "/druck.lst.pdf") + " -");
  EXPECT_NE(text.find("Fehler beim Oeffnen von Metafile!"), std::string::npos) << text;
  EXPECT_NE(text.find("fehlt.m"), std::string::npos);
}

TEST_F(View, PrintCommandGetsThePdfLast) {
  const std::string rec = home_ + "/record.sh", log = home_ + "/printed";
  put(rec, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " + sq(log) + "\n");
  fs::permissions(rec, fs::perms::owner_all);
  put(fs::path(home_) / "windows/tes-view.ini", crlf({"[Drucken]", "Befehl=" + rec + " -d Buero"}));
  ASSERT_EQ(viewer("/p " + kProjectArgs), 0);
  EXPECT_EQ(slurp(log), "-d\nBuero\n" + view_dir() + "/dat0001.003.pdf\n");
}

TEST_F(View, FailingPrintCommandGivesItsStatus) {
  put(fs::path(home_) / "windows/tes-view.ini", crlf({"[Drucken]", "Befehl=/bin/sh -c 'exit 3'"}));
  std::string out;
  EXPECT_NE(viewer("/p " + kProjectArgs, &out), 0);
  EXPECT_NE(out.find("Status"), std::string::npos) << out;
}

TEST_F(View, WithoutPrintCommandThePdfStays) {
  std::string out;
  EXPECT_EQ(viewer("/p " + kProjectArgs, &out), 0);
  EXPECT_TRUE(fs::exists(view_dir() + "/dat0001.003.pdf"));
  EXPECT_NE(out.find("Kein Druckbefehl"), std::string::npos) << out;
}

TEST_F(View, HeadlessWindowShowsPageOneThenTurns) {
  const std::string shots = home_ + "/shots";
  fs::create_directories(shots);
  put(home_ + "/script", "shot first\nkey PgDn\nshot second\nkey Esc\n");
  int st = -1;
  const std::string out = run("env -u DISPLAY TES_BACKEND=headless TES_SCRIPT=" + sq(home_ + "/script") +
                                  " TES_SHOTS=" + sq(shots) + " TESSARO_HOME=" + sq(home_) + " " +
                                  sq(TES_VIEW_EXE) + " " + kProjectArgs,
                              &st);
  EXPECT_EQ(st, 0) << out;
  const std::string log = slurp(shots + "/boxes.log");
  EXPECT_NE(log.find("tes-view: Seite 1"), std::string::npos) << log;
  EXPECT_NE(log.find("tes-view: Seite 2"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(shots + "/first.png"));
  EXPECT_NE(slurp(shots + "/first.png"), slurp(shots + "/second.png"));
}

// The window keeps a margin round the page and draws a heading bold, as the PDF does.
TEST_F(View, WindowKeepsAMarginAndDrawsHeadingsBold) {
  if (run("command -v convert") == "") GTEST_SKIP() << "ImageMagick convert is not installed";
  put(fs::path(home_) / "liste.lst", crlf({"\\  30   0   6ABCDEF", "ABCDEF"}));
  const std::string shots = home_ + "/shots";
  fs::create_directories(shots);
  put(home_ + "/script", "shot page\nkey Esc\n");
  int st = -1;
  const std::string out = run("env -u DISPLAY TES_BACKEND=headless TES_SCRIPT=" + sq(home_ + "/script") +
                                  " TES_SHOTS=" + sq(shots) + " TESSARO_HOME=" + sq(home_) + " " + sq(TES_VIEW_EXE) +
                                  " " + sq(home_ + "/liste.lst") + " --out " + sq(home_ + "/out"),
                              &st);
  ASSERT_EQ(st, 0) << out;
  ASSERT_EQ(run("convert " + sq(shots + "/page.png") + " -colorspace gray " + sq(home_ + "/page.pgm")), "");
  const Gray g = read_pgm(home_ + "/page.pgm");
  // 80 columns of 8 pixels with two columns of margin at each side; a line above the
  // head (two lines and a rule), so the page's first line starts at y = 48.
  ASSERT_EQ(g.w, 80 * 8 + 2 * 16);
  int margin = 0;
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x)
      if ((x < 16 || x >= 16 + 640 || y < 12 || y >= g.h - 12) && g.at(x, y) < 128) ++margin;
  EXPECT_EQ(margin, 0);
  const auto dark = [&](int top) {
    int n = 0;
    for (int y = top; y < top + 12; ++y)
      for (int x = 16; x < 16 + 6 * 8; ++x) n += g.at(x, y) < 128;
    return n;
  };
  const int heading = dark(48), text = dark(60);
  EXPECT_GT(text, 40);
  EXPECT_GT(heading, text * 5 / 4) << heading << " " << text;
  // Nothing is drawn left of the text's first column.
  for (int y = 48; y < 72; ++y) EXPECT_GE(g.at(15, y), 128);
}

}  // namespace
