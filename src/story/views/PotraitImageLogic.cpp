#include "story/views/PotraitImageLogic.h"

#include "boot/res/SpriteSearch.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;
using engine::tween::Ease;

engine::RectTransform* PotraitImageLogic::Rect() { return dynamic_cast<engine::RectTransform*>(&gameObject().transform()); }

void PotraitImageLogic::OnEnter() {
  data_ = GetViewData<PotraitImageData>();
  if (!data_) data_ = std::make_shared<PotraitImageData>();
  isOuted = true;
  if (engine::RectTransform* rect = Rect()) rect->set_anchoredPosition({outOffX, rect->anchoredPosition().y});
  SetIsCurrent(false, -1, PortraitLocation::LEFT, -1);
  _setPotraitImage(data_->character.potraitName);
}

void PotraitImageLogic::PlayIn(float delay) {
  if (!isOuted) return;
  isOuted = false;
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  tw::Kill(*rect);
  tw::Sequence& seq = tw::NewSequence();
  seq.AppendInterval(delay);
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
    if (engine::Transform* slot = gameObject().transform().parent()) slot->SetAsLastSibling();
  }
  engine::Image* image = potraitImage.Get();
  if (!image) return;
  const float shade = cur ? kSpeakerShade : kListenerShade;
  const float scale = cur ? kSpeakerScale : kListenerScale;
  tw::Kill(*image);
  tw::Kill(image->transform());
  tw::DOColor(*image, {shade, shade, shade, 1}, 0.4f).SetEase(Ease::OutSine);
  tw::DOScale(image->transform(), engine::Vector3{scale, scale, 1}, 0.25f).SetEase(Ease::OutSine);
  if (cur && num >= 2 && (index == 0 || index == 1)) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&image->transform()))
      tw::DOAnchorPosX(*rect, index == 0 ? -103.0f : -95.0f, 0.25f).SetEase(Ease::OutSine);
  }
}

void PotraitImageLogic::_setPotraitImage(const std::string& spriteName) {
  engine::Image* image = potraitImage.Get();
  pictureName = spriteName;
  if (!image) return;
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
