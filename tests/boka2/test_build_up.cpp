// The build-up of example A with a determination fixture: work files, schedule, ARB10, the
// debug listings and the conversion into the job's positions and placements.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/frame/build_up.h"
#include "foundation/frame/titled_records.h"
#include "foundation/frame/word_files.h"
#include "foundation_fixture.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/commal.h"
#include "incl/fundih.h"
#include "incl/tes_pos.h"
#include "job_fixture.h"
#include "rt/units.h"
#include "sys/files.h"

namespace {

using namespace fdtest;

// Example A's determination: the six placements of marks 1 and 2, their addresses and shapes.
struct ExampleA {
  std::int32_t status = 0;  // what the determination reports
  int calls = 0;
  void operator()(std::int32_t& st, rt::Array<float, 150>& BV, const tes::CalcRecord&, const rt::Chars<16>&,
                  std::int32_t& k4, std::int32_t& k5, std::int32_t& k6, rt::Array<float, 640>& FU4,
                  rt::Array<float, 31>& FU5, rt::Array<float, 500>& FU6) {
    ++calls;
    const float rows[6][8] = {{1, 1, 170, 85, 50, 245, 1.5707964f, 0},   {1, 10, 165, 255, 50, 245, 1.5707964f, 0},
                              {1, 1, 170, 1910, 50, 245, 1.5707964f, 0}, {2, 1, 170, 50, 85, 260, 0, 0},
                              {2, 10, 165, 50, 255, 260, 0, 0},          {2, 1, 170, 50, 1910, 260, 0, 0}};
    for (int i = 0; i < 6; ++i)
      for (int k = 0; k < 8; ++k) FU4(8 * i + k + 1) = rows[i][k];
    const float fu5[3] = {1, 7, 13};
    for (int i = 0; i < 3; ++i) FU5(i + 1) = fu5[i];
    const float shape[6] = {12, 1, 0, -190, 1890, 220};
    for (int i = 0; i < 12; ++i) FU6(i + 1) = shape[i % 6];
    k4 = 49;
    k5 = 4;
    k6 = 13;
    BV(2) = 1;
    BV(3) = 48;
    if (status != 0) st = status;
  }
};

std::vector<std::string> lines(const fs::path& p) {
  std::string text;
  EXPECT_EQ(sys::read_file(p.string(), text), 0) << p;
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t nl = text.find('\n', at);
    if (nl == std::string::npos) nl = text.size();
    std::string l = text.substr(at, nl - at);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
    at = nl + 1;
  }
  return out;
}

class BuildUp : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    tes::Pfads(1, 14, "\\TESSARO\\P1W\\");
    install_lists();
    clear_shared_job();
    tes::tes_pos.stap_read = 1;  // the progress window draws nothing and needs no batch list
    ASSERT_EQ(read_job(read_bytes(fs::path(FOUNDATION_GOLDEN) / "example_a.arb18"), p1w()), tes::JOB_OK);
    tes::set_determination([this](auto&&... a) { fixture(a...); });
  }
  void TearDown() override {
    tes::set_determination({});
    Scratch::TearDown();
  }
  // ARB1 and ARB2 as BOKRCH leaves them before the build-up (the computation record of the job).
  void write_work_files() {
    tes::CalcRecord record;
    tes::BOKRFW(record);
    const std::int32_t u1 = tes::commal.u_arbi, u2 = tes::commal.u_arb0;
    for (auto [u, name] : {std::pair{u1, "ARB1"}, std::pair{u2, "ARB2"}}) {
      std::int32_t st = 0;
      tes::Lib44nn(1, 300, u, 4, st, 4, name);
      ASSERT_EQ(st, 0);
      tes::Openan(u, st, 4, name, tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
      ASSERT_EQ(st, 0);
    }
    tes::Lib44n0();
    std::int32_t st = 0;
    tes::FUNDBS(u1, u2, st, 150, 1.0f, tes::boka.BV, rt::Chars<16>("FUND1"), 50, 1.0f, record, tes::boka.POSNA2);
    ASSERT_EQ(tes::Lib44nf(), 0);
    tes::close_word_unit(u1, st);
    tes::close_word_unit(u2, st);
  }
  ExampleA fixture;
  tes::BuildUpArrays a;
};

TEST_F(BuildUp, WorkFilesRoundTripAndLayout) {
  write_work_files();
  const auto arb1 = read_bytes(p1w() / "ARB1");
  ASSERT_EQ(arb1.size(), 1200u);
  EXPECT_EQ(word_bits(arb1, 1), 0x43160000u);  // 150.0
  EXPECT_EQ(word_bits(arb1, 2), 0x3F800000u);  // 1.0
  EXPECT_EQ(word_real(arb1, 153), 4.111f);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(arb1.data()) + 4 * 153, 16), "FUND1           ");
  const auto arb2 = read_bytes(p1w() / "ARB2");
  EXPECT_EQ(word_real(arb2, 1), 50.0f);
  EXPECT_EQ(word_real(arb2, 53), 4.111f);

  std::int32_t st = 0;
  for (auto [u, name] : {std::pair{tes::commal.u_arbi, "ARB1"}, std::pair{tes::commal.u_arb0, "ARB2"}})
    tes::Openan(u, st, 4, name, tes::kOpenOld, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
  std::int32_t k1 = 0, k2 = 0;
  float v1 = 0, v2 = 0;
  std::string fault;
  EXPECT_EQ(tes::FUNDBL(tes::commal.u_arbi, tes::commal.u_arb0, st, k1, v1, a.BV, a.name1, k2, v2, a.BGV, a.name2,
                        fault),
            0);
  EXPECT_EQ(k1, 150);
  EXPECT_EQ(k2, 50);
  EXPECT_EQ(v1, 1.0f);
  EXPECT_EQ(a.name1.trimmed(), "FUND1");
  EXPECT_EQ(a.name2.view(), tes::boka.POSNA2.view());
  for (long i = 1; i <= 150; ++i) EXPECT_EQ(a.BV(i), tes::boka.BV(i)) << i;
  tes::close_word_unit(tes::commal.u_arbi, st);
  tes::close_word_unit(tes::commal.u_arb0, st);
}

// A count above the room or a broken name count word is refused, naming the file.
TEST_F(BuildUp, DamagedWorkFilesAreRefused) {
  struct Case {
    std::size_t word;
    float value;
    const char* says;
  } cases[] = {{1, 151.0f, "ARB1"}, {153, 4.0f, "ARB1"}, {1 + 0, 150.0f, nullptr}};
  for (const Case& c : cases) {
    write_work_files();
    auto arb = read_bytes(p1w() / "ARB1");
    std::memcpy(arb.data() + 4 * (c.word - 1), &c.value, 4);
    write_bytes(p1w() / "ARB1", arb);
    const auto arb10_before = sys::file_exists((p1w() / "ARB10").string());
    fixture.calls = 0;
    const tes::BuildUpResult r = tes::build_up(a, 0);
    if (c.says) {
      EXPECT_EQ(r.end, tes::BuildUpEnd::files);
      EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
      EXPECT_EQ(fixture.calls, 0);
      EXPECT_EQ(sys::file_exists((p1w() / "ARB10").string()), arb10_before);
    } else {
      EXPECT_EQ(r.end, tes::BuildUpEnd::done) << r.message;
    }
  }
}

TEST_F(BuildUp, ExampleAThroughScheduleAndResultFile) {
  write_work_files();
  const tes::BuildUpResult r = tes::build_up(a, 0);
  ASSERT_EQ(r.end, tes::BuildUpEnd::done) << r.message;
  EXPECT_EQ(fixture.calls, 1);
  EXPECT_EQ(a.k5, 3);
  EXPECT_EQ(a.k6, 7);
  EXPECT_EQ(a.BV(4), 1.0f);
  EXPECT_EQ(a.BV(6), 1.0f);
  EXPECT_EQ(a.BV(5), 0.0f);
  EXPECT_EQ(a.BV(7), 0.0f);
  EXPECT_EQ(a.BV(20), 1.0f);
  EXPECT_EQ(a.BV(21), 1.0f);

  // ARB10: three records, FU4 at word 10, FU5 at 671, FU6 at 723, word 2 1243.
  const auto f = read_bytes(p1w() / "ARB10");
  ASSERT_EQ(f.size(), 6000u);
  EXPECT_EQ(word_real(f, 1), 1500.0f);
  EXPECT_EQ(word_real(f, 2), 1243.0f);
  const float fu5[3] = {1, 7, 13};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(word_real(f, 671 + 5 + i), fu5[i]);
  const float fu6[7] = {12, 1, 0, -190, 1890, 220, 12};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(word_real(f, 723 + 5 + i), fu6[i]);
  EXPECT_EQ(f, read_bytes(fs::path(FOUNDATION_GOLDEN) / "example_a.arb10"));

  // The work arrays went back as the build-up left them.
  const auto arb1 = read_bytes(p1w() / "ARB1");
  for (long i = 1; i <= 150; ++i) EXPECT_EQ(word_real(arb1, static_cast<std::size_t>(i + 2)), a.BV(i)) << i;

  // The debug listings: 120 + 50 lines of bv0, 49 + 3 + 7 of FUX1.
  const auto bv0 = lines(p1w() / "bv0.TXT");
  EXPECT_EQ(bv0.size(), 170u);
  EXPECT_NE(bv0[0].find("Feld  BV("), std::string::npos) << bv0[0];
  EXPECT_NE(bv0[120].find("Feld BGV("), std::string::npos) << bv0[120];
  const auto fux1 = lines(p1w() / "FUX1.TXT");
  EXPECT_EQ(fux1.size(), 49u + 3u + 7u);
  std::string golden;
  ASSERT_EQ(sys::read_file(std::string(BOKA2_GOLDEN) + "/example_a.fux1", golden), 0);
  std::string got;
  ASSERT_EQ(sys::read_file((p1w() / "FUX1.TXT").string(), got), 0);
  EXPECT_EQ(got, golden);
}

TEST_F(BuildUp, ResultsReadBackIntoTheJob) {
  write_work_files();
  ASSERT_EQ(tes::build_up(a, 0).end, tes::BuildUpEnd::done);
  const tes::BuildUpResult r = tes::read_back_results();
  ASSERT_EQ(r.end, tes::BuildUpEnd::done) << r.message;
  auto& J = tes::fundih.JOBI;
  EXPECT_EQ(J(60), 1);
  EXPECT_EQ(J(61), 6);
  EXPECT_EQ(J(50), 942);
  // The job as BKMS writes it back: the golden job after the design (placements of family 1
  // carry no angle), and a design of that job gives it again.
  const std::vector<std::uint8_t> job = write_job(p1w());
  EXPECT_EQ(job.size(), 2232u);
  EXPECT_EQ(job, read_bytes(fs::path(BOKA2_GOLDEN) / "example_a.arb18"));
  for (long i = 1; i <= 6; ++i) EXPECT_EQ(tes::bokbew.PLI(i), 0) << i;
  const auto& b = tes::bokbew;
  const std::int32_t psc[5] = {3, 3, 0, 1, 0};
  for (long k = 1; k <= 5; ++k) EXPECT_EQ(b.PSC(1, k), psc[k - 1]) << k;
  const float psr[7] = {1.89f, 0.22f, 2.30f, 0.012f, 0.19f, 1.89f, 0.22f};
  for (long k = 1; k <= 7; ++k) EXPECT_NEAR(b.PSR(1, k), psr[k - 1], 1e-5) << k;
  const float plr[6][4] = {{-0.915f, 0.95f, 0.545f, 0.17f}, {-0.745f, 0.95f, 0.545f, 0.165f},
                           {0.91f, 0.95f, 0.545f, 0.17f},   {-0.95f, 0.915f, 0.53f, 0.17f},
                           {-0.95f, -0.74f, 0.53f, 0.165f}, {-0.95f, -0.91f, 0.53f, 0.17f}};
  for (long i = 1; i <= 6; ++i) {
    EXPECT_EQ(b.PLC(i, 1), 1) << i;
    EXPECT_EQ(b.PLC(i, 2), i <= 3 ? 2 : 3) << i;
    for (long k = 1; k <= 4; ++k) EXPECT_NEAR(b.PLR(i, k), plr[i - 1][k - 1], 1e-5) << i << "," << k;
  }
}

// A determination that names its position (BV(101) > 0) adds the text-field record with the
// position name after FU6.
TEST_F(BuildUp, NamedPositionAddsItsTextRecord) {
  write_work_files();
  tes::set_determination([this](std::int32_t& st, rt::Array<float, 150>& BV, const tes::CalcRecord& BGV,
                                const rt::Chars<16>& name, std::int32_t& k4, std::int32_t& k5, std::int32_t& k6,
                                rt::Array<float, 640>& FU4, rt::Array<float, 31>& FU5, rt::Array<float, 500>& FU6) {
    fixture(st, BV, BGV, name, k4, k5, k6, FU4, FU5, FU6);
    BV(101) = 1;
  });
  ASSERT_EQ(tes::build_up(a, 0).end, tes::BuildUpEnd::done);
  const auto f = read_bytes(p1w() / "ARB10");
  // Header (5 words), the name (16 characters in 5 words), the title (capacity 48: 13 words).
  EXPECT_EQ(word_real(f, 2), 1243.0f + 23.0f);
  EXPECT_EQ(f[4 * 1243], 2);      // h1 of the record at word 1244
  EXPECT_EQ(word_bits(f, 1248), 1u);  // key 1
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data()) + 4 * 1248, 16), "FUND1           ");
}

// The user left the design, or it was refused: no schedule, the work files written back,
// ARB10 untouched.
TEST_F(BuildUp, LeftOrRefusedDesignLeavesTheResultFile) {
  for (const auto [status, end] : {std::pair{1, tes::BuildUpEnd::left}, std::pair{3, tes::BuildUpEnd::refused}}) {
    write_work_files();
    write_bytes(p1w() / "ARB10", {1, 2, 3, 4});
    fixture.status = status;
    const tes::BuildUpResult r = tes::build_up(a, 0);
    EXPECT_EQ(r.end, end);
    EXPECT_EQ(read_bytes(p1w() / "ARB10"), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(sys::file_exists((p1w() / "FU2").string()));
    const auto arb1 = read_bytes(p1w() / "ARB1");
    EXPECT_EQ(word_real(arb1, 3 + 2), 48.0f);  // BV(3) as the determination left it
    EXPECT_EQ(lines(p1w() / "bv0.TXT").size(), 170u);
  }
}

// A capacity the schedule meets refuses the build-up, names the limit and leaves ARB10.
TEST_F(BuildUp, ScheduleLimitIsRefused) {
  write_work_files();
  write_bytes(p1w() / "ARB10", {9});
  tes::set_determination([this](std::int32_t& st, rt::Array<float, 150>& BV, const tes::CalcRecord& BGV,
                                const rt::Chars<16>& name, std::int32_t& k4, std::int32_t& k5, std::int32_t& k6,
                                rt::Array<float, 640>& FU4, rt::Array<float, 31>& FU5, rt::Array<float, 500>& FU6) {
    fixture(st, BV, BGV, name, k4, k5, k6, FU4, FU5, FU6);
    FU5(1) = 7;  // the second position's shape before the first's
    FU5(2) = 1;
  });
  const tes::BuildUpResult r = tes::build_up(a, 0);
  EXPECT_EQ(r.end, tes::BuildUpEnd::overflow);
  EXPECT_NE(r.message.find("FU5"), std::string::npos) << r.message;
  EXPECT_EQ(read_bytes(p1w() / "ARB10"), (std::vector<std::uint8_t>{9}));
  EXPECT_FALSE(fs::exists(p1w() / "FUX1.TXT"));
}

}  // namespace
