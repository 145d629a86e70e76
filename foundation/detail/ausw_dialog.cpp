// AUSW_POS: the position-selection dialog. In a window over the page the user takes the
// drive and the project (once the "choose project" button has made them selectable) and
// then a footing position of that project's plan file, by its name, from the list or
// through a pattern with "*".
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/detail/ausw_pos.h"
#include "framework/project/listing.h"
#include "framework/project/wildcard.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/mpull.h"
#include "timber/common/screen_helpers.h"
#include "timber/common/window_image.h"

namespace tes {
namespace {

constexpr std::string_view kMaskFile = "BOKAMAS.MSK";
constexpr std::int32_t kMask = 12;
constexpr std::int32_t kHelp = -28;
// The dialog's mode: the drive and project fixed and shown, or selectable.
constexpr std::int32_t kFixed = 0, kSelectable = 1;
// A list the user must choose from.
constexpr std::int32_t kObligatoryList = 11;
constexpr std::int32_t kDriveRow = 10, kProjectRow = 12, kPositionRow = 14, kFieldColumn = 27;
constexpr std::int32_t kModeRow = 16, kFlagRow = 17, kCentre = 41;
constexpr std::int32_t kShownDrives = 12, kShownProjects = 12, kShownPositions = 10, kShownMatches = 12;

// The text of list item k: a blank on each side.
rt::Chars<50> padded(std::string_view text) { return rt::Chars<50>(" " + std::string(text) + " "); }

void list_at(std::int32_t row, std::int32_t column, std::int32_t width, std::int32_t shown) {
  mpull.list_row = row;
  mpull.list_col = column;
  mpull.item_width = width;
  mpull.item_count = shown;
}

enum class Step { Restart, Drive, Project, Position, Flag, ModeButton, EndMask, Leave };

struct Dialog {
  char& drive;
  std::int32_t& project;
  rt::Chars<16>& name;
  std::int32_t& record;
  std::int32_t& flag;

  std::int32_t mode = kFixed;
  std::int32_t pending = 0;
  std::int32_t nav = 1;
  rt::Chars<16> entered{}, typed{};
  std::array<rt::Chars<16>, kAuswListMax> names{};
  std::array<std::int16_t, kAuswListMax> records{};
  std::array<std::int32_t, kAuswListMax> digits{};
  std::int32_t count = 0;
  std::array<char, kAuswDrives> letters{};
  std::int32_t drives = 0;
  std::int32_t digit = 0;          // key digit of the position found
  bool matches_shown = false;      // the pull-down holds the matches of a pattern
  std::int32_t code = 0;

  void build_list() {
    Auswls(drive, project, names, records, digits, count, kAuswListMax);
  }
  static void clear_flag_row() { Lmfill(kFlagRow, 18, 1, 44, 2); }
  static std::int32_t centred(std::int32_t width) { return kCentre - width / 2; }
  void empty_list_text() const {
    if (count == 0) Lmtief(kFlagRow, centred(mskpar(4)), mskpar(4), msktxt(1).view());
  }
  // The listed names as the position field's pull-down, at most `most` of them shown.
  void offer_positions(std::int32_t most) const {
    const std::int32_t shown = std::min(count, most);
    list_at(kProjectRow, 45, 18, shown);
    for (std::int32_t i = 0; i < shown; ++i) {
      const auto k = static_cast<std::size_t>(i);
      mpull.item_text[k] = padded(names[k].trimmed());
      mpull.value_text[k] = names[k].view();
    }
  }
  void lost_position() {
    name.blank();
    entered.blank();
    record = 0;
    clear_flag_row();
  }

  Step restart();
  Step drive_field();
  Step project_field();
  Step position_field();
  Step flag_button();
  Step mode_button();
  Step end_mask();
};

Step Dialog::restart() {
  if (mode == kSelectable) Auswlw(drives, letters);
  std::int32_t one = 1;
  Lmgpma(1, 1, one);
  nav = 1;
  pending = 0;
  record = 0;
  flag = 0;
  rdmsk(kMaskFile, kMask);
  return Step::Drive;
}

Step Dialog::drive_field() {
  float value = 0.0f;
  rt::Chars<1> letter;
  const std::string current(1, drive);
  if (mode == kFixed) {
    mpull.help_no = kHelp;
    Fne(kFieldColumn, kDriveRow, 1, current, 0.0f, 'S', 0.0f, current, code, 1, value, letter.ref());
    return Step::Project;
  }
  const std::int32_t shown = std::min(drives, kShownDrives);
  list_at(kDriveRow, 34, 7, shown);
  mpull.total_entries = drives;
  mpull.scrolling = drives > shown ? 1 : 0;
  mpull.first_entry = 1;
  mpull.kind = kObligatoryList;
  for (;;) {
    // The shown entries from the list's first entry (a scroll asks for them again).
    for (std::int32_t i = 0; i < shown; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const std::int32_t e = mpull.first_entry + i;
      const char d = e >= 1 && e <= drives ? letters[static_cast<std::size_t>(e - 1)] : ' ';
      mpull.item_text[k] = std::string(" [-") + d + "-] ";
      mpull.value_text[k] = std::string(1, d);
      mpull.item_value[k] = 401.0f;
    }
    mpull.help_no = kHelp;
    Fne(kFieldColumn, kDriveRow, 1, current, 0.0f, 'S', 0.0f, current, code, nav, value, letter.ref());
    if (mpull.reentry == 1 || mpull.reentry == 2 || mpull.reentry == 999) continue;
    break;
  }
  switch (code) {
    case 1: return Step::EndMask;
    case 3: return Step::Leave;
    case 4: return Step::Project;
    case 0: break;
    default: return Step::Drive;
  }
  if (letter.at1(1) == drive) return Step::Project;
  // Another drive: its projects are chosen first; the position field is shown cleared on
  // the way there.
  drive = letter.at1(1);
  lost_position();
  count = 0;
  pending = 1;
  nav = 1;
  return Step::Position;
}

Step Dialog::project_field() {
  rt::Chars<37> current, typed37;
  std::int32_t length = 0;
  Auswnm(current, drive, project, length);
  float value = 0.0f;
  if (mode == kFixed) {
    mpull.help_no = kHelp;
    Fne(kFieldColumn, kProjectRow, 37, current.view(), 0.0f, 'S', 0.0f, current.view(), code, 1, value,
        typed37.ref());
    empty_list_text();
    return Step::Position;
  }
  // The drive's projects, which only the selectable field offers.
  std::array<std::uint8_t, kAuswProjects> numbers{};
  std::array<rt::Chars<37>, kAuswProjects> pnames;
  std::int32_t projects = 0;
  Auswpr(drive, numbers, projects, pnames);
  const std::int32_t shown = std::min(projects, kShownProjects);
  std::int32_t widest = 0;
  for (std::int32_t i = 0; i < projects; ++i)
    widest = std::max(widest, static_cast<std::int32_t>(pnames[static_cast<std::size_t>(i)].len_trim()));
  list_at(14, kFieldColumn, std::min(widest + 2, 39), shown);
  for (std::int32_t i = 0; i < shown; ++i) {
    const auto k = static_cast<std::size_t>(i);
    mpull.item_text[k] = padded(pnames[k].trimmed());
    mpull.value_text[k] = pnames[k].view();
    mpull.item_value[k] = static_cast<float>(numbers[k]);
  }
  mpull.kind = kObligatoryList;
  mpull.help_no = kHelp;
  Fne(kFieldColumn, kProjectRow, 37, current.view(), 0.0f, 'S', 0.0f, current.view(), code, nav, value,
      typed37.ref());
  switch (code) {
    case 1: return Step::EndMask;
    case 2:
    case 5: return Step::Drive;
    case 3: return Step::Leave;
    case 4: return Step::Position;
    default: break;
  }
  std::int32_t number = 0;
  for (std::int32_t i = 0; i < projects && number == 0; ++i)
    if (pnames[static_cast<std::size_t>(i)] == typed37) number = numbers[static_cast<std::size_t>(i)];
  if (number == 0) return Step::Project;
  if (number != project) lost_position();
  project = number;
  build_list();
  empty_list_text();
  return Step::Position;
}

Step Dialog::position_field() {
  if (!matches_shown) {
    offer_positions(kShownPositions);
    if (count > 0) mpull.kind = kObligatoryList;
  }
  matches_shown = false;
  float value = 0.0f;
  mpull.help_no = kHelp;
  Fne(kFieldColumn, kPositionRow, 16, entered.view(), 0.0f, 'S', 0.0f, entered.view(), code, nav, value,
      typed.ref());
  switch (Vypis(pending, nav)) {
    case 1:
    case 3: return Step::Project;
    case 2: return Step::Position;
    default: break;
  }
  switch (code) {
    case 1: return Step::EndMask;
    case 2: return Step::Project;
    case 3: return Step::Leave;
    case 4: return Step::Flag;
    case 5: return Step::Drive;
    default: break;
  }
  entered = typed;
  if (Auswwc(16, entered.view())) {
    // The list again, reduced to the names of the pattern, which the pull-down offers.
    build_list();
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!wildcard(16, names[k].view(), entered.view())) continue;
      const auto to = static_cast<std::size_t>(kept++);
      names[to] = names[k];
      records[to] = records[k];
      digits[to] = digits[k];
    }
    count = kept;
    offer_positions(kShownMatches);
    mpull.kind = count > 0 ? kChoiceList : kNoList;
    matches_shown = true;
    return Step::Position;
  }
  for (std::int32_t i = 0; i < std::min(count, kAuswListMax); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (names[k] != entered) continue;
    name = entered;
    record = records[k];
    flag = digits[k];
    digit = digits[k];
    clear_flag_row();
    return Step::Flag;
  }
  Belmsk(1);
  return Step::Position;
}

// The key digit of the position found: a button that sets it (only a digit 1 changes),
// or the text that the position has none.
Step Dialog::flag_button() {
  if (record == 0) return Step::ModeButton;
  if (digit == 0) {
    Lmtief(kFlagRow, centred(mskpar(5)), mskpar(5), msktxt(2).view());
    return Step::ModeButton;
  }
  const std::int32_t w = mskpar(6);
  const rt::Chars<80> caption = msktxt(3);
  const std::string_view text = caption.view().substr(0, static_cast<std::size_t>(std::clamp(w, 0, 80)));
  Lmknop(centred(w), kFlagRow, w, text, 2, flag != 0 ? 1 : 0);
  if (nav == 1) return Step::ModeButton;
  std::int32_t key = 0, hit = 0;
  Lmtein(centred(w), kFlagRow, w, text, 2, key, nav, 1, hit);
  if (hit != 0 && digit == 1) {
    flag = std::abs(flag - 1);
    Lmknop(centred(w), kFlagRow, w, text, 2, flag != 0 ? 1 : 0);
  }
  return Step::ModeButton;
}

// With the drive and project fixed: the button that makes them selectable.
Step Dialog::mode_button() {
  if (mode != kFixed) return Step::EndMask;
  const std::int32_t w = mskpar(6);
  const rt::Chars<80> caption = msktxt(4);
  const std::string_view text = caption.view().substr(0, static_cast<std::size_t>(std::clamp(w, 0, 80)));
  std::int32_t key = 0, hit = 0;
  Lmtein(centred(w), kModeRow, w, text, 1, key, nav, 1, hit);
  if (hit == 0) return Step::EndMask;
  mode = kSelectable;
  return Step::Restart;
}

Step Dialog::end_mask() {
  Endc(nav, code);
  switch (code) {
    case 2: return Step::Position;
    case 4: return Step::EndMask;
    case 5: return Step::Drive;
    default: return Step::Leave;
  }
}

}  // namespace

void AUSW_POS(char& drive, std::int32_t& project, rt::Chars<16>& name, std::int32_t& record, std::int32_t& flag) {
  Savepos(1, 1);
  Sarewin(1, 1, 6, 12);
  Lmfens(7, 13, 12, 55);
  Dialog d{drive, project, name, record, flag};
  d.name.blank();
  d.entered.blank();
  d.build_list();
  Step step = Step::Restart;
  while (step != Step::Leave) {
    switch (step) {
      case Step::Restart: step = d.restart(); break;
      case Step::Drive: step = d.drive_field(); break;
      case Step::Project: step = d.project_field(); break;
      case Step::Position: step = d.position_field(); break;
      case Step::Flag: step = d.flag_button(); break;
      case Step::ModeButton: step = d.mode_button(); break;
      case Step::EndMask: step = d.end_mask(); break;
      case Step::Leave: break;
    }
  }
  Sarewin(2, 1, 6, 12);
  Savepos(2, 1);
  mpull.item_count = 0;
}

}  // namespace tes
