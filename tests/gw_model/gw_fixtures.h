// Models for the work-file tests: the small model of the golden file and a full model that
// fills every group (every element kind with rows, 100 output times, 10 sections, carried
// words with NaN patterns).
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "groundwater/model/gw_model_builder.h"
#include "rt/framing.h"
#include "sys/files.h"
#include "sys/io.h"

namespace tes::gwtest {

inline float bits(std::uint32_t w) { return std::bit_cast<float>(w); }

// NB 3, NL 1, NT 1, NZ 2, no element rows, no sections.
inline GwModelBuilder small_model() {
  GwModelBuilder b;
  std::string error;
  const bool ok = b.parse_text(
      "TITLE \"Kleines Modell\"\n"
      "BOREHOLE \"B1\" 0 0 2 0 0.5 10\n"
      "BOREHOLE \"B2\" 100 0 2 0 0.5 10\n"
      "BOREHOLE \"B3\" 0 60 2 0 0.5 10\n"
      "LAYER \"Sand\" 10 0.2\n"
      "TRIANGLE 1 2 3\n"
      "CONTROL 2 2 0 1\n"
      "TIMES 900 3600\n"
      "FLAGS 1 2\n",
      error);
  EXPECT_TRUE(ok) << error;
  return b;
}

inline GwModelBuilder full_model() {
  GwModelBuilder b;
  Aqvocm& m = b.model();
  m.TITLE(1) = "Voller Satz";
  m.TITLE(2) = "Zeile 2";
  m.TITLE(3) = "Zeile 3";
  m.NB = kMaxBoreholes;
  m.NL = kMaxLayers;
  for (int r = 1; r <= m.NL; ++r) {
    m.LNAME(r) = "Schicht " + std::to_string(r);
    m.LK(r) = 0.5f * static_cast<float>(r);
    m.LS(r) = 0.01f * static_cast<float>(r);
  }
  for (int bh = 1; bh <= m.NB; ++bh) {
    m.BNAME(bh) = "B" + std::to_string(bh);
    m.BX(bh) = 3.25f * static_cast<float>(bh);
    m.BY(bh) = 1.5f * static_cast<float>(bh % 7);
    m.BVA(bh) = 2.0f;
    m.BVB(bh) = -0.0f;
    for (int c = 0; c <= m.NL; ++c) m.HT(bh, c) = static_cast<float>(c) * 1.75f + 0.1f * static_cast<float>(bh);
  }
  m.NT = kMaxTriangles;
  for (int t = 1; t <= m.NT; ++t) {
    m.TRI1(t) = 1 + t % 50;
    m.TRI2(t) = 1 + (t + 1) % 50;
    m.TRI3(t) = 1 + (t + 2) % 50;
  }
  m.RESV1(1) = 0x7FC00001;  // a NaN pattern
  m.RESV1(2) = -1;
  m.RESV1(3) = 0x00000001;  // a denormal pattern
  m.RESV1(4) = 0x7F800000;
  m.RESV1(5) = 12345;
  m.IANF = kYes;
  m.KIND = kTransient;
  m.NZ = kMaxTimes;
  m.ITLIM = 777;
  m.KOPT = 2;
  for (int k = 15; k <= 30; ++k) m.SW(k) = 100 + k;
  m.OV(3) = -3;
  m.OV(4) = 44;
  m.TC(1) = 1;
  m.TC(2) = 0;
  m.TC(3) = 30;
  m.TC(4) = 3;
  for (int k = 1; k <= m.NZ; ++k) {
    m.TZ(k) = 36.5f * static_cast<float>(k);
    m.TZF(k) = k % 3 == 0 ? kNo : kYes;  // flags past 60 as well
  }
  m.RESV2 = static_cast<std::int32_t>(0xFFC00000u);
  for (int k = 1; k <= kElementKinds; ++k) {
    m.KSW(k) = kYes;
    m.KCNT(k) = kElementRows[k - 1];
    for (int r = 1; r <= m.KCNT(k); ++r) {
      for (int c = 1; c <= kElementColumns[k - 1]; ++c) element(m, k, r, c) = static_cast<float>(k * 100 + r) + 0.125f * static_cast<float>(c);
    }
  }
  m.ET2(1, 8) = bits(0x7FA00000);  // a signalling NaN in the spare column
  m.ET2(2, 8) = bits(0xFFFFFFFF);
  m.TAILF = 1;
  m.NSECT = kMaxSections;
  for (int s = 1; s <= m.NSECT; ++s) {
    m.SECTA(s) = 4.5f * static_cast<float>(s);
    m.SECTB(s) = 1 + s % 2;
    m.SECTC(s) = s + 3;
  }
  for (int k = 1; k <= 100; ++k) m.VISIT(k) = k % 4 == 0 ? 1 : 0;
  return b;
}

// A model whose every value a read may leave alone is a marker.
inline void preset_markers(Aqvocm& m) {
  m.TAILF = 77;
  m.NSECT = 9;
  for (int s = 1; s <= kMaxSections; ++s) {
    m.SECTA(s) = -5.0f;
    m.SECTB(s) = -6;
    m.SECTC(s) = -7;
  }
  m.VISIT.fill(-8);
  m.TOLB = -9.0f;
}

inline rt::Status read_bytes(Aqvocm& m, const std::vector<std::uint8_t>& bytes) {
  rt::framing::Reader reader(bytes);
  return arb1_read_model(m, [&](std::vector<std::uint8_t>& r) { return reader.next(r); });
}

inline std::vector<std::uint8_t> file_bytes(const std::string& path) {
  std::string s;
  EXPECT_EQ(sys::read_file(path, s), 0) << path;
  return {s.begin(), s.end()};
}

// A fresh temporary folder for each test.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "gw_model_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

}  // namespace tes::gwtest
