// Block tes_mqw: the window state of the program.
//
// Lives as long as the process. Handles are the window library's (0 until known).
// Lists of the system that count from 1 are held in 0-based arrays: entry k of a list is
// element k - 1 (font definition 1 is font_def[0]).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rt/chars.h"

namespace tes {

// The frame window's menu (resource 102) and its commands.
inline constexpr std::int32_t kFrameMenu = 102;
inline constexpr std::int32_t kCmdClose = 108;          // "Beenden"
inline constexpr std::int32_t kCmdCopy = 109;           // copy the field's text
inline constexpr std::int32_t kCmdPaste = 110;          // paste into the field
inline constexpr std::int32_t kCmdFieldHelp = 111;      // help for the field (F1)
inline constexpr std::int32_t kCmdNotes = 112;          // "Hinweise"
inline constexpr std::int32_t kCmdCalculator = 113;
inline constexpr std::int32_t kCmdProgramHelp = 115;
inline constexpr std::int32_t kCmdPositions = 118;      // the temporary save of the positions (F11)
inline constexpr std::int32_t kCmdChangeProject = 119;  // F12
inline constexpr std::int32_t kCmdLoadTransfer = 120;   // the load transfer and its companion item 121
inline constexpr std::int32_t kCmdLoadTransfer2 = 121;
inline constexpr std::int32_t kCmdInputHelp = 124;
inline constexpr std::int32_t kCmdGeneral = 126;        // "Allgemeines"
inline constexpr std::int32_t kCmdInfo = 127;           // the about box
inline constexpr std::int32_t kCmdFirst = kCmdClose;    // the range the frame window handles
inline constexpr std::int32_t kCmdLast = kCmdInfo;

struct TesMqw {
  std::intptr_t frame_win = 0;    // the frame window
  std::intptr_t child_win = 0;    // the child window that holds the screen
  std::intptr_t res_lib = 0;      // the resource library
  std::intptr_t menu_handle = 0;  // menu 102 as loaded from the resource library

  // Copies of res, xpixels and ypixels handed to the window module.
  std::int16_t res16 = 0;
  std::int16_t xpix16 = 0;
  std::int16_t ypix16 = 0;

  // Image slots: whole screen, screen region, get/put buffer. A status other than 0 means
  // the slot's allocation failed and the slot is not used.
  std::int32_t page_made = 0;
  std::int32_t page_stat = 1;
  std::vector<std::uint8_t> page_image;
  std::int32_t region_made = 0;
  std::int32_t region_stat = 1;
  std::vector<std::uint8_t> region_image;
  std::int32_t getput_stat = 1;
  std::vector<std::uint8_t> getput_image;

  std::array<rt::Chars<30>, 3> font_def;  // definitions of fonts 1, 2 and 3
  rt::Chars<80> field_text;               // text of the field being edited (clipboard exchange)

  std::int32_t res = 0;       // resolution class 0..4
  std::int32_t cur_font = 0;  // font 1..3 selected last by the text writers
  std::int32_t xpixels = 0;   // client size in pixels
  std::int32_t ypixels = 0;
  std::int32_t cell_w = 0;    // one text cell: Graphic x / 80, Graphic y / 25
  std::int32_t cell_h = 0;
  std::int32_t x_margin = 0;  // offset of the mask area in the client area
  std::int32_t y_margin = 0;
  bool glyph_boxes = false;   // draw box characters as line glyphs
  rt::Chars<50> user_name;    // user name taken at mask-system start

  // Words that other parts of the framework set and read.
  std::int32_t chapter = 0;          // current input chapter of the groundwater input program
  bool print_run = false;            // the start-up found a print run (state 5)
  bool new_pos_run = false;          // the start-up found a new-position run (state 1)
  std::int32_t project_changed = 0;  // the project dialog changed the project
  std::int16_t temp_save = 0;        // raised by the program's save hook around the position save
  std::int32_t current_page = 0;     // number of the input page or screen being edited
  std::int32_t spare_word = 0;       // cleared by the mask-system start
};

extern TesMqw tes_mqw;

}  // namespace tes
