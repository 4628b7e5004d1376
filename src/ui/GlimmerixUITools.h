#pragma once
// The standard enter and exit motions of a pop-up, shared by nearly every pop-up view: the content
// panel springs in from half size and fades in while the dimmed backdrop fades to 0.6 (enter, 0.8 s),
// or bulges and shrinks away while the backdrop fades out (exit, 0.2663 s). The touch mask is up while
// the panel moves. Stateless; the tweens live in the tween library.
#include "core/GameConst.h"
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"

namespace Orv {

class GlimmerixUITools {
 public:
  // Sound, touch mask, panel, backdrop to `alpha` (0.6 when not above 0) and the button pulse; the
  // backdrop and the button may be null, the completion empty.
  static void DoEnterPopUIAnimation(engine::GameObject* panel, engine::GameObject* backdrop,
                                    engine::GameObject* button, engine::Action completion);
  static void DoEnterPopUIAnimation(engine::GameObject* panel, engine::GameObject* backdrop,
                                    engine::GameObject* button, engine::Action completion, float alpha);
  // The panel part: the completion, then the touch mask drops, when the panel has settled.
  static void DoEnterPopUI(engine::GameObject* panel, engine::Action completion);
  static void DoEnterPopUIBlackImage(engine::GameObject* backdrop, float alpha = GameConstant::BlackMaskDefaultAlpha);
  static void DoBtnCyclePopUI(engine::GameObject* button);

  // Touch mask, panel and backdrop; the exit is silent whatever isPlayAudio says.
  static void DoExitPopUIAnimation(engine::GameObject* panel, engine::GameObject* backdrop, engine::Action completion,
                                   bool isPlayAudio = false);
  static void DoExitPopUI(engine::GameObject* panel, engine::Action completion);
  static void DoExitPopUIBlackImageExit(engine::GameObject* backdrop);

  // The two motions on the objects behind a view's panel and backdrop handles (either may be gone).
  template <class P, class B>
  static void EnterPopUp(const engine::Handle<P>& panel, const engine::Handle<B>& backdrop, engine::Action completion) {
    DoEnterPopUIAnimation(ObjectOf(panel), ObjectOf(backdrop), nullptr, std::move(completion));
  }
  template <class P, class B>
  static void ExitPopUp(const engine::Handle<P>& panel, const engine::Handle<B>& backdrop, engine::Action completion,
                        bool isPlayAudio = false) {
    DoExitPopUIAnimation(ObjectOf(panel), ObjectOf(backdrop), std::move(completion), isPlayAudio);
  }

 private:
  template <class C>
  static engine::GameObject* ObjectOf(const engine::Handle<C>& h) {
    C* c = h.Get();
    return c ? &c->gameObject() : nullptr;
  }
};

}  // namespace Orv
