// The shared block of the design program.
#include "incl/ruquer.h"

namespace tes {

Ruquer ruquer;

}  // namespace tes
