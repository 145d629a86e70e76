// The result file ARB2 of a 3 x 3 grid, byte for byte against the framing of unformatted
// sequential files built here: the file mark, each record between its two length bytes,
// the end byte.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "groundwater/aqvo2/driver.h"
#include "rt/units.h"

namespace aqvo2run {
namespace {

using tes::aqvocm;

struct Framed {
  std::string bytes = std::string(1, '\x4B');
  std::vector<std::uint8_t> record;
  Framed& word(std::uint32_t w) {
    for (int k = 0; k < 4; ++k) record.push_back(static_cast<std::uint8_t>(w >> (8 * k)));
    return *this;
  }
  Framed& real(float v) { return word(std::bit_cast<std::uint32_t>(v)); }
  Framed& integer(std::int32_t v) { return word(static_cast<std::uint32_t>(v)); }
  void end_record() {
    bytes += static_cast<char>(record.size());
    bytes.append(record.begin(), record.end());
    bytes += static_cast<char>(record.size());
    record.clear();
  }
  std::string file() const { return bytes + '\x82'; }
};

class Arb2Test : public aqvo2test::CoreTest {
 protected:
  // A 3 x 3 grid with every block Sb5000 reads set to values of their own.
  void grid() {
    aqvo2test::set_mesh({0, 50, 100}, {0, 5, 10});
    for (long j = 1; j <= 3; ++j)
      for (long i = 1; i <= 3; ++i) {
        tes::node_y(j, i) = static_cast<float>(10 * j + i);
        tes::node_code(j, i) = static_cast<std::int32_t>(100 * j + i);
      }
    open_stores(tes::StoreBacking::Memory);
    for (long j = 1; j <= 3; ++j) {
      tes::write_block_row(tes::kBlockHeads, j, row(tes::kBlockHeads, j).data());
      tes::write_block_row(tes::kBlockStart, j, row(tes::kBlockStart, j).data());
      tes::write_block_row(tes::kBlockFlowX, j, row(tes::kBlockFlowX, j).data());
      tes::write_block_row(tes::kBlockBackup, j, row(tes::kBlockBackup, j).data());
      tes::write_block_row(tes::kBlockReference + 1, j, row(31, j).data());
      tes::write_block_row(tes::kBlockReference + 2, j, row(32, j).data());
    }
    aqvocm.ITCOUNT = 7;
    aqvocm.SUMCHG = 0.25f;
    aqvocm.MAXCHG = -0.5f;
  }
  // Row j of block b: negative heads at the first column, all values distinct.
  static std::vector<float> row(int b, long j) {
    std::vector<float> r;
    for (long i = 1; i <= 3; ++i) {
      const float v = static_cast<float>(b) + static_cast<float>(j) * 0.5f + static_cast<float>(i) * 0.125f;
      r.push_back(i == 1 && (b == tes::kBlockHeads || b == tes::kBlockStart) ? -v : v);
    }
    return r;
  }
  std::string write_arb2() {
    rt::OpenSpec spec;
    spec.host_path = (home_ / "ARB2").string();
    spec.status = rt::OpenStatus::Unknown;
    spec.form = rt::Form::Unformatted;
    spec.access = rt::Access::Sequential;
    aqvocm.UARB2 = 8;
    EXPECT_TRUE(rt::open(8, spec).ok());
    tes::Sb5000();
    rt::close(8);
    return read_file(home_ / "ARB2");
  }
  // Groups 1 to 8 as the layout gives them.
  static Framed steady_groups() {
    Framed f;
    f.integer(2).integer(2).end_record();
    for (long j = 1; j <= 3; ++j)
      for (long i = 1; i <= 3; ++i)
        f.real(static_cast<float>(10 * j + i)).integer(static_cast<std::int32_t>(100 * j + i)).end_record();
    for (float x : {0.0f, 50.0f, 100.0f}) f.real(x).end_record();
    const tes::ReachedTime& t = tes::reached_time();
    f.integer(7).real(0.25f).real(-0.5f).real(t.hours).real(t.minutes).real(t.seconds).end_record();
    for (long j = 1; j <= 3; ++j) {
      for (float v : row(tes::kBlockHeads, j)) f.real(v);
      f.end_record();
    }
    for (long j = 1; j <= 3; ++j) {
      const std::vector<float> s = row(tes::kBlockStart, j), h = row(tes::kBlockHeads, j);
      for (std::size_t i = 0; i < 3; ++i) f.real(s[i] - h[i]);
      f.end_record();
    }
    for (int b : {tes::kBlockFlowX, tes::kBlockBackup})
      for (long j = 1; j <= 3; ++j) {
        for (float v : row(b, j)) f.real(v * 1000.0f);
        f.end_record();
      }
    return f;
  }
};

TEST_F(Arb2Test, SteadyFileHas26Records) {
  grid();
  tes::set_reached_time(0, 0, 0);
  const std::string bytes = write_arb2();
  Framed f = steady_groups();
  EXPECT_EQ(bytes, f.file());
  EXPECT_FALSE(tes::aqvo_rnd.is_open()) << "the grid work file is closed";
  // 1 + 9 + 3 + 1 + 3 + 3 + 3 + 3 records.
  int records = 0;
  for (std::size_t p = 1; p + 1 < bytes.size(); p += static_cast<unsigned char>(bytes[p]) + 2) ++records;
  EXPECT_EQ(records, 26);
}

// A transient file reached the first output time only: its rows, then the last row
// written repeated for the second.
TEST_F(Arb2Test, TransientTimesNotReachedRepeatTheLastRow) {
  grid();
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 2;
  aqvocm.TZ(1) = 100, aqvocm.TZ(2) = 200;
  tes::set_reached_time(0, 1, 40);
  const std::string bytes = write_arb2();
  Framed f = steady_groups();
  for (long j = 1; j <= 3; ++j) {
    for (float v : row(31, j)) f.real(v);
    f.end_record();
  }
  for (long j = 1; j <= 3; ++j) {
    for (float v : row(31, 3)) f.real(v);
    f.end_record();
  }
  EXPECT_EQ(bytes, f.file());
}

}  // namespace
}  // namespace aqvo2run
