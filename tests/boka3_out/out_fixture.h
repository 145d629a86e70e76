// A test run in a folder of its own (the hand-over files go into the current folder), and
// footing jobs from the fixture tool's job text.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "foundation/frame/job_file.h"
#include "fund_text.h"

namespace b3out_test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string golden(const std::string& name) { return slurp(fs::path(BOKA3_OUT_GOLDEN) / name); }

// The test's own current folder, removed afterwards.
class InFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "b3out_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_, old_;
};

// A job of its own from a job text.
inline std::unique_ptr<tes::JobData> job_from(const std::string& text) {
  auto job = std::make_unique<tes::JobData>();
  std::string error;
  EXPECT_TRUE(tesfund::parse_job(text, job->blocks(), error)) << error;
  return job;
}

}  // namespace b3out_test
