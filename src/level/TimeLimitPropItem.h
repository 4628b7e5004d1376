#pragma once
// The count-down badge of a booster button: the remaining life of the booster's first time-limited
// stack ("120h", "2h5min", "1m1s", "59s"), and the button's shake in the stack's last minute. When the
// stack runs out it lets the inventory drop it and raises RefreshTimeLimitedProps with the booster id,
// so that the level screen shows the next stack or hides the badge. Runs each frame while started and
// active; main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "core/IItemVO.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"

class TimeLimitPropItem : public engine::Component {
 public:
  engine::Handle<engine::Text> TimeLab;
  std::optional<ItemVO> ItemData;
  std::optional<IItemVO> ItemConfig;
  std::string timeStr;
  engine::Handle<engine::Animation> animation;
  engine::Handle<engine::Animation> propAnimation;
  int hourLimit = 356400;
  std::string propShakeAnim = "GameUIView_daoju_xianshi_doudong_ani";
  bool canRefresh = false;
  int64_t beginTime = 0;

  void Start() override;
  void Update() override;
  void UpdateTimeLimitedProp(const ItemVO& stack, const IItemVO& row, engine::Animation* buttonAnimation);
  void RefreshTime();
  // The badge text for this many seconds left (at least 1).
  static std::string FormatLeft(int64_t secondsLeft, int hourLimit = 356400);

  YELVO_FIELDS(TimeLimitPropItem, engine::Component, TimeLab, hourLimit, propShakeAnim)
};
