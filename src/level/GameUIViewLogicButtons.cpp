// The level screen's free buttons: the extra-word list, the advert-coin button (coins for a rewarded
// advert, a few times a day) and the lucky-wheel offer. The shuffle lives with the wheel.
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "level/GameUIViewLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "results/ExtraWordsViewLogic.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/RotateAroundItem.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
void Raise(Ev tag) { Orv::EventManager::Instance().DispatchEvent(tag); }
// Seconds the wheel button stays on offer before the scheduled task hides it.
constexpr float kWheelOfferSeconds = 15;
}  // namespace

// Reads the reward from the configuration at each call. "40" gives 40, an empty value gives 25
// without a message, and text that does not parse logs an error and gives 25. The label and the
// payment both use it, so they follow the same rule.
int GameUIViewLogic::AdvertCoinReward() {
  const std::string text = StaticDataManager::GetInstance().getConfigConstant("ADVideoRewardCoinNum", "");
  int n = 25;
  if (!text.empty() && !engine::Strings::TryParse(text, n)) {
    engine::Debug::LogError("GameUIViewLogic: \"ADVideoRewardCoinNum\" is not a whole number: \"" + text +
                            "\"; an advert pays 25 coins");
    // Set again because the failed parse may have changed n.
    n = 25;
  }
  return n;
}

void GameUIViewLogic::onClickExtraWord() {
  // Ignored in the middle of a swipe, so the list does not open over a word being drawn.
  if (isDrawingLetter) return;
  Raise(Ev::AwakeDog);
  Raise(Ev::UnScheduleLastWord);
  Play("sound_button_click");
  Orv::ViewManager::Instance().ShowView<ExtraWordsViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

// Also bound to the timer event, so the button comes and goes with the advert count without a
// press. It is hidden at a count of 0 and on the first stage of the main line.
void GameUIViewLogic::UpdateADBtnView(int, const engine::EventData&) {
  const int n = ObjectManager::GetInstance().userADDataModel->GetVideoCount();
  const bool firstMainStage = isFirstStage && GameViewLogicData::Instance().m_gameCsvType == GameCSVType::MainLine;
  if (engine::GameObject* b = boosterUi.ADBtn.Get()) b->SetActive(n > 0 && !firstMainStage);
  // The labels are written even while the button is hidden, so they are right when it appears.
  if (engine::Text* t = boosterUi.ADCountLb.Get()) t->text = engine::NumberFormat::ToString(n);
  if (engine::Text* t = boosterUi.ADRewardLb.Get()) t->text = "+" + engine::NumberFormat::ToString(AdvertCoinReward());
}

void GameUIViewLogic::onClickADBtn() {
  // The count is tested again at the press, as it may have reached zero since the button was last
  // refreshed.
  if (isDrawingLetter || ObjectManager::GetInstance().userADDataModel->GetVideoCount() <= 0) return;
  ShowAD();
}

void GameUIViewLogic::ShowAD() {
  if (!SDKManager::Instance().IsRewardVideoReady()) {
    engine::Debug::Log("GameUIViewLogic: no rewarded advert ready");
    showNoADFill();
    return;
  }
  // Raised only once an advert is known to be ready, so a press that ends in the toast does not
  // disturb the board.
  Raise(Ev::AwakeDog);
  Raise(Ev::UnScheduleLastWord);
  const engine::Handle<GameUIViewLogic> h(this);
  // The coins are paid for whenever the answer comes; the button is refreshed only while it exists.
  SDKManager::Instance().ShowRewardVdeo("2", engine::Action::Forever([h] {
                                          // Read when the answer comes, not at the press, and kept
                                          // in one variable so that the payment and the reward
                                          // view show the same amount.
                                          const int coins = AdvertCoinReward();
                                          auto& items = *ObjectManager::GetInstance().itemDataModel;
                                          items.GetItem(static_cast<int>(EItemID::Coin), coins, EItemChgReason::WatchAD,
                                                        InfoReportSource::UIGame);
                                          // The count drops here and not at the press, so an
                                          // advert that gives no answer does not use one up.
                                          ObjectManager::GetInstance().userADDataModel->ChangeVideoCount(-1);
                                          items.ChangeItemNum(static_cast<int>(EItemID::Coin), coins,
                                                              EItemChgReason::None, false);
                                          items.OpenRewardView(ItemVO(static_cast<int>(EItemID::Coin), coins), nullptr,
                                                               nullptr, nullptr, RewardType::SingleCoin);
                                          // Comes last, so the button shows the lowered count, or
                                          // hides if that was the last advert.
                                          if (GameUIViewLogic* v = h.Get()) v->UpdateADBtnView();
                                        }, "GameUIViewLogic.AdvertCoins"),
                                        {});
}

// Shows the wheel button for a limited time. While it is on show a second event is ignored, so
// there is one hide task per offer. An empty shop list or unfinished static data also prevents the
// offer.
void GameUIViewLogic::ShowGameWheel(int, const engine::EventData&) {
  engine::GameObject* btn = boosterUi.WheelBtn.Get();
  if (!btn || btn->activeSelf() || ObjectManager::GetInstance().shopDataModel->GetAllShopList().empty() ||
      !StaticDataManager::GetInstance().IsLoadFinish(false))
    return;
  // Off while the button is on offer; the hide task turns it on again.
  ObjectManager::GetInstance().wheelModel->CanCheckWheel = false;
  // The button is still inactive at this point, so the search has to include inactive children.
  if (auto* rot = btn->GetComponentInChildren<RotateAroundItem>(true))
    rot->BeginRotate(&rot->transform(), 360.0f, 1.0f, false, {});
  btn->SetActive(true);
  if (auto* anim = btn->GetComponent<engine::Animation>()) anim->Play();
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.HideWheelBtn", [this](float) {
                                          engine::GameObject* b = boosterUi.WheelBtn.Get();
                                          // If something else has already hidden the button, the
                                          // task leaves the touch time and the wheel's state
                                          // untouched.
                                          if (!b || !b->activeSelf()) return;
                                          lastTouchTime = engine::Time::timeSinceLevelLoad();
                                          // Stamped when the offer ends, so time measured from it
                                          // starts at the hiding and not at the showing.
                                          ObjectManager::GetInstance().wheelModel->LastShowGameWheelBtnTime =
                                              Orv::TimeManager::GetTimeStamp(true);
                                          ObjectManager::GetInstance().wheelModel->CanCheckWheel = true;
                                          b->SetActive(false);
                                        }),
                                        kWheelOfferSeconds, 1, 0);
}
