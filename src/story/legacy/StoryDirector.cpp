/*
 * Plays story scripts as command trees on the player's own camera, views and characters. Init
 * makes the camera first, then the views, then the saved characters, since each step uses the ones
 * before. The StartStory methods turn an id, a path or raw text into a script for PlayScript,
 * which builds the tree, hides the characters, shuts off the town's input and plays. EndStory
 * gives the input back, runs the end callback and writes the tree's lasting effects into the
 * character model. Both share curStoryId, lastCmd, isStorying and the callback.
 */
#include "story/legacy/StoryDirector.h"

#include "boot/res/ResLoader.h"
#include "characters/CharacterActionVo.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/CmdFactory.h"
#include "core/CmdSequence.h"
#include "core/CmdSpawn.h"
#include "core/CmdSystem.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/IStoryItem.h"
#include "core/UserEventType.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "story/VxStoryEngine.h"
#include "story/engine/EndStoryParams.h"
#include "story/events/StoryCamera.h"
#include "story/legacy/LegacyStoryCmds.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/SceneViewLogic.h"
#include "story/views/StoryScreenViews.h"
#include "story/views/StoryViewLogic.h"
#include "characters/BubbleViewLogic.h"
#include "story/commands/StoryDialogCmds.h"
#include "core/CallTrace.h"
#include "engine/scene/Layout.h"
#include "town/TownCamera.h"
#include "town/TownViewLogic.h"
#include "ui/ViewManager.h"

namespace {
constexpr float kMoveFactor = 0.8f;
// Where a saved character waits before its record or its AI places it.
constexpr engine::Vector3 kOffStage{-20, -20, 0};

// The player's own views: the layout when it loads, else a plain object with the view.
template <class T>
engine::GameObject& PlaceOwnView(engine::GameObject* layer, const char* name) {
  engine::Transform* parent = layer ? &layer->transform() : nullptr;
  engine::GameObject* view = nullptr;
  // A layout without the component T is treated like a missing one, so the returned object has its
  // view in both branches.
  if (const engine::GameObject* tpl = engine::Layout::Load(std::string("Prefab/Story/") + name); tpl && tpl->GetComponent<T>()) {
    view = &engine::Instantiate(*tpl, parent, false);
    view->set_name(name);
    view->SetActive(true);
  } else {
    view = &engine::GameObject::Create(name, parent, true);
    view->AddComponent<T>();
  }
  return *view;
}
}  // namespace

StoryDirector& StoryDirector::Instance() { return engine::Singleton<StoryDirector>::Instance(); }
bool StoryDirector::Exists() { return engine::Singleton<StoryDirector>::Exists(); }
StoryDirector::StoryDirector() : _resLoader(std::make_unique<ResLoader>()) {}
// Defined here because deleting the ResLoader held by the unique_ptr needs its full type.
StoryDirector::~StoryDirector() = default;

// Views are made or looked up only while their handles are empty or a shared holder exists, so a
// second Init keeps those already placed. The camera comes first because the character view is set
// up with it.
void StoryDirector::Init() {
  CreateCamera();
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  engine::GameObject* layer = views.dialog.Get();
  // The views in their order: scene, characters and effects on GAME, bubbles on NORMAL, the UI
  // animations, the letterbox, the dialog and the curtain on DIALOG. The effect, animation and curtain
  // holders are the one of each kind the story views share (placed here when the story manager has not).
  if (!mScene.Get()) mScene = &PlaceOwnView<SceneViewLogic>(views.gameLayer.Get(), "SceneView");
  if (!mCharacter.Get()) {
    mCharacter = CharacterViewLogic::OpenOnGameLayer();
    // The player's own camera decides its culling and carries its shadow camera.
    if (CharacterViewLogic* view = Character()) view->SetUpCameras(mCamera.Get());
  }
  // Has to run before the Current() lookups below: they only pick up holders that exist, and a
  // holder not found leaves its handle as it was.
  PlaceStoryScreenViews();
  if (EffectViewLogic* effects = EffectViewLogic::Current()) mEffect = &effects->gameObject();
  if (!mBubble.Get()) mBubble = views.ShowItem<BubbleViewLogic>(nullptr, views.normal.Get(), nullptr);
  if (AnimationViewLogic* animations = AnimationViewLogic::Current()) mAnimation = &animations->gameObject();
  if (!mStorView.Get()) mStorView = views.ShowItem<StoryViewLogic>(nullptr, layer, nullptr);
  if (!mDialog.Get()) {
    // The player's own dialog on a plain object of the dialog layer (of the scene without the views).
    engine::GameObject& view = engine::GameObject::Create("DialogView", layer ? &layer->transform() : nullptr);
    view.AddComponent<DialogViewLogic>();
    mDialog = &view;
  }
  if (CurtainViewLogic* curtain = CurtainViewLogic::Current()) mCurtain = &curtain->gameObject();
  // The dialog layer carries at most one engine from here; without the layer none is added.
  if (layer && !layer->GetComponent<VxStoryEngine>()) layer->AddComponent<VxStoryEngine>();
  // Last, because characters are created through the character view opened above; without that
  // view the call returns at once.
  LoadCharacters();
}

// Makes the camera once; later calls keep the first. StoryCamera and TownCamera sit on the same
// object, which is how GetStoryCamera and GetTownCamera find them.
void StoryDirector::CreateCamera() {
  if (mCamera.Get()) return;
  engine::GameObject& go = engine::GameObject::Create("town_camera");
  auto& camera = go.AddComponent<engine::Camera>();
  // Sorting along the y axis makes the draw order of transparent sprites follow their height in
  // the scene instead of their distance from the camera.
  camera.transparencySortMode = engine::TransparencySortMode::CustomAxis;
  camera.transparencySortAxis = {0, 1, 0};
  camera.cullingMask = 6400;
  camera.depth = -2;
  camera.orthographic = true;
  camera.orthographicSize = 3.2f;
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  mCamera = &camera;
  go.AddComponent<StoryCamera>();
  go.transform().set_position(go.transform().position() + engine::Vector3{9.366f, 8.385f, -20});
  TownCamera& town = go.AddComponent<TownCamera>();
  // A starting range of 32.7 by 22; SetTownView replaces it with the size of the town's
  // background.
  town.SetMoveRect({0, 0, 32.7f, 22}, kMoveFactor);
  town.SetCameraScale(1.2f);
}

// Null until CreateCamera has run, as with GetTownCamera, so callers have to check.
StoryCamera* StoryDirector::GetStoryCamera() const {
  return mCamera.Get() ? mCamera->gameObject().GetComponent<StoryCamera>() : nullptr;
}
TownCamera* StoryDirector::GetTownCamera() const {
  return mCamera.Get() ? mCamera->gameObject().GetComponent<TownCamera>() : nullptr;
}
TownViewLogic* StoryDirector::TownView() const { return mTownView.Get(); }
engine::Camera* StoryDirector::GetCameraSelf() const { return mCamera.Get(); }
CharacterViewLogic* StoryDirector::Character() const {
  return mCharacter.Get() ? mCharacter->GetComponent<CharacterViewLogic>() : nullptr;
}

// Returns props as well as figures, and null when there is no character view; GetFigure is the
// variant that leaves props out.
CharacterBase* StoryDirector::GetCharacter(int32_t chaId) const {
  CharacterViewLogic* view = Character();
  return view ? view->GetCharacterById(chaId, "", CharacterUseType::NONE) : nullptr;
}

// Decided by the character's table row, so a character without a row counts as a figure, not a
// prop.
bool StoryDirector::IsProp(const CharacterBase& cha) {
  const ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(cha.ChaId);
  return row && row->chaType == CharacterType::Prop;
}

CharacterBase* StoryDirector::GetFigure(int32_t chaId) const {
  CharacterBase* cha = GetCharacter(chaId);
  return cha && !IsProp(*cha) ? cha : nullptr;
}

// The angle applies to figures only: LoadCharacters passes 180, yet a prop comes back at 0.
// Returns null without the character view or when the view creates nothing.
CharacterBase* StoryDirector::CreateCharacter(int32_t chaId, engine::Vector3 point, float angle) {
  CharacterViewLogic* view = Character();
  CharacterBase* cha = view ? view->CreateCharacter(chaId, point, angle, "", CharacterUseType::NONE) : nullptr;
  if (cha && IsProp(*cha)) {
    // A prop is known by its table name and has no facing of its own.
    if (const ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(cha->ChaId)) cha->chaName = row->chaName;
    cha->SetAngle(0);
  }
  return cha;
}

// An empty result means there is no AI to use; AddCharacterAI then leaves the character as it was.
std::optional<CharacterActionVo> StoryDirector::ReadAI(const std::string& aiId) {
  const engine::TextAsset* text = _resLoader->LoadSync<engine::TextAsset>(aiId);
  if (!text) return std::nullopt;
  return CharacterActionVo::FromAssetText(text->text(), "character AI " + aiId);
}

void StoryDirector::AddCharacterAI(int32_t chaId, const std::string& aiId, bool isInit) {
  CharacterBase* cha = GetCharacter(chaId);
  if (!cha || aiId.empty()) return;
  const std::optional<CharacterActionVo> vo = ReadAI(aiId);
  if (!vo) return;
  // The old AI goes only after the new one has been read, so a missing file does not leave the
  // character without any.
  cha->RemoveAI();
  if (vo->Points.empty()) {
    // No point to start from: the character keeps its place and takes the AI as it stands.
    engine::Debug::LogWarning("StoryDirector: the AI " + aiId + " has no points");
  } else if (isInit) {
    // The index must stay below size(), so this relies on the integer Range leaving out its upper
    // bound: three points give 0, 1 or 2. Only isInit moves the character; an AI added during a
    // story starts from where the character stands.
    const auto& p = vo->Points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(vo->Points.size())))];
    cha->SetPosition({p.x, p.y, p.z});
  }
  cha->AddAI(CharacterAiType::Story, *vo, false);
}

// Brings back the characters that the model has saved as showing. Those with a saved AI are placed
// by it, the others by their saved position; rows without a saved record are passed over.
void StoryDirector::LoadCharacters() {
  CharacterModel* model = ObjectManager::GetInstance().characterModel.get();
  if (!model || !Character()) return;
  for (const auto& row : StoryDataManager::GetInstance().GetCharacterList()) {
    const CharacterVO* saved = model->GetChaVOById(row.id);
    if (!saved || !saved->isShowing) continue;
    CharacterBase* cha = CreateCharacter(row.id, kOffStage, 180);
    if (!cha) continue;
    if (saved->aiId.empty()) {
      cha->SetPosition(saved->chaPos);
      // The z of the saved position serves as the facing angle.
      cha->SetAngle(saved->chaPos.z);
    } else {
      AddCharacterAI(row.id, saved->aiId, true);
    }
  }
}

// A missing row or script returns before PlayScript, so a story already playing goes on with its
// own callback, and the new endCall is dropped without being called.
void StoryDirector::StartStoryById(int32_t id, engine::Action endCall) {
  const IStoryItem* row = StaticDataManager::Instance().storyMap.GetItem(id);
  if (!row) {
    engine::Debug::LogError("StoryDirector: no \"StoryList\" row for story " + std::to_string(id));
    return;
  }
  const engine::TextAsset* text = _resLoader->LoadSync<engine::TextAsset>(row->filePath);
  if (!text) {
    engine::Debug::LogError("StoryDirector: no story script " + row->filePath + " for story " + std::to_string(id));
    return;
  }
  PlayScript(text->text(), std::move(endCall), id);
}

void StoryDirector::StartStory(const std::string& storyPath, engine::Action endCall) {
  const engine::TextAsset* text = _resLoader->LoadSync<engine::TextAsset>(storyPath);
  if (!text) {
    engine::Debug::LogError("StoryDirector: no story script " + storyPath);
    return;
  }
  PlayScript(text->text(), std::move(endCall), -1);
}

// Takes the script text itself, so there is no loading step that can fail before PlayScript.
void StoryDirector::StartStoryByJson(const std::string& jsonText, engine::Action endCall) {
  PlayScript(jsonText, std::move(endCall), -1);
}

// Replaces whatever story is playing. The order matters: command names are registered before the
// text is parsed, and the state, callback and input are set before the first command can run,
// since that command may already end the story.
void StoryDirector::PlayScript(const std::string& jsonText, engine::Action endCall, int32_t storyId) {
  // A script started by text or path is story -1 also after one started by id.
  curStoryId = storyId;
  Orv::RegisterLegacyStoryCmds();
  isStorying = true;
  CharacterViewLogic* view = Character();
  if (view) view->RemoveAllAI();
  // Overwrites a callback still waiting from an earlier story, which is then not called.
  _storyEndCallback = std::move(endCall);
  std::shared_ptr<Orv::CmdSequence> root = Orv::CmdFactory::Instance().CreateCommands(jsonText);
  if (view) view->HideAllCharacter();
  // Takes the previous tree out of the command system so that two scripts do not run side by side.
  if (lastCmd) Orv::CmdSystem::Instance().RemoveCmd(lastCmd);
  // Kept beyond playback because EndStory reads the lasting effects from this tree.
  lastCmd = root;
  SetTownInputVisible(false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY, EndStoryParams{curStoryId, false}.ToEventData());
  // Played last: a script whose commands all finish at once ends the story inside PlayCmd.
  if (root) Orv::CmdSystem::Instance().PlayCmd(root);
}

// Reached from EndStoryCmd while the script may still hold later commands. The callback runs
// before END_STORY is dispatched, and the character model is written last.
void StoryDirector::EndStory() {
  isStorying = false;
  SetTownInputVisible(true);
  if (_storyEndCallback) {
    // The callback is moved out and the member emptied before the call, so a second EndStory does
    // not run it again, and a callback stored by a story started inside done() is not wiped
    // afterwards.
    engine::Action done = std::move(_storyEndCallback);
    _storyEndCallback = {};
    done();
  }
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY, EndStoryParams{curStoryId, false}.ToEventData());
  if (lastCmd && dynamic_cast<const Orv::CmdSequence*>(lastCmd.get())) {
    WalkEndState(*lastCmd);
    // Saved once after the whole walk instead of after each changed character.
    if (CharacterModel* model = ObjectManager::GetInstance().characterModel.get()) model->SaveDirty();
  }
}

// Applies the character commands in the tree without asking whether they ran, so a story ended
// early leaves the same saved state as one played through. Commands are visited in list order, so
// the later one wins: if character 7 is given AI "a" and then "b", "b" is what stays saved.
void StoryDirector::WalkEndState(const Orv::ICommand& cmd) {
  CharacterModel* model = ObjectManager::GetInstance().characterModel.get();
  if (!model) return;
  if (const auto* group = dynamic_cast<const Orv::CmdGroup*>(&cmd)) {
    // Descends only into sequences and spawns; the children of another kind of group leave no
    // saved effect.
    if (!dynamic_cast<const Orv::CmdSequence*>(group) && !dynamic_cast<const Orv::CmdSpawn*>(group)) return;
    for (const auto& child : group->GetCmdList())
      if (child) WalkEndState(*child);
  } else if (const auto* removed = dynamic_cast<const Orv::RemoveCharacterCmd*>(&cmd)) {
    model->SetChaShowing(removed->ChaId(), false);
  } else if (const auto* ai = dynamic_cast<const Orv::AddCharacterAICmd*>(&cmd)) {
    model->SetChaAiId(ai->ChaId(), ai->AiId());
  }
}

// PlayScript switches the camera's touch input and the town's UI off together, and EndStory
// switches them on. Either may be absent, and the other is still switched.
void StoryDirector::SetTownInputVisible(bool on) {
  if (TownCamera* town = GetTownCamera()) town->SetTouchVisible(on);
  if (TownViewLogic* town = mTownView.Get()) town->setUIVisible(on);
}

// Stores the view even when it is null, which detaches the town. The camera's range is set only if
// the camera exists by then, so Init has to come before this call for the range to follow the
// town.
void StoryDirector::SetTownView(TownViewLogic* town) {
  mTownView = town;
  TownCamera* camera = GetTownCamera();
  if (!town || !camera) return;
  for (size_t i = 0; i < town->gameObject().childCount(); ++i) {
    engine::Transform* bg = town->gameObject().GetChild(i)->transform().Find("TownBackground");
    auto* sprite = bg ? bg->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) continue;
    const engine::Vector2 size = sprite->size();
    // The first child with a background sprite decides: a size of 40 by 25 gives the range {0, 0,
    // 40, 25}. If no child has one, the earlier range stays.
    camera->SetMoveRect({0, 0, size.x, size.y}, kMoveFactor);
    return;
  }
}

DialogViewLogic* StoryDirector::Dialog() const {
  return mDialog.Get() ? mDialog->GetComponent<DialogViewLogic>() : nullptr;
}
namespace {
// Null both for an empty handle and for an object without the component, so the accessors below
// can be called before Init and their results need a check.
template <class T>
T* ViewOf(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* go = h.Get();
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

CurtainViewLogic* StoryDirector::Curtain() const { return ViewOf<CurtainViewLogic>(mCurtain); }
EffectViewLogic* StoryDirector::Effect() const { return ViewOf<EffectViewLogic>(mEffect); }
AnimationViewLogic* StoryDirector::Animation() const { return ViewOf<AnimationViewLogic>(mAnimation); }
StoryViewLogic* StoryDirector::StoryView() const { return ViewOf<StoryViewLogic>(mStorView); }
BubbleViewLogic* StoryDirector::Bubble() const { return ViewOf<BubbleViewLogic>(mBubble); }

// Without the animation view nothing plays and endAction is not called, so a caller must not count
// on it to go on.
void StoryDirector::PlayAnimation(const std::string& path, std::function<void()> endAction) {
  if (AnimationViewLogic* animations = Animation()) animations->PlayAnimation(path, std::move(endAction));
}

void StoryDirector::ShowEffect(const std::string& effectName, engine::Vector3 pos, engine::Vector3 effectAngle) {
  if (EffectViewLogic* effects = Effect()) effects->CreateEffect(effectName, pos, effectAngle);
}

void StoryDirector::CreateBubble(int32_t chaId, const std::string& textKey, bool isLeft, float time) {
  // A prop has no bubbles.
  if (CharacterBase* cha = GetFigure(chaId)) cha->SayBubble(textKey, isLeft, time, true);
}

// The id becomes the effect's name in decimal, so 12 asks for "12"; unlike the overload by name,
// it passes no angle.
void StoryDirector::ShowEffect(int32_t effectId, engine::Vector2 pos) {
  if (EffectViewLogic* effects = Effect()) effects->CreateEffect(std::to_string(effectId), pos);
}

void StoryDirector::RemoveEffec(int32_t effectId) {
  if (EffectViewLogic* effects = Effect()) effects->RemoveEffect(effectId);
}

SceneViewLogic* StoryDirector::Scene() const {
  return mScene.Get() ? mScene->GetComponent<SceneViewLogic>() : nullptr;
}

// Runs the fixed test script through the same PlayScript path as a real story, as story -1.
void StoryDirector::TestStory(engine::Action endCall) {
  const engine::TextAsset* text = _resLoader->LoadSync<engine::TextAsset>(kTestStory);
  if (!text) {
    engine::Debug::LogError(std::string("StoryDirector: no test story ") + kTestStory);
    return;
  }
  PlayScript(text->text(), std::move(endCall), -1);
}

// Creates the character named in the AI file, at the origin and at the file's own starting angle,
// then gives it that AI. Returns null if the file is missing, empty or unreadable, or if the
// character cannot be created.
CharacterBase* StoryDirector::TestChaAI() {
  const engine::TextAsset* text = _resLoader->LoadSync<engine::TextAsset>(kTestChaAI);
  // Logged before the check, so a missing file shows up as an empty entry.
  engine::Debug::Log("chaai:" + (text ? text->text() : std::string()));
  if (!text || text->text().empty()) return nullptr;
  const std::optional<CharacterActionVo> vo = CharacterActionVo::FromAssetText(text->text(), kTestChaAI);
  if (!vo) return nullptr;
  CharacterBase* cha = CreateCharacter(vo->ChaID, {0, 0, 0}, vo->initAngle);
  if (cha) cha->AddAI(CharacterAiType::Story, *vo, false);
  return cha;
}

void StoryDirector::TestPlaySlotCmd(const Orv::TovelSlotTestData& data, engine::Action) {
  Orv::CallTrace::Record("StoryDirector.TestPlaySlotCmd " + std::to_string(data.slotId));
}
