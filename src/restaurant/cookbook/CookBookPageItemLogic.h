#pragma once
// One page of the recipe book (layout "CookBookPageItem"): up to nine recipe cells in three columns
// 175.5 apart and three rows 233 apart, made from its cell template and reused from fill to fill. The
// first page bound after the book opens fills after the book's reveal delay and plays the reveal wave
// (from the top-left cell to the right and downward); later pages fill at once.
#include <vector>

#include "engine/scene/Component.h"
#include "restaurant/CookBookVO.h"
#include "ui/IListItem.h"

class CookBookViewLogic;
class CookBookItemLogic;

class CookBookPageItemLogic : public engine::Component,
                              public Orv::IListItem<std::vector<CookBookVO>, engine::Handle<CookBookViewLogic>> {
 public:
  static constexpr float kColumnStep = 175.5f;
  static constexpr float kRowStep = 233;
  static constexpr float kLeft = 10;

  engine::Handle<engine::GameObject> CookBookItemGo;
  std::vector<engine::Handle<engine::GameObject>> m_Items;
  std::vector<engine::Handle<CookBookItemLogic>> m_ItemLogic;

  void Init() override;
  void InitView(bool playShowAnim);
  void ShowPageItem();
  void HidePageItem();
  engine::GameObject* GetItemGo();

  YELVO_FIELDS(CookBookPageItemLogic, engine::Component, CookBookItemGo)

 protected:
  void OnDestroy() override;

 private:
  void Wave(bool show);
};
