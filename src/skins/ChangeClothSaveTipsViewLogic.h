#pragma once
// The dress-up save tips dialog (view template "ChangeClothSaveTipsView"): the clothes that block a
// save, read-only, and one "Go" that leads to what unlocks them: a rewarded video (kind 1), the next
// level (kind 2) or the shop (kind 3). A counted pop-up with the standard animation.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class ChangeClothItemLogic;
class ClothConfigVO;

class ChangeClothSaveTipsViewData : public Orv::ViewData {
 public:
  int32_t EnoughType = 1;  // 1 a video cloth, 2 a cloth waiting for its stage, 3 not enough to pay
  engine::Action CloseChangeClothView;
  std::vector<const ClothConfigVO*> lockCloths;
};

class ChangeClothSaveTipsViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter,
                                     public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Skins/ChangeClothSaveTipsView")

 public:
  engine::Handle<engine::GameObject> GrayBg, ContentBg, itemRoot;
  // The film mark on Go, shown when Go plays the cloth's video (kind 1).
  engine::Handle<engine::GameObject> goFilmMark;
  engine::Handle<engine::Text> lbContent, lbGo;
  engine::Handle<ChangeClothItemLogic> itemLogic;
  std::shared_ptr<ChangeClothSaveTipsViewData> Data;

  void OnEnter() override;
  void SetLocalization(int, const engine::EventData&) override;
  void CloseCountCallBack() override {}
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnClickClose();
  void OnClickGo();

  YELVO_FIELDS(ChangeClothSaveTipsViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, itemRoot, lbContent, lbGo, itemLogic,
               goFilmMark)
};
