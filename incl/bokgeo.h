// Block BOKGEO: the footing geometry in metres (GEO(18) is the footing kind as a real).
#pragma once

#include "rt/array.h"

namespace tes {

struct Bokgeo {
  rt::Array<float, 59> GEO;
};

extern Bokgeo bokgeo;

}  // namespace tes
