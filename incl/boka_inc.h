// Block BOKA.INC: the job's names and settings, the design work array BV and the placement
// marks, and the block of BK_BD: the family's packed format table and its mask file names.
#pragma once

#include <cstdint>
#include <string_view>

#include "incl/bokbew.h"
#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

struct Boka {
  rt::Chars<16> POSNAM;   // position name stored with the job
  rt::Chars<1> POSFLG;    // drive letter of the job's project folder
  rt::Chars<16> POSNA2;   // second name (files of version 1 and later)
  rt::Chars<55> MODNA1;   // names of the 3D model (version 2 and later)
  rt::Chars<55> MODNA2;
  rt::Array<float, 20> SETR;   // design settings (version 4)
  rt::Array<float, 150> BV;    // the design work array
  rt::Array<std::uint8_t, kPlacements> PLN;  // placement drawing marks (bit values 2, 4)
  std::int32_t PLW4 = 0;       // number n of the job's project folder Wn
  std::int32_t MODFLG = 0;     // 3D model flag (version 2 and later)
  rt::Chars<16> RSLIST;        // name of the job's round-steel list (version 4)
  // The number of the list that a job of version 0 to 3 named through RSLIST when it was
  // read; 0 until a read finds one, and kept by a read that finds none.
  std::int32_t list_number = 0;
};

extern Boka boka;

// The format table: 19 formats packed one after the other, as BK_BD gives them.
inline constexpr int kBokaFormats = 19;
inline constexpr std::string_view kBokaFormatText =
    "(F4.0)(F5.0)(F5.1)(F6.1)(F4.2)(F5.2)(F6.2)(F7.2)(F8.2)(F9.2)(F5.3)(F6.3)(F7.3)(F8.3)"
    "(a2)(a3)(I3)(I4)(F8.0)";
// The mask file names of the family, blank-padded to 12.
inline constexpr std::string_view kBokaMaskNames[3] = {"BOKAMAS.MSK", "BOKAAUS.MSK", "BOKARECH.MSK"};

struct BokaFormatBlock {
  rt::Chars<106> formats{kBokaFormatText};  // the 19 formats, packed
  rt::Chars<1> blank;                       // one blank
  rt::Chars<80> line;                       // line buffer of the detailing listings
  rt::Array<rt::Chars<12>, 3> masks{{{rt::Chars<12>(kBokaMaskNames[0]), rt::Chars<12>(kBokaMaskNames[1]),
                                       rt::Chars<12>(kBokaMaskNames[2])}}};
  // Format k (1 to 19) as it stands in the table, e.g. format(15) = "(a2)".
  std::string_view format(int k) const;
};

extern BokaFormatBlock bkform;

// BK_BD: gives the format block its initial values (again).
void BK_BD();

}  // namespace tes
