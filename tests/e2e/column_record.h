// Writes a single-part column record as a position's stored input (one framed record, as
// the input program stores it), replacing what the file held.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "rt/units.h"
#include "timber/common/arb1_record.h"

namespace e2etest {

inline void write_column_record(const std::filesystem::path& file, const tes::Arb1Zlt1& r) {
  std::filesystem::remove(file);
  rt::OpenSpec s;
  s.host_path = file.string();
  s.status = rt::OpenStatus::New;
  s.form = rt::Form::Unformatted;
  ASSERT_TRUE(rt::open(60, s).ok());
  ASSERT_EQ(tes::arb1_write(60, r), tes::ARB1_OK);
  rt::close(60);
}

}  // namespace e2etest
