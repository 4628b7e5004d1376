#pragma once
// The gold-die chooser: the player picks 1 to 6 steps; go closes keeping the choice, close and the back
// key close without one. The callback hears the choice when the view closes, only when there is one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class RichmanDiceViewData : public Orv::ViewData {
 public:
  std::function<void(int)> callBack;
};

class RichmanDiceViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Richman/RichmanDiceView")

 public:
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::GameObject> CommonBgUI2, CloseBtn;
  engine::Handle<engine::Text> LabTitle, LabInfo, BtnGoLab;
  std::vector<engine::Handle<engine::GameObject>> SelectDiceArr, NormalDiceArr;
  std::shared_ptr<RichmanDiceViewData> Data;
  int mSelectIdx = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  bool OnBackPressed() override;

  void _UpdateDiceUI(int idx);
  void OnClickDiceIdx(int idx);
  void OnClickDiceGo() { CloseViewAin(); }
  void OnClickDiceClose();

  YELVO_FIELDS(RichmanDiceViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CommonBgUI2, CloseBtn, LabTitle, LabInfo,
               BtnGoLab, SelectDiceArr, NormalDiceArr)
};
