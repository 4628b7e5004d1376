/*
 * Shows a character's name from the view data and fades the backdrop's shade when the current flag
 * changes; handles without a target are skipped.
 */
#include "debug/overlays/PotraitTestLogic.h"

#include "debug/options/DebugConsole.h"

#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void PotraitTestLogic::OnEnter() {
  BaseViewLogic::OnEnter();
  DebugConsole::RegisterFont();
  // isCur starts true, so this first call gets past the equality guard and fades the backdrop to
  // 0.7 grey.
  SetIsCurrent(false);
  if (auto data = GetViewData<PotraitTestData>()) SetCharacterName(data->character.chaName);
}

void PotraitTestLogic::SetIsCurrent(bool cur) {
  if (cur == isCur) return;
  isCur = cur;
  engine::Image* image = back.Get();
  if (!image) return;
  // Ends a running fade first, so two tweens do not drive the color together.
  tw::Kill(*image);
  const float shade = cur ? 1.0f : 0.7f;
  tw::DOColor(*image, {shade, shade, shade, 1}, 0.4f);
}

void PotraitTestLogic::SetCharacterName(const std::string& name) {
  if (engine::Text* t = character_name.Get()) t->set_text(name);
}

void PotraitTestLogic::SetExpressName(const std::string& name) {
  if (engine::Text* t = express_name.Get()) t->set_text(name);
}

void PotraitTestLogic::PlayAnimation(const IPotraitItem& row) { SetExpressName(row.expressName); }
