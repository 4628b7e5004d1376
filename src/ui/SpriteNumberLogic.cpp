/*
 * Draws a string as a row of digit sprites and centres it on the widget. setNum formats its number
 * and goes through setString, which returns the old characters to the pool, has DigitObjects lay
 * out new ones and shifts the row by half its width. The colour, material and sorting setters walk
 * numRenderList, so they reach only the characters shown at that moment and should follow the text
 * change.
 */
#include "ui/SpriteNumberLogic.h"

#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "ui/DigitObjects.h"
#include "engine/tween/Tweens.h"

namespace Orv {

void SpriteNumberLogic::OnEnter() {
  // View data of another type leaves fontType as it was set in the fields.
  if (const auto* font = UnboxViewData<UserBMFontDefine::FONT_TYPE>(viewData)) fontType = *font;
  isInit = true;
}

void SpriteNumberLogic::setNum(int num, engine::Color color) { setString(engine::NumberFormat::ToString(num), color); }

void SpriteNumberLogic::ClearShown() { DigitObjects::ReturnAll(numRenderList, numberPool); }

engine::GameObject* SpriteNumberLogic::TakeCharObject() {
  return DigitObjects::Take(numberPool, kCharTemplate, transform(), "SpriteNumberLogic");
}

void SpriteNumberLogic::setString(const std::string& numStr, engine::Color color) {
  if (numStr == numberString) return;
  width = 0;
  numberString = numStr;
  // Runs before the layout, so the characters just taken down are available for the new text.
  ClearShown();
  // The first callback dresses a character object with its sprite and colour, and returns null
  // when the object cannot be drawn; the second tells the layout how wide the sprite is.
  const std::optional<float> laid = DigitObjects::LayOut(
      numStr, {fontType, space, 0, transform().localPosition().z}, numRenderList, numberPool, kCharTemplate, transform(),
      "SpriteNumberLogic",
      [&](engine::GameObject& go, const std::string& sprite) -> engine::SpriteRenderer* {
        auto* sr = go.GetComponent<engine::SpriteRenderer>();
        if (!sr) {
          engine::Debug::LogError("SpriteNumberLogic: the character template has no sprite renderer");
          return nullptr;
        }
        SetSpriteRenderSprite(sr, sprite, UserBMFontDefine::kAtlas, true);
        sr->color = color;
        return sr;
      },
      [](engine::SpriteRenderer& sr) { return sr.sprite.bounds().size().x; });
  // Without a finished layout the width stays 0 and nothing is centred.
  if (!laid) return;
  width = *laid;
  // The row is laid out rightwards from the origin, so a width of 3 is shifted by -1.5 and spans
  // -1.5 to 1.5.
  DigitObjects::ShiftAll(numRenderList, -width * 0.5f);
}

void SpriteNumberLogic::setColor(engine::Color color) {
  for (const auto& h : numRenderList)
    if (engine::SpriteRenderer* sr = h.Get()) sr->color = color;
}

void SpriteNumberLogic::setMaterial(const std::shared_ptr<engine::Material>& material) {
  for (const auto& h : numRenderList)
    if (engine::SpriteRenderer* sr = h.Get()) sr->sharedMaterial = material;
}

void SpriteNumberLogic::setSortingLayerAndOrder(const std::string& layerName, int sortingOrder) {
  for (const auto& h : numRenderList) {
    if (engine::SpriteRenderer* sr = h.Get()) {
      sr->sortingLayerName = layerName;
      sr->sortingOrder = sortingOrder;
    }
  }
}

void SpriteNumberLogic::setScale(float scaleX, float scaleY, float scaleZ) {
  // Scales the whole widget, so `width` stays in unscaled local units.
  transform().set_localScale({scaleX, scaleY, scaleZ});
}

void SpriteNumberLogic::FadeOutTree(engine::GameObject& node, float duration) {
  for (const auto& child : node.children()) {
    // The check looks at children only; the node the fade starts from is not tested by name.
    if (child->name().find("play_tengman") != std::string::npos) continue;
    FadeOutTree(*child, duration);
  }
  if (auto* sr = node.GetComponent<engine::SpriteRenderer>()) engine::tween::DOFade(*sr, 0.0f, duration);
}

void SpriteNumberLogic::playFadeOut(float duration) { FadeOutTree(gameObject(), duration); }

void SpriteNumberLogic::setAlpha(engine::GameObject* rootTrans, float endVal) {
  if (!rootTrans) return;
  // The true argument includes inactive objects. Unlike the fade, this skips no names.
  for (engine::SpriteRenderer* sr : rootTrans->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sr->color.a = endVal;
}

}  // namespace Orv
