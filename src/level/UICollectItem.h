#pragma once
// One cell of the level's goals panel: the goal's icon and total, the bonus of a challenge item, and
// the flight of copies of its icon onto the board letters that carry the goal.
#include <functional>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wordpuzzle/ElementInfoVo.h"

class GeneralLetter;

class UICollectItem : public engine::Component {
 public:
  static constexpr float kFlyTime = 1.0f;

  engine::Handle<engine::Text> StepCount;  // may be absent
  engine::Handle<engine::Image> ItemSprite;
  engine::Handle<engine::Text> ItemCount;
  std::vector<ElementInfoVo> ItemVoList;
  // Set by Init; the board view calls it with the letters that carry the goal (possibly none).
  std::function<void(const std::vector<GeneralLetter*>&)> FlyCallBack;
  int m_count = 0;

  void Init(const std::vector<ElementInfoVo>& voList, int count, ResLoader* loader);
  void FlyToLetter(const std::vector<GeneralLetter*>& letters);
  // Goals whose cell shows no count: the combo extra word, recipes and the challenge dish.
  static bool HidesCount(int itemId);
  // "+N" for a challenge item (N the bonus of the player's challenge group), "" for other items.
  static std::string StepCountText(int itemId);

  YELVO_FIELDS(UICollectItem, engine::Component, StepCount, ItemSprite, ItemCount)
};
