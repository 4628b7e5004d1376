/*
 * Shows a number or string as a row of images, one object per character, taken from a pool and
 * returned to it before the next text is laid out. setNum formats its value and goes through
 * setString, which lays out the row, records its width and then shifts it for the alignment. The
 * colour and material setters work on the characters currently shown.
 */
#include "ui/ImageNumberLogic.h"

#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "ui/DigitObjects.h"

namespace Orv {

void ImageNumberLogic::OnEnter() {
  // View data that carries no font type leaves the present fontType in force.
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
  // Returning the old characters first lets the new text reuse them and keeps them from staying on
  // screen beside it.
  ClearShown();
  const std::optional<float> laid = DigitObjects::LayOut(
      numStr, {fontType, spaceX, spaceY, transform().localPosition().z}, numRenderList, numberPool, kCharTemplate, transform(), "ImageNumberLogic",
      [&](engine::GameObject& go, const std::string& sprite) -> engine::Image* {
        auto* img = go.GetComponent<engine::Image>();
        if (!img) {
          // Returning null tells the layout that this character has no image to place.
          engine::Debug::LogError("ImageNumberLogic: the character template has no image");
          return nullptr;
        }
        SetImageSprite(img, sprite, UserBMFontDefine::kAtlas, true);
        img->color = color;
        return img;
      },
      [](engine::Image& img) { return img.preferredWidth(); });
  // When the layout gives no result, width stays 0 and nothing is shifted.
  if (!laid) return;
  width = *laid;
  float shift = 0;
  // The row moves towards negative x by this amount: at width 120, centre moves it 60, ALIGN_LEFT
  // the full 120, and ALIGN_RIGHT leaves it as laid out.
  switch (align) {
    case ImageNumberAlign::ALIGN_CENTER: shift = width * 0.5f; break;
    case ImageNumberAlign::ALIGN_LEFT: shift = width; break;
    case ImageNumberAlign::ALIGN_RIGHT: shift = 0; break;
  }
  DigitObjects::ShiftAll(numRenderList, -shift);
}

void ImageNumberLogic::setColor(engine::Color color) {
  // The colour is not remembered: the next setString paints with its own argument.
  for (const auto& h : numRenderList)
    if (engine::Image* img = h.Get()) img->color = color;
}

void ImageNumberLogic::setMaterial(const std::shared_ptr<engine::Material>& material) {
  for (const auto& h : numRenderList)
    if (engine::Image* img = h.Get()) img->set_material(material);
}

void ImageNumberLogic::setScale(float scaleX, float scaleY, float scaleZ) {
  // Scales the whole row through its parent; the stored width stays unscaled.
  transform().set_localScale({scaleX, scaleY, scaleZ});
}

}  // namespace Orv
