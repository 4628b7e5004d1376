/*
 * Registers the UI component types under their names and ties the UI into the frame loop. The
 * input hook refreshes the canvas rectangles and then handles events; the layout hook advances
 * fades and selectables, then refreshes the canvases again and runs the layout pass. Both work on
 * static registries kept by the UI classes, which the reset hook clears.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/app/Application.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {
// Canvases come first, so the layout pass works from canvas rectangles that are current for this
// frame.
void UpdateCanvasesAndLayout() {
  for (Canvas* c : Canvas::AllCanvases()) c->UpdateCanvasRect();
  LayoutRebuilder::UpdateAll();
}
}  // namespace

void RegisterUiComponents() {
  RegisterRenderComponents();

  // The string is the name a type is registered under; Method adds a member function under a name
  // of its own, so a renamed C++ function can keep its registered name.
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<CanvasScaler>("CanvasScaler");
  RegisterComponent<CanvasGroup>("CanvasGroup");
  RegisterComponent<BaseRaycaster>("BaseRaycaster");
  RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
  // set_enabled belongs to Component, yet it is registered for Graphic here and for Selectable
  // below.
  RegisterComponent<Graphic>("Graphic").Method("set_enabled", &Component::set_enabled);
  RegisterComponent<Image>("Image");
  RegisterComponent<RawImage>("RawImage");
  RegisterComponent<Text>("Text").Method("set_text", &Text::set_text);
  RegisterComponent<BaseMeshEffect>("BaseMeshEffect");
  RegisterComponent<Shadow>("Shadow");
  RegisterComponent<Outline>("Outline");
  RegisterComponent<Mask>("Mask");
  RegisterComponent<RectMask2D>("RectMask2D");
  RegisterComponent<Selectable>("Selectable")
      .Method("set_interactable", &Selectable::set_interactable)
      .Method("set_enabled", &Component::set_enabled)
      .Method("Select", &Selectable::Select);
  RegisterComponent<Button>("Button");
  RegisterComponent<Toggle>("Toggle").Method("set_isOn", &Toggle::set_isOn);
  RegisterComponent<ToggleGroup>("ToggleGroup").Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
  RegisterComponent<Dropdown>("Dropdown").Method("set_value", &Dropdown::set_value).Method("Show", &Dropdown::Show);
  RegisterComponent<InputField>("InputField").Method("ActivateInputField", &InputField::ActivateInputField);
  RegisterComponent<Slider>("Slider").Method("set_value", &Slider::set_value);
  RegisterComponent<Scrollbar>("Scrollbar").Method("set_value", &Scrollbar::set_value);
  RegisterComponent<ScrollRect>("ScrollRect")
      .Method("set_horizontalNormalizedPosition", &ScrollRect::set_horizontalNormalizedPosition)
      .Method("set_verticalNormalizedPosition", &ScrollRect::set_verticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement);
  RegisterComponent<LayoutGroup>("LayoutGroup");
  RegisterComponent<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
  RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
  RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
  RegisterComponent<LayoutElement>("LayoutElement");
  RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
  RegisterComponent<EventSystem>("EventSystem");
  RegisterComponent<EventTrigger>("EventTrigger");

  Application& app = Application::Get();
  // Input sees the layout the previous frame ended with, as the renderer drew it.
  app.AddHook(FrameSlot::UiInput, "ui-input", [](float) {
    // A canvas may have changed size since the last layout hook, so its rectangle is refreshed
    // before pointers are handled. The layout pass itself is left to the later hook.
    for (Canvas* c : Canvas::AllCanvases()) c->UpdateCanvasRect();
    EventSystem::ProcessFrame();
  });
  app.AddHook(FrameSlot::UiLayout, "ui-layout", [](float) {
    // Fades and selectable states go before the layout, so what they change is in place when this
    // frame's layout pass runs.
    Graphic::UpdateCrossFades();
    Selectable::RefreshAll();
    UpdateCanvasesAndLayout();
  });
  // These registries are static and outlive a reset unless cleared here. The hooks above walk
  // Canvas::AllCanvases(), so entries left behind would be visited again afterwards.
  AddEngineResetHook("ui", [] {
    Canvas::ResetRegistry();
    BaseRaycaster::ResetRegistry();
    EventSystem::ResetRegistry();
    Selectable::ResetRegistry();
    LayoutRebuilder::ResetRegistry();
    Graphic::ResetCrossFades();
  });
}

}  // namespace engine
