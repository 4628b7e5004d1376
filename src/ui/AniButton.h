#pragma once
// The button of almost every screen: shrinks while pressed and springs back on release, may pulse while
// idle, swaps its images to the highlight material while pressed, plays a click sound (its own or the
// game-wide default) and announces clicks on the event bus (EVENT_CLICK_BUTTON with the object's name)
// and presses (EVENT_BTN_TOUCH_BEGIN), so that the tutorial can wait for a button by name. Keyboard and
// controller navigation and the selection visuals of the toolkit are switched off.
//
// Start-up sets the default sound ("sound_button_click") and the highlight material ("BtnHightLIght");
// until then presses take the toolkit's default material and clicks are silent.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Button.h"

namespace Orv {

class AniButton : public engine::Button {
 public:
  // ---- set per button in the layouts
  bool m_IsButtonSprite = true;  // sprite swap as the visual transition
  int m_HeightLightNum = 0;      // images taking the highlight: 0 all, n the first n, negative none
  float IdleRunTime = 3;         // seconds between idle pulses

  // ---- switched by code
  bool mPlayIdleAnim = false;
  bool EnableClickSound = true;
  std::string SoundEffect;  // wins over the default when set
  bool EnableClickScal = true;
  bool isTouchUpEvent = true;
  bool CanChangeMaterial = true;

  // ---- state
  bool IsPointerDown = false;
  bool IsPointerUp = false;  // true only while the release is evaluated
  bool IsPointerInside = false;
  bool isScaling = false;
  int lightNum = 0;
  int lightIndex = 0;
  int materialIndex = 0;
  std::vector<std::shared_ptr<engine::Material>> materialList;  // the images' own, saved at the first press
  bool isIdlePlaying = false;
  float runTime = 0;

  static std::string DefaultSound;
  static std::shared_ptr<engine::Material> DefaultMaterial;
  static void SetDefaultSound(const std::string& sound) { DefaultSound = sound; }
  static void SetDefaultMaterial(std::shared_ptr<engine::Material> material) { DefaultMaterial = std::move(material); }
  // Both empty again (engine reset).
  static void ResetDefaults();

  bool PlayIdleAnim() const { return mPlayIdleAnim; }
  // Setting true starts a pulse at once.
  void set_PlayIdleAnim(bool on);
  void SetLightNum(int num);
  engine::SelectionState CurrentSelectionState() const;

  // One pass over the button's images, the button's own object first, then its children depth first.
  void SetChildImgMaterial(const std::shared_ptr<engine::Material>& material, bool isTouch);
  void PlaySound();
  void SendEvent();
  // One idle pulse (up to 1.1 and back in 3 s), when wanted and no press or release scale runs.
  void IdleAnim();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnSubmit(engine::BaseEventData& eventData) override;
  void OnMove(engine::AxisEventData&) override {}
  void OnSelect(engine::BaseEventData&) override {}
  void OnDeselect(engine::BaseEventData&) override {}

  YELVO_FIELDS(AniButton, engine::Button, m_IsButtonSprite, m_HeightLightNum, IdleRunTime, mPlayIdleAnim,
               EnableClickSound, SoundEffect, EnableClickScal, isTouchUpEvent, CanChangeMaterial)

 protected:
  void Start() override;
  void Update() override;
  // Shows the state and, on a press, shrinks the button.
  void EvaluateState();

 private:
  // Visits one object's image; false when the pass is to stop.
  bool MaterialStep(engine::GameObject& go, const std::shared_ptr<engine::Material>& material, bool isTouch);
  bool MaterialWalk(engine::GameObject& go, const std::shared_ptr<engine::Material>& material, bool isTouch);
  void ScaleTo(float scale, bool thenIdle);
};

}  // namespace Orv
