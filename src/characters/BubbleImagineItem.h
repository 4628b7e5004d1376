#pragma once
// A thought bubble over a character (layout "BubbleImagineItem"): a picture of the imagine table in a cloud
// that puffs in ("ani_ui_qipao01"), bobs while the thought lasts ("ani_ui_qipao03", looping) and puffs out
// ("ani_ui_qipao02"). Hidden when opened. Nothing in the game shows one (a character's SayImagine does
// nothing); it is kept with its layout for the features that will.
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"

class BubbleImagineItem : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/BubbleImagineItem")

  static constexpr const char* kInClip = "ani_ui_qipao01";
  static constexpr const char* kOutClip = "ani_ui_qipao02";
  static constexpr const char* kWaitClip = "ani_ui_qipao03";
  static constexpr const char* kAtlas = "ui_imagine_iconatlas";

  engine::Handle<engine::Animation> animation;
  engine::Handle<engine::Image> imagineImage;
  bool isAutoDestroy = false;
  float DownTime = 0;

  void OnEnter() override;
  // Shows the imagine row's picture, puffs in and bobs; puffs out after `time` seconds (never for 0).
  void ShowImagine(int32_t imagineId, float time);
  void PlayOut();
  void Hide();

  YELVO_FIELDS(BubbleImagineItem, Orv::BaseViewLogic, animation, imagineImage)

 protected:
  void Update() override;

 private:
  bool playingOut_ = false;
};
