// Position data files: copies between the stored files datPPPP.NNN of the project folder and
// the work files arbN of the current folder, the position description, and the save.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rt/chars.h"

namespace tes {

using DescLines = std::array<rt::Chars<66>, 25>;

// Copy status: 0 copied, 100 a write-protected stored file met by a load outside
// calculation mode, else the copy's error.
inline constexpr std::int32_t kStatusWriteProtected = 100;

// The project folder (path-table entry 2), the logical path the stored files are named by.
std::string project_folder();

// mode 1: stored file n to work file; mode 2: work file to stored file n. A failed load
// (other than 100) removes the work file, so no stale work file stands for the position.
void Datu(std::int32_t pos, std::int32_t n, std::int32_t mode, std::int32_t& status);
void Ldatena(std::int32_t& status);
void Sdatena(std::int32_t& status);

void Dat0(std::int32_t unit, const rt::Chars<14>& name, DescLines& lines, std::int32_t& status, std::int32_t spare);
void Arb0rd(std::int32_t unit, DescLines& lines, std::int32_t& status, std::int32_t spare);
void Dat0wr(std::int32_t unit, const rt::Chars<14>& name, const DescLines& lines, std::int32_t& status,
            std::int32_t spare);
void Arb0wr(std::int32_t unit, const DescLines& lines, std::int32_t& status, std::int32_t spare);

// Lets the user edit the description in the table of mask 300 of the manager's mask file
// "..\hoKZ.msk" (labels from mask 301); the key result of the page goes to commal.
void Dat0ed(DescLines& lines);

// Saves the current position; status 0 or the first failure (which a box names).
void Pabspr(std::int32_t& status);

// Names (and with mode 1 opens) the next listing file of the current position.
void Pofnz(std::int32_t n, rt::CharsRef name, std::int32_t mode, std::int32_t& unit, std::int32_t& status,
           rt::CharsRef path, std::int32_t& path_len);

}  // namespace tes
