/*
 * Opens a reward pop-up once the record's extra-word count reaches its target, pays the reward
 * once and closes after the coins have flown. TryOpen passes the tier's reward to the view,
 * OnEnter locks input, and timed steps bring in the box, the reward card and then the buttons. A
 * click or a watched ad ends in Claim, which pays, advances the record and starts the fly-out.
 * IsGetReward keeps these paths from paying twice, while banned_ remembers that the input lock
 * still has to be released. Delayed steps go through After, so OnExit can drop those still
 * waiting.
 */
#include "results/ExtraWordAwardViewLogic.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "home/RewardType.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/UIAnimationExtend.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
constexpr int kBan = static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION);
constexpr int kCoin = static_cast<int>(EItemID::Coin);
// Shared by the dim and the panel in Claim, so that both vanish together.
constexpr float kPanelFadeSeconds = 0.2f;
// Adds the group on first use, so any object can be faded as a whole without preparing it in the
// layout.
engine::CanvasGroup& GroupOf(engine::GameObject& g) {
  auto* group = g.GetComponent<engine::CanvasGroup>();
  return group ? *group : g.AddComponent<engine::CanvasGroup>();
}
// Shown and clickable are separate because ShowButtons first displays a button that cannot be
// pressed yet. An empty handle is ignored.
void SetButton(const engine::Handle<engine::Button>& h, bool shown, bool clickable) {
  if (engine::Button* b = h.Get()) {
    b->gameObject().SetActive(shown);
    b->set_interactable(clickable);
  }
}
}  // namespace

// Reads a row of the form boxes,target,id;num. For example, "2,15,7;40" gives boxes 2, target 15
// and 40 of item 7. Too few fields, an unreadable number, or a target, id or amount of zero or
// less rejects the whole tier.
std::optional<ExtraWordAwardViewLogic::Tier> ExtraWordAwardViewLogic::ValidTier(int rewardNum) {
  const auto fields = engine::Strings::Split(StaticDataManager::GetInstance().GetExtraWordConfig(rewardNum), ',');
  if (fields.size() < 3) return std::nullopt;
  Tier t;
  const auto reward = engine::Strings::Split(fields[2], ';');
  if (!engine::Strings::TryParse(fields[1], t.target) || t.target <= 0 || reward.size() < 2 ||
      !engine::Strings::TryParse(reward[0], t.reward.id) || !engine::Strings::TryParse(reward[1], t.reward.num) ||
      t.reward.id <= 0 || t.reward.num <= 0)
    return std::nullopt;
  // The result is not checked: an unreadable box count does not reject the tier.
  engine::Strings::TryParse(fields[0], t.boxes);
  return t;
}

// Returns true only when the pop-up was requested. Reaching the target is enough: with a target of
// 10, a count of 9 does nothing and 10 opens it.
bool ExtraWordAwardViewLogic::TryOpen(const Orv::GameDataVO& record) {
  if (RobotPassLevelController::IsAutoPassLevel) return false;
  const auto tier = ValidTier(record.extraWordRewardNum);
  // The target comes from the record, as the level progress sets it; a tier that cannot be read
  // never opens the box (its target stays 0 and every word would open it again).
  if (!tier || record.extraWordTargetNum <= 0 || record.extraWordCount < record.extraWordTargetNum) return false;
  auto data = std::make_shared<ExtraWordAwardViewData>();
  data->rewardList = {tier->reward};
  Orv::ViewManager::Instance().ShowView<ExtraWordAwardViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  return true;
}

void ExtraWordAwardViewLogic::OnEnter() {
  Data = GetViewData<ExtraWordAwardViewData>();
  // The later steps use Data without a null check, so a view opened without data gets an empty
  // reward list.
  if (!Data) Data = std::make_shared<ExtraWordAwardViewData>();
  IsGetReward = false;
  RewardCoinNum = 0;
  if (engine::Button* b = claimBlueButton.Get()) b->onClick.AddListener(engine::Bind(this, &ExtraWordAwardViewLogic::OnClickClaim));
  if (engine::Button* b = claimGreenButton.Get()) b->onClick.AddListener(engine::Bind(this, &ExtraWordAwardViewLogic::OnClickDouble));
  if (engine::Button* b = doubleButton.Get()) b->onClick.AddListener(engine::Bind(this, &ExtraWordAwardViewLogic::OnLookAd));
  SetButton(claimBlueButton, false, false);
  SetButton(doubleButton, false, false);
  // Set together with the lock event, so that LiftBan knows there is a lock to release.
  banned_ = true;
  Orv::EventManager::Instance().DispatchEvent(kBan, true);
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN}), false);
  After(0.2f, "ExtraWordAward.Init", [this] {
    for (const ItemVO& item : Data->rewardList)
      if (item.id == kCoin) {
        if (engine::Text* t = awardText.Get()) t->text = "x" + std::to_string(item.num);
        break;
      }
    PlayEnterAnim();
  });
}

void ExtraWordAwardViewLogic::PlayEnterAnim() {
  engine::GameObject* box = boxNode.Get();
  if (box) {
    // Fallback start, in the parent's local space, for when the star object is not in the scene.
    engine::Vector3 start{-258, -544, 0};
    if (engine::GameObject* star = engine::GameObject::FindGlobal("XingXing")) {
      // The star may sit under another parent, so its world position is converted to the box's
      // parent space before the offset is added. A star at local (100, 200) starts the box at
      // (152, 253).
      engine::Vector3 p = box->transform().parent() ? box->transform().parent()->InverseTransformPoint(star->transform().position())
                                                    : star->transform().position();
      start = {p.x + 52, p.y + 53, 0};
    }
    box->transform().set_localPosition(start);
    box->SetActive(true);
  }
  if (engine::Animation* a = BoxOpenAnim.Get()) a->Play("TaskView_openbox_node_2_ani");
  Orv::AudioManager::Instance().PlayEffect("sound_level_settlement");
  if (box && TargetPos.Get()) {
    // Read only after the box was moved to its start; earlier, the path would begin at the layout
    // position.
    const engine::Vector3 from = box->transform().position();
    const engine::Vector3 to = TargetPos->transform().position();
    // The control point lies a tenth of the way across but at twice the vertical distance. From
    // (0, 0) to (100, 50) it is (10, 100), so the box moves mostly vertically at first and then
    // swings sideways.
    const engine::Vector3 control{from.x + 0.1f * (to.x - from.x), from.y + 2 * (to.y - from.y), 0};
    engine::tween::DOPath(box->transform(), Orv::UIAnimationExtend::GetBeizerList(from, control, to, 11, true), 0.7f)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLink(box);
  }
  // The delay equals the flight time, so the card grows as the box lands. The timer also runs when
  // there was no flight, so the buttons still appear.
  After(0.7f, "ExtraWordAward.Landed", [this] {
    engine::GameObject* c = awardContent.Get();
    if (!c) return ShowButtons();
    c->transform().set_localScale({0, 0, 0});
    c->SetActive(true);
    namespace tw = engine::tween;
    // The card overshoots to height 135 and scale 1.2 in 0.6 s, then settles at 85 and 1.0 in 0.2
    // s. The buttons therefore start to show 1.5 s after PlayEnterAnim began.
    tw::Sequence& s = tw::NewSequence();
    s.Append(tw::DOLocalMove(c->transform(), {0, 135, 0}, 0.6f).SetEase(tw::Ease::InOutSine))
        .Join(tw::DOScale(c->transform(), 1.2f, 0.6f).SetEase(tw::Ease::InOutSine))
        .Append(tw::DOLocalMove(c->transform(), {0, 85, 0}, 0.2f).SetEase(tw::Ease::InOutSine))
        .Join(tw::DOScale(c->transform(), 1.0f, 0.2f).SetEase(tw::Ease::InOutSine));
    s.SetLink(c).OnComplete(engine::Action::Owned(this, "ExtraWordAward.Revealed", [this] { ShowButtons(); }));
  });
  // Counted from the start of PlayEnterAnim, so the light and text come 0.1 s after the card
  // begins to grow.
  After(0.8f, "ExtraWordAward.Reveal", [this] {
    if (engine::Animation* a = LightAnim.Get()) {
      a->gameObject().SetActive(true);
      a->Play("CookBookItem_BGL_ani");
    }
    if (engine::Animation* a = TextReward.Get()) {
      a->gameObject().SetActive(true);
      a->Play(RewardBeginClip);
      const engine::AnimationClip* begin = a->GetClip(RewardBeginClip);
      // The idle clip follows when the begin clip ends, or without delay if that clip is missing.
      // After a claim it must not start, as it would replace the closing clip on the same
      // animation.
      After(begin ? begin->length : 0, "ExtraWordAward.RewardIdle", [this] {
        if (engine::Animation* t = TextReward.Get(); t && !IsGetReward) t->Play(RewardIdleClip);
      });
    }
    if (engine::GameObject* fx = EffectBig.Get()) {
      fx->SetActive(true);
      if (auto* particles = fx->GetComponent<Orv::ParticlePlayHelper>()) particles->PlayEffect(fx->transform());
    }
  });
}

// Fades in the blue and double buttons and makes each clickable only once its fade has finished.
// Does nothing if the reward was already claimed.
void ExtraWordAwardViewLogic::ShowButtons() {
  if (IsGetReward) return;
  for (const engine::Handle<engine::Button>* h : {&claimBlueButton, &doubleButton}) {
    engine::Button* b = h->Get();
    if (!b) continue;
    SetButton(*h, true, false);
    engine::CanvasGroup& group = GroupOf(b->gameObject());
    group.alpha = 0;
    const bool pulse = h == &doubleButton;
    // The callback runs later, when the button may be destroyed, so it holds a handle and checks
    // it again.
    const engine::Handle<engine::Button> button(b);
    engine::tween::DOFade(group, 1, 0.3f)
        .SetLink(&b->gameObject())
        .OnComplete(engine::Action::Owned(this, "ExtraWordAward.ButtonShown", [this, button, pulse] {
          engine::Button* shown = button.Get();
          if (!shown || IsGetReward) return;
          shown->set_interactable(true);
          if (pulse)
            engine::tween::DOScale(shown->transform(), 1.05f, 0.6f)
                .SetEase(engine::tween::Ease::Flash)
                .SetLoops(-1, engine::tween::LoopType::Yoyo)
                .SetLink(&shown->gameObject());
        }));
  }
}

void ExtraWordAwardViewLogic::OnClickClaim() { Claim(false); }
void ExtraWordAwardViewLogic::OnClickDouble() { Claim(true); }

// The single place where the reward is paid, reached from both claim buttons and from the ad
// callback. The flag is set before anything is paid, so a second call returns at once. Doubled, a
// reward of 20 pays 40.
void ExtraWordAwardViewLogic::Claim(bool doubled) {
  if (IsGetReward) return;
  IsGetReward = true;
  ObjectManager& models = ObjectManager::GetInstance();
  for (const ItemVO& item : Data->rewardList) {
    const int amount = doubled ? item.num * 2 : item.num;
    models.itemDataModel->ChangeItemNum(item.id, amount, EItemChgReason::None, false);
    models.itemDataModel->GetItem(item.id, amount, doubled ? EItemChgReason::WatchAD : EItemChgReason::None,
                                  InfoReportSource::ExtraBox);
    // Kept for the fly-out half a second later; it stays 0 when the reward holds no coins.
    if (item.id == kCoin) RewardCoinNum = amount;
  }
  // Without a reward the box does not move on: nothing was paid for it.
  if (!Data->rewardList.empty()) {
    models.gameDataModel->AddExtraWordRewardCount();
    models.gameDataModel->ResetExtraWordCount();
    models.gameDataModel->SetExtraWordTargetNum();
  }
  // Sent after the payment and the record's update, so that listeners reading the models find the
  // new state.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_EXTRAWORD_INFO);
  if (engine::Animation* a = LightAnim.Get()) a->gameObject().SetActive(false);
  if (engine::Animation* a = TextReward.Get()) {
    a->Stop();
    a->Play(RewardOverClip);
  }
  for (const engine::Handle<engine::Button>* h : {&claimBlueButton, &claimGreenButton, &doubleButton})
    if (engine::Button* b = h->Get()) {
      b->set_interactable(false);
      // Takes as long as the wait before the fly-out, so the buttons are gone when the coins
      // leave.
      engine::tween::DOFade(GroupOf(b->gameObject()), 0, 0.5f).SetLink(&b->gameObject());
    }
  After(0.5f, "ExtraWordAward.FlyOut", [this] {
    engine::Transform* from = awardContent.Get() ? &awardContent->transform() : nullptr;
    // The reward view may call back after this view is gone, so the callback holds a handle
    // instead of the view itself.
    const engine::Handle<ExtraWordAwardViewLogic> self(this);
    ObjectManager::GetInstance().itemDataModel->OpenRewardView(
        ItemVO(kCoin, RewardCoinNum),
        [self] {
          if (ExtraWordAwardViewLogic* v = self.Get()) v->CloseViewAin();
        },
        from, nullptr, RewardType::SingleCoin);
    // The panel leaves with its reward and its dim as one; hiding the reward alone would leave an
    // empty sheet with the box in it for as long as the coins fly.
    engine::Image* panel = ContentBg.Get();
    // Without a panel there is no fade to wait for, so input is released at once.
    if (!panel) return PanelGone();
    if (engine::Image* bg = GrayBg.Get())
      engine::tween::DOFade(GroupOf(bg->gameObject()), 0, kPanelFadeSeconds).SetLink(&bg->gameObject());
    engine::tween::DOFade(GroupOf(panel->gameObject()), 0, kPanelFadeSeconds)
        .SetLink(&panel->gameObject())
        .OnComplete(engine::Action::Owned(this, "ExtraWordAward.PanelGone", [this] { PanelGone(); }));
  });
}

// Runs when the panel has faded out, while the view itself stays open until the reward view calls
// back. Raycasts are switched off explicitly because a group at alpha 0 still catches touches.
void ExtraWordAwardViewLogic::PanelGone() {
  if (engine::GameObject* c = awardContent.Get()) c->SetActive(false);
  // Nothing of the pop-up is left on screen but the coins on their way to the counter: the board
  // takes the player's next swipe and taps from here, not only once the coins have landed.
  for (engine::Image* shown : {GrayBg.Get(), ContentBg.Get()})
    if (shown) GroupOf(shown->gameObject()).blocksRaycasts = false;
  LiftBan();
}

// Called from PanelGone and again from OnExit, which covers a view closed before any claim. The
// flag makes the release event go out once for each lock.
void ExtraWordAwardViewLogic::LiftBan() {
  if (!banned_) return;
  banned_ = false;
  Orv::EventManager::Instance().DispatchEvent(kBan, false);
}

void ExtraWordAwardViewLogic::OnLookAd() {
  if (IsGetReward) return;
  SDKManager& sdk = SDKManager::Instance();
  // Without an ad the player gets a tip and the buttons stay as they were, so the plain claim is
  // still possible.
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    return;
  }
  // The doubled reward is paid only from this callback. If the player has meanwhile used the plain
  // claim, IsGetReward makes this Claim pay nothing.
  sdk.ShowRewardVdeo("3", engine::Action::Owned(this, "ExtraWordAward.Watched", [this] {
                       if (!Data->rewardList.empty())
                         if (engine::Text* t = awardText.Get()) t->text = "x" + std::to_string(Data->rewardList[0].num * 2);
                       Claim(true);
                     }),
                     {});
  // Hidden once the ad was requested, so that a second one cannot be started from the same pop-up.
  SetButton(doubleButton, false, false);
}

void ExtraWordAwardViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = claimText1.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Claim_sign);
  if (engine::Text* t = claimText2.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Claim_sign);
  if (engine::Text* t = doubleText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Spin_Doublereward);
}

// Calls done on both paths: after the fade, or immediately when there is no dim, so the caller
// waiting for the animation is not left hanging.
void ExtraWordAwardViewLogic::Fade(float to, float seconds, engine::Action done) {
  engine::Image* bg = GrayBg.Get();
  if (!bg) {
    if (done) done();
    return;
  }
  engine::tween::DOFade(GroupOf(bg->gameObject()), to, seconds)
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete(engine::Action::Forever([done] {
        if (done) done();
      }));
}

void ExtraWordAwardViewLogic::EnterAnimation(engine::Action onComplete) {
  // Starts the dim fully transparent; otherwise a dim already at alpha 1 would show no fade.
  if (engine::Image* bg = GrayBg.Get()) GroupOf(bg->gameObject()).alpha = 0;
  Fade(1, 0.2f, std::move(onComplete));
}

void ExtraWordAwardViewLogic::ExitAnimation(engine::Action onComplete) { Fade(0, 0.2f, std::move(onComplete)); }

// Undoes what OnEnter set up, whether or not a reward was claimed. The listeners must be bound to
// the same methods as there to be found and removed.
void ExtraWordAwardViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  // The object goes at the end of the frame: a click reaching the buttons before then claims nothing.
  if (engine::Button* b = claimBlueButton.Get()) b->onClick.RemoveListener(engine::Bind(this, &ExtraWordAwardViewLogic::OnClickClaim));
  if (engine::Button* b = claimGreenButton.Get()) b->onClick.RemoveListener(engine::Bind(this, &ExtraWordAwardViewLogic::OnClickDouble));
  if (engine::Button* b = doubleButton.Get()) b->onClick.RemoveListener(engine::Bind(this, &ExtraWordAwardViewLogic::OnLookAd));
  LiftBan();
  TopUIViewLogic::PopSub(&gameObject());
  ClearUp();
  // Drops the steps still waiting in After, which would otherwise run on a closed view.
  Orv::TimeManager::Instance().ClearSchedule(this);
}

// Called after the listeners are removed, because the double button is among the objects destroyed
// here.
void ExtraWordAwardViewLogic::ClearUp() {
  engine::Destroy(awardIcon.Get());
  engine::Destroy(awardText.Get());
  engine::Destroy(doubleButton.Get());
}

// Runs fn once after the delay. The schedule is registered under this view, which is what lets
// OnExit clear it, and each step passes its own key.
void ExtraWordAwardViewLogic::After(float seconds, const char* key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [fn = std::move(fn)](float) { fn(); }),
                                        seconds, 1, -1);
}
