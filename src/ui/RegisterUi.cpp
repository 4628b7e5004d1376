/*
 * Registers the basic view components under string names and adds a hook that clears their
 * class-level state on an engine reset. Views with a layout role go through RegisterView, the
 * other components directly through the engine's registry. Each name equals its class name, so
 * renaming a class here means deciding what happens to the registered string as well.
 */
#include "ui/RegisterUi.h"

#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/AniButton.h"
#include "ui/AnimationButton.h"
#include "ui/BackPressedTrigger.h"
#include "ui/BaseViewLogic.h"
#include "ui/ButtonJump.h"
#include "ui/ButtonSound.h"
#include "ui/FitScreen.h"
#include "ui/FitScreen3D.h"
#include "ui/FixBackground.h"
#include "ui/ImageNumberLogic.h"
#include "ui/SpriteNumberLogic.h"
#include "ui/TimeAutoScrollNumber.h"
#include "ui/UIAutoScrollNumber.h"
#include "ui/UserCurve.h"
#include "ui/UserWidget.h"
#include "ui/ViewRegistry.h"

namespace Orv {

// CloseViewAin is overloaded, so the cast picks the form without arguments; a plain member pointer
// would be ambiguous.
void RegisterUi() {
  // Layouts bind close buttons to "CloseViewAin".
  engine::RegisterComponent<BaseViewLogic>("BaseViewLogic")
      .Method("CloseViewAin", static_cast<void (BaseViewLogic::*)()>(&BaseViewLogic::CloseViewAin));
  RegisterView<SpriteNumberLogic>("SpriteNumberLogic");
  RegisterView<ImageNumberLogic>("ImageNumberLogic");
  engine::RegisterComponent<FitScreen>("FitScreen");
  engine::RegisterComponent<FitScreen3D>("FitScreen3D");
  engine::RegisterComponent<FixBackground>("FixBackground");
  engine::RegisterComponent<UserWidget>("UserWidget");
  engine::RegisterComponent<UserCurve>("UserCurve");
  engine::RegisterComponent<AniButton>("AniButton");
  engine::RegisterComponent<ButtonJump>("ButtonJump");
  engine::RegisterComponent<AnimationButton>("AnimationButton");
  engine::RegisterComponent<ButtonSound>("ButtonSound");
  engine::RegisterComponent<UIAutoScrollNumber>("UIAutoScrollNumber");
  engine::RegisterComponent<TimeAutoScrollNumber>("TimeAutoScrollNumber");
  engine::RegisterComponent<BackPressedTrigger>("BackPressedTrigger");
  // Class-level values that would otherwise leak from one test into the next; the managers themselves
  // are singletons and go with the engine's singleton reset.
  engine::AddEngineResetHook("ui", [] {
    // Static state added to a component in this group needs its reset here too, or it outlives an
    // engine reset.
    FitScreen::ResetSafeArea();
    AniButton::ResetDefaults();
  });
}

}  // namespace Orv
