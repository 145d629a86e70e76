// The demo positions of the groundwater program; see demo_groundwater.h.
#include "demo_groundwater.h"

#include <memory>
#include <string>
#include <vector>

#include "demo_columns.h"
#include "groundwater/model/gw_model.h"
#include "groundwater/model/gw_model_builder.h"
#include "incl/aqvocm.h"
#include "sys/io.h"

namespace setup {

namespace {

struct DemoModel {
  DemoColumnText text;
  const char* source;  // in data/demo
};

const std::vector<DemoModel>& demo_models() {
  static const std::vector<DemoModel> models = {
      {{"GW-STAT", "Grundwasser stationär, Brunnen", "Grundwasserbewegung, stationär",
        {"Stationäre Grundwasserströmung in zwei Schichten (Sand über Kies)",
         "zwischen zwei Festpotentiallinien, mit einem Entnahmebrunnen,",
         "zwei Beobachtungspunkten und einem Schnitt."}},
       "gw-stat.gwm"},
      {{"GW-INST", "Grundwasser instationär, Brunnen", "Grundwasserbewegung, instationär",
        {"Das Grundwassermodell von GW-STAT zeitabhängig gerechnet: Endzeit",
         "1 Stunde, fünf quadratisch wachsende Ausgabezeiten."}},
       "gw-inst.gwm"},
  };
  return models;
}

}  // namespace

void demo_groundwater(Installer& in) {
  std::vector<DemoEntry> entries;
  for (const DemoModel& d : demo_models()) {
    const std::string path = (in.data() / "demo" / d.source).string();
    std::string text, error;
    if (const int rc = sys::read_file(path, text); rc != 0) {
      in.fail("cannot read " + sys::path_error_text(path, rc));
      return;
    }
    auto builder = std::make_shared<tes::GwModelBuilder>();
    if (!builder->parse_text(text, error)) {
      in.fail(path + ": " + error);
      return;
    }
    DemoEntry e{d.text, "F.111", [builder](int unit) {
                  // Datout writes the model block as the programs hold it.
                  tes::aqvocm = builder->model();
                  tes::aqvocm.UARB1 = unit;
                  std::int32_t u = unit, check = 1;
                  return tes::Datout(u, check).ok();
                },
                {}};
    e.link_file = false;
    e.flags = "10000000000000000000";
    entries.push_back(std::move(e));
  }
  enter_demo_positions(in, entries);
}

}  // namespace setup
