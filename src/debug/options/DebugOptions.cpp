/*
 * Builds the list of options that the console shows and Find looks up: rows with a name, a
 * category, a kind and callbacks that read, write or run something in the live game models.
 * Options() fills the first groups itself, then hands the same list to helpers that append story,
 * experiment, event and clock rows. Some number rows write straight to a model; others park the
 * value in this object until an action row of their group uses it. The level jump, the level robot
 * and the item counts have methods of their own, which the callbacks call.
 */
#include "debug/options/DebugOptions.h"

#include <algorithm>
#include <memory>

#include "boot/UILOGO2Logic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "debug/options/DebugConsole.h"
#include "debug/overlays/FPSSetOrGet.h"
#include "activities/ActivityManager.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "results/IStarBoxVO.h"
#include "core/TimeManager.h"
#include "ui/ViewManager.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "platform/ThirdAccountManager.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/NpcManager.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "server/FacebookModel.h"
#include "server/ServerManager.h"
#include "shop/PiggyBankModel.h"
#include "ui/ChooseLanguageLogic.h"
#include "debug/robot/RobotPassLevelController.h"
#include "activities/MailModel.h"
#include "activities/IMailVO.h"
#include "activities/MailViewLogic.h"
#include "activities/MailViewLogicData.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "activities/ActivityUserDataModel.h"
#include "challenge/ChallengeLevelModel.h"
#include "engine/app/Screen.h"
#include "platform/ABTest.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticsModel.h"
#include "platform/NoticeManager.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "shop/PayEventData.h"
#include <cstdio>
#include <ctime>
#include "core/StoryDataManager.h"
#include "restaurant/INpcItem.h"
#include "story/tutorial/GuideData.h"
#include "debug/overlays/DebugLanguageLetterViewLogic.h"
#include "engine/scene/GameObject.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcModel.h"
#include "sceneevents/NPCStoryModel.h"
#include "sceneevents/SceneEventModel.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/RoleClothModel.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "minigames/WheelModel.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "shop/UserADDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {

using Robot = RobotPassLevelController;
std::string Num(int64_t v) { return engine::NumberFormat::ToString(v); }

using Option = DebugOptions::Option;
using Kind = DebugOptions::Kind;

// A number the option object holds for an action of its group.
void AddHeldNumber(std::vector<Option>& out, const std::string& member, const std::string& category, const std::string& label,
                   int32_t& value) {
  // The fields go in by position: member, category, label, kind, choices, getter, setter, run.
  // Both callbacks hold a reference to the number itself, so it must outlive the list; a local
  // variable must not be passed here.
  out.push_back({member, category, label, Kind::Number, {}, [&value] { return Num(value); },
                 [&value](const std::string& t) {
                   int32_t v = 0;
                   // Parsing goes into a local first, so a text such as "12x" is logged and the
                   // held number keeps its old value.
                   if (engine::Strings::TryParse(t, v)) value = v;
                   else engine::Debug::LogWarning("debug option: '" + t + "' is not a whole number");
                 },
                 {}});
}
void AddAction(std::vector<Option>& out, const std::string& member, const std::string& category, const std::string& label,
               std::function<void()> run) {
  // The getter returns an empty text instead of being left unset, so code that reads an action
  // row's value has something to call. The setter is left empty, which the console checks before
  // use.
  out.push_back({member, category, label, Kind::Action, {}, [] { return std::string(); }, {}, std::move(run)});
}
void AddReadOnly(std::vector<Option>& out, const std::string& member, const std::string& category, const std::string& label,
                 std::function<std::string()> get) {
  // Setter and run stay empty, which is what makes the row read-only for code that tests them
  // before calling.
  out.push_back({member, category, label, Kind::ReadOnly, {}, std::move(get), {}, {}});
}

GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }

// This order is the order of the cells in the console's grid. The table is also what StageFileName
// and the row's setter search, so a new enum value needs an entry here as well as a case in
// StageName.
constexpr StageNameEnum kStageNames[] = {
    StageNameEnum::stage,           StageNameEnum::stage_easy,           StageNameEnum::stage_hard,
    StageNameEnum::stage_challenge_1, StageNameEnum::stage_challenge_hard_1, StageNameEnum::stage_challenge_easy_1,
    StageNameEnum::stage_challenge_2, StageNameEnum::stage_challenge_hard_2, StageNameEnum::stage_challenge_easy_2};

// The stage rows of main-line file page `page`, cached first.
std::shared_ptr<GameCsvData> MainRow(int32_t page, int32_t stage) {
  // The page number is appended to the current main-line file name: "stage" and page 3 give
  // "stage_3". A changed file set therefore changes where the row is looked up.
  const std::string file = Progress().stageFileName() + "_" + Num(page);
  return CsvDataCached::GetCsvLineData<GameCsvData>(file, stage);
}

// The first row of main-line level `levelId` (never a row of stage 0), after the level jump's rule:
// the file of stage `levelId`, or, when its last level lies before `levelId`, the file of the stage that
// far past its last row.
std::shared_ptr<GameCsvData> FindLevelRow(int32_t levelId) {
  // Scans one page upwards, so when a level covers several stages its first one wins. Missing rows
  // come back as null and are passed over. Both page bounds are included, and stage 0 is kept out
  // twice: by the lower bound and by the row's own stage field.
  const auto search = [](int32_t page, int32_t levelId) -> std::shared_ptr<GameCsvData> {
    CsvDataCached::LoadGamePlayData(page);
    const int32_t first = (page - 1) * GameDataModel::Stage_Step;
    for (int32_t s = std::max(first, 1); s <= page * GameDataModel::Stage_Step; ++s)
      if (auto row = MainRow(page, s); row && row->stage != 0 && row->level_id == levelId) return row;
    return nullptr;
  };
  // Ids below 1 are turned away before a page is worked out from them.
  if (levelId < 1) return nullptr;
  const int32_t page = GameDataModel::PageOf(levelId);
  CsvDataCached::LoadGamePlayData(page);
  std::shared_ptr<GameCsvData> last;
  // Walks down from the page's upper bound and stops at the first row that exists, which is the
  // last row of the file even when the page is not full.
  for (int32_t s = page * GameDataModel::Stage_Step; s >= (page - 1) * GameDataModel::Stage_Step && !last; --s)
    last = MainRow(page, s);
  if (!last) return nullptr;
  if (last->level_id < levelId) {
    // Counts on from the last row, one stage per level. With a last row of stage 110 and level
    // 100, level 120 gives 120 - 100 + 110 = stage 130, and that stage's page is searched for the
    // level id.
    const int32_t target = levelId - last->level_id + last->stage;
    return search(GameDataModel::PageOf(target), levelId);
  }
  return search(page, levelId);
}

// Pairs the map parts with the names shown in the console; the choice row sends the chosen name
// back through the same pairs, so the names must stay unique.
const std::pair<MapPartName, const char*> kMapParts[] = {
    {MapPartName::None, "None"},          {MapPartName::R1_Part, "R1_Part"},       {MapPartName::OutSideHallPart, "OutSideHallPart"},
    {MapPartName::KitchenPart, "KitchenPart"}, {MapPartName::HallPart, "HallPart"}, {MapPartName::LobbyPart, "LobbyPart"},
    {MapPartName::SencePart, "SencePart"}, {MapPartName::OceanPauzzlePass, "OceanPauzzlePass"}, {MapPartName::R2_Part, "R2_Part"},
    {MapPartName::R2_Lobby, "R2_Lobby"},  {MapPartName::R2_Hall, "R2_Hall"},       {MapPartName::R2_KTV, "R2_KTV"},
    {MapPartName::R2_OutZuo, "R2_OutZuo"}, {MapPartName::R2_Play, "R2_Play"},      {MapPartName::R2_OutYou, "R2_OutYou"},
    {MapPartName::R2_Sun, "R2_Sun"},      {MapPartName::R2_Beach1, "R2_Beach1"},   {MapPartName::R2_Beach2, "R2_Beach2"},
    {MapPartName::R2_Beach3, "R2_Beach3"}, {MapPartName::R2_Beach4, "R2_Beach4"}};

}  // namespace

DebugOptions& DebugOptions::Current() {
  // Created on first use and kept for the process. The callbacks from Options() capture this
  // object's address, so they rely on it staying in place.
  static DebugOptions options;
  return options;
}

// Assigns new contents to the same object instead of replacing it, so callbacks the console
// already holds stay valid and then read the default values.
void DebugOptions::Reset() { Current() = DebugOptions(); }

const char* DebugOptions::StageName(StageNameEnum name) {
  switch (name) {
    case StageNameEnum::stage: return "stage";
    case StageNameEnum::stage_easy: return "stage_easy";
    case StageNameEnum::stage_hard: return "stage_hard";
    case StageNameEnum::stage_challenge_1: return "stage_challenge_1";
    case StageNameEnum::stage_challenge_hard_1: return "stage_challenge_hard_1";
    case StageNameEnum::stage_challenge_easy_1: return "stage_challenge_easy_1";
    case StageNameEnum::stage_challenge_2: return "stage_challenge_2";
    case StageNameEnum::stage_challenge_hard_2: return "stage_challenge_hard_2";
    case StageNameEnum::stage_challenge_easy_2: return "stage_challenge_easy_2";
  }
  return "stage";
}

// ---- the level jump

int32_t DebugOptions::SetStage() const {
  // Without a main-line record the level reads as 0, which set_IsAutoPassLevel then sees as a
  // mismatch with the start level.
  const Orv::GameDataVO* line = Progress().GetGameDataVO(GameCSVType::MainLine);
  return line ? line->level_id : 0;
}

void DebugOptions::set_SetStage(int32_t levelId) {
  GameCSVType& shared = GameViewLogicData::m_Instance().m_gameCsvType;
  // The shared level type is switched to the main line for the search, the jump and the wheel
  // step, and put back on both ways out. A new early return must restore it too, or the game would
  // go on with the wrong line.
  const GameCSVType remembered = shared;
  shared = GameCSVType::MainLine;
  const std::shared_ptr<GameCsvData> row = FindLevelRow(levelId);
  // Nothing has been changed in the progress yet, so an unknown level costs a warning and leaves
  // the save as it was.
  if (!row) {
    engine::Debug::LogWarning("命令设置关卡失败:" + Num(levelId));
    shared = remembered;
    return;
  }
  GameDataModel& progress = Progress();
  // The stored exchange item configuration is emptied before the jump, so it does not carry over
  // from the level being left.
  progress.SaveItem(GameDataModel::ExchangeItemConfigKey, "");
  progress.GotoStageLogic(row->stage, row->level_id, true, GameCSVType::MainLine);
  engine::Debug::LogWarning("命令设置关卡成功:" + Num(levelId));
  ObjectManager::GetInstance().wheelModel->GameWheelPassLevel();
  shared = remembered;
}

// ---- the robot

int32_t DebugOptions::AutoPassStartLevel() const { return Robot::StartLevelID; }

void DebugOptions::set_AutoPassStartLevel(int32_t v) {
  // Level 1 is refused and the old start level stays: the log text says that it has to be passed
  // by hand.
  if (v == 1) {
    engine::Debug::LogError("第一关需要手动过关");
    return;
  }
  Robot::StartLevelID = v;
}

int32_t DebugOptions::AutoPassEndLevel() const { return Robot::EndLevelID; }

void DebugOptions::set_AutoPassEndLevel(int32_t v) {
  // Compared with the start level held at this moment, so set the start first when moving the
  // range. From 30-40 to 10-20, an end of 20 is refused until the start has been lowered.
  if (v < Robot::StartLevelID) {
    engine::Debug::LogError("结束关卡不能小于开始关卡");
    return;
  }
  Robot::EndLevelID = v;
}

void DebugOptions::set_ChallengeStageFileName(GameCSVType line) {
  // The choice is kept twice, here for the console's rows and in the robot for its run. Change it
  // through this method, so that the two agree.
  robotLine_ = line;
  Robot::LevelType = line;
}

StageNameEnum DebugOptions::StageFileName() const {
  GameDataModel& progress = Progress();
  // Which file name is shown depends on the robot's level type: the challenge line's file for
  // Challenge, the main-line file for the other types.
  const std::string current = robotLine_ == GameCSVType::Challenge ? progress.ChallengeFileName() : progress.stageFileName();
  for (StageNameEnum n : kStageNames)
    if (current == StageName(n)) return n;
  return StageNameEnum::stage;  // a file set of another name shows as the plain main line
}

void DebugOptions::set_StageFileName(StageNameEnum name) {
  GameDataModel& progress = Progress();
  const std::string text = StageName(name);
  // The difficulty is read out of the name itself: "stage_challenge_hard_1" contains "hard", while
  // "stage_challenge_1" contains neither word and gives an empty difficulty.
  const auto has = [&](const char* part) { return text.find(part) != std::string::npos; };
  // Tested first, because the challenge names also contain "easy" or "hard" and would otherwise
  // change the main line's difficulty.
  if (has("challenge")) {
    progress.set_ChallengeDifficulty(has("easy") ? "easy" : has("hard") ? "hard" : "");
    // Asked for after the difficulty has been set, so that the name reflects the new choice. Stage
    // rows and gameplay rows are then both cached; the gameplay file has the same name with
    // "stage" replaced by "gameplay".
    const std::string file = progress.ChallengeFileName();
    CsvDataCached::CachedCsvFile<GameCsvData>(file);
    CsvDataCached::CachedCsvFile<GamePlayCsvData>(engine::Strings::Replace(file, "stage", "gameplay"));
    return;
  }
  const std::string difficulty = has("easy") ? "easy" : has("hard") ? "hard" : "";
  progress.set_StageDifficulty(difficulty);
  // The difficulty is saved under its own key, while the two base names go back to the plain
  // "stage" and "gameplay" and are saved by SaveFileName. "stage_easy" thus ends as base "stage"
  // plus difficulty "easy".
  progress.SaveItem(progress.stageDifficultyKey, difficulty);
  progress.set_stageFileName("stage");
  progress.set_gameplayFileName("gameplay");
  progress.SaveFileName();
}

bool DebugOptions::IsAutoPassLevel() const { return Robot::IsAutoPassLevel; }

void DebugOptions::set_IsAutoPassLevel(bool on) {
  // Switching off clears the robot's flag and returns at once; the guides, the level and the
  // console are left alone.
  if (!on) {
    Robot::IsAutoPassLevel = false;
    return;
  }
  // A guide would wait for taps nobody makes.
  GuideManager::Instance().FinishAllGuide();
  GameDataModel& progress = Progress();
  // The challenge line starts by its own way: the start level is turned into a stage id, that
  // stage is loaded, and play begins from the loading view's callback. The main line below goes
  // through the level jump and an event instead.
  if (robotLine_ == GameCSVType::Challenge) {
    DebugConsole::HidePanel();
    GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Challenge;
    const int32_t stage = ObjectManager::GetInstance().challengeLevelModel->GetStageIdByLevelId(Robot::StartLevelID);
    // Stage ids under 100000 are taken as a failed lookup. The robot's flag has not been set at
    // this point, so the switch reads as off again, though the panel is already hidden.
    if (stage < 100000) {
      engine::Debug::LogError("获取挑战关stageID出错");
      return;
    }
    progress.LoadChallengeGameVO(stage);
    // The stage is loaded before the view is shown, since the callback handed over here goes
    // straight to DoPlayStageLogic. The callback fetches the progress model anew instead of
    // holding the local reference.
    UILOGO2Logic::Show(std::make_unique<ResLoader>(),
                       engine::Action::Forever([] { Progress().DoPlayStageLogic(); }, "DebugOptions.PlayChallenge"), {});
    Robot::IsAutoPassLevel = true;
    engine::Screen::SetNeverSleep(true);
    return;
  }
  // The other level types have no automatic run: the call ends here and the switch stays off,
  // although the guides have already been finished.
  if (robotLine_ != GameCSVType::MainLine) return;
  set_SetStage(Robot::StartLevelID);
  // The jump reports a failure only in the log, so success is checked by reading the level back.
  // On a mismatch the robot is not started.
  if (SetStage() != Robot::StartLevelID) {
    engine::Debug::LogError("初始关卡设置失败");
    return;
  }
  // Set before the event goes out, so that listeners entering the stage already find the robot
  // switched on.
  Robot::IsAutoPassLevel = true;
  engine::Screen::SetNeverSleep(true);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::FROM_MAINUI_TO_STAGE);
  DebugConsole::HidePanel();
}

// ---- counts and the default group's actions

void DebugOptions::SetItemCount(const std::string& member, int itemId, int32_t typed, const std::string& successText) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // The typed number is the wanted total, but the inventory takes a difference: with 320 owned,
  // typing 500 adds 180 and typing 300 takes away 20.
  const int delta = typed - items.GetItemNum(itemId);
  if (delta == 0) {
    engine::Debug::Log(member + ": already " + Num(typed) + ", nothing changed");
    return;
  }
  // A negative result means that the inventory refused the change. The warning then replaces the
  // success text, so the log does not claim a count that was not reached.
  if (items.ChangeItemNum(itemId, delta, EItemChgReason::None, true) < 0) {
    engine::Debug::LogWarning(member + ": " + Num(typed) + " refused by the inventory (a count below 0 or past the range, or item " +
                              Num(itemId) + " unknown)");
    return;
  }
  engine::Debug::LogWarning(successText + Num(delta));
}

void DebugOptions::ChangeId() {
  GameDataModel& progress = Progress();
  // Without a main-line record the step back is skipped, but saving, clearing the queue and
  // lowering the archive id still take place.
  if (Orv::GameDataVO* line = progress.GetGameDataVO(GameCSVType::MainLine)) line->stage -= 1;
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
  progress.SaveGameData(GameCSVType::None);
  ServerManager& server = ServerManager::Instance();
  // Waiting uploads are dropped before the archive id changes, so none that were queued under the
  // old id remain behind.
  server.UploadQueue().clear();
  server.serverModel.SetArchiveID(server.serverModel.ArchiveID() - 1);
}

void DebugOptions::SetStarBox() {
  // A box id without a row in the table is ignored, so the saved progress does not point to a box
  // that has no data.
  if (!StaticDataManager::GetInstance().StarBoxMap.GetItem(StarBoxID)) return;
  Progress().SaveSuccessViewBox(StarBoxID, 0);
}

// ---- the console's view

std::vector<DebugOptions::Option> DebugOptions::Options() {
  // The order of insertion is the order on screen, and a category takes its place from its first
  // row. The callbacks read the models when they are called, not now, so one list can serve for a
  // whole session.
  std::vector<Option> out;
  ObjectManager& models = ObjectManager::GetInstance();
  const auto number = [](const std::string& text, int32_t& v) { return engine::Strings::TryParse(text, v); };
  const auto truth = [](bool v) { return std::string(v ? "True" : "False"); };
  // The small builders hold references to the local list and may be used during this call only.
  // Callbacks stored in the list outlive it, so they must copy what they need from here, as they
  // do with "truth" and "number".
  const auto action = [&out](std::string m, std::string c, std::string l, std::function<void()> run) { AddAction(out, m, c, l, std::move(run)); };
  const auto integer = [&](std::string member, std::string category, std::string label, std::function<int32_t()> get,
                           std::function<void(int32_t)> set) {
    out.push_back({std::move(member), std::move(category), std::move(label), Kind::Number, {},
                   [get] { return Num(get()); },
                   [set, number](const std::string& t) {
                     int32_t v = 0;
                     // Text that does not parse is logged and does not reach set(), so the setters
                     // below can rely on getting a real number.
                     if (number(t, v)) set(v);
                     else engine::Debug::LogWarning("debug option: '" + t + "' is not a whole number");
                   },
                   {}});
  };
  const auto toggle = [&](std::string member, std::string category, std::string label, std::function<bool()> get,
                          std::function<void(bool)> set) {
    // The getter writes "True" or "False" and the setter compares with "True" exactly. Other
    // texts, "true" among them, switch the option off.
    out.push_back({std::move(member), std::move(category), std::move(label), Kind::Switch, {},
                   [get, truth] { return truth(get()); }, [set](const std::string& t) { set(t == "True"); }, {}});
  };
  const auto readOnly = [&out](std::string m, std::string c, std::string l, std::function<std::string()> get) { AddReadOnly(out, m, c, l, std::move(get)); };

  // The default group.
  toggle("ErrorPopSwitch", "", "报错弹板", [&models] { return models.userDataModel->errorPopTipSwitch; },
         [&models, truth](bool on) {
           models.userDataModel->errorPopTipSwitch = on;
           engine::Debug::LogWarning("报错弹板是否显示:" + truth(on));
         });
  // Removes the whole preference store, not just the keys of one feature.
  action("ClearCache", "", "清楚缓存", [] { engine::PlayerPrefs::DeleteAll(); });
  action("SetLang", "", "多语言切换",
         [] { Orv::ViewManager::Instance().ShowView<Orv::ChooseLanguageLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true); });
  action("FinishGuide", "", "一键完成所有指引", [] { GuideManager::Instance().FinishAllGuide(); });
  action("ResetLogin", "", "重新连接服务器", [] { ServerManager::Instance().LoginGameGetServerData(); });
  action("UploadData", "", "上传数据", [] { ServerManager::Instance().SendServerVoToServer(); });
  action("SetLocalFBLogin", "", "设置本地FaceBook登录信息", [&models] {
    const std::string id = Num(Orv::TimeManager::GetInstance().GetTimeStamp(true));
    models.facebookModel->SetFBLoginID(id);
    models.facebookModel->SaveFBindingSucceedID();
    if (ThirdAccountManager* accounts = SDKManager::Instance().thridAccountManager.get()) accounts->FacebookLogout();
  });
  action("ChangeId", "", "修改存档ID", [] { ChangeId(); });
  action("PutFood", "", "一键放菜", [] { NpcManager::Instance().AddAllFood(); });
  action("PullServerActivity", "", "拉取服务器活动数据", [] { ActivityManager::Instance().RequestActivityList(""); });
  action("ResetFiveStar", "", "重置评分状态", [&models] { models.userDataModel->setIsRated(false); });

  // "基础数据修改": the item counts, then the rest of the group.
  const std::string basic = "基础数据修改";
  struct CountRow {
    const char *member, *label;
    EItemID item;
    const char* log;
  };
  // Static, because the table is the same on each call. The log text is the beginning of the
  // success message; SetItemCount appends the difference, so setting coins from 100 to 150 ends
  // the line with 50.
  static const CountRow kCounts[] = {
      {"SetCoin", "设置金币数", EItemID::Coin, "命令设置添加金币成功:"},
      {"SetMoney", "设置充值币数", EItemID::Money, "命令设置添加充值币成功:"},
      {"SetLightning", "设置闪电数", EItemID::Lightning, "命令设置添加闪电成功:"},
      {"SetFinger", "设置手指数", EItemID::Finger, "命令设置添加手指成功:"},
      {"SetHint", "设置提示数", EItemID::Hint, "命令设置添加提示成功:"},
      {"SetStar", "设置贝壳数", EItemID::Star, "命令设置添加贝壳成功:"},
      {"SetADStar", "设置ADStar数", EItemID::AD_Star, "命令设置ADStar成功:"},
      {"SetChallengeTicket", "设置挑战券", EItemID::ChallengeTicket, "命令设置添加挑战券成功:"},
      {"EnergyItemNum", "精力值数量", EItemID::Energy, "命令设置精力值数量成功:"},
  };
  // One number row per table entry. The callbacks copy the id and the texts, so they do not depend
  // on the loop variable; a further item count needs just another entry in the table.
  for (const CountRow& row : kCounts) {
    const int id = static_cast<int>(row.item);
    integer(row.member, basic, row.label, [&models, id] { return models.itemDataModel->GetItemNum(id); },
            [member = std::string(row.member), id, log = std::string(row.log)](int32_t v) { SetItemCount(member, id, v, log); });
  }
  // Asks the model at the time of use, because an exchange event can begin or end while the
  // console is open. The id starts at 0, which the callers below read as no running event.
  const auto exchangeItem = [&models] {
    int id = 0, lo = 0, hi = 0;
    models.exchangeModel->GetGameParams(id, lo, hi);
    return id;
  };
  integer("ExchangeItemNum", basic, "兑换币数量",
          [&models, exchangeItem] { return exchangeItem() > 0 ? models.itemDataModel->GetItemNum(exchangeItem()) : 0; },
          [exchangeItem](int32_t v) {
            // Checked here since the id would otherwise go to the inventory as item 0; the warning
            // tells the tester why the typed number has no effect.
            if (exchangeItem() < 1) {
              engine::Debug::LogWarning("ExchangeItemNum: " + Num(v) + " refused: no exchange event runs");
              return;
            }
            SetItemCount("ExchangeItemNum", exchangeItem(), v, "命令设置兑换币数量成功:");
          });
  toggle("EnableFPS", basic, "设置FPS", [] { return FPSSetOrGet::ShowFPS; }, [](bool on) { FPSSetOrGet::ShowFPS = on; });
  readOnly("LevelLanguage", basic, "设置主线关卡语言", [] { return std::string(GameConst::LanguageName(GameConst::GAME_LANGUAGE)); });
  integer("SetStage", basic, "设置主线关卡数", [this] { return SetStage(); }, [this](int32_t v) { set_SetStage(v); });
  integer("PiggyBankCoin", basic, "设置小猪银行金币数",
          [&models] { return models.piggyBankModel->userPiggyBankVO.CurPiggyBankCoin; },
          [&models](int32_t v) {
            PiggyBankModel& piggy = *models.piggyBankModel;
            // The bank takes an amount to add: with 300 inside, typing 450 adds 150, while typing
            // 200 gives -100 and is dropped by the next check.
            const int delta = v - piggy.userPiggyBankVO.CurPiggyBankCoin;
            if (delta < 1) return;  // the bank only fills
            piggy.ChangeCollectCoin(delta);
            engine::Debug::LogWarning("命令设置小猪银行金币数成功:" + Num(delta));
          });
  toggle("IsOpenDynamicLevel", basic, "开启动态难度", [] { return Progress().IsOpenDynamicLevel; },
         [truth](bool on) {
           Progress().IsOpenDynamicLevel = on;
           engine::Debug::LogWarning("命令设置开启动态难度:" + truth(on));
         });
  readOnly("ExchangeItem", basic, "兑换币ID", [exchangeItem] { return Num(exchangeItem()); });

  // "战令相关修改": the season pass.
  const std::string pass = "战令相关修改";
  integer("SetPuzzlePassLevel", pass, "设置战令等级", [&models] { return models.puzzlePassModel->GetUserCurPuzzlePassLevel(); },
          [&models](int32_t v) {
            PuzzlePassModel& model = *models.puzzlePassModel;
            // Limits the level to the range from 0 to the number of pass rows. With 30 rows,
            // typing 45 gives level 30 and typing -2 gives level 0; the log shows the limited
            // value.
            const int32_t level = std::clamp<int32_t>(v, 0, static_cast<int32_t>(model.GetPuzzlePassVOList().size()));
            model.ChangePuzzlePassLevel(level);
            engine::Debug::LogWarning("命令设置战令等级成功:" + Num(level));
          });
  integer("SetPuzzlePassExp", pass, "设置战令经验值", [&models] { return models.puzzlePassModel->GetPuzzlePassCollectItemNum(); },
          [&models](int32_t v) {
            // The pass experience is the count of an ordinary item whose id comes from the pass
            // model, so it is changed through the inventory like the counts above.
            const int id = models.puzzlePassModel->GetPuzzlePassCollectItem().id;
            if (id < 1) return;  // no pass item: nothing to count
            SetItemCount("SetPuzzlePassExp", id, v, "命令设置战令经验成功:");
          });

  // Device information: what is typed here changes nothing.
  out.push_back({"DeviceID", "设备号", "DeviceID", Kind::Text, {},
                 [] {
                   NativeManager* native = SDKManager::Instance().nativeManager.get();
                   // The native manager can be absent, in which case the id shows as empty text
                   // and the version in the next row as 0.
                   return native ? native->GetDeviceID() : std::string();
                 },
                 [](const std::string&) {}, {}});
  out.push_back({"OsSDK_INT", "系统SDK版本", "OsSDK_INT", Kind::Number, {},
                 [] {
                   NativeManager* native = SDKManager::Instance().nativeManager.get();
                   return Num(native ? native->getOSSDKVersion() : 0);
                 },
                 [](const std::string&) {}, {}});

  // Speed, adverts, items, recipes, data reset and the star box.
  out.push_back({"GameSpeed", "调整倍速", "倍速", Kind::Decimal, {}, [this] { return engine::NumberFormat::ToString(GameSpeed); },
                 [this](const std::string& t) {
                   float v = 0;
                   // The number is only stored here. The game's speed changes when the SetSpeed
                   // action below is pressed, so half-finished input cannot alter it.
                   if (engine::Strings::TryParse(t, v)) GameSpeed = v;
                   else engine::Debug::LogWarning("GameSpeed: '" + t + "' is not a number");
                 },
                 {}});
  // Sets the engine's global time scale, so whatever runs on scaled time speeds up or slows down
  // with it.
  action("SetSpeed", "调整倍速", "设置倍速", [this] { engine::Time::set_timeScale(GameSpeed); });
  readOnly("IsVideoReady", "广告", "视频是否填充", [] { return std::string(SDKManager::Instance().IsRewardVideoReady() ? "true" : "false"); });
  // The advert record's debug switch: counts as ads removed outside release builds.
  toggle("BanInterstitial", "广告", "\b屏蔽插屏广告", [&models] { return models.userADDataModel->userADDataVO.isDebugADRemoved; },
         [&models](bool on) { models.userADDataModel->SetADRemoved(on); });
  action("PlayVideo", "广告", "\b播放", [] {
    engine::Debug::LogWarning("PlayVideo");
    SDKManager::Instance().ShowRewardVdeo("0", engine::Action::Forever([] { engine::Debug::Log("播放完成！"); }, "DebugOptions.PlayVideo"));
  });
  integer("ItemId", "道具", "道具Id", [this] { return ItemId; }, [this](int32_t v) { ItemId = v; });
  integer("AddItemCount", "道具", "道具个数", [this] { return AddItemCount; }, [this](int32_t v) { AddItemCount = v; });
  // The count is added to what the player owns, other than in the rows above, where the typed
  // number is the new total. With 5 owned and 3 typed, the result is 8.
  action("UpdateItemCount", "道具", "添加",
         [this, &models] { models.itemDataModel->ChangeItemNum(ItemId, AddItemCount, EItemChgReason::None, true); });
  const std::string recipes = "<color=#00ff00>食谱</color>";
  integer("CookBookId", recipes, "食谱Id", [this] { return CookBookId; }, [this](int32_t v) { CookBookId = v; });
  action("UpdateCookBook", recipes, "添加", [this, &models] { models.cookBookModel->AddCookBook(CookBookId, true); });
  action("ResetCookBookData", "重置数据", "重置菜谱数据", [&models] { models.cookBookModel->InitData(); });
  integer("StarBoxID", "设置关卡宝箱", "宝箱ID", [this] { return StarBoxID; }, [this](int32_t v) { StarBoxID = v; });
  action("SetStarBox", "设置关卡宝箱", "设置关卡宝箱", [this] { SetStarBox(); });

  // The helpers append to the same list, so the place of these three calls decides where their
  // groups stand in the console.
  StoryTownOptions(out);
  ExperimentTagOptions(out);
  EventCounterOptions(out);

  // "自动关卡测试": the level robot.
  const std::string robot = "自动关卡测试";
  integer("AutoPassStartLevel", robot, "开始关卡", [this] { return AutoPassStartLevel(); },
          [this](int32_t v) { set_AutoPassStartLevel(v); });
  integer("AutoPassEndLevel", robot, "结束关卡", [this] { return AutoPassEndLevel(); }, [this](int32_t v) { set_AutoPassEndLevel(v); });
  // Static, so that the callbacks below can go on reading the table after this function has
  // returned.
  static const std::vector<std::pair<GameCSVType, const char*>> lines{{GameCSVType::None, "None"},
                                                                       {GameCSVType::MainLine, "MainLine"},
                                                                       {GameCSVType::Halloween, "Halloween"},
                                                                       {GameCSVType::Challenge, "Challenge"}};
  std::vector<std::string> lineNames;
  for (const auto& [l, n] : lines) lineNames.emplace_back(n);
  out.push_back({"ChallengeStageFileName", robot, "关卡类型", Kind::Choice, lineNames,
                 [this] {
                   for (const auto& [l, n] : lines)
                     if (l == robotLine_) return std::string(n);
                   // A level type that is missing in the table shows as the main line, so the grid
                   // still has a marked cell.
                   return std::string("MainLine");
                 },
                 [this](const std::string& t) {
                   for (const auto& [l, n] : lines)
                     if (t == n) set_ChallengeStageFileName(l);
                 },
                 {}});
  std::vector<std::string> stageNames;
  for (StageNameEnum n : kStageNames) stageNames.emplace_back(StageName(n));
  out.push_back({"StageFileName", robot, "主线关卡文件", Kind::Choice, stageNames,
                 [this] { return std::string(StageName(StageFileName())); },
                 [this](const std::string& t) {
                   for (StageNameEnum n : kStageNames)
                     if (t == StageName(n)) set_StageFileName(n);
                 },
                 {}});
  // The getter reads the robot's own flag, so the switch falls back to off when starting the run
  // was refused.
  toggle("IsAutoPassLevel", robot, "是否自动跑关", [this] { return IsAutoPassLevel(); }, [this](bool on) { set_IsAutoPassLevel(on); });
  ClockChallengeOptions(out);
  return out;
}

// ---- story, tutorial, town and restaurant

void DebugOptions::StoryTownOptions(std::vector<Option>& out) {
  ObjectManager& models = ObjectManager::GetInstance();
  const auto held = [&out](std::string m, std::string c, std::string l, int32_t& v) { AddHeldNumber(out, m, c, l, v); };
  const auto action = [&out](std::string m, std::string c, std::string l, std::function<void()> run) { AddAction(out, m, c, l, std::move(run)); };
  const auto readOnly = [&out](std::string m, std::string c, std::string l, std::function<std::string()> get) { AddReadOnly(out, m, c, l, std::move(get)); };
  // A choice over (value, name) pairs: shows the name of get(), set(value) for a listed name.
  const auto choice = [&](std::string member, std::string category, std::string label,
                          std::vector<std::pair<int, std::string>> values, std::function<int()> get,
                          std::function<void(int)> set) {
    std::vector<std::string> names;
    for (const auto& v : values) names.push_back(v.second);
    // The value pairs are copied into both callbacks, because the vector passed in is gone once
    // the row has been built.
    out.push_back({std::move(member), std::move(category), std::move(label), Kind::Choice, names,
                   [values, get] {
                     for (const auto& [v, n] : values)
                       if (v == get()) return n;
                     // A value without a name shows the first entry, so the list of pairs must not
                     // be empty.
                     return values.front().second;
                   },
                   [values, set](const std::string& t) {
                     for (const auto& [v, n] : values)
                       if (n == t) set(v);
                   },
                   {}});
  };
  const auto onOff = [](bool on) { return std::string(on ? "开启" : "关闭"); };
  const auto truth = [](bool v) { return std::string(v ? "True" : "False"); };

  // Story and tutorial.
  const std::string story = "播放剧情";
  held("StoryID", story, "剧情ID", StoryID);
  action("StoryTest", story, "解析剧情测试", [this] { VxStoryManager::Instance().StoryTest(StoryID, {}, -1); });
  action("PlayNewStory", story, "播放新剧情", [this] {
    // Copied, so that the message at the end names the story that was started, even if another id
    // has been typed while it played.
    const int32_t id = StoryID;
    engine::Debug::Log("debug播放剧情:" + Num(id));
    VxStoryManager::Instance().StartStoryById(
        id, engine::Action::Forever([id] { engine::Debug::Log("debug播放剧情完成:" + Num(id)); }, "DebugOptions.PlayNewStory"), -1,
        StorySource::TASK);
  });
  action("StoryStory", story, "跳过剧情", [] {});
  readOnly("IsTaskDebug", "任务", "状态", [&models, onOff] { return onOff(models.townTaskModel->debug_GetIsDebug()); });
  action("SetTaskDebug", "任务", "任务debug", [&models] { models.townTaskModel->debug_SetIsDebug(); });
  held("TaskDay", "任务天数", "任务天数", TaskDay);
  held("TaskIndex", "任务天数", "第几个任务", TaskIndex);
  // Day and task index are handed over together; typing one of them has no effect until this
  // action is pressed.
  action("SetTaskDay", "任务天数", "设置", [this] { TownTaskManager::Instance().SetTaskDay(TaskDay, TaskIndex); });
  const std::string autoRun = "自动跑任务";
  choice("DialogType", autoRun, "对话方式", {{0, "NEXT"}, {1, "SKIP"}}, [this] { return static_cast<int>(DialogType); },
         [this](int v) {
           // The choice is kept in this object for the row's display and passed on to the story
           // runner, which does not read this object by itself.
           DialogType = static_cast<ClickDialogType>(v);
           VxStoryAutoRun::Instance().SetDialogType(DialogType);
         });
  // Exists is asked first, so that without a runner the state reads as off and Instance is not
  // reached from this row.
  readOnly("IsRunAutoRunTask", autoRun, "状态", [onOff] { return onOff(VxStoryAutoRun::Exists() && VxStoryAutoRun::Instance().GetIsRun()); });
  out.push_back({"TimerScale", autoRun, "速度倍率", Kind::Number, {}, [] { return Num(VxStoryAutoRun::Instance().GetTimerScale()); },
                 [this](const std::string& t) {
                   int32_t v = 0;
                   // A bad text returns before either copy is touched, so the held scale and the
                   // runner's scale stay equal to the last good entry.
                   if (!engine::Strings::TryParse(t, v)) {
                     engine::Debug::LogWarning("TimerScale: '" + t + "' is not a whole number");
                     return;
                   }
                   TimerScale = v;
                   VxStoryAutoRun::Instance().SetTimerScale(v);
                 },
                 {}});
  choice("mCosPlayType", autoRun, "装扮类型", {{0, "Default"}, {1, "Random"}},
         [] { return static_cast<int>(VxStoryAutoRun::Instance().GetCosPlay()); },
         [this](int v) {
           mCosPlayType = static_cast<CosPlayType>(v);
           VxStoryAutoRun::Instance().SetCosPlay(mCosPlayType);
         });
  action("StartAutoTask", autoRun, "开启", [] { VxStoryAutoRun::Instance().StartAuto(); });
  action("StopAutoTask", autoRun, "停止", [] { VxStoryAutoRun::Instance().StopAuto(); });
  const std::string guide = "-指引-";
  held("GuideID", guide, "开启ID", GuideID);
  action("OpenGuide", guide, "开启指引", [this] {
    // The id is looked up first, so an unknown guide is ignored instead of being opened without
    // data.
    if (GuideManager::Instance().GetGuideDataById(GuideID)) GuideManager::Instance().OpenGuideByID(GuideID);
  });
  held("RemoveGuideId", guide, "重置ID", RemoveGuideId);
  action("ResetGuideData", guide, "重置指引", [this] {
    GuideManager& guides = GuideManager::Instance();
    // Finished guides are recorded by file name, not by id. The typed id therefore has to be
    // turned into its row first, and an id without a row resets nothing.
    if (const GuideData* row = guides.GetGuideDataById(RemoveGuideId)) guides.Model().RemoveFinishGuide(row->FileName);
  });
  held("CharacterId", "人物", "人物ID", CharacterId);
  action("CreateCharacter", "人物", "添加", [this] {
    engine::Debug::Log("添加:" + Num(CharacterId));
    VxStoryManager::Instance().CreateCharacter(CharacterId, engine::Vector3{}, 180, "");
  });

  // The town.
  held("SlotId", "插槽", "插槽Id", SlotId);
  action("UnlockSlot", "插槽", "解锁", [this] {
    engine::Debug::Log("解锁:" + Num(SlotId));
    TownSlotManager::Instance().BuildSlot(SlotId, 0);
  });
  action("UnlockAllSlot", "解锁所有插槽", "解锁所有", [] { TownSlotManager::Instance().BuildAllSlot(); });
  std::vector<std::pair<int, std::string>> parts;
  for (const auto& [v, n] : kMapParts) parts.emplace_back(static_cast<int>(v), n);
  choice("OpenMapPart", "开启地图", "开启区域", parts, [this] { return static_cast<int>(OpenMapPart); }, [this](int v) {
    // The choice is stored even for None, so the grid shows it, but a map part is opened for a
    // real part only.
    OpenMapPart = static_cast<MapPartName>(v);
    if (OpenMapPart != MapPartName::None) TownMapCtrl::Instance().TestOpenMap(OpenMapPart);
  });
  // This action and the next make the same call for town 1; the flag alone separates unlocking it
  // from making it ready to open.
  action("TownMapUnLock", "开启地图", "R1解锁", [&models] { models.townModel->OpenTownMapFunByTownID(1, true); });
  action("TownMapCanOpen", "开启地图", "R1可开启", [&models] { models.townModel->OpenTownMapFunByTownID(1, false); });

  // Restaurant, NPC stories and scene events.
  const std::string npcStory = "<color=#00ff00>NPC故事</color>";
  // This row edits the story model's own field by reference, so a confirmed number counts at once
  // and needs no action to apply it.
  held("NpcStoryTestValue", npcStory, "TEST:", models.npcStoryModel->TEST);
  action("ClearNPCStoryData", npcStory, "清除对话", [&models] { models.npcStoryModel->Debug_ClearNPCStoryData(); });
  action("ClearNPCStoryAnswerNum", npcStory, "清除答题数", [&models] { models.npcStoryModel->Debug_ClearNPCStoryAnswerNum(); });
  const std::string employ = "<color=#00ff00>NPC雇佣</color>";
  held("NpcSlotID", employ, "npc插槽:插槽ID", NpcSlotID);
  held("NpcSlotNpcID", employ, "npc插槽:npcID", NpcSlotNpcID);
  // The flag false goes with npc id -1: the slot is unlocked and no npc is placed. The next action
  // passes true and the typed npc id, which does both.
  action("UnlockNpcSlot", employ, "npc插槽:只解锁", [this, &models] { models.npcEmployModel->SetNpcSlotUnlock(NpcSlotID, false, -1); });
  action("SetNpcSlotNpc", employ, "npc插槽:解锁并使用npc",
         [this, &models] { models.npcEmployModel->SetNpcSlotUnlock(NpcSlotID, true, NpcSlotNpcID); });
  action("ClearNpcEmployData", employ, "清除雇佣数据", [&models] { models.npcEmployModel->ClearNpcEmployData(); });
  action("ClearSceneEvent", "<color=#00ff00>事件系统</color>", "清数据", [&models] { models.sceneEventModel->ClearSceneEvent_Debug(); });
  const std::string spawn = "Npc刷新";
  held("RefeshInterval", spawn, "刷新间隔", RefeshInterval);
  held("SpecialMax", spawn, "特殊NPC最大数量", SpecialMax);
  held("NormalMax", spawn, "普通NPC最大数量", NormalMax);
  // The three limits are typed as whole numbers and held here; each has its own action that passes
  // it to the npc manager. The interval is widened to float on the way.
  action("SetNpcInterval", spawn, "设置刷新间隔", [this] { NpcManager::Instance().SetRefeshInterval(static_cast<float>(RefeshInterval)); });
  action("SetSpecialMax", spawn, "设置特殊NPC", [this] { NpcManager::Instance().SetSpecialMax(SpecialMax); });
  action("SetNormalMax", spawn, "设置普通NPC", [this] { NpcManager::Instance().SetNormalMax(NormalMax); });

  // Views, data and dress-up.
  const std::string views = "打开指定界面";
  out.push_back({"ViewName", views, "界面名字", Kind::Text, {}, [this] { return ViewName; },
                 [this](const std::string& t) { ViewName = t; }, {}});
  action("OpenView", views, "打开", [this] {
    // The name is free text, so an empty one is held back here. The view opens on the normal
    // layer.
    if (!ViewName.empty()) Orv::ViewManager::Instance().ShowView(ViewName, nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  });
  action("CloseView", views, "关闭", [this] {
    if (ViewName.empty()) return;
    engine::GameObject* view = engine::GameObject::FindGlobal(ViewName);
    // Objects created from a prefab carry "(Clone)" after their name, so for "ShopView" the search
    // goes on with "ShopView(Clone)". If neither is found, nothing is closed.
    if (!view) view = engine::GameObject::FindGlobal(ViewName + "(Clone)");
    if (view) Orv::ViewManager::Instance().CloseView(view, false);
  });
  const std::string mask = "<color=#00ff00>当前屏蔽层</color>";
  readOnly("GetMaskLayerState", mask, "显示状态", [truth] { return truth(Orv::ViewManager::Instance().GetTouchMaskVisible()); });
  action("SetMaskLayerHide", mask, "设置隐藏", [] { Orv::ViewManager::Instance().SetTouchMaskVisible(false); });
  readOnly("DownLoadFinish", "<color=#00ff00>下载状态</color>", "是否完成",
           [truth] { return truth(StaticDataManager::GetInstance().IsLoadFinish(false)); });
  const std::string cloth = "----------换装----------";
  choice("DebugChangeClothCharacterID", cloth, "CharacterID",
         {{81, "Emma_81"}, {82, "Jackson_82"}, {84, "Noah_84"}, {86, "Olivia_86"}, {89, "Alice_89"}, {96, "Liam_96"}, {136, "Ezra_136"}},
         [] { return ChangeClothViewLogic::DebugChangeClothChaID; }, [](int v) { ChangeClothViewLogic::DebugChangeClothChaID = v; });
  readOnly("ChangeClothUnlock_npcID", cloth, "解锁:npcID", [&models] {
    std::string text;
    // The ids 3 and 7 give "3_7_", with an underscore after the last one too.
    for (int id : models.npcModel->UnlockNpcList) text += Num(id) + "_";
    return text;
  });
  readOnly("ChangeClothUnlock_characterID", cloth, "解锁:characterID", [&models] {
    std::string text;
    for (int id : models.npcModel->UnlockNpcList)
      if (const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(id)) text += Num(row->CharacterID) + "_";
    return text;
  });
  action("ShowChangeClothView", cloth, "打开换装界面", [] {
    ChangeClothViewLogic::ShowChangeClothView(ChangeClothViewLogic::DebugChangeClothChaID, 0, {}, {}, false);
    // The panel is hidden after the view has been opened, so it does not cover the view.
    DebugConsole::HidePanel();
  });
  action("DebugRemoveChangeClothData", cloth, "删除换装数据", [&models] { models.roleClothModel->Debug_ClearRoleCloth(); });
  const std::string mail = "----------邮件----------";
  out.push_back({"SendActivityMailReward", mail, "奖励配置", Kind::Text, {}, [this] { return SendActivityMailReward; },
                 [this](const std::string& t) { SendActivityMailReward = t; }, {}});
  out.push_back({"SendActivityMailShowView", mail, "奖励配置", Kind::Switch, {}, [this, truth] { return truth(SendActivityMailShowView); },
                 [this](const std::string& t) { SendActivityMailShowView = t == "True"; }, {}});
  out.push_back({"MailReplacementOrder", mail, "补单邮件", Kind::Switch, {}, [this, truth] { return truth(MailReplacementOrder); },
                 [this](const std::string& t) { MailReplacementOrder = t == "True"; }, {}});
  // Uses the reward text and the two switches above as they stand when the button is pressed.
  action("SendActivityMail", mail, "发活动邮件", [this] { SendActivityMail(); });
  action("LanguageCheckView", "----------多语言字母----------", "多语言字母检测", [] {
    Orv::ViewManager::Instance().ShowView<DebugLanguageLetterViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  });
  out.push_back({"OpenLastView", "多语言UI测试", "打开上次关闭面板", Kind::Switch, {}, [this, truth] { return truth(OpenLastView); },
                 [this](const std::string& t) {
                   OpenLastView = t == "True";
                   Orv::ViewManager::Instance().OpenLastView();
                 },
                 {}});
}

// ---- the running events' counters

void DebugOptions::EventCounterOptions(std::vector<Option>& out) {
  ObjectManager& models = ObjectManager::GetInstance();
  const auto readOnly = [&out](std::string m, std::string c, std::string l, std::function<std::string()> get) { AddReadOnly(out, m, c, l, std::move(get)); };
  const auto action = [&out](std::string m, std::string c, std::string l, std::function<void()> run) { AddAction(out, m, c, l, std::move(run)); };
  // A count shown by get(); a typed value reaches set() as a whole number.
  const auto counter = [&out](std::string m, std::string c, std::string l, std::function<int32_t()> get, std::function<void(int32_t)> set) {
    // Getter and setter are copied into the row; a text that is no whole number is logged and
    // leaves the event untouched.
    out.push_back({std::move(m), std::move(c), std::move(l), Kind::Number, {}, [get] { return Num(get()); },
                   [set](const std::string& t) {
                     int32_t v = 0;
                     if (engine::Strings::TryParse(t, v)) set(v);
                     else engine::Debug::LogWarning("debug option: '" + t + "' is not a whole number");
                   },
                   {}});
  };
  DiningCarModel& dining = *models.diningCarModel;
  const std::string diningCar = "餐车活动";
  static const char* const kLetters[] = {"A", "E", "I", "O", "U"};
  // The index picks both the letter and the model's slot, so the order of kLetters has to follow
  // the model's: 0 is A and 4 is U. It is captured by value, since the loop variable has ended
  // when a callback runs.
  for (int idx = 0; idx < 5; ++idx) {
    const std::string letter = kLetters[idx];
    counter("DiningCarItemNum" + letter, diningCar, "拥有" + letter + "数", [&dining, idx] { return dining.GetOwnDataByIdx(idx); },
            [&dining, idx, letter](int32_t v) {
              // The model adds, so the difference is passed on: with 3 owned, typing 5 adds 2. An
              // equal number or a refused change ends before the success message.
              const int32_t delta = v - dining.GetOwnDataByIdx(idx);
              if (delta == 0 || !dining.AddOwnDataByIdx(idx, delta)) return;
              engine::Debug::LogWarning("命令设置餐车活动" + letter + "数量成功:" + Num(delta));
            });
  }
  counter("DiningCarProgressNum", diningCar, "进度值", [&dining] { return dining.GetDiningCarProgressNum(); }, [&dining](int32_t v) {
    // The progress is set as a total, so no difference is needed and the log shows the typed value
    // itself.
    dining.SetDiningCarProgressNum(v);
    engine::Debug::LogWarning("命令设置餐车活动进度值成功:" + Num(v));
  });

  WeekendGoLevelModel& weekend = *models.weekendGoLevelModel;
  const std::string weekendGroup = "<color=#00ff00>周末活动</color>";
  // Sections 2 and 3 show the pass count of the section before; any other shows its own number.
  const auto passCount = [&weekend]() -> int32_t* {
    // Returns a pointer to the live counter, or null for a section that has none. It is fetched
    // anew in each callback, because the section can change while the console is open.
    return weekend.SectionPassStage(static_cast<int32_t>(weekend.GetCurActivitySection()));
  };
  counter("AddWeekendGoLevelPassLevel", weekendGroup, "通关次数",
          [&weekend, passCount] {
            return passCount() ? *passCount() : static_cast<int32_t>(weekend.GetCurActivitySection());
          },
          [&weekend, passCount](int32_t v) {
            int32_t* count = passCount();
            // Without a counter the typed number is ignored, since the row then shows the
            // section's number, which cannot be changed from here.
            if (!count) return;
            *count += v - *count;
            // The counter was written through the pointer, so the model is told to save; without
            // this the change would stay in memory.
            weekend.SaveUserPBData();
          });
  action("ClearWeekendGoLevelData", weekendGroup, "清除数据", [&weekend] { weekend.Debug_ClearWeekGoLevelData(); });

  TakeawayModel& takeaway = *models.takeawayModel;
  const std::string pizza = "<color=#00ff00>基础数据修改外卖</color>";
  readOnly("TakeawayUserItemNum", pizza, "外卖活动用户道具数量",
           [&models] { return Num(models.itemDataModel->GetItemNum(static_cast<int>(EItemID::TakeawayPizza))); });
  counter("TakeawayItemNum", pizza, "外卖活动道具数量", [&takeaway] { return takeaway.GetOwnItemNum(); }, [&takeaway](int32_t v) {
    const int32_t delta = v - takeaway.GetOwnItemNum();
    // Typing the number already owned ends here, so neither the model nor the log sees a change of
    // 0.
    if (delta == 0) return;
    takeaway.AddOwnItemNum(delta);
    engine::Debug::LogWarning("命令设置外卖活动道具数成功:" + Num(delta));
  });
  counter("TakeawayProgressNum", pizza, "外卖活动进度数", [&takeaway] { return takeaway.GetProgressNum(); }, [&takeaway](int32_t v) {
    takeaway.SetProgressNum(v);
    engine::Debug::LogWarning("命令设置外卖活动进度数成功:" + Num(v));
  });

  RichmanModel& dice = *models.richmanModel;
  RichManGiftModel& gifts = *models.richManGiftModel;
  const std::string board = "<color=#00ff00>基础数据修改走格子</color>";
  counter("RichmanGridNormalNum", board, "普通格子数", [&dice] { return dice.GetOwnGeneralItemCount(); }, [&dice](int32_t v) {
    // The number typed is a total and the model takes the difference, but the message afterwards
    // shows the total.
    const int32_t delta = v - dice.GetOwnGeneralItemCount();
    if (delta == 0) return;
    dice.AddOwnGeneralItemCount(delta);
    engine::Debug::LogWarning("命令设置走格子活动普通格子数成功:" + Num(v));
  });
  const int goldDice = static_cast<int>(EItemID::GoldDice);
  counter("RichmanGoldDiceNum", board, "金骰子数", [&models, goldDice] { return models.itemDataModel->GetItemNum(goldDice); },
          [goldDice](int32_t v) {
            ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
            // Gold dice are kept in the inventory, not in the board game's model, so this row
            // changes the item count directly.
            const int delta = v - items.GetItemNum(goldDice);
            if (delta != 0) items.ChangeItemNum(goldDice, delta, EItemChgReason::None, true);
          });
  action("BuyRichmanGoldRoad", board, "购买黄金之路", [&gifts] { gifts.BuyGoldRoad(); });
  const std::string giftGroup = "-----大富翁-礼包-----";
  action("OpenNewRichmanGift", giftGroup, "开启新的一期",
         [&gifts] { gifts.OpenNewPeriedRichGift("1,30", std::to_string(Orv::TimeManager::GetInstance().GetTimeStamp(true))); });
  action("ClearRichmanGiftData", giftGroup, "清除信息", [&gifts] {
    // The record is replaced by a fresh one and saved at once, so the stored data is emptied along
    // with the data in memory.
    gifts.richManGiftVO = RichManGiftVO{};
    gifts.SaveUserPBData();
  });
}

// ---- experiments, player tags and analytics

void DebugOptions::ExperimentTagOptions(std::vector<Option>& out) {
  ObjectManager& models = ObjectManager::GetInstance();
  const auto readOnly = [&out](std::string m, std::string c, std::string l, std::function<std::string()> get) { AddReadOnly(out, m, c, l, std::move(get)); };
  const auto action = [&out](std::string m, std::string c, std::string l, std::function<void()> run) { AddAction(out, m, c, l, std::move(run)); };
  ABTestManager& ab = ABTestManager::Instance();
  const std::string abTest = "AB测试";
  // The rows of this group show experiment values and have no setter. They are read again on each
  // display, so a value that arrives later still appears.
  readOnly("SignInLevel", abTest, "签到关卡", [] { return Num(ABTest::signInLevel); });
  readOnly("SignInType", abTest, "签到类型", [] { return Num(ABTest::signInType); });
  readOnly("StageLevel", abTest, "难度计数", [] { return Num(Progress().CurStagePassCount); });
  readOnly("taskName", abTest, "任务", [] { return ABTest::taskName; });
  readOnly("CosplayTag", abTest, "装扮分组", [] { return Num(ABTestManager::GetCosplayABTestTag()); });
  readOnly("ConditionTag", abTest, "条件表分组", [&ab] { return Num(ab.GetConditionABTestTag()); });
  readOnly("EventAbTestTag", abTest, "事件AB测试分组", [&ab] { return ab.GetEventABTestValue(); });
  readOnly("TaskAbTestTag", abTest, "任务AB测试分组", [&ab] { return ab.GetTaskABTestValue(); });
  readOnly("NextAbTestTag", abTest, "Next功能测试分组", [&ab] { return ab.GetNextABTestValue(); });
  readOnly("ActivityAbTestTag", abTest, "活动测试分组", [&ab] { return ab.GetActivityABTestValue(); });
  readOnly("StageTag", abTest, "关卡分组", [&ab] { return Num(ab.GetStageABTestTag()); });
  readOnly("LocelTurntableTag", abTest, "关卡宝箱和转盘分组", [&ab] { return Num(ab.GetLocalTurntableABTestTag()); });
  readOnly("ShopUITag", abTest, "商城UI分组", [&ab] { return Num(ab.ShopUIABTestTag()); });
  readOnly("stageName", "当前关卡", "关卡&转盘", [&models] { return models.wheelModel->WheelSaveDataJson(); });
  out.push_back({"DebugGameWheelIndex", "当前关卡", "当前转盘奖励位置", Kind::Number, {}, [] { return Num(WheelModel::DebugWheelIndex); },
                 [](const std::string& t) {
                   int32_t v = 0;
                   // The wheel position is a static of WheelModel, so it takes effect without an
                   // action and outlasts a reset of these options.
                   if (engine::Strings::TryParse(t, v)) WheelModel::DebugWheelIndex = v;
                   else engine::Debug::LogWarning("DebugGameWheelIndex: '" + t + "' is not a whole number");
                 },
                 {}});
  readOnly("gamePlayName", "当前玩法", "AB玩法", [] { return std::string("gameplay"); });
  AddHeldNumber(out, "WheelId", "转盘权重", "转盘权重Id", WheelId);
  AddHeldNumber(out, "WheelRate", "转盘权重", "转盘权重Rate", WheelRate);
  // Id and rate belong together, so they are typed into held numbers first and reach the wheel in
  // one call.
  action("SetWheelIdAndRate", "转盘权重", "设置", [this, &models] { models.wheelModel->rateTest_(WheelId, WheelRate); });
  const std::string testData = "<color=#ff0000>测试数据</color>";
  readOnly("ABTestSuccessOpenBoxViewTag", testData, "结算AB测试Tag值", [] { return Num(ABTestManager::IncentivesADABTestTag()); });
  readOnly("ABTestActivityTag", testData, "活动AB测试Tag值", [] { return Num(ActivityUserDataModel::GetActivityABGroupTag()); });

  // The player tags: every action shows the console again, which the tag model's own pop-ups may cover.
  const std::string tags = "<color=#00ff00>用户标签</color>";
  UserTagModel& tagModel = *models.userTagModel;
  readOnly("UserTagTestData", tags, "", [this] { return UserTagSummary(); });
  std::vector<std::string> tagNames;
  // Runs from 0 up to and including cosplayGenerous, so it counts on the enum having no gaps;
  // values placed after that one would be missing from the grid.
  for (int t = 0; t <= static_cast<int>(UserTag::cosplayGenerous); ++t) tagNames.push_back(UserTagModel::TagName(static_cast<UserTag>(t)));
  out.push_back({"ChangeSourceUserTag", tags, "改来源", Kind::Choice, tagNames,
                 [&tagModel] { return tagModel.userTagVO ? tagModel.userTagVO->sourceTag : std::string(); },
                 [&tagModel](const std::string& t) {
                   // The grid offers the names of other tags too, but a source can be just one of
                   // these three. Another choice is dropped, and the grid goes back to showing the
                   // stored tag.
                   if (!tagModel.userTagVO || (t != "natural" && t != "valueless" && t != "potential")) return;
                   tagModel.userTagVO->sourceTag = t;
                   tagModel.SaveUserPBData();
                 },
                 {}});
  action("AddUserTagVideoNum", tags, "看视频", [&tagModel] {
    tagModel.AddTag(static_cast<int>(UserTagTouchType::VIDEO));
    DebugConsole::ShowPanel();
  });
  action("AddUserTagIAP", tags, "买$0.99", [&tagModel] {
    // The amount is raised before AddTag, so that the model works with the new total: two presses
    // from 0 give 1.98.
    if (tagModel.userTagVO) tagModel.userTagVO->userAmount += 0.99;
    tagModel.AddTag(static_cast<int>(UserTagTouchType::IAP));
    DebugConsole::ShowPanel();
  });
  action("AddUserClearData", tags, "清数据", [&tagModel] {
    // The record can be absent; then there is nothing to clear or save, but the panel is still
    // shown again.
    if (tagModel.userTagVO) {
      UserTagVO& r = *tagModel.userTagVO;
      // Both tags go back to "natural", the other tags become empty and the counters and the
      // amount return to 0. The record object itself stays, so others that share it see the
      // cleared values.
      r.sourceTag = r.switchTag = "natural";
      r.passStageTag.clear();
      r.passStageTag_passNum = r.passStageTag_fastPassNum = 0;
      r.cosplayTag.clear();
      r.cosplayTag_buyNum = 0;
      r.videoNum = r.sectionVideoNum = 0;
      r.userAmount = 0;
      tagModel.SaveUserPBData();
    }
    DebugConsole::ShowPanel();
  });
  const std::string analytics = "<color=#ff0000>标准事件</color>";
  action("AnalyticModelClearData", analytics, "清数据", [&models] {
    // Starts a new record and saves it, so the counts kept for the standard events begin again
    // from their defaults.
    models.analyticsModel->analyticsVO = AnalyticsVO{};
    models.analyticsModel->SaveUserPBData();
    DebugConsole::ShowPanel();
  });
  // Builds a successful payment by hand and gives it straight to the analytics model, so the
  // events can be tried without going through the shop. The flags must be true for the shop and
  // callback parts to count as present.
  const auto fakePurchase = [&models](const char* price, const char* localPrice, const char* currency) {
    PayEventData paid;
    paid.isSuccess = paid.hasShopVO = paid.hasPayCallbackData = true;
    paid.shopVO.id = 1;
    paid.shopVO.type = 2;
    paid.shopVO.price = price;
    paid.shopVO.localPrice = localPrice;
    paid.shopVO.currencyCode = currency;
    paid.payCallbackData.reStored = "0";
    // The model receives the payment as JSON text inside the event payload, so the fields set
    // above must be covered by ToJson to arrive.
    models.analyticsModel->PurchaseSuccess(0, engine::EventData(paid.ToJson()));
  };
  action("AnalyticModel_IAP_5_99", analytics, "买内购5.99元", [fakePurchase] { fakePurchase("5.99", "USD5.99", "USD"); });
  action("AnalyticModel_IAP_10_99", analytics, "买内购10.99元", [fakePurchase] { fakePurchase("10.99", "USD$10.99", "USD$"); });
}

std::string DebugOptions::UserTagSummary() {
  const std::shared_ptr<UserTagVO>& tags = ObjectManager::GetInstance().userTagModel->userTagVO;
  // Without a record the row shows an empty text instead of reading through a null pointer.
  if (!tags) return "";
  const UserTagVO& r = *tags;
  return "来源:" + r.sourceTag + "  转换:" + r.switchTag + "\n通关能力:" + r.passStageTag + "  装扮意愿:" + r.cosplayTag +
         "\n视频数:" + Num(r.videoNum) + "  阶段视频数:" + Num(r.sectionVideoNum) + "  花费:" +
         engine::NumberFormat::ToString(r.userAmount) + "\n快速通关:" + Num(r.passStageTag_fastPassNum) + "  通关关数:" +
         Num(r.passStageTag_passNum) + "\n购买装扮数:" + Num(r.cosplayTag_buyNum) + "  解锁插槽数:" +
         Num(UserTagModel::QualifyingCosplaySlots());
}

// ---- the clock, the push token and the challenge line

std::string DebugOptions::ClockText(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // Converts to the device's local time zone, into a struct of its own instead of the buffer
  // shared by localtime.
  localtime_r(&t, &local);
  char text[80];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as "2024 01". The leading zeros
  // keep the fields at a fixed width.
  std::snprintf(text, sizeof text, "%04d %02d %02d %02d %02d %02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

void DebugOptions::ClockChallengeOptions(std::vector<Option>& out) {
  ObjectManager& models = ObjectManager::GetInstance();
  const auto held = [&out](std::string m, std::string c, std::string l, int32_t& v) { AddHeldNumber(out, m, c, l, v); };
  const auto action = [&out](std::string m, std::string c, std::string l, std::function<void()> run) { AddAction(out, m, c, l, std::move(run)); };
  const auto readOnly = [&out](std::string m, std::string c, std::string l, std::function<std::string()> get) { AddReadOnly(out, m, c, l, std::move(get)); };
  const std::string clock = "服务器时间";
  held("ServerDifference", clock, "时间偏移（分钟）", ServerDifference);
  action("SetServerDifference", clock, "设置服务器时间偏移",
         [this] { ServerManager::Instance().SetTimeDifference(ServerDifference * 60); });
  // This row and the next use the same format, so the effect of the offset can be read by
  // comparing them.
  readOnly("CurrentServerTime", clock, "当前服务器时间", [] { return ClockText(ServerManager::Instance().ServerTime()); });
  readOnly("CurrentLocalTime", clock, "当前的本地时间", [] { return ClockText(Orv::TimeManager::GetTimeStamp(true)); });
  action("CopyFCMTokenID", "------FCM------", "CopyTokenID", [] {
    // The notice manager can be absent; the button then leaves the clipboard alone.
    if (NoticeManager* notices = SDKManager::Instance().noticeManager.get()) SDKManager::Copy(notices->GetFCMTokenID());
  });
  const std::string challengeAb = "挑战关AB测试";
  // Shows the group in force, not the typed one. A confirmed number therefore seems to jump back
  // until SetChallengeAB below has applied it.
  out.push_back({"ChallengeAb", challengeAb, "AB测试分组", Kind::Number, {}, [] { return Num(ABTestManager::ChallengeABTestTag()); },
                 [this](const std::string& t) {
                   int32_t v = 0;
                   if (engine::Strings::TryParse(t, v)) ChallengeAb = v;
                   else engine::Debug::LogWarning("ChallengeAb: '" + t + "' is not a whole number");
                 },
                 {}});
  readOnly("ChallengeStage", challengeAb, "当前关卡", [] { return Progress().ChallengeFileName(); });
  action("SetChallengeAB", challengeAb, "设置分组", [this] {
    const std::string value = Num(ChallengeAb);
    // The group is set on the device first and then sent to the server as text, so the local game
    // does not have to wait for an answer.
    ABTestManager::SetChallengeABTestTag(ChallengeAb);
    ABTestManager::Instance().SaveChallengeABTestToServer(value);
    engine::Debug::Log("<color=#ff0000>重置挑战关AB测试的分组为：" + value + "</color>");
  });
  const std::string fill = "挑战关数据修改";
  held("ChallengeLevel", fill, "挑战关关卡数", ChallengeLevel);
  held("ChallengeStar", fill, "挑战关星星数", ChallengeStar);
  // Level and stars are held by the two rows above and are applied together.
  action("SetChallengeLevel", fill, "设置挑战关",
         [this, &models] { models.challengeLevelModel->SetChallengeGM(ChallengeLevel, ChallengeStar); });
}

void DebugOptions::SendActivityMail() {
  IMailVO mail;
  // The timestamp serves as the mail's id, so mails sent at different seconds are kept apart.
  mail.MailID = Orv::TimeManager::GetInstance().GetTimeStamp(true);
  mail.TriggerType = 1;
  mail.StartTime = "20201016000000";
  mail.DurationTime = 30;
  mail.TriggerTaskID = 1;
  mail.TriggerLevel = 1;
  mail.Content = "Facebook_Mail_Content";
  mail.Content_from = "Facebook_Mail_From";
  // The reward text goes in as it was typed; its form is not checked here.
  mail.RewardObtain = SendActivityMailReward;
  mail.isReplacementOrder = MailReplacementOrder;
  MailModel& mails = *ObjectManager::GetInstance().mailModel;
  // The mail is stored before the switch is looked at, so with the switch off it is still sent and
  // just no view opens.
  mails.AddMailVOToSqlite_activity(mail);
  if (!SendActivityMailShowView) return;
  auto data = std::make_shared<MailViewLogicData>();
  // Read after the insert, so that the list given to the view is taken from the mails as they
  // stand now.
  data->mailVOList = mails.getIMailVOList(true);
  data->playBtnPosition = mails.Animation_TargetPosition;
  Orv::ViewManager::Instance().ShowView<MailViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
}

const DebugOptions::Option* DebugOptions::Find(const std::string& member) {
  // The rows are rebuilt on each call and kept here, so a returned pointer is valid until the next
  // call of Find. Copy the option if two are needed at the same time.
  static std::vector<Option> options;
  options = Options();
  for (const Option& o : options)
    if (o.member == member) return &o;
  return nullptr;
}
