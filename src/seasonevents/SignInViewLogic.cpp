#include "seasonevents/SignInViewLogic.h"

#include <tuple>

#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "home/FlyTargetAnswer.h"
#include "home/MainPopModel.h"
#include "home/RewardType.h"
#include "platform/InfoReport.h"
#include "player/ItemDataModel.h"
#include "player/ItemVO.h"
#include "skins/CosplayDataModel.h"
#include "town/TownSlotManager.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "player/UserDataModel.h"
#include "seasonevents/ISignInRewardVO.h"
#include "seasonevents/SignInModel.h"
#include "story/tutorial/GuideManager.h"

bool SignInViewLogic::CheckPopSignIn() {
  if (GuideManager::Instance().IsPlayGuide()) return false;
  ObjectManager& m = ObjectManager::GetInstance();
  if (m.userDataModel) {
    const auto& vo = m.userDataModel->userDataVo;
    if (vo.isFinishEnterGame && !vo.isSecondEnterGame && !ConditionCtrl::GetConditionById(4)) return false;
  }
  bool isShow = false;
  today = CalTodaySignData(isShow);
  return isShow;
}

int SignInViewLogic::CalTodaySignData(bool& isShow) {
  isShow = true;
  const std::string stored = ObjectManager::GetInstance().signInModel->GetLastSignMap();
  if (stored.empty()) return 0;
  const std::vector<std::string> parts = engine::Strings::Split(stored, '|');
  if (parts.size() < 2) return 0;
  int lastDay = 0;
  const bool dayRead = engine::Strings::TryParse(engine::Strings::Trim(parts[0]), lastDay) && lastDay >= 0;
  const std::optional<int64_t> lastMs = SignInModel::ParseStoredMillis(parts[1]);
  if (!dayRead || !lastMs) {
    engine::Debug::LogError("SignInModel: the stored last sign-in \"" + stored +
                            "\" is unreadable; it counts as a claim on an earlier day");
    const int day = dayRead ? lastDay + 1 : 0;
    return day > SignInModel::Day7 ? 0 : day;
  }
  const Orv::DateTime last = SignInModel::GetLocalDateTime(*lastMs);
  const Orv::DateTime now = SignInModel::GetLocalDateTime(SignInModel::GetUTCMilliseconds());
  const auto lastDate = std::make_tuple(last.Year(), last.Month(), last.Day());
  const auto nowDate = std::make_tuple(now.Year(), now.Month(), now.Day());
  // Year, then month, then day: the first field that differs decides (a tuple compares the same way).
  if (nowDate <= lastDate) {
    isShow = false;  // today again, or the device clock went back
    return 0;
  }
  const int day = lastDay + 1;
  return day > SignInModel::Day7 ? 0 : day;
}

void SignInViewLogic::ClaimToday(const std::shared_ptr<ISignInRewardVO>& reward, bool videoPaid, engine::Transform* from,
                                 std::function<void(engine::GameObject*)> fly) {
  ObjectManager& m = ObjectManager::GetInstance();
  SignInModel& model = *m.signInModel;
  model.SaveTodayReward("");
  const int day = today < 0 ? 0 : today;
  model.SaveSignInMap(day, reward ? *reward : ISignInRewardVO{});
  InfoReport::ReportSignIn(std::to_string(day + 1), videoPaid ? "1" : "0");
  if (reward && reward->Type == SignInRewardType::ItemProp && m.itemDataModel) {
    ItemDataModel& items = *m.itemDataModel;
    items.ChangeItemNum(reward->ID, reward->Num, EItemChgReason::None, false);
    items.GetItem(reward->ID, reward->Num, videoPaid ? EItemChgReason::WatchAD : EItemChgReason::None, InfoReportSource::UISign);
    if (reward->ID >= 2000) {
      Orv::EventManager::Instance().DispatchEvent(UserEventType::SIGNIN_PROP_FLY, engine::Action::Forever([fly] {
        const auto& answer = FlyTargetAnswer::Current();
        if (fly && !answer.empty()) fly(answer.front());
      }));
    } else {
      const RewardType kind = reward->ID == 1004 ? RewardType::SingMoney : RewardType::SingleCoin;
      items.OpenRewardView(ItemVO(reward->ID, reward->Num), nullptr, from, nullptr, kind, {videoPaid ? 2 : 1});
    }
  } else if (reward && reward->Type == SignInRewardType::Cosplay) {
    // A skin is given as a replayed order gives one: the slot's command is made only when the slot
    // has no skin yet.
    const bool firstSkin = m.cosplayDataModel && m.cosplayDataModel->isSlotLock(reward->ID);
    TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(reward->ID, reward->Num, -1, firstSkin);
  } else {
    engine::Debug::LogError("SignInModel: day " + std::to_string(day + 1) + " was claimed without a reward");
  }
  if (m.mainPopModel) m.mainPopModel->SavePopSign(1);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW);
}
