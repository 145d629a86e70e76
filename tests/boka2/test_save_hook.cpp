// The design program's save hook on the temporary-save command (F11, event 20113) while a
// field waits for input: the position is saved with the save word 1, which the save writes
// into the plan record as the temporary save, and the word is 0 again afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../masks/masks_fixture.h"
#include "foundation/boka2/boka2.h"
#include "framework/project/arbi.h"
#include "framework/project/plan.h"
#include "framework/screen/fields.h"
#include "framework/screen/manager.h"
#include "incl/COMZUS.h"
#include "incl/allgpf.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "p1_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kPos = 27;

using p1test::set_path;

class SaveHook : public masks_test::MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    saved_paths_ = tes::allgpf;
    fs::create_directories(project());
    for (int k = 1; k <= 10; ++k) set_path(k, "");
    set_path(1, "\\TESSARO\\P1W\\");
    set_path(2, "C:\\TESSARO\\W1\\D1\\");
    set_path(4, "\\TESSARO\\P1W\\");
    set_path(6, "C:\\TESSARO\\P1W\\");
    // Plan record 27 of the footing, the hand-over file naming it, its job as work file.
    tes::commal.plan_pages = 2;
    tes::commal.prog_codes = {rt::Chars<5>("F.107"), rt::Chars<5>(), rt::Chars<5>(), rt::Chars<5>(), rt::Chars<5>()};
    tes::tes_mqw.user_name = "holzbau";
    std::string plan(40 * 400, ' ');
    plan.replace((kPos - 1) * 400 + 345, 5, "FUND1");
    plan.replace((kPos - 1) * 400 + 361, 5, "F.107");
    write_file(project() / "PLANN", plan);
    tes::plannf();
    write_file(program_ / "arbi", "");
    tes::ArbiRecord a;
    a.name = "FUND1";
    a.pos_number = kPos;
    a.code = "F.107";
    a.flags = "10000000000000000000";
    a.prog_index = 1;
    a.folder = "C:\\TESSARO\\W1\\D1\\";
    a.folder_len = 17;
    ASSERT_EQ(tes::Plsir(7, a, 0), 0);
    tes::compos.pos_number = kPos;
    write_file(program_ / "arb1", "main");
    write_file(program_ / "arb18", "job");
    tes::comzus.zus_count = 1;
    tes::comzus.zus_files[0] = 18;
    tes::comzus.zus_flag = 0;
    tes::commal.prog_state = tes::kStateLoadPosition;
    tes::tes_mqw.temp_save = 0;
  }
  void TearDown() override {
    tes::set_save_hook({});
    tes::set_field_hooks({});
    tes::tes_mqw.chapter = 0;
    tes::allgpf = saved_paths_;
    MaskTest::TearDown();
  }
  fs::path project() const { return home_ / "drives/c/TESSARO/W1/D1"; }
  std::string plan_record() const { return read_file(project() / "PLANN").substr((kPos - 1) * 400, 400); }

  tes::Allgpf saved_paths_;
};

TEST_F(SaveHook, TheTemporarySaveCommandSavesWithTheSaveWordUp) {
  tes::set_save_hook(tes::Ippa);
  tes::tes_mqw.chapter = 2;
  // F11 while a number field waits: the frame's temporary-save event reaches the hook.
  script("key F11\nkey Escape\n");
  std::int32_t code = 0;
  float value = 1.0f;
  tes::Numein(10, 10, 2, "I2", 1.0f, 1.0f, code, 2, value, 1.0f, 99.0f);
  // Plan values 14 and 15: the page reached and the temporary save, which the save writes
  // only while the save word is 1.
  EXPECT_EQ(plan_record().substr(85, 10), "    2    1");
  EXPECT_EQ(read_file(project() / "dat0027.018"), "job");
  EXPECT_EQ(read_file(project() / "dat0027.001"), "main");
  EXPECT_EQ(tes::tes_mqw.temp_save, 0);
  EXPECT_EQ(script_left(), 0u);
}

}  // namespace
