// Record stores of the direct work files, file and memory backing.
#include "groundwater/aqvo2/record_store.h"

#include <bit>
#include <cstring>
#include <string>

#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

// Moves rows of 4-byte values to and from numbered records, either straight through a
// direct-access unit or through one byte vector. The typed calls convert between values and bytes
// in buffer_, and put and get then choose the backing. A store must be open before a transfer, and
// buffer_ is shared by its transfers, so their calls must not overlap. In memory, record n starts
// at byte (n - 1) * record_length_; the vector is filled by open and written back by close.
RecordStore aqvo_rnd;
RecordStore aqvo_lgl;

namespace {

void check(const rt::Status& s) {
  if (!s.ok()) rt::fatal(s.message);
}

rt::OpenSpec direct_spec(const std::string& path, std::size_t record_length) {
  rt::OpenSpec spec;
  spec.host_path = path;
  spec.status = rt::OpenStatus::Unknown;
  spec.form = rt::Form::Unformatted;
  spec.access = rt::Access::Direct;
  spec.record_length = record_length;
  return spec;
}

// Stores the lowest byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void pack(std::uint32_t w, std::uint8_t* p) {
  p[0] = static_cast<std::uint8_t>(w);
  p[1] = static_cast<std::uint8_t>(w >> 8);
  p[2] = static_cast<std::uint8_t>(w >> 16);
  p[3] = static_cast<std::uint8_t>(w >> 24);
}

// Each byte is widened to 32 unsigned bits before its shift, so a high top byte cannot run into
// the sign bit of an int.
std::uint32_t unpack(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

void RecordStore::open(StoreBacking backing, int unit, const std::string& host_path, std::size_t record_length) {
  // Must come before the fields are replaced: close still needs the old path, unit and record
  // length to write back memory records.
  if (open_) close();
  backing_ = backing;
  unit_ = unit;
  path_ = host_path;
  record_length_ = record_length;
  memory_.clear();
  memory_records_ = 0;
  check(rt::open(unit_, direct_spec(path_, record_length_)));
  if (backing_ == StoreBacking::Memory) {
    // Take over what the file holds, then let go of it until the close.
    std::vector<std::uint8_t> bytes;
    for (long rec = 1;; ++rec) {
      // The first read that does not succeed ends the loading, so this status is a stop signal and
      // does not go through check.
      rt::Status s = rt::read_record(unit_, bytes, rec);
      if (!s.ok()) break;
      memory_.insert(memory_.end(), bytes.begin(), bytes.end());
      ++memory_records_;
    }
    check(rt::close(unit_));
  }
  open_ = true;
}

void RecordStore::close() {
  if (!open_) return;
  open_ = false;
  if (backing_ == StoreBacking::File) {
    check(rt::close(unit_));
    return;
  }
  // The unit was released at the end of open, so it has to be opened again for the writing back.
  check(rt::open(unit_, direct_spec(path_, record_length_)));
  std::vector<std::uint8_t> bytes(record_length_);
  for (long rec = 1; rec <= memory_records_; ++rec) {
    std::memcpy(bytes.data(), memory_.data() + static_cast<std::size_t>(rec - 1) * record_length_, record_length_);
    check(rt::write_record(unit_, bytes, rec));
  }
  check(rt::close(unit_));
  memory_.clear();
  memory_records_ = 0;
}

long RecordStore::records() const {
  if (backing_ == StoreBacking::Memory) return memory_records_;
  // With file backing the count is found by reading: for three records, reads 1 to 3 succeed, read
  // 4 does not, and n stays 3. Each call therefore passes over the whole file.
  long n = 0;
  std::vector<std::uint8_t> bytes;
  while (rt::read_record(unit_, bytes, n + 1).ok()) ++n;
  return n;
}

void RecordStore::put(long rec, const std::vector<std::uint8_t>& bytes) {
  if (!open_) rt::fatal("Arbeitsdatei nicht geoeffnet");
  if (backing_ == StoreBacking::File) {
    check(rt::write_record(unit_, bytes, rec));
    return;
  }
  // A record past the end fills the records between with zero bytes, as the file does.
  if (rec > memory_records_) {
    // With 8-byte records and two held, writing record 5 grows the vector to 40 bytes. Growing can
    // move the storage, so the address p is taken only afterwards.
    memory_.resize(static_cast<std::size_t>(rec) * record_length_, 0);
    memory_records_ = rec;
  }
  std::uint8_t* p = memory_.data() + static_cast<std::size_t>(rec - 1) * record_length_;
  // Clears what an earlier, longer write left in the record. The bytes copied next must not exceed
  // record_length_.
  std::memset(p, 0, record_length_);
  std::memcpy(p, bytes.data(), bytes.size());
}

void RecordStore::get(long rec, std::vector<std::uint8_t>& bytes) {
  if (!open_) rt::fatal("Arbeitsdatei nicht geoeffnet");
  if (backing_ == StoreBacking::File) {
    check(rt::read_record(unit_, bytes, rec));
    return;
  }
  if (rec < 1 || rec > memory_records_) {
    rt::fatal("Satz " + std::to_string(rec) + " hinter dem Ende von " + path_);
  }
  const std::uint8_t* p = memory_.data() + static_cast<std::size_t>(rec - 1) * record_length_;
  bytes.assign(p, p + record_length_);
}

void RecordStore::write(long rec, const float* values, std::size_t n) {
  // The buffer always has full record length, so a short row is followed by zero bytes; 4 * n must
  // not exceed record_length_.
  buffer_.assign(record_length_, 0);
  for (std::size_t k = 0; k < n; ++k) pack(std::bit_cast<std::uint32_t>(values[k]), buffer_.data() + 4 * k);
  put(rec, buffer_);
}

void RecordStore::read(long rec, float* values, std::size_t n) {
  get(rec, buffer_);
  // Ten values need 40 bytes; a longer record is accepted and its tail ignored.
  if (buffer_.size() < 4 * n) rt::fatal("Satz " + std::to_string(rec) + " zu kurz in " + path_);
  for (std::size_t k = 0; k < n; ++k) values[k] = std::bit_cast<float>(unpack(buffer_.data() + 4 * k));
}

void RecordStore::write_words(long rec, const std::int32_t* values, std::size_t n) {
  buffer_.assign(record_length_, 0);
  // The cast keeps the bit pattern, so -1 is stored as four FF bytes and comes back as -1 in
  // read_words.
  for (std::size_t k = 0; k < n; ++k) pack(static_cast<std::uint32_t>(values[k]), buffer_.data() + 4 * k);
  put(rec, buffer_);
}

void RecordStore::read_words(long rec, std::int32_t* values, std::size_t n) {
  get(rec, buffer_);
  if (buffer_.size() < 4 * n) rt::fatal("Satz " + std::to_string(rec) + " zu kurz in " + path_);
  for (std::size_t k = 0; k < n; ++k) values[k] = static_cast<std::int32_t>(unpack(buffer_.data() + 4 * k));
}

}  // namespace tes
