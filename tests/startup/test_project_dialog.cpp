// The project dialog and the project list, driven through the window library's script
// interface of the open dialog, from F12 to the reloaded plan buffer.
#include "startup_fixture.h"

#include <functional>
#include <vector>

#include "framework/project/prjdlg.h"
#include "framework/project/prjrld.h"
#include "framework/screen/winmod.h"
#include "window/window_state.h"

namespace startup_test {
namespace {

class ProjectDialog : public Installed {
 protected:
  void SetUp() override {
    Installed::SetUp();
    if (HasFatalFailure()) return;
    // Drive D holds projects in W5 and W12 only.
    for (int n : {5, 12}) {
      const fs::path w = drive('d') / "TESSARO" / ("W" + std::to_string(n));
      write_file(w / "D1" / "PLANN", std::string(static_cast<std::size_t>(n) * 400, static_cast<char>('A' + n)));
      write_file(w / "$.NAM", n == 5 ? "Projekt F\x81nf\r\n" : "Projekt Zw\x94lf\r\n");
    }
    start("F.111", "6.20a");
    tes::SetProjectChangeLock(0);
  }

  // Runs the steps one per timer tick while a dialog is open; each step may open the next
  // dialog, whose loop then runs the following steps.
  void script(std::vector<std::function<void(qw::detail::ModalBase&)>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    qw::set_idle_hook([this] {
      if (next_ >= steps_.size()) return;
      qw::detail::ModalBase* m = qw::detail::state().modal;
      ASSERT_NE(m, nullptr);
      const std::size_t i = next_++;
      qw::post_message(qw::Message{qw::child_window(), qw::WM_TIMER, tes::kClockTimer, 0});
      steps_[i](*m);
    });
    qw::post_message(qw::Message{qw::child_window(), qw::WM_TIMER, tes::kClockTimer, 0});
  }

  // Presses F12 and waits for the event it completes.
  void press_f12(std::int32_t& scan, std::int32_t& kind) {
    // The key goes ahead of the tick that starts the script.
    std::vector<qw::Message> waiting;
    qw::Message w;
    while (qw::peek_message(w, true)) waiting.push_back(w);
    qw::post_message(qw::Message{qw::child_window(), qw::WM_KEYDOWN, qw::VK_F12, qw::key_lparam(0x58, 0)});
    for (const qw::Message& m : waiting) qw::post_message(m);
    std::int32_t character = 0;
    rt::Chars<80> exchange;
    tes::PumpWinMessages(scan, character, kind, exchange.ref());
  }

  static void ok(bool r, const std::string& error) { EXPECT_TRUE(r) << error; }

  std::vector<std::function<void(qw::detail::ModalBase&)>> steps_;
  std::size_t next_ = 0;
};

TEST_F(ProjectDialog, DrivesAreListedOnceAndNamesMapToTheirFolders) {
  const std::vector<char> drives = tes::project_drives();
  EXPECT_EQ(drives, (std::vector<char>{'C', 'D'}));
  const std::vector<tes::NamedProject> d = tes::named_projects('D');
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].number, 5);
  EXPECT_EQ(d[0].name.view().substr(0, 12), "Projekt F\x81nf");
  EXPECT_EQ(d[1].number, 12);
  EXPECT_EQ(d[1].name.view().substr(0, 13), "Projekt Zw\x94lf");
  EXPECT_EQ(tes::Drvtst('D'), 1);
  EXPECT_EQ(tes::Drvtst('Q'), 0);
}

TEST_F(ProjectDialog, ChoosingAProjectMakesItCurrentAndReloadsThePlan) {
  ASSERT_EQ(tes::Plnget(2), 0);
  ASSERT_EQ(tes::tes_pos.plan_records, 200);
  std::string error;
  script({
      [&](qw::detail::ModalBase& m) { ok(m.click(3, error), error); },  // the project list
      [&](qw::detail::ModalBase& m) { ok(m.pick(1010, 0, "D:", error), error); },
      [&](qw::detail::ModalBase& m) { ok(m.pick(1011, 0, "Projekt Zw\xf6lf", error), error); },
      [&](qw::detail::ModalBase& m) { ok(m.answer("OK", error), error); },  // list
      [&](qw::detail::ModalBase& m) { ok(m.answer("OK", error), error); },  // dialog
  });
  std::int32_t scan = 0, kind = 0;
  press_f12(scan, kind);
  EXPECT_EQ(next_, 5u);
  EXPECT_EQ(kind, tes::kEvProject);
  EXPECT_EQ(scan, 27);
  EXPECT_EQ(tes::project_choice().number, 12);

  const std::string rechnen = read_file(p1w() / "RECHNEN");
  ASSERT_GE(rechnen.size(), 280u);
  EXPECT_EQ(rechnen.substr(260, 2), std::string("\x12\x00", 2));
  EXPECT_EQ(rechnen.substr(262, 18), "D:\\TESSARO\\W12\\D1\\");
  const std::string nampr = read_file(p1w() / "nampr.txt");
  EXPECT_EQ(nampr.substr(0, 20), "D:\\TESSARO\\W12\\D1\\\r\n");

  EXPECT_EQ(tes::Prjrld(), 0);
  EXPECT_EQ(tes::allgpf.path[1], "D:\\TESSARO\\W12\\D1\\");
  EXPECT_EQ(tes::tes_pos.plan_loaded, 1);
  EXPECT_EQ(tes::tes_pos.plan_records, 200);  // 12 records of the file, 10 plans held
  EXPECT_EQ(tes::tes_pos.plan_size, 12 * 400);
  ASSERT_GE(tes::tes_pos.plan_buf.size(), 12u * 400u);
  EXPECT_EQ(tes::tes_pos.plan_buf[0], 'A' + 12);
  EXPECT_EQ(tes::tes_pos.plan_buf[12 * 400 - 1], 'A' + 12);
}

TEST_F(ProjectDialog, CancelAndTheSameProjectChangeNothing) {
  const std::string rechnen = read_file(p1w() / "RECHNEN");
  std::string error;
  script({[&](qw::detail::ModalBase& m) { ok(m.answer("Cancel", error), error); }});
  tes::FrameWndProc(qw::Message{qw::frame_window(), qw::WM_COMMAND, 119, 0});
  EXPECT_EQ(next_, 1u);

  // OK without a change: the current project stays, no event.
  script({[&](qw::detail::ModalBase& m) { ok(m.answer("OK", error), error); }});
  tes::post_event(0, 0, 0, 0);
  tes::FrameWndProc(qw::Message{qw::frame_window(), qw::WM_COMMAND, 119, 0});
  EXPECT_EQ(next_, 1u);
  EXPECT_EQ(read_file(p1w() / "RECHNEN"), rechnen);
  EXPECT_EQ(tes::project_choice().number, 1);
  EXPECT_EQ(tes::project_choice().drive, "C:");
}

TEST_F(ProjectDialog, TheLockDisablesTheListAndRefusesTheChange) {
  tes::SetProjectChangeLock(1);
  const std::string rechnen = read_file(p1w() / "RECHNEN");
  std::string error;
  script({[&](qw::detail::ModalBase& m) {
            EXPECT_FALSE(m.click(3, error));  // button 3 is disabled
          },
          [&](qw::detail::ModalBase& m) { ok(m.answer("OK", error), error); }});
  tes::FrameWndProc(qw::Message{qw::frame_window(), qw::WM_COMMAND, 119, 0});
  EXPECT_EQ(next_, 2u);
  EXPECT_EQ(read_file(p1w() / "RECHNEN"), rechnen);
}

TEST_F(ProjectDialog, AfterTheListEnterConfirmsTheDialog) {
  // Whether the list was confirmed or cancelled, OK is the default button again and has
  // the focus: Enter ends the dialog with 1 instead of opening the list once more.
  for (const char* list_answer : {"OK", "Cancel"}) {
    std::string error;
    script({
        [&](qw::detail::ModalBase& m) { ok(m.click(3, error), error); },
        [&](qw::detail::ModalBase& m) { ok(m.answer(list_answer, error), error); },
        [&](qw::detail::ModalBase&) {
          // Enter goes ahead of the tick that runs the next step.
          std::vector<qw::Message> waiting;
          qw::Message w;
          while (qw::peek_message(w, true)) waiting.push_back(w);
          qw::post_message(qw::Message{qw::child_window(), qw::WM_CHAR, 13, qw::key_lparam(0x1C, 0)});
          for (const qw::Message& m : waiting) qw::post_message(m);
        },
        // Reached only when Enter opened the list again: both are cancelled.
        [&](qw::detail::ModalBase& m) { ok(m.answer("Cancel", error), error); },
        [&](qw::detail::ModalBase& m) { ok(m.answer("Cancel", error), error); },
    });
    const qw::Handle lib = tes::winmod::state().res_lib;
    EXPECT_EQ(qw::dialog_box(lib, 113, tes::winmod::state().frame, tes::Prjdlg), 1) << list_answer;
    EXPECT_EQ(next_, 3u) << list_answer;
    qw::set_idle_hook({});
  }
}

TEST_F(ProjectDialog, OkInTheListWithoutAProjectKeepsTheProject) {
  // Drive E holds a project folder whose name file is missing: listed, but with no names.
  write_file(drive('e') / "TESSARO" / "W2" / "D1" / "PLANN", "");
  const std::string rechnen = read_file(p1w() / "RECHNEN");
  std::string error;
  script({
      [&](qw::detail::ModalBase& m) { ok(m.click(3, error), error); },
      [&](qw::detail::ModalBase& m) { ok(m.pick(1010, 0, "E:", error), error); },
      [&](qw::detail::ModalBase& m) { ok(m.answer("OK", error), error); },  // list: nothing chosen
      [&](qw::detail::ModalBase& m) { ok(m.answer("OK", error), error); },
  });
  tes::FrameWndProc(qw::Message{qw::frame_window(), qw::WM_COMMAND, 119, 0});
  EXPECT_EQ(next_, 4u);
  EXPECT_EQ(read_file(p1w() / "RECHNEN"), rechnen);
}

}  // namespace
}  // namespace startup_test
