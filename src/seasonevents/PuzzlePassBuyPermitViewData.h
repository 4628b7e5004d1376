#pragma once
#include <optional>

#include "engine/scene/Object.h"
#include "shop/ShopVO.h"
#include "ui/ViewData.h"

class PuzzlePassViewLogic;

// The permit pop-up's parameter: the pass view to update (may be none) and the permit product.
class PuzzlePassBuyPermitViewData : public Orv::ViewData {
 public:
  engine::Handle<PuzzlePassViewLogic> puzzlePassViewLogic;
  std::optional<ShopVO> permitPro;
};
