/*
 * Draws a small draggable window for starting a tutorial guide by script name under a chosen start
 * type, and for finishing the current one. The text fields edit the cached name and level in
 * place, and starting a guide writes them to PlayerPrefs. Each start goes through OpenGuideByName,
 * which hands the script to GuideManager; the level and story starts then also trigger the
 * matching game event themselves.
 */
#include "debug/overlays/GuideDebug.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Strings.h"
#include "engine/ui/ImmediateGui.h"
#include "story/VxStoryManager.h"
#include "story/commands/GuideFlowCmds.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"

using engine::ImmediateGui;

// Parses into a separate object, so text that fails to parse leaves the defaults rather than
// half-read values.
void GuideDebugCache::Load() {
  data = {};
  const std::string text = engine::PlayerPrefs::GetString(kSaveKey, "");
  if (text.empty()) return;
  GuideDebugCacheData read;
  if (engine::json::FromJsonOverwrite(text, read)) data = read;
}

void GuideDebugCache::Save() const { engine::PlayerPrefs::SetString(kSaveKey, engine::json::ToJson(data)); }

void GuideDebug::Awake() {
  cache.Load();
  // Points into this component's own cache, so what the text fields change is what Save writes.
  cacheData = &cache.data;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  screenRect = {0, 0, w, h};
  layoutRectPosition = {0, h / 2, 0, 0};
  // The drawer stays registered while the component is disabled; OnGUI checks the enabled state
  // itself, so EnableDebug only has to flip that state.
  ImmediateGui::AddDrawer(engine::Bind(this, &GuideDebug::OnGUI));
  set_enabled(false);  // dormant: nothing in the game opens it
}

void GuideDebug::OnDestroy() { ImmediateGui::RemoveDrawer(engine::Bind(this, &GuideDebug::OnGUI)); }

void GuideDebug::EnableDebug(bool on) { set_enabled(on); }

void GuideDebug::OpenGuideByName(const std::string& scriptName, GuideStartType type) {
  // Typed values are stored here, not on every edit, so closing the window without starting a
  // guide does not save them.
  cache.Save();
  GuideManager::Instance().SetPlayCmd(scriptName, static_cast<int>(type));
}

void GuideDebug::OpenGuideByEnterGame(const std::string& levelText, const std::string& scriptName) {
  // The guide is set before the level is entered, so it is already in place when the enter command
  // runs.
  OpenGuideByName(scriptName, GuideStartType::EnterStage);
  const bool wasTest = VxStoryManager::IS_TEST;
  // The test flag is down only while the enter command executes, then returns to its earlier
  // value.
  VxStoryManager::IS_TEST = false;
  int32_t level = 1;
  // Text that is not a number falls back to level 1; "12" gives {"Level":12}.
  if (!engine::Strings::TryParse(levelText, level)) level = 1;
  Orv::EnterGameCmd enter;
  enter.Init("{\"Level\":" + std::to_string(level) + "}");
  enter.Execute();
  VxStoryManager::IS_TEST = wasTest;
}

void GuideDebug::OpenGuideByPopLevelEnter(const std::string& levelText, const std::string& scriptName) {
  (void)levelText;  // the pop-up that starts the guide carries its own level
  OpenGuideByName(scriptName, GuideStartType::WindowPop);
}

void GuideDebug::OpenGuideByBackToMainView(const std::string& scriptName) {
  OpenGuideByName(scriptName, GuideStartType::BackHomeScene);
}

void GuideDebug::OpenGuideByStory(const std::string& scriptName) {
  // Set the guide first, so that it is in place when listeners receive the story-end event.
  OpenGuideByName(scriptName, GuideStartType::StoryPlayEnd);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY);
}

void GuideDebug::CloseCurrentGuide() { GuideManager::Instance().FinishCmd(); }

void GuideDebug::OnGUI() {
  if (!isActiveAndEnabled()) return;
  // The window grows to its controls, as a laid-out window does; its own rectangle keeps the size the
  // buttons set and follows the drag.
  engine::Rect& r = layoutRectPosition;
  // The stored size acts as a minimum request: collapsed it is 0 by 0, so the window takes 92 wide
  // and the title height plus 32.
  engine::Rect shown{r.x, r.y, std::max(r.width, showContext ? 270.f : 92.f),
                     std::max(r.height, ImmediateGui::kTitleHeight + (showContext ? 92.f : 32.f))};
  ImmediateGui::Window("GuideDebug", shown, "", screenRect);
  // Only the position is copied back; storing the grown size too would keep the window large after
  // collapsing.
  r.x = shown.x;
  r.y = shown.y;
  DrawGUIDebugWindow(0);
}

void GuideDebug::DrawGUIDebugWindow(int windowId) {
  (void)windowId;
  if (!cacheData) return;
  engine::Rect& r = layoutRectPosition;
  const float x = r.x + 4, y = r.y + ImmediateGui::kTitleHeight;
  if (!showContext) {
    // A press changes the state for the next draw; this pass still finishes the collapsed layout.
    if (ImmediateGui::Button({x, y, 40, 26}, "显")) {
      showContext = true;
      r.width = defaultWidth;
      r.height = defaultHeight;
    }
    if (ImmediateGui::Button({x + 44, y, 40, 26}, "删")) EnableDebug(false);
    return;
  }
  ImmediateGui::Label({x, y + 4, 36, 26}, "脚本");
  ImmediateGui::TextField("GuideDebug.name", {x + 38, y, 120, 26}, cacheData->guideName);
  ImmediateGui::Label({x + 162, y + 4, 36, 26}, "关卡");
  ImmediateGui::TextField("GuideDebug.level", {x + 200, y, 60, 26}, cacheData->guideLevel);
  const float by = y + 30;
  if (ImmediateGui::Button({x, by, 40, 26}, "关")) OpenGuideByEnterGame(cacheData->guideLevel, cacheData->guideName);
  if (ImmediateGui::Button({x + 44, by, 40, 26}, "弹")) OpenGuideByName(cacheData->guideName, GuideStartType::WindowPop);
  if (ImmediateGui::Button({x + 88, by, 40, 26}, "农")) OpenGuideByName(cacheData->guideName, GuideStartType::BackHomeScene);
  if (ImmediateGui::Button({x + 132, by, 40, 26}, "剧")) OpenGuideByStory(cacheData->guideName);
  if (ImmediateGui::Button({x, by + 30, 128, 26}, "关闭当前引导")) CloseCurrentGuide();
  if (ImmediateGui::Button({x + 132, by + 30, 40, 26}, "隐")) {
    showContext = false;
    // Zero size lets the collapsed minimums in OnGUI apply again.
    r.width = r.height = 0;
  }
}
