// Job files for the tests: the job texts of the golden folder, and the job file on a unit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/frame/job_file.h"
#include "foundation_fixture.h"
#include "framework/project/openan.h"
#include "incl/boka_inc.h"

namespace fdtest {

inline std::string golden_text(const std::string& name) {
  std::string text;
  EXPECT_EQ(sys::read_file(std::string(FOUNDATION_GOLDEN) + "/" + name, text), 0) << name;
  return text;
}

// The job file a job text gives (any version, no checks).
inline std::vector<std::uint8_t> job_file(const std::string& text) {
  std::vector<std::uint8_t> file;
  std::string error;
  EXPECT_TRUE(tesfund::job_file_from_text(text, file, error)) << error;
  return file;
}

// The job text with one field set anew (a line after the others overrides).
inline std::string with(std::string text, const std::string& line) { return text + line + "\n"; }

// Clears the shared blocks of a job (and the format block's initial values).
inline void clear_shared_job() {
  auto empty = std::make_unique<tes::JobData>();
  empty->store(tes::shared_job_blocks());
  tes::BK_BD();
}

// The bytes of the shared blocks' job as version 4 records, to see whether a read changed them.
inline std::vector<std::uint8_t> shared_job_bytes() {
  auto copy = std::make_unique<tes::JobData>(tes::shared_job_blocks());
  copy->fundih.JOBI(90) = 4;
  copy->fundih.JOBI(60) = 21;
  copy->fundih.JOBI(61) = 50;
  std::vector<std::vector<std::uint8_t>> records;
  EXPECT_EQ(tes::job_encode(copy->blocks(), records), tes::JOB_OK);
  return tes::job_file_bytes(records);
}

inline constexpr std::int32_t kJobUnit = 10;

// BKML on "arb18" of the work folder, opened and closed as the programs do.
inline tes::JobStatus read_job(const std::vector<std::uint8_t>& file, const fs::path& folder) {
  write_bytes(folder / "arb18", file);
  std::int32_t status = 0;
  tes::Openan(kJobUnit, status, 5, "arb18", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
  const tes::JobStatus s = tes::BKML(kJobUnit);
  tes::Closan(kJobUnit, status);
  return s;
}

// BKMS into "arb18" of the work folder; the bytes written.
inline std::vector<std::uint8_t> write_job(const fs::path& folder) {
  std::int32_t status = 0;
  tes::Openan(kJobUnit, status, 5, "arb18", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
  EXPECT_EQ(tes::BKMS(kJobUnit), tes::JOB_OK);
  tes::Closan(kJobUnit, status);
  return read_bytes(folder / "arb18");
}

}  // namespace fdtest
