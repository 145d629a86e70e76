// The text catalogue: Intxtn loads it, ExtvuxA/ExtvuxB fetch a text through the pool;
// Strlen and Inistr are the two small text routines beside them.
#include "legacy/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/project/openan.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "rt/runtime.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr std::size_t kNameLength = 40;
constexpr std::int32_t kScanLimit = 255;
// The smallest capacity that holds any text with its terminator in an empty pool: below
// it, emptying the pool would never make room.
constexpr std::int32_t kMinCapacity = kTextRecord + 2;

bool is_terminator(char c) { return c == '\0' || static_cast<unsigned char>(c) == 0xFF; }

// The file name: 40 characters, the token in 1 to 4 and the extension in 5 to 8.
rt::Chars<kNameLength> file_name(std::string_view extension) {
  rt::Chars<kNameLength> name;
  name.sub(1, 4) = txtvux.TOKEN.view();
  name.sub(5, 8) = extension;
  return name;
}

// The console lines of a catalogue that cannot be used, then the end of the program.
[[noreturn]] void refuse(const std::string& first, const std::string& second) {
  std::fprintf(stderr, "%s\n%s\n", first.c_str(), second.c_str());
  rt::stop(1);
}

void open_catalogue_file(std::int32_t unit, rt::Chars<kNameLength>& name, std::int32_t form, std::int32_t access,
                         std::int32_t rec_len) {
  std::int32_t status = 0;
  Openan(unit, status, 8, name.view(), kOpenOld, form, access, rec_len, kCatalogueSlot);
  if (status != 0) {
    // Only reached when the open routine hands its failure back instead of ending.
    refuse("Fehler: File prg" + std::string(name.sub(5, 8)) + " nicht vorhanden",
           "       " + name.str());
  }
}

std::int32_t read_count(rt::Chars<kNameLength>& name) {
  open_catalogue_file(kCountUnit, name, kFormFormatted, kAccessSequential, 0);
  std::int32_t count = 0;
  const rt::Item items[] = {rt::item(count)};
  const rt::Status s = rt::read(kCountUnit, "(I5)", items);
  std::int32_t closed = 0;
  Closan(kCountUnit, closed);
  if (!s.ok()) {
    refuse("Fehler: Anzahl der Texte in File " + name.trimmed() + " nicht lesbar", "        " + s.message);
  }
  return count;
}

// Record n of the text file; a record past the end of the file is empty.
void read_text_record(std::int32_t n, std::vector<std::uint8_t>& record) {
  const rt::Status s = rt::read_record(kTextUnit, record, n);
  if (s.code == rt::IOS_PAST_END) {
    record.assign(kTextRecord, 0);
    return;
  }
  if (!s.ok()) rt::fatal("EXTVUX: " + s.message);
  record.resize(kTextRecord, 0);
}

void empty_pool() {
  txtvux.FILL = 0;
  txtvux.INDEX.fill(0);
}

}  // namespace

void Intxtn() {
  paracm.PRGTIT.blank();
  paracm.BUTT1 = " korrigieren ";
  paracm.BUTT2 = " \x81" "bergehen ";
  paracm.BUTT3 = " alle \x81" "bergehen  ";  // cut to the caption's 16 characters

  rt::Chars<kNameLength> name = file_name(".sqn");
  const std::int32_t count = read_count(name);
  if (count > txtvux.MAXTXT) {
    refuse("Fehler: Anzahl der Texte ueberschreitet die moegliche",
           "        Anzahl von " + std::to_string(txtvux.MAXTXT) + ": " + std::to_string(count));
  }
  txtvux.NTEXT = count;

  name = file_name(".rnn");
  std::int32_t closed = 0;
  Closan(kTextUnit, closed);
  open_catalogue_file(kTextUnit, name, kFormUnformatted, kAccessDirect, kTextRecord);
  empty_pool();

  // A text file shorter than the count: the missing texts read as empty, said once here.
  if (count > 0) {
    std::vector<std::uint8_t> last;
    if (rt::read_record(kTextUnit, last, count).code == rt::IOS_PAST_END) {
      std::fprintf(stderr, "Warnung: File %s enthaelt weniger als %d Texte\n", name.trimmed().c_str(),
                   static_cast<int>(count));
    }
  }
}

void ExtvuxA(std::int32_t n, rt::CharsRef text, std::int32_t& length) {
  // A number above the count is never looked up in the index: the index covers the count.
  if (n < 1 || n > txtvux.NTEXT) {
    if (text.size() > 0) text[0] = '\0';
    length = 0;
    return;
  }
  const std::size_t room = text.size();
  std::int32_t at = txtvux.INDEX(n);
  if (at == 0) {
    std::vector<std::uint8_t> record;
    read_text_record(n, record);
    const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
    std::memcpy(text.data(), bytes.data(), std::min(room, bytes.size()));
    const std::int32_t len = std::min(Strlen(bytes), kTextRecord);
    const std::int32_t capacity = std::clamp(txtvux.CAPAC, kMinCapacity, kPoolSize);
    // The pool is emptied whole when the text does not fit; it then always fits.
    if (txtvux.FILL + len + 1 >= capacity) empty_pool();
    txtvux.INDEX(n) = txtvux.FILL + 1;
    for (std::int32_t k = 0; k < len; ++k) txtvux.POOL(txtvux.FILL + 1 + k) = bytes[static_cast<std::size_t>(k)];
    txtvux.POOL(txtvux.FILL + 1 + len) = len < kTextRecord ? bytes[static_cast<std::size_t>(len)] : '\0';
    txtvux.FILL += len + 1;
    length = std::min<std::int32_t>(len, static_cast<std::int32_t>(room));
    return;
  }
  // From the pool: the characters up to the stored terminator, which is copied as well
  // when the text has room for it.
  for (std::int32_t k = 0; k < kScanLimit && at + k <= kPoolSize; ++k) {
    const char c = txtvux.POOL(at + k);
    if (static_cast<std::size_t>(k) < room) text[static_cast<std::size_t>(k)] = c;
    if (is_terminator(c)) {
      length = std::min<std::int32_t>(k, static_cast<std::int32_t>(room));
      return;
    }
  }
  std::fprintf(stderr, "EXTVUX\n");
  rt::stop(1);
}

void ExtvuxB(std::int32_t /*x*/, std::int32_t n, rt::CharsRef text, std::int32_t& length) { ExtvuxA(n, text, length); }

void drop_cached_text(std::int32_t n) {
  if (n >= 1 && n <= std::min<std::int32_t>(txtvux.MAXTXT, kIndexSize)) txtvux.INDEX(n) = 0;
}

std::int32_t Strlen(std::string_view text) {
  const std::size_t limit = std::min<std::size_t>(text.size(), kScanLimit);
  for (std::size_t i = 0; i < limit; ++i)
    if (is_terminator(text[i])) return static_cast<std::int32_t>(i);
  return kScanLimit;
}

void Inistr(rt::CharsRef text, std::int32_t n, char c) {
  const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), text.size());
  for (std::size_t i = 0; i < k; ++i) text[i] = c;
}

}  // namespace tes
