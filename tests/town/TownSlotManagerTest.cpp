/*
 * Drives the slot manager on a loaded town and checks three results: the children under a slot's
 * anchor, the slot's record in memory and the JSON saved for it in the player prefs. Tests put
 * pairs of key and action code on a slot, play one pair or the slot's whole list, and step time so
 * that clips can finish and the chain can move on. End calls are counted or logged in order, which
 * shows whether they run and also when. The steps inside a test share one anchor and one record,
 * so each builds on the state left by the step before.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownMapTest.h"

namespace yelvo::test {
namespace {

class TownSlotManagerTest : public TownMapTest {
 protected:
  engine::GameObject* Anchor(int slot) { return Slots().GetSlotTransformBySlotID(slot); }
  // Lists names in child order, so expectations on it also check where a new object lands. The
  // anchor is dereferenced directly: call this only for a slot that has one, after the town is
  // loaded or built.
  std::vector<std::string> Children(int slot) {
    std::vector<std::string> out;
    for (const auto& c : Anchor(slot)->children()) out.push_back(c->name());
    return out;
  }
  static TownSlotPair Pair(const std::string& key, SlotAtionCmd cmd) { return TownSlotPair{key, "", cmd}; }
  // Reads the prefs, not the record in memory, so it shows only what was really saved. The JSON
  // library keeps object keys sorted and dumps without spaces, which is why the expected strings
  // run actionCmd, key, value whatever order the pair was written in.
  std::string SavedCmds(int slot) {
    return nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(slot)))["cmdData"].dump();
  }
};

TEST_F(TownSlotManagerTest, KeysAreComposedPerCode) {
  LoadTown();
  struct Case {
    SlotAtionCmd cmd;
    std::optional<std::string> state;
    const char* key;
  };
  // For slot 2001 and skin 3 the static key is r2_cafe_ plus 3, and a state is appended as it
  // stands, giving r2_cafe_3_on. The anim key repeats the skin number, r2_cafe_3_3. The delayed
  // build puts scaffold in place of the number and drops the state. The build clip has a fixed
  // key, and the last two codes have none.
  const Case cases[] = {
      {SlotAtionCmd::Slot_CosplayStatic, std::nullopt, "r2_cafe_3"}, {SlotAtionCmd::Slot_CosplayStatic, "_on", "r2_cafe_3_on"},
      {SlotAtionCmd::Slot_Build, std::nullopt, "r2_cafe_3"},         {SlotAtionCmd::Slot_Delete, "_x", "r2_cafe_3_x"},
      {SlotAtionCmd::Slot_DelayBuild, "_on", "r2_cafe_scaffold"},    {SlotAtionCmd::Slot_CosplayAnim, "", "r2_cafe_3_3"},
      {SlotAtionCmd::Slot_CosplayAnim, "_on", "r2_cafe_3_3_on"},     {SlotAtionCmd::Slot_BuildAnim, std::nullopt, "fx_build"},
      {SlotAtionCmd::Slot_OverAnim, std::nullopt, ""},               {SlotAtionCmd::Slot_CenterAnim, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cmd));
    const TownSlotPair p = Slots().CreateSlotCmdPair(2001, 3, c.cmd, c.state);
    EXPECT_EQ(p.key, c.key);
    EXPECT_EQ(p.actionCmd, c.cmd);
    EXPECT_TRUE(p.value.empty());
  }
}

TEST_F(TownSlotManagerTest, PlayingAPair) {
  Build(2);
  int ends = 0;
  auto end = [&] { ++ends; };
  EXPECT_EQ(Children(2001), std::vector<std::string>{"Plot"}) << "an unbuilt slot shows its plot";
  // A skin replaces the content, but the skin button survives.
  engine::GameObject::Create("CosplayPosImage", &Anchor(2001)->transform());
  EXPECT_TRUE(Slots().PlaySlotCmdPair(2001, Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic), end));
  EXPECT_EQ(Children(2001), (std::vector<std::string>{"CosplayPosImage", "r2_cafe_1"}));
  EXPECT_EQ(PolygonTouchMrg::Instance().slotObjs.back().second.Get()->name(), "r2_cafe_1") << "registered for touch";
  // Unlike the static code, a build adds its object beside what is already there, so r2_cafe_1
  // stays.
  Slots().PlaySlotCmdPair(2001, Pair("r2_cafe_2", SlotAtionCmd::Slot_Build), end);
  EXPECT_EQ(Children(2001), (std::vector<std::string>{"CosplayPosImage", "r2_cafe_1", "r2_cafe_2"}));
  Slots().PlaySlotCmdPair(2001, Pair("r2_cafe_1", SlotAtionCmd::Slot_Delete), end);
  EXPECT_EQ(Children(2001), (std::vector<std::string>{"CosplayPosImage", "r2_cafe_2"}));
  // A delete with an unknown key is not a no-op: it takes r2_cafe_2 away as well, and again spares
  // the skin button.
  Slots().PlaySlotCmdPair(2001, Pair("not_there", SlotAtionCmd::Slot_Delete), end);
  EXPECT_EQ(Children(2001), std::vector<std::string>{"CosplayPosImage"}) << "no such child: the anchor is cleared";
  {
    ExpectErrors quiet;
    const size_t registered = PolygonTouchMrg::Instance().slotObjs.size();
    EXPECT_TRUE(Slots().PlaySlotCmdPair(2001, Pair("no_template", SlotAtionCmd::Slot_CosplayStatic), end));
    EXPECT_EQ(PolygonTouchMrg::Instance().slotObjs.size(), registered) << "nothing to register";
  }
  // The five are the static play, the build, both deletes and the missing template.
  EXPECT_EQ(ends, 5) << "a missing template still counts as played";
  {
    ExpectErrors quiet;
    EXPECT_FALSE(Slots().PlaySlotCmdPair(4242, Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic), end));
    EXPECT_FALSE(Slots().PlaySlotCmdPair(2001, Pair("", SlotAtionCmd::None), end));
  }
  EXPECT_EQ(ends, 5) << "no anchor or an unplayable code: no end call";
}

TEST_F(TownSlotManagerTest, AnimationCodes) {
  Build(2);
  int ends = 0;
  auto end = [&] { ++ends; };
  // No clip anywhere: the end call at once.
  EXPECT_TRUE(Slots().PlaySlotCmdPair(2001, Pair("", SlotAtionCmd::Slot_BuildAnim), end));
  EXPECT_EQ(ends, 1);
  // A switched-off anchor has no animation to play, even with the clip under it.
  Slots().PlaySlotCmdPair(2001, Pair("r2_cafe_1_1", SlotAtionCmd::Slot_CosplayAnim), {});
  Anchor(2001)->SetActive(false);
  Slots().PlaySlotCmdPair(2001, Pair("", SlotAtionCmd::Slot_BuildAnim), end);
  // Counted before any step: with the anchor off, the end call comes at once instead of waiting
  // for the clip.
  EXPECT_EQ(ends, 2);
  Anchor(2001)->SetActive(true);
  // With the clip: the end call after the clip's length (0.5 s, unscaled).
  Slots().PlaySlotCmdPair(2001, Pair("", SlotAtionCmd::Slot_BuildAnim), end);
  EXPECT_EQ(ends, 2);
  // Four steps of 0.1 s reach 0.4 s, short of the clip's 0.5 s; the three after them reach 0.7 s.
  // Staying clear of 0.5 on both sides keeps rounding from deciding the result.
  Step(4, 0.1f);
  EXPECT_EQ(ends, 2);
  Step(3, 0.1f);
  EXPECT_EQ(ends, 3);
}

TEST_F(TownSlotManagerTest, PlayingTheWholeList) {
  Build(2);
  int ends = 0;
  // The order matters. The first pair puts down the object that carries the clip, the second plays
  // that clip, and the third replaces the object with the plain skin. Without the first pair the
  // build code would find no clip and the whole chain would end at once.
  Town().SetSlotActionCmdListAndSave(2001, 1, {Pair("r2_cafe_1_1", SlotAtionCmd::Slot_CosplayAnim),
                                              Pair("", SlotAtionCmd::Slot_BuildAnim),
                                              Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic)});
  Slots().PlaySlotAllCmd(2001, [&] { ++ends; });
  EXPECT_EQ(ends, 0) << "the build clip plays first";
  Step(7, 0.1f);
  EXPECT_EQ(ends, 1);
  // Earlier pairs are taken off as they play, but the last one stays, so a later start-up still
  // has something to replay for this slot.
  EXPECT_EQ(SavedCmds(2001), R"([{"actionCmd":10000,"key":"r2_cafe_1","value":""}])") << "the list keeps its last pair";
  EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_1"});
  Step(10, 0.1f);
  EXPECT_EQ(ends, 1) << "once";

  // One pair: played, saved, still there.
  Slots().PlaySlotAllCmd(2001, [&] { ++ends; });
  // No step is needed here, because a static pair has no clip to wait for.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Town().GetSlotVOById(2001)->cmdData.size(), 1u);
  // An empty list never calls.
  Town().GetSlotVOById(2001)->cmdData.clear();
  Slots().PlaySlotAllCmd(2001, [&] { ++ends; });
  EXPECT_EQ(ends, 2);
  // Neither the finished chains nor the play of an empty list may leave an entry behind.
  EXPECT_TRUE(Slots().slotActionCache.empty());
}

// A pair the chain cannot play stops it: the pairs already taken stay off the list in memory, the end
// call does not run and nothing is saved.
TEST_F(TownSlotManagerTest, AnUnplayablePairEndsTheChainWithoutItsEndCall) {
  Build(2);
  // The pair in the middle is the one that cannot be played. The valid pair after it shows that
  // the chain stops there and does not skip ahead.
  const std::vector<TownSlotPair> list{Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic),
                                       Pair("", SlotAtionCmd::Area_UnLock),
                                       Pair("r2_cafe_2", SlotAtionCmd::Slot_CosplayStatic)};
  Town().SetSlotActionCmdListAndSave(2001, 2, list);
  const std::string before = SavedCmds(2001);
  int ends = 0;
  LogCapture errors(engine::LogType::Error);
  Slots().PlaySlotAllCmd(2001, [&] { ++ends; });
  EXPECT_EQ(ends, 0);
  // The refused pair is gone too: it was taken off before it was tried, so only the third is left.
  EXPECT_EQ(Town().GetSlotVOById(2001)->cmdData, std::vector<TownSlotPair>{list[2]});
  EXPECT_EQ(SavedCmds(2001), before) << "not saved";
  EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_1"});
  // Asserted rather than expected, because the next checks index the first line.
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("2001"), std::string::npos);
  EXPECT_NE(errors.lines[0].find("-100"), std::string::npos);
}

TEST_F(TownSlotManagerTest, ASecondPlayOnARunningChainReplacesTheFirstsEndCall) {
  Build(2);
  // Puts down the object with the clip first, so that the build pair below takes time and the
  // first chain is still running when the second play comes.
  Slots().PlaySlotCmdPair(2001, Pair("r2_cafe_1_1", SlotAtionCmd::Slot_CosplayAnim), {});
  Town().SetSlotActionCmdListAndSave(2001, 1, {Pair("", SlotAtionCmd::Slot_BuildAnim),
                                              Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic)});
  std::vector<std::string> order;
  Slots().PlaySlotAllCmd(2001, [&] { order.push_back("first"); });
  EXPECT_TRUE(order.empty()) << "the build clip plays";
  // The second play takes the record's own list, which holds only the static pair by now: it ends at
  // once, with its end call in place of the first's.
  Slots().PlaySlotAllCmd(2001, [&] { order.push_back("second"); });
  EXPECT_EQ(order, std::vector<std::string>{"second"});
  // Lets the first chain's clip run out. Its end must not bring back the replaced end call or take
  // the last pair off the list.
  Step(7, 0.1f);
  EXPECT_EQ(order, std::vector<std::string>{"second"}) << "the first's end call never runs";
  EXPECT_EQ(Town().GetSlotVOById(2001)->cmdData.size(), 1u);
  EXPECT_TRUE(Slots().slotActionCache.empty());
}

// An end call that starts a new play of the same slot keeps that play's own end call.
TEST_F(TownSlotManagerTest, AnEndCallThatReplaysTheSlotKeepsTheNewPlaysEndCall) {
  Build(2);
  Slots().PlaySlotCmdPair(2001, Pair("r2_cafe_1_1", SlotAtionCmd::Slot_CosplayAnim), {});
  Town().SetSlotActionCmdListAndSave(2001, 1, {Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic)});
  int inner = 0;
  // The list holds a single static pair, so this end call runs inside the outer play, before that
  // play has returned.
  Slots().PlaySlotAllCmd(2001, [&] {
    Town().SetSlotActionCmdListAndSave(2001, 1, {Pair("", SlotAtionCmd::Slot_BuildAnim),
                                                Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic)});
    Slots().PlaySlotAllCmd(2001, [&] { ++inner; });
  });
  Step(7, 0.1f);
  // This would stay 0 if the outer play, on finishing, cleared the end call that the inner play
  // had just stored.
  EXPECT_EQ(inner, 1);
}

TEST_F(TownSlotManagerTest, StartUpReplaysEverySlot) {
  LoadTown();
  // The record has to be in the prefs before InitModel reads it, and the map has to exist before
  // InitManager replays onto its anchors. The saved pair has no value field, so loading must
  // accept its absence.
  engine::PlayerPrefs::SetString(TownModel::_getSlotKey(2001),
                                 R"({"id":2001,"curCosplayId":2,"BuildStatus":3,"cmdData":[{"key":"r2_cafe_2","actionCmd":10000}]})");
  Town().InitModel();
  TownMapCtrl::Instance().InitMap(&Host(), 2, false);
  Slots().InitManager();
  EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_2"});
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("SpecialHandle_TownClear.SaveTownClearCmdAndPlay").size(), 1u);
}

// While the downloadable assets are incomplete a slot showing a skin from 4 on switches to skin 1 and saves it.
TEST_F(TownSlotManagerTest, IncompleteAssetsSwitchToSkinOneAndSaveIt) {
  // Skin 5 is past the limit of 4, so the saved record qualifies for the switch. Its table row and
  // layout are set up before the town loads, so the switch cannot be put down to an unknown skin.
  StoryTable("Cosplay2", R"({"id":1,"slotID":2001},{"id":5,"slotID":2001})");
  Layout("r2_cafe_5", Look("r2_cafe_5", false));
  LoadTown();
  const std::string saved = R"({"id":2001,"curCosplayId":5,"BuildStatus":3,"cmdData":[{"key":"r2_cafe_5","value":"","actionCmd":10000}]})";
  engine::PlayerPrefs::SetString(TownModel::_getSlotKey(2001), saved);
  Town().InitModel();
  // Taken after the model is loaded, so that only uploads caused by the start-up below count as
  // new.
  const size_t uploads = Uploads("skins").size();
  auto& statics = StaticDataManager::GetInstance();
  statics.IsLoadFinish(false);
  statics.isLoadFinish = false;
  TownMapCtrl::Instance().InitMap(&Host(), 2, false);
  Slots().InitManager();
  EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_1"});
  EXPECT_EQ(Town().GetSlotVOById(2001)->curCosplayId, 1);
  EXPECT_EQ(SavedCmds(2001), R"([{"actionCmd":10000,"key":"r2_cafe_1","value":""}])");
  EXPECT_GT(Uploads("skins").size(), uploads);
  EXPECT_FALSE(Skins().isCosplayLock(2001, 1)) << "skin 1 is recorded as owned";
  // Starts up again with complete assets but without reloading the model. The switch overwrote the
  // record, so nothing is left that would bring skin 5 back.
  statics.isLoadFinish = true;
  TownMapCtrl::Instance().InitMap(&Host(), 2, false);
  Slots().InitManager();
  EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_1"}) << "skin 1 stays";
}

TEST_F(TownSlotManagerTest, SavingCommands) {
  Build(2);
  // Writes the same three-step shape that the whole-list test plays: skin with clip, build clip,
  // plain skin.
  Slots().CreateSlotAnimCmdList(2001, 2);
  EXPECT_EQ(SavedCmds(2001), R"([{"actionCmd":10001,"key":"r2_cafe_2_2","value":""},)"
                             R"({"actionCmd":20000,"key":"fx_build","value":""},)"
                             R"({"actionCmd":10000,"key":"r2_cafe_2","value":""}])");
  EXPECT_EQ(Town().GetSlotVOById(2001)->curCosplayId, 2);
  Slots().CreateSlotCmdListByList(2001, 1, {});
  EXPECT_EQ(Town().GetSlotVOById(2001)->curCosplayId, 2) << "an empty code list changes nothing";
  // Replaces the three saved pairs with one static pair, and sets the status and the task id in
  // the same call.
  Slots().CreateCmdAndSaveStatuSaveCosplay(2001, 1, 30, true);
  EXPECT_EQ(Town().GetSlotVOById(2001)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
  EXPECT_EQ(Town().GetSlotVOById(2001)->buildTaskId, 30);
  EXPECT_EQ(SavedCmds(2001), R"([{"actionCmd":10000,"key":"r2_cafe_1","value":""}])");
  EXPECT_FALSE(Skins().isCosplayLock(2001, 1)) << "the skin is owned";
  EXPECT_FALSE(Skins().GetCosplayAnimState(2001, 1)) << "and not yet revealed";
  // The anchor shows skin 2 while the record still says 1, so after a preview the two may differ.
  Slots().CreateSlotPreviewCmdAndPlay(2001, 2, {}, false);
  EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_2"});
  EXPECT_EQ(Town().GetSlotVOById(2001)->curCosplayId, 1) << "a preview saves nothing";
}

TEST_F(TownSlotManagerTest, StoryActionsOnSlots) {
  Build(2);
  int ends = 0;
  Slots().SlotBuildOrDelete(2001, SlotAtionCmd::Slot_Delete, "", [&] { ++ends; });
  EXPECT_EQ(ends, 1) << "empty parameter: only the end call";
  Slots().PlaySlotAnimByType(2001, SlotAtionCmd::Slot_BuildAnim, [&] { ++ends; });
  EXPECT_EQ(ends, 1) << "a slot without handler plays nothing";
  // Created before the play so that it is already listening when the event is sent.
  Events matou({static_cast<int>(UserEventType::R2_SPECIAHANDLE_MATOU)});
  Slots().PlaySlotAnimByType(-1, SlotAtionCmd::Slot_OverAnim, {});
  EXPECT_EQ(matou.seen, std::vector<std::string>{"1101:20002"});
}

TEST_F(TownSlotManagerTest, LinkTexts) {
  struct Case {
    const char* text;
    std::optional<SlotLinkTable> table;
    int errors;
  };
  // Semicolons separate groups. In a group, names stand before the hash and slots after it, joined
  // by an ampersand, each with optional object names after a colon. Slot 1002 names no objects and
  // gets no list rather than an empty one. The group c has no hash and is dropped, and so are the
  // empty names around x. Text without any hash gives an empty table, but empty text or a slot id
  // that is not a number gives no table at all.
  const Case cases[] = {
      {"a,b#1001:x,y&1002;c", SlotLinkTable{{{"a", "b"}, {{1001, std::vector<std::string>{"x", "y"}}, {1002, std::nullopt}}}}, 0},
      {"a#1001:,x,", SlotLinkTable{{{"a"}, {{1001, std::vector<std::string>{"x"}}}}}, 0},
      {"nohash", SlotLinkTable{}, 0},
      {"", std::nullopt, 0},
      {"a#10x1", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Made anew for each case, so the count covers that case alone.
    ExpectErrors errors;
    EXPECT_EQ(TownSlotManager::SplitLinkAction(c.text), c.table);
    EXPECT_EQ(errors.Count(), c.errors);
  }
}

TEST_F(TownSlotManagerTest, LinkedObjectsAreFoundByThemeAndName) {
  Build(2);
  Slots().PlaySlotCmdPair(2001, Pair("r2_cafe_1", SlotAtionCmd::Slot_CosplayStatic), {});
  auto found = Slots().GetLinkActionSlot(TownSlotManager::SplitLinkAction("a#2001&2002;b#2001:Look,Nothing"));
  ASSERT_TRUE(found.has_value());
  // Two slots are named but one object comes back: a slot without a match adds no null entry. The
  // size is asserted because the next line indexes the list.
  ASSERT_EQ(found->at({"a"}).size(), 1u);
  EXPECT_EQ(found->at({"a"})[0]->name(), "pos_r2_cafe_") << "the first object whose name holds the theme";
  // The name Nothing matches no object and is left out without spoiling the match for Look.
  ASSERT_EQ(found->at({"b"}).size(), 1u);
  EXPECT_EQ(found->at({"b"})[0]->name(), "Look");
  // The result of a failed split can be passed straight in and comes out as no result.
  EXPECT_EQ(Slots().GetLinkActionSlot(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace yelvo::test
