/*
 * Sets up the town's camera, characters and story views, and takes a story from its id to its end.
 * StartStoryById finds the file, LoadDataStartStory parses it, StartStoryByJson keeps the data and
 * may switch the map first, and PlayStory clears the stage and starts the engine. The engine
 * reports back to EndStoryFun, which restores the town and leaves the callback and events to
 * DeferredEnd; a story that cannot play leaves through FailStory instead. Init has to run first,
 * since it provides the engine and the camera. source, curStoryId and curTaskID describe the
 * current story along the whole path.
 */
#include "story/VxStoryManager.h"
#include "story/views/StoryScreenViews.h"

#include <nlohmann/json.hpp>

#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/BubbleViewLogic.h"
#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/IStoryItem.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticInit.h"
#include "restaurant/CharacterHireManager.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryModel.h"
#include "story/engine/EndStoryParams.h"
#include "story/events/StoryCamera.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/StoryViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownViewLogic.h"
#include "ui/ViewManager.h"

bool VxStoryManager::IS_TEST = false;

namespace {
constexpr int kHeroine = 89;
constexpr const char* kHeroineName = "海岛爱丽丝";

void Dispatch(UserEventType type, const engine::EventData& data = {}) {
  Orv::EventManager::Instance().DispatchEvent(type, data);
}
}  // namespace

VxStoryManager& VxStoryManager::Instance() { return engine::Singleton<VxStoryManager>::Instance(); }

bool VxStoryManager::Exists() { return engine::Singleton<VxStoryManager>::Exists(); }

// Can be called again: the camera, the character view and the engine are made only when they are
// missing, while the heroine is placed anew and the skip points are cleared on each call.
void VxStoryManager::Init() {
  if (!mCamera.Get()) {
    engine::GameObject& go = engine::GameObject::Create("town_camera");
    auto& camera = go.AddComponent<engine::Camera>();
    camera.transparencySortMode = engine::TransparencySortMode::CustomAxis;
    camera.transparencySortAxis = {0, 1, 0};
    // 0x41900 sets bits 8, 11, 12 and 18; the bit of the "TownView" layer is looked up by name and
    // added to them.
    camera.cullingMask = 0x41900 | (1 << engine::LayerMask::NameToLayer("TownView"));  // TownView, Character, TownEffect, TownTouch
    // Drawn after the scene's game camera (depth 0) and before the UI camera (depth 1). The game camera
    // clears the frame to its backdrop colour, which is what the screens without the town stand on; a
    // town camera under it (a lower depth) would be painted over by that clear.
    camera.depth = 0.5f;
    camera.orthographic = true;
    camera.orthographicSize = 3.2f;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.36f, 0.62f, 0.34f, 1};
    mCamera = &camera;
    m_townCamera = &go;
    m_storyCamera = &go.AddComponent<StoryCamera>();
    go.transform().set_position({17.593f, 5.324f, -20});
    TownCamera& town = go.AddComponent<TownCamera>();
    m_storyCamera->_tovelCamera = &town;
    // The first area row of the current map gives the camera its range. Without rows the empty
    // rectangle makes SetMoveRect choose its own default.
    if (const auto* rows = TownMapCtrl::GetTownMapAreaListByMapID(TownMapCtrl::GetCurTownMapID()); rows && !rows->empty())
      SetMoveRect(rows->front()->GetCameraMoveRect(), rows->front()->maxCameraScale);
    else
      SetMoveRect({}, 0);
    town.SetCameraScale(1.2f);
  }
  if (!Character()) mCharacter = CharacterViewLogic::OpenOnGameLayer();
  if (engine::GameObject* dialog = Orv::ViewManager::Instance().dialog.Get()) {
    VxStoryEngine* engine = dialog->GetComponent<VxStoryEngine>();
    // An engine already on the layer is taken over, so a repeated Init does not put a second one
    // there to advance and end stories beside the first.
    StoryEngine = engine ? engine : &dialog->AddComponent<VxStoryEngine>();
    OpenStoryViews();
  }
  PlaceStoryScreenViews();
  FirstAddCharacter();
  SkipPointList.clear();
}

void VxStoryManager::FirstAddCharacter() {
  CharacterViewLogic* view = Character();
  if (!view) return;
  // Map 2 uses "Alice_R1_Default", any other map "Alice_R2_Default".
  const std::string ai = TownMapCtrl::GetCurTownMapID() == 2 ? "Alice_R1_Default" : "Alice_R2_Default";
  // Looked up before she is created, so a repeated Init moves the existing heroine instead of
  // adding another.
  CharacterBase* heroine = view->GetCharacterById(kHeroine, kHeroineName);
  if (!heroine) heroine = view->CreateCharacter(kHeroine, {0, 0, 0}, 180, kHeroineName);
  if (!heroine) {
    // The word-game-only build reads no story tables: it has no heroine to place.
    engine::Debug::LogWarning("VxStoryManager: the character table has no heroine; the town starts without her");
    return;
  }
  heroine->SetAngle(180);
  AddCharacterAI(kHeroine, ai, true);
}

// Replaces a character's AI by the one named aiId. The new data is loaded and checked before
// RemoveAI, so a missing or empty AI leaves the character with the one it has. With initPos the
// character jumps to the first point, which the check for empty Points guarantees to exist.
void VxStoryManager::AddCharacterAI(int32_t chaId, const std::string& aiId, bool initPos) {
  CharacterBase* character = aiId.empty() ? nullptr : GetCharacter(chaId, "", CharacterUseType::NONE);
  if (!character) return;
  Orv::CallTrace::Record("VxStoryManager.AddCharacterAI " + std::to_string(chaId) + " " + aiId);
  const std::optional<CharacterActionVo> vo = GetCharacterAiData(aiId);
  if (!vo) return;
  if (vo->Points.empty()) {
    engine::Debug::LogError("Character AI " + aiId + " has no points; character " + std::to_string(chaId) + " keeps its AI");
    return;
  }
  character->RemoveAI();
  if (initPos) character->SetPosition({vo->Points[0].x, vo->Points[0].y, vo->Points[0].z});
  character->AddAI(CharacterAiType::Story, *vo, false);
  character->PlayAI();
}

// Plays nothing: it returns the story file's text without line breaks, spaces and tabs, or an
// empty string when the row or the file is missing. Blanks inside quoted strings go too, so {"a
// b": 1} becomes {"ab":1}.
std::string VxStoryManager::StoryTest(int32_t storyId, const engine::Action& endCall, int32_t taskID) {
  (void)endCall;
  (void)taskID;
  IStoryItem* row = StaticDataManager::Instance().storyMap.GetItem(storyId);
  if (!row) return {};
  const auto* text = _resLoader->LoadSync<engine::TextAsset>(row->filePath);
  if (!text) return {};
  std::string out;
  for (char c : text->text())
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') out += c;
  _resLoader->ReleaseRes(row->filePath);
  return out;
}

void VxStoryManager::TestStory(const engine::Action& endCall) {
  const auto* text = _resLoader->LoadSync<engine::TextAsset>(kTestStory);
  engine::json::Value root;
  if (!text || !engine::json::TryParse(text->text(), root, kTestStory) || !root.is_object()) {
    engine::Debug::LogError(std::string("VxStoryManager: no test story ") + kTestStory);
    return;
  }
  beginTimer = engine::Clock::UnixMillis();  // the run timer of the check
  // Task -1 lets the story switch to the map it names, as StartStoryByJson does this for no other
  // task value.
  StartStoryByJson(root, endCall, -1);
}

// Creates the character the test file names at the origin and starts its AI. Null means that the
// file is missing, empty or unreadable, or that the character could not be made.
CharacterBase* VxStoryManager::TestChaAI() {
  const auto* text = _resLoader->LoadSync<engine::TextAsset>(kTestChaAI);
  if (!text || text->text().empty()) {
    engine::Debug::LogError(std::string("VxStoryManager: no character AI test ") + kTestChaAI);
    return nullptr;
  }
  const std::optional<CharacterActionVo> vo = CharacterActionVo::FromAssetText(text->text(), kTestChaAI);
  if (!vo) return nullptr;
  CharacterBase* cha = CreateCharacter(vo->ChaID, {0, 0, 0}, vo->initAngle, "");
  if (cha) {
    cha->AddAI(CharacterAiType::Story, *vo, false);
    cha->PlayAI();
  }
  return cha;
}

std::string VxStoryManager::GetStoryMapID() const {
  VxStoryEngine* engine = StoryEngine.Get();
  return engine && !engine->StoryMap.empty() ? engine->StoryMap : "TownMap_1";
}

// Starts the story of a "StoryList" row. While another story is busy the request is dropped and
// endCall is not run. An id below 1 counts as having no story: endCall runs at once, so the caller
// goes on without waiting.
void VxStoryManager::StartStoryById(int32_t id, const engine::Action& endCall, int32_t taskID, StorySource storySource) {
  if (IsBusy()) {
    engine::Debug::LogWarning("TaskStory: story " + std::to_string(id) + " refused: another story plays or waits for its map");
    return;
  }
  if (id < 1) {
    endCall();
    return;
  }
  // Set before loading because the later steps read them: source decides which characters the
  // story works with, and the ids go into the start and end events and the analytics.
  curStoryId = id;
  source = storySource;
  curTaskID = taskID;
  IStoryItem* row = StaticDataManager::Instance().storyMap.GetItem(id);
  if (!row) {
    FailStory("story " + std::to_string(id), "no \"StoryList\" row", endCall);
    return;
  }
  engine::Debug::Log("====load file:" + row->filePath);
  LoadDataStartStory(row->filePath, endCall, taskID);
}

void VxStoryManager::LoadDataStartStory(const std::string& storyPath, const engine::Action& endCall, int32_t taskID) {
  engine::Debug::Log("TaskStory:加载剧情json：" + storyPath);
  // Kept for the error messages of PlayStory, which may run only after a map switch.
  storyName_ = storyPath;
  const auto* text = _resLoader->LoadSync<engine::TextAsset>(storyPath);
  engine::json::Value root;
  if (!text) {
    engine::Debug::LogError("TaskStory:没有找到剧情json：" + storyPath);
    FailStory(storyPath, "no story file", endCall);
  } else if (!engine::json::TryParse(text->text(), root, storyPath) || !root.is_object()) {
    FailStory(storyPath, "the story file is no JSON object", endCall);
  } else {
    StartStoryByJson(root, endCall, taskID);
  }
  // Can be released although the story may still wait for its map: the parsed tree is separate
  // from the text, and StartStoryByJson keeps its own copy of it.
  _resLoader->ReleaseRes(storyPath);
}

void VxStoryManager::StartStoryByJson(const engine::json::Value& root, const engine::Action& endCall, int32_t taskID) {
  // Checked here as well as in StartStoryById, because TestStory enters at this point.
  if (IsBusy()) {
    engine::Debug::LogWarning("TaskStory: a story was refused: another story plays or waits for its map");
    return;
  }
  // The copy outlives the caller's root, which is gone by the time a map switch has finished.
  StoryJsonObj = std::make_shared<const engine::json::Value>(root);
  const std::string map = engine::json::GetString(root, "mapName", "TownMap_1");
  // Only a story without a task switches the map here. When a switch begins, PlayStory is called
  // from its end and must not be called now as well.
  if (taskID == -1 && isSelectMap(endCall, 0, map)) return;
  PlayStory(endCall, taskID);
}

// Returns the map to switch to, or 0 when no switch is needed. In map 1, "TownMap_2" gives 2 and
// "TownMap_1" gives 0; a name without the prefix or without a number after it gives 0 with a
// warning.
int VxStoryManager::GetSelectTownMap(const std::string& map) {
  constexpr std::string_view prefix = "TownMap_";
  int id = 0;
  if (map.rfind(prefix, 0) != 0 || !engine::Strings::TryParse(std::string_view(map).substr(prefix.size()), id)) {
    engine::Debug::LogWarning("TaskStory: \"" + map + "\" names no town map; the story plays in the current one");
    return 0;
  }
  return id == TownMapCtrl::GetCurTownMapID() ? 0 : id;
}

// Starts the switch to the story's map and answers whether it did. True means that the story has
// been handed on and will be played later from the scheduled step.
bool VxStoryManager::isSelectMap(const engine::Action& endCall, int32_t taskID, const std::string& map) {
  (void)taskID;
  const int id = GetSelectTownMap(map);
  if (id < 1) return false;
  // Stays set from here until the delayed step below clears it, so the time between the request
  // and the start of the story is marked as taken.
  switchingMap_ = true;
  auto afterSwitch = [this, endCall] {
    Orv::TimeManager::Instance().Schedule(
        this,
        Orv::ScheduleAction::Owned(this, "VxStoryManager.PlayAfterMapSwitch",
                                   [this, endCall](float) {
                                     // Cleared just before playing; from then on isStorying marks
                                     // the story, or FailStory has ended it.
                                     switchingMap_ = false;
                                     PlayStory(endCall);
                                   }),
        1, 1, -1);
  };
  // Without an opener the story still takes the delayed way, one second later, in the map that is
  // open.
  if (openTownMap) openTownMap(id, afterSwitch);
  else afterSwitch();
  return true;
}

// Runs done even when there is no town model, because the story waiting for the switch would
// otherwise not start and switchingMap_ would stay set.
void VxStoryManager::OpenTownMapOfTownModel(int mapId, std::function<void()> done) {
  if (TownModel* town = ObjectManager::GetInstance().townModel.get()) {
    town->OpenTownMapByTownID(mapId, std::move(done), SwitchMapSource::Task);
    return;
  }
  engine::Debug::LogError("TaskStory: no town model to switch to map " + std::to_string(mapId) +
                          "; the story plays in the current map");
  if (done) done();
}

// Builds the kept story and sets the engine to Playing. endCall is stored only after a good build;
// before that a failure passes it to FailStory, so it is not run by both.
void VxStoryManager::PlayStory(const engine::Action& endCall, int32_t taskID) {
  (void)taskID;
  if (CharacterViewLogic* view = Character()) {
    // The stage is cleared before InitData, which makes and shows the story's own characters;
    // clearing afterwards would hide them again.
    view->StopAllAI();
    view->HideAllCharacter();
    view->RemoveAllProp_Character();
  }
  ObjectManager::Instance().vxStoryModel->ClearStoryDataBase();
  VxStoryEngine* engine = StoryEngine.Get();
  // A copy, since FailStory clears storyName_ and the ids.
  const std::string story = storyName_.empty() ? "story " + std::to_string(curStoryId) : storyName_;
  if (!engine) {
    FailStory(story, "no story engine on the dialog layer", endCall);
    return;
  }
  if (!StoryJsonObj || !engine->InitData(*StoryJsonObj, true, story)) {
    FailStory(story, engine->lastBuildError.empty() ? "no story to play" : engine->lastBuildError, endCall);
    return;
  }
  isStorying = true;
  // From here on the player's input to the town is shut off: clicks, the back button and the
  // camera's touch. RestoreTown and EndStoryFun undo this, so a new lock added here needs its
  // counterpart there.
  Dispatch(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  _storyEndCallback = endCall;
  // InitData leaves the state of a good build alone, so the timeline moves only from this line on.
  engine->state = CutsceneState::Playing;
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Owned(this, "VxStoryManager.HideTouchMask",
                                 [](float) { Orv::ViewManager::Instance().SetTouchMaskVisible(false); }),
      0.4f, 1, -1);
  Orv::ViewManager::Instance().backPressedActive = false;
  beginTimer = engine::Clock::UnixMillis();
  SetTownCameraTouch(false);
  // Sent last, so that listeners find the story already marked as playing and its timer running.
  Dispatch(UserEventType::START_STORY, EndStoryParams{curStoryId, false}.ToEventData());
}

void VxStoryManager::SetTownCameraTouch(bool on) {
  if (engine::GameObject* go = m_townCamera.Get())
    if (TownCamera* camera = go->GetComponent<TownCamera>()) camera->SetTouchVisible(on);
}

// Ends the running story through the engine, which calls EndStoryFun with the same flag. With
// forceEnd true the end callback still runs, but the analytics entry and END_STORY are left out.
void VxStoryManager::StopStory(bool forceEnd) {
  VxStoryEngine* engine = StoryEngine.Get();
  if (!engine) return;
  engine->duration = 0;
  engine->Stop(forceEnd);
}

// Gives the town back to the player after a story that ended or failed. Both callers reset source
// only afterwards, because the removal of the story's characters below depends on it.
void VxStoryManager::RestoreTown() {
  if (CharacterViewLogic* view = Character()) {
    view->ResetAllCharacterOpa();
    view->RemoveAllProp_Character();
    view->PlayAllAI();
    view->ShowAllCharacter();
    if (source == StorySource::STORY) view->RemoveAllStory_Character();
  }
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  views.SetTouchMaskVisible(false);
  views.backPressedActive = true;
  Dispatch(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  // A follow hands the camera away; the next story's zoom and pan curves must reach it again.
  if (StoryCamera* camera = GetStoryCamera()) camera->LeaveFollowMode();
  if (CurtainViewLogic* curtain = CurtainViewLogic::Current()) {
    curtain->CloseLeftIris();
    curtain->LetTapsThrough();
  }
}

// Called by the engine's Stop. A forced end without a running story is ignored, so stopping twice
// does not run the end twice.
void VxStoryManager::EndStoryFun(bool forceEnd) {
  Orv::CallTrace::Record(std::string("VxStoryManager.EndStoryFun ") + (forceEnd ? "True" : "False"));
  engine::Debug::Log("TaskStory：剧情结束" + std::to_string(curStoryId) + "---------------");
  if (!isStorying && forceEnd) return;
  CharacterHireManager::Instance().UnlockNpcAndSlot_ByCharacter();
  isStorying = false;
  // Nothing is left to skip: the Skip goes with the story, before an area pop-up holds the rest of the end.
  if (DialogViewLogic* dialog = Dialog()) dialog->ShowSkipButton(false);
  endTimer = engine::Clock::UnixMillis();
  // Milliseconds to seconds: a difference of 12500 gives 12.5.
  StoryTotalTime = static_cast<double>(endTimer - beginTimer) / 1000.0;
  engine::Debug::Log("剧情总用时:" + std::to_string(StoryTotalTime) + "剧情ID-" + std::to_string(curStoryId));
  RestoreTown();
  SetTownCameraTouch(true);
  // The story's last shot may lie past where the player can take the camera: the town comes back inside.
  if (engine::GameObject* go = m_townCamera.Get())
    if (TownCamera* camera = go->GetComponent<TownCamera>()) camera->SettleIntoRange();
  // The rest of the end is packed up because an area pop-up may hold it until the player is done;
  // the town is already usable by then.
  auto steps = [this, forceEnd] { DeferredEnd(forceEnd); };
  // Taken before the hand-over, as DeferredEnd resets curTaskID.
  const int32_t task = curTaskID;
  source = StorySource::NONE;
  if (showAreaComplete) showAreaComplete(task, steps);
  else steps();
}

// Runs the end callback, then sends the events. The callback is free to start the next story, and
// the order of the steps here allows for that.
void VxStoryManager::DeferredEnd(bool forceEnd) {
  // Moved out and cleared before the call: a story started inside the callback stores its own
  // _storyEndCallback, which clearing afterwards would wipe out.
  engine::Action callback = std::move(_storyEndCallback);
  _storyEndCallback = {};
  // Remembered because the callback may replace curStoryId, while END_STORY has to name the story
  // that ended.
  const int32_t endingId = curStoryId;
  callback();
  if (!forceEnd) {
    AnalyticInit::OnEvent("g_plot_end", GetStoryEndAnalyticData());
    Dispatch(UserEventType::END_STORY, EndStoryParams{endingId, false}.ToEventData());
  }
  // The callback may have started the next story; its ids stay.
  if (!IsBusy()) {
    curStoryId = -1;
    curTaskID = -1;
    storyName_.clear();
  }
  ObjectManager::Instance().characterModel->SaveDirty();
  Dispatch(UserEventType::END_STORY_AFTER);
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::OPEN_TASK_VIEW, [] { TaskViewLogic::Show(); });
}

// Ends a story that could not be started: the town is restored and the state reset, but neither
// START_STORY nor the end events are sent.
void VxStoryManager::FailStory(const std::string& story, const std::string& why, const engine::Action& endCall) {
  engine::Debug::LogError("TaskStory: story " + story + " cannot play: " + why);
  switchingMap_ = false;
  isStorying = false;
  RestoreTown();
  source = StorySource::NONE;
  curStoryId = -1;
  curTaskID = -1;
  storyName_.clear();
  // Comes last, when nothing marks a story as running or waiting any more, so the callback may
  // start another one.
  endCall();
}

std::string VxStoryManager::GetStoryEndAnalyticData() const {
  engine::json::Value v = engine::json::Value::object();
  v["g_task_id"] = curTaskID;
  v["g_plot_id"] = curStoryId;
  // Despite its key this is the story's playing time in seconds, such as 12.5.
  v["g_plot_type"] = StoryTotalTime;
  return engine::json::Dump(v);
}

// Null when the object or its component is missing; callers check this before each use.
CharacterViewLogic* VxStoryManager::Character() const {
  engine::GameObject* go = mCharacter.Get();
  return go ? go->GetComponent<CharacterViewLogic>() : nullptr;
}

DialogViewLogic* VxStoryManager::Dialog() const {
  engine::GameObject* go = mDialog.Get();
  return go ? go->GetComponent<DialogViewLogic>() : nullptr;
}

void VxStoryManager::CreateBubble(int32_t chaId, const std::string& textKey, bool isLeft, float time) {
  CharacterBase* character = GetCharacter(chaId, "", CharacterUseType::NONE);
  if (!character) return;
  character->SayBubble(textKey, isLeft, time, true);
}

void VxStoryManager::ShowEffect(const std::string& effectName, engine::Vector3 position, engine::Vector3 angle) {
  if (EffectViewLogic* effects = EffectViewLogic::Current()) effects->CreateEffect(effectName, position, angle);
}

BubbleViewLogic* VxStoryManager::Bubble() const {
  engine::GameObject* go = mBubble.Get();
  return go ? go->GetComponent<BubbleViewLogic>() : nullptr;
}

// Opens the bubble layer once, and only with an open town view and a normal layer; otherwise it
// does nothing, and a later OpenStoryViews tries again.
void VxStoryManager::OpenBubbleView() {
  if (Bubble()) return;
  TownViewLogic* town = mTownViewLogic.Get();
  engine::GameObject* layer = Orv::ViewManager::Instance().normal.Get();
  if (!town || town->IsClosed() || !layer) return;
  mBubble = Orv::ViewManager::Instance().ShowItem<BubbleViewLogic>(nullptr, layer, town);
  // The bubbles belong to the town: under every view of the layer, including those already open when a
  // map switch builds the layer anew (the home screen, a screen's bar, a pop-up's mask).
  if (engine::GameObject* bubbles = mBubble.Get()) bubbles->transform().SetAsFirstSibling();
}

StoryCamera* VxStoryManager::GetStoryCamera() const { return m_storyCamera.Get(); }

// During a story started with StorySource::STORY the given type is overridden by STORY, so callers
// that pass NONE, such as CreateBubble and AddCharacterAI, still reach the story's characters.
CharacterBase* VxStoryManager::GetCharacter(int32_t chaId, const std::string& chaName, CharacterUseType type) const {
  CharacterViewLogic* view = Character();
  if (!view) return nullptr;
  return view->GetCharacterById(chaId, chaName, source == StorySource::STORY ? CharacterUseType::STORY : type);
}

CharacterBase* VxStoryManager::CreateCharacter(int32_t chaId, engine::Vector3 position, float angle,
                                               const std::string& chaName) {
  CharacterViewLogic* view = Character();
  if (!view) return nullptr;
  // Marked in the same way as GetCharacter searches, so a character made during such a story can
  // be found again and is removed with the others in RestoreTown.
  return view->CreateCharacter(chaId, position, angle, chaName,
                               source == StorySource::STORY ? CharacterUseType::STORY : CharacterUseType::NONE);
}

// Takes the new town view and opens the story views on it; null only clears the two references.
// The camera range then comes from the background sprite's size, and without that sprite it stays
// as it was.
void VxStoryManager::SetTownView(TownViewLogic* view) {
  townView = view;
  mTownViewLogic = view;
  if (!view) return;
  OpenStoryViews();
  engine::GameObject* bg = view->gameObject().FindDeep("TownBackground");
  engine::SpriteRenderer* sr = bg ? bg->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sr) return;
  const engine::Bounds b = sr->bounds();
  TownCamera::Instance().SetMoveRect({0, 0, b.size().x, b.size().y}, 0.8f);
}

void VxStoryManager::SetMoveRect(engine::Rect rect, float maxCameraScale) {
  if (rect == engine::Rect{}) {
    rect = {0, 0, 32.7f, 22};
    maxCameraScale = 0.8f;
  }
  TownCamera::Instance().SetMoveRect(rect, maxCameraScale);
}

// Looks in characterAiData first and otherwise loads the asset of that name. A loaded result is
// not stored, so the next call for the same name reads the asset again. Nothing is returned for an
// empty name, a missing asset or text that does not parse.
std::optional<CharacterActionVo> VxStoryManager::GetCharacterAiData(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  auto it = characterAiData.find(name);
  if (it != characterAiData.end()) return it->second;
  const auto* text = _resLoader->LoadSync<engine::TextAsset>(name);
  if (!text) return std::nullopt;
  std::optional<CharacterActionVo> vo = CharacterActionVo::FromAssetText(text->text(), name);
  _resLoader->ReleaseRes(name);
  return vo;
}

// Opens what is missing of the bubbles, the story view and the dialog. Init and SetTownView both
// call it, so it has to work with and without a town view and to be repeatable.
void VxStoryManager::OpenStoryViews() {
  engine::GameObject* layer = Orv::ViewManager::Instance().dialog.Get();
  if (!layer) return;
  // The dialog and the letterbox belong to the town view (they close with it); without a town view
  // (or without their layouts) the dialog plays on a plain object of the layer.
  TownViewLogic* town = mTownViewLogic.Get();
  DialogViewLogic* current = Dialog();
  // Recognises the fallback dialog made at the end of this method: it is no view and has no parent
  // view, so it is replaced once a town view is there.
  const bool plain = current && !current->isView && !current->parentViewLogic.Get();
  if (town && !town->IsClosed()) {
    Orv::ViewManager& views = Orv::ViewManager::Instance();
    OpenBubbleView();
    if (!mStoryView.Get()) mStoryView = views.ShowItem<StoryViewLogic>(nullptr, layer, town);
    if (!current || plain) {
      if (engine::GameObject* opened = views.ShowItem<DialogViewLogic>(nullptr, layer, town)) {
        // The plain dialog is destroyed only after its replacement has opened; if opening fails it
        // stays in use.
        if (plain) engine::Destroy(&current->gameObject());
        mDialog = opened;
      }
    }
  }
  // Reached with a usable dialog in most calls; the plain object is made only when neither an
  // earlier dialog nor a newly opened one is there.
  if (!Dialog()) {
    engine::GameObject& view = engine::GameObject::Create("DialogView", &layer->transform());
    view.AddComponent<DialogViewLogic>();
    mDialog = &view;
  }
}
