#pragma once
// One reward cell of the reward chest: the icon and count of one record. The record is the chest's own
// entry, so a doubling of its count shows here too. The sprite's name is kept so that the flight,
// which outlives the chest, can load the picture again through its own loader.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/ItemRewardVO.h"

class TaskView_openbox_nodeLogic;

class AwardItemLogic : public engine::Component {
 public:
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> Text;  // may be absent
  std::shared_ptr<ItemVO> ItemVo;
  std::string spriteName;
  bool isItemRewardVO = false;

  // Binds the cell to its record once, right after the chest made it; a null parent loads no sprite.
  void InitView(std::shared_ptr<ItemVO> data, TaskView_openbox_nodeLogic* parent, bool isNewData);
  static std::string GetItemFileName(const ItemRewardVO& item);
  static std::string GetFileName(const ItemVO& item);
  void SetSprite(const engine::Sprite& sprite);
  // The "x<count>" text, rewritten after a doubling.
  void UpdateNum();
  // A typed entry of an extended chest: a skin, never counted or doubled.
  bool IsTyped() const;

  YELVO_FIELDS(AwardItemLogic, engine::Component, Icon, Text)
};
