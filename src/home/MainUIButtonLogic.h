#pragma once
// Base of every home event icon (a feature's icon component derives from it). The home screen gives
// the icon its own asset loader, calls init each time a refresh shows it (so init must bear repeated
// calls) and PlayAim when its buttons show or hide.
#include <string>

#include "boot/res/ResLoader.h"
#include "engine/anim/Animation.h"
#include "ui/BaseViewLogic.h"

class MainUIButtonLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Animation> btnAnimation;  // the icon root's own animation, when it has one
  ResLoader* loader = nullptr;  // the home screen's, set when it places the icon
  int parameter = 0;
  std::string showAnim = "TopUIView_begin_ani";
  std::string hideAnim = "TopUIView_over_ani";
  // Set by the home before it first calls init: the icon has a running feature to follow, so one that
  // comes back from being put away (it follows no clock then) shows its count at once.
  bool following = false;

  virtual void init() {}
  virtual void PlayAim(bool show);
  void Awake() override;
  // Icons ignore taps while more than one finger touches.
  static bool IsMutipleTouch();

  YELVO_FIELDS(MainUIButtonLogic, Orv::BaseViewLogic, parameter)

 protected:
  // Plays showAnim or hideAnim on the icon's root, giving the icon the shared clip of that name first
  // when its layout has none.
  void PlayShowOrHide(bool show);
  static constexpr const char* kSharedClipFolder = "Anim/Home/";
};
