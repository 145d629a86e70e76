// The picture renderer of the footing programs: draws one metafile into the picture
// rectangle of the graphics window with the framework's picture interpreter.
#pragma once

#include <cstdint>
#include <string>

#include "framework/project/picture.h"

namespace tes {

// What the picture set-up prepares before Metinv draws.
struct MetinvSetup {
  std::string file;                  // the metafile; one leading blank is dropped
  PictureConfig config;              // the screen configuration
  PictureFont font;                  // the stroke font
  PictureTarget* target = nullptr;   // where to draw; none: the graphics window
  PictureState state;                // the renderer's state after the last picture
};
MetinvSetup& metinv_setup();

// Metinv: 0 when the file was read (to its end or to record 10), -1 when it did not open
// (message box, resource library released); the program goes on either way.
std::int32_t Metinv();

}  // namespace tes
