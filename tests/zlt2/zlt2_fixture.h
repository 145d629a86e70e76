// The screen with the mask system, the multi-part program's mask files and the installed
// grade file in the working folder (as installed: code page 850), the position's work
// folder (path slot 4) and the record cleared.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "incl/arb1_zlt2.h"
#include "masks_fixture.h"

namespace zlt2_test {

// The five captions of mask 1 of the input mask file, as the fixture's file has them.
inline constexpr const char* kCaptionSource[5] = {"Lösch", "Einfüg.", "Zusatzl. HZ", "Verformung prüfen (H)",
                                                  "Verformung prüfen (HZ)"};

class Zlt2Test : public masks_test::MaskTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path arb1() const { return program_ / "ARB1"; }
  // The record's data bytes.
  static std::string bytes_of(const tes::Arb1Zlt2& rec);
  // Writes the record (Zlt2_s) into the work file ARB1, or reads it (Zlt2_l); the status.
  static std::int32_t write_arb1();
  static std::int32_t read_arb1();
};

}  // namespace zlt2_test
