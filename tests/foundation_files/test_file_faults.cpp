// Failing system calls under the job file and the word files: every failure comes back as
// a status, and a failed read changes no block.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "job_fixture.h"
#include "sys/io.h"

namespace {

using namespace fdtest;

class FileFaults : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    clear_shared_job();
  }
  void TearDown() override {
    clear_shared_job();
    Scratch::TearDown();
  }
};

// Words into a new word file, closed through the word layer: the close's status.
std::int32_t write_words() {
  std::int32_t status = 0;
  tes::Openan(10, status, 3, "ARB", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
  tes::lib44.pos(10) = 1;
  for (int k = 1; k <= 45; ++k) {
    if (const std::int32_t s = tes::Lib44nw(10, static_cast<float>(k)); s != 0) status = s;
  }
  std::int32_t closed = 0;
  tes::close_word_unit(10, closed);
  return status != 0 ? status : closed;
}

// The job of the blocks written by BKMS and closed: BKMS's status, else the close's.
std::int32_t write_job_file() {
  std::int32_t status = 0;
  tes::Openan(kJobUnit, status, 5, "arb18", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
  const tes::JobStatus s = tes::BKMS(kJobUnit);
  std::int32_t closed = 0;
  tes::Closan(kJobUnit, closed);
  return s != tes::JOB_OK ? s : closed;
}

TEST_F(FileFaults, EveryFailedWriteIsReported) {
  ASSERT_EQ(tes::job_decode([&] {
              std::vector<std::vector<std::uint8_t>> r;
              EXPECT_EQ(tes::job_file_records(job_file(golden_text("example_a.txt")), r), tes::JOB_OK);
              return r;
            }(),
                            tes::shared_job_blocks()),
            tes::JOB_OK);
  struct Op {
    const char* what;
    std::function<std::int32_t()> run;
  };
  const Op ops[] = {{"word file", write_words}, {"job file", write_job_file}};
  for (const Op& op : ops) {
    int writes = 0;
    {
      sys::FaultScope count({});
      ASSERT_EQ(op.run(), 0) << op.what;
      writes = sys::calls_made(sys::Call::Write);
    }
    ASSERT_GT(writes, 0) << op.what;
    for (int n = 1; n <= writes; ++n) {
      SCOPED_TRACE(std::string(op.what) + " write:" + std::to_string(n) + "+");
      tes::Lib44n0();
      sys::FaultScope full({{sys::Call::Write, n, ENOSPC, true}});
      EXPECT_NE(op.run(), 0);
    }
  }
}

// BKML on the arb18 that is there, opened and closed as the programs do.
tes::JobStatus read_job_there() {
  std::int32_t status = 0;
  tes::Openan(kJobUnit, status, 5, "arb18", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
  const tes::JobStatus s = tes::BKML(kJobUnit);
  tes::Closan(kJobUnit, status);
  return s;
}

TEST_F(FileFaults, AFailedReadOfTheJobChangesNothing) {
  write_bytes(p1w() / "arb18", job_file(golden_text("example_a.txt")));
  int reads = 0;
  {
    sys::FaultScope count({});
    ASSERT_EQ(read_job_there(), tes::JOB_OK);
    reads = sys::calls_made(sys::Call::Read);
  }
  ASSERT_GT(reads, 0);
  for (int n = 1; n <= reads; ++n) {
    SCOPED_TRACE("read:" + std::to_string(n));
    clear_shared_job();
    const std::vector<std::uint8_t> before = shared_job_bytes();
    tes::JobStatus s = tes::JOB_OK;
    {
      sys::FaultScope fail({{sys::Call::Read, n, EIO, false}});
      s = read_job_there();
    }
    EXPECT_NE(s, tes::JOB_OK);
    EXPECT_EQ(shared_job_bytes(), before);
  }
}

}  // namespace
