/*
 * Sets up just enough of the game to play one requested story, or to make one AI character, and
 * then quits the application. StoryMain::Start drives it in a fixed order: the in-memory
 * preference store, the views, LaunchGame, the END_STORY listener, the bundles, then the
 * StoryDirector. The store has to be opened before LaunchGame, which clears whatever store is open
 * and is refused if that is another one. After that the `ended` flag links the event to Update,
 * which quits on the next pass, and main turns `ended` or `madeCharacter` into the exit code.
 */
#include "StoryTestScene.h"

#include <cstdio>

#include "boot/res/AssetDatas.h"
#include "boot/res/ResAssetKinds.h"
#include "boot/res/ResType.h"
#include "boot/res/ResMgr.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterBase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "debug/options/DebugConsole.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "player/LocalizedLang.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "story/engine/EndStoryParams.h"
#include "story/legacy/StoryDirector.h"
#include "ui/ViewManager.h"

namespace {
// Both the name the store is opened under and the mark by which ClearThrowAwayStore recognises it,
// so the two uses must stay the same string.
constexpr const char* kThrowAwayStore = ":memory:";
}

void StoryLaunchLogic::UseThrowAwayStore() {
  engine::PlayerPrefs::Open(kThrowAwayStore);
  ClearThrowAwayStore();
}

bool StoryLaunchLogic::ClearThrowAwayStore() {
  if (engine::PlayerPrefs::OpenFile() != kThrowAwayStore) {
    engine::Debug::LogError("StoryLaunchLogic: the open preference store " + engine::PlayerPrefs::OpenFile() +
                            " is not the test scene's own; it is left as it is");
    return false;
  }
  return engine::PlayerPrefs::DeleteAll();
}

bool StoryLaunchLogic::MountAssets(const std::string& bundleFile) {
  std::shared_ptr<engine::Bundle> bundle = engine::Bundle::Open(bundleFile);
  if (!bundle) {
    engine::Debug::LogError("StoryLaunchLogic: cannot open the asset bundle " + bundleFile);
    return false;
  }
  engine::Assets::Mount(bundle);
  // The group is filled and its dictionary refreshed before it is handed over; the move below
  // leaves `group` empty, so nothing may be added through it afterwards.
  auto group = std::make_unique<AssetDataGroup>("storyTestAssets:" + bundleFile);
  for (const std::string& entry : bundle->Names())
    group->AddAssetData(ResAssetKinds::StripExtension(entry), ResType::Internal, {}, entry);
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  return true;
}

void StoryLaunchLogic::LaunchGame() {
  // A refusal does not stop the launch: the error is logged and the set-up goes on with the store
  // that is open.
  ClearThrowAwayStore();
  ResMgr::Instance().Init();
  GameConst::InitPackConfigData();
  StaticDataManager::GetInstance().LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  ObjectManager::GetInstance().InitModel();
  // Skipped when there is no dialog object; the GetComponent test keeps a repeated launch from
  // adding a second engine.
  if (engine::GameObject* dialog = Orv::ViewManager::Instance().dialog.Get(); dialog && !dialog->GetComponent<VxStoryEngine>())
    dialog->AddComponent<VxStoryEngine>();
  VxStoryManager::IS_TEST = true;
  DebugConsole::Init();  // the story checks come with the debug console, as a development build does
}

void StoryMain::Start() {
  engine::Screen::SetSize(640, 1136);
  StoryLaunchLogic::UseThrowAwayStore();
  std::printf("StoryTestScene: preference store %s\n", engine::PlayerPrefs::OpenFile().c_str());
  Orv::ViewManager::Instance().InitViewManager(canvas.Get(), gameLayer.Get());
  if (auto* launch = gameObject().GetComponent<StoryLaunchLogic>()) launch->LaunchGame();
  // Registered before the director starts anything, so a story that ends inside its own start call
  // still sets `ended`.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::END_STORY, Orv::EventListener::Owned(this, "StoryMain.ended", [this](int, const engine::EventData& d) {
        ended = true;
        std::printf("StoryTestScene: story %d ended\n", EndStoryParams::FromEventData(d).storyId);
      }));
  // The result is not looked at: a bundle that cannot be opened is logged and the remaining ones
  // are still mounted.
  for (const std::string& bundle : request.bundles) StoryLaunchLogic::MountAssets(bundle);
  StoryDirector& director = StoryDirector::Instance();
  director.Init();
  if (request.entry == StoryTestRequest::Entry::TestChaAI) {
    CharacterBase* cha = director.TestChaAI();
    madeCharacter = cha ? cha->ChaId : -1;
    // Null when the character's AI is of another class; the line printed then gives 0 points.
    const auto* walk = cha ? dynamic_cast<const CharacterAi*>(cha->GetCharacterAi()) : nullptr;
    if (cha)
      std::printf("StoryTestScene: character %d at its start, facing %g, with %zu AI points\n", cha->ChaId,
                  static_cast<double>(cha->GetAngle()), walk ? walk->vo.Points.size() : size_t{0});
    else
      std::printf("StoryTestScene: no character made\n");
    engine::Application::Get().Quit();
    return;
  }
  // Only prints; quitting depends on END_STORY and not on this callback.
  auto done = engine::Action::Forever([] { std::printf("StoryTestScene: end call\n"); });
  // The first source present wins: with both a script text and story id 7 in the request, the text
  // is played and the id is ignored.
  if (request.entry == StoryTestRequest::Entry::TestStory)
    director.TestStory(done);
  else if (!request.scriptText.empty())
    director.StartStoryByJson(request.scriptText, done);
  else if (!request.scriptPath.empty())
    director.StartStory(request.scriptPath, done);
  else
    director.StartStoryById(request.storyId, done);
  // `ended` covers a story already over by now, when IsStorying is false though it did play.
  std::printf("StoryTestScene: %s\n", director.IsStorying() || ended ? "story started" : "nothing to play");
  // If nothing started, `ended` stays false and main exits with 1.
  if (!director.IsStorying()) engine::Application::Get().Quit();
}

void StoryMain::Update() {
  Orv::TimeManager::Instance().Update(engine::Time::deltaTime());
  if (ended) engine::Application::Get().Quit();
}

StoryLoader& StoryLoader::Instance() { return engine::Singleton<StoryLoader>::Instance(); }
void StoryLoader::Dispose() {
  // Tested first so that disposing without an instance does nothing.
  if (engine::Singleton<StoryLoader>::Exists()) engine::Singleton<StoryLoader>::Destroy();
}
