/*
 * Fills the alert from its AlertViewData and leads its buttons into one closing path. OnEnter
 * locks input and pushes entries for this view's object onto the top bar and the home screen;
 * OnExit takes back the same ones, so the two must stay matched. The button handlers copy what
 * they need out of Data, and CloseThen runs it after the exit motion, with closing_ letting one
 * close through.
 */
#include "ui/AlertViewLogic.h"

#include "boot/res/SpriteSearch.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Strings.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/UIParticleDepthObject.h"
#include "ui/ViewManager.h"

namespace Orv {
namespace {
void SetShown(engine::Button* b, bool on) {
  if (b) b->gameObject().SetActive(on);
}
void Dispatch(int tag, const engine::EventData& data = {}) { EventManager::Instance().DispatchEvent(tag, data); }
constexpr int kBanOperation = static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION);
}  // namespace

// OnEnter and OnExit both ask this, so iconItemId must not change while the alert is open, or the
// push and the pop on the top bar no longer pair up.
bool AlertViewLogic::ShowsCounter() const {
  return Data && Data->iconItemId && (*Data->iconItemId == EItemID::Coin || *Data->iconItemId == EItemID::Money);
}

void AlertViewLogic::OnEnter() {
  Data = GetViewData<AlertViewData>();
  // An alert opened without data gets a default one, so Fill and the code after it can read Data
  // without a null check.
  if (!Data) Data = std::make_shared<AlertViewData>();
  if (engine::Button* b = CloseBtn.Get()) b->onClick.AddListener(engine::Bind(this, &AlertViewLogic::OnClickClose));
  if (engine::Button* b = ConfirmButton.Get())
    b->onClick.AddListener(engine::Bind(this, &AlertViewLogic::OnClickConfirm));
  if (engine::Button* b = ADButton.Get()) b->onClick.AddListener(engine::Bind(this, &AlertViewLogic::OnClickAD));
  Fill();
  SetUpParticleCover();
  Dispatch(kBanOperation, true);
  if (ShowsCounter()) {
    const bool coin = *Data->iconItemId == EItemID::Coin;
    TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {coin ? TopUIInfoType::COIN : TopUIInfoType::MONEY}), false);
    Dispatch(static_cast<int>(UserEventType::TOP_ADD_SUB_UPDATE),
             engine::EventData::List{engine::EventData::List{static_cast<int>(*Data->iconItemId), 0}});
  }
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  Dispatch(static_cast<int>(UserEventType::CHANGE_SUCCESS_VIEW_STAR), false);
}

void AlertViewLogic::Fill() {
  if (Data->title)
    if (engine::Text* t = TitleLb.Get()) t->text = *Data->title;
  if (Data->content)
    if (engine::Text* t = ContentLb.Get()) t->text = *Data->content;
  // Any other item, or none, keeps the icon of the layout.
  if (ShowsCounter()) {
    const char* sprite = *Data->iconItemId == EItemID::Coin ? "ui_common_BigGoldMore" : "ui_common_BigGemMore";
    if (engine::Image* icon = ContentIcon.Get()) {
      // An icon that cannot be loaded leaves the image empty rather than showing another item.
      const std::optional<std::string> holder = SpriteSearch::GetSpriteDepend(sprite);
      if (!holder || !SetImageSprite(icon, sprite, *holder)) icon->sprite = {};
    }
  }
  engine::Button* confirm = ConfirmButton.Get();
  if (Data->btnStr && confirm)
    if (auto* label = confirm->GetComponentInChildren<engine::Text>(true)) label->text = *Data->btnStr;
  // Exactly one of the two buttons is shown, so an alert with judgeAD cannot be confirmed.
  SetShown(confirm, !Data->judgeAD);
  SetShown(ADButton.Get(), Data->judgeAD);
  if (!Data->judgeAD) return;
  std::string reward;
  if (Data->adVideoRewardBtnStr && !Data->adVideoRewardBtnStr->empty()) {
    reward = *Data->adVideoRewardBtnStr;
  } else {
    // A missing, empty or unreadable constant gives the standard reward.
    const std::string constant = StaticDataManager::GetInstance().getConfigConstant("ADVideoRewardCoinNum", "");
    int count = 0;
    // "40" gives the label "+40", while "" or "abc" gives "+25". A text from the data is taken as
    // it is, without parsing.
    reward = std::to_string(!constant.empty() && engine::Strings::TryParse(constant, count) ? count : kDefaultVideoReward);
  }
  if (engine::Text* t = ADRewardLb.Get()) t->text = "+" + reward;
}

void AlertViewLogic::SetUpParticleCover() {
  engine::Image* bg = ContentBg.Get();
  // The cover needs both a RectTransform and a UIParticleDepthObject on the background; with
  // either missing nothing is changed. Otherwise x and y stay and z becomes -40.
  if (!Data->needParticleCover || !bg) return;
  engine::RectTransform* rt = bg->rectTransform();
  auto* depth = bg->GetComponent<UIParticleDepthObject>();
  if (!rt || !depth) return;
  depth->set_enabled(true);
  engine::Vector3 p = rt->localPosition();
  rt->set_localPosition({p.x, p.y, kParticleDepth});
}

void AlertViewLogic::CloseThen(engine::Action after) {
  if (closing_) return;  // a second tap during the exit motion would call the callbacks twice
  // Stays set for the rest of this instance's life.
  closing_ = true;
  CloseViewAin(std::move(after), false);
}

void AlertViewLogic::OnClickClose() {
  // Tested here as well as in CloseThen, because a late tap would otherwise turn a closeType of 2
  // into 1.
  if (closing_) return;
  closeType = 1;
  CloseByButton();
}

void AlertViewLogic::CloseByButton() {
  // Copied into the lambda, which captures no this: the view that holds Data is torn down by the
  // time it runs.
  const engine::Action close = Data ? Data->closeCallback : engine::Action{};
  CloseThen(engine::Action::Forever([close] {
    if (close) close();
  }));
}

void AlertViewLogic::OnClickConfirm() {
  // Confirming leaves closeType at the value of an earlier close.
  const engine::Action confirm = Data ? Data->callback : engine::Action{};
  CloseThen(engine::Action::Forever([confirm] {
    if (confirm) confirm();
  }));
}

void AlertViewLogic::OnClickAD() {
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.IsRewardVideoReady()) {
    // Returns before any closing step, so the player can still close the alert or try again.
    TipViewLogic::ShowNoAdFill();
    return;
  }
  const std::string tag = Data->eventFrom.empty() ? "5" : Data->eventFrom;
  const engine::Action watched = Data->ADCallback;
  sdk.ShowRewardVdeo(tag, engine::Action::Forever([watched] {
                       if (watched) watched();
                     }),
                     {});
  if (closing_) return;
  closeType = 2;
  // One tap can lead to two callbacks: closeCallback after the exit motion and ADCallback once the
  // video was watched. Neither may count on the other having run.
  CloseByButton();
}

void AlertViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  Dispatch(kBanOperation, false);
  if (ShowsCounter()) TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Dispatch(static_cast<int>(UserEventType::CHANGE_SUCCESS_VIEW_STAR), true);
}

void AlertViewLogic::EnterAnimation(engine::Action onComplete) {
  GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void AlertViewLogic::ExitAnimation(engine::Action onComplete) {
  GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

}  // namespace Orv
