#pragma once
// A reward drawn inside a track of a pass level cell: an item icon with its count, or a skin or character
// picture with its name. Made under its track by CreateAwardItem through the level cell's view loader.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "activities/AMoreRewardData.h"

namespace Orv {
class BaseViewLogic;
}

class ProsperityAwardItemLogic : public engine::Component {
 public:
  // A skin's small picture shrinks to fit this many units on its larger side.
  static constexpr float kSpecialMaxSide = 127;

  engine::Handle<engine::GameObject> ItemRewardNode, SpecialRewardNode, ProsNumsNode;
  engine::Handle<engine::Text> ProsNumsText;
  engine::Handle<engine::Image> ItemIcon;
  engine::Handle<engine::Text> ItemText;
  engine::Handle<engine::GameObject> CellNode;
  engine::Handle<engine::Image> SpecialIconBg, SpecialIcon;
  // A character's face, laid over the round backdrop the special picture shows for a character reward.
  engine::Handle<engine::Image> SpecialPortrait;
  engine::Handle<engine::Text> SpecialText;
  engine::Handle<engine::GameObject> SpecialBgLight, LevelRewardEffect, EffectTuoweiPros;
  engine::Handle<engine::Text> AddProsNumsText;

  std::optional<ItemVO> ItemVo;
  std::string spriteName;
  std::optional<AMoreRewardData> SpecialData;
  bool cosplayUseBigImage = false;

  // None without a parent view or when the layout does not load through its loader.
  static ProsperityAwardItemLogic* CreateAwardItem(const std::optional<ItemVO>& vo,
                                                   const std::optional<AMoreRewardData>& specialData,
                                                   engine::Transform* parent, Orv::BaseViewLogic* parentViewLogic,
                                                   bool cosplayUseBigImage);
  virtual void InitView(const std::optional<ItemVO>& data, const std::optional<AMoreRewardData>& specialData,
                        Orv::BaseViewLogic* parent);
  void SetSpecialBgAndNameShow(bool value);
  void SetSpecialIconScale(engine::Vector3 vec);
  void SetProsNumsNodeShow(bool value);
  void SetSpecialBgLightShow(bool value);
  void SetCosplayUseBigImage(bool value) { cosplayUseBigImage = value; }
  // The sprite of an item id: coins, gems and the three boosters by name, any other its item row's icon.
  static std::string ItemSpriteName(int itemId);

  YELVO_FIELDS(ProsperityAwardItemLogic, engine::Component, ItemRewardNode, SpecialRewardNode, ProsNumsNode,
               ProsNumsText, ItemIcon, ItemText, CellNode, SpecialIconBg, SpecialIcon, SpecialPortrait, SpecialText,
               SpecialBgLight,
               LevelRewardEffect, EffectTuoweiPros, AddProsNumsText)

 private:
  void InitItemPart(const std::optional<ItemVO>& data, Orv::BaseViewLogic* parent);
  void InitSpecialPart(const std::optional<AMoreRewardData>& specialData, Orv::BaseViewLogic* parent);
};
