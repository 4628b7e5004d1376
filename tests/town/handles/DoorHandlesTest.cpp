/*
 * Exercises the door, kitchen window and jukebox handlers of town 2, from the commands a story or
 * a town load sends to the names that are played and stored. A test prepares the owned skin, the
 * stored list or the children under the slot's anchor, sends one command, and reads Stored, Played
 * or Children. Played is read from the call trace, so the trace is cleared just before the step
 * being measured. A door's state comes from the name of a child under its anchor and its skin
 * number from the cosplay data, so the two are set separately.
 */
#include <gtest/gtest.h>

#include "characters/CharacterViewLogic.h"

#include "story/VxStoryManager.h"
#include "town/handles/DoorHandles.h"
#include "town/handles/HandlesTest.h"

namespace yelvo::test {
namespace {

class DoorHandlesTest : public HandlesTest {
 protected:
  // The loop ends only because DestroyImmediate detaches the child at once; a destroy deferred to
  // the end of the frame would leave the count unchanged and loop forever.
  void ClearAnchor(int slot) {
    while (Anchor(slot)->childCount() > 0) engine::DestroyImmediate(Anchor(slot)->GetChild(0));
  }
  void SetUp() override {
    HandlesTest::SetUp();
    // The parts the tests expect to see placed get their layouts here, after the base set-up and
    // before any Build.
    for (const char* key : {"r2_door_2_on", "r2_door_2_off", "r2_door_3_top"}) Layout(key, Look(key, false));
  }
};

TEST_F(DoorHandlesTest, StateSuffixComesFromTheFirstChildNamedAfterTheTheme) {
  Build(2);
  struct Case {
    std::vector<std::string> children;
    const char* suffix;
  };
  // The first child whose name begins with the theme decides, and its last part is the state: "x"
  // is skipped, so r2_door_2_half wins over the later r2_door_2_on. No match, or a name with
  // nothing after the last underscore, falls back to "_on".
  const Case cases[] = {
      {{}, "_on"},
      {{"CosplayPosImage"}, "_on"},
      {{"r2_door_2_off"}, "_off"},
      {{"x", "r2_door_2_half", "r2_door_2_on"}, "_half"},
      {{"r2_door_2_"}, "_on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    // The rows share one anchor, and a child left from the row before would come first and decide
    // the answer.
    ClearAnchor(2101);
    for (const std::string& n : c.children) AddChild(2101, n);
    EXPECT_EQ(TownSlotSpecialHandle::ExecuteHandleRetT(2101), c.suffix);
  }
}

// A door a story left in another state shows and stores its "_on" static skin at the next town load.
TEST_F(DoorHandlesTest, TownLoadPutsTheDoorBackOn) {
  Build(2);
  SetStored(2101, 2, {Pair("r2_door_2_off", SlotAtionCmd::Slot_CosplayStatic)});
  Orv::CallTrace::Clear();
  Slots().InitSlotBySlotID(2101);
  // Only the state is replaced; the skin number 2 from the stored key is kept.
  EXPECT_EQ(Stored(2101), std::vector<std::string>{"r2_door_2_on@10000"});
  // Exactly one child may remain, otherwise the old look would stay visible under the new one.
  EXPECT_EQ(Children(2101), std::vector<std::string>{"r2_door_2_on"});

  // Already on: nothing is played again.
  Orv::CallTrace::Clear();
  TownSlotSpecialHandle::ExcuteHandle(2101, SpecialHandleType::Create);
  EXPECT_TRUE(Played(2101).empty());
}

TEST_F(DoorHandlesTest, DuringAStoryStoredPairsFollowTheDoorsState) {
  Build(2);
  // The three pairs cover a key that disagrees with the door's state, one that already agrees, and
  // an empty key that has no state to change.
  const std::vector<TownSlotPair> stored = {Pair("r2_door_2_on", SlotAtionCmd::Slot_CosplayStatic),
                                            Pair("r2_door_2_off", SlotAtionCmd::Slot_Build),
                                            Pair("", SlotAtionCmd::Slot_OverAnim)};
  SetStored(2101, 2, stored);
  // This child is what puts the door in the "_off" state; the stored list alone does not.
  AddChild(2101, "r2_door_2_off");
  TownSlotSpecialHandle::ExcuteHandle(2101, SpecialHandleType::Create, HandleArgs{0});
  EXPECT_EQ(Stored(2101), (std::vector<std::string>{"r2_door_2_on@10000", "r2_door_2_off@9998", "@20002"}))
      << "nothing changes outside a story";

  // The same create now rewrites the first key from r2_door_2_on to r2_door_2_off. The command
  // numbers and the empty key stay as they were.
  VxStoryManager::Instance().isStorying = true;
  TownSlotSpecialHandle::ExcuteHandle(2101, SpecialHandleType::Create, SlotAtionCmd::Area_UnLock);
  EXPECT_EQ(Stored(2101), (std::vector<std::string>{"r2_door_2_off@10000", "r2_door_2_off@9998", "@20002"}));
  // The story flag is shared by the whole process and would change how doors behave in later
  // tests.
  VxStoryManager::Instance().isStorying = false;
}

TEST_F(DoorHandlesTest, AStoryDeleteRenamesThePartForTheCurrentSkin) {
  Build(2);
  struct Case {
    const char* param;
    int skin;  // 0: the door owns no skin
    const char* removed;
  };
  // A name of four parts keeps only its last one, behind the theme and the owned skin: a_b_c_top
  // with skin 3 becomes r2_door_3_top. A name of two parts is taken as it is, and without an owned
  // skin nothing is renamed.
  const Case cases[] = {
      {"door_top", 3, "door_top"},
      {"r2_door_1_top", 3, "r2_door_3_top"},
      {"a_b_c_top", 3, "r2_door_3_top"},
      {"r2_door_1_top", 0, "r2_door_1_top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    // Ownership outlives a row, so it is set or removed explicitly each time.
    if (c.skin > 0)
      Own(2101, c.skin);
    else
      Unown(2101);
    Orv::CallTrace::Clear();
    Slots().SlotBuildOrDelete(2101, SlotAtionCmd::Slot_Delete, c.param, {});
    EXPECT_EQ(Played(2101), std::vector<std::string>{std::string(c.removed) + "@9997"});
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotSpecialHandle.ExcuteHandle(2101,0,").back(),
              "TownSlotSpecialHandle.ExcuteHandle(2101,0," + std::string(c.removed) + ")")
        << "the create is made with the answered name";
  }
}

TEST_F(DoorHandlesTest, AStoryBuildTakesTheRevealedSkinsNumber) {
  Build(2);
  struct Case {
    const char* text;
    int skin;
    bool revealed;
    SlotAtionCmd cmd;
    const char* played;  // "" for nothing
  };
  // The first number in the text, with its minus sign if it has one, is replaced by the skin
  // wherever it occurs. d2_2x with skin 5 becomes d5_5x and a-3b-3 with skin 4 becomes a4b4, but
  // in d12_1 only the 12 changes. Text without a number, or a skin not yet revealed, plays
  // unchanged, and a delete plays nothing here.
  const Case cases[] = {
      {"d2_2x", 5, true, SlotAtionCmd::Slot_Build, "d5_5x"},
      {"d2_2x", 5, false, SlotAtionCmd::Slot_Build, "d2_2x"},
      {"plain", 5, true, SlotAtionCmd::Slot_Build, "plain"},
      {"a-3b-3", 4, true, SlotAtionCmd::Slot_Build, "a4b4"},
      {"d12_1", 7, true, SlotAtionCmd::Slot_Build, "d7_1"},
      {"d2_2x", 5, true, SlotAtionCmd::Slot_Delete, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Own(2101, c.skin);
    // Saved after Own so that the row's revealed flag is the one in force.
    Skins().SaveCosplaySlot(2101, c.skin, c.revealed);
    Orv::CallTrace::Clear();
    TownSlotSpecialHandle::ExcuteHandle(2101, SpecialHandleType::Create, c.text, "", c.cmd);
    EXPECT_EQ(Played(2101), *c.played ? std::vector<std::string>{std::string(c.played) + "@9998"} : std::vector<std::string>{});
  }
}

TEST_F(DoorHandlesTest, TheDoorsSkinForTheCharacterViews) {
  Build(2);
  Unown(2101);
  // The type of the first argument picks the type of the answer. An int gives an int, and std::get
  // would throw if the handler answered with text.
  auto skin = [] { return std::get<int>(TownSlotSpecialHandle::ExecuteHandleRetT(2101, HandleKind::Int, {0, 0})); };
  EXPECT_EQ(skin(), 0);
  Own(2101, 3);
  EXPECT_EQ(skin(), 3);
  // The same question with a string as first argument returns the skin as text.
  EXPECT_EQ(std::get<std::string>(TownSlotSpecialHandle::ExecuteHandleRetT(2101, HandleKind::Int, {std::string(), 0})), "3");
}

// A story's door prop plays the character of the door's current look ("门<skin>" of door slot 1001).
TEST_F(DoorHandlesTest, StoryDoorCharactersFollowTheDoorsSkin) {
  // This replaces the slot list of town 1, so that 1001 has the door logic; it has to be written
  // before Build reads the tables.
  StoryTable("TownSlotList1", R"({"id":1001,"themePre":"r1_door_","aiAreaID":101,"specialLogic":10,"slotType":10})");
  // Doors are props (chaType 2).
  StoryTable("CharacterList", R"({"id":89,"chaName":"海岛爱丽丝"},{"id":300,"chaName":"门","chaType":2},)"
                              R"({"id":301,"chaName":"门0","chaType":2},{"id":303,"chaName":"门3","chaType":2})");
  Build(2);
  struct Case {
    const char* name;
    int skin;  // -1: the door is still locked
    int asked, played;
  };
  // The look is found by name, the prop's own name followed by the skin: 300 with skin 3 finds id
  // 303. A locked door counts as skin 0 and finds 301, while skin 7 has no row and leaves 300. Ids
  // that are no door ignore the skin.
  const Case cases[] = {
    {"a locked door plays its bare look", -1, 300, 301},
    {"skin 3", 3, 300, 303},
    {"a look the table has no character for keeps the prop", 7, 300, 300},
    {"not a door", 3, 89, 89},
    {"the heroine's old id", 3, 2, 89},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.skin < 0)
      Unown(1001);
    else
      Own(1001, c.skin);
    EXPECT_EQ(CharacterViewLogic::DynChangeCha(c.asked), c.played);
  }
}

TEST_F(DoorHandlesTest, KitchenAndHallDoorsOpenTheirPartsOncePerProcess) {
  StoryTable("TownMap", R"({"id":1,"areaID":0,"defalutUnLock":true,"cameraMoveRect":"0;0;32.7;22","maxCameraScale":0.8},)"
                        R"({"id":1,"areaID":1,"aiAreaID":101},{"id":1,"areaID":2,"aiAreaID":102},)"
                        R"({"id":1,"areaID":3,"aiAreaID":103},{"id":1,"areaID":4,"aiAreaID":104},)"
                        R"({"id":2,"areaID":0,"defalutUnLock":true,"cameraMoveRect":"0;0;32.7;22","maxCameraScale":0.8},)"
                        R"({"id":2,"areaID":1,"aiAreaID":201,"defalutUnLock":true},{"id":2,"areaID":2,"aiAreaID":202})");
  Build(2);
  VxStoryManager::Instance().curTaskID = 31;
  auto opened = [] {
    std::vector<std::string> out;
    for (const auto& [name, area] : *Town().GetMapPartsByTownID(2)) out.push_back(name);
    return out;
  };
  // Town 2 already has open parts after the build, so the later counts are measured against this
  // list.
  const std::vector<std::string> before = opened();
  Slots().SlotBuildOrDelete(2104, SlotAtionCmd::Slot_Delete, "slot_kitchen_door_0", {});
  // The flag is set during the command itself, one frame before the parts appear, so a second door
  // cannot open them again in between.
  EXPECT_TRUE(SpecialHandleKitchenDoor::isCreateHall());
  EXPECT_EQ(opened(), before) << "the parts open on the next frame";
  Step(1);
  const std::vector<std::string> afterHall = opened();
  EXPECT_EQ(afterHall.size(), before.size() + 2) << "the hall and the lobby";
  EXPECT_EQ(Town().GetSlotVOById(2104)->buildTaskId, 31);
  EXPECT_EQ(Town().GetSlotVOById(2104)->slotAtionCmd, SlotAtionCmd::Slot_Delete);
  EXPECT_EQ(Stored(2104), std::vector<std::string>{"r2_hd_1@9997"}) << "the over-animation played, the removal is kept";

  // A second hall door opens nothing more, but still stamps and plays its opening.
  Town().GetSlotVOById(2104)->buildTaskId = 0;
  Slots().SlotBuildOrDelete(2104, SlotAtionCmd::Slot_Delete, "slot_kitchen_door_0", {});
  Step(2);
  EXPECT_EQ(opened(), afterHall);
  EXPECT_EQ(Town().GetSlotVOById(2104)->buildTaskId, 31);

  Slots().SlotBuildOrDelete(2103, SlotAtionCmd::Slot_Delete, "slot_openar_men_0", {});
  EXPECT_EQ(opened(), afterHall);
  // One frame is enough here too, as the kitchen part is also opened on the frame after the
  // command.
  Step(1);
  EXPECT_EQ(opened().size(), afterHall.size() + 1) << "the kitchen";
}

TEST_F(DoorHandlesTest, TheKitchenWindowTogglesOverTwoCommands) {
  Build(2);
  int ends = 0;
  // The first command opens the window: the animated look is stored as 10001 and the status
  // becomes "Open".
  Slots().PlaySlotAnimByType(2105, SlotAtionCmd::Slot_OverAnim, [&] { ++ends; });
  EXPECT_EQ(Stored(2105), std::vector<std::string>{"r2_win_0_0@10001"});
  EXPECT_EQ(Town().GetKitchenWindowStatus(), "Open");
  // The same command closes it again, because the window was open: the static look is stored and
  // the status is emptied. Both lists are written before any time passes.
  Slots().PlaySlotAnimByType(2105, SlotAtionCmd::Slot_OverAnim, [&] { ++ends; });
  EXPECT_EQ(Stored(2105), std::vector<std::string>{"r2_win_0@10000"});
  EXPECT_EQ(Town().GetKitchenWindowStatus(), "");
  // The end calls wait for the animations, so they are counted only after half a second.
  Step(5, 0.1f);
  EXPECT_EQ(ends, 2) << "the caller's end call follows each play";
}

TEST_F(DoorHandlesTest, TheJukeboxStoresAnimatedSkinAnimationAndStaticSkin) {
  Build(2);
  SetStored(2106, 0, {Pair("r2_juke_1", SlotAtionCmd::Slot_Build)});
  // Id 0 means no skin, so there is no new name to build and the stored pair is replayed
  // unchanged.
  Town().GetSlotVOById(2106)->curCosplayId = 0;
  Orv::CallTrace::Clear();
  Slots().PlaySlotAnimByType(2106, SlotAtionCmd::Slot_OverAnim, {});
  EXPECT_EQ(Stored(2106), std::vector<std::string>{"r2_juke_1@9998"}) << "without a skin the stored list plays";
  EXPECT_EQ(Played(2106), std::vector<std::string>{"r2_juke_1@9998"});

  // With skin 2 three pairs are made: the animated skin r2_juke_2_2, the over-animation, and the
  // static skin r2_juke_2.
  Town().GetSlotVOById(2106)->curCosplayId = 2;
  Orv::CallTrace::Clear();
  Slots().PlaySlotAnimByType(2106, SlotAtionCmd::Slot_OverAnim, {});
  Step(5, 0.1f);
  // A pair is noted once the pairs after it have played, so the notes come last to first.
  EXPECT_EQ(Played(2106), (std::vector<std::string>{"r2_juke_2@10000", "@20002", "r2_juke_2_2@10001"}));
  // Keeping only the static pair means that a later load shows the finished look without playing
  // the animation again.
  EXPECT_EQ(Stored(2106), std::vector<std::string>{"r2_juke_2@10000"}) << "the completed list keeps its last pair";
}

}  // namespace
}  // namespace yelvo::test
