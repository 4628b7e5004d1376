/*
 * Runs the story items that hand the screen to something else: a slot's build, a chat, a level, or
 * a shadow change on a figure. The build items share one path, in which the item pauses the story,
 * starts listening, shows the build, and is finished either by the completion event or directly
 * after the call. The chat item follows the same order with its own event. In both, a waiting flag
 * in the item decides whether an event still counts, and the destructors take away the listener
 * and the pause.
 */
#include "story/events/BuildAndFlowEvents.h"

#include <memory>

#include "boot/UILOGO2Logic.h"
#include "characters/CharacterViewLogic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "player/GameDataModel.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryItemInit.h"
#include "story/events/StoryWait.h"
#include "tasks/msgstory/MsgStoryViewLogic.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/UnLockSlotCompleteData.h"
#include "ui/ViewData.h"
#include "ui/ViewManager.h"

namespace {

constexpr const char* kSlotKey = "story.buildWait";
constexpr const char* kChatKey = "story.chatWait";

// The slot's saved build state; none without record.
const TownSlotVO* SlotRecord(int32_t slotId) {
  TownModel* town = ObjectManager::GetInstance().townModel.get();
  return town ? town->GetSlotVOById(slotId) : nullptr;
}

// A slot without a record counts as not skinned, so nothing waits for it.
bool EndsSkinned(int32_t slotId) {
  const TownSlotVO* vo = SlotRecord(slotId);
  return vo && vo->BuildStatus == SlotBuildStatus::SBS_COSPLAYED;
}

void ShowBuild(int32_t slotId) {
  engine::Debug::Log("剧情建造:" + std::to_string(slotId));
  TownSlotManager::Instance().BuildSlotView(slotId, false, BuildSlotOpenSource::DEFAULT);
}

template <class Item>
void Listen(Item* item, int tag, const char* key, std::function<void(const engine::EventData&)> fn) {
  Orv::EventManager::Instance().AddEventListener(
      tag, Orv::EventListener::Owned(item, key, [fn = std::move(fn)](int, const engine::EventData& d) { fn(d); }));
}

// Removal passes the owner and key without a callback, so both must equal those given to Listen.
template <class Item>
void StopListening(Item* item, int tag, const char* key) {
  if (!engine::Singleton<Orv::EventManager>::Exists()) return;
  Orv::EventManager::Instance().RemoveEventListener(tag, Orv::EventListener::Owned(item, key, nullptr));
}

constexpr int kSlotComplete = static_cast<int>(UserEventType::SLOT_UNLOCK_COMPLETE);
constexpr int kChatExit = static_cast<int>(UserEventType::MSG_EXIT_EVENT);

}  // namespace

// The unlock record is tried first, then a bare integer; any other payload belongs to no slot. The
// integer is compared as 64 bits, so a large value is not cut down to a matching id.
bool SlotBuildWait::TellsOfSlot(const engine::EventData& data, int32_t slotId) {
  if (const auto unlock = UnLockSlotCompleteData::FromEventData(data)) return unlock->SlotId == slotId;
  if (data.kind() == engine::EventData::Kind::Int || data.kind() == engine::EventData::Kind::Int64)
    return data.AsInt64() == slotId;
  return false;
}

// The listener keeps a reference to `waiting`, so the flag must live as long as the item; both
// callers pass their own member.
void SlotBuildWait::ShowAndWait(TimelineItem& item, int32_t slotId, bool wait, bool& waiting) {
  if (wait) {
    waiting = true;
    Listen(&item, kSlotComplete, kSlotKey, [&item, &waiting, slotId](const engine::EventData& d) {
      if (waiting && TellsOfSlot(d, slotId)) Finish(item, waiting);
    });
  }
  ShowBuild(slotId);
  // Three ways lead past this line: no wait was asked for, the completion already came inside
  // ShowBuild and cleared the flag, or the slot did not end skinned. With wait on and the status
  // SBS_COSPLAYED, the item returns here and stays paused until its event comes.
  if (waiting && EndsSkinned(slotId)) return;
  Finish(item, waiting);
}

void SlotBuildWait::Finish(TimelineItem& item, bool& waiting) {
  // Cleared before the story resumes, so an event raised by resuming finds no wait left to finish.
  waiting = false;
  StopListening(&item, kSlotComplete, kSlotKey);
  StoryWait::End(item);
}

void SlotBuildWait::Drop(TimelineItem& item) {
  StopListening(&item, kSlotComplete, kSlotKey);
  StoryWait::Forget(item);
}

// ---- VxBuildActionEvent

VxBuildActionEvent::~VxBuildActionEvent() { SlotBuildWait::Drop(*this); }

void VxBuildActionEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxBuildActionEvent::Trigger() {
  // Without isWait no pause is begun, yet ShowAndWait still goes through Finish.
  if (isWait) StoryWait::Begin(*this);
  SlotBuildWait::ShowAndWait(*this, slotId, isWait, waiting_);
}

// ---- VxPlayBuildActionEvent

VxPlayBuildActionEvent::~VxPlayBuildActionEvent() { SlotBuildWait::Drop(*this); }

void VxPlayBuildActionEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxPlayBuildActionEvent::Trigger() {
  // Leaves before any pause exists, so there is nothing to undo. The default -1 and 999 stop here;
  // 1000 goes on.
  if (slotID < 1000) return;  // not a building slot: the story goes on
  // Begins a pause even without isWait; ShowAndWait then ends it as soon as the build has been
  // shown.
  StoryWait::Begin(*this);
  SlotBuildWait::ShowAndWait(*this, slotID, isWait, waiting_);
}

// ---- VxOpenMsgEvent

VxOpenMsgEvent::~VxOpenMsgEvent() {
  StopListening(this, kChatExit, kChatKey);
  StoryWait::Forget(*this);
}

void VxOpenMsgEvent::Trigger() {
  StoryWait::Begin(*this);
  waiting_ = true;
  // Registered before the view opens, so a chat that closes inside ShowView is still noticed.
  Listen(this, kChatExit, kChatKey, [this](const engine::EventData&) { OnChatExit(); });
  const int32_t taskId = VxStoryManager::Instance().curTaskID;
  auto data = std::make_shared<MsgStoryViewData>();
  data->TaskID = taskId;
  engine::GameObject* view =
      Orv::ViewManager::Instance().ShowView<MsgStoryViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
  // A chat that could not open (or closed at once) must not hold the story.
  if (!view && waiting_) {
    engine::Debug::LogError("VxOpenMsgEvent: the chat of task " + std::to_string(taskId) + " did not open");
    OnChatExit();
  }
}

// Reached from the event and from the failed opening; the flag lets just the first of them resume
// the story.
void VxOpenMsgEvent::OnChatExit() {
  if (!waiting_) return;
  waiting_ = false;
  StopListening(this, kChatExit, kChatKey);
  StoryWait::End(*this);
}

// ---- VxEnterGameEvent

void VxEnterGameEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxEnterGameEvent::Trigger() {
  // The callback captures nothing and looks the model up when it runs, so it does not depend on
  // this item still existing.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
    if (GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get()) game->DoPlayStageLogic();
  }, "VxEnterGameEvent.Play"), {});
}

// ---- VxAddShadowEvent

void VxAddShadowEvent::Init(const engine::json::Value&, TrackGroup* group) {
  StoryItemInit::TakeGroupCharacter(*this, group, false);
  StoryItemInit::Register(*this);
}

void VxAddShadowEvent::Trigger(engine::GameObject*) {
  // The figure is addressed by ChaId and the actor argument is ignored; without a character view
  // the shadow stays as it is.
  CharacterViewLogic* characters = VxStoryManager::Instance().Character();
  if (!characters) return;
  if (isAdd)
    characters->AddShadow(ChaId);
  else
    characters->RemoveShadow(ChaId);
}
