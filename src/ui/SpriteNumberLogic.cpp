#include "ui/SpriteNumberLogic.h"

#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "ui/DigitObjects.h"
#include "engine/tween/Tweens.h"

namespace Orv {

void SpriteNumberLogic::OnEnter() {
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
  ClearShown();
  const float z = transform().localPosition().z;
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
    auto* sr = go->GetComponent<engine::SpriteRenderer>();
    if (!sr) {
      engine::Debug::LogError("SpriteNumberLogic: the character template has no sprite renderer");
      go->SetActive(false);
      numberPool.emplace_back(go);
      return;
    }
    SetSpriteRenderSprite(sr, spriteName, UserBMFontDefine::kAtlas, true);
    sr->color = color;
    numRenderList.emplace_back(sr);
    const float w = sr->sprite.bounds().size().x;
    const float gap = i != 0 ? space : 0.0f;
    go->transform().set_localPosition({width + w * 0.5f + gap, 0, z});
    width += w + gap;
  }
  for (const auto& h : numRenderList) {
    if (engine::SpriteRenderer* sr = h.Get()) {
      engine::Vector3 p = sr->transform().localPosition();
      p.x -= width * 0.5f;
      sr->transform().set_localPosition(p);
    }
  }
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
  transform().set_localScale({scaleX, scaleY, scaleZ});
}

void SpriteNumberLogic::FadeOutTree(engine::GameObject& node, float duration) {
  for (const auto& child : node.children()) {
    if (child->name().find("play_tengman") != std::string::npos) continue;
    FadeOutTree(*child, duration);
  }
  if (auto* sr = node.GetComponent<engine::SpriteRenderer>()) engine::tween::DOFade(*sr, 0.0f, duration);
}

void SpriteNumberLogic::playFadeOut(float duration) { FadeOutTree(gameObject(), duration); }

void SpriteNumberLogic::setAlpha(engine::GameObject* rootTrans, float endVal) {
  if (!rootTrans) return;
  for (engine::SpriteRenderer* sr : rootTrans->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sr->color.a = endVal;
}

}  // namespace Orv
