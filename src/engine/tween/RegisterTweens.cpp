/*
 * Connects the tween library to the engine. It registers accessors through which tweens read and
 * write the colour, opacity or text of UI and sprite components, then installs a frame hook that
 * advances the manager and a reset hook that empties it.
 */
#include "engine/tween/RegisterTweens.h"

#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetAccess.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// The colours that fades and colour tweens reach (and clip curves animate).
void RegisterTweenTargets() {
  using tween::TargetAccess;
  using tween::TargetKind;
  TargetAccess::RegisterColor<Graphic>(
      TargetKind::Graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
  TargetAccess::RegisterAlpha<CanvasGroup>(
      TargetKind::Group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
  TargetAccess::RegisterColor<SpriteRenderer>(
      TargetKind::Renderer, [](SpriteRenderer& r) { return r.color; },
      [](SpriteRenderer& r, Color c) { r.color = c; });
  TargetAccess::RegisterText<Text>([](Text& t) { return t.text; },
                                   [](Text& t, const std::string& s) { t.text = s; });
}
}  // namespace

void RegisterTweens() {
  RegisterTweenTargets();
  // The hook is handed unscaled time and the scaled step is read here, because the manager needs
  // both: each tween picks one by its own unscaled_ flag.
  Application::Get().AddHook(FrameSlot::Tweens, "tweens", [](float unscaledDt) {
    tween::TweenManager::Get().Update(unscaledDt, Time::deltaTime());
  });
  AddEngineResetHook("tweens", [] { tween::TweenManager::Get().Reset(); });
}

}  // namespace engine
