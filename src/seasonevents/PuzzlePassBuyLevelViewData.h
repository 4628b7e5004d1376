#pragma once
#include <optional>

#include "engine/scene/Object.h"
#include "shop/ShopVO.h"
#include "ui/ViewData.h"

class PuzzlePassViewLogic;

// The buy-level pop-up's parameter: the pass view to update, 1 for one level (else all levels) and the
// product to buy.
class PuzzlePassBuyLevelViewData : public Orv::ViewData {
 public:
  engine::Handle<PuzzlePassViewLogic> puzzlePassViewLogic;
  int oneOrAllLevel = 1;
  std::optional<ShopVO> showProductInfo;
};
