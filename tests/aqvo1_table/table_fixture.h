// The table chapters on a screen with the real text catalogue: a new model (every visit
// flag 1), message boxes recorded instead of shown, and small helpers that write key
// scripts for the table rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../legacy_page/ref_chapter.h"
#include "legacy/boxes.h"

namespace table_test {

class TableTest : public page_test::PageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The text ranges of the recorded boxes, as "first-last".
  std::vector<std::string> messages() const;

  // Script pieces: a value typed and taken, a field passed over, the status line's end
  // field confirmed.
  static std::string enter(const std::string& value) { return "text " + value + "\nkey Enter\n"; }
  static std::string take() { return "key Enter\n"; }
  static std::string pass() { return "key Down\n"; }
  static std::string up() { return "key Up\n"; }
  static std::string leave() { return "key PgDn\nkey Enter\n"; }
  static std::string cancel() { return "key Esc\n"; }
  static std::string back() { return "key PgUp\n"; }
  // A click on the middle of the first place where text stands on the screen (UTF-8).
  static std::string click_on(const std::string& text);
  // Several values, each typed and taken.
  static std::string row(const std::vector<std::string>& values);

  tes::BoxRecorder* boxes_ = nullptr;
};

}  // namespace table_test
