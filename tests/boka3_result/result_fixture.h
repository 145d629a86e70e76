// Footing jobs from the fixture tool's job text, put into the shared blocks the result
// builder and the job check read.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "foundation/frame/job_file.h"
#include "fund_text.h"

namespace b3res_test {

// The shared blocks set from a job text (every field it does not give 0 or blank).
inline void load_job(const std::string& text) {
  std::string error;
  ASSERT_TRUE(tesfund::parse_job(text, tes::shared_job_blocks(), error)) << error;
}

// A test name from a case's `name` (letters and digits, others as '_').
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string n;
    for (const char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
  }
};

}  // namespace b3res_test
