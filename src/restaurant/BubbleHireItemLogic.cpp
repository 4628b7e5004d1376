#include "restaurant/BubbleHireItemLogic.h"

#include <string>

#include "core/CallTrace.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "ui/GlimmerixTools.h"

namespace tw = engine::tween;

namespace {
std::string HireSlotName(const BubbleHireItemData& data) {
  return data.NpcEmploySlotVO ? std::to_string(data.NpcEmploySlotVO->Id) : std::string("none");
}
}  // namespace

void BubbleHireItemLogic::OnEnter() {
  if (auto opened = GetViewData<BubbleHireItemData>()) Data = *opened;
}

void BubbleHireItemLogic::SetData(const BubbleHireItemData& data) {
  Data = data;
  Character = {};
  Orv::CallTrace::Record("BubbleHireItemLogic.SetData " + HireSlotName(Data));
}

void BubbleHireItemLogic::UpdateView() { Orv::CallTrace::Record("BubbleHireItemLogic.UpdateView " + HireSlotName(Data)); }

engine::GameObject* BubbleHireItemLogic::IconNode() const {
  engine::GameObject* icon = gameObject().Find("bubbleIcon");
  return icon ? icon->Find("bubbleIconNode") : nullptr;
}

// The node may hold several graphics, each faded by a tween of its own: the fade starts when the scale ends
// and the sequence waits its length.
void BubbleHireItemLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixTools::SetUIOpacity(IconNode(), 0);
  transform().set_localScale({0, 0, 0});
  Motion(1, std::move(onComplete));
}

void BubbleHireItemLogic::ExitAnimation(engine::Action onComplete) { Motion(0, std::move(onComplete)); }

void BubbleHireItemLogic::Motion(float to, engine::Action onComplete) {
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(transform(), to, kStepTime));
  s.AppendCallback(engine::Action::Owned(this, "BubbleHireItemLogic.Fade", [this, to] {
    Orv::GlimmerixTools::UIDOFade(IconNode(), to, kStepTime, tw::Ease::Linear);
  }));
  s.AppendInterval(kStepTime);
  if (onComplete) s.AppendCallback(std::move(onComplete));
  s.SetLink(&gameObject());
}
