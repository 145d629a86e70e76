#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rt/runtime.h"
#include "rt/units.h"
#include "unit_fixture.h"

namespace {

TEST(Runtime, VirtualClockReplacesTheSystemClock) {
  rt::DateTime fixed;
  fixed.year = 2024;
  fixed.month = 2;
  fixed.day = 29;
  fixed.hour = 13;
  fixed.minute = 5;
  fixed.second = 7;
  fixed.hundredth = 42;
  rt::set_clock([&] { return fixed; });
  const rt::DateTime t = rt::now();
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 29);
  EXPECT_EQ(t.hour, 13);
  EXPECT_EQ(t.minute, 5);
  EXPECT_EQ(t.second, 7);
  EXPECT_EQ(t.hundredth, 42);
  EXPECT_DOUBLE_EQ(rt::seconds_of_day(), 13 * 3600 + 5 * 60 + 7 + 0.42);
  fixed.hundredth = 43;  // the clock is asked every time
  EXPECT_EQ(rt::now().hundredth, 43);
  rt::set_clock({});
}

TEST(Runtime, SystemClockGivesAPlausibleLocalTime) {
  rt::set_clock({});
  const rt::DateTime t = rt::now();
  EXPECT_GE(t.year, 2020);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, 31);
  EXPECT_GE(t.hour, 0);
  EXPECT_LE(t.hour, 23);
  EXPECT_GE(t.minute, 0);
  EXPECT_LE(t.minute, 59);
  EXPECT_GE(t.second, 0);
  EXPECT_LE(t.second, 60);
  EXPECT_GE(t.hundredth, 0);
  EXPECT_LE(t.hundredth, 99);
}

// What a program sees of one command-line argument (code page 1252 bytes).
TEST(Runtime, ArgumentsAreReadAsUtf8WhenValidElseAs1252) {
  struct Case {
    const char* what;
    std::string typed, seen;
  };
  const Case cases[] = {
      {"ASCII: valid in both, unchanged", "STUETZE3", "STUETZE3"},
      {"a switch", "/p", "/p"},
      {"empty", "", ""},
      {"UTF-8 umlaut typed in a shell", "ST\xC3\x9CTZE", "ST\xDCTZE"},
      {"UTF-8 lower-case umlaut and sharp s", "M\xC3\xBC\xC3\x9F", "M\xFC\xDF"},
      {"UTF-8 euro sign (0x80 in 1252)", "\xE2\x82\xAC" "5", "\x80" "5"},
      {"UTF-8 with no place in 1252", "\xE2\x94\x82x", "?x"},
      // Bytes that are not UTF-8 were handed through as 1252 and stay as they are.
      {"1252 umlaut: a lone lead byte", "ST\xDCTZE", "ST\xDCTZE"},
      {"1252 at the end: cut sequence", "M\xFC", "M\xFC"},
      {"1252 text with a lead byte before ASCII", "\xC4nderung", "\xC4nderung"},
      {"overlong encoding of '/' is not UTF-8", "\xC0\xAF", "\xC0\xAF"},
      {"encoded surrogate is not UTF-8", "\xED\xA0\x80", "\xED\xA0\x80"},
      // Valid in both readings: UTF-8 wins ("\xC3\x84" is also the 1252 text "\xC3" "\x84").
      {"valid 1252 and valid UTF-8", "\xC3\x84RA", "\xC4RA"},
  };
  std::string prog = "/opt/bin/ZLT1_2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rt::argument_cp1252(c.typed), c.seen);
    std::string typed = c.typed;
    char* argv[] = {prog.data(), typed.data(), nullptr};
    rt::set_args(2, argv);
    ASSERT_EQ(rt::arg_count(), 1);
    EXPECT_EQ(rt::arg(0), prog);
    EXPECT_EQ(rt::arg(1), c.seen);
  }
}

TEST(Runtime, ArgumentsOutOfRangeAreEmptyAndFixedTextsPadded) {
  std::string prog = "/opt/bin/ZLT1_2", a1 = "M\xC3\xBCller", a2 = "/p";
  char* argv[] = {prog.data(), a1.data(), a2.data(), nullptr};
  rt::set_args(3, argv);
  EXPECT_EQ(rt::arg_count(), 2);
  EXPECT_EQ(rt::arg(3), "");
  EXPECT_EQ(rt::arg(-1), "");
  rt::Chars<10> out("zzzzzzzzzz");
  rt::get_arg(1, out);
  EXPECT_EQ(out.str(), "M\xFCller    ");
  rt::get_arg(9, out);
  EXPECT_EQ(out.str(), std::string(10, ' '));
  rt::set_args(0, nullptr);
  EXPECT_EQ(rt::arg_count(), 0);
}

TEST(Runtime, ExitHooksRunInReverseOrderOnce) {
  std::vector<int> ran;
  rt::add_exit_hook([&] { ran.push_back(1); });
  const int two = rt::add_exit_hook([&] { ran.push_back(2); });
  rt::add_exit_hook([&] { ran.push_back(3); });
  rt::remove_exit_hook(two);
  rt::run_exit_hooks();
  rt::run_exit_hooks();
  EXPECT_EQ(ran, (std::vector<int>{3, 1}));
}

TEST(Runtime, HookAddedByAHookStillRuns) {
  std::vector<int> ran;
  rt::add_exit_hook([&] {
    ran.push_back(1);
    rt::add_exit_hook([&] { ran.push_back(2); });
  });
  rt::run_exit_hooks();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(RuntimeDeathTest, StopRunsHooksAndExitsWithTheStatus) {
  EXPECT_EXIT(
      {
        rt::add_exit_hook([] { std::fprintf(stderr, "hook A\n"); });
        rt::add_exit_hook([] { std::fprintf(stderr, "hook B\n"); });
        rt::stop(3);
      },
      testing::ExitedWithCode(3), "^hook B\nhook A\n$");
}

TEST(RuntimeDeathTest, StopFromAHookRunsEveryHookOnce) {
  EXPECT_EXIT(
      {
        rt::add_exit_hook([] { std::fprintf(stderr, "hook A\n"); });
        rt::add_exit_hook([] {
          std::fprintf(stderr, "hook B\n");
          rt::stop(4);
        });
        rt::add_exit_hook([] { std::fprintf(stderr, "hook C\n"); });
        rt::stop(2);
      },
      testing::ExitedWithCode(4), "^hook C\nhook B\nhook A\n$");
}

TEST(RuntimeDeathTest, StopHandlerEndsTheProgram) {
  EXPECT_EXIT(
      {
        rt::add_exit_hook([] { std::fprintf(stderr, "hook\n"); });
        rt::set_stop_handler([](int status) {
          std::fprintf(stderr, "handler %d\n", status);
          std::_Exit(status + 10);
        });
        rt::stop(7);
      },
      testing::ExitedWithCode(17), "^hook\nhandler 7\n$");
}

TEST(RuntimeDeathTest, NormalExitRunsTheHooks) {
  EXPECT_EXIT(
      {
        rt::add_exit_hook([] { std::fprintf(stderr, "hook at exit\n"); });
        std::exit(0);
      },
      testing::ExitedWithCode(0), "hook at exit");
}

class RuntimeUnits : public rt_test::TempDir {};

TEST_F(RuntimeUnits, StopFlushesAndClosesUnits) {
  const std::string p = path("stop.bin");
  EXPECT_EXIT(
      {
        if (!rt::open(2, spec(p, rt::OpenStatus::New, rt::Form::Unformatted)).ok()) std::_Exit(5);
        (void)rt::write_record(2, std::vector<std::uint8_t>{1, 2, 3});
        rt::add_exit_hook([] { std::fprintf(stderr, "open in hook: %d\n", rt::is_open(2) ? 1 : 0); });
        rt::stop(0);
      },
      testing::ExitedWithCode(0), "open in hook: 1");  // hooks run before the units close
  EXPECT_EQ(rt_test::slurp(p), std::string("\x4B\x03\x01\x02\x03\x03\x82", 7));
}

TEST_F(RuntimeUnits, NormalExitFlushesUnits) {
  const std::string p = path("exit.txt");
  EXPECT_EXIT(
      {
        // The hook comes before the first open; it still runs before the units close.
        rt::add_exit_hook([] { std::fprintf(stderr, "open at exit: %d\n", rt::is_open(2) ? 1 : 0); });
        if (!rt::open(2, spec(p)).ok()) std::_Exit(5);
        (void)rt::write_record(2, std::vector<std::uint8_t>{'o', 'k'});
        std::exit(0);
      },
      testing::ExitedWithCode(0), "open at exit: 1");
  EXPECT_EQ(rt_test::slurp(p), "ok\r\n");
}

}  // namespace
