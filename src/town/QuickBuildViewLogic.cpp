/*
 * Runs the countdown of one slot or timed task and ends it early for coins, for free or through
 * rewarded videos. Entering reads the price constant, fills the labels and offers the coin button
 * to the automatic driver; from then on Update asks the model for the remaining time about once a
 * second and derives the price from it. Both the coin and the video path end in StarQuickBuild,
 * which runs the caller's callback and closes, while the close button runs the caller's action
 * instead. They share closed_, so late taps, refreshes and video rewards do nothing after closing.
 */
#include "town/QuickBuildViewLogic.h"

#include <charconv>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "shop/ShopViewLogic.h"
#include "story/VxStoryAutoRun.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/TownModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
void SetText(const engine::Handle<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.Get()) text->text = s;
}
// Reads the leading integer of a part: "900" gives 900, while an empty part, text that does not
// start with a number, or a number too large for int gives 0, which ReadPriceConstant refuses as a
// period.
int PartToInt(const std::string& part) {
  int v = 0;
  auto r = std::from_chars(part.data(), part.data() + part.size(), v);
  return r.ec == std::errc() ? v : 0;
}
}  // namespace

void QuickBuildViewLogic::OnEnter() {
  Data = GetViewData<QuickBuildViewData>();
  // Without data the defaults apply: slotID -1 and no task make GetCompleteTime return -1, so
  // refreshes leave the price and the time text alone.
  if (!Data) Data = std::make_shared<QuickBuildViewData>();
  if (engine::Button* b = quickCoinsBtn.Get()) b->onClick.AddListener(engine::Bind(this, &QuickBuildViewLogic::OnClickQuickCoinEvent));
  if (engine::Button* b = quickAdBtn.Get()) b->onClick.AddListener(engine::Bind(this, &QuickBuildViewLogic::OnClickQuickAdEvent));
  if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Bind(this, &QuickBuildViewLogic::OnCloseEvent));
  // InitData must come first: InitView prints the video's minutes and computes the price from the
  // values it reads.
  InitData();
  InitView();
}

void QuickBuildViewLogic::ReadPriceConstant(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Empty parts are kept, so "50;;900" still counts three parts and then fails on its period;
  // parts after the third are ignored.
  while (true) {
    const size_t p = text.find(';', start);
    parts.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  if (parts.size() <= 2) return;
  const int period = PartToInt(parts[1]);
  if (period <= 0) {
    // The price is charged per started period; without a positive period there is no price.
    engine::Debug::LogError("QuickBuildViewLogic: \"QuickBuildPrice\" '" + text +
                            "' has a price period of 0 or below; the standard prices stay");
    return;
  }
  // The three values change together, and only once the period is known to be positive, because
  // UpdateData divides by PRICE_PER_TIME.
  PRICE_PER = PartToInt(parts[0]);
  PRICE_PER_TIME = period;
  ADVIDEO_PER_TIME = PartToInt(parts[2]);
}

void QuickBuildViewLogic::InitData() {
  const std::optional<std::string> constant = StaticDataManager::GetInstance().getConfigConstant("QuickBuildPrice");
  const bool free = GuideManager::Instance().QuickBuideFree;
  if (constant) {
    ReadPriceConstant(*constant);
    m_price = free ? 0 : PRICE_PER;
  } else if (free) {
    m_price = 0;
  }
}

void QuickBuildViewLogic::InitView() {
  SetText(describeText, Data->describe);
  SetText(titleText, Data->title);
  // Whole minutes only: 900 shows "-15min", 90 shows "-1min".
  SetText(reduceTimerText, "-" + std::to_string(ADVIDEO_PER_TIME / 60) + "min");
  if (engine::Image* img = Engineer.Get()) {
    const std::string path = GetEngineerPath();
    // If no sprite loads from that path, the image keeps the picture it has.
    if (Load<engine::Sprite>(path)) img->sprite = engine::Sprite(path);
  }
  UpdateData();
  UpdateTimeView();
  UpdatePriceView();
  RunAutoTask();
}

void QuickBuildViewLogic::RunAutoTask() {
  if (!VxStoryAutoRun::Exists()) return;
  // The command holds a handle, not the bare pointer, so running it after the pop-up is gone does
  // nothing.
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::QUICK_TASK, [self = engine::Handle<QuickBuildViewLogic>(this)] {
    if (QuickBuildViewLogic* v = self.Get()) v->OnClickQuickCoinEvent();
  });
}

void QuickBuildViewLogic::SetLocalization(int, const engine::EventData&) {
  SetText(titleText, LocalizedLang::GetUIValueByKey(LangTypeKey::QuickBuildTitle));
  SetText(describeText, LocalizedLang::GetUIValueByKey(LangTypeKey::QuickBuildDes));
  const std::string quick = LocalizedLang::GetUIValueByKey(LangTypeKey::Quick);
  for (const auto& t : QuickText) SetText(t, quick);
}

std::string QuickBuildViewLogic::GetEngineerPath() {
  if (!Data || !Data->taskVo) return kEngineerDefault;
  // The default is written back into the task, so later readers of its path find it too.
  if (Data->taskVo->EngineerPath.empty()) Data->taskVo->EngineerPath = kEngineerDefault;
  return Data->taskVo->EngineerPath;
}

// Gives the seconds left, a slot id of 1 or more taking precedence over a task; -1 means there is
// nothing to time. The pop-up does not own taskVo and reads it again on each refresh, so the task
// must outlive it.
int64_t QuickBuildViewLogic::GetCompleteTime() {
  if (Data->slotID >= 1) return ObjectManager::GetInstance().townModel->GetCompleteTime(Data->slotID);
  if (Data->taskVo) return Data->taskVo->GetCompleteTaskTime(true);
  return -1;
}

void QuickBuildViewLogic::UpdateData() {
  const int64_t remaining = GetCompleteTime();
  if (remaining < 0) return;
  // With 50 coins per 900 seconds, 899 seconds left cost 50 * (0 + 1) = 50, 900 cost 100 and 2000
  // cost 150.
  if (GuideManager::Instance().QuickBuideFree)
    m_price = 0;
  else
    m_price = static_cast<int>(PRICE_PER * (remaining / PRICE_PER_TIME + 1));
  if (remaining == 0) {
    CloseOnce();
    GuideManager::Instance().QuickBuideFree = false;
    GuideManager::Instance().FinishCmd();
  }
}

void QuickBuildViewLogic::UpdateTimeView() {
  const int64_t remaining = GetCompleteTime();
  if (remaining >= 0) SetText(timer_text, Orv::TimeManager::GetSecondString(remaining, remaining >= 3600));
}

void QuickBuildViewLogic::UpdatePriceView() { SetText(quickCoinText, std::to_string(m_price)); }

void QuickBuildViewLogic::Update() {
  if (closed_) return;
  // The interval restarts at 0 and drops the excess, which adds up to no error because each
  // refresh reads the remaining time anew.
  if (m_time_interval > 1.0f) {
    UpdateData();
    UpdateTimeView();
    UpdatePriceView();
    m_time_interval = 0;
  }
  m_time_interval += engine::Time::deltaTime();
}

void QuickBuildViewLogic::OnClickQuickCoinEvent() {
  engine::Debug::Log("点击消耗金币加速按钮事件");
  if (closed_) return;
  if (m_price > 0) {
    ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
    // On a negative result the shop opens and the pop-up stays, so the player can tap again
    // afterwards. A price of 0 skips the coins altogether.
    if (items.ChangeItemNum(static_cast<int>(EItemID::Coin), -m_price, EItemChgReason::None, true) < 0) {
      auto shop = std::make_shared<ShopViewData>();
      shop->enterWay = EnterShopViewWay::CoinNotEnough;
      ShopViewLogic::Open(shop);
      return;
    }
    items.UseItem(static_cast<int>(EItemID::Coin), m_price, EItemChgReason::CutCoin, InfoReportSource::QuickBuild, 0);
  }
  StarQuickBuild();
}

void QuickBuildViewLogic::OnClickQuickAdEvent() {
  engine::Debug::Log("击看广告加速按钮事件");
  if (closed_) return;
  SDKManager& sdk = SDKManager::Instance();
  if (sdk.IsRewardVideoReady()) {
    sdk.ShowRewardVdeo("8", engine::Action::Owned(this, "QuickBuildViewLogic.ReduceBuildTime", [this] { ReduceBuildTime(); }));
    return;
  }
  Orv::TipViewLogic::ShowNoAdFill();
}

// Runs as the video's reward, possibly after the pop-up has closed, hence the check. If time
// remains, only the model changes here and the labels follow at the next refresh.
void QuickBuildViewLogic::ReduceBuildTime() {
  if (closed_) return;
  if (Data->slotID >= 1)
    ObjectManager::GetInstance().townModel->ReduceCompleteTime(Data->slotID, ADVIDEO_PER_TIME);
  else if (Data->taskVo)
    ObjectManager::GetInstance().townTaskModel->SetTaskLastTime(Data->taskVo->TaskID, ADVIDEO_PER_TIME);
  if (GetCompleteTime() <= 0) StarQuickBuild();
}

void QuickBuildViewLogic::StarQuickBuild() {
  // Both buttons go dead before the callback runs, so no further tap can pay for the same build.
  if (engine::Button* b = quickAdBtn.Get()) b->set_interactable(false);
  if (engine::Button* b = quickCoinsBtn.Get()) b->set_interactable(false);
  const std::shared_ptr<QuickBuildViewData> data = Data;
  if (data->callback) data->callback();
  CloseOnce();
  GuideManager::Instance().QuickBuideFree = false;
}

void QuickBuildViewLogic::OnCloseEvent() {
  if (closed_) return;
  // The local copy keeps the caller's action alive through CloseOnce, whatever closing does to
  // Data.
  const std::shared_ptr<QuickBuildViewData> data = Data;
  CloseOnce();
  if (data->action) data->action();
  GuideManager::Instance().QuickBuideFree = false;
}

void QuickBuildViewLogic::CloseOnce() {
  // Every way out closes once: a refresh reaching 0 while a coin tap finishes must not close twice.
  if (closed_) return;
  // Set before CloseViewAin, so a call that comes back in during the closing returns at once.
  closed_ = true;
  CloseViewAin();
}

void QuickBuildViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void QuickBuildViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}
