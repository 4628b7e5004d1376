// The story item classes: their defaults from an item without keys, the group's character over their
// own keys, and the character items at sample times (walks, turns, placement, fades, animations).
#include <nlohmann/json.hpp>

#include <cmath>

#include "boot/res/AssetDatas.h"
#include "characters/Character.h"
#include "characters/ICharacterActionItem.h"
#include "engine/anim/Animation.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "support/CharacterRows.h"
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

// How far a facing is from the expected one, through 0.
float FacingOff(float angle, float expected) {
  float d = std::fmod(angle - expected, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::fabs(d);
}

TEST_F(StoryItemsTest, AWalkFollowsItsPathWithItsWalkClipAndTurnsTowardEachSegment) {
  characters_->CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxLegecyMoveAction", "ChaId": 7, "ChaName": "Tilly", "fireTime": 0, "duration": 7,
      "path": [{"x": 3, "y": 0, "z": 5}, {"x": 3, "y": 4, "z": 5}]})"));
  EXPECT_EQ(engine_->GetTrackGroups()[0]->trackCache[0]->itemCache[0]->ChaId, 1);  // the group's, over its own key
  struct Sample {
    int frame;  // of 0.1 s
    engine::Vector2 point;
    float facing;
  };
  // The track places the figure; its controller turns it 5 degrees a frame (moveAniSpeed 1 × TurnSpeed 5),
  // so the first segment's 90 is faced after 18 frames and the second's 0 by 5 s.
  const Sample samples[] = {{5, {0.5f, 0}, 25}, {15, {1.5f, 0}, 75}, {20, {2, 0}, 90}, {50, {3, 2}, 0}};
  int frame = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.frame);
    Step(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(Oren()->GetPosition().x, s.point.x, 0.06f);
    EXPECT_NEAR(Oren()->GetPosition().y, s.point.y, 0.06f);
    EXPECT_LT(FacingOff(Oren()->GetAngle(), s.facing), 5.5f);
    EXPECT_EQ(Oren()->GetAniState(), ChaAniState::WALK) << "the walk clip plays: the story camera follows";
  }
  Step(25);
  EXPECT_EQ(MapPoint(Oren()->GetPosition()), (engine::Vector2{3, 4}));
  EXPECT_EQ(Oren()->GetAniState(), ChaAniState::WAIT);
}

TEST_F(StoryItemsTest, AWalkPassedInOneFrameEndsOnItsLastPoint) {
  characters_->CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxLegecyMoveAction", "fireTime": 1, "duration": 0.5,
      "path": [{"x": -2, "y": 0, "z": 0}, {"x": -2, "y": -3, "z": 0}]})"));
  engine_->UpdateCutscene(0.5f);
  engine_->UpdateCutscene(2);
  EXPECT_EQ(MapPoint(Oren()->GetPosition()), (engine::Vector2{-2, -3}));
  EXPECT_EQ(Oren()->GetAniState(), ChaAniState::WAIT);
}

TEST_F(StoryItemsTest, TurnsTakeTheShorterArcAndDoNotSnapAtTheEnd) {
  struct Case {
    float from, to, t, expected;
  };
  for (const Case& c : {Case{350, 10, 0.5f, 360}, Case{350, 10, 1, 370}, Case{10, 350, 1, -10}, Case{90, 180, 0.5f, 135},
                        Case{180, 90, 0.5f, 135}, Case{-90, 90, 1, 90},
                        // A half turn either way: forward from 0, back from 180.
                        Case{0, 180, 0.5f, 90}, Case{180, 0, 0.5f, 90}, Case{0, 180, 1, 180}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    EXPECT_FLOAT_EQ(VxRotateAction::Turn(c.from, c.to, c.t), c.expected);
  }
  characters_->CreateCharacter(1, {0, 0, 0}, 350, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxRotateAction", "fireTime": 1, "duration": 1, "endAngle": 10})"));
  // The figure reads its facing back into 0 .. 360 (and within a degree: it stands tilted).
  PlayTo(1.75f);
  EXPECT_LT(FacingOff(Oren()->GetAngle(), 5), 1);
  PlayTo(2.5f);
  EXPECT_LT(FacingOff(Oren()->GetAngle(), 5), 1);  // the last frame inside the window
}

TEST_F(StoryItemsTest, PlacementAndFadesAtSampleTimes) {
  characters_->CreateCharacter(1, {9, 9, 9}, 0, "Grandpa Oren");
  ASSERT_TRUE(StartActor(R"({"Type": "VxSetTransformEvent", "fireTime": 0.5, "TargetTransform": {"x": 1, "y": 2, "z": 0}, "TargetAngle": 45},
      {"Type": "VxFadeToAction", "fireTime": 1, "duration": 2, "beginAlpha": 0, "endAlpha": 1})"));
  PlayTo(0.5f);
  EXPECT_EQ(MapPoint(Oren()->GetPosition()), (engine::Vector2{1, 2}));
  EXPECT_LT(FacingOff(Oren()->GetAngle(), 45), 1);
  // The fade writes the figure's renderers; its own opacity (and with it its shadow) stays.
  auto* figure = dynamic_cast<Character*>(Oren());
  ASSERT_NE(figure, nullptr);
  ASSERT_FALSE(figure->GetModelRenderer().empty());
  auto alpha = [&] {
    engine::MaterialPropertyBlock block;
    figure->GetModelRenderer().front()->GetPropertyBlock(block);
    return block.HasColor("_Color") ? block.GetColor("_Color").a : 1.0f;
  };
  PlayTo(1);
  EXPECT_FLOAT_EQ(alpha(), 0);
  PlayTo(1.5f);
  EXPECT_FLOAT_EQ(alpha(), 0.25f);
  EXPECT_FLOAT_EQ(figure->opacity, 1);
  PlayTo(3);
  EXPECT_FLOAT_EQ(alpha(), 1);
}

// The clip of the figure's model with the most weight ("" when none plays).
std::string PlayingClip(CharacterBase& c) {
  const engine::Animation* ani = c.gameObject().GetComponentInChildren<engine::Animation>();
  std::string best;
  float weight = 0;
  if (!ani) return best;
  for (const auto& s : ani->states())
    if (s->enabled && s->weight > weight) {
      weight = s->weight;
      best = s->name;
    }
  return best;
}

TEST_F(StoryItemsTest, AnimationsPlayTheFiguresClipsAndEndOnItsWaitPose) {
  characters_->CreateCharacter(1, {0, 0, 0}, 0, "Grandpa Oren");
  // Grandpa Oren's rows: 201 nod (0.9 s), 202 laugh (1.2 s), 203 wave (1.2 s); clips that play once.
  ASSERT_TRUE(StartActor(R"({"Type": "VxLegecyCrossFadeEvent", "fireTime": 0.5, "duration": 1, "animationId": 202, "isPlayWait": true},
      {"Type": "VxPlayAniEvent", "fireTime": 2, "actionId": 201, "endAniId": 0},
      {"Type": "VxPlayAniEvent", "fireTime": 4, "actionId": 203, "endAniId": 201},
      {"Type": "VxAnimationGroupAction", "fireTime": 8, "duration": 1.5, "AniIdList": [201, 999, 203], "SpeedType": 2, "animationTotalTime": 3},
      {"Type": "VxCrossFadeEvent", "fireTime": 8, "Animation": "wave"},
      {"Type": "VxLegecyCrossFadeEvent", "fireTime": 11, "duration": 1, "animationId": -1})"));
  auto group = std::dynamic_pointer_cast<VxAnimationGroupAction>(engine_->GetTrackGroups()[0]->trackCache[0]->itemCache[3]);
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->Speed(), 2);
  CharacterBase& oren = *Oren();
  struct Sample {
    int frame;  // of 0.1 s
    const char* clip;
    ChaAniState state;
  };
  const Sample samples[] = {
      {3, "cm_oren_wait", ChaAniState::WAIT},
      {9, "cm_oren_laugh", ChaAniState::OTHER},    // cross-faded in; never reports an end
      {17, "cm_oren_wait", ChaAniState::WAIT},     // the cross-fade's End goes back to wait
      {24, "cm_oren_nod", ChaAniState::OTHER},
      {32, "cm_oren_wait", ChaAniState::WAIT},     // endAniId 0: the wait pose after the nod
      {45, "cm_oren_wave", ChaAniState::OTHER},
      {55, "cm_oren_nod", ChaAniState::OTHER},     // the wave's end plays the end action
      {83, "cm_oren_nod", ChaAniState::OTHER},     // the list at twice the speed
      {100, "cm_oren_wait", ChaAniState::WAIT},    // its End clears the list and waits
      {125, "cm_oren_wait", ChaAniState::WAIT},    // animationId -1 plays nothing
  };
  int frame = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.frame);
    Step(s.frame - frame);
    frame = s.frame;
    EXPECT_EQ(PlayingClip(oren), s.clip);
    EXPECT_EQ(oren.GetAniState(), s.state);
    if (s.frame == 83) {
      EXPECT_TRUE(oren.isPlayAniGroup);
    }
  }
  EXPECT_FALSE(oren.isPlayAniGroup);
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
  // The test's own doors stand in for the pack's (whose door props have the same names).
  std::erase_if(tables.characterMap.list, [](const ICharacterItem& r) { return r.chaName.rfind("门", 0) == 0; });
  std::erase_if(tables.characterActionMap.list, [](const ICharacterActionItem& r) { return r.chaName.rfind("门", 0) == 0; });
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
  AssetDatas::GetInstance().Reset();  // the story fixture reads the pack's tables: here no view or slot is found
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
