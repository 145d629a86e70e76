// The record stores of the computation's direct work files (the grid work file aqvo.rnd
// and the equation file aqvo.lgl): fixed-length records of 4-byte values, record n at a
// direct address. Two backings give the same bytes:
// - file: the records live in the work-folder file, opened on a numbered unit as an
//   unformatted direct file;
// - memory: the records live in memory; close() writes them to the same work-folder file,
//   so the file is in place whenever the store is closed.
// A record that was never written reads as past the end in both backings. A transfer the
// run-time refuses ends the program as an unchecked transfer of the run-time does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tes {

enum class StoreBacking { File, Memory };

class RecordStore {
 public:
  // Opens the store for records of `record_length` bytes; an existing file is kept (start
  // option 2 reads it). The memory backing loads an existing file's whole records.
  void open(StoreBacking backing, int unit, const std::string& host_path, std::size_t record_length);
  // Closes the store; the memory backing writes its records to the file first.
  void close();
  bool is_open() const { return open_; }
  StoreBacking backing() const { return backing_; }
  std::size_t record_length() const { return record_length_; }
  // Records the store holds.
  long records() const;

  void write(long rec, const float* values, std::size_t n);
  void read(long rec, float* values, std::size_t n);
  void write_words(long rec, const std::int32_t* values, std::size_t n);
  void read_words(long rec, std::int32_t* values, std::size_t n);

 private:
  void put(long rec, const std::vector<std::uint8_t>& bytes);
  void get(long rec, std::vector<std::uint8_t>& bytes);

  bool open_ = false;
  StoreBacking backing_ = StoreBacking::File;
  int unit_ = 0;
  std::string path_;
  std::size_t record_length_ = 0;
  std::vector<std::uint8_t> memory_;
  long memory_records_ = 0;
  std::vector<std::uint8_t> buffer_;
};

// The grid work file and the equation file of the run.
extern RecordStore aqvo_rnd;
extern RecordStore aqvo_lgl;

}  // namespace tes
