/*
 * Flies reward objects along a curve to a counter or a given end object, then closes the view.
 * Opening either has its end object already or asks for targets by event, and both ways lead to
 * PlayCollectCoinAnim, which fixes the target and the final count, fills a queue and launches the
 * first object. Each launch starts one flight and a timer that pulls the next object from the
 * queue. coinIndex numbers the launches and returns as the landing index, which tells the first
 * and last landings apart. played_ and exited_ keep the start and the close from running twice.
 */
#include "home/CommonRewardViewLogic.h"

#include <algorithm>
#include <string>

#include "core/CallTrace.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "home/FlyTargetAnswer.h"
#include "home/TopUIViewLogic.h"
#include "player/ItemDataModel.h"
#include "ui/AudioManager.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/UIAnimationExtend.h"

namespace tw = engine::tween;
using engine::NumberFormat;

// The group number is the first of three neighbouring entries in the answer: the icon's group, the
// counter text and the top bar view. Gems therefore use entries 3, 4 and 5. Energy shares the
// coin's group, icon and item but keeps its own kind, so OnArrive leaves the coin counter alone
// for it.
CommonRewardViewLogic::KindInfo CommonRewardViewLogic::KindOf(RewardType type) {
  switch (type) {
    case RewardType::SingMoney:
    case RewardType::HeapMoney: return {Kind::Gem, 3, "MoneyIcon", 1004};
    case RewardType::Prosperity: return {Kind::Prosperity, 6, "MoneyIcon", 1011};
    case RewardType::Energy: return {Kind::Energy, 0, "GoldIcon", 1001};
    case RewardType::SingleStar: return {Kind::Star, 9, "StarIcon", 1002};
    default: return {Kind::Coin, 0, "GoldIcon", 1001};
  }
}

// Types 1 to 7 fly as one object whatever the amount. The others fly one object per unit up to
// ten: 4 gives 4, 25 gives 10. Zero or less passes through, and the caller then closes the view.
int CommonRewardViewLogic::ShowNum(RewardType type, int count) {
  const int t = static_cast<int>(type);
  if (t >= 1 && t <= 7) return 1;
  return std::min(count, 10);
}

// Three successive launches get different bends, so a stream of coins fans out instead of
// following one line. From (0, 0) to (4, 2) the clockwise control points are (1, 1.5), (3, 0.5)
// and (2.4, 1.6), then they repeat. When the target is less than 0.5 to the right, or anywhere to
// the left, x takes a fixed offset, as a fraction of so small a distance would hardly bend the
// curve.
engine::Vector3 CommonRewardViewLogic::ControlPoint(engine::Vector3 object, engine::Vector3 target, int launch,
                                                    bool clockwise) {
  if (!clockwise) {
    const float d = 50 / Orv::Display::PixelsPerUnit;
    return {object.x + d, object.y + d, 0};
  }
  const float dx = target.x - object.x;
  float x = object.x, f = 0;
  switch (launch % 3) {
    case 0:
      x = dx < 0.5f ? object.x - 0.6f : object.x + 0.25f * dx;
      f = 0.75f;
      break;
    case 1:
      x = dx < 0.5f ? object.x : object.x + 0.75f * dx;
      f = 0.25f;
      break;
    default:
      x = dx < 0.5f ? object.x + 0.6f : object.x + 0.6f * dx;
      f = 0.8f;
      break;
  }
  return {x, object.y + (target.y - object.y) * f, 0};
}

void CommonRewardViewLogic::OnEnter() {
  data = GetViewData<CommonRewardViewData>();
  if (!data) data = std::make_shared<CommonRewardViewData>();
  Orv::CallTrace::Record("CommonRewardViewLogic.OnEnter(" + NumberFormat::ToString(data->rewardVo.id) + "," +
                         NumberFormat::ToString(data->rewardVo.num) + "," +
                         NumberFormat::ToString(static_cast<int>(data->rewardType)) + ")");
  // Without a reward nothing is launched, but the view still closes through the routine one frame
  // later, so the opener's callback runs.
  if (data->rewardVo.id == 0) {
    StartRoutine(CloseIfUnanswered());
    return;
  }
  if (data->endTrans.Get()) {
    PlayCollectCoinAnim({});
    return;
  }
  const engine::Handle<CommonRewardViewLogic> self(this);
  DispatchEvent(UserEventType::SETTLEMENT_COIN_COLLECT_ANIM, engine::Action::Owned(this, "CommonRewardView.Targets", [self] {
                  if (CommonRewardViewLogic* v = self.Get()) v->PlayCollectCoinAnim(FlyTargetAnswer::Current());
                }));
  // An answer may arrive while the event is being dispatched, and played_ is then already set. The
  // routine covers the case of no answer or one that PlayCollectCoinAnim turned down.
  if (!played_) StartRoutine(CloseIfUnanswered());
}

engine::Routine CommonRewardViewLogic::CloseIfUnanswered() {
  co_await engine::NextFrame{};
  if (!played_) ExitView();
}

// The opener's own object wins over the list. A list that is too short gives null, which leaves
// the queue empty and closes the view.
const engine::GameObject* CommonRewardViewLogic::GetGoldPrefab(RewardType type) const {
  if (data && data->instantiateGameObj.Get()) return data->instantiateGameObj.Get();
  size_t index = 1;
  const int t = static_cast<int>(type);
  if (type == RewardType::SingleCoin || t > 7) index = 0;
  else if (type == RewardType::Prosperity) index = 2;
  else if (type == RewardType::Energy) index = 3;
  return index < GoldPrefabList.size() ? GoldPrefabList[index].Get() : nullptr;
}

// Runs once: a second answer, or one that comes after closing, is ignored. A rejected answer
// returns before played_ is set, so a later one can still start the play.
void CommonRewardViewLogic::PlayCollectCoinAnim(const std::vector<engine::GameObject*>& objects) {
  if (played_ || exited_) return;
  const RewardType type = data->rewardType;
  const KindInfo info = KindOf(type);
  if (engine::Transform* end = data->endTrans.Get()) {
    moveTarget = end;
  } else {
    if (objects.size() < static_cast<size_t>(info.group + 3) || !objects[info.group]) return;  // not an answer
    engine::GameObject* group = objects[info.group];
    // Without the named icon the flight goes to the group object itself.
    engine::GameObject* icon = group->FindDeep(info.icon);
    moveTarget = &(icon ? icon : group)->transform();
    if (engine::GameObject* t = objects[info.group + 1]) coinText = t->GetComponent<engine::Text>();
    if (engine::GameObject* t = objects[info.group + 2]) topUIView = t->GetComponent<TopUIViewLogic>();
  }
  played_ = true;
  kind = info.kind;
  // The count the flight lands on is the bar's own, so it never shows what the bar leaves out.
  coinNum = TopUIViewLogic::ShownCount(info.item);
  showNum = ShowNum(type, data->rewardVo.num);
  if (showNum < 1) {
    ExitView();
    return;
  }
  // Exact zero on all three axes means that no start was given, so a flight from the world origin
  // can't be requested this way.
  const bool zero = data->posStar.x == 0 && data->posStar.y == 0 && data->posStar.z == 0;
  engine::Vector3 start = data->posStar;
  if (zero) start = InitialPosition.Get() ? InitialPosition->position() : transform().position();
  const engine::GameObject* prefab = GetGoldPrefab(type);
  const bool own = !data->instantiateGameObj.Get();
  for (int i = 0; i < showNum && prefab; ++i) {
    engine::GameObject& obj = engine::Instantiate(*prefab, &transform());
    obj.transform().set_localPosition(engine::Vector3::zero());
    obj.transform().set_localScale(engine::Vector3::one());
    // Copies of the list's prefabs are labelled and stay hidden until Launch shows them. Copies of
    // the opener's object keep its own look and are not hidden while they wait.
    if (own) {
      LabelObject(obj);
      obj.SetActive(false);
    }
    obj.transform().set_position(start);
    queue_.emplace_back(&obj);
  }
  coinIndex = 0;
  if (queue_.empty()) {
    ExitView();
    return;
  }
  engine::GameObject* first = queue_.front().Get();
  queue_.pop_front();
  if (first) Launch(*first);
}

void CommonRewardViewLogic::LabelObject(engine::GameObject& obj) const {
  const RewardType type = data->rewardType;
  if (type == RewardType::SingleCoin) return;
  const std::string count = "x" + NumberFormat::ToString(data->rewardVo.num);
  auto text = [&](const char* path) -> engine::Text* {
    engine::Transform* t = obj.transform().Find(path);
    return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
  };
  auto setIcon = [&](const char* sprite) {
    engine::Transform* t = obj.transform().Find("awardContent/awardIcon");
    engine::Image* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    if (const engine::Sprite* s = const_cast<CommonRewardViewLogic*>(this)->Load<engine::Sprite>(sprite)) image->sprite = *s;
    image->SetNativeSize();
  };
  if (type == RewardType::Prosperity || type == RewardType::Energy) {
    if (engine::Text* single = text("awardContent/singleText")) single->text = count;
    return;
  }
  if (type == RewardType::SingCoin2) setIcon("common_gold_big_new");
  if (type == RewardType::SingMoney) setIcon("ui_commo_big_diamond");
  if (type == RewardType::HeapMoney) setIcon("ui_common_BigGemMore");
  if (type == RewardType::SingleStar) setIcon("bigShell");
  // Doubling picks which label is visible. Both would show the same amount, since rewardVo.num is
  // not multiplied here.
  const bool doubled = !data->paramsArgs.empty() && data->paramsArgs[0].AsInt() == 2;
  engine::Text* single = text("awardContent/singleText");
  engine::Text* twice = text("awardContent/doubleText");
  if (single) single->gameObject().SetActive(!doubled);
  if (twice) twice->gameObject().SetActive(doubled);
  if (engine::Text* shown = doubled ? twice : single) shown->text = count;
  // A picture at its native size may reach lower than the template's; the amount then steps down under it.
  engine::Transform* icon = obj.transform().Find("awardContent/awardIcon");
  const auto* iconRect = icon ? dynamic_cast<const engine::RectTransform*>(icon) : nullptr;
  if (!iconRect) return;
  // The foot is the picture's lower edge, measured from its anchor. At y 0, with height 120 and
  // pivot 0.5, it is -60. A label 40 high with pivot 0.5 may then sit no higher than -80: one at
  // -50 moves down to -80, one at -90 stays.
  const float foot = iconRect->anchoredPosition().y - iconRect->sizeDelta().y * iconRect->pivot().y;
  for (engine::Text* label : {single, twice}) {
    auto* rect = label ? dynamic_cast<engine::RectTransform*>(&label->transform()) : nullptr;
    if (!rect) continue;
    engine::Vector2 at = rect->anchoredPosition();
    at.y = std::min(at.y, foot - rect->sizeDelta().y * (1 - rect->pivot().y));
    rect->set_anchoredPosition(at);
  }
}

// coinIndex must still be this object's number here: it selects the curve and is handed to
// OnArrive on landing. The timer below raises it just before the next launch.
void CommonRewardViewLogic::Launch(engine::GameObject& obj) {
  obj.SetActive(true);
  engine::Transform* target = moveTarget.Get();
  const engine::Vector3 from = obj.transform().position();
  const engine::Vector3 to = target ? target->position() : from;
  const engine::Vector3 control = ControlPoint(from, to, coinIndex, data->isClockwise);
  const std::vector<engine::Vector3> path = Orv::UIAnimationExtend::GetBeizerList(from, control, to, 11, true);
  const engine::Handle<CommonRewardViewLogic> self(this);
  Orv::UIAnimationExtend::DoLocalMovePathAnim(
      obj.transform(), path, 0.9f, 0,
      engine::Callback<void(int)>::Forever([self](int i) {
        if (CommonRewardViewLogic* v = self.Get()) v->OnArrive(i);
      }),
      coinIndex, tw::Ease::InOutSine, true);
  if (engine::Transform* content = obj.transform().Find("awardContent")) {
    const int t = static_cast<int>(data->rewardType);
    if (t == 1 || t == 2 || t == 3 || t == 4 || t == 7) {
      float s = 1;
      if (data->paramsArgs.size() > 1) {
        // The optional scale sets the object's size and also the size its content shrinks to: with
        // 0.5 the object is scaled to 0.5 and the content ends at 0.2.
        s = data->paramsArgs[1].AsFloat(1);
        obj.transform().set_localScale({s, s, 0});
      }
      tw::DOScale(*content, 0.4f * s, 0.9f).SetEase(tw::Ease::InOutSine);
    } else if (data->rewardType == RewardType::Prosperity) {
      tw::Sequence& seq = tw::NewSequence();
      seq.Append(tw::DOScale(*content, 1.2f, 0.1f)).AppendInterval(0.8f).Append(tw::DOScale(*content, 0.0f, 0.2f));
      seq.SetLink(&content->gameObject());
    } else if (data->rewardType == RewardType::Energy) {
      tw::Sequence& seq = tw::NewSequence();
      seq.Append(tw::DOScale(*content, 0.1f, 1)).AppendInterval(0.8f);
      seq.SetLink(&content->gameObject());
    }
  }
  const int launch = coinIndex;
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, ("CommonRewardView.Next" + std::to_string(launch)).c_str(), [self](float) {
        CommonRewardViewLogic* v = self.Get();
        if (!v) return;
        // The sound belongs to the object launched before this step, as coinIndex is not raised
        // yet. Every third launch plays it, so ten coins give four sounds, at 0, 3, 6 and 9.
        if (v->coinIndex % 3 == 0)
          Orv::AudioManager::Instance().PlayEffect(v->kind == Kind::Coin ? "sound_coins_fly" : "sound_feiwu");
        ++v->coinIndex;
        // Objects that have gone while waiting are skipped. After the last launch the timer fires
        // once more and finds the queue empty.
        while (!v->queue_.empty()) {
          engine::GameObject* next = v->queue_.front().Get();
          v->queue_.pop_front();
          if (next) {
            v->Launch(*next);
            break;
          }
        }
      }),
      0.13f, 1, -1);
}

// A single object is both first and last, so both blocks run for index 0. With an end object from
// the opener there is no top bar view or counter text, and those updates drop out.
void CommonRewardViewLogic::OnArrive(int index) {
  engine::Transform* target = moveTarget.Get();
  if (index == 0) {
    if (TopUIViewLogic* top = topUIView.Get()) {
      // coinNum already includes the reward, so the roll starts below it: a count of 1250 after a
      // reward of 200 rolls from 1050.
      const int from = coinNum - data->rewardVo.num;
      if (kind == Kind::Coin) top->PlayCoinAddedAnim(from, coinNum, 1);
      if (kind == Kind::Gem) top->PlayMoneyAddedAnim(from, coinNum, 1, 0);
    }
    if (engine::GameObject* fx = GoldFollowPrefab.Get(); fx && target) {
      fx->transform().set_position(target->position());
      fx->SetActive(true);
      if (auto* helper = fx->GetComponent<Orv::ParticlePlayHelper>()) helper->PlayEffect(fx->transform());
    }
  }
  if (index >= showNum - 1) {
    if (engine::Text* t = coinText.Get()) {
      if (kind == Kind::Coin) t->text = ItemVO::GetItemFormat(coinNum);
      if (kind == Kind::Gem) t->text = NumberFormat::ToString(coinNum);
    }
    if (kind == Kind::Energy) DispatchEvent(UserEventType::ITEM_UPDATE, 1012);
    if (kind == Kind::Star) DispatchEvent(UserEventType::ITEM_UPDATE, 1002);
    const engine::Handle<CommonRewardViewLogic> self(this);
    Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "CommonRewardView.Exit", [self](float) {
                                            if (CommonRewardViewLogic* v = self.Get()) v->ExitView();
                                          }),
                                          0.5f, 1, -1);
  }
  // The exit is scheduled above this check, so a target that has disappeared does not keep the
  // view open.
  if (!target) return;
  if (kind == Kind::Prosperity) {
    Orv::AudioManager::Instance().PlayEffect("sound_xiangqian");
    return;
  }
  // The dip and return take about 0.134 seconds, close to the 0.13 between launches, so each coin
  // gets its own beat on the target. It ends at scale 1 whatever the target's scale was before.
  tw::Sequence& pulse = tw::NewSequence();
  pulse.Append(tw::DOScale(*target, 0.9f, 0.067f).SetEase(tw::Ease::InOutSine))
      .Append(tw::DOScale(*target, 1.0f, 0.067f).SetEase(tw::Ease::InOutSine));
  pulse.SetLink(&target->gameObject());
  Orv::AudioManager::Instance().PlayEffect(kind == Kind::Coin ? "sound_coins_get" : "sound_xiangqian");
}

void CommonRewardViewLogic::ExitView() {
  if (exited_) return;
  exited_ = true;
  if (engine::GameObject* fx = GoldFollowPrefab.Get()) fx->SetActive(false);
  // The local pointer keeps the callback alive through CloseView, whatever happens to the view's
  // own reference. The callback comes last, and no member is touched after it.
  const std::shared_ptr<CommonRewardViewData> keep = data;
  CloseView();
  if (keep && keep->callBack) keep->callBack();
}
