#pragma once
// The flip-book frames of a coin element (set by the coin element's layout): flipping up, flipping
// down and turning over and over. The board hands one list to the element's flip-book.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class CoinImageTool : public engine::Component {
 public:
  std::vector<engine::Sprite> FlipUpList;
  std::vector<engine::Sprite> FlipDownList;
  std::vector<engine::Sprite> FlipCircleList;

  YELVO_FIELDS(CoinImageTool, engine::Component, FlipUpList, FlipDownList, FlipCircleList)
};
