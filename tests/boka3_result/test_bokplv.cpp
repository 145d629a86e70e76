// BOKPLV: the rebuilt results of a job in the work folder: ARB10 byte for byte for the demo
// footing FUND1, the leading words of ARB1 and ARB2, missing work files, a refused job that
// rewrites nothing, and the steel schedule's one further build.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/detail/boka3.h"
#include "foundation/detail/bokpl.h"
#include "foundation/frame/build_up.h"
#include "foundation/frame/conversion.h"
#include "foundation/frame/schedule.h"
#include "foundation_fixture.h"
#include "incl/boka_inc.h"
#include "incl/compos.h"
#include "incl/fundih.h"
#include "incl/tes_pos.h"
#include "result_fixture.h"

namespace {

using namespace fdtest;
using b3res_test::load_job;

std::string slurp_text(const fs::path& p) {
  std::string text;
  EXPECT_EQ(sys::read_file(p.string(), text), 0) << p;
  return text;
}

std::string text_of(const std::vector<std::uint8_t>& f, std::size_t word, std::size_t chars) {
  return std::string(reinterpret_cast<const char*>(f.data()) + 4 * (word - 1), chars);
}

std::int32_t header_count(const std::vector<std::uint8_t>& f, std::size_t word, int which) {
  std::uint16_t v = 0;
  std::memcpy(&v, f.data() + 4 * (word - 1) + 12 + 2 * which, 2);  // h13, h14
  return v;
}

class Bokplv : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    tes::tes_pos.stap_read = 1;  // the progress window draws nothing and needs no batch list
    load_job(slurp_text(fs::path(BOKA3_RESULT_DEMO) / "fund1.job"));
    tes::boka.POSNAM = rt::Chars<16>("JOBNAME");
    tes::boka.POSNA2 = rt::Chars<16>("ZWEITER NAME");
    tes::compos.pos_name = rt::Chars<16>("FUND1");
  }
  void TearDown() override {
    tes::compos.pos_name = rt::Chars<16>();
    Scratch::TearDown();
  }
  std::vector<std::uint8_t> file(const char* name) { return read_bytes(p1w() / name); }
  bool exists(const char* name) { return fs::exists(p1w() / name); }
};

TEST_F(Bokplv, Fund1ResultFile) {
  ASSERT_EQ(tes::BOKPLV(), 0);
  const auto arb10 = file("ARB10");
  ASSERT_EQ(arb10.size(), 6000u);
  EXPECT_EQ(word_real(arb10, 1), 1500.0f);
  EXPECT_EQ(word_real(arb10, 2), 1243.0f);
  // The three records at words 10, 671 and 723 with their reserved counts and titles.
  EXPECT_EQ(header_count(arb10, 10, 0), 640);
  EXPECT_EQ(header_count(arb10, 671, 0), 31);
  EXPECT_EQ(header_count(arb10, 723, 0), 500);
  EXPECT_EQ(text_of(arb10, 10 + 5 + 640, 64),
            std::string("Verlegungen der Bewehrungsst\x84" "be Inhalt von FU4") + std::string(18, ' '));
  EXPECT_EQ(text_of(arb10, 671 + 5 + 31, 64),
            std::string("Adressen der Bewehrungsst\x84" "be Inhalt von FU5") + std::string(21, ' '));
  EXPECT_EQ(text_of(arb10, 723 + 5 + 500, 64),
            std::string("Formen der Bewehrungsst\x84" "be Inhalt von FU") + std::string(24, ' '));
  // Six placements of one shape come back from the schedule as 8-word rows: c4 = 6 * 8 + 1.
  EXPECT_EQ(header_count(arb10, 10, 1), 49);
  for (int row = 0; row < 6; ++row) EXPECT_EQ(word_real(arb10, 15 + 8 * row), 1.0f) << "row " << row + 1;
  EXPECT_EQ(header_count(arb10, 671, 1), 3);
  EXPECT_EQ(header_count(arb10, 723, 1), 7);
  // All of it, as the fixture tool shows it.
  std::string text, error;
  ASSERT_TRUE(tesfund::word_text_from_file(tesfund::WordKind::Titled, arb10, text, error)) << error;
  EXPECT_EQ(text, slurp_text(fs::path(BOKA3_RESULT_GOLDEN) / "fund1_arb10.txt"));
}

TEST_F(Bokplv, WorkFilesTakeTheArraysAndNames) {
  ASSERT_EQ(tes::BOKPLV(), 0);
  const rt::Array<float, 150> BV = tes::boka.BV;  // as the build left it
  tes::CalcRecord record;
  tes::BOKRFW(record);
  const auto arb1 = file("ARB1"), arb2 = file("ARB2");
  // Created with 300 zero words, as they were missing.
  ASSERT_EQ(arb1.size(), 1200u);
  ASSERT_EQ(arb2.size(), 1200u);
  EXPECT_EQ(word_real(arb1, 1), 150.0f);
  EXPECT_EQ(word_real(arb1, 2), 1.0f);
  for (long k = 1; k <= 150; ++k) EXPECT_EQ(word_real(arb1, 2 + k), BV(k)) << "BV(" << k << ")";
  EXPECT_EQ(word_real(arb1, 5), 48.0f);  // BV(3): the schedule's placement words
  EXPECT_EQ(word_real(arb1, 153), 4.111f);
  EXPECT_EQ(text_of(arb1, 154, 16), "FUND1           ");  // the hand-over's name, JOBI(51) 1
  EXPECT_EQ(word_real(arb2, 1), 50.0f);
  EXPECT_EQ(word_real(arb2, 2), 1.0f);
  for (long k = 1; k <= 50; ++k) EXPECT_EQ(word_real(arb2, 2 + k), record(k)) << "record " << k;
  EXPECT_EQ(word_real(arb2, 53), 4.111f);
  EXPECT_EQ(text_of(arb2, 54, 16), "ZWEITER NAME    ");
  EXPECT_EQ(word_real(arb2, 58), 0.0f);
}

TEST_F(Bokplv, JobNameWhenJobi51Is0) {
  tes::fundih.JOBI(51) = 0;
  ASSERT_EQ(tes::BOKPLV(), 0);
  EXPECT_EQ(text_of(file("ARB1"), 154, 16), "JOBNAME         ");
}

TEST_F(Bokplv, ExistingWorkFilesKeepTheirLength) {
  write_bytes(p1w() / "ARB1", std::vector<std::uint8_t>(2000, 0x11));
  write_bytes(p1w() / "ARB2", std::vector<std::uint8_t>(1600, 0x22));
  ASSERT_EQ(tes::BOKPLV(), 0);
  const auto arb1 = file("ARB1"), arb2 = file("ARB2");
  ASSERT_EQ(arb1.size(), 2000u);
  ASSERT_EQ(arb2.size(), 1600u);
  EXPECT_EQ(word_real(arb1, 1), 150.0f);
  EXPECT_EQ(word_bits(arb1, 158), 0x11111111u);  // past the name
  EXPECT_EQ(word_real(arb2, 1), 50.0f);
  EXPECT_EQ(word_bits(arb2, 58), 0x22222222u);
}

// A job the check refuses: the first fault with its number, and no file touched.
TEST_F(Bokplv, RefusedJobRewritesNothing) {
  struct Refusal {
    const char* name;
    void (*change)();
    tes::JobFault fault;
  };
  const Refusal refusals[] = {
      {"placement of position 5", [] { tes::bokbew.PLC(3, 1) = 5; }, {-11, 3}},
      {"shape code 14", [] { tes::bokbew.PSC(1, 1) = 14; }, {-62, 1}},
      {"free shape of 11 points", [] { tes::bokbew.PSC(1, 1) = 13, tes::bokbew.PSC(1, 2) = 11; }, {-88, 1}},
      {"49 kind-7 placements",
       [] {
         auto& b = tes::bokbew;
         tes::fundih.JOBI(61) = 49;
         for (long i = 1; i <= 49; ++i) {
           for (long j = 1; j <= 4; ++j) b.PLR(i, j) = b.PLR(1, j);
           b.PLC(i, 1) = 1, b.PLC(i, 2) = 2, b.PLC(i, 3) = 1, b.PLC(i, 4) = 7;
         }
       },
       {-89, 98}},
  };
  const std::vector<std::uint8_t> old10(6000, 0x33), old1(1200, 0x44), old2(1200, 0x55);
  write_bytes(p1w() / "ARB10", old10);
  write_bytes(p1w() / "ARB1", old1);
  write_bytes(p1w() / "ARB2", old2);
  const tes::JobData fund1(tes::shared_job_blocks());
  for (const Refusal& r : refusals) {
    fund1.store(tes::shared_job_blocks());
    r.change();
    EXPECT_EQ(tes::BOKPLV(), r.fault.message) << r.name;
    const tes::ResultBuildEnd end = tes::rebuild_results();
    EXPECT_EQ(end.fault.message, r.fault.message) << r.name;
    EXPECT_EQ(end.fault.index, r.fault.index) << r.name;
    EXPECT_EQ(end.file_status, 0) << r.name;
    EXPECT_EQ(file("ARB10"), old10) << r.name;
    EXPECT_EQ(file("ARB1"), old1) << r.name;
    EXPECT_EQ(file("ARB2"), old2) << r.name;
    EXPECT_FALSE(exists("FU2")) << r.name;
  }
}

TEST_F(Bokplv, ScheduleRunsOnceAfterTheComputationRecord) {
  // The computation record clears BV(40..49): a repeat asked for by the job is not made.
  tes::boka.BV(44) = 1.0f;
  ASSERT_EQ(tes::BOKPLV(), 0);
  EXPECT_EQ(word_real(file("ARB1"), 2 + 45), 0.0f);
  EXPECT_TRUE(exists("FU2"));
}

// BV(44) 1 asks the schedule for one further build over its own compacted rows: it ends,
// with BV(45) 1 and the arrays a second build of the first build's results gives.
TEST_F(Bokplv, RepeatedScheduleBuildsTwice) {
  tes::CalcRecord record;
  tes::BOKRFW(record);
  tes::ResultArrays a;
  tes::build_result_arrays(a);
  auto run = [&](tes::ResultArrays& r, float repeat, std::int32_t words, rt::Array<float, 150>& BV) {
    BV = tes::boka.BV;
    BV(2) = 1.0f;
    BV(3) = static_cast<float>(r.c4 - 1);
    BV(44) = repeat;
    ASSERT_EQ(tes::create_schedule_file(), 0);
    std::int32_t st = 0;
    ASSERT_EQ(tes::FUNB49(st, 0, BV, record, r.c4, r.c5, r.c6, r.FU4.v, r.FU5.v, r.FU6.v, words),
              tes::ResultLimit::none);
    ASSERT_EQ(st, 0);
  };
  rt::Array<float, 150> bv_twice, bv_once, bv_again;
  tes::ResultArrays twice = a, once = a;
  run(twice, 1.0f, 10, bv_twice);
  EXPECT_EQ(bv_twice(45), 1.0f);
  run(once, 0.0f, 10, bv_once);
  EXPECT_EQ(bv_once(45), 0.0f);
  tes::ResultArrays again = once;
  run(again, 0.0f, 8, bv_again);
  EXPECT_EQ(twice.FU4.v, again.FU4.v);
  EXPECT_EQ(twice.FU5.v, again.FU5.v);
  EXPECT_EQ(twice.FU6.v, again.FU6.v);
  EXPECT_EQ(twice.c4, again.c4);
  EXPECT_EQ(twice.c6, again.c6);
}

}  // namespace
