// aqvo1 run headless as a program of its own on a demo installation: started for one
// position (by its name) or through the manager; the version register; a pass that ends at
// the end item and saves the model as it was; the input listing; the demo positions left
// alone by a second installation.
#include <gtest/gtest.h>

#include <string>

#include "aqvo1_run.h"
#include "groundwater/model/gw_model_builder.h"

namespace {

using namespace aqvo1_e2e;

TEST_F(Aqvo1Run, TheDemoPositionsAreInstalled) {
  const std::string plan = read_file(project() / "PLANN");
  for (const char* name : {"GW-STAT", "GW-INST"}) {
    SCOPED_TRACE(name);
    const int pos = position_of(plan, name);
    ASSERT_GT(pos, 0);
    // The program code and the stored data file 1 only.
    const std::string record = plan.substr(static_cast<std::size_t>(pos - 1) * kPlanRecord, kPlanRecord);
    EXPECT_NE(record.find("F.111"), std::string::npos);
    EXPECT_EQ(record.substr(0, 20), "10000000000000000000");
    const std::string model = read_file(data_file(pos, 1));
    ASSERT_GT(model.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(model.front()), 0x4B);
    EXPECT_EQ(static_cast<unsigned char>(model.back()), 0x82);
    EXPECT_FALSE(fs::exists(data_file(pos, 16)));
  }
}

// A second installation finds both positions in the plan file and leaves them as they are.
TEST_F(Aqvo1Run, ASecondInstallationLeavesTheDemoPositionsAlone) {
  const std::string plan = read_file(project() / "PLANN");
  const int stat = position_of(plan, "GW-STAT"), inst = position_of(plan, "GW-INST");
  ASSERT_GT(stat, 0);
  ASSERT_GT(inst, 0);
  const std::string before[] = {read_file(data_file(stat, 0)), read_file(data_file(stat, 1)),
                                read_file(data_file(inst, 0)), read_file(data_file(inst, 1))};
  const std::string cmd = quoted(TES_SETUP_EXE) + " --home " + quoted(home_.string()) + " --demo --data " +
                          quoted(TES_DATA_DIR) + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string after = read_file(project() / "PLANN");
  for (int pos : {stat, inst}) {
    const std::size_t at = static_cast<std::size_t>(pos - 1) * kPlanRecord;
    EXPECT_EQ(after.substr(at, kPlanRecord), plan.substr(at, kPlanRecord)) << pos;
  }
  EXPECT_EQ(position_of(after, "GW-STAT"), stat);
  const std::string now[] = {read_file(data_file(stat, 0)), read_file(data_file(stat, 1)),
                             read_file(data_file(inst, 0)), read_file(data_file(inst, 1))};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(now[i], before[i]) << i;
}

// Started for GW-STAT and ended at the end item at once: the checks pass, and the model is
// written and saved as it was read, the program registers its version and ends with a blank next action.
TEST_F(Aqvo1Run, EndedAtTheEndItemTheStoredModelStaysAsItWas) {
  const int pos = position_of(read_file(project() / "PLANN"), "GW-STAT");
  ASSERT_GT(pos, 0);
  const std::string before = read_file(data_file(pos, 1));
  EXPECT_EQ(run("text 9\nkey Enter\n", "GW-STAT"), 0) << out();
  // The demo model passes every input check: no box, and the mesh of the check run is
  // generated without a message.
  EXPECT_EQ(boxes(), "Aktualisieren_TessaroKZManager\nSetForeground_TessaroKZManager\n") << out();
  EXPECT_EQ(read_file(data_file(pos, 1)), before) << out();
  EXPECT_EQ(read_file(p1w() / "arb1"), before) << out();
  // versv record 47 (program number 111 - 64): version 6.20 (its letter as the office
  // settings print it) and the date.
  const std::string versv = read_file(p1w() / "versv");
  ASSERT_GE(versv.size(), 47u * 15u);
  EXPECT_EQ(versv.substr(46 * 15, 4), "6.20");
  EXPECT_EQ(versv.substr(46 * 15 + 5, 10), " xx.xx.93 ");
  EXPECT_EQ(spawned().find("aqvo2"), std::string::npos) << spawned();
  EXPECT_EQ(spawned().find("Lexor32"), std::string::npos) << spawned();
}

// Cancelled in the menu: nothing is written or saved (the plan record keeps its numbers and
// texts; its in-use field is the position lock's business).
TEST_F(Aqvo1Run, CancelledInTheMenuNothingIsSaved) {
  const std::string plan = read_file(project() / "PLANN");
  const int pos = position_of(plan, "GW-STAT");
  const std::string before = read_file(data_file(pos, 1));
  EXPECT_EQ(run("key Esc\nanswer 2\n", "GW-STAT"), 0) << out();
  EXPECT_EQ(read_file(data_file(pos, 1)), before);
  const std::size_t at = static_cast<std::size_t>(pos - 1) * kPlanRecord;
  const std::string after = read_file(project() / "PLANN");
  EXPECT_EQ(after.substr(at, 95), plan.substr(at, 95));
  EXPECT_EQ(after.substr(at + 145, kPlanRecord - 145), plan.substr(at + 145, kPlanRecord - 145));
}

// F11 in the soil table saves through the save hook: ARB1 without the input checks (a
// storage value of 1.5 stays as it is, no check message) and the position with chapter 4
// and the flag 1 as plan values 14 and 15. The next edit locks items 5 to 9 until chapter
// 4 has run again.
TEST_F(Aqvo1Run, F11InTheSoilTableSavesTheChapterAndTheNextEditResumesThere) {
  const int pos = position_of(read_file(project() / "PLANN"), "GW-STAT");
  ASSERT_GT(pos, 0);
  const std::size_t at = static_cast<std::size_t>(pos - 1) * kPlanRecord;
  tes::GwModelBuilder b;
  std::string error;
  ASSERT_TRUE(b.parse_text(read_file(fs::path(TES_DATA_DIR) / "demo" / "gw-stat.gwm"), error)) << error;
  b.model().LS(2) = 1.5f;
  ASSERT_TRUE(b.write_arb1(data_file(pos, 1).string()).ok());
  const std::string model = read_file(data_file(pos, 1));

  // Chapter 4, F11 in its first field, then cancelled; the temporary save offered after
  // the cancelled edit is declined.
  EXPECT_EQ(run("text 4\nkey Enter\nkey F11\nkey Esc\nanswer 2\n", "GW-STAT"), 0) << out();
  EXPECT_EQ(read_file(project() / "PLANN").substr(at + 85, 10), "    4    1") << out();
  EXPECT_EQ(read_file(data_file(pos, 1)), model) << out();
  EXPECT_EQ(read_file(p1w() / "arb1"), model) << out();
  EXPECT_EQ(boxes().find("Winer"), std::string::npos) << "no check message\n" << out();

  // The next edit: 9 and 5 are refused (the menu stays), 4 opens the soil table.
  EXPECT_EQ(run("text 9\nkey Enter\nkey Backspace\ntext 5\nkey Enter\nkey Backspace\nshot menu\n"
                "text 4\nkey Enter\nshot soil\nkey Esc\nanswer 2\n",
                "GW-STAT"),
            0)
      << out();
  const std::string menu = read_file(root_ / "shots" / "menu.txt");
  EXPECT_NE(menu.find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos) << menu;
  const std::string soil = read_file(root_ / "shots" / "soil.txt");
  EXPECT_EQ(soil.find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos) << soil;
  EXPECT_EQ(read_file(project() / "PLANN").substr(at + 85, 10), "    4    1") << out();
  EXPECT_EQ(read_file(data_file(pos, 1)), model) << out();
}

// The temporary save that the manager offers after a cancelled chapter goes through the
// same hook.
TEST_F(Aqvo1Run, TheOfferedTemporarySaveRecordsTheChapter) {
  const int pos = position_of(read_file(project() / "PLANN"), "GW-STAT");
  ASSERT_GT(pos, 0);
  const std::size_t at = static_cast<std::size_t>(pos - 1) * kPlanRecord;
  const std::string model = read_file(data_file(pos, 1));
  EXPECT_EQ(run("text 4\nkey Enter\nkey Esc\nanswer 1\n", "GW-STAT"), 0) << out();
  EXPECT_NE(boxes().find("dialog"), std::string::npos) << out();
  EXPECT_EQ(read_file(project() / "PLANN").substr(at + 85, 10), "    4    1") << out();
  EXPECT_EQ(read_file(data_file(pos, 1)), model) << out();
}

// The one argument names the position by its first 16 characters.
TEST_F(Aqvo1Run, TheArgumentIsCutToSixteenCharacters) {
  run("key Enter\nkey Enter\n", "GRUNDWASSER-POSITION");
  const std::string shown = boxes();
  EXPECT_NE(shown.find("GRUNDWASSER-POSI POSITION NICHT VORHANDEN"), std::string::npos) << out();
  EXPECT_EQ(shown.find("GRUNDWASSER-POSIT"), std::string::npos) << out();
}

// Two arguments do not name a position: the position manager comes up.
TEST_F(Aqvo1Run, TwoArgumentsStartThePositionManager) {
  EXPECT_EQ(run("shot manager\nkey Esc\n", "GW-STAT GW-INST"), 0) << out();
  const std::string screen = read_file(root_ / "shots" / "manager.txt");
  EXPECT_NE(screen.find("Positionsverwaltung"), std::string::npos) << screen;
  EXPECT_EQ(boxes().find("NICHT VORHANDEN"), std::string::npos) << out();
  EXPECT_FALSE(fs::exists(p1w() / "arb1")) << "no position was loaded";
}

// A stored model that claims 51 boreholes is refused when it is read: the run-time error
// box names ARB1, the item and its value, the program ends with status 1 and nothing
// stored changes.
TEST_F(Aqvo1Run, AnOutOfRangeModelEndsTheRunWithABoxNamingARB1) {
  const int pos = position_of(read_file(project() / "PLANN"), "GW-STAT");
  ASSERT_GT(pos, 0);
  tes::GwModelBuilder b;
  std::string error;
  ASSERT_TRUE(b.parse_text(read_file(fs::path(TES_DATA_DIR) / "demo" / "gw-stat.gwm"), error)) << error;
  tes::GwDamage damage;
  damage.sets = {{"NB", "51"}};
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(b.arb1_bytes(damage, bytes, error)) << error;
  p1test::write_file(data_file(pos, 1), std::string(bytes.begin(), bytes.end()));
  const std::string plan = read_file(project() / "PLANN");
  const std::string model = read_file(data_file(pos, 1));
  EXPECT_EQ(run("key Enter\nkey Enter\n", "GW-STAT"), 1) << out();
  EXPECT_NE(out().find("ARB1"), std::string::npos) << out();
  EXPECT_NE(out().find("NB = 51"), std::string::npos) << out();
  EXPECT_EQ(read_file(data_file(pos, 1)), model);
  const std::size_t at = static_cast<std::size_t>(pos - 1) * kPlanRecord;
  EXPECT_EQ(read_file(project() / "PLANN").substr(at, 95), plan.substr(at, 95));
}

// A new position whose input is cancelled in the menu is not stored.
TEST_F(Aqvo1Run, ANewPositionCancelledInTheMenuIsNotStored) {
  std::string keys = "key 1\nkey Enter\ntext GW9\nkey Enter\nkey Enter\n";
  for (int i = 0; i < 26; ++i) keys += "key Enter\n";  // the description and its end field
  keys += "shot menu\nkey Esc\nkey Esc\n";
  EXPECT_EQ(run(keys, ""), 0) << out();
  const std::string menu = read_file(root_ / "shots" / "menu.txt");
  EXPECT_NE(menu.find("DIREKTANSPRUNG DER EINGABEZIELE"), std::string::npos) << menu << out();
  EXPECT_EQ(position_of(read_file(project() / "PLANN"), "GW9"), 0) << out();
  EXPECT_FALSE(fs::exists(data_file(8, 1))) << out();
}

// The manager's compute action on GW-STAT: the batch list names the position and the
// program code, the hand-over file returns to aqvo1, the work file is the stored model, and
// the computation program is started.
TEST_F(Aqvo1Run, TheComputeActionHandsThePositionToTheComputation) {
  const int pos = position_of(read_file(project() / "PLANN"), "GW-STAT");
  ASSERT_GT(pos, 0);
  // Menu entry 3, the name, the batch kind (Alt+1), the end key.
  EXPECT_EQ(run("text 3\nkey Enter\ntext GW-STAT\nkey Enter\nkey Alt+1\nkey Enter\n", ""), 0) << out();
  const std::string list = read_file(p1w() / "STAP");
  EXPECT_EQ(list.substr(0, 21), "GW-STAT         F.111") << out();
  const std::vector<std::string> arbi = p1test::crlf_lines(read_file(p1w() / "arbi"));
  ASSERT_GE(arbi.size(), 19u) << out();
  EXPECT_EQ(arbi[18].substr(0, 9), "aqvo1.EXE");
  EXPECT_EQ(read_file(p1w() / "arb1"), read_file(data_file(pos, 1)));
  // One start, with the program's name as its only argument.
  EXPECT_EQ(spawned(), "aqvo2\n") << out();
}

// The print run: the input listing in data file 3 with the position header, then the viewer.
TEST_F(Aqvo1Run, APrintRunListsTheModelAndStartsTheViewer) {
  start_state(5);
  const int pos = position_of(read_file(project() / "PLANN"), "GW-STAT");
  const std::string model = read_file(data_file(pos, 1));
  EXPECT_EQ(run("key Enter\nkey Enter\nkey Enter\n", "GW-STAT"), 0) << out();
  EXPECT_NE(spawned().find("Lexor32"), std::string::npos) << spawned() << out();
  const std::string listing = read_file(data_file(pos, 3));
  EXPECT_NE(listing.find("POSITIONSBESCHREIBUNG"), std::string::npos) << listing;
  EXPECT_NE(listing.find("GW-STAT"), std::string::npos) << listing;
  // The listing body: the layers are listed by name.
  EXPECT_NE(listing.find("Kies"), std::string::npos) << listing;
  EXPECT_EQ(read_file(data_file(pos, 1)), model);
}

}  // namespace
