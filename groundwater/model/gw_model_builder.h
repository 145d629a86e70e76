// The fixture writer of groundwater models: a model in the text form of docs/gw-model.md,
// written to ARB1 through Datout (check flag 1) and read back through Datinp, and damaged
// ARB1 files for the reader's tests (cut files, items set to any value).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "groundwater/model/gw_model.h"

namespace tes {

// Damage to a written file. A cut file ends without the end byte unless end_byte is set.
struct GwDamage {
  int cut_after = 0;    // keep groups 1..cut_after only (0: no cut)
  int cut_in_22 = -1;   // keep groups 1..21 and this many records of group 22 (-1: no cut)
  bool end_byte = false;
  std::vector<std::pair<std::string, std::string>> sets;  // item name, value ("NB", "51")
};

class GwModelBuilder {
 public:
  // A new model: Aqvini's values and the chapters' new-input defaults.
  GwModelBuilder();
  GwModelBuilder(const GwModelBuilder& o);
  GwModelBuilder& operator=(const GwModelBuilder& o);

  Aqvocm& model() { return *m_; }
  const Aqvocm& model() const { return *m_; }

  // Reads the text form on top of the new model. false with "line N: why" on an error.
  bool parse_text(std::string_view text, std::string& error);
  // The text form of the model, every group written out.
  std::string text() const;

  // Writes the model to ARB1 at host_path through Datout with check flag 1 (the raised
  // boundaries stay in the model, as in the programs).
  rt::Status write_arb1(const std::string& host_path);
  // Reads ARB1 at host_path through Datinp. A damaged file ends the program (exit 1).
  rt::Status read_arb1(const std::string& host_path);

  // The ARB1 bytes of the model, with the damage applied. false with a reason when an item
  // to set does not exist or its value cannot be read.
  bool arb1_bytes(const GwDamage& damage, std::vector<std::uint8_t>& out, std::string& error);

 private:
  std::unique_ptr<Aqvocm> m_;
};

}  // namespace tes
