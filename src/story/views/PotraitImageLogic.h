#pragma once
// One speaking character's portrait in a slot of the dialog's portrait container: it starts outside
// (x = outOffX) and dimmed, slides in when its dialog first names a speaker, brightens and grows while it
// speaks, dims while another speaks, and slides out and closes itself when it leaves. Its picture is the
// sprite of the speaker's current expression. Main thread only; all motion is tweens.
#include <cstdint>
#include <memory>
#include <string>

#include "characters/ICharacterItem.h"
#include "engine/ui/Image.h"
#include "story/views/DialogImagineItemLogic.h"
#include "story/views/DialogProgress.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class PotraitImageData : public Orv::ViewData {
 public:
  ICharacterItem character;
};

class PotraitImageLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/PotraitImage")

  static constexpr float kSpeakerShade = 1.0f;
  static constexpr float kListenerShade = 0.5f;
  static constexpr float kSpeakerScale = 0.82f;
  static constexpr float kListenerScale = 0.68f;

  engine::Handle<engine::Image> potraitImage;
  float outOffX = -800;
  bool isCur = true;
  bool isOuted = true;
  bool isActive = true;
  std::string pictureName;  // the sprite shown, "" for none

  int32_t ChaId() const { return data_ ? data_->character.id : -1; }
  const ICharacterItem* Character() const { return data_ ? &data_->character : nullptr; }

  void OnEnter() override;
  void PlayIn(float delay);
  void PlayOut(float delay);
  // The speaker (brightened, grown, in front) or a listener (dimmed); index and num place a speaker among
  // several on its side.
  void SetIsCurrent(bool cur, int index, PortraitLocation location, int num);
  void _setPotraitImage(const std::string& spriteName);
  void ClearPotraitImage();

  YELVO_FIELDS(PotraitImageLogic, Orv::BaseViewLogic, potraitImage, outOffX)

 public:
  // The speaker's thought bubble: an imagine id of 1 or more shows that "ImagineList" row's picture in
  // the bubble (made once, a child of the portrait, at (0.5, 0.85) of the picture's preferred size) and
  // plays it in; an id below 1 plays a shown bubble out. An id without row logs an error.
  void PLayImagine(int32_t imagineId);
  void PlayImagineOut();
  engine::Handle<DialogImagineItemLogic> _imagineItemLogic;

 private:
  engine::RectTransform* Rect();
  std::shared_ptr<PotraitImageData> data_;
};
