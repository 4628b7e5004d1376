#pragma once
// The exchange event's skin road: one station per skin reward along a path, owned ones done, the next to
// trade for with its confirm button, later ones for a look, the last one the final reward. No screen opens
// it yet; the exchange event's own screens open the chooser in the same context.
#include <memory>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "seasonevents/ExchangeRewardData.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class ExchangeCosplayViewLogic;

class ExchangeCosplayRoadViewData : public Orv::ViewData {};

class ExchangeCosplayRoadViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Skins/ExchangeCosplayRoadView")

 public:
  engine::Handle<engine::RectTransform> Content;
  std::vector<engine::Handle<engine::Transform>> mPointArr;

  std::shared_ptr<ExchangeCosplayRoadViewData> Data;
  std::vector<ExchangeRewardData> mRewardDatas;
  std::vector<ExchangeCosplayViewLogic*> mRewardLogic;

  void OnEnter() override;
  void SetLocalization(int, const engine::EventData&) override {}
  // One station per reward under its point (rewards past the last point are left out, logged).
  void InitRoadData(const std::vector<ExchangeRewardData>& rewards, engine::GameObject* station, bool isGuide);
  // From the top of the road's content down to the station point.
  float GetPointInHeight(int index) const;

  YELVO_FIELDS(ExchangeCosplayRoadViewLogic, Orv::BaseViewLogic, Content, mPointArr)
};
