#pragma once
// The minimal language chooser of the older settings view and the debug options: a title and a close
// button, with the pop-up motions of the main chooser. It makes no cells of its own; CreateObj copies
// the cell template under Content for a caller that wants one.
#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ChooseLanguageData.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/LangItemLogic.h"

namespace Orv {

class ChooseLanguageLogic : public BaseViewLogic, public IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Language/ChooseLanguage")

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Text> TitleLb;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::RectTransform> Content;
  engine::Handle<engine::Button> LangItem;  // the cell template
  std::shared_ptr<ChooseLanguageData> Data;

  void OnEnter() override;
  void OnExit() override { BaseViewLogic::OnExit(); }
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  // An active copy of the cell template under Content; null without a template or a cell component.
  LangItemLogic* CreateObj();

  YELVO_FIELDS(ChooseLanguageLogic, BaseViewLogic, GrayBg, ContentBg, TitleLb, CloseBtn, Content, LangItem)
};

}  // namespace Orv
