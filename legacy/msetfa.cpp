// The library's colour routine of print mode 3. It does nothing: the metafile gets its
// colours from Msetco. (The metafile writer's Msetfa, which writes a fill-colour record, is
// another routine and is never called from here.)
#include <cstdint>

#include "legacy/pages.h"

namespace tes {

void MSETFA(std::int32_t colour) { (void)colour; }

}  // namespace tes
