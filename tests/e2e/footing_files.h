// The demo footings' plan records and the footing files of the end-to-end tests as text
// (through the footing fixture tool's library), shared by the design, detailing and chain
// tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/project/arbi.h"
#include "framework/project/stap.h"
#include "fund_text.h"
#include "p1_fixture.h"

namespace e2etest {

// The demo footings' plan records: FUND1 after the four columns, the multi-part column and
// the two groundwater positions, then FUND4, FUND2 and FUND3.
inline constexpr std::int32_t kFund1 = 8, kFund4 = 9, kFund2 = 10, kFund3 = 11;

// The job text of a job file.
inline std::string job_text(const std::filesystem::path& p) {
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(tesfund::read_bytes(p.string(), bytes), 0) << p;
  std::string text, error;
  EXPECT_TRUE(tesfund::job_text_from_file(bytes, text, error)) << error;
  return text;
}
// The text of a word file of the kind.
inline std::string word_text(tesfund::WordKind kind, const std::filesystem::path& p) {
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(tesfund::read_bytes(p.string(), bytes), 0) << p;
  std::string text, error;
  EXPECT_TRUE(tesfund::word_text_from_file(kind, bytes, text, error)) << error;
  return text;
}
// Writes the job of the job text `text` to the file.
inline void store_job_text(const std::string& text, const std::filesystem::path& p) {
  std::vector<std::uint8_t> file;
  std::string error;
  ASSERT_TRUE(tesfund::job_file_from_text(text, file, error)) << error;
  ASSERT_EQ(tesfund::write_bytes(p.string(), file), 0);
}

// Writes the job of the demo footing FUND1 (data/demo/fund1.job) with the lines `more` after
// its text to the file.
inline void store_fund1_job(const std::string& more, const std::filesystem::path& p) {
  store_job_text(p1test::read_file(std::filesystem::path(TES_DATA_DIR) / "demo" / "fund1.job") + more, p);
}

// The footing `name`, plan record `number`, handed over on the demo installation `t` as the
// compute action of the footing input leaves it: the hand-over file and the batch entry.
template <class Installation>
void hand_over_footing(Installation& t, const std::string& name, std::int32_t number) {
  tes::ArbiRecord a = Installation::hand_over_record(name, number);
  a.code = "F.107";
  a.ret_prog = "FUNDEIN.EXE";
  a.ret_len = 11;
  t.store_hand_over(a);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(tes::Stapwr(13, a.name, a.code, number), 0);
}

}  // namespace e2etest
