#include "ui/ImageNumberLogic.h"

#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "ui/DigitObjects.h"

namespace Orv {

void ImageNumberLogic::OnEnter() {
  if (const auto* font = UnboxViewData<UserBMFontDefine::FONT_TYPE>(viewData)) fontType = *font;
  isInit = true;
}

void ImageNumberLogic::ClearShown() { DigitObjects::ReturnAll(numRenderList, numberPool); }

engine::GameObject* ImageNumberLogic::TakeCharObject() {
  return DigitObjects::Take(numberPool, kCharTemplate, transform(), "ImageNumberLogic");
}

void ImageNumberLogic::setNum(int num, engine::Color color, ImageNumberAlign alignTo) {
  ClearShown();
  setString(engine::NumberFormat::ToString(num), color, alignTo);
}

void ImageNumberLogic::setString(const std::string& numStr, engine::Color color, ImageNumberAlign alignTo) {
  align = alignTo;
  width = 0;
  ClearShown();
  const std::vector<std::string> chars = engine::Utf8::Chars(numStr);
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == " ") {
      width += 5;
      continue;
    }
    const std::string spriteName = UserBMFontDefine::SpriteOf(fontType, chars[i]);
    if (spriteName.empty()) continue;
    engine::GameObject* go = TakeCharObject();
    if (!go) return;
    auto* img = go->GetComponent<engine::Image>();
    if (!img) {
      engine::Debug::LogError("ImageNumberLogic: the character template has no image");
      go->SetActive(false);
      numberPool.emplace_back(go);
      return;
    }
    SetImageSprite(img, spriteName, UserBMFontDefine::kAtlas, true);
    img->color = color;
    numRenderList.emplace_back(img);
    const float w = img->preferredWidth();
    const float gap = i != 0 ? spaceX : 0.0f;
    go->transform().set_localPosition({width + w * 0.5f + gap, spaceY * static_cast<float>(i), 0});
    width += w + gap;
  }
  float shift = 0;
  switch (align) {
    case ImageNumberAlign::ALIGN_CENTER: shift = width * 0.5f; break;
    case ImageNumberAlign::ALIGN_LEFT: shift = width; break;
    case ImageNumberAlign::ALIGN_RIGHT: shift = 0; break;
  }
  for (const auto& h : numRenderList) {
    if (engine::Image* img = h.Get()) {
      engine::Vector3 p = img->transform().localPosition();
      p.x -= shift;
      img->transform().set_localPosition(p);
    }
  }
}

void ImageNumberLogic::setColor(engine::Color color) {
  for (const auto& h : numRenderList)
    if (engine::Image* img = h.Get()) img->color = color;
}

void ImageNumberLogic::setMaterial(const std::shared_ptr<engine::Material>& material) {
  for (const auto& h : numRenderList)
    if (engine::Image* img = h.Get()) img->set_material(material);
}

void ImageNumberLogic::setScale(float scaleX, float scaleY, float scaleZ) {
  transform().set_localScale({scaleX, scaleY, scaleZ});
}

}  // namespace Orv
