#pragma once
// A cell of the minimal language chooser: a picture and a label. Nothing in the game makes these
// cells; the chooser can (ChooseLanguageLogic::CreateObj).
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/LangItemData.h"

class ResLoader;

namespace Orv {

class LangItemLogic : public BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Language/LangItem")

  engine::Handle<engine::Image> Main;
  engine::Handle<engine::Text> Text;
  std::shared_ptr<LangItemData> Data;

  void OnEnter() override;
  // The label, and the picture set to the named sprite found through `loader` (kept when unknown).
  void InitView(const std::string& text, const std::string& spriteName, ResLoader& loader);

  YELVO_FIELDS(LangItemLogic, BaseViewLogic, Main, Text)
};

}  // namespace Orv
