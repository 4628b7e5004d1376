/*
 * Awake hooks OnGUI into the immediate-mode pass, Update counts frames against elapsed time, and
 * OnGUI prints the last finished window's rate until OnDestroy unhooks it.
 */
#include "debug/overlays/FPSSetOrGet.h"

#include "core/GameConst.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/ImmediateGui.h"

void FPSSetOrGet::Awake() {
  if (GameConst::GAME_MODE != GameConstMode::DEBUG) {
    set_enabled(false);
    return;
  }
  engine::ImmediateGui::AddDrawer(engine::Bind(this, &FPSSetOrGet::OnGUI));
}

void FPSSetOrGet::OnDestroy() { engine::ImmediateGui::RemoveDrawer(engine::Bind(this, &FPSSetOrGet::OnGUI)); }

void FPSSetOrGet::Update() {
  ++frameCount;
  // Unscaled time keeps the rate independent of the game's time scale.
  passedTime += engine::Time::unscaledDeltaTime();
  if (passedTime >= fpsByDeltaTime) {
    // Divides by the time really elapsed, which may overshoot the window: 90 frames in 1.5 seconds
    // give 60.
    realtimeFPS = static_cast<float>(frameCount) / passedTime;
    passedTime = 0;
    frameCount = 0;
  }
}

void FPSSetOrGet::OnGUI() {
  if (!ShowFPS || !isActiveAndEnabled() || GameConst::GAME_MODE != GameConstMode::DEBUG) return;
  engine::GuiLabelStyle style;
  style.fontSize = 26;
  style.color = engine::Color::black();
  engine::ImmediateGui::Label(rect, "FPS:" + engine::NumberFormat::ToString(realtimeFPS), style);
}
