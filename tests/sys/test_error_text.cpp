// The system's error texts and the last resort of the tools for an error nobody handled.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "sys/error_text.h"

namespace {

std::error_code err(int e) { return {e, std::generic_category()}; }

TEST(ErrorText, FileSystemErrorsNameTheirPathsAndTheReasonInWords) {
  const struct {
    std::function<void()> raise;
    std::string text;
  } cases[] = {
      {[] { throw std::filesystem::filesystem_error("mkdir", "/a/b", err(ENAMETOOLONG)); }, "/a/b: Dateiname zu lang"},
      {[] { throw std::filesystem::filesystem_error("copy", "/a", "/b", err(ENOSPC)); }, "/a: /b: Datentr\x84ger voll"},
      {[] { throw std::filesystem::filesystem_error("rename", err(EACCES)); }, "Zugriff verweigert"},
      {[] { throw std::system_error(err(EROFS)); }, "Datentr\x84ger schreibgesch\x81tzt"},
      {[] { throw std::bad_alloc(); }, "Nicht genug Arbeitsspeicher"},
      {[] { throw std::runtime_error("Ende"); }, "Ende"},
      // A path in UTF-8 is shown in the system's code page.
      {[] { throw std::filesystem::filesystem_error("open", "/St\xC3\xBCtze", err(ENOENT)); },
       "/St\x81tze: Datei nicht gefunden"},
  };
  for (const auto& c : cases) {
    try {
      c.raise();
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::exception& e) {
      EXPECT_EQ(sys::exception_text(e), c.text);
    }
  }
  EXPECT_EQ(sys::error_text(9999), "Betriebssystemfehler 9999");
}

TEST(RunTool, AnErrorLeavingTheBodyGivesStatusOneAndAMessage) {
  EXPECT_EQ(sys::run_tool("t", [] { return 7; }), 7);
  testing::internal::CaptureStderr();
  const int status = sys::run_tool("tes-x", []() -> int {
    throw std::filesystem::filesystem_error("mkdir", "/x", err(ENOTDIR));
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(said, "tes-x: /x: Ordner nicht gefunden\n");
}

}  // namespace
