// Inialr: the framework's start-up. It stores the program's identity, finds the project,
// registers or reads the version, takes over what the previous program left in the batch
// and control files, sets up the window and the mask system and reads the listing
// settings and footers.
#include "framework/project/inialr.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/project/chaina.h"
#include "framework/project/lsteun.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/stapcom.h"
#include "framework/screen/screen.h"
#include "incl/comdru.h"
#include "incl/comfilgr.h"
#include "incl/comhm.h"
#include "incl/commal.h"
#include "incl/comnam.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "incl/tes_pos.h"
#include "ostrel/boxes.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "rt/units.h"
#include "sys/paths.h"
#include "sys/profile.h"

namespace tes {

namespace {

constexpr const char* kOffice = "tesaroKZ.ini";
constexpr const char* kOfficeSection = "Bueroname";
constexpr std::size_t kVersvRecord = 15;

// Profile values are taken as at most 79 characters.
std::string office_value(const char* key, const char* def) {
  return sys::profile_string(kOffice, kOfficeSection, key, def, 79);
}

// A start-up that cannot go on: the box naming the problem, then the end of the program.
[[noreturn]] void refuse(const std::string& text) {
  ostrel::box("Fehler", text, ostrel::BoxIcon::Error);
  rt::stop(1);
}

// Step 7: a non-blank version is registered with the date; a blank one is read back with
// its date, and the program runs in calculation mode.
void version_register(const rt::Chars<5>& code, rt::Chars<5>& version, rt::Chars<10>& date) {
  const std::int32_t number = program_number(code);
  if (number <= 64) refuse("Programmcode \"" + code.trimmed() + "\" ohne g\x81ltige Programmnummer");
  const std::int32_t unit = commal.u_ctl;
  std::int32_t status = 0;
  Openan(unit, status, 5, "versv", kOpenOld, kFormUnformatted, kAccessDirect,
         static_cast<std::int32_t>(kVersvRecord), comfilgr.path_slot[0], 10);
  const long rec = number - 64;
  const std::string shown = sys::logical_path(rt::unit_path(unit));
  if (version.len_trim() != 0) {
    std::vector<std::uint8_t> bytes(kVersvRecord);
    std::copy(version.data(), version.data() + 5, bytes.begin());
    std::copy(date.data(), date.data() + 10, bytes.begin() + 5);
    const rt::Status st = rt::write_record(unit, bytes, rec);
    std::int32_t cs = 0;
    Closan(unit, cs);
    if (!st.ok()) {
      // The run-time's own text goes to standard error for diagnosis.
      std::fprintf(stderr, "%s\n", st.message.c_str());
      refuse("Das Versionsregister " + shown + " kann nicht geschrieben werden (E/A-Status " + std::to_string(st.code) +
             ").");
    }
    return;
  }
  std::vector<std::uint8_t> bytes;
  const rt::Status st = rt::read_record(unit, bytes, rec);
  std::int32_t cs = 0;
  Closan(unit, cs);
  if (!st.ok() || bytes.size() < kVersvRecord) {
    refuse("Keine Version f\x81r Programm " + code.trimmed() + " im Versionsregister " + shown +
           ": das Eingabeprogramm oder tes-setup tr\x84gt sie ein.");
  }
  version = std::string_view(reinterpret_cast<const char*>(bytes.data()), 5);
  date = std::string_view(reinterpret_cast<const char*>(bytes.data()) + 5, 10);
  tes_pos.calc_mode = 1;
}

// Step 9: the batch file, then the control files steuern and LPOSN.
void previous_program_files(std::int32_t start_mode) {
  std::int32_t unit = commal.u_ctl;
  std::int32_t status = 0;
  Openan(unit, status, 7, "stapcom", kOpenOld, kFormFormatted, kAccessSequential, 0, comfilgr.path_slot[0], 10);
  // Lines that only the start-up reads.
  std::int32_t reset_flag = 0, line30 = 0;
  float real2 = 0.0f;
  const StapcomRefs refs{comdru.first_word,    comdru.prt_table,   commal.prog_state, commal.control1,
                         commal.control2,      compos.pos_number,  reset_flag,        comdru.batch_words,
                         line30,               comdru.page_reals[0], real2,           comdru.page_reals[2],
                         compos.pos_name,      commal.caller_prog, compos.pos_desc1,  compos.pos_desc2,
                         comnam.footer[0],     comnam.footer[1],   comdru.single_word, compos.pos_file};
  // A short or unreadable file stops the reader; the values read so far count.
  Lstapcom(refs, unit);
  tes_mqw.print_run = commal.prog_state == kStatePrintRun;
  tes_mqw.new_pos_run = commal.prog_state == kStateNewPosition;
  if (start_mode == kStartNoControl) return;

  unit = commal.u_ctl;
  status = 0;
  Openan(unit, status, 7, "steuern", kOpenOld, kFormFormatted, kAccessSequential, 0, comfilgr.path_slot[1], 10);
  std::int32_t v2 = reset_flag, v3 = 0, v4 = 0;
  Lsteun(commal.plan_pages, v2, comdru.single_word[3], v3, v4, unit);
  std::int32_t cs = 0;
  Closan(unit, cs);
  Lstpos(unit, status, compos.pos_number, compos.pos_name, compos.pos_desc2, compos.pos_desc1, compos.pos_code);
  compos.pos_number = 0;
  Closan(unit, cs);
}

// Step 16: listing settings from the screen parameter table.
void listing_settings() {
  struct Map {
    std::int32_t parameter, entry;
  };
  static constexpr Map kEntries[] = {{11, 11}, {13, 2},  {14, 1},  {15, 10}, {16, 6},  {59, 13},
                                     {60, 14}, {67, 21}, {68, 23}, {72, 25}, {73, 24}};
  Uwbcx(10, comdru.lines_per_page);
  for (const Map& m : kEntries) Uwbcx(m.parameter, comdru.prt_table[static_cast<std::size_t>(m.entry - 1)]);
  Uwbcx(70, comdru.single_word[3]);
  Uwbcx(71, comdru.single_word[4]);
  std::int32_t& first = comdru.prt_table[20];
  std::int32_t& last = comdru.prt_table[22];
  if (first <= 1) first = 7;
  if (first >= last) last = 77;
  comdru.prt_table[21] = 1;
  for (std::size_t k = 0; k < 4; ++k) comdru.tab50[k] = comdru.prt_table[15 + k];
}

}  // namespace

// Step 17: the footer lines from the office settings (ANSI there, code page 850 here).
void office_footers(std::array<rt::Chars<80>, 3>& footer) {
  footer[0] = footer_line(rt::cp1252_to_cp850(office_value("Fuss1", "Korvendahl Programmsysteme GmbH")));
  const std::string n = office_value("Fuss_N", "KUNDE");
  if (n == "KUNDE") {
    footer[1] = footer_line(rt::cp1252_to_cp850(office_value("Fuss2", " ")));
    footer[2] = footer_line(rt::cp1252_to_cp850(office_value("Fuss3", " ")));
  } else {
    footer[1] = footer_line(rt::cp1252_to_cp850(n));
    footer[2].blank();
  }
}

rt::Chars<41> window_title(std::string_view title, std::string_view version) {
  std::string t(title.substr(0, rt::len_trim(title)));
  const std::string v = "  V" + std::string(version.substr(0, std::min<std::size_t>(version.size(), 5)));
  t += v.substr(0, rt::len_trim(v));
  t = t.substr(0, 40);
  rt::Chars<41> out;
  out = t;
  out[t.size()] = '\0';
  return out;
}

rt::Chars<80> footer_line(std::string_view value) {
  value = value.substr(0, std::min<std::size_t>(rt::len_trim(value), 80));
  const std::int32_t n = static_cast<std::int32_t>(value.size());
  // Values longer than 76 characters leave no room to centre them.
  const std::size_t col = n > 76 ? 1 : static_cast<std::size_t>((76 - n) / 2 + 1);
  rt::Chars<80> line;
  for (std::size_t i = 0; i < value.size() && col - 1 + i < 80; ++i) line[col - 1 + i] = value[i];
  return line;
}

rt::Chars<5> registered_version(const rt::Chars<5>& version) {
  rt::Chars<5> v = version;
  if (office_value("PrintVersionsBuchstabe", "NEIN").substr(0, 4) == "NEIN") v[4] = ' ';
  return v;
}

void Inialr(std::int32_t arg1, std::int32_t base_unit, std::int32_t arg3, std::int32_t arg4, std::int32_t arg5,
            const rt::Chars<5>& code, const std::array<rt::Chars<12>, 5>& table, rt::Chars<50>& title,
            std::int32_t name_len, std::string_view table_file, const rt::Chars<5>& version, rt::Chars<10>& date,
            const std::array<rt::Chars<5>, 5>& codes, std::int32_t start_mode, std::int32_t title_switch) {
  // 1. Plan labelling, direct mode, batch progress.
  tes_pos.plan_numbers = (code == "F.089" || code == "F.090") ? 1 : 0;
  compos.direct_mode = false;
  tes_pos.stap_name.blank();
  tes_pos.stap_name2.blank();
  tes_pos.stap_read = 0;
  tes_pos.stap_count = 0;
  tes_pos.stap_percent = 0;

  // 2. Identity.
  commal.prog_code = code;
  commal.prog_title = title;
  comdru.hdr_title = title;
  rt::Chars<5> ver = version;

  // 3. Key result, code index and the listing words.
  commal.key_result = 0;
  commal.prog_index = 1;
  comdru.list_begun = 1;
  comdru.first_page = 0;
  comdru.batch_words = {0, 1, 1};
  comdru.single_word[3] = 1;
  comdru.single_word[4] = 1;
  comdru.lines_per_page = 24;
  comdru.spare_word1 = 0;
  comdru.spare_word2 = 0;

  // 4. Codes, units, kept integers, folder slots, print parameter table.
  commal.prog_codes = codes;
  commal.u_ctl = 1;
  commal.u_poslist = 2;
  commal.u_plan = 3;
  commal.u_pronam = 4;
  commal.u_arbi = 7;
  commal.u_arb0 = 8;
  commal.u_spare9 = 9;
  commal.u_data = 11;
  commal.u_spare12 = 12;
  commal.u_stap = 13;
  commal.u_save = 14;
  comdru.arg1 = arg1;
  comdru.base_unit = base_unit;
  comdru.arg3 = arg3;
  comdru.arg4 = arg4;
  comdru.arg5 = arg5;
  for (std::size_t i = 0; i < comfilgr.path_slot.size(); ++i) comfilgr.path_slot[i] = static_cast<std::int32_t>(i + 1);
  comdru.prt_table.fill(0);

  // 5. Path table and project.
  std::int32_t status = 0;
  Pfadx(commal.u_ctl, status, name_len, table_file);

  // 6. The version letter is printed only when the office wants it.
  tes_pos.calc_mode = 0;
  ver = registered_version(ver);

  // 7. Version register.
  if (start_mode != kStartNoFiles && code.len_trim() != 0) version_register(code, ver, date);

  // 8. Version and run flags.
  commal.prog_version = ver;
  comdru.hdr_version = ver;
  tes_mqw.print_run = false;
  tes_mqw.new_pos_run = false;

  // 9. Batch file and control files.
  if (start_mode != kStartNoFiles) previous_program_files(start_mode);

  // 10. Program table.
  if (start_mode != kStartNoFiles) {
    for (std::size_t i = 0; i < table.size(); ++i) commal.prog_table[i] = table[i];
  }

  // 11. Title from the program-name file.
  if (title_switch > 0) {
    rt::Chars<50> t;
    Pronsl(commal.u_pronam, status, code, t.ref());
    title = t;
  }

  // 12. The window. The title goes to the window in code page 850; the window library
  // converts it once, at the window.
  const rt::Chars<41> caption = window_title(title.view(), ver.view());
  std::string prog_code = code.str();
  prog_code.push_back('\0');
  iniqwwin(caption.view(), prog_code);

  // 13. No usable resolution class: the program cannot show anything.
  if (tes_mqw.res == -1) {
    Endmsk();
    rt::stop(1);
  }

  // 14. Plan file size.
  plannf();

  // 15. Mask system and screen configuration.
  Inimsk(arg1, 0, 0, 0, 0);
  Lbconf(status, commal.u_ctl, 10);

  // 16. Listing settings.
  listing_settings();

  // 17. Footers.
  office_footers(comnam.footer);

  // 18. Menu texts and switches of the position manager.
  for (auto& t : comhm.menu_text) t.blank();
  for (std::size_t k = 0; k < 5; ++k) comhm.menu_switch[k] = 0;
  comhm.menu_switch[10] = 1;

  // 19. Status line.
  Eas();

  // 20. An input program greys copy, paste and the field help; a calculation program keeps
  // them.
  if (tes_pos.calc_mode == 0) {
    menufont3(0, kCmdFieldHelp);
    menufont3(0, kCmdCopy);
    menufont3(0, kCmdPaste);
  }

  // 21. Batch listing unit.
  comdru.batch_unit = 0;
  comdru.batch_unit_next = 0;
}

void Inialr_calculation(const rt::Chars<5>& code, std::string_view title, std::string_view date) {
  const std::array<rt::Chars<12>, 5> table{};
  const std::array<rt::Chars<5>, 5> codes{};
  rt::Chars<50> t(title);
  const rt::Chars<5> version;
  rt::Chars<10> d(date);
  Inialr(16, 10, 0, 0, 16, code, table, t, 7, "RECHNEN", version, d, codes, 0, 2);
}

}  // namespace tes
