#include "story/views/SceneViewLogic.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

void SceneViewLogic::SetCaption(const std::string& text) {
  caption_ = text;
  if (engine::Text* label = buildText.Get()) {
    label->text = text;
    label->gameObject().SetActive(!text.empty());
  }
}

void SceneViewLogic::BuildTime(const std::string& text, engine::Action endCall) {
  SetCaption(text);
  const int mine = ++shown_;
  const engine::Handle<SceneViewLogic> self(this);
  // Linked to the view: a view that goes takes its timers with it, and nobody is called on its behalf.
  engine::tween::DelayedCall(kBuildCaptionSeconds, engine::Action::Forever([self, mine, endCall = std::move(endCall)] {
                               SceneViewLogic* view = self.Get();
                               if (!view) return;
                               if (view->shown_ == mine) view->SetCaption("");
                               if (endCall) endCall();
                             }))
      .SetLink(&gameObject());
}
