// The login reply and its conflict rule, the progress comparison, the staged copy and the rebuild
// from a server save.
#include <nlohmann/json.hpp>
#include <set>

#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "activities/ActivityManager.h"
#include "activities/MailModel.h"
#include "engine/base/Log.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"
#include "platform/UserTagModel.h"
#include "player/GameDataModel.h"
#include "player/LanguageModel.h"
#include "player/UserDataModel.h"
#include "restaurant/NPCEmployModel.h"
#include "server/FacebookModel.h"
#include "server/NetLoadingViewLogic.h"
#include "server/NetManager.h"
#include "server/ServerKey.h"
#include "server/ServerManager.h"
#include "skins/RoleClothModel.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/ConditionCtrl.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "characters/CarManage.h"
#include "restaurant/NpcManager.h"
#include "restaurant/NpcModel.h"
#include "seasonevents/ExchangeModel.h"
#include "server/ServerLoadingViewLogic.h"
#include "shop/MonthCardModel.h"
#include "shop/ShopDataMode.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownMapCtrl.h"
#include "town/TownViewLogic.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
using Json = nlohmann::ordered_json;
// A server save whose LastTaskId is 78 or more is adopted at login only when the static data
// reports its load as finished; one at 77 goes through without that question.
constexpr int kResourceTaskThreshold = 78;

ObjectManager& Models() { return ObjectManager::GetInstance(); }

// Views can be opened (a view manager on a canvas).
bool ViewsUp() { return Orv::ViewManager::Exists() && Orv::ViewManager::Instance().canvas.Get(); }

// Accepts a number written either bare or as text, because save values are kept as dumped JSON: 5
// and "5" both give 5. The second parse opens the quoted form. Broken text, null and a fraction
// such as 5.5 give the fallback, and no parse error is thrown.
int IntOf(const std::string& text, int fallback = 0) {
  Json v = Json::parse(text, nullptr, false);
  if (v.is_string()) v = Json::parse(v.get<std::string>(), nullptr, false);
  return v.is_number_integer() ? v.get<int>() : fallback;
}

// Gives 0 while the model or its record is missing, so the callers' tests for a stage above 1 then
// fail and the first-run flags stay as they are.
int MainStage() {
  GameDataModel* game = Models().gameDataModel.get();
  const Orv::GameDataVO* vo = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->stage : 0;
}
}  // namespace

// LoginCallBack reports 1 on entry and 3 before it compares the archive ids, then exactly one of
// 4, 5, 6 or 7 for the branch it took. A new branch there needs a report of its own to stay
// visible in the analytics.
void ServerManager::LoginAnalytics(int step, int64_t local, int64_t server) {
  AnalyticInit::ServerDataParsing(step, local, server);
}

// The local half of the progress comparison. A missing model or record counts as level 0, so any
// server save with a positive level is ahead of it.
int ServerManager::LocalLevelId() {
  GameDataModel* game = Models().gameDataModel.get();
  const Orv::GameDataVO* vo = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->level_id : 0;
}

// An absent chapter reads as "null" from the lookup and therefore counts as 0 here.
int ServerManager::ChapterOf(const ServerDataVO& vo) { return IntOf(GetServerDataByKeyAndVo(ServerKey::ChapterId, vo)); }

// The level id comes first from the prefs store inside the save, where it is kept as text. If that
// is absent or unreadable, the stage number is translated through the game data model instead.
// Without a model the result is 0, which loses to any positive local level.
int ServerManager::GetServerLevelId(const ServerDataVO& dataVo) {
  Json prefs = Json::parse(GetServerDataByKeyAndVo(ServerKey::ServerPrefs, dataVo), nullptr, false);
  if (prefs.is_object() && prefs.contains(ServerKey::LevelId) && prefs[ServerKey::LevelId].is_string()) {
    try {
      // std::stoi throws on text without a leading number and on a value too large for int. The
      // empty handler turns both into the stage lookup below rather than a failed login.
      return std::stoi(prefs[ServerKey::LevelId].get<std::string>());
    } catch (...) {
    }
  }
  const int stage = IntOf(GetServerDataByKeyAndVo(ServerKey::GameStageData, dataVo));
  GameDataModel* game = Models().gameDataModel.get();
  return game ? game->GetStageId(GameCSVType::MainLine, stage) : 0;
}

// The level decides first, and the chapter counts only on a tie. Server level 41 beats local 40
// whatever the chapters are; at 40 against 40, server chapter 13 beats local 12, while 12 against
// 12 keeps the local game. A null save answers true.
bool ServerManager::CheckServerDataIsNew(const ServerDataVO* serverDataVO) {
  if (!serverDataVO) return true;
  const int s = GetServerLevelId(*serverDataVO), l = LocalLevelId();
  if (s != l) return s > l;
  return ChapterOf(serverModel.serverDataVO) < ChapterOf(*serverDataVO);
}

// Keeps the local game and lets the handlers react to the server's values. The archive id must
// already be the server's when this is called, since the entries queued again here are numbered
// upward from it; the callers set it beforehand.
void ServerManager::LocalWins(const ServerDataVO& serverVo) {
  // A copy, not a reference: the queue is emptied on the next line, so that whatever it holds
  // after the SpecialProcess calls was put there by them.
  const std::vector<ServerVO> waiting = UploadQueue();
  UploadQueue().clear();
  for (const auto& entry : serverVo.ServerVos)
    for (const auto& pair : entry.payload)
      if (IRespond* respond = GetRespond(pair.ServerKey)) respond->SpecialProcess(pair.ServerData);
  // A key that a handler has just queued again is not restored from the old queue, as its older
  // value would then follow the newer one to the server.
  std::set<std::string> requeued;
  for (const auto& entry : UploadQueue())
    for (const auto& pair : entry.payload) requeued.insert(pair.ServerKey);
  // The keys that waited and that no handler queued again: one entry per key, merged in order. The
  // mirror already holds them, so only the queue takes them.
  std::vector<ServerCacheData> back;
  for (const auto& entry : waiting)
    for (const auto& pair : entry.payload) {
      // Empty keys are the placeholders that ModifyTheErrorData leaves behind for a refused entry;
      // they have done their work and are dropped here.
      if (pair.ServerKey.empty() || requeued.count(pair.ServerKey)) continue;
      // A linear search keeps the keys in the order in which they first waited. The older value
      // goes into MergeValue before the newer one, so the order of the waiting entries must not be
      // changed.
      auto same = std::find_if(back.begin(), back.end(), [&](const ServerCacheData& b) { return b.ServerKey == pair.ServerKey; });
      if (same == back.end())
        back.push_back(pair);
      else
        same->ServerData = ServerKey::MergeValue(pair.ServerKey, same->ServerData, pair.ServerData);
    }
  // Each key gets its own entry and the next archive id. With the id at 50 and two keys left over,
  // they become 51 and 52, which the server has not yet acknowledged.
  for (const auto& pair : back) {
    serverModel.serverDataVO.ArchiveID += 1;
    UploadQueue().push_back(ServerVO{serverModel.ArchiveID(), GetServerType(pair.ServerKey),
                                     Orv::TimeManager::GetTimeStamp(true), {pair}});
  }
  serverModel.SaveUploadDateModel(UploadQueue());
  serverModel.SaveModel();
}

// Applies the same rule as CheckServerDataIsNew, seen from the local side: a lower server level
// loses, and on equal levels the local game wins unless the server's chapter is higher. The winner
// is either kept and uploaded again or replaced through the rebuild.
void ServerManager::DataSelectionProcessing(const ServerDataVO& serverDataVO) {
  Orv::CallTrace::Record("ServerManager.DataSelectionProcessing");
  const int s = GetServerLevelId(serverDataVO), l = LocalLevelId();
  const int cs = ChapterOf(serverDataVO), cl = ChapterOf(serverModel.serverDataVO);
  if (s < l || (s == l && cl >= cs)) {
    LocalWins(serverDataVO);
    // Not sent from here: Update counts this down and then sends, which leaves the caller time to
    // save its records first.
    scheduledSend = 0.5f;
    return;
  }
  serverModel.SetServerDataVo(serverDataVO);
  // While this is set, UpdateDataToServer and SaveServerItem ignore changes, so the game being
  // replaced cannot write its values over the adopted save.
  IsSyncServerData = true;
  SyncServerDataByLoadingView();
  if (MainStage() > 1 && Models().userDataModel) Models().userDataModel->set_IsFirstEnterGame(false);
}

// Compares the local archive id a with the server's id s. If s is higher, progress decides who
// wins; if s is not higher, waiting local changes are uploaded, or the server's save is taken in
// when nothing waits; if s is 0, the server has no save and receives a full one. The binding reply
// comes through here as well, since it carries the same document.
void ServerManager::LoginCallBack(const std::string& data) {
  Orv::CallTrace::Record("ServerManager.LoginCallBack");
  // A login that got this far ends the chain that ReLogin counts, so its limit applies to refusals
  // in a row and not to the whole run.
  reloginsInRow = 0;
  LoginAnalytics(1);
  ServerDataVO doc = ParseServerData(data);
  ServerDataVO& local = serverModel.serverDataVO;
  // These counters follow the server whichever save wins, so they are copied and stored before any
  // comparison.
  local.OnLineDay = doc.OnLineDay;
  local.SignDay = doc.SignDay;
  local.SignTime = doc.SignTime;
  local.LastTaskId = doc.LastTaskId;
  serverModel.SaveModel();
  ObjectManager& models = Models();
  if (models.userTagModel) models.userTagModel->AddTagAmount(data);
  const int64_t s = doc.ArchiveID;
  const int64_t a = serverModel.ArchiveID();
  // Zero stands for a device that has not synced yet; it starts from the server's number, so that
  // MergeUpdateList does not take older ids for unsent ones.
  if (serverModel.LastSyncID() == 0) serverModel.SetLastSyncID(s);
  LoginAnalytics(3);
  UserDataModel* user = models.userDataModel.get();
  // Read before the branches, because the calls in them may fill or clear the queue and the answer
  // must describe what waited when the login came back.
  const bool changesWait = !UploadQueue().empty() || local.ServerPrefsChange;
  // For example local 120 against server 135: the server has applied changes that this device has
  // not numbered. A higher id alone does not win, as the progress check below can still keep the
  // local game.
  if (a < s) {
    if (CheckServerDataIsNew(&doc)) {
      if (doc.LastTaskId >= kResourceTaskThreshold) ResMgr::CreatNeedAddResTag();
      // Below the threshold the static data is not even asked, because the left side already
      // settles the condition.
      if (doc.LastTaskId < kResourceTaskThreshold || StaticDataManager::GetInstance().IsLoadFinish(false)) {
        CanUploadData = true;
        IsSyncServerData = true;
        // Kept apart from the working archive id: step 3 of the rebuild reads it back and makes it
        // both the archive id and the last synced id.
        serverModel.SetSyncArchive(s);
        serverModel.SetServerDataVo(doc);
        if (user) {
          // The adopted game is past its opening, so the first-run and first-story flags are
          // settled before the dialog appears and the rebuild can start.
          user->set_IsFirstEnterGame(false);
          user->SetFinishEnterGame(true, true);
          user->SetIsPlayFirstStory(false);
          user->SetIsFirstEnterMain(false);
        }
        SyncServerDataByLoadingView();
      } else {
        // The save needs resources that are not complete, so nothing is adopted. These flags make
        // CanSendData false and keep the local game from being uploaded meanwhile; Logbackin
        // starts a new login once the download event arrives.
        CanUploadData = false;
        IsLogbackin = true;
        isLoginSuccess = false;
        isProcessingFinish = false;
      }
      LoginAnalytics(6);
    } else {
      CanUploadData = true;
      // Has to come before LocalWins. With local 120 and server 135 the first entry queued again
      // becomes 136; numbered from 120, it would look already applied to the server.
      serverModel.SetArchiveID(s);
      LocalWins(doc);
      if (models.gameDataModel) models.gameDataModel->GetLevelId();
      ABTestManager::CheckShopTest();
      ABTestManager::SaveABTestToServer();
      scheduledSend = 0.5f;
      LoginAnalytics(7);
      LanguageModel::SyncLanguage(true);
    }
  } else {
    CanUploadData = true;
    isProcessingFinish = true;
    if (s != 0) {
      ABTestManager::CheckShopTest();
      ABTestManager::SaveABTestToServer();
      if (models.gameDataModel) models.gameDataModel->GetLevelId();
      // With nothing waiting, the server's save can be taken over without losing a local change.
      if (!changesWait) {
        // The local number is ahead although nothing is left to send, for example 130 against 128.
        // Numbering falls back to the server's id and the conflict rule chooses the game.
        if (s < a) {
          serverModel.SetArchiveID(s);
          DataSelectionProcessing(doc);
          // Saved after the choice, because LocalWins may have put entries back into the queue and
          // raised the archive id.
          serverModel.SaveUploadDateModel(UploadQueue());
          serverModel.SaveModel();
          serverModel.SaveLastIDModel();
          serverModel.SaveSyncServerVo();
        } else {
          // Equal ids mean both sides stand at the same change, so the save is taken in quietly,
          // without dialog or rebuild. Passing false leaves the town tasks out, which the rebuild
          // treats separately.
          serverModel.SetServerDataVo(doc);
          SyncServerDataToLocal(doc, false);
          if (user && (MainStage() > 1 || serverModel.serverDataVO.LastTaskId > 0)) {
            user->set_IsFirstEnterGame(false);
            user->SetIsPlayFirstStory(false);
          }
          if (IsBindingFacebook()) SendFacebookBinding();
        }
      } else {
        // The reply is not adopted while local changes wait. They are sent after a second, and
        // UploadCallBack takes over the server's answer once the queue has emptied.
        scheduledSend = 1.0f;
      }
      LoginAnalytics(5, a, s);
      if (!GetServerItem("Language")) LanguageModel::SyncLanguage(true);
    } else {
      // The server has no save, so the waiting differences are replaced by a full set: the current
      // value of each handler, numbered from 1.
      UploadQueue().clear();
      int64_t n = 0;
      for (const auto& key : mRespondOrder) {
        auto value = mRespondDic[key]->Toobtain();
        // A handler without a value uses up no number. If the third key has none, the fourth
        // becomes entry 3, so the ids stay without gaps and the archive id ends at the last one
        // given.
        if (!value) continue;
        ++n;
        serverModel.SetArchiveID(n);
        UploadQueue().push_back(ServerVO{n, GetServerType(key), Orv::TimeManager::GetTimeStamp(true), {{key, *value}}});
      }
      serverModel.SaveUploadDateModel(UploadQueue());
      if (models.gameDataModel) models.gameDataModel->GetLevelId();
      ABTestManager::CheckShopTest();
      ABTestManager::SaveABTestToServer();
      LanguageModel::SyncLanguage(true);
      LoginAnalytics(4);
      if (!UploadQueue().empty() || local.ServerPrefsChange) scheduledSend = 1.0f;
    }
  }
  // The steps from here on run after each of the branches, including the one that waits for
  // resources.
  if (models.userTagModel) {
    models.userTagModel->LogicCheckUserTag(data);
    models.userTagModel->SyncPassStageTagPassStageNum();
  }
  if (models.mailModel) {
    models.mailModel->addMailGMList(data);
    models.mailModel->ResendPendingClaims();
  }
  if (models.richManGiftModel) models.richManGiftModel->SyncServerGoldRoad();
  if (models.roleClothModel) models.roleClothModel->SyncServerRoleCloth();
  if (models.npcEmployModel) models.npcEmployModel->SyncServerUserData();
  // Last, so that the activity models adopt their records on the state the steps above left.
  ActivityManager::Instance().GetActivityCallback(data);
}

// Spreads the values over a queue of actions that Update drives, instead of running all handlers
// in one go. An empty save returns early and leaves a queue that is already running alone. With
// isSyncTask the town tasks come last, after the values of the other keys; without it they are not
// processed.
void ServerManager::SyncServerDataToLocal(const ServerDataVO& serverData, bool isSyncTask) {
  if (serverData.ServerVos.empty()) return;
  // Assigning a new queue destroys an earlier one, and actions it had not yet run are dropped with
  // it.
  localDataSync = std::make_unique<ServerDataSync>();
  IRespond* task = nullptr;
  std::string taskValue;
  for (const auto& entry : serverData.ServerVos)
    for (const auto& pair : entry.payload) {
      IRespond* respond = GetRespond(pair.ServerKey);
      // Skins are passed over here, whereas step 1 of the rebuild does hand them to their handler.
      if (!respond || pair.ServerKey == ServerKey::Skins) continue;
      if (pair.ServerKey == ServerKey::BuildingTask) {
        task = respond;
        taskValue = pair.ServerData;
        continue;
      }
      // The value is copied into the action, since serverData may be gone by the time the queue
      // runs. The handler is a plain pointer that stays valid because mRespondDic owns it.
      localDataSync->AddAction([respond, value = pair.ServerData] { respond->Process(value); });
    }
  if (isSyncTask && task) localDataSync->AddAction([task, taskValue] { task->Process(taskValue); });
  localDataSync->SetEndCallback([] {
    ServerManager& server = ServerManager::Instance();
    // This callback runs from inside the queue, so destroying the queue here would free the object
    // that is still executing. Moving it to staleDataSync keeps it alive until a later finished
    // queue takes its place.
    server.staleDataSync = std::move(server.localDataSync);
    // The flag is cleared as it is read, so the login event held back by
    // HoldLoginEventUntilSaveIsIn goes out once and not again after the next sync.
    if (std::exchange(server.loginEventAfterSync, false))
      Orv::EventManager::Instance().DispatchEvent(UserEventType::LOGIN_GAME_SERVER_SUCCEED);
  });
  localDataSync->OnStart();
}

// Second half of the login that LoginCallBack parked for missing resources. The download event can
// also arrive with no login parked, and then this does nothing.
void ServerManager::Logbackin() {
  if (!IsLogbackin) return;
  engine::Debug::Log("ServerManager: the resources are complete; logging in again");
  IsLogbackin = false;
  // The mirror is emptied before the login, so the coming reply is not compared with what the
  // parked attempt left in it.
  serverModel.SetServerDataVo(ServerDataVO{});
  LoginGameGetServerData();
}

// ---------------------------------------------------------------- the rebuild

void ServerManager::SyncServerDataByLoadingView() {
  Orv::CallTrace::Record("ServerManager.SyncServerDataByLoadingView");
  // Opens the locked period that FinishRebuild closes. The sync is marked unfinished until step 3
  // of the rebuild has taken the save over, and input is banned until the closing event with
  // false.
  IsSyncServerData = true;
  serverModel.SetSyncServerFinish(false);
  isProcessingFinish = false;
  GuideManager& guide = GuideManager::Instance();
  if (guide.IsPlayGuide()) guide.FinishAllCmd();
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, true);
  engine::GameObject* dialog = nullptr;
  if (ViewsUp()) {
    auto alert = std::make_shared<Orv::CommonAlertViewData>();
    alert->AlertType = 1;
    alert->content = LocalizedLang::GetUIValueByKey("Data_Conflict_Reload");
    // Whichever way the dialog goes, the rebuild goes on: a dismissed dialog would leave the input
    // locked for the rest of the run.
    alert->SureCallback = engine::Action::Forever([] { ServerManager::Instance().OnRebuildConfirmed(); });
    alert->CancelCallback = alert->SureCallback;
    dialog = Orv::ViewManager::Instance().ShowView<Orv::CommonAlertViewLogic>(alert, Orv::ViewManager::ViewLayer::MESSAGE, true);
    if (dialog)
      if (auto* view = dialog->GetComponent<Orv::BaseViewLogic>()) view->isBackground = true;
  }
  AnalyticInit::OnEvent("g_dataOverlays_notice", "");
  // Nothing can ask the player (no view manager or no dialog layout): the rebuild goes on at once.
  if (!dialog) OnRebuildConfirmed();
}

void ServerManager::OnRebuildConfirmed() {
  // Both dialog buttons lead here, and a second confirmation must not replace a queue that is
  // halfway through its steps.
  if (rebuild && rebuild->Running()) return;
  AnalyticInit::OnEvent("g_dataOverlays_confirm", "");
  if (!ViewsUp()) {
    BuildRebuildSteps(nullptr);
    return;
  }
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // The order matters: first the mask is made impossible to take off, then it is shown. Code that
  // runs during the rebuild, FinishRebuild included, can then not remove it early.
  views.SetCanTouchMaskOff(false);
  views.SetTouchMaskVisible(true);
  auto loader = std::make_unique<ResLoader>();
  engine::GameObject* tpl = loader->LoadSync<engine::GameObject>(ServerLoadingViewLogic::kLayout);
  engine::GameObject* made = tpl ? &engine::Instantiate(*tpl, &views.canvas->transform()) : nullptr;
  ServerLoadingViewLogic* view = made ? made->GetComponent<ServerLoadingViewLogic>() : nullptr;
  // A layout that does not load and one without the expected component end the same way: whatever
  // was created is removed and the rebuild runs without a view, so that the player is not left
  // behind a mask.
  if (!view) {
    if (made) engine::DestroyImmediate(made);
    engine::Debug::LogError("ServerManager: the loading view 'ServerLoadingView' cannot be made; the rebuild runs without it");
    BuildRebuildSteps(nullptr);
    return;
  }
  made->transform().set_localPosition({0, 0, 0});
  made->transform().set_localScale({1, 1, 1});
  made->transform().SetAsLastSibling();
  // The view takes over the loader, which would otherwise be destroyed on return from this method.
  // On this path no steps are built here; BuildRebuildSteps is the entry that accepts the view.
  view->loadingResLoader = std::move(loader);
}

// Queues the replacement of the local game by the save already stored in serverModel: adopt
// values, rebuild town tasks in chunks, settle and save the records, close the old scene, open the
// new one, unlock. The order is the contract between the steps. The returned pointer is borrowed,
// as rebuild owns the queue until its end callback moves it away.
ServerDataSync* ServerManager::BuildRebuildSteps(ServerLoadingViewLogic* view) {
  rebuild = std::make_unique<ServerDataSync>();
  // The numbers are fixed analytics codes and not positions in the queue; the task chunks between
  // 1 and 3 report none here, and their count varies.
  const auto info = [](int n) { AnalyticInit::SyncDataStepAnalytic(n); };
  ObjectManager& models = Models();
  // At once, before any step: the town tasks (their handler adopts nothing) and the area stories they
  // unlock are taken over from the stored server save.
  int taskEntries = 0;
  for (const auto& entry : serverModel.serverDataVO.ServerVos)
    for (const auto& pair : entry.payload) {
      if (pair.ServerKey != ServerKey::BuildingTask) continue;
      ++taskEntries;
      if (models.townTaskModel) models.townTaskModel->CheckServerData(pair.ServerData);
      if (models.areaStoryModel) models.areaStoryModel->SetServerDataToLocal();
    }
  // Step 1: every key with a handler but the town tasks, from the stored server save.
  rebuild->AddAction([this, info] {
    info(1);
    // The loop walks a copy, because a handler may write to the mirror while it runs, which would
    // disturb an iteration over the stored save itself.
    const ServerDataVO saved = serverModel.serverDataVO;
    for (const auto& entry : saved.ServerVos)
      for (const auto& pair : entry.payload)
        if (IRespond* respond = GetRespond(pair.ServerKey); respond && pair.ServerKey != ServerKey::BuildingTask)
          respond->Process(pair.ServerData);
  });
  // The completed town tasks, a few per step, once per "tasks" entry.
  for (int e = 0; e < taskEntries; ++e) {
    // Read while the queue is being built, so it depends on the CheckServerData calls above having
    // run. Without a task entry in the save this loop adds no steps at all.
    const std::vector<int32_t> done = TownTaskManager::Instance().GetAllCompleteTaskIdList();
    engine::Debug::Log("ServerManager: " + std::to_string(done.size()) + " completed town tasks to rebuild");
    // Each action carries its own copy of a slice, and std::min shortens the last one. With a
    // chunk size of 10, 23 tasks would give steps of 10, 10 and 3.
    for (size_t at = 0; at < done.size(); at += kTaskChunk) {
      std::vector<int32_t> chunk(done.begin() + at, done.begin() + std::min(done.size(), at + kTaskChunk));
      rebuild->AddAction([chunk]() mutable {
        if (TownTaskModel* tasks = Models().townTaskModel.get()) tasks->StepUpdateTaskData(chunk);
      });
    }
  }
  // Step 3: the local state that follows from the adopted values; the server save becomes the local
  // game and the rebuild is recorded as done.
  rebuild->AddAction([this, info] {
    info(3);
    ObjectManager& m = Models();
    GuideManager& guide = GuideManager::Instance();
    if (ConditionCtrl::GetConditionById(3)) {
      guide.SetCosplayOpenState(true);
      guide.SetFinishCosplayAnim(true);
    }
    UserDataModel* user = m.userDataModel.get();
    if (user && (MainStage() > 1 || serverModel.serverDataVO.LastTaskId > 0)) {
      user->set_IsFirstEnterGame(false);
      user->SetIsPlayFirstStory(false);
    }
    TownTaskManager::Instance().CheckNewTask();
    if (m.townTaskModel) m.townTaskModel->SaveData();
    if (m.npcModel) m.npcModel->SyncNpcUnlockList();
    if (m.npcEmployModel) m.npcEmployModel->JudgeUnlockNpcSlot_Properity(false);
    if (m.mailModel) m.mailModel->ReInstallRecordMailID();
    if (m.shopDataModel) m.shopDataModel->ResetReload();
    if (m.exchangeModel) m.exchangeModel->SyncNoviceExchangeByServer();
    if (m.monthCardModel) m.monthCardModel->parseDataFromServer();
    if (m.challengeLevelModel) m.challengeLevelModel->SyncChallengeByServer();
    if (m.roleClothModel) {
      m.roleClothModel->SyncServerRoleCloth();
      m.roleClothModel->PassLevelUnlockCloth(false);
    }
    if (m.slotMachineModel) m.slotMachineModel->InitWeightData();
    // The server save is the local game now: numbering goes on from the server's archive id.
    const int64_t archive = serverModel.SyncArchive();
    // What still waits describes the game that has just been replaced; sending it would write old
    // values over the adopted save.
    UploadQueue().clear();
    serverModel.SetArchiveID(archive);
    serverModel.SetLastSyncID(archive);
    // Set before the four saves that follow, so the finished state and the adopted numbering are
    // written in the same step.
    serverModel.SetSyncServerFinish(true);
    serverModel.SaveUploadDateModel(UploadQueue());
    serverModel.SaveModel();
    serverModel.SaveLastIDModel();
    serverModel.SaveSyncServerVo();
    MainPopManager::Instance().ExitUpdatePopList();
    ABTestManager::SyncServerABTest();
    Orv::CallTrace::Record("NpcManager.InitNpc");
    NpcManager::Instance().InitNpc();
    if (m.itemDataModel) m.itemDataModel->SyncServerLimitItem();
  });
  // Step 4: the town scene and its views go.
  rebuild->AddAction([info] {
    // The adopted state has been saved by now. Story, views, guide and listeners of the old town
    // go before steps 5 to 7 open the new ones, so that none of them keeps working on the replaced
    // data.
    info(4);
    VxStoryManager::Instance().StopStory(true);
    if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().CloseAllView();
    GuideManager::Instance().CloseGuide();
    Orv::CallTrace::Record("NpcManager.RemoveEventListener");
    NpcManager::Instance().RemoveEventListener();
    CarManage::Instance().RemoveEventListener();
    TownMapCtrl::ResetMapData();
  });
  // Steps 5 to 7: the top bar, the town and the home screen open again.
  rebuild->AddAction([info] {
    info(5);
    if (ViewsUp()) Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  });
  rebuild->AddAction([info] {
    info(6);
    if (ViewsUp()) Orv::ViewManager::Instance().ShowView<TownViewLogic>(nullptr, Orv::ViewManager::ViewLayer::GAME, false);
  });
  rebuild->AddAction([info] {
    info(7);
    if (ViewsUp()) Orv::ViewManager::Instance().ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  });
  // Step 8: the story camera and the town's touch picking.
  rebuild->AddAction([info] {
    info(8);
    // The camera is held by a handle that can be empty, in which case there is nothing to switch
    // back on.
    if (engine::Camera* camera = VxStoryManager::Instance().mCamera.Get()) camera->gameObject().SetActive(true);
    PolygonTouchMrg::Instance().InitPolygonTouch();
  });
  rebuild->AddAction([this, info] {
    info(9);
    FinishRebuild();
  });
  // The end callback keeps this flag rather than the pointer, as the view may no longer exist when
  // the queue ends.
  const bool withView = view != nullptr;
  rebuild->SetEndCallback([withView] {
    // A queue without its view has no closing routine to report its end and drop the touch mask.
    if (!withView) {
      AnalyticInit::OnEvent("g_dataOverlays_final", "");
      if (Orv::ViewManager::Exists()) {
        Orv::ViewManager::Instance().SetCanTouchMaskOff(true);
        Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      }
    }
    // Same reason as in SyncServerDataToLocal: the queue is still executing this callback and must
    // outlive it.
    ServerManager::Instance().staleDataSync = std::move(ServerManager::Instance().rebuild);
  });
  // Has to be attached before OnStart. Update ticks the queue itself only while HasView is false,
  // so the handle decides who drives the steps.
  rebuild->loadingLogic = engine::Handle<ServerLoadingViewLogic>(view);
  rebuild->OnStart();
  return rebuild.get();
}

// Ends the locked period begun in SyncServerDataByLoadingView. It is the last step, so listeners
// of the events below find the reopened views and the adopted values.
void ServerManager::FinishRebuild() {
  GuideManager::Instance().InitView();
  auto& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  bus.DispatchEvent(CustomEvent::EventTypeVal::BAN_OPERTION, false);
  // Refused while the loading view holds the mask; its closing routine drops it.
  if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  // Cleared before the events go out: while it is set, a change that a listener makes would be
  // ignored by UpdateDataToServer and SaveServerItem.
  IsSyncServerData = false;
  isProcessingFinish = true;
  ABTestManager::SyncServerABTest();
  bus.DispatchEvent(UserEventType::ENTER_TOWN);
  bus.DispatchEvent(UserEventType::LOGIN_GAME_PROCESSING_FINISH);
  bus.DispatchEvent(UserEventType::ACTIVITY_SERVER_DATA_CLEAR);
  if (IsBindingFacebook()) SendFacebookBinding();
  LanguageModel::SyncLanguage(false);
}

// ---------------------------------------------------------------- account binding

bool ServerManager::IsBindingFacebook() {
  FacebookModel* facebook = Models().facebookModel.get();
  return facebook && facebook->IsBindingFacebook();
}

// A binding goes out only when the player is logged in and nothing waits to be uploaded. Otherwise
// the missing step is started instead, and the binding stays pending: LoginCallBack,
// UploadCallBack and FinishRebuild look for one and send it.
void ServerManager::FacebookBinding() {
  if (!isLoginSuccess) {
    LoginGameGetServerData();
    return;
  }
  if (!UploadQueue().empty() || serverModel.serverDataVO.ServerPrefsChange) {
    SendServerVoToServer();
    return;
  }
  NetLoadingViewLogic::Open(NetLoadingViewData(15.0f, NetLoadingType::FBBind));
  SendFacebookBinding();
}

namespace {
// The binding-failure pop-up is forced past the visit's limit and shown without waiting.
void QueueBindFailPop() {
  MainPopCheckData request(MainPopId::FBBindFail);
  request.isForcePop = true;
  MainPopManager& queue = MainPopManager::Instance();
  queue.AddMainPop(request, 0);
  queue.PopShowUpdate(false);
}
}  // namespace

void ServerManager::SendFacebookBinding() {
  FacebookModel* facebook = Models().facebookModel.get();
  if (!facebook || !facebook->IsBindingFacebook()) return;
  if (facebook->loginToken.empty()) {
    // A binding left pending by an earlier run has lost its token: the player logs in again.
    engine::Debug::LogWarning("ServerManager: a pending binding has no login token any more; the login is dropped");
    // No request is made without a token. The login id goes back to the one the model gives as its
    // binding id, and the close event removes a loading view that FacebookBinding may have opened.
    facebook->SetFBLoginID(facebook->GetFBindingID());
    Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW, std::string("FBBind"));
    return;
  }
  NetManager::Instance().Send(facebookBindMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    // Sent before the reply is examined, so each way out below leaves the loading view closed.
    Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW, std::string("FBBind"));
    auto back = OnCommonResponse(msg, request);
    // A failed exchange shows no failure pop-up and changes no binding state, which leaves the
    // binding to be tried again later.
    if (!back) return;
    FacebookModel* fb = Models().facebookModel.get();
    if (back->code != 200) {
      if (fb) fb->popFbBindFailView = true;
      QueueBindFailPop();
      return;
    }
    const Json data = Json::parse(back->data, nullptr, false);
    // Must be checked before LoginCallBack, since ParseServerData turns anything but an object
    // into a blank save.
    if (!data.is_object()) {
      engine::Debug::LogError("ServerManager: the binding reply is not a save document; the binding stays pending");
      if (fb) fb->popFbBindFailView = true;
      return;
    }
    engine::Debug::Log("ServerManager: the account is bound");
    if (fb) {
      if (data.value("firstBind", false)) fb->SaveFirstBindingRewardState(true);
      // Recorded before LoginCallBack, which sends the binding again wherever it still finds one
      // pending.
      fb->SaveFBindingSucceedID();
    }
    // The reply holds the save of the bound account, so it goes through the same comparison as a
    // login and may end in the conflict dialog.
    LoginCallBack(back->data);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::FACEBOOK_BIND_SUCCESS);
  });
}

// The account is dropped locally only after the server has confirmed with code 200. The event flag
// is raised for the duration of the request and lowered on both the failing and the succeeding
// path.
void ServerManager::FacebookUnBinding() {
  FacebookModel* facebook = Models().facebookModel.get();
  if (facebook) facebook->FacebookEventUnBind(true);
  if (!CanSendData()) return;
  NetLoadingViewLogic::Open(NetLoadingViewData(15.0f, NetLoadingType::FBUnbind));
  NetManager::Instance().Send(facebookUnBindMsg, [this](MsgBase& msg, engine::net::WebRequest& request) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW, std::string("FBUnbind"));
    auto back = OnCommonResponse(msg, request);
    FacebookModel* fb = Models().facebookModel.get();
    if (!back || back->code != 200) {
      if (fb) fb->FacebookEventUnBind(false);
      return;
    }
    engine::Debug::Log("ServerManager: the account is unbound");
    // The local account goes before UploadCallBack, because that method sends a binding again if
    // it still finds one pending. The new login comes last, once the reply has been taken in.
    LogOutThirdAccount();
    if (fb) {
      fb->SetFBLoginID("");
      fb->SaveFBindingSucceedID();
    }
    UploadCallBack(back->data);
    if (fb) fb->FacebookEventUnBind(false);
    LoginGameGetServerData();
    if (ViewsUp())
      Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
          std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey("Logout_Success_Tips"), 1.0f),
          Orv::ViewManager::ViewLayer::NORMAL);
  });
}
