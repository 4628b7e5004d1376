/*
 * Picks the guides whose trigger and windows fit the player's state and plays their command
 * scripts one at a time. The trigger handlers pass a row test to PlayCmd, which queues the
 * matching rows; PlayGuideCmd loads, checks and starts a script, and OnCmdFinish clears its state
 * and takes the next waiting row. Slot guides that come up away from the home wait in a second
 * queue, served by PlayCacheQueue. A set playCmd means that a guide is running, so the ways a
 * guide ends reset it together with the name, the id, the guide camera and the back key.
 */
#include "story/tutorial/GuideManager.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "boot/res/ResLoader.h"
#include "core/CallTrace.h"
#include "core/CmdFactory.h"
#include "core/CmdSystem.h"
#include "core/CustomEvent.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "core/XXTEA.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/store/Files.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/scene/Layout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/RectTransform.h"
#include "home/MainUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/CsvDataCached.h"
#include "player/GameCSVType.h"
#include "engine/text/NumberFormat.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "story/VxStoryManager.h"
#include "story/commands/GuideFlowCmds.h"
#include "story/tutorial/GuideOverlays.h"
#include "ui/FitScreen.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace {

using Orv::EventManager;
constexpr int kStarItem = 1002;
constexpr int kElementWord = 2;  // GPT_ELEMENT_WORD
// The guide camera draws this layer alone, so whatever is put on the guide canvas must carry it.
constexpr int kGuideLayer = 13;

// The event carries either the story id itself or a list whose first item is the id; an empty list
// gives -1, the id of a story started by text.
int StoryIdOf(const engine::EventData& d) {
  if (d.kind() == engine::EventData::Kind::List) return d.AsList().empty() ? -1 : d.AsList().front().AsInt(-1);
  return d.AsInt(-1);
}

// The screen whose parts a guide points at: a window's own guide's window, the screen of a feature that
// raises its guide as it opens (the dice board's); empty for a guide of the home or the level.
std::string ScreenOfGuide(const GuideData& row) {
  if (row.EventType == static_cast<int>(GuideStartType::WindowPop)) return row.WindowPopName;
  if (row.EventType == static_cast<int>(GuideStartType::NewFunction) && row.SubType == static_cast<int>(GuideNewFunctionType::Richman))
    return "RichmanView";
  return {};
}

// Pairs an event tag with its handler. RegisterMessage and UnRegisterMessage walk the same list of
// these, so a trigger added to it is also taken off again.
struct Trigger {
  int tag;
  void (GuideManager::*handler)(int, const engine::EventData&);
};

// The ten triggers and their handlers.
std::vector<Trigger> Triggers() {
  return {
      {static_cast<int>(UserEventType::START_STORY), &GuideManager::OnStoryPlayStart},
      {static_cast<int>(UserEventType::END_STORY), &GuideManager::OnStoryPlayEnd},
      {EventManager::EVENT_SHOW_VIEW, &GuideManager::OnWindowPop},
      {static_cast<int>(UserEventType::STAGE_TO_HOMESCENE_END), &GuideManager::OnStageToHomeScene},
      {static_cast<int>(UserEventType::ENTER_STAGE), &GuideManager::OnEnterStage},
      {static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION), &GuideManager::OnNewFunction},
      {static_cast<int>(UserEventType::GUIDE_STAGE_GAMEPLAY_TYPE), &GuideManager::OnGameplayType},
      {static_cast<int>(UserEventType::GUIDE_START_TASK), &GuideManager::OnStartTask},
      {EventManager::EVENT_CLOSE_VIEW, &GuideManager::OnCloseView},
      {static_cast<int>(CustomEvent::EventTypeVal::DestoryQuickBuildComplete), &GuideManager::OnBuildComplete},
  };
}

}  // namespace

GuideManager& GuideManager::Instance() { return engine::Singleton<GuideManager>::Instance(); }

// Scripts are fetched through loadScript, a function that can be replaced. It hands back the
// asset's text, or none when the asset is missing, which makes PlayGuideCmd abandon the start.
GuideManager::GuideManager() : mResLoader(std::make_unique<ResLoader>()) {
  loadScript = [this](const std::string& name) -> std::optional<std::string> {
    const auto* asset = mResLoader->LoadSync<engine::TextAsset>(name);
    if (!asset) return std::nullopt;
    return asset->text();
  };
}

GuideManager::~GuideManager() = default;

// ---------------------------------------------------------------- life cycle

void GuideManager::Init() {
  isInit = true;
  Orv::CallTrace::Record("GuideManager.Init");
  // The model is set up first because the loop below asks it which rows are finished. With every
  // row finished, or no readable table, Init stops after that loop: no camera, overlays or trigger
  // listeners are made.
  mGuideModel.InitModel();
  const auto* asset = mResLoader->LoadSync<engine::TextAsset>("GuideList");
  SetGuideTable(asset ? asset->text() : std::string());
  for (const GuideData& row : mGuideList.list)
    if (!mGuideModel.IsFinish(row.FileName)) mIsOpenGuide = true;
  if (!mIsOpenGuide) return;
  InitCamera();
  InitView();
  HideGuide();
}

void GuideManager::SetGuideTable(const std::string& text) {
  // The old rows go first, so an empty or unreadable text leaves an empty table and not the former
  // one. The row pointers given out by GetPlayCmd and the GetGuideData methods lead into this list
  // and do not outlive a reload.
  mGuideList.list.clear();
  if (text.empty()) return;
  Orv::SerializableDataList<GuideData> all;
  const std::string json = Orv::XXTEA::OrvDecrypt(text);
  if (json.empty() || !all.FromJsonOverwrite(json)) {
    engine::Debug::LogError("GuideManager: the guide table cannot be read; no guide plays");
    return;
  }
  // In build 2, rows of VersionType 0 and 2 are kept, while 1 and the default -1 are dropped.
  const int build = GameConst::GAME_TYPE == GameConstType::MAIN ? 1 : 2;
  for (const GuideData& row : all.list)
    if (row.VersionType == 0 || row.VersionType == build) mGuideList.list.push_back(row);
}

// The canvas hangs under the camera object and the layer under the canvas, so switching the camera
// object off hides everything drawn on them as well.
void GuideManager::InitCamera() {
  UiCamera = engine::Handle<engine::GameObject>(engine::GameObject::FindGlobal("UICamera"));
  UiCanvas = engine::Handle<engine::GameObject>(engine::GameObject::FindGlobal("Canvas"));
  engine::GameObject& cam = engine::GameObject::Create("GuideCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.transparencySortMode = engine::TransparencySortMode::CustomAxis;
  camera.transparencySortAxis = {0, 1, 0};
  camera.orthographic = true;
  camera.orthographicSize = 3.2f;
  camera.depth = 2;
  // The mask is 1 << 13 = 8192, which is layer 13 alone. Clearing only the depth keeps the picture
  // of the cameras drawn before this one, so the guide appears over it; a colour clear would wipe
  // the game from the screen.
  camera.cullingMask = 1 << kGuideLayer;
  camera.clearFlags = engine::CameraClearFlags::Depth;
  cam.transform().set_position(cam.transform().position() + engine::Vector3{14.8f, 8.5f, -20.0f});

  engine::GameObject& canvasObj = engine::GameObject::Create("GuideCanvas", &cam.transform(), true);
  auto& canvas = canvasObj.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = engine::Handle<engine::Camera>(&camera);
  canvas.sortingOrder = 1;
  canvasObj.set_layer(kGuideLayer);
  // The guide canvas scales as the main canvas does, so what moves between the two (the press ring, a
  // speech box that changes layer) keeps its size on every screen. The match between width and height
  // goes with the scale mode: without it a landscape screen would scale the guide canvas by its width.
  const engine::Canvas* main = Orv::ViewManager::Exists() ? Orv::ViewManager::Instance().canvas.Get() : nullptr;
  if (const engine::CanvasScaler* from = main ? main->gameObject().GetComponent<engine::CanvasScaler>() : nullptr) {
    auto& scaler = canvasObj.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = from->uiScaleMode;
    scaler.referenceResolution = from->referenceResolution;
    scaler.screenMatchMode = from->screenMatchMode;
    scaler.matchWidthOrHeight = from->matchWidthOrHeight;
    scaler.referencePixelsPerUnit = from->referencePixelsPerUnit;
  }

  // The guide layer is a stretched panel inside the safe area, as the main canvas's layers are.
  engine::GameObject* panel = engine::Layout::Load(Orv::ViewManager::kPanelTemplate);
  engine::GameObject& layer = panel ? engine::Instantiate(*panel, &canvasObj.transform(), false)
                                    : engine::GameObject::Create("GuideLayer", &canvasObj.transform(), true);
  if (!panel) {
    engine::Debug::LogError(std::string("GuideManager: no panel template ") + Orv::ViewManager::kPanelTemplate +
                            "; the guide layer is stretched in code");
    layer.rectTransform()->set_anchorMin({0, 0});
    layer.rectTransform()->set_anchorMax({1, 1});
    layer.rectTransform()->set_sizeDelta({0, 0});
  }
  auto& fit = layer.AddComponent<Orv::FitScreen>();
  fit.DoUp = true;
  fit.DoBottom = true;
  layer.set_name("GuideLayer");
  // A panel made from the template can bring other layers with it; without this step the guide
  // camera's mask would leave those parts undrawn.
  engine::SetLayerRecursively(layer, kGuideLayer);

  GuideCamera = engine::Handle<engine::GameObject>(&cam);
  GuideUICanvas = engine::Handle<engine::GameObject>(&canvasObj);
  mGuideLayer = engine::Handle<engine::GameObject>(&layer);
  // The screen's fit sets the camera's size from the design height (before the screen is fitted there is
  // no such height: the camera keeps its own size).
  if (Orv::Display::DesignScreenHeight > 0) Orv::Display::FixCamera(camera);
  // The camera stays off until PlayGuideCmd switches it on.
  cam.SetActive(false);
}

void GuideManager::InitView() {
  if (!mIsOpenGuide) return;
  engine::GameObject* host = Orv::ViewManager::Exists()
                                 ? Orv::ViewManager::Instance().LayerHost(Orv::ViewManager::ViewLayer::MESSAGE)
                                 : nullptr;
  // The host is the MESSAGE layer, or null when there is no view manager. The overlays are kept as
  // handles, so one that has been destroyed reads as null later.
  GuideViewLogic& view = GuideViewLogic::Create(host);
  mGuideView = engine::Handle<engine::GameObject>(&view.gameObject());
  mSpotlightView = view.Spotlight;
  mHighlightView = view.Highlight;
  mFingerView = view.Finger;
  mDialogueView = view.Dialogue;
  mInterceptView = view.Intercept;
  HideGuide();
  // Listening starts last, when the overlays a triggered guide draws with exist.
  RegisterMessage();
}

void GuideManager::RegisterMessage() {
  // The flag makes repeated calls do nothing: the handlers are added once, and UnRegisterMessage
  // removes them only if they were added.
  if (listening_) return;
  listening_ = true;
  for (const Trigger& t : Triggers()) EventManager::Instance().AddEventListener(t.tag, engine::Bind(this, t.handler));
}

void GuideManager::UnRegisterMessage() {
  if (!listening_) return;
  listening_ = false;
  for (const Trigger& t : Triggers())
    EventManager::Instance().RemoveEventListener(t.tag, engine::Bind(this, t.handler));
}

void GuideManager::HideGuide() {
  // mGuideView is not in this list and keeps its state, though ShowGuide does switch it on. The
  // intercept overlay is off after either call.
  for (auto* h : {&mSpotlightView, &mHighlightView, &mFingerView, &mDialogueView, &mInterceptView})
    if (engine::GameObject* go = h->Get()) go->SetActive(false);
}

void GuideManager::ShowGuide() {
  for (auto* h : {&mGuideView, &mSpotlightView, &mHighlightView, &mFingerView, &mDialogueView})
    if (engine::GameObject* go = h->Get()) go->SetActive(true);
  if (engine::GameObject* go = mInterceptView.Get()) go->SetActive(false);
}

void GuideManager::CloseGuide() {
  // Once the triggers are removed, no event starts a guide until RegisterMessage runs again;
  // OpenGuideByID still can.
  FinishCmd();
  HideGuide();
  UnRegisterMessage();
}

// ---------------------------------------------------------------- state

bool GuideManager::Syncing() const { return ServerManager::Instance().IsSyncServerData; }

// This is the main-line stage even while a challenge is played, so the table's level windows are
// measured on main-line progress.
int GuideManager::StageId() const {
  return ObjectManager::GetInstance().gameDataModel->GetStageId(GameCSVType::MainLine);
}

int GuideManager::StarCount() const { return ObjectManager::GetInstance().itemDataModel->GetItemNum(kStarItem); }

bool GuideManager::InLevelWindow(const GuideData& row) const {
  // Both ends count: a row with 3 and 5 passes at stages 3, 4 and 5. A row that lacks both keys
  // has the window 0 to 0 and passes only at stage 0.
  const int stage = StageId();
  return row.MiniLevel <= stage && stage <= row.MaxLevel;
}

bool GuideManager::InStarWindow(const GuideData& row) const {
  // Inclusive as well; with the defaults 0 and 0 the row passes only for a player without stars.
  const int stars = StarCount();
  return row.MiniStar <= stars && stars <= row.MaxStar;
}

// The test the trigger handlers build on. The finished list is asked for the table's FileName,
// without the language ending that PlayGuideCmd may add.
bool GuideManager::Candidate(const GuideData& row, GuideStartType type) const {
  return row.EventType == static_cast<int>(type) && !mGuideModel.IsFinish(row.FileName);
}

bool GuideManager::TopViewIsHome() const {
  if (!Orv::ViewManager::Exists()) return false;
  // The last entry of the list counts as the top view, so a pop-up over the home makes this false,
  // and so does an entry whose view is gone.
  const auto& list = Orv::ViewManager::Instance().GetViewLogicList();
  if (list.empty()) return false;
  return dynamic_cast<MainUIViewLogic*>(list.back().Get()) != nullptr;
}

void GuideManager::SetGuideCameraOn(bool on) {
  if (engine::GameObject* cam = GuideCamera.Get(); cam && cam->activeSelf() != on) cam->SetActive(on);
}

void GuideManager::SetBackKey(bool on) { Orv::ViewManager::Instance().SetBackPressedActive(on); }


// ---------------------------------------------------------------- selection and play

std::vector<const GuideData*> GuideManager::GetPlayCmd(const RowTest& pass) const {
  // The stable sort keeps the table's order among equal priorities: rows A 5, B 9 and C 5 come out
  // as B, A, C. The pointers lead into the table, so a caller that keeps a row must copy it.
  std::vector<const GuideData*> rows;
  for (const GuideData& row : mGuideList.list)
    if (pass(row)) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](const GuideData* a, const GuideData* b) { return a->Priority > b->Priority; });
  return rows;
}

// Queues the rows that pass and starts the front one when nothing runs. Priority orders the rows
// of one call only: they join behind those already waiting, so a later row of higher priority does
// not overtake them.
void GuideManager::PlayCmd(const RowTest& pass) {
  for (const GuideData* row : GetPlayCmd(pass)) {
    // A row can be offered again while it waits, for example when its window opens a second time;
    // id and FileName together keep it from being queued twice.
    const bool queued = std::any_of(mWaitQueue.begin(), mWaitQueue.end(),
                                    [row](const GuideData& q) { return q.id == row->id && q.FileName == row->FileName; });
    if (queued || row->FileName == playCmdName) continue;
    mWaitQueue.push_back(*row);
  }
  if (!playCmd && !mWaitQueue.empty()) {
    // The head is copied before the pop, because PlayGuideCmd takes a reference and the popped
    // element is destroyed.
    const GuideData head = mWaitQueue.front();
    mWaitQueue.pop_front();
    PlayGuideCmd(head);
  }
}

// Drops the guide lines that cannot work and builds the command tree from the rest, so a bad line
// costs only itself. Lines that are not guide commands go to the factory unchecked. The result is
// null when no command is left, which the caller treats as a failed start.
std::shared_ptr<Orv::CmdSequence> GuideManager::ParseScript(const std::string& name, const std::string& text) const {
  std::string kept;
  int lineNo = 0;
  for (std::string line : engine::Strings::Split(text, '\n')) {
    ++lineNo;
    std::erase(line, '\r');
    // All spaces and tabs go, those inside JSON strings included, so a script's data cannot rely
    // on them.
    std::erase(line, ' ');
    std::erase(line, '\t');
    const std::string cmd = Orv::CmdFactory::GetCmdName(line);
    if (Orv::IsGuideCmd(cmd)) {
      const std::string data = Orv::CmdFactory::GetCmdData(line);
      engine::json::Value v;
      const char* fault = nullptr;
      // Empty data is a fault only for a command that needs some. Data that is present must parse
      // to an object, so [1] or 5 is refused although it is valid JSON.
      if (data.empty() && Orv::GuideCmdNeedsData(cmd)) fault = "lacks the data its command needs";
      else if (!data.empty() && (!engine::json::TryParseQuiet(data, v) || !v.is_object()))
        fault = "has data that is not a JSON object";
      if (fault) {
        engine::Debug::LogError("GuideManager: " + name + " line " + std::to_string(lineNo) + " (" + cmd + ") " + fault +
                                "; the line is left out");
        continue;
      }
    }
    kept += line;
    kept += '\n';
  }
  auto root = Orv::CmdFactory::GetInstance().CreateCommands(kept);
  if (root->GetCmdList().empty()) return nullptr;
  return root;
}

// Takes back what PlayGuideCmd has done before it finds that no script can run: by then the camera
// is on and the name is set. A name left behind would make the next start of the same guide return
// early.
void GuideManager::AbandonStart(const std::string& why) {
  engine::Debug::LogError("GuideManager: " + why);
  playCmd.reset();
  playCmdName.clear();
  GuideID = -1;
  HasOpenGuide = false;
  mSetCmdName.clear();
  SetGuideCameraOn(false);
  SetBackKey(true);
}

void GuideManager::PlayGuideCmd(const GuideData& row) {
  SetGuideCameraOn(true);
  std::string name = row.FileName;
  // These two guides have one script per language. The ending changes only the name of the script;
  // the row's FileName stays the name used in the analytics and the finished list.
  if (name == "Guide_1_001_1" || name == "Guide_1_001_2")
    name += std::string("_") + GameConst::LanguageName(GameConst::GetLanguage(true));
  if (name == playCmdName) return;
  engine::Debug::Log("GuideManager.PlayCmd:" + name);
  for (const char* view : {"AlertView(Clone)", "ExtraWordsView(Clone)"})
    if (engine::GameObject* go = engine::GameObject::FindGlobal(view)) Orv::ViewManager::Instance().CloseView(go, false);
  playCmdName = name;

  std::optional<std::string> text;
  // Only the guide named in mSetCmdName may be read from the directory in the environment
  // variable. When that file cannot be read, text stays empty and the usual loader below is asked.
  if (name == mSetCmdName) {
    if (const char* dir = std::getenv("YELVO_GUIDE_SCRIPT_DIR")) {
      const std::string path = std::string(dir) + "/" + name + ".json";
      engine::Debug::LogWarning("GuideManager: the guide script is read from " + path);
      std::string t;
      if (engine::Files::ReadAllText(path, t)) text = t;
    }
  }
  if (!text && loadScript) text = loadScript(name);
  if (!text) return AbandonStart("the guide script " + name + " is missing");
  std::shared_ptr<Orv::CmdSequence> script = ParseScript(name, *text);
  if (!script) return AbandonStart("the guide script " + name + " has no command that can run");

  GuideAnalyticData a;
  a.g_tutorial_type = "auto";
  a.g_tutorial_scene = "1";
  a.g_tutorial_id = row.id;
  a.guide_name = row.FileName;
  a.g_tutorial_level_id = StageId();
  a.g_tutorial_step = row.Step;
  a.guide_begin_time = Orv::TimeManager::getTimeStamp();
  // The record is kept in the model so that OnCmdFinish can complete the same one with its end
  // time.
  mGuideModel.CurGuideAnalyticData = a;
  mGuideModel.SaveAnalyticData();
  AnalyticInit::OnEvent("g_tutorial_start", a.GetDataDicToString(false));
  EventManager::Instance().DispatchEvent(UserEventType::PLAY_GUIDE);

  // The guide's state is set before the script runs: a script that ends inside its first step must
  // find it to clear (else the back key would stay off after the guide).
  playCmd = script;
  mSetCmdName.clear();
  GuideID = row.id;
  SetBackKey(false);
  // The listener goes on before the script is played. A script that ends at once would otherwise
  // finish unheard, and playCmd would stay set and hold up the waiting guides.
  script->RegisteListener(engine::Bind(this, &GuideManager::OnCmdFinish));
  Orv::CmdSystem::GetInstance().PlayCmd(script);
}

void GuideManager::PlayCacheQueue() {
  // Plays one held row, and only with the home on top and no guide running. The rest wait for the
  // next call, which comes after a story ends or a view closes.
  if (mCacheQueue.empty() || playCmd || !TopViewIsHome()) return;
  const GuideData head = mCacheQueue.front();
  mCacheQueue.pop_front();
  PlayGuideCmd(head);
}

void GuideManager::OpenGuideByID(int id) {
  if (Syncing()) return;
  FinishCmd();
  // Neither the finished list nor the level and star windows are asked here: the row plays if its
  // id is in the table, and an unknown id only ends the running guide.
  if (const GuideData* row = GetGuideDataById(id)) {
    const GuideData copy = *row;
    PlayGuideCmd(copy);
  }
}

void GuideManager::CheckOpenGuideByInfo(GuideStartType type, int subType) {
  if (!mIsOpenGuide || Syncing()) return;
  // Starts nothing; it only raises HasOpenGuide when a matching row is still to come. The flag
  // falls again when a guide ends or is abandoned, or when OnNewFunction leaves no guide running.
  for (const GuideData& row : mGuideList.list)
    if (Candidate(row, type) && row.SubType == subType && InLevelWindow(row)) HasOpenGuide = true;
}

// ---------------------------------------------------------------- ending

void GuideManager::OnCmdFinish(Orv::ICommand& script) {
  if (!playCmd || &script != playCmd.get()) return;  // a stopped script finishing again
  // Touch comes back only when no story is running, so the end of a guide does not open the town
  // in the middle of one.
  if (!VxStoryManager::Instance().isStorying) SetTownTouchVisible(true);
  playCmdName.clear();
  playCmd.reset();
  DisableSlotId = 0;
  GuideAnalyticData& a = mGuideModel.CurGuideAnalyticData;
  a.guide_end_time = Orv::TimeManager::getTimeStamp();
  a.IsAnalytic = true;
  // The skip listener must go with its guide: left on, the next GUIDE_CLICK would end whichever
  // guide follows.
  RemoveSkipGuideListener();
  mGuideTaskItem = {};
  QuickBuideFree = GotitClickAny = GuiThrough = HasOpenGuide = false;
  mGuideModel.SaveAnalyticData();
  GuideID = -1;
  AnalyticInit::OnEvent("g_tutorial_end", a.GetDataDicToString(true));
  SetGuideCameraOn(false);
  SetBackKey(true);
  ClearOverlays();
  // The next guide starts last, because PlayGuideCmd switches the camera on and the back key off
  // again. Started any earlier, it would have its settings undone by the clean-up above.
  if (!mWaitQueue.empty()) {
    const GuideData head = mWaitQueue.front();
    mWaitQueue.pop_front();
    PlayGuideCmd(head);
  }
}

void GuideManager::ClearOverlays() {
  if (HighlightViewLogic* h = HighlightView()) h->HideHighlight();
  if (InterceptViewLogic* i = InterceptView()) i->HideIntercept();
  if (FingerViewLogic* f = FingerView()) f->ClearFingers();
  if (SpotlightViewLogic* s = SpotlightView()) s->HideSpotlight({});
  if (DialogueViewLogic* d = DialogueView()) d->HideDialogue({});
  // The word block is lifted only when the flag says a guide holds it. The flag falls before the
  // event goes out, so a listener that leads back here does not send it twice.
  if (mWordBanByGuide) {
    mWordBanByGuide = false;
    EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, false);
  }
  if (!VxStoryManager::Instance().isStorying) SetTownTouchVisible(true);
}

void GuideManager::FinishCmd() {
  // The local pointer keeps the script alive while OnCmdFinish resets playCmd in the middle of the
  // script's own Finish call.
  if (std::shared_ptr<Orv::CmdSequence> stopped = playCmd) {
    // Finish runs OnCmdFinish, which may start the next waiting guide: what is cleared afterwards is
    // the stopped guide's state only, never the new guide's.
    stopped->Finish();
    // If playCmd is still this script, OnCmdFinish has not cleared it, so its marks are removed
    // here.
    if (playCmd == stopped) {
      playCmd.reset();
      playCmdName.clear();
      GuideID = -1;
    }
    Orv::CmdSystem::GetInstance().RemoveCmd(stopped);
    if (!playCmd) {
      RemoveSkipGuideListener();
      mGuideTaskItem = {};
      QuickBuideFree = GotitClickAny = GuiThrough = HasOpenGuide = false;
      GuideID = -1;
    }
  }
  // This part also runs when no guide was playing, which makes FinishCmd usable as a plain reset.
  // It is skipped when a waiting guide has just started, since that guide would lose its camera
  // and overlays.
  if (!playCmd) {
    SetGuideCameraOn(false);
    SetBackKey(true);
    ClearOverlays();
  }
}

void GuideManager::FinishAllCmd() {
  // The queue must be emptied first: ending the running guide makes OnCmdFinish start the next
  // waiting one.
  mWaitQueue.clear();
  FinishCmd();
}

void GuideManager::FinishAllGuide() {
  FinishAllCmd();
  // Each row of this build's table is marked finished, played or not. The loop walks a copy, so it
  // does not depend on the table staying unchanged while AddFinish runs.
  const std::vector<GuideData> rows = mGuideList.list;
  for (const GuideData& row : rows) mGuideModel.AddFinish(row.FileName);
}

void GuideManager::AddSkipGuideListener() {
  EventManager::Instance().AddEventListener(UserEventType::GUIDE_CLICK, engine::Bind(this, &GuideManager::OnAnyClick));
}

// Called when a guide ends, even if that guide never added the skip listener.
void GuideManager::RemoveSkipGuideListener() {
  EventManager::Instance().RemoveEventListener(UserEventType::GUIDE_CLICK, engine::Bind(this, &GuideManager::OnAnyClick));
}

void GuideManager::OnAnyClick(int, const engine::EventData&) { FinishCmd(); }

// ---------------------------------------------------------------- triggers

void GuideManager::OnStoryPlayStart(int, const engine::EventData& data) {
  // Each trigger handler returns at once while server data is syncing. The event is not kept, so a
  // guide missed then has to wait for its trigger to come again.
  if (Syncing()) return;
  const int story = StoryIdOf(data);
  PlayCmd([&](const GuideData& r) {
    return Candidate(r, GuideStartType::SrotyPlayStart) && r.SotryID == story && InLevelWindow(r) && InStarWindow(r);
  });
}

void GuideManager::OnStoryPlayEnd(int, const engine::EventData& data) {
  if (Syncing()) return;
  const int story = StoryIdOf(data);
  PlayCmd([&](const GuideData& r) {
    if (!Candidate(r, GuideStartType::StoryPlayEnd) || r.SotryID != story || !InLevelWindow(r)) return false;
    // A SubType from 1 up names a slot: the guide is held back when that slot's build status is 2
    // or 3, and plays for another status or when there is none. A SubType of 0 asks about no slot.
    if (r.SubType < 1) return true;
    const std::optional<int> status = SlotBuildStatus(r.SubType);
    return !status || (*status != 2 && *status != 3);
  });
  // A guide just started above keeps playCmd set, so the held slot guides wait behind it.
  PlayCacheQueue();
}

void GuideManager::OnWindowPop(int, const engine::EventData& data) {
  if (Syncing()) return;
  // The event's name can end in "(Clone)" while the table holds the plain window name. Level and
  // star windows are not tested for this trigger.
  const std::string name = WithoutClone(data.AsString());
  PlayCmd([&](const GuideData& r) { return Candidate(r, GuideStartType::WindowPop) && r.WindowPopName == name; });
}

void GuideManager::OnStageToHomeScene(int, const engine::EventData&) {
  if (Syncing() || GameConst::GAME_SCENE == GameSceneType::ChallengeScene) return;
  PlayCmd([&](const GuideData& r) {
    return Candidate(r, GuideStartType::BackHomeScene) && InLevelWindow(r) && InStarWindow(r);
  });
}

void GuideManager::OnEnterStage(int, const engine::EventData&) {
  if (Syncing()) return;
  // A booster held by GetOpenState goes first: its flight takes the place of the search for entry
  // guides, which is not made on this entry.
  if (mStageFunOpen) {
    PlayFunctionOpenAnim();
    return;
  }
  const GameViewLogicData& level = GameViewLogicData::Instance();
  auto enterRows = [&](int subType, bool anySub) {
    PlayCmd([&](const GuideData& r) {
      return Candidate(r, GuideStartType::EnterStage) && InLevelWindow(r) && (anySub || r.SubType == subType);
    });
  };
  // In the main line's stage 1 the entry rows pass whatever their SubType is; otherwise the
  // SubType must equal one of the board's gameplay types or 0.
  if (StageId() == 1 && level.GameCsvType() == GameCSVType::MainLine) {
    enterRows(0, true);
    return;
  }
  const auto& plane = level.m_stageData ? level.m_stageData->m_NowPlaneData : nullptr;
  if (plane && plane->m_stage) {
    for (const auto& gp : plane->m_stage->GamePlayList) {
      if (!gp) continue;
      // strtol has to use up the whole text: "12" gives 12 and skips an element-word entry, while
      // "0", "12,3" or an empty condition lets its guide through.
      char* end = nullptr;
      const long cond = std::strtol(gp->condition.c_str(), &end, 10);
      if (gp->gameplay_type == kElementWord && !gp->condition.empty() && end && *end == '\0' && cond > 0) continue;
      // Each gameplay type makes its own PlayCmd call, so the guides queue in the order of the
      // list, with the rows of SubType 0 after them.
      enterRows(gp->gameplay_type, false);
    }
  }
  enterRows(0, false);
  // Entering a challenge raises function 26, ChallengeStage, until this guide is in the finished
  // list; the event comes back through OnNewFunction.
  if (level.GameCsvType() == GameCSVType::Challenge && !mGuideModel.IsFinish("Guide_6_007"))
    EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                           static_cast<int>(GuideNewFunctionType::ChallengeStage));
}

void GuideManager::OnNewFunction(int, const engine::EventData& data) {
  if (Syncing()) return;
  const int fn = data.AsInt();
  // Functions listed in challengeOutId start no guide inside the challenge scene.
  if (GameConst::GAME_SCENE == GameSceneType::ChallengeScene &&
      std::find(challengeOutId.begin(), challengeOutId.end(), fn) != challengeOutId.end())
    return;
  PlayCmd([&](const GuideData& r) {
    return Candidate(r, GuideStartType::NewFunction) && r.SubType == fn && InLevelWindow(r);
  });
  // CheckOpenGuideByInfo may have announced a guide that did not start; with none running, the
  // flag must not stay up.
  if (!playCmd) HasOpenGuide = false;
}

void GuideManager::OnGameplayType(int, const engine::EventData& data) {
  if (Syncing()) return;
  // The gameplay rows of the board's page ("gameplay_<page>"), as the level reads them.
  const std::string file = ObjectManager::GetInstance().gameDataModel->gameplayFileName() + "_" +
                           engine::NumberFormat::ToString(GameDataModel::GetStageFileID());
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(file);
  // The event carries a row id, not a gameplay type. The type is read from that row, and an id
  // without a row starts nothing.
  const auto row = CsvDataCached::GetCsvLineData<GamePlayCsvData>(file, data.AsInt());
  if (!row) return;
  const int type = row->gameplay_type;
  PlayCmd([&](const GuideData& r) {
    return Candidate(r, GuideStartType::GameplayType) && r.SubType == type && InLevelWindow(r);
  });
}

void GuideManager::OnStartTask(int, const engine::EventData& data) {
  if (Syncing()) return;
  const std::optional<TaskRowInfo> info = TaskRowOf(data);
  if (!info) return;
  bool any = false;
  PlayCmd([&](const GuideData& r) {
    // PlayCmd returns nothing, so the test itself notes whether a row matched. SubType holds the
    // task type here, and the level window plays no part.
    const bool pass = Candidate(r, GuideStartType::StartTask) && r.SubType == info->taskType;
    any = any || pass;
    return pass;
  });
  if (any) mGuideTaskItem = info->item;
}

void GuideManager::OnCloseView(int, const engine::EventData& data) {
  if (Syncing()) return;
  const std::string name = WithoutClone(data.AsString());
  // The screen a guide points into has closed (a pop-up withdrawn unseen for the player's tap on the
  // home among them): nothing of the guide can be reached any more. A waiting one is dropped, a running
  // one ends; neither is marked finished, so each comes again with its screen.
  std::erase_if(mWaitQueue, [&](const GuideData& row) { return ScreenOfGuide(row) == name; });
  // The waiting rows of the closed screen have to be gone by now, because FinishCmd lets the next
  // waiting guide start.
  if (playCmd && GuideID != -1) {
    const GuideData* row = GetGuideDataById(GuideID);
    if (row && ScreenOfGuide(*row) == name) {
      engine::Debug::LogWarning("GuideManager: " + name + " closed under its guide " + row->FileName + "; the guide ends");
      FinishCmd();
    }
  }
  if (VxStoryManager::Instance().isStorying) return;
  // Held slot guides come before the guides of the closed window, whose rows are looked at only
  // when nothing runs and nothing is held.
  if (playCmd || !mCacheQueue.empty()) {
    PlayCacheQueue();
    return;
  }
  PlayCmd([&](const GuideData& r) { return Candidate(r, GuideStartType::WindowClose) && r.WindowPopName == name; });
}

void GuideManager::OnBuildComplete(int, const engine::EventData&) {
  if (Syncing()) return;
  FinishCmd();
  // The held slot guides are marked finished without being played, so Candidate refuses them from
  // now on.
  while (!mCacheQueue.empty()) {
    mGuideModel.AddFinish(mCacheQueue.front().FileName);
    mCacheQueue.pop_front();
  }
}

void GuideManager::OnSlotBuildOver(int, const engine::EventData& data) {
  if (Syncing()) return;
  GuideSlotId = data.AsInt();
  auto pass = [&](const GuideData& r) { return Candidate(r, GuideStartType::SlotBuilded); };
  // Slot guides are offered to PlayCmd only with the home on top and no story running; otherwise
  // copies of the rows are held for PlayCacheQueue.
  if (TopViewIsHome() && !VxStoryManager::Instance().isStorying) {
    PlayCmd(pass);
    return;
  }
  for (const GuideData* row : GetPlayCmd(pass)) mCacheQueue.push_back(*row);
}

// ---------------------------------------------------------------- boosters

std::string GuideManager::GetNameByFunctionId(int id) {
  // Gives the scene object name of a booster's button. Another id gives an empty string, which
  // PlayFunctionOpenAnim takes as no button.
  switch (static_cast<GuideNewFunctionType>(id)) {
    case GuideNewFunctionType::Lightning: return "Shandian";
    case GuideNewFunctionType::Hint: return "Tishi";
    case GuideNewFunctionType::Finger: return "Shouzhi";
    default: return {};
  }
}

bool GuideManager::GetOpenState(const std::string& key) {
  // More than a query: a booster that has reached its stage but still has an unfinished guide is
  // held in mStageFunOpen, its button is hidden and the answer is false until the flight has
  // played. With the condition "2001,12|2002,8", key "2002" needs stage 8, so stage 7 gives false
  // before any guide is looked up.
  const int required = RequiredStageOf(
      StaticDataManager::GetInstance().getConfigConstant("LevelFunOpenCondition", kBoosterStages), key);
  if (StageId() < required) return false;
  // Only one booster is held at a time; while one is, the others that have reached their stage
  // count as open at once.
  if (!mIsOpenGuide || mStageFunOpen) return true;
  const int id = std::atoi(key.c_str());
  const auto rows =
      GetPlayCmd([&](const GuideData& r) { return Candidate(r, GuideStartType::NewFunction) && r.SubType == id; });
  if (rows.empty()) return true;
  mStageFunOpen = *rows.front();
  if (engine::GameObject* button = engine::GameObject::FindGlobal(GetNameByFunctionId(id))) {
    // The parent's name is remembered so that PlayFunctionOpenAnim can still reach the hidden
    // button through it when the search by the button's own name finds nothing.
    mParentName = button->parent() ? button->parent()->name() : std::string();
    button->SetActive(false);
  }
  return false;
}

void GuideManager::PlayFunctionOpenAnim() {
  if (!mStageFunOpen) return;
  const int id = mStageFunOpen->SubType;
  const std::string name = GetNameByFunctionId(id);
  engine::GameObject* button = name.empty() ? nullptr : engine::GameObject::FindGlobal(name);
  if (!button && !mParentName.empty() && !name.empty()) {
    if (engine::GameObject* parent = engine::GameObject::FindGlobal(mParentName)) button = parent->Find(name);
  }
  GuideViewLogic* view = GuideView();
  if (!button || !view) return;
  // The callback holds a handle and not the pointer, because the button may be destroyed while the
  // badge is in flight.
  engine::Handle<engine::GameObject> b(button);
  view->PlayNewFunAnim(*button, id, engine::Action::Forever([this, b, id] {
    if (engine::GameObject* go = b.Get()) go->SetActive(true);
    EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION, id);
    // The held row is released only after the event, so a GetOpenState call made by a listener
    // does not hold the row and hide the button again.
    mStageFunOpen.reset();
  }));
}

// ---------------------------------------------------------------- queries

engine::Vector2 GuideManager::ConvertUIPosition(engine::Vector3 world) const {
  // Goes from world to screen through the UI camera, then from screen to the main canvas's local
  // space. A missing camera or canvas, or a failed conversion, gives (0, 0), which a caller cannot
  // tell from a real point there.
  engine::GameObject* camObj = UiCamera.Get();
  engine::GameObject* canvasObj = UiCanvas.Get();
  const engine::Camera* cam = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
  const engine::RectTransform* rect = canvasObj ? canvasObj->rectTransform() : nullptr;
  if (!cam || !rect) return {};
  const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(cam, world);
  engine::Vector2 local{};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, cam, local)) return {};
  return local;
}

std::string GuideManager::WithoutClone(std::string s) {
  const std::string clone = "(Clone)";
  // The search restarts from the beginning after each removal, so repeated endings go too:
  // "Shop(Clone)(Clone)" becomes "Shop".
  for (size_t at = s.find(clone); at != std::string::npos; at = s.find(clone)) s.erase(at, clone.size());
  return s;
}

const GuideData* GuideManager::GetGuideDataById(int id) const {
  for (const GuideData& row : mGuideList.list)
    if (row.id == id) return &row;
  return nullptr;
}

const GuideData* GuideManager::GetGuideDataByName(const std::string& name) const {
  for (const GuideData& row : mGuideList.list)
    if (row.FileName == name) return &row;
  return nullptr;
}

bool GuideManager::CrossWordValid(const std::string& word) {
  // Without a crossword command any word is allowed. With one, the match is exact: if "CAT" is
  // asked for, "CAR" is refused without an event, while "CAT" raises GUIDE_CROSS_WORD_END and is
  // accepted.
  if (!mCurCrossWordCmd || !mCurCrossWordCmd->data) return true;
  if (word != mCurCrossWordCmd->data->Crossword) return false;
  EventManager::Instance().DispatchEvent(UserEventType::GUIDE_CROSS_WORD_END, word);
  return true;
}

namespace {
// Gives null when the overlay was never made, has been destroyed or lacks the component, so
// callers must test the result, as ClearOverlays does.
template <class T>
T* OverlayOf(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* go = h.Get();
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

GuideViewLogic* GuideManager::GuideView() const { return OverlayOf<GuideViewLogic>(mGuideView); }
SpotlightViewLogic* GuideManager::SpotlightView() const { return OverlayOf<SpotlightViewLogic>(mSpotlightView); }
HighlightViewLogic* GuideManager::HighlightView() const { return OverlayOf<HighlightViewLogic>(mHighlightView); }
FingerViewLogic* GuideManager::FingerView() const { return OverlayOf<FingerViewLogic>(mFingerView); }
DialogueViewLogic* GuideManager::DialogueView() const { return OverlayOf<DialogueViewLogic>(mDialogueView); }
InterceptViewLogic* GuideManager::InterceptView() const { return OverlayOf<InterceptViewLogic>(mInterceptView); }
