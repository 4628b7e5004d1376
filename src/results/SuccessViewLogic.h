#pragma once
// The results screen after a won main-line level. For now the least form: it takes its rewards, notes
// "SuccessViewLogic.OnEnter(<reward ids and counts>)" in Orv::CallTrace, shows a plate with the won
// level and one button that plays the next level. The reward cells, the star box and the adverts come
// with the results.
#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class SuccessViewData : public Orv::ViewData {
 public:
  std::vector<ItemVO> rewardList;
};

class SuccessViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Results/SuccessView")

 public:
  engine::Handle<engine::Text> Title;
  std::shared_ptr<SuccessViewData> Data;

  void OnEnter() override;
  // The next button: closes the results and plays the main line's current stage.
  void OnClickNext();

  YELVO_FIELDS(SuccessViewLogic, Orv::BaseViewLogic, Title)
};
