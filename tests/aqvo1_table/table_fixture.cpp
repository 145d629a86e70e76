/*
 * Builds the catalogue and font files under program_, resets the global model and starts the box
 * recorder before each test, then checks afterwards that the key script was played out. The
 * helpers turn recorded boxes, screen text and values into strings for the tests.
 */
#include "table_fixture.h"

#include "catalogue_source.h"
#include "font_source.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/catalogue.h"

namespace table_test {

void TableTest::SetUp() {
  PageTest::SetUp();
  std::string error;
  ASSERT_TRUE(mkcat::build_catalogue(CATALOGUE_SOURCE, program_.string(), error)) << error;
  tes::Intxtn();
  // The stroke font of the installation, so that the graphics window opens without a message.
  mkfont::FontTables font;
  ASSERT_TRUE(mkfont::compile(read_file(FONT_SOURCE), FONT_SOURCE, font, error)) << error;
  const auto bytes = mkfont::font_file(font);
  write_file(program_ / "ZGRA.DAT", std::string(bytes.begin(), bytes.end()));
  // The model is global and outlives a test, so it is emptied first; flags and boreholes are set
  // after Aqvini so its values cannot replace them.
  tes::aqvocm = tes::Aqvocm{};
  tes::Aqvini();
  for (long i = 1; i <= 100; ++i) {
    tes::aqvocm.VISIT(i) = 1;
    tes::paracm.SCRMARK(i) = tes::kFreeSlot;
  }
  // Four boreholes around the plan (0..100, 0..60).
  tes::Aqvocm& m = tes::aqvocm;
  m.NB = 4;
  const float xs[4] = {0, 100, 100, 0}, ys[4] = {0, 0, 60, 60};
  for (int b = 1; b <= 4; ++b) {
    m.BX(b) = xs[b - 1];
    m.BY(b) = ys[b - 1];
  }
  boxes_ = new tes::BoxRecorder;
}

void TableTest::TearDown() {
  EXPECT_EQ(script_left(), 0u) << "the chapter left script commands unplayed";
  // Still null if an ASSERT ended SetUp early, which makes the delete a no-op.
  delete boxes_;
  boxes_ = nullptr;
  PageTest::TearDown();
}

std::vector<std::string> TableTest::messages() const {
  std::vector<std::string> out;
  for (const tes::BoxCall& c : boxes_->calls()) out.push_back(std::to_string(c.first) + "-" + std::to_string(c.last));
  return out;
}

std::string TableTest::click_on(const std::string& text) {
  for (int r = 1; r <= 25; ++r) {
    const std::size_t at = row_utf8(r).find(text);
    if (at == std::string::npos) continue;
    // Columns count from 1: " LOE " found at offset 10 covers columns 11 to 15 and gives 10 + 1 +
    // 5 / 2 = 13.
    return "click " + std::to_string(static_cast<int>(at) + 1 + static_cast<int>(text.size()) / 2) + " " +
           std::to_string(r) + "\n";
  }
  ADD_FAILURE() << "\"" << text << "\" is not on the screen";
  return "";
}

std::string TableTest::row(const std::vector<std::string>& values) {
  std::string s;
  for (const std::string& v : values) s += enter(v);
  return s;
}

}  // namespace table_test
