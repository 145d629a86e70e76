// Fixtures of the footing file tests: a scratch installation (drive C with the program folder
// P1W, which is the working folder and path slots 4 and 6), the round-steel lists compiled
// from their sources, and small helpers for files and words.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/frame/job_file.h"
#include "foundation/frame/word_files.h"
#include "framework/project/pfadx.h"
#include "fund_text.h"
#include "ostrel/notify.h"
#include "rund_source.h"
#include "sys/files.h"
#include "sys/io.h"

namespace fdtest {

namespace fs = std::filesystem;

inline std::vector<std::uint8_t> read_bytes(const fs::path& p) {
  std::vector<std::uint8_t> out;
  EXPECT_EQ(tesfund::read_bytes(p.string(), out), 0) << p;
  return out;
}

inline void write_bytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  ASSERT_EQ(tesfund::write_bytes(p.string(), bytes), 0) << p;
}

// The bytes a tes-mkrund source compiles to.
inline std::vector<std::uint8_t> compiled(const std::string& source) {
  std::string file, error;
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(mkrund::source_bytes(std::string(RUNDSTAHL_DATA) + "/" + source, file, bytes, error)) << error;
  return bytes;
}

inline std::uint32_t word_bits(const std::vector<std::uint8_t>& f, std::size_t word) {
  std::uint32_t v = 0;
  std::memcpy(&v, f.data() + 4 * (word - 1), 4);
  return v;
}
inline float word_real(const std::vector<std::uint8_t>& f, std::size_t word) {
  float v = 0;
  std::memcpy(&v, f.data() + 4 * (word - 1), 4);
  return v;
}

// Runs each test in a fresh installation whose program folder is the working folder.
class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    char tmpl[] = "/tmp/fdtest-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    home_ = tmpl;
    setenv("TESSARO_HOME", home_.c_str(), 1);
    unsetenv("TES_OSTREL_LOG");
    ASSERT_EQ(sys::make_folders(p1w().string()), 0);
    fs::current_path(p1w());
    tes::Pfads(4, 14, "\\TESSARO\\P1W\\");
    tes::Pfads(6, 14, "\\TESSARO\\P1W\\");
    ostrel::clear_notifications();
    tes::Lib44n0();
  }
  void TearDown() override {
    tes::Lib44n0();
    fs::current_path(old_);
    fs::remove_all(home_);
  }
  fs::path p1w() const { return home_ / "drives/c/TESSARO/P1W"; }
  void install_lists() { write_bytes(p1w() / "QUERSCH1.DAT", compiled("quersch1.txt")); }
  fs::path home_, old_;
};

}  // namespace fdtest
