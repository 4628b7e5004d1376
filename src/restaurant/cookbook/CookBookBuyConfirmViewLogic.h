#pragma once
// A purchase confirmation for a recipe (layout "CookBookBuyConfirmView"): title, text, the cost in
// diamonds and the recipe read-only. The details screen buys without it, so nothing opens it.
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/CookBookVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

#include "restaurant/cookbook/CookBookItemLogic.h"

class CookBookBuyConfirmViewData : public Orv::ViewData {
 public:
  std::optional<CookBookVO> cookBookVO;
  std::string title, content, iconFile;
  int32_t costNum = 0;
  engine::Action callBack;
};

class CookBookBuyConfirmViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/CookBook/CookBookBuyConfirmView")

 public:
  engine::Handle<engine::Image> GrayBg, ContentBg, costIcon;
  engine::Handle<engine::Text> TitleLb, ContentLb, costText;
  engine::Handle<CookBookItemLogic> CookBookItem;
  std::shared_ptr<CookBookBuyConfirmViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void OnBuyButtonClick();
  void OnCancelClick() { CloseViewAin(); }
  void OnCloseClick() { CloseViewAin(); }
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(CookBookBuyConfirmViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, costIcon, TitleLb, ContentLb, costText,
               CookBookItem)
};
