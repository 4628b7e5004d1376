#pragma once
// A number or a time text drawn with one world sprite per character from a digit font, centred on the
// widget's origin (the town's building timers). Character objects come from the template
// "Prefab/SpriteNumber/FontSpriteNum" and wait hidden in the widget's pool between layouts; they go
// with the widget.
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/BaseViewLogic.h"
#include "ui/UserBMFontDefine.h"

namespace Orv {

class SpriteNumberLogic : public BaseViewLogic {
 public:
  static constexpr const char* kCharTemplate = "Prefab/SpriteNumber/FontSpriteNum";

  std::vector<engine::Handle<engine::SpriteRenderer>> numRenderList;  // shown, left to right
  float space = 0;   // gap before every character but the first
  float width = 0;   // total width of the current layout
  UserBMFontDefine::FONT_TYPE fontType = UserBMFontDefine::FONT_TYPE::NORMAL;
  std::vector<engine::Handle<engine::GameObject>> numberPool;
  std::string numberString;
  bool isInit = false;

  // The view data, when it is a font type, chooses the font.
  void OnEnter() override;

  void setNum(int num, engine::Color color = engine::Color::white());
  // Lays the string out; the text already shown changes nothing (not even the colour).
  void setString(const std::string& numStr, engine::Color color = engine::Color::white());
  void setColor(engine::Color color);
  void setMaterial(const std::shared_ptr<engine::Material>& material);
  void setSortingLayerAndOrder(const std::string& layerName, int sortingOrder);
  void setScale(float scaleX, float scaleY, float scaleZ);
  const std::vector<engine::Handle<engine::SpriteRenderer>>& getNumRenderList() const { return numRenderList; }
  // Every sprite renderer under the widget fades to alpha 0, children before their parent; a child
  // whose name contains "play_tengman" is skipped with everything under it.
  void playFadeOut(float duration);
  // Every sprite renderer under rootTrans (itself included) takes alpha endVal at once.
  void setAlpha(engine::GameObject* rootTrans, float endVal);

  YELVO_FIELDS(SpriteNumberLogic, BaseViewLogic, space, fontType)

 private:
  void ClearShown();
  engine::GameObject* TakeCharObject();
  void FadeOutTree(engine::GameObject& node, float duration);
};

}  // namespace Orv
