/*
 * Fills, marks and empties a board cell by swapping sprites on its images and switching them on or
 * off. SetLetter marks the cell filled and shows the glyph, SetWenhao puts the question mark over
 * it, and Recovery hands its effects back before ResetLetter restores the empty look. The cell's
 * own sprite is remembered before it is first overwritten, so that a reset can restore it.
 */
#include "wordpuzzle/GeneralLetter.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"

void GeneralLetter::RememberDefaultSprite() {
  if (hasDefaultSprite) return;
  if (auto* own = gameObject().GetComponent<engine::Image>()) defaultSprite = own->sprite;
  hasDefaultSprite = true;
}

void GeneralLetter::SetLetter(bool isHide, bool needTileFill, bool showCreamFx) {
  if (WaitForTile) return;
  gameObject().SetActive(true);
  IsFill = true;
  if (lastFx.Get()) RecycleFx(lastFx);
  lastFx = {};
  if (needTileFill && TileFx.Get()) {
    RecycleFx(TileFx);
    if (engine::GameObject* fx = PlayFx("Effect_ui_qieyewanfa_liangbian", kHeldFx))
      TileFx = engine::Handle<engine::GameObject>(fx);
  }
  // Listeners run with IsFill already true, but the glyph sprite is not set until the end of this
  // method.
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::OnFillLetter);
  transform().set_localScale(engine::Vector3::one());
  RememberDefaultSprite();
  if (isHide) {
    if (engine::Image* letter = letterImg.Get()) letter->gameObject().SetActive(false);
  } else {
    ShowLetter(showCreamFx);
  }
  // Loaded for a hidden letter too, so a later ShowLetter only has to switch the image on.
  if (engine::Image* letter = letterImg.Get()) letter->sprite = LoadArt(GlyphName(ConfigData.Letter));
}

void GeneralLetter::ResetLetter() {
  // IsFill is left as it is (also by Recovery): whoever takes a cell from the pool starts it unfilled.
  if (engine::Image* letter = letterImg.Get()) {
    letter->transform().set_localScale(engine::Vector3::one());
    letter->gameObject().SetActive(false);
    letter->sprite = {};
    if (auto* own = gameObject().GetComponent<engine::Image>()) own->sprite = hasDefaultSprite ? defaultSprite : engine::Sprite{};
  }
  // Also puts the empty tile art back on the background.
  SetWenhao(false);
}

void GeneralLetter::Recovery() {
  ResBase::Recovery();
  RecycleFx(lastFx);
  RecycleFx(TileFx);
  ResetLetter();
}

void GeneralLetter::SetWenhao(bool isVisible) {
  engine::Image* wenhao = WenhaoImg.Get();
  if (!wenhao) return;
  wenhao->gameObject().SetActive(isVisible);
  if (isVisible) {
    RememberDefaultSprite();
    if (auto* own = gameObject().GetComponent<engine::Image>()) {
      own->sprite = {};
      own->sprite = LoadArt(ArtName("_fang_"));
    }
    wenhao->sprite = LoadArt(ArtName("_wenhao_"));
    wenhao->transform().SetAsLastSibling();
    if (engine::Image* back = BackImage.Get()) back->sprite = LoadArt(ArtName("_fang_"));
  } else if (engine::Image* back = BackImage.Get()) {
    back->sprite = LoadArt(ArtName("_fang_empty_"));
  }
}
