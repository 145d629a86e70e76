// Fixtures of the driver tests: a screen with the design's mask file and the stroke font in
// the working folder, the reference round-steel lists in the working table (in place of the
// list files), the job's default settings, and the worked footings as BV and computation
// record.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "font_source.h"
#include "framework/screen/screen.h"
#include "foundation/design/fund_design.h"
#include "foundation/frame/job_file.h"
#include "foundation/frame/round_steel.h"
#include "incl/boka_inc.h"
#include "incl/comdru.h"
#include "incl/rund_new.h"
#include "incl/tes_pos.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "rt/framing.h"
#include "tools/tes-mkrund/rund_source.h"

namespace driver_test {

// The lists of data/rundstahl/quersch1.txt in the working table, as qswlesen merges them.
inline bool load_lists(std::string& error) {
  std::string file;
  std::vector<std::uint8_t> bytes;
  if (!mkrund::source_bytes(std::string(RUNDSTAHL_DATA) + "/quersch1.txt", file, bytes, error)) return false;
  rt::framing::Reader reader(bytes);
  std::vector<std::uint8_t> rec;
  if (!reader.next(rec).ok()) return false;
  tes::RoundSteelFile1 image;
  if (!tes::list_image<tes::kListSlots1>(rec, image)) return false;
  tes::rund_new = tes::RundNew{};
  tes::rund_new.L = image.count;
  for (long s = 1; s <= image.count; ++s) {
    tes::rund_new.name1(s) = image.name1(s);
    tes::rund_new.n(s) = image.n(s);
    for (long j = 1; j <= image.n(s); ++j) {
      tes::rund_new.value1(s, j) = image.value1(s, j);
      tes::rund_new.value2(s, j) = image.value2(s, j);
      tes::rund_new.value3(s, j) = image.value3(s, j);
    }
  }
  return true;
}

// A footing: BV and the computation record.
struct Footing {
  rt::Array<float, 150> BV;
  rt::Array<float, 50> BGV;

  // Zone widths and requirements of direction dir (1 or 2), side 1 from its edge to the column.
  void zones(int dir, std::array<float, 8> widths, std::array<float, 8> areas) {
    const long w0 = dir == 1 ? 58 : 74, a0 = dir == 1 ? 66 : 82;
    for (long k = 0; k < 8; ++k) {
      BV(w0 + k) = widths[std::size_t(k)];
      BV(a0 + k) = areas[std::size_t(k)];
    }
  }
};

// Example A: 2.0 x 2.0 m, h 0.6, c 0.05, central 0.4 x 0.4 column, uniform 6.0 in both
// directions, steel code 4, class 25.
inline Footing example_a() {
  Footing f;
  const std::array<float, 8> w{0.30f, 0.20f, 0.25f, 0.25f, 0.25f, 0.25f, 0.20f, 0.30f};
  const std::array<float, 8> six{6, 6, 6, 6, 6, 6, 6, 6};
  f.zones(1, w, six);
  f.zones(2, w, six);
  f.BV(93) = 4.0f;
  f.BV(95) = 25.0f;
  f.BV(99) = 0.54f;
  f.BV(100) = 0.53f;
  f.BGV(1) = f.BGV(2) = 2.0f;
  f.BGV(3) = f.BGV(10) = f.BGV(11) = 0.6f;
  f.BGV(4) = f.BGV(6) = 1.0f;
  f.BGV(5) = f.BGV(7) = 0.4f;
  f.BGV(8) = 0.05f;
  f.BGV(12) = f.BGV(13) = 0.4f;
  f.BGV(18) = 1.0f;
  return f;
}

// Example B: 2.4 x 2.4 m, all zones 0.30, graded requirements, central 0.4 x 0.4 column.
inline Footing example_b() {
  Footing f = example_a();
  const std::array<float, 8> w{0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
  const std::array<float, 8> a{1.5f, 2.0f, 2.5f, 3.0f, 3.0f, 2.5f, 2.0f, 1.5f};
  f.zones(1, w, a);
  f.zones(2, w, a);
  f.BGV(1) = f.BGV(2) = 2.4f;
  f.BGV(4) = f.BGV(6) = 1.2f;
  return f;
}

// The screen, the mask file and the font, the lists and the job's default settings.
class DriverTest : public masks_test::MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    write_file(program_ / "boka2.msk",
               rt::utf8_to_cp850(read_file(std::filesystem::path(TES_SOURCE_DIR) / "data/p1w/boka2.msk")));
    mkfont::FontTables font;
    std::string error;
    ASSERT_TRUE(mkfont::compile(read_file(FONT_SOURCE), FONT_SOURCE, font, error)) << error;
    const auto bytes = mkfont::font_file(font);
    write_file(program_ / "ZGRA.DAT", std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(load_lists(error)) << error;
    lists_read = 0;
    tes::set_round_steel_reader([this] { ++lists_read; });
    tes::boka = tes::Boka{};
    for (long k = 1; k <= 18; ++k) tes::boka.SETR(k) = tes::kSetrDefaults[k - 1];
    tes::boka.RSLIST = tes::rund_new.name1(1);
    tes::comdru = tes::Comdru{};
    tes::tes_pos.stap_read = 1;  // no batch list in the working folder: the progress window alone
    // The screen configuration's parameter table, as the program's start loads it.
    std::int32_t status = 0;
    tes::Lbconf(status, 21, 10);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override {
    tes::set_round_steel_reader({});
    MaskTest::TearDown();
  }

 public:
  struct Run {
    std::int32_t status = 0, c4 = 0, c5 = 0, c6 = 0;
    rt::Array<float, 150> BV;
    rt::Array<float, 640> FU4;
    rt::Array<float, 31> FU5;
    rt::Array<float, 500> FU6;
    // Placement row r (1-based) value k.
    float row(long r, long k) const { return FU4(8 * (r - 1) + k); }
    long rows() const { return (c4 - 1) / 8; }
  };
  Run run(const Footing& f, const std::string& name = "FUND1") {
    Run r;
    r.BV = f.BV;
    tes::FUNB47(r.status, r.BV, f.BGV, rt::Chars<16>(name), r.c4, r.c5, r.c6, r.FU4, r.FU5, r.FU6);
    return r;
  }

  // Rows (mark, count, spacing, x, y, level, angle, word 8) from row `first` on.
  static void expect_rows(const Run& r, long first, const std::vector<std::array<float, 8>>& want,
                          float tol = 0.01f) {
    for (std::size_t j = 0; j < want.size(); ++j) {
      const long at = first + long(j);
      SCOPED_TRACE("row " + std::to_string(at));
      for (long k = 1; k <= 8; ++k) EXPECT_NEAR(r.row(at, k), want[j][std::size_t(k - 1)], tol) << "value " << k;
    }
  }
  // The shape of bar mark `mark`: FU6(FU5(mark)) .. FU6(FU5(mark + 1) - 1).
  static std::vector<float> shape(const Run& r, long mark) {
    std::vector<float> s;
    for (long i = long(r.FU5(mark)); i < long(r.FU5(mark + 1)); ++i) s.push_back(r.FU6(i));
    return s;
  }
  static void expect_shape(const Run& r, long mark, const std::vector<float>& want) {
    SCOPED_TRACE("shape of mark " + std::to_string(mark));
    const std::vector<float> got = shape(r, mark);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << "value " << k + 1;
  }


 protected:
  int lists_read = 0;
};

inline constexpr float kHalfPi = 1.570795f;

}  // namespace driver_test
