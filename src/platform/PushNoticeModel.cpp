/*
 * Decides when the permission pop-ups are due and turns configuration text into numbers for them
 * and for the local notices. Saved counters in saveDataVO drive the notification pop-up: wins move
 * popIdx until isShowNotice is set, a showing resets both, and popNum caps the total. The tracking
 * pop-up keeps no counter here; its caller passes in the level of the last showing. InitModel must
 * run before the counters can change, since the methods that use them return early while
 * saveDataVO is null.
 */
#include "platform/PushNoticeModel.h"

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "platform/NativeManager.h"
#include "platform/NoticeManager.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"

namespace {
using engine::Strings::Split;

// Reads the first two numbers of an "a|b" constant. Further parts are ignored; a missing constant
// or a single part gives no value, which callers treat as feature off.
std::optional<std::pair<int32_t, int32_t>> TwoNumbers(const char* constant) {
  const std::optional<std::string> text = StaticDataManager::GetInstance().getConfigConstant(constant);
  if (!text) return std::nullopt;
  const std::vector<std::string> parts = Split(*text, '|');
  if (parts.size() < 2) return std::nullopt;
  return std::make_pair(engine::Strings::ToInt(parts[0]), engine::Strings::ToInt(parts[1]));
}
}  // namespace

void PushNoticeModel::InitModel() {
  Orv::CallTrace::Record("PushNoticeModel.InitModel");
  // Starts from fresh defaults, so a player without saved text begins with all counters at zero.
  saveDataVO = std::make_shared<PushNoticeSaveVO>();
  const std::optional<std::string> saved = GetItem(SaveDataKey);
  if (saved && !saved->empty() && !saveDataVO->FromJsonOverwrite(*saved))
    engine::Debug::LogError("PushNoticeModel: the saved counters are unreadable; they start again");
}

void PushNoticeModel::SaveDataVO() {
  if (saveDataVO) SaveItem(SaveDataKey, saveDataVO->ToJson());
}

void PushNoticeModel::SetPopShowNum(int32_t num) {
  Orv::CallTrace::Record("PushNoticeModel.SetPopShowNum(" + std::to_string(num) + ")");
  if (!saveDataVO) return;
  // Adds num to the count; it does not replace it.
  saveDataVO->popNum += num;
  SaveDataVO();
}

void PushNoticeModel::SetPopPassStageNum(bool isReset, int32_t num) {
  Orv::CallTrace::Record(std::string("PushNoticeModel.SetPopPassStageNum(") + (isReset ? "True" : "False") + "," +
                         std::to_string(num) + ")");
  if (!saveDataVO) return;
  PushNoticeSaveVO& vo = *saveDataVO;
  if (isReset) {
    // Restarts at 1, not 0, because 0 means no win was counted yet and makes the pop-up due at
    // once.
    vo.popIdx = 1;
    vo.isShowNotice = false;
    SaveDataVO();
    return;
  }
  const PushNoticeVO config = GetLocalConfigVO();
  // Wins are not counted once the cap is reached, while the unlock condition fails, or while a
  // showing is already due.
  if (vo.popNum >= config.MaxNum || !ConditionCtrl::GetConditionById(config.ConditionID) || vo.isShowNotice) return;
  // The test comes before the add. With TriggerLevel 5 and num 1, the very first win finds 0 and
  // makes the pop-up due. After a showing, popIdx is 1, four wins bring it to 5, and the fifth win
  // finds 5 and sets the flag.
  if (vo.popIdx == 0 || vo.popIdx == config.TriggerLevel) vo.isShowNotice = true;
  vo.popIdx += num;
  SaveDataVO();
}

bool PushNoticeModel::CheckSendPushNoticeState() const { return Orv::UserDefault::Instance().IsNoticeOn(); }

bool PushNoticeModel::CheckPushNoticeVisible() {
  if (!saveDataVO) return false;
  const PushNoticeVO config = GetLocalConfigVO();
  NoticeManager* notices = SDKManager::Instance().noticeManager.get();
  // With no notice manager the permission counts as not granted, so the pop-up can still show.
  return saveDataVO->popNum < config.MaxNum && ConditionCtrl::GetConditionById(config.ConditionID) &&
         !(notices && notices->GetPushState()) && saveDataVO->isShowNotice;
}

std::optional<ItemVO> PushNoticeModel::GetADPrivacyReward() const {
  const auto pair = TwoNumbers("jurisdictionReward");
  if (!pair) return std::nullopt;
  return ItemVO(pair->first, pair->second);
}

bool PushNoticeModel::CheckADPrivacyVisible(int32_t levelSign) {
  Orv::CallTrace::Record("PushNoticeModel.CheckADPrivacyVisible(" + std::to_string(levelSign) + ")");
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  if (!native || !native->CanPrivacyTrackShowPop() || native->IsGrantPermission()) return false;
  const auto rule = TwoNumbers("jurisdictionConfig");
  if (!rule) return false;
  const int32_t level = ObjectManager::GetInstance().gameDataModel->GetStageId(GameCSVType::MainLine);
  if (level < rule->first) return false;
  // Below 1 means not shown before, so the start level alone decides. For example, with "10|5" a
  // pop-up last shown at level 12 is due again from level 17.
  return levelSign < 1 || level - levelSign >= rule->second;
}

PushNoticeVO PushNoticeModel::GetLocalConfigVO() const {
  // The default replaces a missing constant as a whole, not single missing parts; those keep the
  // zero or empty value of PushNoticeVO.
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("PushNoticeConfig").value_or(kDefaultConfig);
  const std::vector<std::string> parts = Split(text, '|');
  PushNoticeVO vo;
  // The order of these addresses is the order of the parts in the text, so both must change
  // together, along with the 6 in the loop below.
  int32_t* numbers[] = {&vo.MaxNum, &vo.ConditionID, &vo.TriggerLevel, &vo.levelPlayOverTime, &vo.levelOpenOverTime,
                        &vo.offlineTimePushWord};
  for (size_t i = 0; i < 6 && i < parts.size(); ++i) *numbers[i] = engine::Strings::ToInt(parts[i]);
  if (parts.size() > 6) vo.notificationReward = parts[6];
  return vo;
}

std::array<int32_t, 2> PushNoticeModel::GetLocalConfigRewardData() const {
  const std::vector<std::string> parts = Split(GetLocalConfigVO().notificationReward, ':');
  // More than two parts: the first two count.
  return {engine::Strings::ToInt(parts[0]), parts.size() > 1 ? engine::Strings::ToInt(parts[1]) : 0};
}
