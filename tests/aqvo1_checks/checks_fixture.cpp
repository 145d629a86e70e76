/*
 * Puts a model parsed from text into the global aqvocm, runs Contrl on it with queued answers and
 * turns the recorded boxes into short strings. The doubles log each chapter opening together with
 * the box count. A test sets its faults and hooks after start(), which replaces the model and
 * clears the hooks.
 */
#include "checks_fixture.h"

#include "catalogue_source.h"
#include "groundwater/model/gw_model_builder.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/catalogue.h"
#include "rt/fpenv.h"

namespace aqvo1_checks {

const char* const kValidModel =
    "BOREHOLE \"B1\" -10 -10 2 0 0 10\n"
    "BOREHOLE \"B2\" 110 -10 2 0 0 10\n"
    "BOREHOLE \"B3\" 110 70 2 0 0 10\n"
    "BOREHOLE \"B4\" -10 70 2 0 0 10\n"
    "LAYER \"Sand\" 10 0.2\n"
    "TRIANGLE 1 2 3\n"
    "TRIANGLE 1 3 4\n";

void ChecksTest::SetUp() {
  MeshTest::SetUp();
  std::string error;
  ASSERT_TRUE(mkcat::build_catalogue(TES_SOURCE_DIR "/data/catalogue/aqvo.txt", program_.string(), error)) << error;
  tes::Intxtn();
  start();
}

void ChecksTest::TearDown() {
  // The doubles capture this fixture, so they are taken out before it is destroyed.
  tes::set_check_chapters({});
  MeshTest::TearDown();
}

void ChecksTest::start(const char* model_text) {
  fresh();
  tes::GwModelBuilder b;
  std::string error;
  ASSERT_TRUE(b.parse_text(model_text, error)) << error;
  const auto colours = tes::aqvocm.PLTCOL;  // the program's plot colours, set by fresh()
  // This overwrites the whole global model, colours included, hence the copy taken before and
  // restored after.
  tes::aqvocm = b.model();
  tes::aqvocm.PLTCOL = colours;
  tes::paracm.NAV = 0;
  tes::paracm.MSGANS = 0;
  opened.clear();
  on_open.clear();
  any = nullptr;
  auto chapter = [this](const std::string& name) {
    return [this, name] {
      opened.push_back(name + "@" + std::to_string(boxes->calls().size()));
      // Set before the hooks run, so that a hook can still override it with kNavCancel.
      tes::paracm.NAV = tes::kNavAccepted;
      if (auto it = on_open.find(name); it != on_open.end()) it->second();
      if (any) any();
    };
  };
  tes::set_check_chapters({chapter("Bezsch"), chapter("Profil"), chapter("Drnetz"), chapter("Kennwt"),
                           chapter("Konele"), chapter("Fixgwh"), chapter("Aqvo31")});
}

void ChecksTest::run(std::initializer_list<std::int32_t> answers) {
  for (std::int32_t a : answers) boxes->answer(a);
  rt::enable_fp_traps();  // a division by zero or an invalid operation ends the test
  tes::Contrl();
  rt::disable_fp_traps();
}

std::vector<std::string> ChecksTest::shown() const {
  std::vector<std::string> out;
  for (const tes::BoxCall& c : boxes->calls()) {
    std::string s = std::to_string(c.first) + "-" + std::to_string(c.last);
    // Winern with texts 25 to 26 and number 2 gives "25-26/2".
    if (c.routine == tes::BoxRoutine::Winern) s += "/" + std::to_string(c.value);
    if (!c.check_face) s += "!";
    out.push_back(s);
  }
  return out;
}

}  // namespace aqvo1_checks
