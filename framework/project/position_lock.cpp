// The one mechanism that frees a calculation program's position lock on every end.
#include "framework/project/position_lock.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/project/pfadx.h"
#include "ostrel/boxes.h"
#include "ostrel/chain.h"
#include "ostrel/files.h"
#include "ostrel/locks.h"
#include "ostrel/user.h"
#include "rt/chars.h"
#include "rt/runtime.h"
#include "sys/error_text.h"

namespace tes {

namespace {

// Fixed at lock time, so that the release at the end needs no allocation and no
// formatting; the record's path is kept whatever its length.
std::string g_path;
std::string g_user;
std::string g_folder;
std::int32_t g_pos = 0;
volatile std::sig_atomic_t g_held = 0;
volatile std::sig_atomic_t g_keep = 0;
volatile std::sig_atomic_t g_chained = 0;
bool g_hook = false;

std::string release_failed_text(std::int32_t pos, const std::string& folder, int error) {
  return "Die Sperre der Position " + std::to_string(pos) + " kann nicht aufgehoben werden: " +
         ostrel::lock_record_file(pos, folder) + " (" + sys::error_text(error) + ").";
}

// Releases the remembered lock; 0 or the system's reason (the lock is then still held).
int release_now() {
  const int rc = ostrel::release_lock_record(g_path, g_user);
  if (rc == 0) g_held = 0;
  return rc;
}

void at_end() {
  if (g_held == 0 || g_keep != 0) return;
  // The program ends whatever happens here: a record that stays names a program that has
  // ended, and the next user takes it over.
  if (const int rc = release_now(); rc != 0)
    std::fprintf(stderr, "%s\n", release_failed_text(g_pos, g_folder, rc).c_str());
  g_held = 0;
  // The batch goes on with its next position.
  if (g_chained == 0) {
    g_chained = 1;
    ostrel::Run_Next_Program({"STAPEL"});
  }
}

void remember(std::int32_t pos, const std::string& folder, const std::string& user) {
  g_held = 0;
  g_path = ostrel::lock_record_path(pos, folder);
  g_user = user;
  g_folder = folder;
  g_pos = pos;
  g_keep = 0;
  g_held = 1;
  if (!g_hook) {
    g_hook = true;
    rt::add_exit_hook(at_end);
  }
}

}  // namespace

std::int32_t Lock_current_position(std::int32_t pos, std::string* why) {
  const std::string folder = path_text(2);
  auto say = [&](std::int32_t code, std::string text) {
    if (why != nullptr) *why = std::move(text);
    return code;
  };
  const std::string where = " im Projekt " + folder;
  if (ostrel::Is_Projekt_Schreibgeschuzt(folder + "PLANN" + '\0') != 0)
    return say(kLockWriteProtected,
               write_protected_text(folder, "die Position " + std::to_string(pos) + " kann nicht berechnet werden"));
  rt::Chars<50> user;
  ostrel::get_name(user);
  const ostrel::TakeResult r = ostrel::take_position_lock(pos, user.view(), folder);
  switch (r.kind) {
    case ostrel::TakeResult::Made:
    case ostrel::TakeResult::Mine:
      break;
    case ostrel::TakeResult::TakenOver:
      ostrel::box("Bemerkung", ostrel::takeover_notice(pos, r.holder), ostrel::BoxIcon::Information);
      break;
    case ostrel::TakeResult::Other:
      return say(1, ostrel::position_held_text(r.holder));
    case ostrel::TakeResult::Unreadable:
      return say(kLockUnreadable, "Die Sperre der Position " + std::to_string(pos) + where + " ist nicht lesbar: " +
                                      r.file + " (" +
                                      (r.error != 0 ? sys::error_text(r.error) : "kein g\x81ltiger Inhalt") +
                                      ").");
    case ostrel::TakeResult::Failed:
      return say(kLockFailed, ostrel::take_failed_text(pos, r));
  }
  remember(pos, folder, user.trimmed());
  return 0;
}

void Unlock_current_position(std::int32_t pos) {
  const std::string folder = path_text(2);
  if (const int rc = ostrel::unlock_position(pos, folder); rc != 0) {
    // The lock stays remembered: the end of the program tries again.
    ostrel::box("Fehler", release_failed_text(pos, folder, rc), ostrel::BoxIcon::Error);
    return;
  }
  // Only the lock this program holds is forgotten; the hand-over file of another position
  // (a chain to a linked position) leaves it in place.
  if (g_held != 0 && pos == g_pos && folder == g_folder) g_held = 0;
}

bool keep_position_lock() {
  if (g_held == 0) return true;
  if (const ostrel::TakeResult r = ostrel::keep_lock_record(g_pos, g_folder); !r.ok()) {
    ostrel::box("Fehler",
                "Die Sperre der Position " + std::to_string(g_pos) + " kann nicht an das n\x84" "chste Programm " +
                    "\x81" "bergeben werden: " + r.file + " (" + sys::error_text(r.error) + ").",
                ostrel::BoxIcon::Error);
    return false;
  }
  g_keep = 1;
  return true;
}

void release_position_lock() {
  if (g_held == 0) return;
  if (const int rc = release_now(); rc != 0)
    ostrel::box("Fehler", release_failed_text(g_pos, g_folder, rc), ostrel::BoxIcon::Error);
}

bool position_lock_held() { return g_held != 0; }

std::string write_protected_text(std::string_view folder, std::string_view consequence) {
  return "Das Projekt " + std::string(folder) + " ist schreibgesch\x81tzt: " + std::string(consequence) + ".";
}

void position_end_chained() { g_chained = 1; }

}  // namespace tes
