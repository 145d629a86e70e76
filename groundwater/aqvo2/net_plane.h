// The plane through the corners of the first triangle of the net that contains a point;
// shared by the two interpolations of the borehole values.
#pragma once

#include <cstdint>
#include <functional>

namespace tes {

// value := the plane through the first containing triangle's corners, whose values
// `corner`(b) gives for borehole b. A triangle whose corners lie on one line holds no
// point. No triangle: message `text`, STATE 1, value unchanged.
void net_plane(float px, float py, const std::function<float(long)>& corner, std::int32_t text, float& value);

}  // namespace tes
