// Result files of any content: the key search ends, finds a record only by its key and type
// 1, and never hands back more values than the caller has room for.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/frame/titled_records.h"
#include "foundation/frame/word_files.h"
#include "rt/units.h"
#include "sys/io.h"

namespace {

// The input as a file, removed when the fuzzer ends.
struct InputFile {
  std::string path = "/tmp/fuzz-titled-" + std::to_string(::getpid());
  ~InputFile() { sys::io::unlink(path); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const InputFile input;
  const std::string& path = input.path;
  // Written plainly: a scratch file needs no replacement and no flush.
  const int fd = sys::io::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return 0;
  const int rc = sys::io::write_all(fd, data, size);
  sys::io::close(fd);
  if (rc != 0) return 0;
  constexpr std::int32_t unit = 12;
  rt::OpenSpec spec;
  spec.host_path = path;
  spec.status = rt::OpenStatus::Old;
  spec.form = rt::Form::Unformatted;
  spec.access = rt::Access::Direct;
  spec.record_length = 80;
  spec.read_only = true;
  if (!rt::open(unit, spec).ok()) return 0;
  tes::Lib44n0();
  std::array<float, 64> values{};
  for (std::int32_t key = 1; key <= 3; ++key) {
    std::int32_t found = -1, h6 = 0, next = 0, reserved = 0, stored = 0, cap = 0, len = 0;
    rt::Chars<80> title;
    tes::Ergdatf(unit, found, h6, next, key, reserved, stored, values, cap, len, title.ref());
    if (found == tes::kErgFound && (stored > static_cast<std::int32_t>(values.size()) || next < 1)) __builtin_trap();
    if (found == tes::kErgNotFound && next != 1) __builtin_trap();
  }
  tes::Lib44n0();
  rt::close(unit);
  return 0;
}
