#pragma once
// What the decoration shop's views are opened with: the shop itself (state 1 from the home icon, 0 when
// reopened after a preview or a purchase), one theme cell and one skin cell.
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "skins/MoneyForSkinCellData.h"
#include "ui/ViewData.h"

class MoneyForSkinViewLogic;
namespace engine {
class RectTransform;
}

class MoneyForSkinViewData : public Orv::ViewData {
 public:
  int state = 0;
};

class MoneyForSkinItemData : public Orv::ViewData {
 public:
  MoneyForSkinViewLogic* mainViewLogic = nullptr;
  engine::Handle<engine::RectTransform> parentContent;
  MoneyForSkinCellData dataVO;
  int currentTaskDay = 0;
  int idx = 0;
  std::shared_ptr<engine::Material> grayMaterial;
  bool isMore = false;  // the closing cell that announces more themes
};

class MoneyForSkinSecondItemData : public Orv::ViewData {
 public:
  MoneyForSkinSmallCellData cellData;
  std::shared_ptr<engine::Material> grayMaterial;
  int needMoneyType = 0;  // the price item
  int configId = 0;       // the theme
  int unlockCount = 0;    // the theme's owned count
  bool first = false;     // the first entry of its sorted theme: the only one that may be bought
  bool guide = false;     // the first cell of the first theme in guide mode
};

class MoneyForSkinHelpViewData : public Orv::ViewData {};
