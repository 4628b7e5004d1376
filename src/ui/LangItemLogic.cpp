/*
 * Fills one chooser cell with its label and picture; the sprite name is first resolved to its
 * atlas, which is loaded synchronously and then asked for the sprite.
 */
#include "ui/LangItemLogic.h"

#include "boot/res/AtlasAsset.h"
#include "boot/res/ResLoader.h"
#include "boot/res/SpriteSearch.h"

namespace Orv {

void LangItemLogic::OnEnter() {
  Data = GetViewData<LangItemData>();
  if (!Data) Data = std::make_shared<LangItemData>();
}

void LangItemLogic::InitView(const std::string& text, const std::string& spriteName, ResLoader& loader) {
  // Set before the picture checks, so the label still changes when the sprite cannot be resolved.
  if (engine::Text* label = Text.Get()) label->text = text;
  engine::Image* image = Main.Get();
  const std::optional<std::string> holder = SpriteSearch::GetSpriteDepend(spriteName);
  if (!image || !holder) return;
  if (const AtlasAsset* atlas = loader.LoadSync<AtlasAsset>(*holder))
    if (engine::Sprite sprite = atlas->GetSprite(spriteName)) image->sprite = sprite;
}

}  // namespace Orv
