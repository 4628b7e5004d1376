/*
 * Keeps the player's profile in one UserDataVO, loaded from local storage by InitModel and written
 * back by SaveUserData. InitModel must run before the other methods, because it replaces the whole
 * profile, and InitUserData relies on the first-play flag it leaves. Changes of name and avatar
 * made through the setters also go to the server, while the Sync methods store values that came
 * from the server without sending them back. The remaining methods keep day-based counters, read
 * configuration constants and turn error events into a pop-up.
 */
#include "player/UserDataModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "home/CharacterNameViewLogic.h"
#include "home/GameNoticeViewLogic.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"
#include "platform/AnalyticManager.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "server/ServerManager.h"
#include "ui/ViewManager.h"

using engine::NumberFormat;

namespace {

// A server value given as a JSON text (a string or a number) or as bare text.
std::string PlainText(const std::string& dataJson) {
  // The JSON string "12" and the bare number 12 both give 12. Text that does not parse, and JSON
  // of another kind such as 1.5 or true, comes back unchanged.
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(dataJson, v)) return dataJson;
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return NumberFormat::ToString(v.get<int64_t>());
  return dataJson;
}

// A missing constant and an empty one both give an empty list, which GetRateIsShield takes as no
// restriction.
std::vector<std::string> ListOf(const std::optional<std::string>& constant) {
  if (!constant || constant->empty()) return {};
  return engine::Strings::Split(*constant, ';');
}

bool Contains(const std::vector<std::string>& list, const std::string& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The pointer stays owned by SDKManager and must be in place before InitModel, which reads the
// version code through it.
NativeManager* Native() { return SDKManager::Instance().nativeManager.get(); }

}  // namespace

// The listener exists only once InitModel has run. The Exists test keeps a late teardown from
// reaching for an event manager that is already gone.
UserDataModel::~UserDataModel() {
  if (listening_ && engine::Singleton<Orv::EventManager>::Exists())
    Orv::EventManager::Instance().RemoveEventListener(Orv::EventManager::EVENT_SHOW_ERROR_POP,
                                                      engine::Bind(this, &UserDataModel::UpdateErrorPopUIShow));
}

void UserDataModel::SaveUserData() {
  SaveItem(userKey, userDataVo.ToJson());
}

// ---------------------------------------------------------------- life cycle

void UserDataModel::InitModel() {
  Orv::CallTrace::Record("UserDataModel.InitModel");  // the registry's start order stays observable
  // Starts from defaults, so that a start without stored data does not keep values of an earlier
  // profile in memory.
  userDataVo = UserDataVO();
  const std::string stored = GetItem(userKey).value_or("");
  if (!stored.empty()) userDataVo.FromJsonOverwrite(stored);  // unreadable: logged, a new profile
  // Each start puts the player on town map 2, whatever SaveCurTownMap stored before.
  if (userDataVo.curTownMapID != 2) {
    userDataVo.curTownMapID = 2;
    SaveUserData();
  }
  // A register time of 0 marks a new profile. The time is set only just before the second save, so
  // a start cut off after the first save is still treated as new the next time.
  if (userDataVo.lastRegisterTime == 0) {
    userDataVo.isFirstEnterGame = true;
    SaveUserData();
    userDataVo.isFinishEnterGame = false;
    userDataVo.isPlayFirstStory = true;
    userDataVo.isFirstEnterMain = true;
    userDataVo.lastRegisterTime = Orv::TimeManager::GetTimeStamp(true);
    SaveUserData();
    engine::Debug::Log("UserDataModel: a new player entered the game");
  } else {
    engine::Debug::Log(std::string("UserDataModel: initial items ") +
                       (userDataVo.isFirstEnterGame ? "not granted yet" : "already granted"));
  }
  CheckGameInstallVersionUpdate(userDataVo.gameInstallVersion);
  SetLaunch();
  Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_SHOW_ERROR_POP,
                                                 engine::Bind(this, &UserDataModel::UpdateErrorPopUIShow));
  listening_ = true;
}

// InitModel passes userDataVo.gameInstallVersion itself as savedVersion, so the reference changes
// with the assignments below and must not be read after them.
std::string UserDataModel::CheckGameInstallVersionUpdate(const std::string& savedVersion) {
  const std::string current = Native()->GetVersionCode();
  // With no saved version there is nothing to compare: the current one is recorded, but it does
  // not count as an update.
  if (savedVersion.empty()) {
    userDataVo.gameInstallVersion = current;
    SaveUserData();
    return {};
  }
  if (savedVersion == current) return {};
  const auto saved = engine::Strings::Split(savedVersion, '.');
  const auto now = engine::Strings::Split(current, '.');
  // Parts are compared as numbers from the left, and a missing part counts as 0. From 1.9.0 to
  // 1.10 the second parts decide, 9 against 10, so it is an update; 1.2 and 1.2.0 tie, which
  // returns "" and keeps the saved text.
  const size_t parts = std::max(saved.size(), now.size());
  for (size_t i = 0; i < parts; ++i) {
    const int64_t a = i < saved.size() ? engine::Strings::ToLong(saved[i]) : 0;
    const int64_t b = i < now.size() ? engine::Strings::ToLong(now[i]) : 0;
    if (a == b) continue;
    if (a > b) return {};  // a downgrade changes nothing
    userDataVo.gameInstallVersion = current;
    // A non-empty notice version makes IsPopNotice true until ResetGameNoticeVersion clears it.
    userDataVo.gameNoticeVersion = current;
    userDataVo.isVersionUpdate = true;
    SaveUserData();
    return current;
  }
  return {};
}

// Counts days with a launch, not launches: a second start on the same day returns early and saves
// nothing.
void UserDataModel::SetLaunch() {
  const int64_t today = Orv::TimeManager::GetTimeStameByDay();
  if (today == userDataVo.TodayFirstLaunchTimestamp) return;
  userDataVo.TodayFirstLaunchTimestamp = today;
  ++userDataVo.LaunchDayCount;
  SaveUserData();
}

void UserDataModel::InitUserData() {
  if (userDataVo.isFirstEnterGame) {
    engine::Debug::Log("UserDataModel: granting the initial items");
    ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    // Without the constant nothing is granted and the grant is tried again at the next start; the
    // daily energy reset does not depend on it.
    if (items && items->GrantInitialItems()) {
      // Cleared only after a successful grant, so later starts do not grant the items again.
      userDataVo.isFirstEnterGame = false;
      SaveUserData();
    }
  }
  CheckEnergyReset();
}

void UserDataModel::CheckEnergyReset() {
  // A sign of 0 means no reset has been stamped yet, so the counters are reset at once. Otherwise
  // the reset waits until isEqualToDay answers 1 for the stored stamp.
  const int64_t sign = userDataVo.energyRecoverySign;
  if (sign != 0 && Orv::TimeManager::Instance().isEqualToDay(sign) != 1) return;
  // The new stamp ends this reset period; without it the next call would clear the counters again.
  SetEnergyRecoverySign();
  SetEnergyRecoveryNum(0, true);
  SetEnergyBuyNum(0, true);
}

// ---------------------------------------------------------------- identity

const std::string& UserDataModel::UserId() const {
  return userDataVo.userId;
}

void UserDataModel::set_UserId(const std::string& id) {
  userDataVo.userId = id;
  // An empty id is stored but not passed on as an analytics account.
  if (!id.empty() && SDKManager::Instance().analyticManager) SDKManager::Instance().analyticManager->SetAccount(id);
  SaveUserData();
}

std::string UserDataModel::UserName() const { return userDataVo.userName; }

void UserDataModel::set_UserName(const std::string& name) {
  // The comparison must come before the assignment, or a new name would never reach the server. An
  // unchanged name is still sent to analytics and saved.
  if (name != userDataVo.userName) SaveNickNameToServer(name);
  userDataVo.userName = name;
  AnalyticInit::OnUserSet("g_user_name", name);
  SaveUserData();
}

int UserDataModel::CharacterID() const { return userDataVo.characterID; }

void UserDataModel::set_CharacterID(int id) {
  // Compared with the old id before it is overwritten, so only a real change is sent to the
  // server.
  if (id != userDataVo.characterID) SaveHeadToServer(id);
  userDataVo.characterID = id;
  SaveUserData();
}

std::string UserDataModel::PetName() const { return userDataVo.petName; }

void UserDataModel::set_PetName(const std::string& name) {
  userDataVo.petName = name;
  SaveUserData();
}

bool UserDataModel::IsFirstEnterGame() const { return userDataVo.isFirstEnterGame; }

void UserDataModel::set_IsFirstEnterGame(bool on) {
  userDataVo.isFirstEnterGame = on;
  SaveUserData();
}

int64_t UserDataModel::getRegisterTime() const { return userDataVo.lastRegisterTime; }

void UserDataModel::setRegisterTime(int64_t t) {
  userDataVo.lastRegisterTime = t;
  SaveUserData();
}

// Changes no name itself: it packs the request and the callback into the view data and leaves the
// rest to the pop-up.
void UserDataModel::SetCharacterName(bool isChangeName, std::function<void()> callBack, int type) {
  auto data = std::make_shared<CharacterNameViewData>();
  data->CallBack = std::move(callBack);
  data->IsChangeName = isChangeName;
  data->ChangeNameType = type;
  Orv::ViewManager::Instance().ShowView<CharacterNameViewLogic>(std::move(data), Orv::ViewManager::ViewLayer::POP, true);
}

// ---------------------------------------------------------------- flags and counters

void UserDataModel::SetWhenChanged(bool UserDataVO::*field, bool on) {
  // The member pointer lets one body serve many bool flags, and the early return spares a write of
  // the whole profile.
  if (userDataVo.*field == on) return;
  userDataVo.*field = on;
  SaveUserData();
}

// Unlike SetWhenChanged, these setters save even when the value is the same.
#define YELVO_PROFILE_SETTER(Name, field, Type) \
  void UserDataModel::Name(Type v) {            \
    userDataVo.field = v;                      \
    SaveUserData();                             \
  }

YELVO_PROFILE_SETTER(setVibrate, isVibrate, bool)
YELVO_PROFILE_SETTER(setADRemoved, isADRemoved, bool)
YELVO_PROFILE_SETTER(setPurchased, isPurchased, bool)
YELVO_PROFILE_SETTER(setFirstShowStageAD, firstShowStageAD, bool)
YELVO_PROFILE_SETTER(setFirstShowWheelAD, firstShowWheelAD, bool)
YELVO_PROFILE_SETTER(setIsRated, isRated, bool)
YELVO_PROFILE_SETTER(SetOpenRateLevel, openRateLevel, int)
YELVO_PROFILE_SETTER(SetExchangeLevel, openExchangeLevel, int)
YELVO_PROFILE_SETTER(SaveHotRewardVersion, hotRewardVersion, const std::string&)
#undef YELVO_PROFILE_SETTER

void UserDataModel::SetStarBoxOpenState(bool on) { SetWhenChanged(&UserDataVO::isOpenStarBox, on); }
void UserDataModel::SetThemeChipOpenState(bool on) { SetWhenChanged(&UserDataVO::isOpenThemeChip, on); }
void UserDataModel::SetIsPlayFirstStory(bool on) { SetWhenChanged(&UserDataVO::isPlayFirstStory, on); }
void UserDataModel::SetIsFirstEnterMain(bool on) { SetWhenChanged(&UserDataVO::isFirstEnterMain, on); }
void UserDataModel::SetSecondEnterGame(bool on) { SetWhenChanged(&UserDataVO::isSecondEnterGame, on); }
void UserDataModel::SetIsOpenAI(bool on) { SetWhenChanged(&UserDataVO::isOpenAI, on); }
void UserDataModel::SetIsNoticeReward(bool on) { SetWhenChanged(&UserDataVO::isNoticeReward, on); }
void UserDataModel::SetVersionUpdateReward(bool on) { SetWhenChanged(&UserDataVO::isVersionUpdate, on); }

// With needSave false the flag in memory stays unchanged too, not just the stored copy.
void UserDataModel::SetFinishEnterGame(bool on, bool needSave) {
  if (needSave) SetWhenChanged(&UserDataVO::isFinishEnterGame, on);
}

void UserDataModel::SetExchangeSign(int64_t sign) {
  if (userDataVo.exchangeSign == sign) return;
  userDataVo.exchangeSign = sign;
  SaveUserData();
}

void UserDataModel::SetEnergyRecoverySign() {
  userDataVo.energyRecoverySign = Orv::TimeManager::GetTimeStamp(false);
  SaveUserData();
}

// n is added to the count, so 3 and n = 2 give 5; with isReset the result is 0 and n is ignored.
void UserDataModel::SetEnergyRecoveryNum(int n, bool isReset) {
  userDataVo.energyRecoveryNum = isReset ? 0 : userDataVo.energyRecoveryNum + n;
  SaveUserData();
}

void UserDataModel::SetEnergyBuyNum(int n, bool isReset) {
  userDataVo.energyBuyNum = isReset ? 0 : userDataVo.energyBuyNum + n;
  SaveUserData();
}

void UserDataModel::ResetGameNoticeVersion() {
  userDataVo.gameNoticeVersion.clear();
  SaveUserData();
}

// An id of 0 or below keeps the current map.
void UserDataModel::SaveCurTownMap(int townID) {
  if (townID > 0) userDataVo.curTownMapID = townID;
  SaveUserData();
}

void UserDataModel::FacebookFansClaim() {
  userDataVo.fbFansClaim = true;
  SaveUserData();
}

void UserDataModel::SetLastOnlineTime() {
  userDataVo.lastOnlineTime = Orv::TimeManager::GetTimeStamp(true);
  SaveUserData();
}

int UserDataModel::TodayDayId() { return engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID()); }

// The list holds a day id and a count. An empty list or a pair from another day reads as 0, so
// nothing has to clear it at midnight: a count of 3 stored yesterday gives 0 today.
int UserDataModel::GetTodayPassLevelNum() const {
  const auto& l = userDataVo.todayPassLevelNum;
  return l.size() == 2 && l[0] == TodayDayId() ? l[1] : 0;
}

void UserDataModel::AddTodayPassLevelNum() {
  auto& l = userDataVo.todayPassLevelNum;
  const int today = TodayDayId();
  // The first pass of a day replaces the old pair with a count of 1; later passes that day raise
  // it.
  if (l.size() == 2 && l[0] == today)
    ++l[1];
  else
    l = {today, 1};
  SaveUserData();
}

// No value means the constant is missing or empty. Otherwise the parts are returned as text, with
// neither their number nor their content checked.
std::optional<std::vector<std::string>> UserDataModel::GetEnergyConfig() const {
  const std::string v = StaticDataManager::GetInstance().getConfigConstant("EnergyConfig", "");
  if (v.empty()) return std::nullopt;
  return engine::Strings::Split(v, '|');
}

bool UserDataModel::GetEnergyBusinessSwitch() const {
  int32_t v = 0;
  // Only a value that parses to 1 switches it on; an empty constant, other text or 2 gives false.
  return engine::Strings::TryParse(StaticDataManager::GetInstance().getConfigConstant("ManageSwitch", ""), v) && v == 1;
}

void UserDataModel::SaveActivityMark() {
  if (auto* car = ObjectManager::GetInstance().diningCarModel.get()) car->SaveCurrentLocalMark();
}

void UserDataModel::SetOpenNextDayMethod() {
  if (ABTestManager::GetActivityTag() != 3) return;
  if (auto* car = ObjectManager::GetInstance().diningCarModel.get()) car->UpdateLocalMarkData(true);
}

// With the switch missing, empty or "0" the pop-up is not withheld. Otherwise four lists are
// tested in turn: an empty list is passed over, and a filled one that lacks this device's value
// withholds the pop-up. With countries "A;B", a device in C gets true at once, while one in A goes
// on to the language test.
bool UserDataModel::GetRateIsShield() const {
  StaticDataManager& sdm = StaticDataManager::GetInstance();
  const auto on = sdm.getConfigConstant("NoRatingSwitch");
  if (!on || on->empty() || *on == "0") return false;
  const auto countries = ListOf(sdm.getConfigConstant("NoRatingCountry"));
  if (!countries.empty() && !Contains(countries, Native()->GetNetworkCountryIso())) return true;
  const auto languages = ListOf(sdm.getConfigConstant("NoRatingLanguage"));
  if (!languages.empty() && !Contains(languages, Native()->GetRealSysLanguage())) return true;
  const auto versions = ListOf(sdm.getConfigConstant("NoRatingVersion"));
  if (!versions.empty()) {
    const int sdk = Native()->getOSSDKVersion();
    bool listed = false;
    // Entries that are not integers are skipped, yet they still make the list non-empty, so a list
    // of nothing else withholds the pop-up.
    for (const auto& v : versions) {
      int32_t n = 0;
      if (engine::Strings::TryParse(v, n) && n == sdk) listed = true;
    }
    if (!listed) return true;
  }
  const auto apps = ListOf(sdm.getConfigConstant("NoRatingAppVersion"));
  if (apps.empty()) return false;
  return !Contains(apps, Native()->GetVersionCode());
}

// ---------------------------------------------------------------- server

void UserDataModel::SyncHeadServerData(const std::string& dataJson) {
  int32_t id = 0;
  // A value that is not an integer leaves the current avatar untouched.
  if (!engine::Strings::TryParse(PlainText(dataJson), id)) {
    engine::Debug::LogError("UserDataModel: the server avatar is not an integer: " + dataJson);
    return;
  }
  // Written straight to the field, because set_CharacterID would send the received value back to
  // the server.
  userDataVo.characterID = id;
  SaveUserData();
}

void UserDataModel::SyncNickNameServerData(const std::string& dataJson) {
  userDataVo.userName = PlainText(dataJson);
  SaveUserData();
}

// In a conflict the local value wins: the server's data is ignored and the local avatar is sent
// again. The nickname is handled the same way.
void UserDataModel::DataConflictChangeHead(const std::string&) { SaveHeadToServer(CharacterID()); }

void UserDataModel::DataConflictChangeNick(const std::string&) { SaveNickNameToServer(UserName()); }

void UserDataModel::SaveHeadToServer(int id) {
  ServerManager::Instance().UpdateDataToServer("avatar", NumberFormat::ToString(id));
}

void UserDataModel::SaveNickNameToServer(const std::string& name) {
  // Dumping the name as a JSON string adds the quotes and escapes any inside it; PlainText undoes
  // this on the way back. The avatar needs no such step, since a bare integer is already valid
  // JSON.
  ServerManager::Instance().UpdateDataToServer("name", engine::json::Dump(engine::json::Value(name)));
}

// ---------------------------------------------------------------- debug error pop-up

void UserDataModel::UpdateErrorPopUIShow(int, const engine::EventData& data) {
  if (!errorPopTipSwitch) return;
  const std::string& text = data.AsString();
  if (text.empty() || !Orv::ViewManager::Exists()) return;
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  // Errors can arrive before the message layer has a host, and then there is nowhere to show them,
  // so they are dropped.
  if (!vm.LayerHost(Orv::ViewManager::ViewLayer::MESSAGE)) return;
  // One error pop-up at a time: while one is open further errors are dropped, so a burst does not
  // stack up views. Ordinary notices do not block it.
  for (const auto& h : vm.GetViewLogicList()) {
    auto* notice = dynamic_cast<GameNoticeViewLogic*>(h.Get());
    if (notice && notice->data && notice->data->isErrorPopDebug) return;
  }
  auto popData = std::make_shared<GameNoticeViewData>();
  popData->textCommonTitle = "Error Debug";
  popData->textContent = text;
  // This mark is what the loop above looks for on the next error.
  popData->isErrorPopDebug = true;
  vm.ShowView<GameNoticeViewLogic>(std::move(popData), Orv::ViewManager::ViewLayer::MESSAGE, true);
}
