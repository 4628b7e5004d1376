#pragma once
// One reward cell of the results screen: the item's icon and "+count", sized by the number of rows of
// the screen's grid. The pizza of the delivery event and the die of the dice board show their base
// share first and count up to the whole when the screen shows its panel; the reward item itself keeps
// its whole count (the screen's list is what other steps read). Its timers end with it.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"

class SuccessViewLogic;

class SettlementElementLogic : public engine::Component {
 public:
  struct PropScale {
    int fontSize;
    float firstRow;
    float otherRows;
  };
  // Indexed by the grid's row count minus 1.
  static constexpr PropScale propScals[3] = {{45, 1.1f, 1.1f}, {40, 1.0f, 0.9f}, {35, 0.85f, 0.75f}};
  static constexpr float kCountUpDelay = 0.4f;
  // How long the count-up's flash under the count plays.
  static constexpr float kFlashSeconds = 0.6f;

  engine::Handle<engine::Image> ElementIcon;
  engine::Handle<engine::Text> ElementLb;
  engine::Handle<engine::Animation> anim;
  engine::Color smallShadowColor{0.35f, 0.2f, 0.1f, 1};

  ItemVO ItemVo;
  engine::Handle<SuccessViewLogic> successViewLogic;
  // The share shown first (count ÷ multiple) and the multiple (1: no count-up); the count-up ends at the
  // whole count, which is what is paid.
  int shownCount = 0;
  int countUpMultiple = 1;

  void UpdateView(const ItemVO& item, SuccessViewLogic* owner);
  static std::string GetFileName(const ItemVO& item);
  void ChangeTextScal(int totalRows, int row);
  // The count-up of a halved pizza or die: 0.4 s later the whole count, the begin2 clip and the effect.
  void PlayCountUp();
  // Icon scale for a sprite of this size in pixels: x = 92 / width * 0.8, y = x / (width / height).
  static engine::Vector3 IconScale(engine::Vector2 spriteSize);

  YELVO_FIELDS(SettlementElementLogic, engine::Component, ElementIcon, ElementLb, anim, smallShadowColor)

 protected:
  void OnDestroy() override;

 private:
  void UpdateIcon();
  void UpdateLb();
};
