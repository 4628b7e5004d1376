#include "story/tutorial/GuideOverlays.h"

namespace {

template <class T>
engine::Handle<engine::GameObject> Overlay(engine::GameObject& view, const char* name) {
  engine::GameObject& go = engine::GameObject::Create(name, &view.transform(), true);
  go.AddComponent<T>();
  return engine::Handle<engine::GameObject>(&go);
}

}  // namespace

GuideViewLogic& GuideViewLogic::Create(engine::GameObject* parent) {
  engine::GameObject& go = engine::GameObject::Create(kName, parent ? &parent->transform() : nullptr, true);
  GuideViewLogic& view = go.AddComponent<GuideViewLogic>();
  view.Spotlight = Overlay<SpotlightViewLogic>(go, "Spotlight");
  view.Highlight = Overlay<HighlightViewLogic>(go, "Highlight");
  view.Finger = Overlay<FingerViewLogic>(go, "Finger");
  view.Dialogue = Overlay<DialogueViewLogic>(go, "Dialogue");
  view.Intercept = Overlay<InterceptViewLogic>(go, "Intercept");
  return view;
}
