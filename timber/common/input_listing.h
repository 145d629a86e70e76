// The blocks of the input listing that the timber column programs share: the load tables
// of load cases H and HZ with their taken-over values, the system values of each load
// case and the buckling lengths. Each program binds the blocks to its own record through
// the view below; the texts and formats come from the sections of its listing mask file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rt/chars.h"

namespace tes {

// One load case as the listing reads it.
struct ListedLoadCase {
  const rt::Chars<25>* names = nullptr;  // 10 rows
  std::array<const float*, 5> values{};  // N, Qy, Qz, My, Mz, each 10 rows
  const float* sums = nullptr;           // the sums of the typed (unlinked) values
  const std::int32_t* count = nullptr;   // rows in use
  const std::int32_t* deflection = nullptr;  // 1: the system values of the load case are listed
  const std::int32_t* shape_y = nullptr;     // load shapes 1 to 4 of the moments about y and z
  const std::int32_t* shape_z = nullptr;
  const float* pos_y = nullptr;              // load positions of shapes 3 and 4
  const float* pos_z = nullptr;
};

struct InputListingView {
  rt::Chars<80>* line = nullptr;  // the line buffer
  std::string_view mask_file;     // the listing's mask file
  std::int32_t load_section = 30;      // texts and formats of the load tables and system values
  std::int32_t buckling_section = 40;  // texts and formats of the buckling lengths
  ListedLoadCase h, hz;
  const std::int32_t* use_hz = nullptr;
  const std::int32_t* section_kind = nullptr;  // 1 rectangle, 2 circle
  const float* length = nullptr;
  const std::int32_t* support_y = nullptr;
  const std::int32_t* support_z = nullptr;
  const float* buckling_y1 = nullptr;  // buckling about y and z
  const float* buckling_z1 = nullptr;
  const float* buckling_y2 = nullptr;  // lateral lengths of the moments about z and y
  const float* buckling_z2 = nullptr;
};

// The view of a timber column record (one whose load and system fields carry the names of
// the single-part record: LoadNameH, LoadH, LoadSumH, LoadCountH, DeflectionH, ...),
// with its listing mask file and the word that says the section kind.
template <class Rec>
InputListingView bind_input_listing(Rec& rec, std::string_view mask_file, const std::int32_t* section_kind) {
  InputListingView v;
  v.line = &rec.ScratchText;
  v.mask_file = mask_file;
  auto bind = [](ListedLoadCase& c, const auto& names, const auto& values, const auto& sums,
                 const std::int32_t& count) {
    c.names = names.data();
    for (std::size_t k = 0; k < 5; ++k) c.values[k] = values[k].data();
    c.sums = sums.data();
    c.count = &count;
  };
  bind(v.h, rec.LoadNameH, rec.LoadH, rec.LoadSumH, rec.LoadCountH);
  bind(v.hz, rec.LoadNameHZ, rec.LoadHZ, rec.LoadSumHZ, rec.LoadCountHZ);
  v.h.deflection = &rec.DeflectionH;
  v.h.shape_y = &rec.LoadShapeY1;
  v.h.shape_z = &rec.LoadShapeZ1;
  v.h.pos_y = &rec.LoadPosY1;
  v.h.pos_z = &rec.LoadPosZ1;
  v.hz.deflection = &rec.DeflectionHZ;
  v.hz.shape_y = &rec.LoadShapeY2;
  v.hz.shape_z = &rec.LoadShapeZ2;
  v.hz.pos_y = &rec.LoadPosY2;
  v.hz.pos_z = &rec.LoadPosZ2;
  v.use_hz = &rec.UseHZ;
  v.section_kind = section_kind;
  v.length = &rec.ColumnLength;
  v.support_y = &rec.SupportCaseY;
  v.support_z = &rec.SupportCaseZ;
  v.buckling_y1 = &rec.BucklingLengthY1;
  v.buckling_z1 = &rec.BucklingLengthZ1;
  v.buckling_y2 = &rec.BucklingLengthY2;
  v.buckling_z2 = &rec.BucklingLengthZ2;
  return v;
}

// The columns of the listing's load fields: component k (1..5) in columns 19 + 8k to
// 26 + 8k; in the sum line component 1 in columns 23 to 34.
inline constexpr std::int32_t load_field_first(std::int32_t k) { return 19 + 8 * k; }
inline constexpr std::int32_t load_field_last(std::int32_t k) { return 26 + 8 * k; }

// Load case H (table 1) or HZ (table 2): the table head, the rows with the link markers
// of linked values, the sum line with the taken-over values and the list of the
// taken-over loads. Row 1 of load case HZ shows the full totals of load case H.
void list_load_case(const InputListingView& v, std::int32_t table);
// The system values of load case H (table 1) or HZ (table 2): column length, load shapes
// of the moments present and the support cases.
void list_system_values(const InputListingView& v, std::int32_t table);

// Which buckling lengths the loads need: compression (an axial-force sum below zero or a
// linked axial force, in H or, when used, in HZ) and the lateral lengths of the moments
// about z and y (a moment sum not zero or a linked moment). A circular section without
// compression needs none.
struct ListedBuckling {
  std::int32_t compression = 0, moment_z = 0, moment_y = 0;
};
ListedBuckling listing_buckling_needs(const InputListingView& v);
// The buckling lengths the loads need; nothing when none is needed.
void list_buckling_lengths(const InputListingView& v, const ListedBuckling& needs);

// Texts 16 to 18 of the load section name the end conditions free, hinged and fixed: the
// text of the first (head) and second (foot) end of support case 1 to 4; 0 for a case
// outside 1 to 4.
std::int32_t support_end_text(std::int32_t support_case, std::int32_t end);

}  // namespace tes
