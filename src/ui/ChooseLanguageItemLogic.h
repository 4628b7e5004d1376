#pragma once
// A cell of the language chooser: the language's own name, with a tick and a white outlined label when
// it is the marked language (brown, no outline, otherwise). Its button (bound to "OnClickLanItem" in the
// layout) marks its language in the chooser; nothing is switched until the chooser confirms.
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/ChooseLanguageItemData.h"

namespace Orv {

class ChooseLanguageItemLogic : public BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Language/ChooseLanguageItem")
  static constexpr const char* kUnknownLanguage = "无该语言";

  engine::Handle<engine::Image> iconBg;
  engine::Handle<engine::Image> tick;
  engine::Handle<engine::Text> lbLan;  // carries an Outline
  std::shared_ptr<ChooseLanguageItemData> Data;

  void Init(std::shared_ptr<ChooseLanguageItemData> data);
  void TapLanguageUpdate(const std::string& markedLanguage);
  void OnClickLanItem();
  bool IsMarked() const { return marked_; }

  // A language code's own name ("de" shows "Deutsch"); kUnknownLanguage for a code without one.
  static std::string ShownName(const std::string& code);

  YELVO_FIELDS(ChooseLanguageItemLogic, BaseViewLogic, iconBg, tick, lbLan)

 private:
  bool marked_ = false;
};

}  // namespace Orv
