#pragma once
// One ingredient of the recipe details (layout "CookBookFoodItem"): its icon, how many are held of how
// many are needed, the complete mark, the line joining it to the recipe (dashed until complete), the
// question mark of a recipe not owned and the check-mark animation played after a purchase.
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/IListItem.h"

class CookBookDetailsViewLogic;
class IItemVO;

class CookBookFoodItemData {};

class CookBookFoodItemLogic : public engine::Component,
                              public Orv::IListItem<ItemVO, engine::Handle<CookBookDetailsViewLogic>> {
 public:
  static constexpr float kCheckMarkLength = 1.167f;

  engine::Handle<engine::Image> iconBg, foodIcon, progressFullIcon, lineImage;
  engine::Handle<engine::Text> progressNotFullText;
  engine::Handle<engine::GameObject> unknownIcon;
  engine::Handle<engine::skeletal::SkeletonGraphic> TarvoDuiGou;
  const IItemVO* itemConfig = nullptr;

  void Init() override { InitView(); }
  void InitView();
  void UpdateView();
  void SetHintLine(int index);
  void IsShowUnknown(bool active);
  void ShowDuiGou(engine::Action onComplete);
  void PlayMoveAimation(engine::Vector3 endPos, engine::Action callBack);

  YELVO_FIELDS(CookBookFoodItemLogic, engine::Component, iconBg, foodIcon, progressFullIcon, lineImage,
               progressNotFullText, unknownIcon, TarvoDuiGou)

 protected:
  void OnDestroy() override;

 private:
  void SetLine(const char* sprite);
};
