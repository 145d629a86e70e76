// The demo footings of the demo project W1: positions of the footing design (code F.107),
// each with its job as data file 18, written by the footing fixture tool's library from the
// job texts of data/demo.
#pragma once

#include <vector>

#include "demo_columns.h"
#include "installer.h"

namespace setup {

// A demo footing: its texts as the manager shows them (fitting their fields as a demo
// column's do) and its job text in data/demo.
struct DemoFooting {
  DemoColumnText text;
  const char* source;
};

// FUND1, FUND4, FUND2 and FUND3, in the order they are entered.
inline const std::vector<DemoFooting>& demo_footing_texts() {
  static const std::vector<DemoFooting> table = {
      {{"FUND1", "Einzelfundament 2,00 x 2,00 m", "Fundament bewehren",
        {"Einzelfundament 2,00 x 2,00 x 0,60 m unter einer Stütze 40/40 cm,",
         "Beton B 25, Betonstahl 500 S, ohne Anschlussbewehrung."}},
       "fund1.job"},
      {{"FUND4", "Einzelfundament, Auftrag Version 0", "Fundament bewehren",
        {"Das Fundament von FUND1 als Auftrag der Version 0: ohne zweiten",
         "Namen, Modellnamen, Rundstahlliste und Einstellungen."}},
       "fund4.job"},
      {{"FUND2", "Einzelfundament mit Anschlussbewehrung", "Fundament bewehren",
        {"Einzelfundament 2,00 x 2,00 x 0,80 m unter einer Stütze 30/30 cm,",
         "Anschlussbewehrung 8 Stäbe 16 mm mit 3 Bügeln 8 mm."}},
       "fund2.job"},
      {{"FUND3", "Blockfundament mit Köcher", "Fundament bewehren",
        {"Blockfundament 2,00 x 2,00 x 1,00 m mit Köcher 0,50 x 0,50 m,",
         "0,60 m tief, für eine Stütze 40/40 cm;", "Beton B 25, Betonstahl 500 S."}},
       "fund3.job"},
  };
  return table;
}

// Enters FUND1 (a single footing, job version 4), FUND4 (the same footing as a job of
// version 0), FUND2 (a single footing with starter bars) and FUND3 (a block footing with a
// pocket) unless the project's plan file holds them already.
void demo_footings(Installer& in);

}  // namespace setup
