// The story item classes: their defaults from an item without keys, the group's character over their
// own keys, and the character items at sample times (walks, turns, placement, fades, animations).
#include <nlohmann/json.hpp>

#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "story/engine/VxCharacterTrackGroup.h"
#include "story/StoryTest.h"
#include "story/engine/StoryClassRegistry.h"
#include "story/events/CharacterAnimationEvents.h"
#include "story/events/CharacterMoveEvents.h"
#include "story/events/DialogEvents.h"
#include "story/events/TownAndScreenEvents.h"
#include "story/events/VxLegecyMoveAction.h"
#include "story/events/VxSayDialogEvent2_0.h"

namespace yelvo::test {
namespace {

using Strings = std::vector<std::string>;

class StoryItemsTest : public StoryTest {
 protected:
  template <class T>
  static std::shared_ptr<T> Make(const std::string& type) {
    const StoryClassRegistry::Entry* entry = StoryClassRegistry::Find(type);
    EXPECT_NE(entry, nullptr) << type;
    if (!entry) return nullptr;
    EXPECT_EQ(entry->kind, StoryClassRegistry::Kind::Item) << type;
    return std::dynamic_pointer_cast<T>(entry->makeItem(Parse(R"({"Type": ")" + type + "\"}")));
  }
  // A story of one character group (id 1) with one actor track holding `items`.
  bool StartActor(const std::string& items, float duration = 20) {
    return Start(Parse(R"({"duration": )" + std::to_string(duration) +
                       R"(, "list": [{"Type": "VxCharacterTrackGroup", "ChaId": 1, "ChaName": "Grandpa Oren", "list": [
                       {"Type": "VxTransformTrack", "list": [)" + items + "]}]}]}"));
  }
  CharacterBase* Oren() { return characters_->GetCharacterById(1); }
  // Plays on until the story time reaches t (steps of 0.25 s).
  void PlayTo(float t) {
    while (engine_->state == CutsceneState::Playing && engine_->runningTime < t - 1e-4f) engine_->UpdateCutscene(0.25f);
  }
};

TEST_F(StoryItemsTest, EveryClassAStoryNamesIsAnItemWithItsDefaults) {
  const char* names[] = {"VxAddPhotoEvent", "VxAddPotraitEvent", "VxAddShadowEvent", "VxAnimationGroupAction",
                         "VxBuildActionEvent", "VxCrossFadeEvent", "VxEndDialogEvent", "VxEndStoryEvent",
                         "VxEnterGameEvent", "VxFadeToAction", "VxFirstPotCoin", "VxHomeFinishEvent",
                         "VxJuGuangDengEvent", "VxLegecyCrossFadeEvent", "VxLegecyCrossFadeEventNew",
                         "VxLegecyMoveAction", "VxMoveAction", "VxMusicSwitchAction", "VxNewDayAction",
                         "VxOpenMsgEvent", "VxPlayAniEvent", "VxPlayAudioAction", "VxPlayBuildActionEvent",
                         "VxPlayClipAtPointAudioEvent", "VxPlayEffectEvent", "VxPlaySlotAnimationEvent",
                         "VxPlayUIAniEvent", "VxRemovePotraitEvent", "VxRotateAction", "VxSayBubbleEvent",
                         "VxSayDialogEvent", "VxSayDialogEvent2_0", "VxScreenShotEvent", "VxSetChaAIEvent",
                         "VxSetCharacterNameEvent", "VxSetSkinEvent", "VxSetStoryBackBlock", "VxSetTransformEvent",
                         "VxStartDialogEvent", "VxStoryCurtainEvent", "VxTransitionActionEvent",
                         "VxUnloadCharacterEvent"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_NE(Make<TimelineItem>(name), nullptr);
  }
  auto transition = Make<VxTransitionActionEvent>("VxTransitionActionEvent");
  EXPECT_EQ(transition->waitTime, 1);
  EXPECT_EQ(transition->firstTime, 1);
  EXPECT_EQ(transition->secondTime, 1);
  EXPECT_EQ(transition->scope, 1500);
  EXPECT_EQ(transition->desc, "");
  EXPECT_EQ(transition->TargetTransform, (engine::Vector3{0, 0, 0}));
  auto photo = Make<VxAddPhotoEvent>("VxAddPhotoEvent");
  EXPECT_FLOAT_EQ(photo->alpha, 0.8f);
  EXPECT_FLOAT_EQ(photo->scale, 0.8f);
  EXPECT_FALSE(photo->isWait);
  auto move = Make<VxLegecyMoveAction>("VxLegecyMoveAction");
  EXPECT_EQ(move->moveAniId, -1);
  EXPECT_EQ(move->endAniId, -1);
  EXPECT_EQ(move->moveAniSpeed, 1);
  EXPECT_FLOAT_EQ(Make<VxPlayAniEvent>("VxPlayAniEvent")->TargetWeight, 0.2f);
  EXPECT_EQ(Make<VxCrossFadeEvent>("VxCrossFadeEvent")->WrapMode, 2);
  EXPECT_TRUE(Make<VxAnimationGroupAction>("VxAnimationGroupAction")->isPlayWait);
  EXPECT_EQ(Make<VxFadeToAction>("VxFadeToAction")->endAlpha, 1);
  EXPECT_TRUE(Make<VxMusicSwitchAction>("VxMusicSwitchAction")->isUpdate);
  EXPECT_EQ(Make<VxSayBubbleEvent>("VxSayBubbleEvent")->chaDir, -1);
  EXPECT_EQ(Make<VxSayDialogEvent2_0>("VxSayDialogEvent2_0")->SayPotraitId, -1);
  EXPECT_EQ(Make<VxBuildActionEvent>("VxBuildActionEvent")->slotId, -1);
  EXPECT_TRUE(Make<VxSetStoryBackBlock>("VxSetStoryBackBlock")->isResident);
  EXPECT_EQ(Make<VxEnterGameEvent>("VxEnterGameEvent")->Level, 1);
}

TEST_F(StoryItemsTest, AWalkFollowsItsPathFacingEachSegment) {
  characters_->CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxLegecyMoveAction", "ChaId": 7, "ChaName": "Tilly", "fireTime": 0, "duration": 7,
      "path": [{"x": 3, "y": 0, "z": 5}, {"x": 3, "y": 4, "z": 5}]})"));
  EXPECT_EQ(engine_->GetTrackGroups()[0]->trackCache[0]->itemCache[0]->ChaId, 1);  // the group's, over its own key
  struct Sample {
    float time;
    engine::Vector3 position;
    float facing;
  };
  for (const Sample& s : {Sample{1.5f, {1.5f, 0, 2.5f}, 90}, Sample{5, {3, 2, 5}, 0}}) {
    PlayTo(s.time);
    SCOPED_TRACE(s.time);
    EXPECT_NEAR(Oren()->GetPosition().x, s.position.x, 1e-4);
    EXPECT_NEAR(Oren()->GetPosition().y, s.position.y, 1e-4);
    EXPECT_NEAR(Oren()->GetPosition().z, s.position.z, 1e-4);
    EXPECT_FLOAT_EQ(Oren()->GetAngle(), s.facing);
    EXPECT_TRUE(Oren()->isWalking);
  }
  PlayTo(7);
  EXPECT_EQ(Oren()->GetPosition(), (engine::Vector3{3, 4, 5}));
  EXPECT_FALSE(Oren()->isWalking);
}

TEST_F(StoryItemsTest, AWalkPassedInOneFrameEndsOnItsLastPoint) {
  characters_->CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxLegecyMoveAction", "fireTime": 1, "duration": 0.5,
      "path": [{"x": -2, "y": 0, "z": 0}, {"x": -2, "y": -3, "z": 0}]})"));
  engine_->UpdateCutscene(0.5f);
  engine_->UpdateCutscene(2);
  EXPECT_EQ(Oren()->GetPosition(), (engine::Vector3{-2, -3, 0}));
}

TEST_F(StoryItemsTest, TurnsTakeTheShorterArcAndDoNotSnapAtTheEnd) {
  struct Case {
    float from, to, t, expected;
  };
  for (const Case& c : {Case{350, 10, 0.5f, 360}, Case{350, 10, 1, 370}, Case{10, 350, 1, -10}, Case{90, 180, 0.5f, 135},
                        Case{180, 90, 0.5f, 135}, Case{-90, 90, 1, 90}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    EXPECT_FLOAT_EQ(VxRotateAction::Turn(c.from, c.to, c.t), c.expected);
  }
  characters_->CreateCharacter(1, {0, 0, 0}, 350, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxRotateAction", "fireTime": 1, "duration": 1, "endAngle": 10})"));
  PlayTo(1.75f);
  EXPECT_FLOAT_EQ(Oren()->GetAngle(), 365);
  PlayTo(2.5f);
  EXPECT_FLOAT_EQ(Oren()->GetAngle(), 365);  // the last frame inside the window
}

TEST_F(StoryItemsTest, PlacementAndFadesAtSampleTimes) {
  characters_->CreateCharacter(1, {9, 9, 9}, 0, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxSetTransformEvent", "fireTime": 0.5, "TargetTransform": {"x": 1, "y": 2, "z": 0}, "TargetAngle": 45},
      {"Type": "VxFadeToAction", "fireTime": 1, "duration": 2, "beginAlpha": 0, "endAlpha": 1})"));
  PlayTo(0.5f);
  EXPECT_EQ(Oren()->GetPosition(), (engine::Vector3{1, 2, 0}));
  EXPECT_FLOAT_EQ(Oren()->GetAngle(), 45);
  PlayTo(1);
  EXPECT_FLOAT_EQ(Oren()->opacity, 0);
  PlayTo(1.5f);
  EXPECT_FLOAT_EQ(Oren()->opacity, 0.25f);
  PlayTo(3);
  EXPECT_FLOAT_EQ(Oren()->opacity, 1);
}

TEST_F(StoryItemsTest, AnimationsReachTheCharacter) {
  auto& actions = StoryDataManager::Instance().characterActionMap;
  actions.list.resize(5);
  for (int i = 0; i < 5; ++i) actions.list[static_cast<size_t>(i)].id = 4 + i;  // the figure plays rows
  actions.InitMap();
  characters_->CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxLegecyCrossFadeEvent", "fireTime": 0.25, "duration": 1, "animationId": 21, "isPlayWait": true},
      {"Type": "VxPlayAniEvent", "fireTime": 0.5, "actionId": 4, "endAniId": 0},
      {"Type": "VxPlayAniEvent", "fireTime": 0.5, "actionId": 5, "endAniId": 6},
      {"Type": "VxAnimationGroupAction", "fireTime": 2, "duration": 1.5, "AniIdList": [7, 8], "SpeedType": 2, "animationTotalTime": 3},
      {"Type": "VxCrossFadeEvent", "fireTime": 2, "Animation": "wave"},
      {"Type": "VxLegecyCrossFadeEvent", "fireTime": 4, "duration": 1, "animationId": -1})"));
  auto group = std::dynamic_pointer_cast<VxAnimationGroupAction>(engine_->GetTrackGroups()[0]->trackCache[0]->itemCache[3]);
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->Speed(), 2);
  Orv::CallTrace::Clear();
  PlayTo(6);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("Character."),
            (Strings{"Character.CrossFadeAnimation 1 21", "Character.PlayAniEvent 1 4", "Character.PlayWait 1",
                     "Character.PlayAniEvent 1 5", "Character.PlayAniEvent 1 6", "Character.PlayWait 1",
                     "Character.PlayAniGroup 1 7,8", "Character.PlayWait 1"}));
  EXPECT_FALSE(Oren()->isPlayAniGroup);
}

// Door props: the story's door (a prop named "门…") plays the same-parity action of the door of the
// current skin ("门<skin>"), and the group takes that door for the items after the cross-fade.
TEST_F(StoryItemsTest, DoorCrossFadesPlayTheCurrentDoorSkinsAction) {
  StoryDataManager& tables = StoryDataManager::GetInstance();
  auto character = [](int id, const char* name, CharacterType type) {
    ICharacterItem row;
    row.id = id;
    row.chaName = name;
    row.chaType = type;
    return row;
  };
  tables.characterMap.list.push_back(character(500, "门", CharacterType::Prop));
  tables.characterMap.list.push_back(character(510, "门0", CharacterType::Prop));
  tables.characterMap.list.push_back(character(502, "门2", CharacterType::Prop));
  tables.characterMap.list.push_back(character(600, "门牌", CharacterType::Figure));  // a figure, not a door
  for (auto [id, name] : {std::pair{10, "门0"}, {11, "门0"}, {20, "门2"}, {21, "门2"}, {0, "门2"}}) {
    ICharacterActionItem action;
    action.id = id;
    action.chaName = name;
    tables.characterActionMap.list.push_back(action);
  }
  tables.characterMap.InitMap();
  tables.characterActionMap.InitMap();
  tables.chaName_CharacterMap.clear();
  tables.chaName_CharacterActionMap.clear();
  for (auto& row : tables.characterActionMap.list) tables.chaName_CharacterActionMap[row.chaName].push_back(&row);
  for (auto& row : tables.characterMap.list) tables.chaName_CharacterMap.try_emplace(row.chaName, &row);

  struct Case {
    const char* type;
    int chaId, skin, action;
    int wantAction, wantGroup;
    bool groupTakenByTheFade = true;  // else the group takes its door only when it makes the character
  };
  const Case cases[] = {
      {"VxLegecyCrossFadeEvent", 500, 2, 3, 21, 502},
      {"VxLegecyCrossFadeEventNew", 500, 2, 4, 20, 502},
      {"VxLegecyCrossFadeEvent", 500, 0, 3, 3, 510, false},  // no skin: the action stays
      {"VxLegecyCrossFadeEventNew", 500, 0, 3, 11, 510},  // the newer form takes the door "门0"
      {"VxLegecyCrossFadeEvent", 500, 5, 3, 3, 500},     // a skin without its door row
      {"VxLegecyCrossFadeEvent", 600, 2, 3, 3, 600},     // not a prop
      {"VxLegecyCrossFadeEvent", 1, 2, 3, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " skin " + std::to_string(c.skin) + " character " + std::to_string(c.chaId));
    CharacterViewLogic::DoorSkinSeam() = [skin = c.skin] { return skin; };
    ASSERT_TRUE(Start(Parse(R"({"duration": 5, "list": [{"Type": "VxCharacterTrackGroup", "ChaId": )" + std::to_string(c.chaId) +
                            R"(, "list": [{"Type": "VxMecanimTrack", "list": [{"Type": ")" + c.type +
                            R"(", "fireTime": 1, "duration": 1, "animationId": )" + std::to_string(c.action) +
                            R"(}, {"Type": "VxPlayAniEvent", "fireTime": 1}]}]}]})")));
    auto* group = dynamic_cast<VxCharacterTrackGroup*>(engine_->GetTrackGroups()[0].get());
    ASSERT_NE(group, nullptr);
    const auto& items = group->trackCache[0]->itemCache;
    auto fade = std::dynamic_pointer_cast<VxLegecyCrossFadeEvent>(items[0]);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->animationId, c.wantAction);
    EXPECT_EQ(group->ChaId, c.wantGroup);
    if (c.groupTakenByTheFade) {
      EXPECT_EQ(items[1]->ChaId, c.wantGroup) << "the items after the cross-fade act on the group's door";
    }
    engine_->Stop(true);
  }
}

TEST_F(StoryItemsTest, ItemsWhoseEffectsComeLaterNeverPauseTheStory) {
  ASSERT_TRUE(Start(Parse(R"({"duration": 2, "list": [{"Type": "VxDirectorGroup", "list": [{"Type": "VxGlobalItemTrack", "list": [
      {"Type": "VxBuildActionEvent", "fireTime": 0.1, "isWait": true},
      {"Type": "VxPlayBuildActionEvent", "fireTime": 0.2, "isWait": true},
      {"Type": "VxOpenMsgEvent", "fireTime": 0.3},
      {"Type": "VxMusicSwitchAction", "fireTime": 0.3, "duration": 0.5},
      {"Type": "VxTransitionActionEvent", "fireTime": 0.4}]}]}]})")));
  Play(20, 0.25f);
  EXPECT_EQ(engine_->state, CutsceneState::Inactive);
}

}  // namespace
}  // namespace yelvo::test
