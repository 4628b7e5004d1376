/*
 * Counts down one time-limited stack and shows the rest as text. UpdateTimeLimitedProp stores the
 * stack and its row and arms canRefresh, after which Update calls RefreshTime each frame until
 * expiry clears all three.
 */
#include "level/TimeLimitPropItem.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/text/NumberFormat.h"
#include "player/ItemDataModel.h"

namespace {
std::string N(int64_t v) { return engine::NumberFormat::ToString(v); }
}  // namespace

// Tests the largest unit first. With the default limit of 99 hours, 432000 gives "120h", 7500
// gives "2h5min" and 3600 gives "60m0s".
std::string TimeLimitPropItem::FormatLeft(int64_t r, int limit) {
  if (r >= limit) return N(r / 3600) + "h";
  if (r >= 3601) {
    const int64_t h = r / 3600;
    const int64_t m = r / 60 - 60 * h;
    // Seconds appear only when the minutes are zero: 7205 gives "2h5s".
    return m != 0 ? N(h) + "h" + N(m) + "min" : N(h) + "h" + N(r % 60) + "s";
  }
  if (r >= 61) return N(r / 60) + "m" + N(r % 60) + "s";
  return r == 60 ? "60s" : N(r) + "s";
}

void TimeLimitPropItem::Start() { animation = engine::Handle<engine::Animation>(gameObject().GetComponent<engine::Animation>()); }

void TimeLimitPropItem::Update() {
  if (ItemData && ItemConfig && canRefresh) RefreshTime();
}

void TimeLimitPropItem::UpdateTimeLimitedProp(const ItemVO& stack, const IItemVO& row, engine::Animation* buttonAnimation) {
  beginTime = Orv::TimeManager::GetTimeStamp(true);
  propAnimation = engine::Handle<engine::Animation>(buttonAnimation);
  ItemData = stack;
  ItemConfig = row;
  canRefresh = true;
  RefreshTime();
}

void TimeLimitPropItem::RefreshTime() {
  if (!ItemData || !ItemConfig) return;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  const int64_t elapsed = now - ItemData->startTime;
  // lifetime is in hours, startTime in seconds; widening first keeps the product in 64 bits.
  const int64_t life = static_cast<int64_t>(ItemConfig->lifetime) * 3600;
  if (elapsed >= life) {
    canRefresh = false;
    if (auto& items = ObjectManager::GetInstance().itemDataModel) items->CheckLimitItem();
    // Copied out before the row is reset. The event goes last, so a listener that supplies the
    // next stack does not have it wiped here.
    const int booster = ItemConfig->relatedID;
    ItemData.reset();
    ItemConfig.reset();
    Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::RefreshTimeLimitedProps, booster);
    return;
  }
  const int64_t r = life - elapsed;
  engine::Animation* anim = propAnimation.Get();
  // Above an hour, a shake left looping by an earlier stack is set to finish its cycle. In the
  // last minute the Once test starts the loop a single time; from 61 to 3600 seconds nothing
  // changes.
  if (r >= 3601) {
    if (anim && anim->isPlaying() && (r >= hourLimit || anim->wrapMode == engine::WrapMode::Loop))
      anim->wrapMode = engine::WrapMode::Once;
  } else if (r <= 60 && anim && !anim->isPlaying() && anim->wrapMode == engine::WrapMode::Once) {
    anim->Play(propShakeAnim, engine::PlayMode::StopAll);
    anim->wrapMode = engine::WrapMode::Loop;
  }
  timeStr = FormatLeft(r, hourLimit);
  if (engine::Text* lab = TimeLab.Get(); lab && lab->text != timeStr) lab->text = timeStr;
}
