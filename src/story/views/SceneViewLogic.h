#pragma once
// The legacy story player's scene text: the build caption a script's CreateBuilderCmd shows in the
// scene for 1.5 s before its script goes on. Placed by StoryDirector::Init on the GAME layer.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class SceneViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/SceneView")
  static constexpr float kBuildCaptionSeconds = 1.5f;

  // The caption shown; empty when none.
  engine::Handle<engine::Text> buildText;
  const std::string& Caption() const { return caption_; }
  // Shows the text and calls endCall (when given) 1.5 s later, clearing the caption first. A second
  // caption replaces the first; the first one's end call still comes at its own time, and so does the
  // end call of a view that goes meanwhile.
  void BuildTime(const std::string& text, engine::Action endCall);
  bool OnBackPressed() override { return false; }

  YELVO_FIELDS(SceneViewLogic, Orv::BaseViewLogic, buildText)

 private:
  void SetCaption(const std::string& text);
  std::string caption_;
  int shown_ = 0;  // which caption is up, so an earlier one's timer leaves a later one alone
};
