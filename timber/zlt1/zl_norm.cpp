// Zl_norm: the grade of a record written before the current grade list, renumbered.
#include <array>

#include "framework/project/listing.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "timber/common/screen_helpers.h"
#include "timber/zlt1/zlt1.h"

namespace tes {

namespace {

// New grade of the old grades 1 to 8.
constexpr std::array<std::int32_t, 8> kNewGrade = {5, 3, 1, 9, 8, 12, 13, 14};
// Grade given to an old grade that the old list did not have.
constexpr std::int32_t kFallbackGrade = 3;

bool old_grade_known(std::int32_t old_grade) { return old_grade >= 1 && old_grade <= 8; }

// Run mode of the listing control: 2 is a batch run, which nobody watches.
bool batch_run() {
  std::int32_t mode = 0;
  Zeilzn(6, -1, mode, 0, zlt1::kBlank);
  return mode == 2;
}

void convert(Arb1Zlt1& rec) {
  rec.GradeNumber = zl_norm_new_grade(rec.GradeNumber);
  zlt1_grade_fields(rec, zlt1_grade_list());
}

}  // namespace

std::int32_t zl_norm_new_grade(std::int32_t old_grade) {
  if (!old_grade_known(old_grade)) return kFallbackGrade;
  return kNewGrade[static_cast<std::size_t>(old_grade - 1)];
}

std::array<rt::Chars<56>, 15> zlt1_grade_list() {
  rdmsk(zlt1::kInputMasks.view(), 260);
  std::array<rt::Chars<56>, 15> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = msktxt(static_cast<std::int32_t>(i + 1));
  return lines;
}

void zlt1_grade_fields(Arb1Zlt1& rec, const std::array<rt::Chars<56>, 15>& lines) {
  const std::int32_t grade = rec.GradeNumber;
  if (grade < 1 || grade > 14) return;
  if (grade >= 12) {
    rec.GradeKind = 3;
    rec.HardwoodLetter[0] = static_cast<char>(grade + 53);  // "A", "B", "C" for 12, 13, 14
    return;
  }
  rec.GradeKind = grade >= 8 ? 2 : 1;
  const rt::Chars<56>& line = lines[static_cast<std::size_t>(grade - 1)];
  rec.ScratchText = line.view();
  rec.GradeShortName = line.view().substr(31, 4);
}

void Zl_norm() {
  Arb1Zlt1& rec = arb1_zlt1;
  if (rec.RenumberedFlag != 0 || commal.prog_state == kStatePrintRun) return;
  rec.RenumberedFlag = 1;
  const bool known = old_grade_known(rec.GradeNumber);

  if (batch_run()) {
    convert(rec);
    commal.key_result = 0;
    return;
  }

  commal.key_result = ask_renumbering(zlt1::kInputMasks.view(), [&] {
    if (!known) Fnw(mskpar(2), mskpar(1), mskpar(4), msktxt(1).view());
    convert(rec);
  });
}

}  // namespace tes
