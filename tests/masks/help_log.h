// A backend hook for tests of input pages: passes everything to the script's hooks and
// notes the help number of every beep. A page message beeps once with its number set, so
// the log is the list of messages shown.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "incl/mpull.h"
#include "window/window_state.h"

namespace masks_test {

class HelpLogHooks : public qw::detail::BackendHooks {
 public:
  HelpLogHooks(std::unique_ptr<qw::detail::BackendHooks> inner, std::vector<int>& log)
      : inner_(std::move(inner)), log_(log) {}
  qw::Backend kind() const override { return inner_->kind(); }
  void window_changed() override { inner_->window_changed(); }
  bool clipboard_set(const std::string& utf8) override { return inner_->clipboard_set(utf8); }
  bool clipboard_get(std::string& utf8) override { return inner_->clipboard_get(utf8); }
  int screen_height() override { return inner_->screen_height(); }
  void beep() override {
    log_.push_back(tes::mpull.help_no);
    inner_->beep();
  }
  void sleep_ms(long ms) override { inner_->sleep_ms(ms); }
  bool feed() override { return inner_->feed(); }
  std::unique_ptr<qw::detail::BackendHooks> release() { return std::move(inner_); }

 private:
  std::unique_ptr<qw::detail::BackendHooks> inner_;
  std::vector<int>& log_;
};

// Puts a HelpLogHooks over the window's hooks for its lifetime.
class HelpLog {
 public:
  explicit HelpLog(std::vector<int>& log) {
    auto& hooks = qw::detail::state().hooks;
    auto wrapper = std::make_unique<HelpLogHooks>(std::move(hooks), log);
    wrapper_ = wrapper.get();
    hooks = std::move(wrapper);
  }
  ~HelpLog() { qw::detail::state().hooks = wrapper_->release(); }
  HelpLog(const HelpLog&) = delete;
  HelpLog& operator=(const HelpLog&) = delete;

 private:
  HelpLogHooks* wrapper_ = nullptr;
};

}  // namespace masks_test
