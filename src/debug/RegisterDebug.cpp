/*
 * Ties the debug tools' classes to the string names they are registered under, along with the
 * click handlers that are reached by name. Plain components go through the engine's registry and
 * views through RegisterView. The names repeat the class and method names as text, so renaming a
 * class does not change its registered name, and a layout that uses the name has to agree with the
 * text here.
 */
#include "debug/RegisterDebug.h"

#include "debug/editor/EditCollectItemPanel.h"
#include "debug/editor/EditCollectWordItem.h"
#include "debug/editor/EditLetter.h"
#include "debug/editor/EditLevelViewBase.h"
#include "debug/editor/EditLevelViewLogic.h"
#include "debug/options/DebugConsole.h"
#include "debug/options/DebugOptions.h"
#include "debug/overlays/DebugLanguageLetterViewLogic.h"
#include "debug/overlays/FPSSetOrGet.h"
#include "debug/overlays/GuideDebug.h"
#include "debug/overlays/PotraitTestLogic.h"
#include "debug/overlays/ScenenTest.h"
#include "debug/overlays/TestSlotShow.h"
#include "debug/overlays/TestStoryBtn.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterDebug() {
  engine::RegisterComponent<FPSSetOrGet>("FPSSetOrGet");
  engine::RegisterComponent<GuideDebug>("GuideDebug");
  // The test pieces, for test scenes and layouts.
  engine::RegisterComponent<ScenenTest>("ScenenTest");
  engine::RegisterComponent<TestSlotShow>("TestSlotShow");
  engine::RegisterComponent<TestStoryBtn>("TestStoryBtn")
      .Method("OnClickTestBtn", &TestStoryBtn::OnClickTestBtn)
      .Method("OnClickTestChaAI", &TestStoryBtn::OnClickTestChaAI);
  RegisterView<PotraitTestLogic>("PotraitTestLogic");
  RegisterView<DebugLanguageLetterViewLogic>("DebugLanguageLetterViewLogic")
      .Method("OnClickShowLetter", &DebugLanguageLetterViewLogic::OnClickShowLetter)
      .Method("OnClickClose", &DebugLanguageLetterViewLogic::OnClickClose);
  // The level editor: registered so that its layout loads; nothing in the game opens it.
  RegisterView<EditLevelViewLogic>("EditLevelViewLogic");
  engine::RegisterComponent<EditLevelViewBase>("EditLevelViewBase");
  engine::RegisterComponent<EditCollectItemPanel>("EditCollectItemPanel");
  engine::RegisterComponent<EditCollectWordItem>("EditCollectWordItem");
  engine::RegisterComponent<EditLetter>("EditLetter");
  // The console's state and the option object are static and would otherwise carry over an engine
  // reset. The hook puts the options back to their defaults, with the robot's line on the main
  // line.
  engine::AddEngineResetHook("debug", [] {
    DebugConsole::Reset();
    DebugOptions::Reset();
    FPSSetOrGet::ShowFPS = false;
  });
}

}  // namespace Orv
