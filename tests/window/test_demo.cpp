// The demo program run headless: dumps, the box log, and every way of ending.
#include <gtest/gtest.h>

#include "demo_run.h"

namespace {

using demo::read_all;

// The script sets the clock first, so the time on the screen does not depend on when the test
// runs. It has no close at the end: running out of lines is itself one of the things the test
// looks for in the log.
const char* kSession =
    "clock 2024-05-17 09:05:07\n"
    "tick 2\n"
    "text Größe\n"
    "click 12 5\n"
    "shot typed\n"
    "menu 127\n"
    "shot box\n"
    "answer OK\n"
    "expect-row 24 \"Info: OK\"\n"
    "menu 113\n"
    "dialog-pick 1003 5\n"
    "dialog-scroll 1003 -1\n"
    "shot dialog\n"
    "answer OK\n"
    "key Ctrl+B\n"
    "answer No\n"
    "menu 118\n"
    "shot end\n";

// Runs the same script twice in separate directories and compares the seven output files byte for
// byte. The content checks after that read the first run only, since the comparison has already
// covered the second.
TEST(DemoHeadless, SessionIsDeterministic) {
  // Indexed by run, then by position in the list of names below: 1 is typed.txt, 4 dialog.txt, 5
  // end.txt, 6 boxes.log. A name added to the list or moved in it changes these indices, the array
  // size and the bound of the comparing loop.
  std::string files[2][7];
  for (int run = 0; run < 2; ++run) {
    const auto dir = demo::temp_dir("session" + std::to_string(run));
    const demo::Result r = demo::headless(dir, kSession);
    ASSERT_EQ(r.status, 0) << r.err;
    int i = 0;
    for (const char* f : {"typed.png", "typed.txt", "box.png", "dialog.png", "dialog.txt", "end.txt", "boxes.log"}) {
      files[run][i] = read_all(dir / f);
      // Two empty reads would compare equal, so each file must have content before the comparison
      // means anything.
      ASSERT_FALSE(files[run][i].empty()) << f;
      ++i;
    }
    std::filesystem::remove_all(dir);
  }
  // Comparing with == inside EXPECT_TRUE keeps the raw PNG bytes out of the failure message; the
  // index tells which file differs.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(files[0][i] == files[1][i]) << "file " << i << " differs";
  const std::string& typed = files[0][1];
  EXPECT_NE(typed.find("Größe"), std::string::npos);
  EXPECT_NE(typed.find("Klick Spalte 12 Zeile 5"), std::string::npos);
  EXPECT_NE(typed.find(" 09:05:08 "), std::string::npos);  // two ticks of 500 ms
  EXPECT_NE(files[0][4].find("Auswahl"), std::string::npos);  // the dump taken inside the dialog
  // The script answers with the English button name No, the box log records No as well, and the
  // program's own screen shows the German word.
  EXPECT_NE(files[0][5].find("Antwort: Nein"), std::string::npos);
  const std::string& log = files[0][6];
  // The log keeps each box on one line: the line break inside the text is written as a backslash
  // and an n, hence the doubled backslash here, while the last \n is the real end of the line.
  EXPECT_NE(log.find("box \"Tessaro Demo\" \"Tessaro Demo\\nFenster und Meldungen\" icon=asterisk buttons=OK,Cancel -> OK\n"),
            std::string::npos) << log;
  // Picks count from zero, so index 5 is the sixth entry, "Sechs".
  EXPECT_NE(log.find("  pick 1003 5 \"Sechs\"\n"), std::string::npos) << log;
  EXPECT_NE(log.find("dialog 900 end 15\n"), std::string::npos) << log;
  EXPECT_NE(log.find("box \"Frage\" \"Weiter?\" icon=question buttons=Yes,No -> No\n"), std::string::npos) << log;
  // A command for a greyed item is logged and dropped. It does not fail the script, as the status
  // 0 checked above shows.
  EXPECT_NE(log.find("menu 118 greyed: not sent\n"), std::string::npos) << log;
  EXPECT_NE(log.find("script ended: close\n"), std::string::npos) << log;
}

TEST(DemoHeadless, DumpHasTheClassSize) {
  const auto dir = demo::temp_dir("size");
  const demo::Result r = demo::headless(dir, "shot s\nclose\n", {"--class", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string png = read_all(dir / "s.png");
  // The height is read from bytes 20 to 23, so a shorter file must stop the test before be32
  // indexes past its end.
  ASSERT_GT(png.size(), 24u);
  // PNG stores integers with the high byte first. The casts to unsigned char keep bytes from 0x80
  // up from turning negative and setting the higher bits. For 800 the bytes are 0, 0, 3, 32,
  // giving 3 * 256 + 32.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // The width follows the 8-byte signature and the 4-byte length and 4-byte type of the IHDR
  // chunk, so it starts at 16, and the height at 20.
  EXPECT_EQ(be32(16), 800);
  EXPECT_EQ(be32(20), 600);
  std::filesystem::remove_all(dir);
}

struct Ending {
  // Becomes part of the test name and of the directory name, so it must be unique and made of
  // letters, digits and underscores only.
  const char* name;
  const char* script;
  int status;
  const char* in_log;  // "" for none
  // Text that must appear in the error output; unlike in_log it is checked for each case.
  const char* in_err;
};

class DemoEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(DemoEnding, ExitsWithItsStatus) {
  const Ending& e = GetParam();
  const auto dir = demo::temp_dir(std::string("end_") + e.name);
  const demo::Result r = demo::headless(dir, e.script);
  // A wrong status does not stop the test, so the log and the error output are still checked and
  // the directory is removed.
  EXPECT_EQ(r.status, e.status) << r.err;
  const std::string log = read_all(dir / "boxes.log");
  if (*e.in_log) {
    EXPECT_NE(log.find(e.in_log), std::string::npos) << log;
  }
  EXPECT_NE(r.err.find(e.in_err), std::string::npos) << r.err;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DemoEnding,
    ::testing::Values(
        // Normal end: both threads stopped, only the main thread is left.
        Ending{"normal", "text abc\nclose\n", 0, "", "status 0, threads 1"},
        Ending{"menu", "menu 108\n", 0, "", "status 0, threads 1"},
        Ending{"stop", "key Ctrl+S\n", 3, "", "status 3, threads 1"},
        Ending{"ranout", "tick 3\n", 0, "script ended: close", "status 0, threads 1"},
        // The run-time failure path: error box, then the process ends with status 1.
        Ending{"fatal", "key Ctrl+F\n", 1, "box \"Tessaro Demo\" \"Demo: Laufzeitfehler\" icon=hand buttons=OK -> OK (script ended)",
               "Demo: Laufzeitfehler"},
        Ending{"fatal_answered", "key Ctrl+F\nanswer OK\n", 1, "icon=hand buttons=OK -> OK\n", "Demo: Laufzeitfehler"},
        Ending{"trap", "key Ctrl+D\n", 1, "icon=hand", "run-time error"},
        // An error no routine handled: a box naming it in words, status 1, no abort.
        Ending{"uncaught", "key Ctrl+E\n", 1,
               "\"Das Programm wurde wegen eines Fehlers beendet: /demo/folder: Dateiname zu lang\" icon=hand",
               "status 1, threads 1"},
        Ending{"onendfail", "on-end fail\ntick\n", 2, "script ended: fail", "ran out before the program ended"},
        Ending{"expect", "expect-row 24 \"nicht da\"\n", 2, "script failed at line 1", "line 1: row 24 is"},
        Ending{"answer", "answer OK\n", 2, "", "line 1: no box or dialog is open"},
        Ending{"malformed", "tick\nfrobnicate\n", 2, "", "line 2: unknown command"}),
    [](const ::testing::TestParamInfo<Ending>& i) { return std::string(i.param.name); });

// While clipboard-fail is on, a copy and a paste must each report on row 24 and change nothing.
// The paste after it shows this: the row grows from "abcGröße" to "abcGrößeGröße", so the
// clipboard still held "Größe" and not the row that the failed copy tried to put there.
TEST(DemoHeadless, ClipboardAndBeep) {
  const auto dir = demo::temp_dir("clipboard");
  const demo::Result r = demo::headless(dir,
                                        "text abc\n"
                                        "key Ctrl+C\n"
                                        "expect-clipboard \"abc\"\n"
                                        "clipboard \"Größe\"\n"
                                        "key Ctrl+V\n"
                                        "expect-row 23 \"abcGröße\"\n"
                                        "clipboard-fail\n"
                                        "key Ctrl+C\n"
                                        "expect-row 24 \"Kopieren fehlgeschlagen\"\n"
                                        "key Ctrl+V\n"
                                        "expect-row 24 \"Einfügen fehlgeschlagen\"\n"
                                        "clipboard-fail off\n"
                                        "key Ctrl+V\n"
                                        "expect-row 23 \"abcGrößeGröße\"\n"
                                        "key Ctrl+G\n");
  // The expectations run inside the script, and one that fails ends the program with status 2, so
  // status 0 means that they all held.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_all(dir / "boxes.log").find("beep\n"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// The script's keys give the same raw messages as the keyboard model's table.
TEST(DemoHeadless, ScriptKeysAsRawMessages) {
  const auto dir = demo::temp_dir("echo");
  const demo::Result r = demo::headless(dir,
                                        "key KP7\n"
                                        "numlock off\n"
                                        "key KP7\n"
                                        "numlock on\n"
                                        "key Alt+KP5\n"
                                        "text ä@\n"
                                        "key KPEnter\n"
                                        "key Up hold 1\n"
                                        "key Alt+X\n",
                                        {"--echo"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The keydata values are sums of flags: 1 extended key, 32 Alt held, 64 key was down before, 128
  // release. So 193 is the release of an extended key, and 65 the repeat of the held Up key. The
  // "@" is typed as AltGr+Q, which starts with a Ctrl press. Alt+KP5 gives no character message.
  // The space that ends each entry keeps "keydata=1" from matching "keydata=193".
  const char* expected[] = {
      "WM_KEYDOWN wparam=103 scan=71 keydata=0 ", "WM_CHAR wparam=55 scan=71 keydata=0 ",
      "WM_KEYUP wparam=103 scan=71 keydata=192 ", "WM_KEYDOWN wparam=36 scan=71 keydata=0 ",
      "WM_KEYUP wparam=36 scan=71 keydata=192 ",  "WM_SYSKEYDOWN wparam=18 scan=56 keydata=32 ",
      "WM_SYSKEYDOWN wparam=101 scan=76 keydata=32 ", "WM_SYSKEYUP wparam=101 scan=76 keydata=224 ",
      "WM_KEYUP wparam=18 scan=56 keydata=192 ", "WM_KEYDOWN wparam=222 scan=40 keydata=0 ",
      "WM_CHAR wparam=228 scan=40 keydata=0 ",  "WM_KEYUP wparam=222 scan=40 keydata=192 ",
      "WM_KEYDOWN wparam=17 scan=29 keydata=0 ", "WM_KEYDOWN wparam=18 scan=56 keydata=33 ",
      "WM_KEYDOWN wparam=81 scan=16 keydata=32 ", "WM_CHAR wparam=64 scan=16 keydata=32 ",
      "WM_KEYUP wparam=81 scan=16 keydata=224 ", "WM_KEYUP wparam=18 scan=56 keydata=193 ",
      "WM_KEYUP wparam=17 scan=29 keydata=192 ", "WM_KEYDOWN wparam=13 scan=28 keydata=1 ",
      "WM_CHAR wparam=13 scan=28 keydata=1 ",   "WM_KEYUP wparam=13 scan=28 keydata=193 ",
      "WM_KEYDOWN wparam=38 scan=72 keydata=1 ", "WM_KEYDOWN wparam=38 scan=72 keydata=65 ",
      "WM_KEYUP wparam=38 scan=72 keydata=193 ", "WM_SYSKEYDOWN wparam=18 scan=56 keydata=32 ",
      "WM_SYSKEYDOWN wparam=88 scan=45 keydata=32 ", "WM_SYSCHAR wparam=120 scan=45 keydata=32 ",
      "WM_SYSKEYUP wparam=88 scan=45 keydata=224 ", "WM_KEYUP wparam=18 scan=56 keydata=192 ",
      "WM_SYSCOMMAND wparam=61536 "};
  // Offset of the first output line not yet matched. Messages after the last expected one are not
  // checked.
  std::size_t at = 0;
  for (const char* e : expected) {
    const std::size_t f = r.out.find(e, at);
    ASSERT_NE(f, std::string::npos) << "missing after offset " << at << ": " << e << "\n" << r.out;
    // The search may find the entry further on; requiring it at the current offset rules out extra
    // messages in between. The test then goes on from the line found, so one stray message is
    // reported once.
    EXPECT_EQ(f, at) << "another message came before " << e << "\n" << r.out;  // one after the other
    at = r.out.find('\n', f) + 1;
  }
  std::filesystem::remove_all(dir);
}

TEST(DemoHeadless, PromptModeShowsTheEndDialog) {
  const auto dir = demo::temp_dir("prompt");
  // In prompt mode the script goes on after close: shot and answer act on the end dialog.
  demo::Result r = demo::headless(dir, "close\nshot last\nanswer OK\n", {"--prompt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_all(dir / "boxes.log").find("\"Programm beendet mit Status 0.\" icon=none buttons=OK -> OK\n"),
            std::string::npos);
  EXPECT_NE(read_all(dir / "last.txt").find("Programm beendet mit Status 0."), std::string::npos);
  // The directory is used again. The first run wrote "Status 0", so "Status 3" in the log can only
  // come from this one. Here no line is left to answer the dialog, and it closes with OK by
  // itself.
  r = demo::headless(dir, "key Ctrl+S\n", {"--prompt"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(read_all(dir / "boxes.log").find("Programm beendet mit Status 3.\" icon=none buttons=OK -> OK (script ended)"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(DemoBackend, SdlWithoutDisplaySaysSo) {
  const auto dir = demo::temp_dir("nodisplay");
  const demo::Result r = demo::finish(
      demo::start({}, {{"TES_BACKEND", "sdl"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}, dir), dir);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  std::filesystem::remove_all(dir);
}

TEST(DemoBackend, UnknownBackendIsRefused) {
  const auto dir = demo::temp_dir("badbackend");
  const demo::Result r = demo::finish(demo::start({}, {{"TES_BACKEND", "tty"}}, dir), dir);
  EXPECT_EQ(r.status, 2);
  // The message must name the variable, so that the user knows which setting to correct.
  EXPECT_NE(r.err.find("TES_BACKEND"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
