// The fixture tool's texts: every byte of a text and every bit of a real comes back, and the
// dumps of files with stray words write back the same bytes.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "fund_text.h"
#include "job_fixture.h"

namespace {

using namespace fdtest;

TEST(TesFund, EveryByteOfATextComesBack) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string q = tesfund::quoted_text(all);
  std::string back;
  std::size_t used = 0;
  ASSERT_TRUE(tesfund::parse_quoted(q + " rest", back, used));
  EXPECT_EQ(back, all);
  EXPECT_EQ(used, q.size());
  // Letters of the code page are written as UTF-8, control bytes as escapes.
  EXPECT_EQ(tesfund::quoted_text("St\x84" "be\x01\"\\"), "\"Stäbe\\x01\\\"\\\\\"");
}

TEST(TesFund, EveryRealComesBackBitForBit) {
  for (const std::uint32_t bits : {0x00000000u, 0x80000000u, 0x7FC00000u, 0xFFC00001u, 0x7F800000u, 0x00000001u,
                                   0x3F7FFFFFu, std::bit_cast<std::uint32_t>(4.111f), std::bit_cast<std::uint32_t>(0.165f)}) {
    SCOPED_TRACE(bits);
    // In a job: JOBR(5) and BV(150).
    tes::JobData job;
    job.fundih.JOBI(90) = 4;
    job.fundih.JOBR(5) = std::bit_cast<float>(bits);
    job.boka.BV(150) = std::bit_cast<float>(bits);
    const std::string text = tesfund::job_text(job.blocks());
    tes::JobData back;
    std::string error;
    ASSERT_TRUE(tesfund::parse_job(text, back.blocks(), error)) << error << "\n" << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.fundih.JOBR(5)), bits) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.boka.BV(150)), bits) << text;
    // In a word file.
    std::vector<std::uint8_t> file(80, 0);
    std::memcpy(file.data() + 4 * 7, &bits, 4);
    std::string words;
    ASSERT_TRUE(tesfund::word_text_from_file(tesfund::WordKind::Words, file, words, error)) << error;
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(tesfund::word_file_from_text(words, again, error)) << error;
    EXPECT_EQ(again, file) << words;
  }
}

TEST(TesFund, StrayWordsOfAResultFileAreKept) {
  // Example A's result file with a stale value past FU5's stored count, a word after the
  // records and blanks of a title that are no blanks.
  std::vector<std::uint8_t> f = read_bytes(fs::path(FOUNDATION_GOLDEN) / "example_a.arb10");
  ASSERT_EQ(f.size(), 6000u);
  const float stale = 13.0f, late = -2.5f;
  std::memcpy(f.data() + 4 * (671 + 5 + 3 - 1), &stale, 4);
  std::memcpy(f.data() + 4 * (1400 - 1), &late, 4);
  f[4 * (10 + 5 + 640 - 1) + 63] = 0;
  for (const auto kind : {tesfund::WordKind::Titled, tesfund::WordKind::Words, tesfund::WordKind::Fu7}) {
    std::string text, error;
    ASSERT_TRUE(tesfund::word_text_from_file(kind, f, text, error)) << error;
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(tesfund::word_file_from_text(text, again, error)) << error;
    EXPECT_EQ(again, f);
  }
  std::string text, error;
  ASSERT_TRUE(tesfund::word_text_from_file(tesfund::WordKind::Titled, f, text, error)) << error;
  EXPECT_NE(text.find("w 679 13"), std::string::npos) << text;
  EXPECT_NE(text.find("w 1400 -2.5"), std::string::npos) << text;
}

TEST(TesFund, TextErrorsNameTheirLine) {
  tes::JobData job;
  std::string error;
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"JOBI(1) = 1\n", "1: the first statement must be \"job\""},
      {"job\n\nJOBX(1) = 1\n", "3: unknown field \"JOBX\""},
      {"job\nJOBI(101) = 1\n", "2: index outside JOBI"},
      {"job\nPLC(1,1) = 1 2 3 4 5 6\n", "2: index outside PLC"},
      {"job\nPLC(1,1) = 256\n", "2: bad value \"256\" for PLC"},
      {"job\nPLI(1) = 40000\n", "2: bad value \"40000\" for PLI"},
      {"job\nPOSNAM = \"12345678901234567\"\n", "2: text longer than 16 characters"},
      {"job\nGEO(1) = 1,5\n", "2: bad value \"1,5\" for GEO"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(tesfund::parse_job(c.text, job.blocks(), error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  std::vector<std::uint8_t> file;
  EXPECT_FALSE(tesfund::word_file_from_text("words 10\nw 11 1\n", file, error));
  EXPECT_EQ(error, "2: word number outside the file");
  EXPECT_FALSE(tesfund::word_file_from_text("titled 10\nvalues 1\n", file, error));
  EXPECT_EQ(error, "2: \"values\" outside a record");
  // What the programs refuse is written all the same: a version 5 job is no layout.
  EXPECT_FALSE(tesfund::job_file_from_text("job\nJOBI(90) = 5\n", file, error));
  EXPECT_TRUE(tesfund::job_file_from_text("job\nJOBI(61) = 50\nJOBI(2) = 9\nPLC(50,5) = 255\n", file, error)) << error;
}

}  // namespace
