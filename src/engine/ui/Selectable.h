#pragma once
// Base of interactive widgets. It keeps the pointer and selection flags, computes the selection state
// (Disabled when not interactable or a canvas group forbids it, else Pressed, Selected, Highlighted,
// Normal) and shows it through the transition: tinting the target graphic (colour tint, faded over
// colors.fadeDuration of unscaled time), swapping the image's sprite, or naming an animation trigger.
// The pointer handlers are virtual: buttons of the game replace them and call DoStateTransition.
#include <string>
#include <vector>

#include "engine/render/NamedFields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class Image;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
  YELVO_RECORD(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
               fadeDuration)
};

struct SpriteState {
  Sprite highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
  YELVO_RECORD(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
  YELVO_RECORD(AnimationTriggers, normalTrigger, highlightedTrigger, pressedTrigger, selectedTrigger, disabledTrigger)
};

struct Navigation {
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
  Mode mode = Mode::Automatic;
  YELVO_RECORD(Navigation, mode)
};

class Selectable : public Component,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

  Navigation navigation;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  AnimationTriggers animationTriggers;
  Handle<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  // Leaving the interactable state drops the selection; the new state shows at once.
  void set_interactable(bool on);
  // interactable and allowed by every canvas group above.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  Image* image() const;
  SelectionState currentSelectionState() const;
  bool IsPressed() const { return IsActive() && isPointerDown_; }
  bool IsHighlighted() const { return IsActive() && isPointerInside_; }
  // The last animation trigger set (Animation transition; the animator comes with the town).
  const std::string& lastAnimationTrigger() const { return lastTrigger_; }

  virtual void Select();
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

  // Engine use: shows a state change that came from a canvas group (once per frame).
  static void RefreshAll();
  static std::vector<Selectable*> allSelectables();
  static void ResetRegistry();

  YELVO_NAMED_FIELDS(Selectable, Component, (navigation, navigation), (transition, transition), (colors, colors),
                     (spriteState, spriteState), (animationTriggers, animationTriggers),
                     (targetGraphic, targetGraphic), (interactable, interactable_))

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();
  void InstantClearState();
  void OnEnable() override;
  void OnDisable() override;

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;

 private:
  bool interactable_ = true;
  bool lastShownInteractable_ = true;
  std::string lastTrigger_;
};

}  // namespace engine
