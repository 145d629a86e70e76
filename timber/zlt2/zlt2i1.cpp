// Zlt2i1: the lines of the input listing of the multi-part column.
#include <cmath>
#include <vector>

#include "framework/project/listing.h"
#include "framework/project/loadbind.h"
#include "framework/project/metafile.h"
#include "framework/screen/masks.h"
#include "timber/common/ird.h"
#include "timber/common/listing_line.h"
#include "timber/zlt2/listing.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

// Masks of the listing mask file.
constexpr std::int32_t kHeader = 1, kMaterials = 12, kConnection = 20;
constexpr std::int32_t kListingUnitArg = 10;
constexpr std::int32_t kWide = 66, kNarrow = 48;  // widths of the material block
constexpr float kHZ = 1.25f;                      // stresses of load case HZ

// The integer a stored real lists as: nearest, halves away from zero.
std::int32_t rounded(float x) { return nint(x); }

// The material number of part p in the present numbering (-1: none).
std::int32_t present_material(const Arb1Zlt2& r, std::size_t p) {
  const std::int32_t m = r.PartMaterial[p];
  return r.MaterialFileFlag == 0 ? zl2norm_new_material(m) : m;
}

void header(const ListingLine& l, std::int32_t& status) {
  l.mask(kHeader);
  l.text(1);
  Potxa(status, kListingUnitArg, 1, mskpar(4), l.line().view());
  ListingLine::control(26, 0);
}

void materials(const ListingLine& l, Arb1Zlt2& r) {
  l.mask(kMaterials);
  l.clear();
  // A section type out of its range lists the line's text without a number.
  if (r.SectionType >= 1 && r.SectionType <= 5) {
    l.format_int(1, 1, 80, {r.SectionType});
  } else {
    l.format_int(1, 1, 80, {});
  }
  l.print(kWide);
  ListingLine::print_text(0);
  ListingLine::heading(2);
  ListingLine::print_text(0);
  const std::int32_t W = r.SectionType >= 5 ? kWide : kNarrow;
  l.text(r.SectionType == 3 ? 21 : 4);
  l.print(W);

  const std::size_t classed = r.SectionType == 5 ? 3 : 2;
  r.PartKind[2] = 0;
  for (std::size_t p = 0; p < classed; ++p)
    Zl2holz(present_material(r, p), r.PartKind[p], r.PartShortName[p], r.ClassLetter[p]);
  l.mask(kMaterials);

  // The kind names: text kind + 13 (kind 0, a part not in use, takes text 13).
  std::array<rt::Chars<80>, 3> kinds;
  std::vector<rt::Item> items;
  for (std::size_t p = 0; p < 3; ++p) {
    const std::int32_t kind = r.PartKind[p];
    kinds[p] = kind >= 0 && kind <= 4 ? msktxt(kind + 13) : rt::Chars<80>();
    items.push_back(rt::item(kinds[p]));
  }
  l.clear();
  l.format_items(5, 1, 80, items);
  l.print(W);

  l.text(20);
  for (std::size_t p = 0; p < 3; ++p) {
    const auto at = static_cast<std::int32_t>(18 * p);
    if (r.PartKind[p] == 1 || r.PartKind[p] == 2) {
      l.put(21 + at, 24 + at, r.PartShortName[p].view());
    } else if (r.PartKind[p] == 3) {
      // The letter clears the rest of the line before the later parts are filled in.
      l.put(23 + at, 80, r.ClassLetter[p].view());
    }
  }
  l.print(W);

  l.clear();
  l.format(6, 1, 80, {r.PartB1, r.PartH1, r.PartB2, r.PartH2, r.PartB3, r.PartH3});
  l.print(W);
  const auto part_line = [&](std::int32_t n, const std::array<float, 3>& v) {
    l.clear();
    l.format(n, 1, 80, {v[0], v[1], v[2]});
    l.print(W);
  };
  const auto stress_row = [&](std::int32_t k) {
    return std::array<float, 3>{r.PartStress[1][static_cast<std::size_t>(k - 1)],
                                r.PartStress[2][static_cast<std::size_t>(k - 1)],
                                r.PartStress[3][static_cast<std::size_t>(k - 1)]};
  };
  part_line(7, r.PartE);
  part_line(8, r.PartGRed);
  const std::int32_t rows[4] = {1, 4, 2, 7};
  for (std::int32_t i = 0; i < 4; ++i) part_line(9 + i, stress_row(rows[i]));

  if (r.UseHZ == 1) {
    for (auto& column : r.PartStress)
      for (std::size_t k = 0; k < 8; ++k) column[8 + k] = static_cast<float>(double(kHZ) * column[k]);
    ListingLine::keep(5);
    ListingLine::print_text(22);
    for (std::int32_t i = 0; i < 4; ++i) part_line(9 + i, stress_row(rows[i] + 8));
  }

  ListingLine::print_text(0);
  l.text(13);
  if (r.FactorFlag == 1) {
    l.put(33, 36, msktxt(18).view().substr(0, 4));
    l.format(19, 45, 80, {r.GlobalFactor});
  }
  l.print(kWide);
}

// The two distances of the connectors in centimetres.
void distances(const ListingLine& l, const Arb1Zlt2& r) {
  ListingLine::print_text(6);
  l.clear();
  l.format(7, 1, 80, {static_cast<float>(100.0 * r.ConnDistance1), static_cast<float>(100.0 * r.ConnDistance2[0])});
  l.print(kWide);
}

void nails(const ListingLine& l, const Arb1Zlt2& r, double e) {
  if (r.FreeNail == 1) {
    l.clear();
    if (r.NailOption >= 1 && r.NailOption <= 3) {
      l.format_int(4, 1, 80, {r.NailOption, r.ConnectorCount});
    } else {
      l.format_int(4, 1, 80, {});
    }
    l.print(kWide);
    l.clear();
    l.format_int(5, 1, 80, {rounded(r.NailDiameter), rounded(r.NailLength), rounded(r.NailThirdValue)});
    l.print(kWide);
  } else if (r.ConnectionMode == 0) {
    l.clear();
    l.format_int(3, 1, 80, {rounded(r.NailDiameter), rounded(r.NailLength), r.ConnectorCount});
    l.print(kWide);
  } else {
    // The nails are chosen by the calculation.
    l.text(2);
    l.print(kWide);
    return;
  }
  ListingLine::print_text(0);
  ListingLine::keep(r.FreeNail + 2);
  distances(l, r);
  if (r.FreeNail == 0) {
    // 10 or 15 nail diameters in metres, the diameter being in tenths of a millimetre.
    const double s = r.NailDiameter * (r.PreDrilled == 1 ? 0.001 : 0.0015);
    l.clear();
    l.format(8, 1, 80, {static_cast<float>(100.0 * s), static_cast<float>(100.0 * e)});
    l.print(kWide);
    ListingLine::print_text(r.PreDrilled + 9);
  }
}

void dowels(const ListingLine& l, const Arb1Zlt2& r) {
  l.clear();
  rt::Chars<1> letter = r.DowelLetter;
  if (r.DowelLetter == "X") {
    l.format_int(22, 1, 80, {r.ConnectorCount});
  } else if (Ird(r.DowelSize) == 0) {
    std::int32_t n = r.ConnectorCount;
    const rt::Item items[] = {rt::item(letter), rt::item(n)};
    l.format_items(23, 1, 80, items);
  } else {
    std::int32_t size = rounded(r.DowelSize), n = r.ConnectorCount;
    const rt::Item items[] = {rt::item(letter), rt::item(size), rt::item(n)};
    l.format_items(11, 1, 80, items);
  }
  l.print(kWide);
  ListingLine::print_text(0);
  ListingLine::keep(2);
  distances(l, r);
}

void bolts(const ListingLine& l, const Arb1Zlt2& r) {
  l.clear();
  if (Ird(r.BoltDiameter) == 0) {
    l.format_int(24, 1, 80, {r.ConnectorCount});
  } else {
    l.format_int(14, 1, 80, {rounded(r.BoltDiameter), r.ConnectorCount});
  }
  l.print(kWide);
  ListingLine::print_text(0);
  const auto& m = r.PartMaterial;
  if (m[0] == 0 || m[1] == 0 || (r.SectionType == 5 && m[2] == 0)) {
    // The caption of text 16 stands only on the first of these lines.
    l.text(16);
    for (std::size_t p = 0; p < 3; ++p) {
      if (m[p] != 0 || (p == 2 && r.SectionType != 5)) continue;
      l.format(17 + static_cast<std::int32_t>(p), 27, 80, {r.BoltPartValue[p]});
      l.print(kWide);
      l.clear();
    }
    ListingLine::print_text(0);
  }
  ListingLine::keep(2);
  distances(l, r);
}

void connection(const ListingLine& l, Arb1Zlt2& r) {
  l.mask(kConnection);
  ListingLine::print_text(0);
  ListingLine::keep(3);
  ListingLine::heading(1);
  ListingLine::print_text(0);
  // Smallest part sizes in centimetres, in memory only.
  Zl2min(r.SectionType, r.PartB1, r.PartB2, r.PartB3, r.PartH1, r.PartH2, r.PartH3, r.MinPartB, r.MinPartH);
  const double d = 0.01 * (r.SectionType == 3 ? r.MinPartB : r.MinPartH);
  double e = 0.5 * (d + (1.0 - r.ConnectorCount) * r.ConnDistance2[0]);
  if (!(e > 0.0)) e = 0.0;
  switch (r.ConnectionType) {
    case 1: nails(l, r, e); break;
    case 2: dowels(l, r); break;
    case 3: bolts(l, r); break;
    case 4: ListingLine::print_text(20); break;
    default: break;
  }
}

}  // namespace

void Zlt2i1(std::int32_t, std::int32_t& status, std::int32_t) {
  Arb1Zlt2& r = arb1_zlt2;
  // The listing's own link table: the position's link file, two load cases.
  Lwfree();
  Lwinit(1, 2, 11, 5);
  const InputListingView v = zlt2_listing_view(r);
  const ListingLine l(r.ScratchText, v.mask_file);

  header(l, status);
  materials(l, r);
  connection(l, r);

  list_load_case(v, 1);
  list_system_values(v, 1);
  if (r.UseHZ != 0) {
    list_load_case(v, 2);
    list_system_values(v, 2);
  }

  std::int32_t f1 = 0, f2 = 0, f3 = 0;
  Lnkcm2(f1, f2, f3);
  ListedBuckling needs;
  needs.compression = f1;
  needs.moment_z = f2;
  needs.moment_y = f3;
  list_buckling_lengths(v, needs);
  Lwfree();
}

}  // namespace tes
