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
  // Not linked to the view: a view that goes mid-way still lets the end call come, so a script waiting
  // on its caption goes on.
  engine::tween::DelayedCall(kBuildCaptionSeconds, engine::Action::Forever([self, mine, endCall = std::move(endCall)] {
    if (SceneViewLogic* view = self.Get(); view && view->shown_ == mine) view->SetCaption("");
    if (endCall) endCall();
  }));
}
