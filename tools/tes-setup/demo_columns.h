// The demo positions of the timber column program in the demo project W1: STUETZE1 to
// STUETZE4, each with its plan record, description, input record (data file 1) and link
// file (data file 16).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "installer.h"

namespace setup {

// The texts of a demo column as the manager shows them (UTF-8; installed in code page
// 850): each fits its field, the two texts of the plan record 50 characters, a line of
// the description 66, at most 25 lines.
struct DemoColumnText {
  const char* name;
  const char* desc1;
  const char* desc2;
  std::vector<const char*> description;
};

// STUETZE1 to STUETZE4, in the order they are entered.
inline const std::vector<DemoColumnText>& demo_column_texts() {
  static const char* const kCheck = "Holzstütze einteilig, Nachweis";
  static const std::vector<DemoColumnText> texts = {
      {"STUETZE1", "Rechteck 12/20 cm, mittiger Druck", kCheck,
       {"Stütze mit gegebenem Querschnitt 12/20 cm aus Nadelholz S 13,",
        "Länge 3,00 m, beidseitig gelenkig gelagert (Knicklängen 3,00 m),", "mittige Druckkraft 100 kN."}},
      {"STUETZE2", "Rechteck 12/20 cm, Druck und Biegung", kCheck,
       {"Stütze mit gegebenem Querschnitt 12/20 cm aus Nadelholz S 13,",
        "Länge 3,00 m, Druckkraft 50 kN mit Querkraft 5 kN und Moment",
        "5 kNm um die y-Achse; Kipplänge 3,00 m, Durchbiegung nachgewiesen."}},
      {"STUETZE3", "Querschnitt gesucht, mittiger Druck", "Holzstütze einteilig, Bemessung",
       {"Stütze aus Nadelholz S 13 ohne Abmessungen: der kleinste",
        "ausreichende Rechteckquerschnitt wird gesucht. Länge 3,00 m,",
        "Knicklängen 3,00 m, mittige Druckkraft 100 kN."}},
      {"STUETZE4", "Rundholz d = 20 cm, Auflast aus STUETZE1", kCheck,
       {"Rundholzstütze d = 20 cm aus Nadelholz S 13, Länge 2,90 m,",
        "Knicklängen 2,90 m um beide Achsen. Die Auflast ist aus den",
        "Ergebnissen der Position STUETZE1 übernommen (gespeicherter Wert);", "im Lastfall HZ wirkt zusätzlich Wind."}},
  };
  return texts;
}

// A link of the position's link table (table, row, component as the load pages address
// them), with what the load-transfer dialog left in it.
struct DemoLink {
  std::int32_t table, row, component;
  std::int32_t link;  // < 0: a stored value
  std::int32_t support, load, reaction;
  double factor, value;
  const char* source;  // the source position
};

// Writes a position's input record on an open unformatted unit; false when it failed.
using DemoRecordWriter = std::function<bool(int unit)>;

// A demo position of a timber program: its texts, its program code, its input record and
// its links.
struct DemoEntry {
  DemoColumnText text;
  const char* code;
  DemoRecordWriter write_record;
  std::vector<DemoLink> links;
  // The data file that holds the record (the timber input: 1), whether the position has a
  // link file (data file 16), and the plan record's data-file flags.
  std::int32_t record_file = 1;
  bool link_file = true;
  const char* flags = "10000000000000010000";
};

// Enters the positions that the demo project's plan file does not hold yet: plan record
// and description by the position installer, the input record (data file 1, or the entry's
// record file) by its writer and the link file (data file 16) by the link table's save. A position already in
// the plan file is left as it is, with all its files.
void enter_demo_positions(Installer& in, const std::vector<DemoEntry>& entries);

// Enters the demo columns STUETZE1 to STUETZE4.
void demo_columns(Installer& in);

}  // namespace setup
