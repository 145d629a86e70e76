// Block paracm: the page description of the legacy mask editor and the chapter state words
// that the groundwater input chapters share with it.
//
// Arrays count from 1 as the chapters do: TXT(i) is text i, FKIND(i) field i.
#pragma once

#include <cstdint>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

inline constexpr int kPageItems = 75;   // texts and fields a page can hold
inline constexpr int kTableSlots = 30;  // row slots of a table page
inline constexpr std::int32_t kFreeSlot = -99999;  // a free table row slot, an unedited field

// Navigation codes left in NAV by a page step.
inline constexpr std::int32_t kNavAccepted = 0;
inline constexpr std::int32_t kNavForward = 1;
inline constexpr std::int32_t kNavBack = 2;
inline constexpr std::int32_t kNavCancel = 3;
inline constexpr std::int32_t kNavNext = 4;
inline constexpr std::int32_t kNavPageBack = 5;

// Answers of the three-answer check box, left in MSGANS.
inline constexpr std::int32_t kAnswerCorrect = 1;
inline constexpr std::int32_t kAnswerSkip = 2;
inline constexpr std::int32_t kAnswerSkipAll = 3;

struct Paracm {
  using Ints = rt::Array<std::int32_t, kPageItems>;
  using Reals = rt::Array<float, kPageItems>;
  using Doubles = rt::Array<double, kPageItems>;
  using Texts = rt::Array<rt::Chars<80>, kPageItems>;

  std::int32_t NAV = 0;                    // navigation code of the last page step
  rt::Array<std::int32_t, 25> NAVW;        // words after NAV: 1..8 menu lock flags (1 = locked)
  std::int32_t NEWFLAG = 0;                // not-yet-visited flag of the mask or table in use

  // Texts of the page.
  std::int32_t NTXT = 0;
  Ints TXT;                                // catalogue number, 0 = none
  Ints TROW;                               // row value (screen row + 2), negative once drawn
  Ints TCOL;                               // screen column

  // Fields of the page.
  std::int32_t NFLD = 0;
  Ints FKIND;                              // 1..14, 21..30; 0 = no field
  Ints FROW;                               // row value (screen row + 2)
  Ints FCOL;
  Ints FHELP;                              // help number
  Ints FORD;                               // position in the editing order
  Ints FDIS;                               // choice mask: 0 all, else bit k-1 leaves choice k
  Ints INVORD;                             // field at order position p
  Ints FENAB;                              // > 0 shown and entered, 0 blanked
  Ints FWID;                               // width from the format
  Texts FMT;                               // edit format, "(F8.2)", "(20A1)" ...
  Ints FMARK;                              // 0 = value to be shown; counted up per visit, 3 after an edit
  Ints FEDIT;                              // kFreeSlot after Vuxe01, 0 once entered
  std::int32_t CURPOS = 0;                 // current order position (0 counts as 1)
  std::int32_t LASTFLD = 0;                // start at the last field / table changed flag
  std::int32_t FRESH = 0;                  // 1 = draw the topmost text as a framed title

  // Field layout copy made by Vuxe04.
  std::int32_t LAYN = 0;
  Ints LAYROW, LAYCOL, LAYWID, LAYKND;

  // Values per field, each with its second value.
  Ints IV, IV2;
  Reals RV, RV2;                           // RV of a choice field: first text * 1000 + last
  Doubles DV, DV2;
  Texts CV, CV2;
  Reals LIM;                               // limit of the limit check
  rt::Chars<100> FLAGSTR;                  // "+" = field i takes part in the limit check

  // Table state.
  rt::Array<std::int32_t, 100> SCRMARK;    // 1..30 row slots: 0 data, kFreeSlot free
  rt::Array<std::int32_t, kTableSlots> ROWCHG;  // 1 = row shifted, to be redrawn
  std::int32_t INSMODE = 0;                // 1 = new rows take the previous entries
  std::int32_t TROWNO = 0;                 // current table row number
  std::int32_t LSTDONE = 0;                // row counter
  std::int32_t LSTCUR = 0;                 // row mark
  std::int32_t TLEFT = 0;                  // table left column
  std::int32_t TWIDTH = 0;                 // table width
  std::int32_t THDLIM = 0;                 // header row limit
  std::int32_t TENTRY = 0;                 // entry row of table-line fields

  std::int32_t MSGANS = 0;                 // 0 plain box; else the check box's answer
  std::int32_t MENUMODE = 0;               // 4 new or held model, 5 model just read

  rt::Chars<25> PRGTIT;                    // progress title; non-blank sends window 8 to Berwtx
  rt::Chars<13> BUTT1;                     // captions of the check box's three buttons
  rt::Chars<11> BUTT2;
  rt::Chars<16> BUTT3;
  rt::Array<std::int32_t, 25> SAVED;       // the 25 words after NAV while a page step runs

  // The page editor's own words, kept between its calls.
  Ints CLRWID;                             // columns blanked before a value is shown
  Ints ENSEEN;                             // enabled state seen at the last display
  rt::Array<char, kPageItems> HOTKEY;      // hotkey letter of each check-box field
  std::int32_t CBBEF = 0;                  // check-box state before the last step (-1 = none)
  std::int32_t CBAFT = 0;                  // and after it
  std::int32_t JMPROW = 0, JMPCOL = 0;     // remembered jump target (screen row and column)
  std::int32_t PNDROW = 0, PNDCOL = 0;     // pending jump target, 0 = none
  std::int32_t LOADMD = -1;                // load mode of the step, -1 = none (VXMSK2A)
  std::int32_t LOADI = 0, LOADJ = 0, LOADK = 0;  // load-table indices of the step (VXMSK2B)
  std::int32_t CBHIT = 0;                  // check box hit last in a multi-line table
};

extern Paracm paracm;

}  // namespace tes
