#pragma once
// A number drawn with one UI image per character from a digit font, aligned on the widget's origin
// (centred, ending at it, or starting at it). Character objects come from the template
// "Prefab/SpriteNumber/FontImageNumber" and wait hidden in the widget's pool between layouts.
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "ui/UserBMFontDefine.h"

namespace Orv {

enum class ImageNumberAlign { ALIGN_CENTER = 0, ALIGN_LEFT = 1, ALIGN_RIGHT = 2 };

class ImageNumberLogic : public BaseViewLogic {
 public:
  static constexpr const char* kCharTemplate = "Prefab/SpriteNumber/FontImageNumber";

  std::vector<engine::Handle<engine::Image>> numRenderList;
  float spaceX = 0;  // gap before every character but the first
  float spaceY = 0;  // vertical step per character index
  float width = 0;
  ImageNumberAlign align = ImageNumberAlign::ALIGN_CENTER;
  UserBMFontDefine::FONT_TYPE fontType = UserBMFontDefine::FONT_TYPE::NORMAL;
  std::vector<engine::Handle<engine::GameObject>> numberPool;
  bool isInit = false;

  void OnEnter() override;

  void setNum(int num, engine::Color color = engine::Color::white(),
              ImageNumberAlign alignTo = ImageNumberAlign::ALIGN_CENTER);
  // Always rebuilds.
  void setString(const std::string& numStr, engine::Color color = engine::Color::white(),
                 ImageNumberAlign alignTo = ImageNumberAlign::ALIGN_CENTER);
  void setColor(engine::Color color);
  void setMaterial(const std::shared_ptr<engine::Material>& material);
  void setScale(float scaleX, float scaleY, float scaleZ);
  const std::vector<engine::Handle<engine::Image>>& getNumRenderList() const { return numRenderList; }

  YELVO_FIELDS(ImageNumberLogic, BaseViewLogic, spaceX, spaceY, align, fontType)

 private:
  void ClearShown();
  engine::GameObject* TakeCharObject();
};

}  // namespace Orv
