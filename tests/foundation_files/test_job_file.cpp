// The job file: golden bytes, round trips, the older versions and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "foundation/frame/job_file.h"
#include "incl/rund_new.h"
#include "job_fixture.h"
#include "rt/framing.h"

namespace {

using namespace fdtest;

class JobFile : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    clear_shared_job();
    install_lists();
  }
  void TearDown() override {
    clear_shared_job();
    Scratch::TearDown();
  }
};

std::vector<std::vector<std::uint8_t>> records_of(const std::vector<std::uint8_t>& file) {
  std::vector<std::vector<std::uint8_t>> records;
  EXPECT_EQ(tes::job_file_records(file, records), tes::JOB_OK);
  return records;
}

TEST_F(JobFile, GoldenSizesAndBytes) {
  const std::vector<std::uint8_t> empty4 = job_file("job\nJOBI(90) = 4\n");
  const std::vector<std::uint8_t> empty0 = job_file("job\n");
  const std::vector<std::uint8_t> example = job_file(golden_text("example_a.txt"));
  EXPECT_EQ(empty4.size(), 1955u);
  EXPECT_EQ(empty0.size(), 1725u);
  EXPECT_EQ(example.size(), 2232u);
  for (const auto* f : {&empty4, &empty0, &example}) {
    EXPECT_EQ(f->front(), 0x4B);
    EXPECT_EQ(f->back(), 0x82);
  }
  const auto rec = records_of(example);
  ASSERT_EQ(rec.size(), 5u);
  EXPECT_EQ(rec[0].size(), 836u);
  EXPECT_EQ(rec[1].size(), tes::job_record2_bytes(6, 1));
  EXPECT_EQ(tes::job_record2_bytes(6, 1), 24u * 6 + 129u + 840);
  EXPECT_EQ(rec[2].size(), tes::job_record3_bytes(4));
  EXPECT_EQ(tes::job_record3_bytes(0), 17u);
  EXPECT_EQ(rec[3].size(), 114u);
  EXPECT_EQ(rec[4].size(), 96u);
  EXPECT_EQ(std::vector<std::uint8_t>(rec[0].begin() + 356, rec[0].begin() + 360), (std::vector<std::uint8_t>{4, 0, 0, 0}));
  // Record 2 column by column: PLC(i,2) of the six placements follow PLC(1..6,1).
  EXPECT_EQ(std::vector<std::uint8_t>(rec[1].begin(), rec[1].begin() + 12),
            (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3}));
  // PLR(1,1) = -0.915 follows the 30 code bytes; PLI(1..6) end the record.
  float x = 0;
  std::memcpy(&x, rec[1].data() + 30, 4);
  EXPECT_EQ(x, -0.915f);
  const std::size_t pli = 22 * 6 + 129 + 840;
  EXPECT_EQ(rec[1][pli], 90);
  EXPECT_EQ(rec[1][pli + 6], 0);
  EXPECT_EQ(rec[1].size(), pli + 12);
  // The file as committed.
  EXPECT_EQ(example, read_bytes(fs::path(FOUNDATION_GOLDEN) / "example_a.arb18"));
}

TEST_F(JobFile, ReadAndWriteBackGiveTheSameBytes) {
  const std::vector<std::uint8_t> example = job_file(golden_text("example_a.txt"));
  ASSERT_EQ(read_job(example, p1w()), tes::JOB_OK);
  EXPECT_EQ(tes::fundih.JOBI(61), 6);
  EXPECT_EQ(tes::bokbew.PLR(5, 2), -0.74f);
  EXPECT_EQ(tes::boka.POSNAM, "FUND1");
  EXPECT_EQ(write_job(p1w()), example);
}

// A job with every field of the largest layout not 0 and no two neighbours alike.
std::string full_job_text() {
  std::string t = "job\n";
  auto run = [&](const std::string& name, int first, int count, int base, bool real) {
    t += name + "(" + std::to_string(first) + ") =";
    for (int k = 0; k < count; ++k) t += " " + (real ? std::to_string(base + k) + ".25" : std::to_string(base + k));
    t += "\n";
  };
  for (int i = 1; i <= 100; ++i) t += "JOBI(" + std::to_string(i) + ") = " + std::to_string(1000 + i) + "\n";
  t += "JOBI(2) = 5\nJOBI(3) = 3\nJOBI(60) = 21\nJOBI(61) = 50\nJOBI(90) = 4\n";
  run("JOBR", 1, 100, -50, true);
  run("GEO", 1, 59, 1, true);
  run("BV", 1, 150, 7, true);
  run("SETR", 1, 20, 3, true);
  run("PLN", 1, 50, 1, false);
  run("PLI", 1, 50, -25, false);
  for (int i = 1; i <= 50; ++i) {
    t += "PLC(" + std::to_string(i) + ",1) = " + std::to_string(i) + " 2 " + std::to_string(127 - i) + " 4 2\n";
    t += "PLR(" + std::to_string(i) + ",1) = 0." + std::to_string(i) + " -1.5 2.5 0.125\n";
  }
  for (int p = 1; p <= 21; ++p) {
    t += "PSC(" + std::to_string(p) + ",1) = 13 " + std::to_string(p) + " 3 1 127\n";
    t += "PSR(" + std::to_string(p) + ",1) =";
    for (int j = 1; j <= 31; ++j) t += " " + std::to_string(p * 100 + j) + ".5";
    t += "\n";
  }
  t += "PLW4 = 80\nMODFLG = 2\nPOSNAM = \"Pos 1234567890AB\"\nPOSFLG = \"D\"\nPOSNA2 = \"Zweiter Name äöü\"\n";
  t += "MODNA1 = \"" + std::string(55, 'm') + "\"\nMODNA2 = \"" + std::string(55, 'n') + "\"\n";
  t += "RSLIST = \"Liste 2 (6-32)\"\nMASK(1) = \"BOKAMAS.MSK\" \"BOKAAUS.MSK\" \"BOKARECH.MSK\"\n";
  return t;
}

TEST_F(JobFile, LargestJobRoundTripsByteIdentical) {
  const std::vector<std::uint8_t> full = job_file(full_job_text());
  // No zero field: every field of the file is given.
  EXPECT_EQ(full.size(), rt::framing::framed_size(836) + rt::framing::framed_size(24 * 50 + 129 * 21 + 840) +
                             rt::framing::framed_size(33) + rt::framing::framed_size(114) +
                             rt::framing::framed_size(96) + 2);
  ASSERT_EQ(read_job(full, p1w()), tes::JOB_OK);
  EXPECT_EQ(write_job(p1w()), full);
  // The tool's text of it writes the same file again.
  std::string text, error;
  ASSERT_TRUE(tesfund::job_text_from_file(full, text, error)) << error;
  EXPECT_EQ(job_file(text), full);
}

TEST_F(JobFile, OlderVersionsWriteBackAsTheirVersionFourFile) {
  const std::string example = golden_text("example_a.txt");
  const std::vector<std::uint8_t> golden = read_bytes(fs::path(FOUNDATION_GOLDEN) / "example_a.arb18");
  for (int version = 0; version <= 3; ++version) {
    SCOPED_TRACE(version);
    clear_shared_job();
    tes::boka.RSLIST = "no such list";
    // The older file: what its records cannot hold differs from the golden job, and its
    // mask names are not the family's.
    std::string old = with(example, "JOBI(90) = " + std::to_string(version));
    old = with(with(old, "SETR(1) = 1 1 1 1 1 1 1 1 1 1"), "RSLIST = \"Eigene\"");
    old = with(old, "MASK(1) = \"OLD1.MSK\" \"OLD2.MSK\" \"OLD3.MSK\"");
    if (version < 2) old = with(with(with(old, "MODFLG = 0"), "MODNA1 = \"Modell\""), "MODNA2 = \"\"");
    ASSERT_EQ(read_job(job_file(old), p1w()), tes::JOB_OK);
    EXPECT_EQ(tes::boka.list_number, 0);
    // Version 0 has no second name: it comes back blank.
    EXPECT_EQ(write_job(p1w()), version == 0 ? job_file(with(example, "POSNA2 = \"\"")) : golden);
  }
  // SETR(19) and SETR(20) keep what the blocks held.
  clear_shared_job();
  tes::boka.SETR(19) = 7.5f;
  tes::boka.SETR(20) = 8.5f;
  ASSERT_EQ(read_job(job_file(with(example, "JOBI(90) = 3")), p1w()), tes::JOB_OK);
  EXPECT_EQ(write_job(p1w()), job_file(with(example, "SETR(19) = 7.5 8.5")));
}

TEST_F(JobFile, OldVersionKeepsANamedListAndASecondReadKeepsIt) {
  const std::string v2 = with(golden_text("example_a.txt"), "JOBI(90) = 2");
  tes::boka.RSLIST = "Liste 3 (8-25)";
  ASSERT_EQ(read_job(job_file(v2), p1w()), tes::JOB_OK);
  EXPECT_EQ(tes::boka.RSLIST, "Liste 3 (8-25)");
  EXPECT_EQ(tes::boka.list_number, 3);
  ASSERT_EQ(read_job(job_file(v2), p1w()), tes::JOB_OK);
  EXPECT_EQ(tes::boka.RSLIST, "Liste 3 (8-25)");
  EXPECT_EQ(tes::boka.list_number, 3);
  // A name that is no list's: list 1's name, and the number found before stays.
  tes::boka.RSLIST = "Unbekannt";
  ASSERT_EQ(read_job(job_file(v2), p1w()), tes::JOB_OK);
  EXPECT_EQ(tes::boka.RSLIST, tes::rund_new.name1(1));
  EXPECT_EQ(tes::boka.list_number, 3);
  // Version 4 keeps the stored name and reads no list.
  tes::boka.RSLIST = "Liste 3 (8-25)";
  ASSERT_EQ(read_job(job_file(with(golden_text("example_a.txt"), "RSLIST = \"Eigene\"")), p1w()), tes::JOB_OK);
  EXPECT_EQ(tes::boka.RSLIST, "Eigene");
}

// A file changed in its bytes: record r (1-based) replaced by the bytes `edit` makes of it.
std::vector<std::uint8_t> edited(const std::vector<std::uint8_t>& file, std::size_t r,
                                 const std::function<void(std::vector<std::uint8_t>&)>& edit) {
  auto records = records_of(file);
  edit(records[r - 1]);
  return tes::job_file_bytes(records);
}

TEST_F(JobFile, RefusedFilesChangeNothing) {
  const std::string example = golden_text("example_a.txt");
  const std::vector<std::uint8_t> good = job_file(example);
  const auto set_word = [](std::size_t word, std::int32_t v) {
    return [=](std::vector<std::uint8_t>& r) { std::memcpy(r.data() + 4 * (word - 1), &v, 4); };
  };
  const auto rec = records_of(good);
  const std::size_t rec1_end = 1 + rt::framing::framed_size(836);
  const std::size_t rec2_end = rec1_end + rt::framing::framed_size(rec[1].size());
  std::vector<std::uint8_t> extra = good;
  {
    auto r = rec;
    r.push_back({1, 2, 3});
    extra = tes::job_file_bytes(r);
  }
  auto short_file = rec;
  short_file.pop_back();

  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    tes::JobStatus status;
  };
  const Case cases[] = {
      {"n 51 (record 2 of n = 6)", edited(good, 1, set_word(61, 51)), tes::JOB_PLACEMENTS},
      {"n -1", edited(good, 1, set_word(61, -1)), tes::JOB_PLACEMENTS},
      {"m 22", edited(good, 1, set_word(60, 22)), tes::JOB_POSITIONS},
      {"record 2 one byte short", edited(good, 2, [](auto& r) { r.pop_back(); }), tes::JOB_LENGTH},
      {"record 2 one byte long", edited(good, 2, [](auto& r) { r.push_back(0); }), tes::JOB_LENGTH},
      {"record 1 one byte long", edited(good, 1, [](auto& r) { r.push_back(0); }), tes::JOB_LENGTH},
      // Version 1 has a 33-byte record 3; a 17-byte one is version 0's.
      {"17-byte record 3 in version 1",
       edited(job_file(with(example, "JOBI(90) = 1")), 3, [](auto& r) { r.resize(17); }), tes::JOB_LENGTH},
      {"version 5", edited(good, 1, set_word(90, 5)), tes::JOB_VERSION},
      {"version -1", edited(good, 1, set_word(90, -1)), tes::JOB_VERSION},
      {"JOBI(2) = 6", job_file(with(example, "JOBI(2) = 6")), tes::JOB_CONCRETE},
      {"JOBI(2) = -1", job_file(with(example, "JOBI(2) = -1")), tes::JOB_CONCRETE},
      {"JOBI(3) = 4", job_file(with(example, "JOBI(3) = 4")), tes::JOB_STEEL},
      {"a PLC byte of 200", job_file(with(example, "PLC(6,3) = 200")), tes::JOB_CODE},
      {"a PSC byte of 128", job_file(with(example, "PSC(1,5) = 128")), tes::JOB_CODE},
      {"a PLN byte of 255", job_file(with(example, "PLN(1) = 255")), tes::JOB_CODE},
      // A real that is no finite number, in each real array the file holds: quiet and
      // signalling NaNs of either sign, both infinities.
      {"JOBR(5) a quiet NaN", job_file(with(example, "JOBR(5) = x:7FC00000")), tes::JOB_REAL},
      {"GEO(1) plus infinity", job_file(with(example, "GEO(1) = x:7F800000")), tes::JOB_REAL},
      {"GEO(59) minus infinity", job_file(with(example, "GEO(59) = x:FF800000")), tes::JOB_REAL},
      {"PLR(6,4) a signalling NaN", job_file(with(example, "PLR(6,4) = x:7F800001")), tes::JOB_REAL},
      {"PSR(1,31) a negative NaN", job_file(with(example, "PSR(1,31) = x:FFFFFFFF")), tes::JOB_REAL},
      {"BV(150) a NaN", job_file(with(example, "BV(150) = x:7FC00001")), tes::JOB_REAL},
      {"SETR(20) infinity", job_file(with(example, "SETR(20) = x:7F800000")), tes::JOB_REAL},
      // Cut at a record's end (no end byte after it), and inside a record.
      {"cut after record 1", std::vector<std::uint8_t>(good.begin(), good.begin() + rec1_end), tes::JOB_FRAMING},
      {"cut after record 2", std::vector<std::uint8_t>(good.begin(), good.begin() + rec2_end), tes::JOB_FRAMING},
      {"cut inside record 2", std::vector<std::uint8_t>(good.begin(), good.begin() + rec1_end + 300), tes::JOB_FRAMING},
      {"cut before the end byte", std::vector<std::uint8_t>(good.begin(), good.end() - 1), tes::JOB_FRAMING},
      {"ends after record 4 of version 4", tes::job_file_bytes(short_file), tes::JOB_SHORT},
      {"a sixth record", extra, tes::JOB_EXTRA},
      {"empty file", {}, tes::JOB_MISSING},
      {"no file mark", std::vector<std::uint8_t>(good.begin() + 1, good.end()), tes::JOB_FRAMING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_shared_job();
    tes::boka.RSLIST = "vorher";
    tes::fundih.JOBI(7) = 77;
    const std::vector<std::uint8_t> before = shared_job_bytes();
    EXPECT_EQ(read_job(c.file, p1w()), c.status);
    EXPECT_EQ(shared_job_bytes(), before);
  }
  // The good file itself reads.
  EXPECT_EQ(read_job(good, p1w()), tes::JOB_OK);
  // Finite reals of any size read, the largest single and the smallest subnormal too; a
  // NaN in a placement row past n is no part of the file.
  EXPECT_EQ(read_job(job_file(with(example, "GEO(1) = x:7F7FFFFF")), p1w()), tes::JOB_OK);
  EXPECT_FLOAT_EQ(tes::bokgeo.GEO(1), 3.4028235e38f);
  EXPECT_EQ(read_job(job_file(with(example, "PSR(1,1) = x:80000001")), p1w()), tes::JOB_OK);
  EXPECT_EQ(read_job(job_file(with(example, "PLR(7,1) = x:7FC00000")), p1w()), tes::JOB_OK);
  // The fixture tool's layout check shows a file of such a real.
  std::vector<std::vector<std::uint8_t>> records;
  ASSERT_EQ(tes::job_file_records(job_file(with(example, "GEO(1) = x:7FC00000")), records), tes::JOB_OK);
  auto shown = std::make_unique<tes::JobData>();
  EXPECT_EQ(tes::job_decode(records, shown->blocks(), tes::JobCheck::Layout), tes::JOB_OK);
}

TEST_F(JobFile, MaskNamesOfTheFileAreReplaced) {
  const std::string example = golden_text("example_a.txt");
  ASSERT_EQ(read_job(job_file(with(example, "MASK(1) = \"A\" \"B\" \"C\"")), p1w()), tes::JOB_OK);
  EXPECT_EQ(tes::bkform.masks(1), "BOKAMAS.MSK");
  EXPECT_EQ(tes::bkform.masks(3), "BOKARECH.MSK");
  EXPECT_EQ(tes::bkform.format(1), "(F4.0)");
  EXPECT_EQ(tes::bkform.format(14), "(F8.3)");
  EXPECT_EQ(tes::bkform.format(15), "(a2)");
  EXPECT_EQ(tes::bkform.format(18), "(I4)");
  EXPECT_EQ(tes::bkform.format(19), "(F8.0)");
}

}  // namespace
