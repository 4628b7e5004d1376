/*
 * Spreads the start-up work over several frames so that the loading bar can move between the
 * steps. OnEnter queues the steps as closures, and OnUpdate runs one at a time from the front,
 * leaving the state when the queue is empty. The order of the queue is the order of
 * initialisation, and each step reports its number with the time since the scene was loaded.
 */
#include "boot/GameInit.h"

#include <algorithm>
#include <string>

#include "boot/LoadingViewLogic.h"
#include "characters/CharacterModel.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "home/MainPopManager.h"
#include "platform/AnalyticInit.h"
#include "platform/PushNoticeManager.h"
#include "core/ConditionCtrl.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "server/ServerManager.h"
#include "skins/RoleClothModel.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/CrossTools.h"

namespace {
// Milliseconds since the scene was loaded, as the loading events report them.
int64_t SinceSceneLoadMs() { return static_cast<int64_t>(engine::Time::timeSinceLevelLoad() * 1000.0f); }

void Report(const char* step) { AnalyticInit::GameLoading("g_loading", step, SinceSceneLoadMs()); }
}  // namespace

void GameInit::OnEnter() {
  if (LoadingViewLogic* view = LoadingLogic.Get()) {
    view->SetProbarVisble(true);
    if (engine::Text* explain = view->Explain.Get()) explain->set_text("Loading...");
  }
  // Entering again starts from an empty queue instead of adding a second set of steps.
  dolist.clear();
  dolist.push_back([] {
    StaticDataManager::GetInstance().LoadAllStaticData();
    Report("1");
  });
  dolist.push_back([] {
    ServerManager::Instance().Init();
    ServerManager::Instance().InitServerData();
    Report("21");
  });
  dolist.push_back([] {
    LocalizedLang::InitLocalizationLang();
    Orv::EventManager::Instance().DispatchEvent(UserEventType::LOADING_RANDOM_TIPS);
    Report("22");
  });
  dolist.push_back([] {
    ConditionCtrl::Init();
    ObjectManager::GetInstance().InitModel();
    // Told to the server manager only after InitModel has run; the finished flag is set after
    // both.
    ServerManager::Instance().InitModelOver();
    GameConst::isFinishInit = true;
    AnalyticInit::OnUserSet("g_user_language", GameConst::LanguageName(GameConst::GetLanguage(true)));
    Report("23");
  });
  dolist.push_back([] {
    // The model is looked up when the step runs, not when it is queued, since the step before it
    // initialises the models.
    if (GameDataModel* m = ObjectManager::GetInstance().gameDataModel.get()) m->InitGameVO();
    Report("24");
  });
  dolist.push_back([] {
    MainPopManager::Instance().InitAutoBoardOrderConfig();
    PushNoticeManager::Instance().Init();
    Report("25");
  });
  dolist.push_back([] {
    GuideManager::Instance().Init();
    CrossTools::InitMainColor();
    if (RoleClothModel* m = ObjectManager::GetInstance().roleClothModel.get()) m->PassLevelUnlockCloth(false);
    Report("26");
    // Closes the group of steps "21" to "26", so it comes after the last of them.
    Report("2");
  });
  start = true;
  // Fixed before any step is removed, as the bar's denominator: with seven steps the first moves
  // it to 1/7, about 0.14.
  proMax = static_cast<float>(dolist.size());
}

void GameInit::OnUpdate() {
  if (!start) return;
  // Counts down the pause set after each step: from 2, two updates pass idle and the third runs
  // the next step.
  if (interval >= 1) {
    --interval;
    return;
  }
  // Reached after the pause of the last step, so the full bar stays for two updates before the
  // state ends.
  if (dolist.empty()) {
    start = false;
    ExitState();
    return;
  }
  dolist.front()();
  dolist.pop_front();
  if (proMax > 0) {
    interval = 2;
    pro += 1;
    if (LoadingViewLogic* view = LoadingLogic.Get()) view->SetTotalPro(std::clamp(pro / proMax, 0.0f, 1.0f));
  }
}

void GameInit::OnExit() { Report("27"); }
