// The town, build, flow, screen, effect and sound items: which pause each build or chat item owns and
// what resumes it, slot action codes by range, the cast kept in a replay, the capture rectangle at the
// screen's edges, curtains, UI animations, and the music fades at a fixed frame time.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/LayerMask.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "characters/CharacterModel.h"
#include "support/CharacterRows.h"
#include "engine/store/PlayerPrefs.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Paths.h"
#include "story/StoryTest.h"
#include "story/events/StoryItemInit.h"
#include "story/events/TownAndScreenEvents.h"
#include "story/events/VxPlaySlotAnimationEvent.h"
#include "story/events/VxSetChaAIEvent.h"
#include "story/events/VxUnloadCharacterEvent.h"
#include "story/views/EffectHomeFinishView.h"
#include "story/views/StoryScreenViews.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Texture2D.h"
#include "core/StoryDataManager.h"
#include "town/SlotMonoList.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/UnLockSlotCompleteData.h"
#include "ui/AudioManager.h"

namespace yelvo::test {
namespace {

using Strings = std::vector<std::string>;

// The engine is playing when a test starts, so a paused state seen later was caused by the item
// under test or by the test's own PauseStory.
class TownAndScreenEventsTest : public StoryTest {
 protected:
  // The base class comes first because it provides the engine. The trace is cleared last, so calls
  // made while setting up do not show in a test's list.
  void SetUp() override {
    StoryTest::SetUp();
    engine_->Play();
    Orv::CallTrace::Clear();
  }
  void SetSlot(int slotId, SlotBuildStatus status) {
    TownSlotVO vo;
    vo.BuildStatus = status;
    ObjectManager::GetInstance().townModel->SaveSlot(slotId, vo);
  }
  // The payload may be a full record or a plain slot id: an int such as 2040 converts to event
  // data, and both forms are sent in the tests.
  static void Complete(const engine::EventData& payload) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, payload);
  }
  // The slot id is the second value of the record; the first is a different number, so an item
  // that compared the wrong field would not resume.
  static engine::EventData Record(int slotId) {
    UnLockSlotCompleteData d;
    d.SetValue(101, slotId, BuildSlotOpenSource::TASK);
    return d.ToEventData();
  }
  bool Paused() const { return engine_->state == CutsceneState::Paused; }
  // The data pack's asset table, so its tables, clips and layouts load by name.
  static void UseDataPack() {
    // The table is built from the data directory, its dictionary is refreshed, and only then is
    // the group handed over, as AssetDatas takes ownership with the move.
    auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
    auto group = std::make_unique<AssetDataGroup>(built.table);
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  }
};

// An item pauses the story only if it is told to wait and its slot is stored as SBS_COSPLAYED. The
// other states, and a slot without a record, show the build and let the story go on.
TEST_F(TownAndScreenEventsTest, BuildItemsWaitPerSlotStateAndResumeOnTheirOwnSlotInEitherPayload) {
  enum class Kind { Build, PlayBuild };
  enum class Payload { Record, BareId };
  struct Case {
    const char* name;
    Kind kind;
    int slot;
    bool isWait;
    // Left empty for the case without a record. That case uses slot 2002, because slot 2001
    // already has a status saved by the cases before it.
    std::optional<SlotBuildStatus> status;
    bool waits;
    Payload payload;
  };
  const Case cases[] = {
      {"build, wait, ends skinned", Kind::Build, 2001, true, SlotBuildStatus::SBS_COSPLAYED, true, Payload::Record},
      {"build, wait, skinned, bare id", Kind::Build, 2001, true, SlotBuildStatus::SBS_COSPLAYED, true, Payload::BareId},
      {"build, wait, ends built", Kind::Build, 2001, true, SlotBuildStatus::SBS_BUILDED, false, Payload::Record},
      {"build, no wait, skinned", Kind::Build, 2001, false, SlotBuildStatus::SBS_COSPLAYED, false, Payload::Record},
      {"build, wait, no record", Kind::Build, 2002, true, std::nullopt, false, Payload::Record},
      {"play build, wait, skinned", Kind::PlayBuild, 2001, true, SlotBuildStatus::SBS_COSPLAYED, true, Payload::Record},
      {"play build, wait, skinned, bare id", Kind::PlayBuild, 2001, true, SlotBuildStatus::SBS_COSPLAYED, true,
       Payload::BareId},
      {"play build, no wait, skinned", Kind::PlayBuild, 2001, false, SlotBuildStatus::SBS_COSPLAYED, false,
       Payload::Record},
      {"play build, wait, building", Kind::PlayBuild, 2001, true, SlotBuildStatus::SBS_BUILDING, false, Payload::Record},
      {"play build, slot below 1000", Kind::PlayBuild, 999, true, SlotBuildStatus::SBS_COSPLAYED, false,
       Payload::Record},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A waiting case ends with the story paused, so the next one has to start it again.
    engine_->Play();
    Orv::CallTrace::Clear();
    if (c.status) SetSlot(c.slot, *c.status);
    std::shared_ptr<CinemaGlobalEvent> item;
    if (c.kind == Kind::Build) {
      auto b = std::make_shared<VxBuildActionEvent>();
      b->slotId = c.slot;
      b->isWait = c.isWait;
      item = b;
    } else {
      auto b = std::make_shared<VxPlayBuildActionEvent>();
      b->slotID = c.slot;
      b->isWait = c.isWait;
      item = b;
    }
    item->Trigger();
    const Strings shown = Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotView");
    // The build is shown whether or not the item waits; only the slot below 1000 shows nothing.
    EXPECT_EQ(shown, c.slot < 1000 ? Strings{} : Strings{"TownSlotManager.BuildSlotView(" + std::to_string(c.slot) + ",0)"});
    EXPECT_EQ(Paused(), c.waits);
    if (!c.waits) continue;
    Complete(Record(c.slot + 1));  // another slot's completion is not this item's
    // The same foreign slot again as a plain id, so the comparison is tested in both payload
    // forms.
    Complete(c.slot + 1);
    EXPECT_TRUE(Paused());
    Complete(c.payload == Payload::Record ? Record(c.slot) : engine::EventData(c.slot));
    EXPECT_EQ(engine_->state, CutsceneState::Playing);
    // Released: a later pause is not this item's.
    StoryItemInit::PauseStory();
    // The item's own slot completes a second time, while the story is paused for another reason.
    // An item still listening would resume it here.
    Complete(Record(c.slot));
    EXPECT_TRUE(Paused());
  }
}

// Three items share the one completion event. Each may react only to its own slot and only while
// it waits itself, so the test mixes slots, waiting and idle items, and a pause that belongs to
// none of them.
TEST_F(TownAndScreenEventsTest, EachWaitingBuildItemEndsItsOwnWaitOnlyAndNeverResumesADialogPause) {
  SetSlot(2001, SlotBuildStatus::SBS_COSPLAYED);
  SetSlot(2040, SlotBuildStatus::SBS_COSPLAYED);
  auto first = std::make_shared<VxPlayBuildActionEvent>();
  first->slotID = 2001;
  first->isWait = true;
  auto second = std::make_shared<VxBuildActionEvent>();
  second->slotId = 2040;
  second->isWait = true;
  auto idle = std::make_shared<VxBuildActionEvent>();  // shows its build without waiting
  idle->slotId = 2001;

  // Triggered first and for the same slot as the first waiting item, to show that an item which
  // does not wait neither pauses the story nor gets in the way.
  idle->Trigger();
  first->Trigger();
  Complete(Record(2001));
  EXPECT_EQ(engine_->state, CutsceneState::Playing);
  // The story goes on, a dialog line pauses it, and a completion of either slot must leave it paused.
  StoryItemInit::PauseStory();
  Complete(Record(2001));
  // The second item has not been triggered yet, so even a completion of its own slot must not
  // resume the story.
  Complete(2040);
  EXPECT_TRUE(Paused());
  engine_->Play();
  // The second item waits after the first's completion passed: it still ends on its own slot.
  second->Trigger();
  EXPECT_TRUE(Paused());
  // The wait can be asked for directly: true from the trigger until the item's own slot completes.
  EXPECT_TRUE(second->Waiting());
  Complete(Record(2001));
  EXPECT_TRUE(Paused());
  Complete(Record(2040));
  EXPECT_EQ(engine_->state, CutsceneState::Playing);
  EXPECT_FALSE(second->Waiting());
}

// The cafe's one free skin is revealed by the build view itself: on a shown slot after the reveal's clip,
// on a hidden one (no clip plays) inside the item's own call, before it returns. Either way the item that
// paused for the build resumes its story on that completion and leaves no listener behind.
TEST_F(TownAndScreenEventsTest, AWaitingBuildItemResumesOnARevealThatEndsAtOnceOrAfterItsClip) {
  UseDataPack();
  // Called for its effect: the first access brings the rows in from the data pack registered just
  // before.
  StoryDataManager::Instance();  // the pack's slot, skin and slot action rows
  TownSlotManager& slots = TownSlotManager::Instance();
  auto& bus = Orv::EventManager::Instance();
  const int tag = static_cast<int>(UserEventType::SLOT_UNLOCK_COMPLETE);
  int completions = 0;
  // Counts completions independently of the items. It stays registered through all cases, so the
  // listener counts taken below include it each time.
  const auto counter = Orv::EventListener::Forever([&completions](int, const engine::EventData&) { ++completions; },
                                                  "test.completions");
  bus.AddEventListener(tag, counter);
  enum class Kind { Build, PlayBuild };
  struct Case {
    const char* name;
    Kind kind;
    bool slotShown;
  };
  const Case cases[] = {
      {"build, shown slot", Kind::Build, true},
      {"build, hidden slot", Kind::Build, false},
      {"play build, shown slot", Kind::PlayBuild, true},
      {"play build, hidden slot", Kind::PlayBuild, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& anchor = engine::GameObject::Create("pos_r2_cafe_");
    // An inactive anchor is what makes the slot hidden.
    anchor.SetActive(c.slotShown);
    SlotMonoData mono;
    mono.slotID = 2001;
    mono.slotPosTran = &anchor;
    // Replaces the entry of the case before, whose anchor has been destroyed by then.
    slots.GetCurTownMapParts().insert_or_assign(2001, mono);
    engine_->Play();
    SetSlot(2001, SlotBuildStatus::SBS_COSPLAYED);
    slots.unLockSlotCompleteData.SetValue(1001, 2001, BuildSlotOpenSource::TASK);  // the task's bookkeeping
    completions = 0;
    // Taken after the counter was added and before the item triggers, so a difference afterwards
    // can only come from the wait.
    const int before = bus.ListenerCount(tag);
    std::shared_ptr<CinemaGlobalEvent> item;
    if (c.kind == Kind::Build) {
      auto b = std::make_shared<VxBuildActionEvent>();
      b->slotId = 2001;
      b->isWait = true;
      item = b;
    } else {
      auto b = std::make_shared<VxPlayBuildActionEvent>();
      b->slotID = 2001;
      b->isWait = true;
      item = b;
    }
    item->Trigger();
    EXPECT_EQ(completions, c.slotShown ? 0 : 1) << "a hidden slot's reveal ends inside the call";
    // At most 100 steps of 0.1 s, so a reveal that never completes fails at the check below
    // instead of hanging. For a hidden slot the body does not run at all, as the completion is
    // already counted.
    for (int frame = 0; frame < 100 && completions == 0; ++frame) {
      EXPECT_TRUE(Paused()) << "waits for the reveal";
      Step(1, 0.1f);
    }
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(engine_->state, CutsceneState::Playing);
    EXPECT_EQ(bus.ListenerCount(tag), before) << "the wait is over: no listener stays";
    engine::DestroyImmediate(&anchor);
  }
  // The counter refers to a local variable, so it has to leave the event manager before the test
  // returns.
  bus.RemoveEventListener(tag, counter);
}

// Covers a story dropped in the middle of a wait: the item is destroyed at the end of the inner
// block, while its slot is still being built.
TEST_F(TownAndScreenEventsTest, AnItemGoneBeforeItsCompletionLeavesNoListenerBehind) {
  SetSlot(2001, SlotBuildStatus::SBS_COSPLAYED);
  auto& bus = Orv::EventManager::Instance();
  const int tag = static_cast<int>(UserEventType::SLOT_UNLOCK_COMPLETE);
  const int before = bus.ListenerCount(tag);
  {
    auto item = std::make_shared<VxPlayBuildActionEvent>();
    item->slotID = 2001;
    item->isWait = true;
    item->Trigger();
    // Shows that the item did listen, so the equal count after the block is really the result of
    // its removal.
    EXPECT_EQ(bus.ListenerCount(tag), before + 1);
  }
  EXPECT_EQ(bus.ListenerCount(tag), before);
  // The item's pause outlives it, so the story is started by hand before the late completion is
  // sent.
  engine_->Play();
  Complete(Record(2001));
  EXPECT_EQ(engine_->state, CutsceneState::Playing);
}

// If the chat's view cannot be opened, nothing would ever close it, so a pause at this point would
// have no end.
TEST_F(TownAndScreenEventsTest, AChatThatCannotOpenLetsTheStoryGoOnAndAStrayCloseResumesNothing) {
  VxStoryManager::Instance().curTaskID = 104;
  AssetDatas::GetInstance().Reset();  // the story fixture reads the pack's tables: here no layout is found
  auto chat = std::make_shared<VxOpenMsgEvent>();
  chat->Trigger();  // no "MsgStoryView" layout to be found
  EXPECT_EQ(engine_->state, CutsceneState::Playing);
  EXPECT_FALSE(chat->Waiting());
  StoryItemInit::PauseStory();  // a dialog line
  // The chat is not waiting, so the close must not touch a pause that belongs to the dialog.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MSG_EXIT_EVENT);
  EXPECT_TRUE(Paused());
}

// The code decides what happens: 10000 and 10001 run only the slot's handler, 9999 builds the slot
// as well, and -100 is passed on to the handler as it is. 9998 and 20000 match no action and do
// nothing.
TEST_F(TownAndScreenEventsTest, SlotActionsByCodeRange) {
  struct Case {
    int code;
    Strings calls;
  };
  const Case cases[] = {
      {10000, {"TownSlotSpecialHandle.ExcuteHandle(2001,1)"}},
      {10001, {"TownSlotSpecialHandle.ExcuteHandle(2001,1)"}},
      {9999, {"TownSlotManager.BuildSlotLogic(2001,0,0)", "TownSlotSpecialHandle.ExcuteHandle(2001,1)"}},
      {9998, {}},
      {-100, {"TownSlotSpecialHandle.ExcuteHandle(2001,0,-100)"}},  // build-or-delete hands the code to the slot's handler
      {20000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Orv::CallTrace::Clear();
    VxPlaySlotAnimationEvent item;
    item.slotID = 2001;
    item.slotActionType = c.code;
    item.Trigger();
    Strings calls = Orv::CallTrace::CallsStartingWith("TownSlotSpecialHandle.ExcuteHandle");
    const Strings built = Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotLogic");
    // The two kinds of call are read from the trace separately and joined with the builds in
    // front. The comparison thus shows which calls were made, not which of them came first.
    calls.insert(calls.begin(), built.begin(), built.end());
    EXPECT_EQ(calls, c.calls);
  }
}

// Triggers the same two items in a task's story and in a replay. The first changes the saved
// record and removes the figure; the second must leave both as they were.
TEST_F(TownAndScreenEventsTest, AReplayKeepsTheTownsCastAndShadowsFollowTheirFlag) {
  struct Case {
    StorySource source;
    Strings calls;
    const char* savedAi;
    bool savedShowing;
  };
  // The unload takes the town's figure off the layer; a replay leaves it (and its record) alone.
  const Case cases[] = {
      {StorySource::TASK, {"VxStoryManager.AddCharacterAI 8 walk_8"}, "walk_8", false},
      {StorySource::STORY, {}, "", true},
  };
  CharacterModel& model = StartCharacterRows({8});
  GiveRowsTheTestFigure();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    // The figure is created as in a task's story in both rounds, and the case's own source is set
    // only afterwards, so the rounds differ in nothing but the events.
    VxStoryManager::Instance().source = StorySource::TASK;
    characters_->CreateCharacter(8, {0, 0, 0}, 0, "Tilly");
    model.InitModel();
    // The saved record is emptied and marked as shown, which is why the replay is expected to end
    // with an empty AI id and with the mark still set.
    model.ClearAll();
    model.SetChaShowing(8, true);
    VxStoryManager::Instance().source = c.source;
    Orv::CallTrace::Clear();
    VxSetChaAIEvent ai;
    ai.ChaId = 8;
    ai.AIId = "walk_8";
    ai.Trigger(nullptr);
    VxUnloadCharacterEvent unload;
    unload.ChaId = 8;
    unload.Trigger(nullptr);
    Strings calls;
    // The trace holds other calls as well; only those that give the character an AI matter here.
    for (const std::string& call : Orv::CallTrace::Calls())
      if (call.rfind("VxStoryManager.AddCharacterAI", 0) == 0) calls.push_back(call);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(characters_->GetCharacterById(8) == nullptr, c.source == StorySource::TASK) << "unloaded from the town";
    // Read from the stored preferences and not from the model, because the point is that the
    // change has already been written.
    const auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("character_key_8", "null"));
    EXPECT_EQ(stored["aiId"], c.savedAi) << "the AI id is written at once";
    EXPECT_EQ(stored["isShowing"], c.savedShowing) << "so is the unload's not-shown mark";
  }
  // The shadow events switch the figure's layers (meshes on "Character" cast the projected shadow).
  VxStoryManager::Instance().source = StorySource::TASK;
  // The task round took the first figure away, so the layer checks get one created for them.
  CharacterBase* figure = characters_->CreateCharacter(8, {0, 0, 0}, 0, "Tilly");
  ASSERT_NE(figure, nullptr);
  auto* mesh = figure->gameObject().GetComponentInChildren<engine::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  for (bool add : {false, true}) {
    SCOPED_TRACE(add);
    VxAddShadowEvent shadow;
    shadow.ChaId = 8;
    shadow.isAdd = add;
    shadow.Trigger(nullptr);
    // Checked on the mesh below the figure, since that is the object whose layer decides. Adding
    // moves it to "Character", removing moves it to "TownView".
    EXPECT_EQ(mesh->gameObject().layer(), engine::LayerMask::NameToLayer(add ? "Character" : "TownView"));
  }
}

// The point is measured from the screen's centre, so on 1080 by 1920 the rectangle starts at 540 +
// x and 960 + y. For 100, -200 that is 640, 760, and the width of 600 is cut to 1080 - 640 = 440.
TEST_F(TownAndScreenEventsTest, TheCaptureRectangleIsCutToTheScreenOnEverySide) {
  struct Case {
    const char* name;
    engine::Vector3 p;
    float w, h;
    std::optional<engine::Rect> expected;
  };
  // On the left and at the bottom the start moves to 0 and the size shrinks by the part outside: x
  // -700 starts at -160, leaving 600 - 160 = 440. A rectangle with nothing on the screen gives no
  // value, as with x -900 and width 300, which ends at -60.
  const Case cases[] = {
      {"over the right edge", {100, -200, 0}, 600, 400, engine::Rect{640, 760, 440, 400}},
      {"inside", {-540, -960, 0}, 300, 200, engine::Rect{0, 0, 300, 200}},
      {"left of the screen", {-700, 0, 0}, 600, 400, engine::Rect{0, 960, 440, 400}},
      {"below the screen", {0, -1000, 0}, 100, 400, engine::Rect{540, 0, 100, 360}},
      {"over the top edge", {0, 800, 0}, 100, 400, engine::Rect{540, 1760, 100, 160}},
      {"starts beyond the right edge", {600, 0, 0}, 600, 400, std::nullopt},
      {"starts beyond the top edge", {0, 1000, 0}, 100, 100, std::nullopt},
      {"ends left of the screen", {-900, 0, 0}, 300, 100, std::nullopt},
      {"empty", {0, 0, 0}, 0, 100, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rect = VxScreenShotEvent::CaptureRect(c.p, 1080, 1920, c.w, c.h);
    // Fatal if one has a value and the other has not, as the comparisons below read both.
    ASSERT_EQ(rect.has_value(), c.expected.has_value());
    if (!rect) continue;
    EXPECT_FLOAT_EQ(rect->x, c.expected->x);
    EXPECT_FLOAT_EQ(rect->y, c.expected->y);
    EXPECT_FLOAT_EQ(rect->width, c.expected->width);
    EXPECT_FLOAT_EQ(rect->height, c.expected->height);
  }
}

TEST_F(TownAndScreenEventsTest, AScreenshotKeepsItsCutSizeAndLeavesNoCameraBehind) {
  // Fixes the centre at 540, 960, from which the expected cut size follows.
  engine::Screen::SetSize(1080, 1920);
  // The picture is a static shared by later users, so an older one is removed first and cannot
  // pass for the new one.
  VxScreenShotEvent::ScreenShot = nullptr;
  VxScreenShotEvent shot;  // no canvas: the point maps to the screen's centre
  shot.ScreenShotW = 700;
  shot.ScreenShotH = 300;
  shot.Trigger();
  // From the centre only 1080 - 540 = 540 of the 700 fit, and the cut width is written back into
  // the event. The height of 300 fits and stays.
  EXPECT_FLOAT_EQ(shot.ScreenShotW, 540);
  EXPECT_FLOAT_EQ(shot.ScreenShotH, 300);
  ASSERT_NE(VxScreenShotEvent::ScreenShot, nullptr);
  EXPECT_EQ(VxScreenShotEvent::ScreenShot->width, 540);
  EXPECT_EQ(engine::GameObject::FindGlobal("CaptureScreenCamera"), nullptr);
  const auto kept = VxScreenShotEvent::ScreenShot;
  shot.ScreenShotW = 0;
  shot.Trigger();  // nothing of the rectangle is left: no capture
  // An empty rectangle returns early and leaves the earlier picture in place instead of clearing
  // it.
  EXPECT_EQ(VxScreenShotEvent::ScreenShot, kept);
}

// The card finds the screenshot through the static of the capture event, plays its opening clip
// and then its closing clip, and then destroys itself. The second round runs without a picture.
TEST_F(TownAndScreenEventsTest, TheRenovationCardShowsTheScreenshotAndGoesAfterItsTwoClips) {
  // The two clips are registered under the names the view asks for, with short known lengths, so
  // no asset is needed.
  for (auto [name, length] : {std::pair{EffectHomeFinishView::kBeginClip, 0.5f}, std::pair{EffectHomeFinishView::kOverClip, 0.3f}}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    engine::AnimationClip::Register(clip);
  }
  for (bool withShot : {true, false}) {
    SCOPED_TRACE(withShot);
    VxScreenShotEvent::ScreenShot = withShot ? std::make_shared<engine::Texture2D>(8, 8) : nullptr;
    engine::GameObject& card = engine::GameObject::Create("juqing_fangjian_wancheng", nullptr, true);
    auto& ani = card.AddComponent<engine::Animation>();
    ani.AddClip(engine::AnimationClip::Find(EffectHomeFinishView::kBeginClip));
    ani.AddClip(engine::AnimationClip::Find(EffectHomeFinishView::kOverClip));
    engine::GameObject& picture = engine::GameObject::Create("ScreenShot", &card.transform(), true);
    auto& shot = picture.AddComponent<engine::RawImage>();
    auto& view = card.AddComponent<EffectHomeFinishView>();
    view.ani = &ani;
    view.ScreenShot = &shot;
    ani.Play(EffectHomeFinishView::kBeginClip);  // the template plays its opening itself
    // The card is expected to be gone at the end, and the handle can report that where a plain
    // pointer would dangle.
    engine::Handle<engine::GameObject> alive = &card;
    // Created before the first step, because that is when the card looks for its picture and
    // reports a missing one.
    ExpectErrors errors;
    Step(1);
    EXPECT_EQ(errors.Count(), withShot ? 0 : 1) << "a card without a screenshot says so and still plays";
    EXPECT_EQ(shot.texture, withShot ? VxScreenShotEvent::ScreenShot : nullptr);
    Step(5);
    EXPECT_EQ(view.playIng, EffectHomeFinishView::kOverClip);
    EXPECT_TRUE(ani.IsPlaying(EffectHomeFinishView::kOverClip));
    Step(5);
    EXPECT_EQ(alive.Get(), nullptr) << "the card removes itself once its closing clip has played";
  }
  // The static would otherwise carry over into later tests.
  VxScreenShotEvent::ScreenShot = nullptr;
}

// The same two events are triggered before and after the view exists. Without it they do nothing
// at all; with it the plain curtain and the one with a text and a target reach the view as two
// different calls.
TEST_F(TownAndScreenEventsTest, CurtainsInBothFormsAndNothingWithoutTheView) {
  VxStoryCurtainEvent curtain;
  VxTransitionActionEvent transition;
  transition.desc = "story_1_1";
  transition.TargetTransform = {2, 3, 0};
  curtain.Trigger();
  transition.Trigger();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("CurtainViewLogic.").empty());
  engine::GameObject::Create("CurtainView").AddComponent<CurtainViewLogic>();
  curtain.Trigger();
  transition.Trigger();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CurtainViewLogic."),
            (Strings{"CurtainViewLogic.PlayCurtain 0", "CurtainViewLogic.PlayCurtain 1 1 1 story_1_1 2,3 1500"}));
}

// One view shows one animation at a time. The test goes through a second request while one is
// shown, an end, a request without a name, a spotlight with a position, and a name for which there
// is no animation.
TEST_F(TownAndScreenEventsTest, AUiAnimationKeepsTheShownOneAndItsEndRemovesIt) {
  engine::GameObject& viewObj = engine::GameObject::Create("AnimationView", nullptr, true);
  viewObj.transform().set_position({4, 5, 0});
  auto& view = viewObj.AddComponent<AnimationViewLogic>();
  VxPlayUIAniEvent first;
  first.objName = "ui_ani_first";
  VxHomeFinishEvent second;
  first.Trigger();
  EXPECT_EQ(view.ShownName(), "ui_ani_first");
  ASSERT_NE(view.ShownObject(), nullptr);
  engine::GameObject* shown = view.ShownObject();
  // Moved away on purpose, so that the return to the view's place can be seen.
  shown->transform().set_position({9, 9, 0});
  // A second animation while one shows loads nothing: the shown one comes back to the view's place.
  second.Trigger();
  EXPECT_EQ(view.ShownName(), "ui_ani_first");
  EXPECT_EQ(view.ShownObject(), shown);
  EXPECT_EQ(shown->transform().position(), (engine::Vector3{4, 5, 0}));
  EXPECT_EQ(viewObj.transform().childCount(), 1u);
  first.End();  // an end removes whatever shows
  EXPECT_EQ(view.ShownObject(), nullptr);
  EXPECT_EQ(viewObj.transform().childCount(), 0u);

  VxPlayUIAniEvent unnamed;
  unnamed.Trigger();
  EXPECT_EQ(view.ShownObject(), nullptr);

  VxJuGuangDengEvent light;
  light.x = 120;
  light.y = -40;
  light.Trigger();
  ASSERT_NE(view.ShownObject(), nullptr);
  // The name is looked up exactly as it is written here, so this spelling has to match the child's
  // name.
  engine::Transform* moving = view.ShownObject()->transform().Find("tranform");
  ASSERT_NE(moving, nullptr);
  EXPECT_EQ(moving->gameObject().rectTransform()->anchoredPosition(), (engine::Vector2{120, -40}));
  light.End();
  // Replaces the view's own lookup with one that finds nothing. The earlier light was ended first,
  // so an empty view now means that nothing was loaded.
  view.hasAnimation = [](const std::string&) { return false; };
  light.Trigger();
  EXPECT_EQ(view.ShownObject(), nullptr);
}

// Adds a playing music source to the fixture, whose volume the fades change and the tests read.
class MusicFadeTest : public TownAndScreenEventsTest {
 protected:
  void SetUp() override {
    TownAndScreenEventsTest::SetUp();
    // Starts from a fresh manager, so music and switches set by an earlier test do not count.
    Orv::AudioManager::Reset();
    engine::GameObject& music = engine::GameObject::Create("music");
    source_ = &music.AddComponent<engine::AudioSource>();
    Orv::AudioManager::Instance().PlayMusic(&music);
  }
  // Belongs to the "music" object; the fixture only keeps a pointer to read and set the volume.
  engine::AudioSource* source_ = nullptr;
};

// Drives the fade with a fixed step of 1/30 s, which makes the number of updates repeatable. A
// fade in that starts at 0.9 is done with its first update.
TEST_F(MusicFadeTest, FadesRiseFromAnyVolumeFallToSilenceAndLandOnTheirTarget) {
  struct Case {
    const char* name;
    int type;
    float from;
    float duration;
    int frames;  // updates until the fade is done
  };
  const Case cases[] = {
      {"in from 0.5 over 2 s", 1, 0.5f, 2, 17},
      {"in from 0 over 2 s", 1, 0, 2, 112},
      {"in from 0.9", 1, 0.9f, 2, 1},
      {"out from 1 over 1 s", 2, 1, 1, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source_->set_volume(c.from);
    VxMusicSwitchAction fade;
    fade.MusicType = c.type;
    fade.duration = c.duration;
    fade.Trigger();
    // The fade begins at the volume it finds and does not jump to a fixed start.
    EXPECT_FLOAT_EQ(fade.volume, c.from);
    int frames = 0;
    float last = c.from;
    // The cap of 1000 keeps a fade that never finishes from hanging the test; the frame count
    // check then fails.
    while (fade.isUpdate && frames < 1000) {
      fade.UpdateTime(frames / 30.0f, 1 / 30.0f);
      ++frames;
      // The direction is checked only while the fade runs. Its last update sets the final volume,
      // which for a fade out is a jump upwards.
      if (fade.isUpdate) {
        EXPECT_TRUE(c.type == 1 ? source_->volume() > last : source_->volume() < last) << "frame " << frames;
        last = source_->volume();
      }
    }
    // One frame of tolerance, as rounding may carry the volume over its threshold an update
    // earlier or later.
    EXPECT_NEAR(frames, c.frames, 1);
    // Holds for both types: a fade out falls on each update, but once it is done the source stands
    // at 1 again and not at 0.
    EXPECT_FLOAT_EQ(source_->volume(), 1);
  }
}

// The first part ends a fade halfway, for both directions. The second part covers the type that
// switches music without a fade, and a fade told to be off.
TEST_F(MusicFadeTest, AnEndBeforeTheThresholdStopsTheFadeWhereItIsAndSwitchesActAtOnce) {
  struct Case {
    int type;
    float from;
  };
  for (const Case& c : {Case{1, 0.3f}, Case{2, 1}}) {
    SCOPED_TRACE(c.type);
    source_->set_volume(c.from);
    source_->Play();
    VxMusicSwitchAction fade;
    fade.MusicType = c.type;
    fade.duration = 5;
    fade.Trigger();
    // Three updates are 0.1 s of a 5 s fade, enough to move the volume but far from finishing.
    for (int i = 0; i < 3; ++i) fade.UpdateTime(i / 30.0f, 1 / 30.0f);
    const float reached = source_->volume();
    ASSERT_NE(reached, c.from);
    ASSERT_GT(reached, 0.02f);
    // For the fade in the volume must still be under 0.88. For the fade out the limit becomes
    // 1.88, so only the lower bound of 0.02 counts there.
    ASSERT_LT(reached, 0.88f + (c.type == 2 ? 1 : 0));
    fade.End();
    EXPECT_FALSE(fade.isUpdate);
    EXPECT_FLOAT_EQ(source_->volume(), reached) << "neither pushed to its target nor reset";
    // One more update after the end shows that the action itself has stopped, not just that nobody
    // called it.
    fade.UpdateTime(4 / 30.0f, 1 / 30.0f);
    EXPECT_FLOAT_EQ(source_->volume(), reached) << "an ended action no longer fades";
  }
  VxMusicSwitchAction off;
  off.MusicType = 0;
  off.MusicAction = 1;
  off.Trigger();
  off.UpdateTime(0, 1 / 30.0f);
  EXPECT_FALSE(Orv::AudioManager::Instance().isMusicOn);
  EXPECT_FALSE(off.isUpdate);
  VxMusicSwitchAction ignored;  // a fade that is told to be off does nothing
  ignored.MusicType = 1;
  ignored.MusicAction = 1;
  source_->set_volume(0.3f);
  ignored.Trigger();
  ignored.UpdateTime(0, 1 / 30.0f);
  EXPECT_FLOAT_EQ(source_->volume(), 0.3f);
}

// Of the three play types only 1 loops. End has to stop that one, as it would go on forever; the
// other two run out by themselves and are left to finish.
TEST_F(TownAndScreenEventsTest, ALoopingSoundStopsAtItsEndAndAOneShotRunsOn) {
  // The clip is loaded by name from the data pack.
  UseDataPack();
  Orv::AudioManager::Reset();
  struct Case {
    int playType;
    bool loops, playingAfterEnd;
  };
  for (const Case& c : {Case{1, true, false}, Case{0, false, true}, Case{2, false, true}}) {
    SCOPED_TRACE(c.playType);
    VxPlayAudioAction sound;
    sound.Clip = "cound_plot_duihua";
    sound.playType = c.playType;
    sound.Trigger();
    // The manager owns the sources, so the one for this sound is found by its path. The loop does
    // not stop at the first match: if earlier rounds left entries with the same path, the latest
    // in the list is taken.
    engine::AudioSource* source = nullptr;
    for (auto& o : Orv::AudioManager::Instance().audioObjectList)
      if (o.path == sound.Clip) source = o.source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->loop(), c.loops);
    EXPECT_TRUE(source->isPlaying());
    sound.End();
    EXPECT_EQ(source->isPlaying(), c.playingAfterEnd);
    // A one-shot is still playing here, so it is stopped before the next round uses the same clip.
    source->Stop();
  }
}

}  // namespace
}  // namespace yelvo::test
