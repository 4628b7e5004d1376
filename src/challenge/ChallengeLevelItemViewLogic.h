#pragma once
// One page of the version-1 map's list: up to 17 levels along a winding path over a meadow, the
// first page (levels 1 to 17) at the bottom of the list and taller than the others, which overlap it.
// The recycling list hands each cell its page; the cell sets its icons up and asks the map to put the
// cells in page order, so the pages above draw over the ones below.
#include <vector>

#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "ui/IListItem.h"

class ChallengeLevelItemViewLogic : public engine::Component,
                                    public Orv::IListItem<ChallengePageItemData, engine::Handle<ChallengeLevelViewLogic>> {
 public:
  static constexpr float kFirstPageHeight = 1136;
  static constexpr float kPageHeight = 962;
  static constexpr float kPageShift = 87;

  engine::Handle<engine::RectTransform> LevelItemBg;
  engine::Handle<engine::GameObject> LevelIconParent, EffectParent;
  std::vector<engine::Handle<ChallengeIconViewLogic>> IconViewLogics;
  engine::Handle<engine::GameObject> TreeEffectGo;

  void Init() override;

  YELVO_FIELDS(ChallengeLevelItemViewLogic, engine::Component, LevelItemBg, LevelIconParent, EffectParent, IconViewLogics)

 protected:
  void OnDestroy() override;
};
