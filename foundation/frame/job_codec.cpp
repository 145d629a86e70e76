// The records of the job file: one list of the fields of each record, walked by the
// encoder, the decoder and the checks.
#include <bit>
#include <cstring>
#include <optional>

#include "foundation/frame/job_file.h"
#include "rt/framing.h"

namespace tes {

// Converts a footing job between the shared blocks and the byte records of its file. The slot
// tables give the field order of each record, job_arrays gives the memory behind each name, and
// each_element walks both, so encoder and decoder follow the same layout. Reading goes from
// job_file_records to job_decode and, for older versions, job_old_version_defaults; writing goes
// from job_encode to job_file_bytes. Record 1 steers the rest, since it holds the version and the
// counts n and m.
static_assert(std::endian::native == std::endian::little, "the job's fields are copied little-endian");
// Text elements are copied as raw bytes at a fixed stride, so Chars must hold nothing but its
// characters.
static_assert(sizeof(rt::Chars<12>) == 12 && sizeof(rt::Chars<16>) == 16);

namespace {

// The rows of an array that a record holds: all, the placements n or the positions m.
enum class Rows { All, N, M };
// The name must match an entry of job_arrays exactly; find_array has no defined result for an
// unknown one.
struct Slot {
  std::string_view name;
  Rows rows;
};

// The records in file order; record 3's POSNA2 only from version 1 on.
constexpr Slot kRecord1[] = {{"JOBI", Rows::All}, {"JOBR", Rows::All}, {"MASK", Rows::All}};
constexpr Slot kRecord2[] = {{"PLC", Rows::N}, {"PLR", Rows::N},  {"PSC", Rows::M},
                             {"PSR", Rows::M}, {"GEO", Rows::All}, {"PLN", Rows::N},
                             {"BV", Rows::All}, {"PLW4", Rows::All}, {"PLI", Rows::N}};
constexpr Slot kRecord3v0[] = {{"POSNAM", Rows::All}, {"POSFLG", Rows::All}};
constexpr Slot kRecord3[] = {{"POSNAM", Rows::All}, {"POSFLG", Rows::All}, {"POSNA2", Rows::All}};
constexpr Slot kRecord4[] = {{"MODFLG", Rows::All}, {"MODNA1", Rows::All}, {"MODNA2", Rows::All}};
constexpr Slot kRecord5[] = {{"RSLIST", Rows::All}, {"SETR", Rows::All}};

std::span<const Slot> record_slots(int record, std::int32_t version) {
  switch (record) {
    case 1: return kRecord1;
    case 2: return kRecord2;
    case 3: return version == 0 ? std::span<const Slot>(kRecord3v0) : std::span<const Slot>(kRecord3);
    case 4: return kRecord4;
    default: return kRecord5;
  }
}

const JobArray& find_array(const std::vector<JobArray>& arrays, std::string_view name) {
  for (const JobArray& a : arrays) {
    if (a.name == name) return a;
  }
  __builtin_unreachable();  // every slot names an array of job_arrays
}

// Calls visit(array, element pointer) for every element of a record in file order.
template <class Visit>
void each_element(const std::vector<JobArray>& arrays, int record, std::int32_t version, long n, long m,
                  Visit&& visit) {
  for (const Slot& s : record_slots(record, version)) {
    const JobArray& a = find_array(arrays, s.name);
    // Only the used rows go into the file, but the step between columns in memory stays the
    // declared a.rows. With 50 declared rows and n = 2, PLR(1,2) is the third value in the file
    // but lies 50 elements, or 200 bytes, after PLR(1,1).
    const long rows = s.rows == Rows::All ? a.rows : s.rows == Rows::N ? n : m;
    const std::size_t size = job_element_bytes(a);
    for (long j = 1; j <= a.cols; ++j) {
      for (long i = 1; i <= rows; ++i) {
        auto* p = static_cast<std::uint8_t*>(a.data) + (static_cast<std::size_t>((j - 1) * a.rows + (i - 1)) * size);
        visit(a, p, size);
      }
    }
  }
}

// Words count from 1, so word 61 starts at byte 240. There is no bounds check: the caller must
// have checked the record length first.
std::int32_t word_at(const std::vector<std::uint8_t>& rec, std::size_t word) {
  std::int32_t v = 0;
  std::memcpy(&v, rec.data() + 4 * (word - 1), 4);
  return v;
}

// The exponent bits of a single: all set in an infinity and in a NaN.
constexpr std::uint32_t kExponentBits = 0x7f800000u;

// memcpy reads the bits without asking for alignment or going through a float.
std::uint32_t word_bits(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

std::string_view job_status_name(JobStatus s) {
  switch (s) {
    case JOB_OK: return "ok";
    case JOB_MISSING: return "no record in the file";
    case JOB_FRAMING: return "file cut off or damaged";
    case JOB_SHORT: return "file ends before its version's last record";
    case JOB_EXTRA: return "a record after its version's last record";
    case JOB_LENGTH: return "record length off its layout";
    case JOB_VERSION: return "version JOBI(90) outside 0..4";
    case JOB_PLACEMENTS: return "n = JOBI(61) outside 0..50";
    case JOB_POSITIONS: return "m = JOBI(60) outside 0..21";
    case JOB_CODE: return "one-byte code above 127";
    case JOB_CONCRETE: return "concrete class JOBI(2) outside 0..5";
    case JOB_STEEL: return "steel index JOBI(3) outside 0..3";
    case JOB_READ: return "the file cannot be read";
    case JOB_WRITE: return "the file cannot be written";
    case JOB_REAL: return "a real that is no finite number";
  }
  return "unknown status";
}

std::size_t job_element_bytes(const JobArray& a) {
  switch (a.kind) {
    case JobKind::I32:
    case JobKind::F32: return 4;
    case JobKind::I16: return 2;
    case JobKind::U8: return 1;
    case JobKind::Text: return a.text_len;
  }
  return 0;
}

// Per placement 5 + 16 + 1 + 2 = 24 bytes (PLC, PLR, PLN, PLI), per position 5 + 124 = 129 (PSC,
// PSR), and fixed 236 + 600 + 4 = 840 (GEO, BV, PLW4). For n = 2 and m = 3 that is 48 + 387 + 840
// = 1275.
std::size_t job_record2_bytes(long n, long m) { return static_cast<std::size_t>(24 * n + 129 * m + 840); }
std::size_t job_record3_bytes(std::int32_t version) { return version == 0 ? 17 : 33; }
int job_records(std::int32_t version) { return version >= 4 ? 5 : version >= 2 ? 4 : 3; }

JobBlocks shared_job_blocks() { return {fundih, bokgeo, bokbew, boka, bkform.masks}; }

// The entries point into the blocks of b and own nothing, so they are valid only as long as those
// blocks exist. Writing through them changes the blocks directly.
std::vector<JobArray> job_arrays(const JobBlocks& b) {
  Bokbew& w = b.bokbew;
  Boka& k = b.boka;
  return {
      {"JOBI", JobKind::I32, b.fundih.JOBI.data(), 100, 1, 0},
      {"JOBR", JobKind::F32, b.fundih.JOBR.data(), 100, 1, 0},
      {"MASK", JobKind::Text, b.masks.data(), 3, 1, 12},
      {"PLC", JobKind::U8, w.PLC.data(), kPlacements, 5, 0},
      {"PLR", JobKind::F32, w.PLR.data(), kPlacements, 4, 0},
      {"PSC", JobKind::U8, w.PSC.data(), kPositions, 5, 0},
      {"PSR", JobKind::F32, w.PSR.data(), kPositions, 31, 0},
      {"GEO", JobKind::F32, b.bokgeo.GEO.data(), 59, 1, 0},
      {"PLN", JobKind::U8, k.PLN.data(), kPlacements, 1, 0},
      {"BV", JobKind::F32, k.BV.data(), 150, 1, 0},
      {"PLW4", JobKind::I32, &k.PLW4, 1, 1, 0},
      {"PLI", JobKind::I16, w.PLI.data(), kPlacements, 1, 0},
      {"POSNAM", JobKind::Text, k.POSNAM.data(), 1, 1, 16},
      {"POSFLG", JobKind::Text, k.POSFLG.data(), 1, 1, 1},
      {"POSNA2", JobKind::Text, k.POSNA2.data(), 1, 1, 16},
      {"MODFLG", JobKind::I32, &k.MODFLG, 1, 1, 0},
      {"MODNA1", JobKind::Text, k.MODNA1.data(), 1, 1, 55},
      {"MODNA2", JobKind::Text, k.MODNA2.data(), 1, 1, 55},
      {"RSLIST", JobKind::Text, k.RSLIST.data(), 1, 1, 16},
      {"SETR", JobKind::F32, k.SETR.data(), 20, 1, 0},
  };
}

JobStatus job_encode(const JobBlocks& b, std::vector<std::vector<std::uint8_t>>& records) {
  records.clear();
  const std::int32_t version = b.fundih.JOBI(90);
  const long n = b.fundih.JOBI(61), m = b.fundih.JOBI(60);
  // These checks come before the walk because n and m become row bounds there. On a refusal
  // records is left empty.
  if (version < 0 || version > kJobVersionMax) return JOB_VERSION;
  if (n < 0 || n > kPlacements) return JOB_PLACEMENTS;
  if (m < 0 || m > kPositions) return JOB_POSITIONS;
  const std::vector<JobArray> arrays = job_arrays(b);
  for (int r = 1; r <= job_records(version); ++r) {
    std::vector<std::uint8_t>& rec = records.emplace_back();
    each_element(arrays, r, version, n, m, [&](const JobArray&, const std::uint8_t* p, std::size_t size) {
      rec.insert(rec.end(), p, p + size);
    });
  }
  return JOB_OK;
}

JobStatus job_decode(const std::vector<std::vector<std::uint8_t>>& records, const JobBlocks& b, JobCheck check) {
  if (records.empty()) return JOB_MISSING;
  const std::vector<std::uint8_t>& rec1 = records[0];
  // The length is checked first because word_at reads the version and the counts from fixed places
  // in this record.
  if (rec1.size() != kJobRecord1) return JOB_LENGTH;
  const std::int32_t version = word_at(rec1, 90);
  const long n = word_at(rec1, 61), m = word_at(rec1, 60);
  if (version < 0 || version > kJobVersionMax) return JOB_VERSION;
  if (n < 0 || n > kPlacements) return JOB_PLACEMENTS;
  if (m < 0 || m > kPositions) return JOB_POSITIONS;
  const bool full = check == JobCheck::Full;
  if (full && (word_at(rec1, 2) < 0 || word_at(rec1, 2) > 5)) return JOB_CONCRETE;
  if (full && (word_at(rec1, 3) < 0 || word_at(rec1, 3) > 3)) return JOB_STEEL;
  const int count = job_records(version);
  if (static_cast<int>(records.size()) < count) return JOB_SHORT;
  if (static_cast<int>(records.size()) > count) return JOB_EXTRA;

  JobData copy(b);  // a refused file never reaches the blocks
  // The arrays point into copy, not into b, so the loop below can write before the whole file has
  // been accepted.
  const std::vector<JobArray> arrays = job_arrays(copy.blocks());
  // Bad values are only noted during the walk and reported after the last record. A wrong length
  // in record 3 is therefore reported ahead of a bad code in record 2, and a bad code ahead of a
  // bad real.
  bool code_above = false, real_not_finite = false;
  for (int r = 1; r <= count; ++r) {
    const std::vector<std::uint8_t>& rec = records[static_cast<std::size_t>(r - 1)];
    std::size_t expected = 0;
    // The first walk only adds up the sizes. Once the length matches, the copying walk below
    // cannot read past the end of rec.
    each_element(arrays, r, version, n, m, [&](const JobArray&, std::uint8_t*, std::size_t size) { expected += size; });
    if (rec.size() != expected) return JOB_LENGTH;
    std::size_t at = 0;
    each_element(arrays, r, version, n, m, [&](const JobArray& a, std::uint8_t* p, std::size_t size) {
      std::memcpy(p, rec.data() + at, size);
      if (a.kind == JobKind::U8 && *p > kCodeMax) code_above = true;
      // A NaN or an infinity, by its bits: no arithmetic touches the value.
      if (a.kind == JobKind::F32 && (word_bits(p) & kExponentBits) == kExponentBits) real_not_finite = true;
      at += size;
    });
  }
  if (full && code_above) return JOB_CODE;
  if (full && real_not_finite) return JOB_REAL;
  copy.store(b);
  return JOB_OK;
}

std::vector<std::uint8_t> job_file_bytes(const std::vector<std::vector<std::uint8_t>>& records) {
  rt::framing::Writer w;
  for (const auto& r : records) w.add(r);
  return w.bytes();
}

// The end of the file is tested before ok(), so that a normal end is not taken for damage. After
// JOB_FRAMING the records read up to that point are still in the vector, so the caller must go by
// the status.
JobStatus job_file_records(const std::vector<std::uint8_t>& file, std::vector<std::vector<std::uint8_t>>& records) {
  records.clear();
  rt::framing::Reader reader(file);
  std::vector<std::uint8_t> rec;
  for (;;) {
    const rt::Status s = reader.next(rec);
    if (s.eof()) break;
    if (!s.ok()) return JOB_FRAMING;
    records.push_back(rec);
  }
  return records.empty() ? JOB_MISSING : JOB_OK;
}

// The steps build on each other: version 0 gets all defaults, version 1 all but POSNA2, versions 2
// and 3 only SETR, and version 4 returns at once. SETR(19) and SETR(20) keep their values.
void job_old_version_defaults(const JobBlocks& b, std::int32_t version) {
  if (version >= kJobVersionMax) return;
  if (version == 0) b.boka.POSNA2.blank();
  if (version < 2) {
    b.boka.MODNA1.blank();
    b.boka.MODNA2 = "tess3d";
    b.boka.MODFLG = 1;
  }
  for (long k = 1; k <= 18; ++k) b.boka.SETR(k) = kSetrDefaults[k - 1];
}

}  // namespace tes
