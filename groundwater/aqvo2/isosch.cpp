// The isolines through one triangle of the mesh, drawn and written into ARB3.
#include <array>
#include <vector>

#include "groundwater/aqvo2/output.h"
#include "incl/aqvocm.h"
#include "legacy/graphics.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

namespace {

struct End {
  float x, y;
};

void write_end(End e, float level, std::int32_t k) {
  const rt::Status s =
      rt::write_unf(aqvocm.ULGL, rt::ItemList{rt::item(e.x), rt::item(e.y), rt::item(level), rt::item(k)});
  if (!s.ok()) rt::fatal("ARB3: " + s.message);
}

// The ends of the level's segment in the walk of the edges (1,2), (2,3), (3,1): an edge
// on the level is the segment; otherwise the points where the level meets the edges, a
// corner on the level counted once (alone it is both ends).
std::vector<End> segment(const std::array<IsoCorner, 3>& c, float level) {
  for (int e = 0; e < 3; ++e) {
    const IsoCorner& a = c[static_cast<std::size_t>(e)];
    const IsoCorner& b = c[static_cast<std::size_t>((e + 1) % 3)];
    if (a.v == level && b.v == level) return {{a.x, a.y}, {b.x, b.y}};
  }
  std::vector<End> ends;
  std::array<bool, 3> corner_taken{};
  auto take_corner = [&](int n) {
    if (corner_taken[static_cast<std::size_t>(n)]) return;
    corner_taken[static_cast<std::size_t>(n)] = true;
    ends.push_back({c[static_cast<std::size_t>(n)].x, c[static_cast<std::size_t>(n)].y});
  };
  for (int e = 0; e < 3; ++e) {
    const int na = e, nb = (e + 1) % 3;
    const IsoCorner& a = c[static_cast<std::size_t>(na)];
    const IsoCorner& b = c[static_cast<std::size_t>(nb)];
    if ((a.v < level && b.v < level) || (a.v > level && b.v > level)) continue;
    if (a.v == level) {
      take_corner(na);
    } else if (b.v == level) {
      take_corner(nb);
    } else {
      const double u = (double(level) - a.v) / (double(b.v) - a.v);
      ends.push_back({static_cast<float>(a.x + u * (double(b.x) - a.x)), static_cast<float>(a.y + u * (double(b.y) - a.y))});
    }
  }
  if (ends.size() == 1) ends.push_back(ends.front());
  return ends;
}

}  // namespace

float iso_level(float vmin, float step, std::int32_t k) {
  return static_cast<float>(double(vmin) - double(step) / 2.0 + double(k) * step);
}

void Isosch(const std::array<IsoCorner, 3>& corners, float vmin, float vmax, float step) {
  for (std::int32_t k = 1;; ++k) {
    const float level = iso_level(vmin, step, k);
    if (!(level <= vmax)) break;
    bool below = false, above = false;
    for (const IsoCorner& c : corners) {
      below = below || c.v <= level;
      above = above || c.v > level;
    }
    if (!below || !above) continue;
    const std::vector<End> ends = segment(corners, level);
    if (ends.size() < 2) continue;
    write_end(ends[0], level, k);
    write_end(ends[1], level, k);
    Gramov(ends[0].x, ends[0].y);
    Graplt(ends[1].x, ends[1].y, out::colour(7));
  }
}

}  // namespace tes
