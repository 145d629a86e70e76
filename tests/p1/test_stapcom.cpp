// The batch file stapcom, the control files steuern and LPOSN, and the batch list stap.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <map>

#include <array>
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/file_reason.h"
#include "framework/project/lsteun.h"
#include "framework/project/openan.h"
#include "framework/project/replace_file.h"
#include "framework/project/stap.h"
#include "framework/project/stapcom.h"
#include "incl/compos.h"
#include "incl/tes_pos.h"
#include "ostrel/messages.h"
#include "p1_fixture.h"
#include "sys/io.h"

namespace {

namespace fs = std::filesystem;
using p1test::crlf_lines;
using p1test::read_file;
using p1test::write_file;

// One set of the 43 lines' values.
struct Values {
  std::int32_t first = 0;
  std::array<std::int32_t, 40> table{};
  std::int32_t state = 0, c1 = 0, c2 = 0, pos = 0, reset = 0;
  std::array<std::int32_t, 3> words{};
  std::int32_t line30 = 0;
  float r1 = 0, r2 = 0, r3 = 0;
  rt::Chars<16> name;
  rt::Chars<12> prog;
  rt::Chars<50> t1, t2;
  rt::Chars<80> f1, f2;
  std::array<std::int32_t, 9> single{};
  rt::Chars<14> file;

  tes::StapcomRefs refs() {
    return {first, table, state, c1, c2, pos, reset, words, line30, r1, r2, r3, name, prog, t1, t2, f1, f2, single, file};
  }
};

Values sample() {
  Values v;
  v.first = 7;
  for (int k = 0; k < 20; ++k) v.table[static_cast<std::size_t>(k)] = k + 1;
  v.table[2] = 1234;
  v.table[7] = 99;  // entry 8: never written as it stands
  v.state = 100000;
  v.c1 = 1;
  v.c2 = 1;
  v.pos = 27;
  v.reset = 1;
  v.words = {0, 1, 1};
  v.line30 = 0;
  v.r1 = 0.0f;
  v.r2 = 12.5f;
  v.r3 = -1.25f;
  v.name = "POS1";
  v.prog = "ZLT1_1.EXE";
  v.t1 = "Erste Beschreibung";
  v.t2 = "Zweite Beschreibung";
  v.f1 = "Fuss eins";
  v.f2 = "Fuss zwei";
  v.single = {0, 0, 0, 0, 0, 5, 6, 7, 8};
  v.file = "dat0027.001";
  return v;
}

class Stapcom : public p1test::Install {
 protected:
  std::string write(Values& v) {
    std::int32_t status = 0, unit = 1;
    tes::Open_replace(unit, status, "STAPCOM", 3, 1, 2, 0, 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(tes::Sstapcom(v.refs(), unit), 0);
    return read_file(p1w() / "STAPCOM");
  }
  std::int32_t read(Values& v) {
    std::int32_t status = 0, unit = 1;
    tes::Openan(unit, status, 7, "stapcom", 2, 1, 2, 0, 1, 10);
    EXPECT_EQ(status, 0);
    tes::Lstapcom(v.refs(), unit);
    return unit;
  }
};

TEST_F(Stapcom, GoldenFileHas43LinesOf892Bytes) {
  Values v = sample();
  const std::string text = write(v);
  EXPECT_EQ(text.size(), 892u);
  const auto lines = crlf_lines(text);
  ASSERT_EQ(lines.size(), 43u);
  EXPECT_EQ(lines[0], "7" + std::string(13, ' '));
  EXPECT_EQ(lines[3], "1234" + std::string(10, ' '));   // entry 3
  EXPECT_EQ(lines[8], "0" + std::string(13, ' '));      // entry 8 forced to 0
  EXPECT_EQ(lines[21], "    100000" + std::string(4, ' '));
  EXPECT_EQ(lines[30], "  0.000" + std::string(7, ' '));
  EXPECT_EQ(lines[31], " 12.500" + std::string(7, ' '));
  EXPECT_EQ(lines[33], "POS1" + std::string(12, ' '));
  EXPECT_EQ(lines[34].size(), 12u);
  EXPECT_EQ(lines[35].size(), 50u);
  EXPECT_EQ(lines[36].size(), 50u);
  EXPECT_EQ(lines[37], std::string(80, ' '));
  EXPECT_EQ(lines[38], std::string(80, ' '));
  EXPECT_EQ(lines[42], "8" + std::string(13, ' '));
  // The writer cleared the caller's footers and entry 8.
  EXPECT_EQ(v.f1, "");
  EXPECT_EQ(v.f2, "");
  EXPECT_EQ(v.table[7], 0);
}

TEST_F(Stapcom, ReadsBackWhatWasWritten) {
  Values v = sample();
  v.state = 5;  // 100000 needs (i10), which the one-digit reader width cannot take back
  write(v);
  Values back;
  back.f1 = "old footer";
  EXPECT_GT(read(back), 0);
  EXPECT_EQ(back.first, v.first);
  EXPECT_EQ(back.table, v.table);
  EXPECT_EQ(back.state, 5);
  EXPECT_EQ(back.pos, 27);
  EXPECT_EQ(back.words, v.words);
  EXPECT_FLOAT_EQ(back.r2, 12.5f);
  EXPECT_FLOAT_EQ(back.r3, -1.25f);
  EXPECT_EQ(back.name, v.name);
  EXPECT_EQ(back.prog, v.prog);
  EXPECT_EQ(back.t1, v.t1);
  EXPECT_EQ(back.t2, v.t2);
  EXPECT_EQ(back.f1, "");
  EXPECT_EQ(back.single[5], 5);
  EXPECT_EQ(back.single[8], 8);
}

TEST_F(Stapcom, AValueBeyondTheReaderStopsTheReading) {
  Values v = sample();  // state 100000, line 22
  write(v);
  Values back;
  back.pos = 55;
  EXPECT_LT(read(back), 0);
  EXPECT_EQ(back.table[19], 20);  // line 21 was read
  EXPECT_EQ(back.pos, 55);        // line 25 was not
}

TEST_F(Stapcom, BlankLineReadsZeroAndLine30TakesItsFirstDigit) {
  Values v = sample();
  v.state = 3;
  write(v);
  auto lines = crlf_lines(read_file(p1w() / "STAPCOM"));
  lines[24] = std::string(14, ' ');  // position number
  lines[29] = "12";
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  write_file(p1w() / "STAPCOM", text);
  Values back;
  back.pos = 55;
  EXPECT_GT(read(back), 0);
  EXPECT_EQ(back.pos, 0);
  EXPECT_EQ(back.line30, 1);
}

TEST_F(Stapcom, ShortFileKeepsTheUnreadValues) {
  Values v = sample();
  v.state = 3;
  write(v);
  auto lines = crlf_lines(read_file(p1w() / "STAPCOM"));
  std::string text;
  for (std::size_t i = 0; i < 20; ++i) text += lines[i] + "\r\n";
  write_file(p1w() / "STAPCOM", text);
  Values back;
  back.table[19] = 77;
  back.state = 9;
  back.name = "KEEP";
  EXPECT_LT(read(back), 0);
  EXPECT_EQ(back.table[18], 19);  // line 20 was read
  EXPECT_EQ(back.table[19], 77);
  EXPECT_EQ(back.state, 9);
  EXPECT_EQ(back.name, "KEEP");
}

TEST(IntLine, FormatsByValue) {
  struct Case {
    std::int32_t value;
    const char* fmt;
  } cases[] = {{7, "(i1)"}, {10, "(i2)"}, {999, "(i3)"}, {1234, "(i4)"}, {99999, "(i5)"}, {100000, "(i10)"}};
  for (const Case& c : cases) EXPECT_STREQ(tes::int_line_format(c.value), c.fmt) << c.value;
}

class Control : public p1test::Install {};

TEST_F(Control, SteuernReadsItsLinesAndKeepsNonNumbers) {
  write_file(project() / "steuern", "12345\r\n2\r\nabc\r\n4\r\n7\r\n");
  std::int32_t status = 0;
  tes::Openan(1, status, 7, "steuern", 2, 1, 2, 0, 2, 10);
  ASSERT_EQ(status, 0);
  std::int32_t v1 = 10, v2 = 0, v3 = 33, v4 = 0, v5 = 0;
  tes::Lsteun(v1, v2, v5, v3, v4, 1);
  tes::Closan(1, status);
  EXPECT_EQ(v1, 12345);
  EXPECT_EQ(v2, 2);
  EXPECT_EQ(v3, 33);
  EXPECT_EQ(v4, 4);
  EXPECT_EQ(v5, 7);
}

TEST_F(Control, MissingLposnIsCreated) {
  std::int32_t status = 0, number = 0;
  rt::Chars<16> name("OLD");
  rt::Chars<50> d2("x"), d1("y");
  rt::Chars<5> code("F.000");
  tes::Lstpos(1, status, number, name, d2, d1, code);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(name, "");
  const auto lines = crlf_lines(read_file(project() / "LPOSN"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "1" + std::string(13, ' '));
  EXPECT_EQ(lines[1], std::string(16, ' '));
  EXPECT_EQ(lines[2], std::string(50, ' '));
  EXPECT_EQ(lines[3], std::string(50, ' '));
  EXPECT_EQ(lines[4], std::string(5, ' '));
}

TEST_F(Control, LposnRoundTripAndUnreadableFileIsRewritten) {
  std::int32_t status = 0;
  tes::Lstpow(1, status, 27, rt::Chars<16>("POS1"), rt::Chars<50>("zwei"), rt::Chars<50>("eins"), rt::Chars<5>("F.086"));
  EXPECT_EQ(status, 0);
  std::int32_t number = 0;
  rt::Chars<16> name;
  rt::Chars<50> d2, d1;
  rt::Chars<5> code;
  tes::Lstpos(1, status, number, name, d2, d1, code);
  tes::Closan(1, status);
  EXPECT_EQ(number, 27);
  EXPECT_EQ(name, "POS1");
  EXPECT_EQ(d2, "zwei");
  EXPECT_EQ(d1, "eins");
  EXPECT_EQ(code, "F.086");

  write_file(project() / "LPOSN", "27\r\nPOS1\r\n");  // cut off after line 2
  tes::Lstpos(1, status, number, name, d2, d1, code);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(crlf_lines(read_file(project() / "LPOSN")).size(), 5u);
}

class Stap : public p1test::Install {};

TEST_F(Stap, WriterMakes60RecordsWithTheFirstFilledIn) {
  ASSERT_EQ(tes::Stapwr(13, rt::Chars<16>("POS1"), rt::Chars<5>("F.086"), 27), 0);
  const std::string bytes = read_file(p1w() / "STAP");
  ASSERT_EQ(bytes.size(), 60u * 36u);
  const std::string empty = std::string(25, 'x') + std::string(11, ' ');
  for (int r = 1; r < 60; ++r) EXPECT_EQ(bytes.substr(static_cast<std::size_t>(r) * 36, 36), empty) << r;
  EXPECT_EQ(bytes.substr(0, 36), "POS1" + std::string(12, ' ') + "F.086" + "  27" + "   0      " + " ");
}

TEST_F(Stap, ProgressCountsNonEmptyAndDoneRecords) {
  struct Case {
    std::vector<std::string> states;  // one per non-empty record
    int count, percent;
  } cases[] = {
      {{"   0", "   1", "    "}, 3, 33},
      {{"   0"}, 1, 0},
  };
  for (const Case& c : cases) {
    std::string bytes;
    for (std::size_t i = 0; i < c.states.size(); ++i)
      bytes += "POS" + std::to_string(i) + std::string(12, ' ') + "F.086" + "  27" + c.states[i] + std::string(7, ' ');
    while (bytes.size() < 60 * 36) bytes += std::string(25, 'x') + std::string(11, ' ');
    write_file(p1w() / "stap", bytes);
    tes::tes_pos.stap_read = 0;
    tes::compos.pos_name = "RUNNING";
    std::int32_t seen = -1;
    tes::set_stapaus_painter([&](rt::CharsRef, rt::CharsRef, std::int32_t counter) { seen = counter; });
    rt::Chars<25> t1("Berechnung"), t2;
    tes::Berwin(t1, t2);
    tes::set_stapaus_painter({});
    EXPECT_EQ(tes::tes_pos.stap_count, c.count);
    EXPECT_EQ(tes::tes_pos.stap_percent, c.percent);
    EXPECT_EQ(seen, c.count);
    EXPECT_EQ(tes::tes_pos.stap_name, "RUNNING");
  }
}

}  // namespace

namespace {

TEST_F(Stap, AMissingListEndsTheProgram) {
  tes::tes_pos.stap_read = 0;
  rt::Chars<25> t1, t2;
  EXPECT_EXIT(tes::Berwin(t1, t2), ::testing::ExitedWithCode(1), "stap");
}

// The writers of the control files under failing file calls: stapcom, LPOSN, the batch
// list and the hand-over record are each left byte for byte as they were or hold their new
// contents, no temporary file is left, and a failure is returned as the system's error
// number or, where the rewrite cannot even be opened, ends the program with a box naming
// the file and the reason. Each case runs in a child process, as such an end stops it.
class WriterFaults : public p1test::Install {};

TEST_F(WriterFaults, EachFailingCallLeavesTheOldOrTheNewFile) {
  using sys::Call;
  struct Writer {
    const char* name;
    std::function<int()> write;
    fs::path file;
  };
  Values v = sample();
  const std::vector<Writer> writers = {
      {"stapcom",
       [&v] {
         std::int32_t status = 0, unit = 1;
         tes::Open_replace(unit, status, "STAPCOM", 3, 1, 2, 0, 1);
         return status != 0 ? status : tes::Sstapcom(v.refs(), unit);
       },
       p1w() / "STAPCOM"},
      {"LPOSN",
       [] {
         std::int32_t status = 0;
         tes::Lstpow(1, status, 27, rt::Chars<16>("POS1"), rt::Chars<50>("zwei"), rt::Chars<50>("eins"),
                     rt::Chars<5>("F.086"));
         return status;
       },
       project() / "LPOSN"},
      {"stap", [] { return tes::Stapwr(13, rt::Chars<16>("POS1"), rt::Chars<5>("F.086"), 27); }, p1w() / "STAP"},
      {"arbi",
       [] {
         tes::ArbiRecord a = p1test::pos27_handover();
         return tes::Plsir(7, a, 0);
       },
       p1w() / "arbi"},
  };
  const Call kinds[] = {Call::Open, Call::Mkstemp, Call::Write, Call::Chmod, Call::Fsync, Call::Close, Call::Rename};
  const std::string old_bytes = "alter Inhalt\r\n";
  for (const Writer& w : writers) {
    // The new contents and the calls of one good write.
    write_file(w.file, old_bytes);
    std::map<Call, int> made;
    {
      sys::FaultScope count({});
      ASSERT_EQ(w.write(), 0) << w.name;
      for (const Call c : kinds) made[c] = sys::calls_made(c);
    }
    const std::string new_bytes = read_file(w.file);
    ASSERT_NE(new_bytes, old_bytes);
    int failures = 0;  // the cases that kept the old file
    for (const Call c : kinds) {
      for (int n = 1; n <= made[c]; ++n) {
        SCOPED_TRACE(std::string(w.name) + " " + sys::call_name(c) + ":" + std::to_string(n));
        write_file(w.file, old_bytes);
        const p1test::ChildRun r =
            p1test::run_faulted(home_, {c, n, ENOSPC, false}, [&w] { return std::to_string(w.write()); });
        const std::string now = read_file(w.file);
        EXPECT_TRUE(now == old_bytes || now == new_bytes) << now;
        if (now == old_bytes) ++failures;
        for (const fs::path& dir : {p1w(), project()})
          for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".tes-"), std::string::npos) << e.path();
        if (r.ended()) {
          // The rewrite could not be opened: the program ended with a box.
          EXPECT_EQ(r.exit_code, 1);
          EXPECT_EQ(now, old_bytes);
          const std::string& box = r.boxes;
          EXPECT_NE(box.find(sys::error_text(ENOSPC)), std::string::npos) << box;
          EXPECT_NE(box.find("\\"), std::string::npos) << box;
          continue;
        }
        const int rc = std::stoi(r.result);
        // A failure is never a success; a failing flush of the folder after the rename
        // leaves the new contents and is reported as well.
        if (now == old_bytes) {
          EXPECT_EQ(rc, ENOSPC);
        } else {
          EXPECT_TRUE(rc == 0 || rc == ENOSPC) << rc;
        }
      }
    }
    EXPECT_GE(failures, 5) << w.name;  // at least the temporary file, its write, flush, close, rename
  }
}

}  // namespace
