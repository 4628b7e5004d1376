/*
 * Moves, shades and re-pictures one portrait with tweens. OnEnter puts it outside and dimmed;
 * PlayIn and PlayOut then slide the view's own rect and flip isOuted, so a repeated call does
 * nothing. SetIsCurrent works on the image instead and acts only when the speaker state changes.
 * PlayOut ends by closing the view, and a PlayIn before that point cancels the exit.
 */
#include "story/views/PotraitImageLogic.h"

#include "boot/res/SpriteSearch.h"
#include "characters/IImagineItem.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutUtility.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;
using engine::tween::Ease;

engine::RectTransform* PotraitImageLogic::Rect() { return dynamic_cast<engine::RectTransform*>(&gameObject().transform()); }

void PotraitImageLogic::OnEnter() {
  data_ = GetViewData<PotraitImageData>();
  // Empty data stands in for missing data, so the reads of data_ below need no check.
  if (!data_) data_ = std::make_shared<PotraitImageData>();
  isOuted = true;
  if (engine::RectTransform* rect = Rect()) rect->set_anchoredPosition({outOffX, rect->anchoredPosition().y});
  // isCur starts as true, so this call gets past the early return and really dims the portrait.
  // The index and count of -1 keep it out of the sideways shift.
  SetIsCurrent(false, -1, PortraitLocation::LEFT, -1);
  _setPotraitImage(data_->character.potraitName);
}

void PotraitImageLogic::PlayIn(float delay) {
  if (!isOuted) return;
  isOuted = false;
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  // Each slide has the rect as its target, so this also stops an exit under way, along with its
  // closing callback.
  tw::Kill(*rect);
  tw::Sequence& seq = tw::NewSequence();
  seq.AppendInterval(delay);
  // Overshoots to 30 and settles back at 0, in 0.53 s after the delay.
  seq.Append(tw::DOAnchorPosX(*rect, 30, 0.3f).SetEase(Ease::OutSine));
  seq.Append(tw::DOAnchorPosX(*rect, 0, 0.23f).SetEase(Ease::InOutSine));
  seq.SetTarget(rect);
}

void PotraitImageLogic::PlayOut(float delay) {
  if (isOuted) return;
  isOuted = true;
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  tw::Kill(*rect);
  tw::Sequence& seq = tw::NewSequence();
  seq.AppendInterval(delay + 0.01f);
  // A short move to 28 comes before the run to outOffX; with the initial 0.01 s the exit takes
  // 0.527 s after the delay.
  seq.Append(tw::DOAnchorPosX(*rect, 28, 0.25f).SetEase(Ease::InOutSine));
  seq.Append(tw::DOAnchorPosX(*rect, outOffX, 0.267f).SetEase(Ease::OutSine));
  seq.AppendCallback(engine::Action::Owned(this, "PotraitImageLogic.Out", [this] { CloseView(); }));
  seq.SetTarget(rect);
}

void PotraitImageLogic::SetIsCurrent(bool cur, int index, PortraitLocation location, int num) {
  (void)location;
  if (cur == isCur) return;
  isCur = cur;
  if (cur) {
    // The slot is raised, not the portrait, since draw order against the other portraits is
    // decided among the slots.
    if (engine::Transform* slot = gameObject().transform().parent()) slot->SetAsLastSibling();
  }
  engine::Image* image = potraitImage.Get();
  if (!image) return;
  const float shade = cur ? kSpeakerShade : kListenerShade;
  const float scale = cur ? kSpeakerScale : kListenerScale;
  // Two kills, because the colour tween runs on the image while scale and shift run on its
  // transform.
  tw::Kill(*image);
  tw::Kill(image->transform());
  tw::DOColor(*image, {shade, shade, shade, 1}, 0.4f).SetEase(Ease::OutSine);
  tw::DOScale(image->transform(), engine::Vector3{scale, scale, 1}, 0.25f).SetEase(Ease::OutSine);
  // Only a speaker sharing its side is shifted, and only from the first two places: index 0 goes
  // to -103, index 1 to -95.
  if (cur && num >= 2 && (index == 0 || index == 1)) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&image->transform()))
      tw::DOAnchorPosX(*rect, index == 0 ? -103.0f : -95.0f, 0.25f).SetEase(Ease::OutSine);
  }
}

void PotraitImageLogic::_setPotraitImage(const std::string& spriteName) {
  engine::Image* image = potraitImage.Get();
  pictureName = spriteName;
  if (!image) return;
  // Cleared first, so an empty name or one without an atlas does not leave the previous expression
  // showing.
  image->sprite = {};
  if (spriteName.empty()) return;
  const auto atlas = SpriteSearch::GetSpriteDepend(spriteName);
  if (!atlas || !SetImageSprite(image, spriteName, *atlas)) {
    engine::Debug::LogError("PotraitImage: no picture '" + spriteName + "'");
    return;
  }
  image->SetNativeSize();
}

void PotraitImageLogic::ClearPotraitImage() { _setPotraitImage(""); }

void PotraitImageLogic::PlayImagineOut() {
  if (DialogImagineItemLogic* bubble = _imagineItemLogic.Get()) bubble->PlayOut();
}

void PotraitImageLogic::PLayImagine(int32_t imagineId) {
  if (imagineId < 1) {
    PlayImagineOut();
    return;
  }
  const IImagineItem* row = StoryDataManager::GetInstance().GetImagineById(imagineId);
  // An unknown id returns before the bubble is touched, so a thought already shown stays.
  if (!row) {
    engine::Debug::LogError("PotraitImage: no \"ImagineList\" row " + std::to_string(imagineId));
    return;
  }
  if (!_imagineItemLogic.Get()) {
    engine::GameObject* made = Orv::ViewManager::Instance().ShowItem<DialogImagineItemLogic>(nullptr, &gameObject(), this);
    if (!made) return;
    _imagineItemLogic = made->GetComponent<DialogImagineItemLogic>();
  }
  DialogImagineItemLogic* bubble = _imagineItemLogic.Get();
  if (!bubble) return;
  bubble->SetImagine(row->resName);
  bubble->PlayIn();
  engine::Image* picture = potraitImage.Get();
  auto* pictureRect = picture ? dynamic_cast<engine::RectTransform*>(&picture->transform()) : nullptr;
  // Measured from the current picture, which is why RefreshPotrait sets the expression before
  // calling this. A preferred size of 400 by 600 puts the bubble at (200, 510).
  if (pictureRect) {
    const float w = engine::LayoutUtility::GetPreferredWidth(*pictureRect);
    const float h = engine::LayoutUtility::GetPreferredHeight(*pictureRect);
    bubble->gameObject().transform().set_localPosition({0.5f * w, 0.85f * h, 0});
  }
}
