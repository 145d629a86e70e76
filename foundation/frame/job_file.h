// The job file arb18: a footing job in five unformatted records (run-time framing).
//
//   record 1   836 bytes        JOBI(1..100), JOBR(1..100), three 12-character mask names
//   record 2   24n + 129m + 840 PLC(i,j) j = 1..5 within each j i = 1..n (bytes), PLR(i,1..4)
//                               likewise, PSC(p,1..5) p = 1..m (bytes), PSR(p,1..31), GEO(1..59),
//                               PLN(1..n) (bytes), BV(1..150), PLW4, PLI(1..n) (16-bit)
//   record 3   17 (version 0)   POSNAM(16), POSFLG(1); from version 1 on also POSNA2(16): 33
//   record 4   114              MODFLG, MODNA1(55), MODNA2(55)       (version 2 and later)
//   record 5   96               RSLIST(16), SETR(1..20)              (version 4)
//
// with n = JOBI(61) placements and m = JOBI(60) bar positions, the version in JOBI(90)
// (bytes 356 to 359 of record 1). Integers are 32-bit little-endian, reals IEEE single
// precision, texts blank-padded code page 850 bytes. Version 3 has the records of version 2.
//
// Reading refuses, with a status and without changing the blocks, every file that is not
// exactly its version's records: a missing, cut or damaged file, a record of another length,
// a further record, n outside 0..50, m outside 0..21, a one-byte code above 127, a real
// that is no finite number (a NaN or an infinity in any real the file holds: JOBR, PLR,
// PSR, GEO, BV, SETR), a version outside 0..4, a concrete class JOBI(2) outside 0..5 or a
// steel index JOBI(3) outside 0..3. Finite reals are taken at any size.
// Writing always writes version 4 (the fixture writer of the tests may write any version).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace tes {

enum JobStatus : std::int32_t {
  JOB_OK = 0,
  JOB_MISSING = 1,      // the file holds no record (empty or new)
  JOB_FRAMING = 2,      // the file is cut off or its framing is broken
  JOB_SHORT = 3,        // the file ends before the last record of its version
  JOB_EXTRA = 4,        // a further record follows the last record of its version
  JOB_LENGTH = 5,       // a record's length is not its layout's
  JOB_VERSION = 6,      // JOBI(90) outside 0..4
  JOB_PLACEMENTS = 7,   // n = JOBI(61) outside 0..50
  JOB_POSITIONS = 8,    // m = JOBI(60) outside 0..21
  JOB_CODE = 9,         // a PLC, PSC or PLN byte above 127
  JOB_CONCRETE = 10,    // JOBI(2) outside 0..5
  JOB_STEEL = 11,       // JOBI(3) outside 0..3
  JOB_READ = 12,        // the unit cannot be read
  JOB_WRITE = 13,       // a record could not be written
  JOB_REAL = 14,        // a real that is no finite number (NaN or infinity)
};

// What went wrong, in a few English words ("n = JOBI(61) outside 0..50"), for logs and tools.
std::string_view job_status_name(JobStatus s);

inline constexpr std::size_t kJobRecord1 = 836;
inline constexpr std::size_t kJobRecord4 = 114;
inline constexpr std::size_t kJobRecord5 = 96;
inline constexpr std::int32_t kJobVersionMax = 4;
// Bytes of record 2 and 3 for n placements, m positions and a version.
std::size_t job_record2_bytes(long n, long m);
std::size_t job_record3_bytes(std::int32_t version);
// Records of a file of the version (3, 4 or 5).
int job_records(std::int32_t version);

// The blocks a job is read into and written from: the shared blocks, or a test's own.
struct JobBlocks {
  Fundih& fundih;
  Bokgeo& bokgeo;
  Bokbew& bokbew;
  Boka& boka;
  rt::Array<rt::Chars<12>, 3>& masks;
};
JobBlocks shared_job_blocks();

// A job of its own (all 0 and blank at first), or a copy of another's blocks.
struct JobData {
  Fundih fundih;
  Bokgeo bokgeo;
  Bokbew bokbew;
  Boka boka;
  rt::Array<rt::Chars<12>, 3> masks;
  JobData() = default;
  explicit JobData(const JobBlocks& b)
      : fundih(b.fundih), bokgeo(b.bokgeo), bokbew(b.bokbew), boka(b.boka), masks(b.masks) {}
  JobBlocks blocks() { return {fundih, bokgeo, bokbew, boka, masks}; }
  // Copies this job into the blocks.
  void store(const JobBlocks& b) const {
    b.fundih = fundih;
    b.bokgeo = bokgeo;
    b.bokbew = bokbew;
    b.boka = boka;
    b.masks = masks;
  }
};

// How much of a file the decoder checks: everything (the programs), or only what the
// layout needs to place the fields (version 0..4, n 0..50, m 0..21, record lengths; the
// dump of the fixture tool, which also shows the files the programs refuse).
enum class JobCheck { Full, Layout };

// The records of the version JOBI(90) of the blocks (n and m from JOBI(61), JOBI(60)),
// without any check beyond the capacity of the tables (n 0..50, m 0..21, else JOB_PLACEMENTS
// or JOB_POSITIONS and nothing) and a version of 0..4 (else JOB_VERSION).
JobStatus job_encode(const JobBlocks& b, std::vector<std::vector<std::uint8_t>>& records);
// Fills the blocks from the records of a file; on any refusal the blocks stay as they were.
// Fields the version does not hold keep their values.
JobStatus job_decode(const std::vector<std::vector<std::uint8_t>>& records, const JobBlocks& b,
                     JobCheck check = JobCheck::Full);
// The whole file, framed.
std::vector<std::uint8_t> job_file_bytes(const std::vector<std::vector<std::uint8_t>>& records);
// Splits a framed file into its records: JOB_OK, JOB_MISSING for a file without record,
// JOB_FRAMING when cut or damaged.
JobStatus job_file_records(const std::vector<std::uint8_t>& file, std::vector<std::vector<std::uint8_t>>& records);

// The defaults of a version 0 to 3 job (done by BKML after the decoding): POSNA2 blank
// (version 0), MODNA1 blank, MODNA2 "tess3d", MODFLG 1 (below version 2), SETR(1..18).
void job_old_version_defaults(const JobBlocks& b, std::int32_t version);
// The SETR defaults 1 to 18 of files without record 5.
inline constexpr float kSetrDefaults[18] = {60, 250, -1, 0, -1, -1, 0, -1, -1, 0, 150, 0, 6, 20, 2, 2, 2, 20};

// BKML: reads the job from the unformatted sequential file open on `unit` (at its start)
// into the shared blocks. The file's mask names are replaced by the family's. A file of
// version 0 to 3 gets the defaults above and a list name: the round-steel lists are read
// (qswlesen, which ends the program when QUERSCH1.DAT cannot be read); RSLIST keeps its
// value when it names a list (whose number is recorded in boka.list_number), else it
// becomes the name of list 1. Returns JOB_OK or the refusal; a refused file changes nothing.
JobStatus BKML(std::int32_t unit);
// BKMS: JOBI(90) := 4 and the job in version 4 to the unformatted sequential file open on
// `unit`. JOB_OK, or JOB_WRITE when a record cannot be written, or the status of job_encode.
JobStatus BKMS(std::int32_t unit);

// The arrays of the job by name, for the fixture tool: JOBI, JOBR, GEO, PLR, PLC, PLI, PSR,
// PSC, SETR, BV, PLN, PLW4, MODFLG, and the texts POSNAM, POSFLG, POSNA2, MODNA1, MODNA2,
// RSLIST, MASK (the three mask names). `rows` and `cols` are the declared bounds (cols 1 for
// one-dimensional arrays); `data` points at element (1,1), the elements column by column.
enum class JobKind { I32, F32, I16, U8, Text };
struct JobArray {
  std::string_view name;
  JobKind kind;
  void* data;
  long rows;
  long cols;
  std::size_t text_len;  // Text: characters of one element
};
std::vector<JobArray> job_arrays(const JobBlocks& b);
// Bytes of one element of the array, in memory and in the file.
std::size_t job_element_bytes(const JobArray& a);

}  // namespace tes
