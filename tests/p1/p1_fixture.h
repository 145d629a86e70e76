// A small installation in a temporary folder: drive C with the program folder P1W and one
// project W1\D1, the path table in the shared blocks, the working folder in P1W.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/project/arbi.h"
#include "framework/project/plan.h"
#include "incl/allgpf.h"
#include "ostrel/messages.h"
#include "ostrel/notify.h"
#include "sys/io.h"
#include "sys/process.h"

namespace p1test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& p, std::string_view bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A word for the shell: in single quotes, with each single quote written as '\''.
inline std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

inline void set_path(int k, std::string_view p) {
  tes::allgpf.path[static_cast<std::size_t>(k - 1)] = p;
  tes::allgpf.path_len[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(p.size());
}

class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    char tmpl[] = "/tmp/p1test.XXXXXX";
    home_ = mkdtemp(tmpl);
    setenv("TESSARO_HOME", home_.c_str(), 1);
    unsetenv("TES_OSTREL_LOG");
    fs::create_directories(p1w());
    fs::create_directories(project());
    write_file(project() / "PLANN", "");
    fs::current_path(p1w());
    for (int k = 1; k <= 10; ++k) set_path(k, "");
    set_path(1, "\\TESSARO\\P1W\\");
    set_path(2, "C:\\TESSARO\\W1\\D1\\");
    set_path(4, "\\TESSARO\\P1W\\");
    set_path(6, "\\tessaro\\p1w\\");
    ostrel::clear_notifications();
    // The program folder: stand-ins that are recorded, never started.
    fs::create_directories(bin());
    for (const char* prog : {"STAPEL", "Lexor32", "KZMAN", "BOKA3", "ZLT1_2"}) {
      write_file(bin() / prog, "#!/bin/sh\nexit 0\n");
      fs::permissions(bin() / prog, fs::perms::owner_all);
    }
    sys::set_program_folder(bin().string());
    sys::set_spawn_recorder([this](const std::vector<std::string>& argv) { spawned.push_back(argv); });
  }
  void TearDown() override {
    sys::set_spawn_recorder({});
    sys::set_program_folder("");
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::permissions(home_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(home_, ec);
  }
  fs::path drive(char d = 'c') const { return home_ / "drives" / std::string(1, d); }
  fs::path p1w() const { return drive() / "TESSARO" / "P1W"; }
  fs::path project() const { return drive() / "TESSARO" / "W1" / "D1"; }

  fs::path bin() const { return home_ / "bin"; }

  std::vector<std::vector<std::string>> spawned;  // recorded starts of this process
  fs::path home_;
  fs::path old_cwd_;
};

// The fields of a plan record as the record reader gives them, from unit 3.
struct PlanRead : tes::PlanRecord {
  void read(std::int32_t r) { tes::PlanRecord::read(r, 3); }
};

// Lines of a CR LF text file, without their line ends.
inline std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t e = text.find("\r\n", at);
    if (e == std::string::npos) {
      out.push_back(text.substr(at));
      break;
    }
    out.push_back(text.substr(at, e - at));
    at = e + 2;
  }
  return out;
}

// Lines of a text with LF or CR LF line ends, without their line ends.
inline std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// stapcom as the last program left it: every number line 9, the texts named by line.
inline std::string stapcom_text() {
  std::string t;
  for (int line = 1; line <= 43; ++line) {
    if (line >= 31 && line <= 33) t += "  1.500";
    else if (line >= 34 && line <= 39) t += "TEXT" + std::to_string(line);
    else t += "9";
    t += "\r\n";
  }
  return t;
}

// The hand-over record of position 27 "POS1" (F.086) of the project W1\D1.
inline tes::ArbiRecord pos27_handover() {
  tes::ArbiRecord a;
  a.name = "POS1";
  a.pos_number = 27;
  a.code = "F.086";
  a.folder = "C:\\TESSARO\\W1\\D1\\";
  a.folder_len = 17;
  return a;
}

// The outcome of a case run in a child process: the text the case wrote (empty when the
// program ended inside it), the boxes it showed and its exit status.
struct ChildRun {
  std::string result;
  std::string boxes;
  int exit_code = -1;
  bool ended() const { return result.empty(); }
};

// Runs `body` under the fault `rule` in a child process, so that an end of the program
// inside it (an open routine's failure path) ends only the child. `body` returns the text
// that describes its outcome; `scratch` is a folder for the child's files.
inline ChildRun run_faulted(const fs::path& scratch, const sys::FaultRule& rule,
                            const std::function<std::string()>& body) {
  const fs::path result = scratch / "result", boxes = scratch / "boxes";
  fs::remove(result);
  fs::remove(boxes);
  ChildRun out;
  EXPECT_EXIT(
      {
        ostrel::set_message_presenter([boxes](std::string_view, std::string_view text, ostrel::BoxIcon) {
          std::ofstream(boxes, std::ios::app) << text << "\n";
        });
        std::string said;
        {
          sys::FaultScope fault({rule});
          said = body();
        }
        std::ofstream(result) << said;
        std::_Exit(0);
      },
      [&out](int st) {
        out.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return WIFEXITED(st);
      },
      "");
  out.result = fs::exists(result) ? read_file(result) : std::string();
  out.boxes = fs::exists(boxes) ? read_file(boxes) : std::string();
  return out;
}

}  // namespace p1test
