#pragma once
// The animated intro of the scene "LoginAnimation" (no video): six localised lines, a skip button that
// shows from 2 s to 18 s, and an end of its own at 19.53 s. Ending unloads the scene and raises
// LOGIN_CG_END, on which the title screen enters the game; the back key is off meanwhile. Nothing in
// the start-up loads this scene; the first run plays the intro video instead.
#include <vector>

#include "core/EventTarget.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/AniButton.h"

class YelvoLoginAnimation : public Orv::EventTarget {
 public:
  static constexpr const char* kSceneName = "LoginAnimation";

  engine::Handle<Orv::AniButton> skipBtn;
  engine::Handle<engine::Text> skipText;
  engine::Handle<engine::RectTransform> viewRect;
  engine::Handle<engine::RectTransform> textRect;
  std::vector<engine::Handle<engine::Text>> textArray;

  void OnClickSkipBtn() { CloseCG(1); }
  // 0: the animation ran to its end; 1: skipped. Once only.
  void CloseCG(int from);

  YELVO_FIELDS(YelvoLoginAnimation, Orv::EventTarget, skipBtn, skipText, viewRect, textRect, textArray)

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SendCGEvent(const char* event, int from) const;
  bool ended_ = false;
};
