// The demo positions of the timber column program in the demo project W1: STUETZE1 to
// STUETZE4, each with its plan record, description, input record (data file 1) and link
// file (data file 16).
#pragma once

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

// Enters the demo columns that the project's plan file does not hold yet. A position
// already in the plan file is left as it is, with all its files.
void demo_columns(Installer& in);

}  // namespace setup
