// The 3D hand-over over job arrays (and the block BOKA of the model words) of any content,
// as the program makes it: a job the job check passes, its result arrays from Bokplb, then
// modell3D. The library checks every call and refuses what it does not take; the hand-over
// never reads or writes past an array and writes its files in the working folder. The footing type is one of 1 to 5 (the program
// refuses others at its start). The library reads no outside input: the model file is only
// written, so the hand-over's input, the job, is what is fuzzed.
#include <cstddef>
#include <cstdint>

#include "foundation/detail/boka3.h"
#include "foundation/detail/modell3d.h"
#include "foundation/frame/job_file.h"
#include "incl/boka_inc.h"
#include "job_bytes.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const b3fuzz::ScratchFolder work("modell3d");  // TESSCHN.V01 and TESSCHN.V3D
  if (size < 1) return 0;
  const std::int32_t type = 1 + data[0] % 5;
  ++data;
  --size;
  b3fuzz::fill_job(data, size);
  b3fuzz::fill(tes::boka, data, size);
  tes::fundih.JOBI(1) = type;
  if (tes::job_check().message != 0) return 0;
  static tes::Model3DArrays arrays;
  arrays = tes::Model3DArrays{};
  tes::Bokplb(arrays.A, arrays.B, arrays.S);
  const tes::Model3DResult r = tes::modell3D(tes::shared_job_blocks(), arrays);
  if (r.file_error != 0) __builtin_trap();
  return 0;
}
