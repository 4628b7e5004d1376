#pragma once
// The guide view and its five overlays in their first form: the objects exist (so the manager shows,
// hides and hands them out) and each overlay notes the calls it is asked in `calls`, for tests. The
// drawing and the touch filtering come with the overlays themselves.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class GuideOverlayBase : public engine::Component {
 public:
  std::vector<std::string> calls;
};

class SpotlightViewLogic : public GuideOverlayBase {};
class HighlightViewLogic : public GuideOverlayBase {};
class FingerViewLogic : public GuideOverlayBase {};
class DialogueViewLogic : public GuideOverlayBase {};
class InterceptViewLogic : public GuideOverlayBase {
 public:
  void ClearTouchObject() { calls.push_back("ClearTouchObject"); }
};

// Holds the five overlay objects, children of the guide view's object.
class GuideViewLogic : public engine::Component {
 public:
  static constexpr const char* kName = "GuideView";
  // Builds the view's object under `parent` with the overlays "Spotlight", "Highlight", "Finger",
  // "Dialogue" and "Intercept".
  static GuideViewLogic& Create(engine::GameObject* parent);
  engine::Handle<engine::GameObject> Spotlight, Highlight, Finger, Dialogue, Intercept;
};
