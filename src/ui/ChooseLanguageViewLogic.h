#pragma once
// The language chooser: a cell for each language the pack offers (in the multi-language pack in a fixed
// order), the current language marked, and a confirm button that switches the game to the marked
// language through LanguageModel::ChangeLanguage (once per opening, also for the current language) and
// closes. Clicking a cell only marks it; the close button leaves the language as it was. While open
// the top bar shows nothing and the home screen hides its controls; it is counted, and its closing
// lets the home pop-up queue go on. Opened from the settings in POP, animated.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ChooseLanguageItemLogic.h"
#include "ui/ChooseLanguageViewData.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

namespace Orv {

class ChooseLanguageViewLogic : public BaseViewLogic, public IBaseViewAnimation, public IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Language/ChooseLanguageView")
  // The order of the multi-language pack (pack language "en").
  static const std::vector<std::string> kMultiLanguageOrder;

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Text> lbTitle;
  engine::Handle<engine::Text> lbContent;
  engine::Handle<engine::Transform> Table;
  engine::Handle<engine::Text> lbSelect;
  std::shared_ptr<ChooseLanguageViewData> Data;
  engine::Handle<engine::GameObject> languageItemGO;
  std::string ChooseLanguage;  // the marked language
  std::vector<engine::Handle<ChooseLanguageItemLogic>> itemLogicList;
  bool selectingLanguage = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void TapLanguageItem(const std::string& language);
  void OnClickSelectLanguage();
  void OnClickClose();

  YELVO_FIELDS(ChooseLanguageViewLogic, BaseViewLogic, GrayBg, ContentBg, lbTitle, lbContent, Table, lbSelect,
               languageItemGO)

 private:
  void InitTable();
};

}  // namespace Orv
