// The screen system: window shell, event hand-over, text cells and palette, status line
// and clock, screen images, screen configuration, frames and buttons.
//
// Rows and columns are text cells counted from 1; coordinates are pixels of the child
// window's client area. Palette slots are 1..19 (`maske.colour`), colour indices 0..15.
// Texts travel as rt::CharsRef (or string_view for pure inputs); the writers work on at
// most 80 characters and cut longer texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "rt/chars.h"
#include "window/msg.h"

namespace tes {

// ---- window shell ---------------------------------------------------------------------
void iniqwwin(std::string_view title, std::string_view prog_code);
void iniqwpre();
void iniqwres();
void Endmsk();
void menufont(std::int32_t n);
void menufont2(std::int32_t flag);
void menufont3(std::int32_t flag, std::int32_t item);
std::int32_t GetWinVersionClass();
std::int32_t GetColorBits();
void pixels(std::int32_t& xpixels);
void pixels2(std::int32_t& cell_w);
void pixels3(std::int32_t& x_margin);
void pixels4(std::int32_t& ypixels);
void pixels5(std::int32_t& cell_h);
void pixels6(std::int32_t& y_margin);
void pixels7(std::int32_t& left, std::int32_t& bottom, std::int32_t& right, std::int32_t& top);

// The version class the system reports (0 on this platform). Tests set 1 or 2 to run the
// branches of the old systems; -1 goes back to the platform's answer.
void set_win_version_class(std::int32_t cls);
// The screen height the class is chosen for; -1 (the default) asks the window library.
void set_screen_height(std::int32_t height);
// How fonts are selected (tests put a double here to refuse definitions); the default is
// the canvas's font selection. The function returns 0 when the definition is met.
using FontSelector = std::function<int(std::string_view definition)>;
void set_font_selector(FontSelector fn);

// ---- window procedures and the event hand-over ----------------------------------------
// Event kinds and the stand-in codes the key reader relies on:
//   1 character, 2 Alt combination, 3 special key, 31300 mouse, 20111 clock tick,
//   20112 project changed, 20113 temporary save, -99 pasted, -88 / -89 load accepted.
//   Tab: scan 9, character 0, kind 3. Close box and command 108: scan 27, character 0,
//   kind 1. Project changed: scan 27, character 0, kind 20112. Paste: scan 13,
//   character 0, kind -99 (the exchange text holds the clipboard's first 80 characters,
//   code page 1252). Load accepted: scan 13, character 0, kind -88 / -89.
// Character words of kind 1 are code page 1252 codes.
inline constexpr std::int32_t kEvTick = 20111;
inline constexpr std::int32_t kEvProject = 20112;
inline constexpr std::int32_t kEvTempSave = 20113;
inline constexpr std::int32_t kEvMouse = 31300;
inline constexpr std::int32_t kEvPaste = -99;
inline constexpr std::int32_t kNoMouseMessage = 31200;
inline constexpr std::uintptr_t kClockTimer = 20111;

std::int32_t SubclassWindows(std::intptr_t frame, std::intptr_t child, std::intptr_t res_lib,
                             std::intptr_t menu, std::int16_t width, std::int16_t height,
                             std::int16_t res, std::string_view prog_code,
                             std::string_view project_folder);
void DestroyFrameWindow();
// Waits for one event. Result 1 with an event (this build has no queue of its own for the
// program thread, so 0 never comes).
std::int32_t PumpWinMessages(std::int32_t& scan, std::int32_t& character, std::int32_t& kind,
                             rt::CharsRef exchange);
// Window procedures on a raw message of the window library.
long ChildWndProc(const qw::Message& m);
long FrameWndProc(const qw::Message& m);
struct MenuStates {
  std::int32_t state[7] = {};  // items 118, 119, 109, 110, 120, 111, 121
};
void SaveMenuStates(std::intptr_t menu, MenuStates& out);
void GreyMenuItems(std::intptr_t menu, const MenuStates& states);
void GetMouseState(std::int32_t& x, std::int32_t& y, std::int32_t& button);
void SetProjectChangeLock(std::int32_t flag);
std::int32_t project_change_lock();
void Lmtama();
void reamau(std::int32_t& dx, std::int32_t& dy, std::int16_t& button);
void Lmtast(std::int32_t& button);
void wdelay(std::int16_t n);
// How wdelay and Lmtast sleep (default: the window library's sleep on the program clock).
void set_sleep_function(std::function<void(long ms)> fn);

// Menu commands whose actions other parts of the system provide (help files, calculator,
// about box, project dialog, load-transfer dialog). An unset command goes to the library's
// default procedure.
using FrameCommandHook = std::function<void()>;
void set_frame_command_hook(std::int32_t command, FrameCommandHook hook);
// The frame menu's help, calculator and about commands (set when the window is set up).
void connect_menu_commands();
// The temporary-save question over the frame window: 1 when confirmed, else 0.
std::int32_t ShowTempSaveDialog();
// Event words set by a command hook (the project dialog and the load-transfer dialog hand
// their result over this way).
void post_event(std::int32_t scan, std::int32_t character, std::int32_t kind, std::int32_t ready);
// The program code recorded by SubclassWindows (5 characters).
std::string_view window_prog_code();

// ---- text-cell geometry, palette and text output --------------------------------------
void Lmxypi(std::int32_t column, std::int32_t columns, std::int32_t& x1, std::int32_t& x2,
            std::int32_t row, std::int32_t& y1, std::int32_t& y2);
void eboxf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int16_t colour);
void Lmline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t slot,
            std::int32_t mode);
void tcolor(std::int32_t colour, std::int16_t background);
std::int32_t cgraftof(std::int32_t colour);
std::int32_t cgraftof2(std::int32_t colour);
std::int32_t cgraftof3(std::int32_t x, std::int32_t y);
std::int32_t cgraftof4(std::int32_t x, std::int32_t y);
std::int32_t dostoqw(std::int32_t x);
std::int32_t dostoqw2(std::int32_t y);
void outte68x(std::int32_t y, std::int32_t x, std::string_view text, std::int32_t length,
              std::int16_t flag);
void outte68x2(std::string_view in, rt::CharsRef out, std::int32_t length);
void outte68x3(std::int32_t y, std::int32_t x, std::string_view text, std::int32_t length,
               std::int16_t flag);
void outte68x4(std::int32_t y, std::int32_t x, std::string_view text, std::int32_t length,
               std::int16_t flag);
void Lmseti(std::int32_t row, std::int32_t column, std::string_view text, std::int32_t length,
            std::int32_t fg, std::int32_t bg);
void Fnw(std::int32_t column, std::int32_t row, std::int32_t length, std::string_view text);
void Lmprin(std::int32_t fg, std::int32_t bg, std::int32_t column, std::int32_t row,
            std::int32_t length, std::string_view text, std::int32_t mode);
void ciarka(std::int32_t row, std::int32_t column, std::int32_t character);
void bitmap(std::int32_t colour_a, std::int32_t colour_b, std::int16_t x, std::int16_t y,
            std::int16_t width, std::int16_t height);
void Lmspr2(std::int32_t column, std::int32_t row, std::int32_t n, std::string_view text,
            rt::CharsRef out);
std::int32_t Lmstrl(std::int32_t length, std::string_view text);
void Belmsk(std::int32_t n);
void Lmdelc();
void Lmclbf();
void __nic();
void __nic2();
void __nic5();
void __nic4(std::int32_t x, std::int32_t y);
void __nic6(std::int32_t a, std::int32_t b);
void __nic7(std::int32_t a);
void __nic3(std::int16_t& flag);
// Selects font n (1..3) in the window library (definitions of `tes_mqw.font_def`).
// Returns 0 on success, -1 when the library refuses the definition.
std::int32_t select_font(std::int32_t n);

// ---- status line, clock and hotkeys ---------------------------------------------------
void Eas();
void Easlin();
void Lmtime();
void Lmtein(std::int32_t column, std::int32_t row, std::int32_t length, std::string_view text,
            std::int32_t hot_pos, std::int32_t& key_code, std::int32_t mode, std::int32_t value,
            std::int32_t& hit);
void Endc(std::int32_t& mode, std::int32_t& code);
// The one-character text-field editor Endc offers on the status line: the text editor
// (Alfein), unless a test puts another in its place (an empty one brings the text editor
// back).
using AlfeinFn = std::function<void(std::int32_t column, std::int32_t row, rt::CharsRef text,
                                    std::int32_t length, std::int32_t& code)>;
void set_endc_editor(AlfeinFn fn);

// ---- screen images --------------------------------------------------------------------
void pacopy(std::int32_t mode);
void pafree();
void Lmpaco(std::int32_t mode);
void pdcopy(std::int32_t mode, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void pdfree();
void pdpal(std::uint8_t* image, std::size_t size, std::int32_t width, std::int32_t height);
void lmpacopd(std::int32_t mode);
void getput(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void getput2(std::int16_t x, std::int16_t y, std::int16_t action);
void getput3(std::int16_t x, std::int16_t y, std::int16_t x2, std::int16_t y2, std::int16_t width,
             std::int16_t height, std::int16_t action);
void getput4(std::int16_t x, std::int16_t y, std::int16_t y2, std::int16_t width, std::int16_t height);
void getput5(std::int32_t& word);

// ---- screen configuration -------------------------------------------------------------
void Inimsk(std::int32_t prog_value, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
void Lbconf(std::int32_t& status, std::int32_t unit, std::int32_t last_arg);
void Sbconf(std::int32_t& status, std::int32_t unit, std::int32_t last_arg);
void Uwbcx(std::int32_t i, std::int32_t& value);
void Uwbcx2(std::int32_t i, std::int32_t value);
void Uwbcx3(std::int32_t i, std::int32_t value);
void Uwbcx4(std::int32_t n, std::int32_t length, std::string_view text);
void Uwbcx5(std::int32_t n, std::int32_t length, rt::CharsRef text);
// Parses the 35 lines of the image into the parameter table (the fill step of Lbconf).
void bconf_fill_table();
// The bytes Sbconf writes for the image: each line without its trailing blanks (at least
// one character), ended by CR LF.
std::string bconf_bytes();

// ---- frames, buttons and fields -------------------------------------------------------
void Lmfill(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns,
            std::int32_t slot);
void Lmphel(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns,
            std::int32_t fill_flag);
void Lmknop(std::int32_t column, std::int32_t row, std::int32_t width, std::string_view caption,
            std::int32_t hot_pos, std::int32_t pressed);
void Lmknoa(std::int32_t row, std::int32_t column, std::string_view caption, std::int32_t width);
void Lmknoa2(std::int32_t direction, std::int16_t x, std::int16_t y);
void Lmknoe(std::int32_t row, std::int32_t column, std::string_view caption, std::int32_t width);
void Lmkns1(std::int32_t row, std::int32_t column, std::string_view text, std::int32_t length,
            std::int32_t pressed, std::int32_t offset);
void Lmtief(std::int32_t row, std::int32_t column, std::int32_t width, std::string_view text);
void Lmfens(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns);
void Lmtueb(std::int32_t row, std::int32_t column, std::int32_t width, std::string_view title);
void Lmumra(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2,
            std::int32_t left_off, std::int32_t top_off, std::int32_t right_off,
            std::int32_t bottom_off, std::int32_t slot, std::int32_t mode);
void Lmchco(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns,
            std::int32_t left_off, std::int32_t top_off, std::int32_t right_off,
            std::int32_t bottom_off, std::int32_t slot_from, std::int32_t slot_to);
void Lmscro(std::int32_t mode, std::int32_t row, std::int32_t column, std::int32_t rows,
            std::int32_t columns, std::int32_t row_off, std::int32_t col_off);

}  // namespace tes
