/*
 * Takes a toast from its data to its closing. OnEnter reads the view data, sets the text, fits the
 * label and background to it, and starts the flight, whose end runs endCallback and closes the
 * view. A toast tied to a window has a second way out: Update watches that window and closes the
 * toast early. The data object stays shared with whoever opened the toast, and the flight reads
 * its start height from it.
 */
#include "ui/TipViewLogic.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "player/LocalizedLang.h"
#include "ui/ViewManager.h"

namespace Orv {
namespace tw = engine::tween;

void TipViewLogic::ShowNoAdFill(std::optional<float> startY) {
  auto data = std::make_shared<TipViewData>(LocalizedLang::GetUIValueByKey(LangTypeKey::Tip_NoADFill), 2.0f);
  data->startY = startY;
  ViewManager::Instance().ShowView<TipViewLogic>(data, ViewManager::ViewLayer::POP);
}

void TipViewLogic::OnEnter() {
  Data = GetViewData<TipViewData>();
  // StartFlight reads Data without a check, so a toast opened without data gets a default object
  // here.
  if (!Data) Data = std::make_shared<TipViewData>();
  if (Data->text) {
    if (engine::Text* label = TipLb.Get()) label->text = *Data->text;
    FitSize();
  }
  // Decided once, on entry: a toast whose window is already gone by now runs its whole flight like
  // a free one.
  withAWindow_ = Data->goesWith.Get() != nullptr;
  StartFlight();
}

void TipViewLogic::Update() {
  if (!withAWindow_ || IsClosed()) return;
  engine::GameObject* window = Data ? Data->goesWith.Get() : nullptr;
  const BaseViewLogic* view = window ? window->GetComponent<BaseViewLogic>() : nullptr;
  // The window keeps the toast while it is active and its view, if it has one, is neither leaving
  // nor closed. A window without a BaseViewLogic is judged by its active state alone.
  if (window && window->activeInHierarchy() && !(view && (view->IsLeaving() || view->IsClosed()))) return;
  // Cleared before the callback and the close, so a later Update can't run them again.
  withAWindow_ = false;
  if (Data->endCallback) Data->endCallback();
  CloseView(false);
}

void TipViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  // Closed, it no longer counts as showing (OneHoldsThePopUps): the queue's next pop-up may open now.
  if (Data && Data->holdsThePopUps)
    EventManager::Instance().DispatchEvent(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
}

bool TipViewLogic::OneHoldsThePopUps() {
  if (!ViewManager::Exists()) return false;
  for (const auto& h : ViewManager::Instance().GetViewLogicList()) {
    const auto* tip = dynamic_cast<const TipViewLogic*>(h.Get());
    if (tip && !tip->IsClosed() && tip->Data && tip->Data->holdsThePopUps) return true;
  }
  return false;
}

void TipViewLogic::FitSize() {
  engine::Text* label = TipLb.Get();
  engine::Image* bg = TipBg.Get();
  if (!label || !bg || !label->rectTransform() || !bg->rectTransform()) return;
  using Axis = engine::RectTransform::Axis;
  // A text wider than the background widens both (up to the widest label) and wraps there; a text of
  // more lines than the label holds (a short line, then an address) makes both taller, so no line is cut.
  const float wanted = label->preferredWidth();
  // With a background 400 wide, a text wanting 500 passes 360, so the label gets 450 and the
  // background 510. A narrowing toast whose text wants 100 also enters (160 < 400) and ends at 100
  // and 160.
  const bool wider = wanted > bg->rectTransform()->rect().width - 40 ||
                     (Data && Data->narrowsToItsText && wanted + 60 < bg->rectTransform()->rect().width);
  if (wider) {
    const float width = std::min(wanted, kMaxLabelWidth);
    label->rectTransform()->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    bg->rectTransform()->SetSizeWithCurrentAnchors(Axis::Horizontal, width + 60);
  }
  // Measured only after the width is set, because the wrapping, and so the height, depends on it.
  const float height = label->preferredHeight();
  // At an unchanged width the height can only grow; the 0.01 keeps rounding noise from counting as
  // growth.
  if (!wider && !(height > label->rectTransform()->rect().height + 0.01f)) return;
  label->rectTransform()->SetSizeWithCurrentAnchors(Axis::Vertical, height);
  bg->rectTransform()->SetSizeWithCurrentAnchors(Axis::Vertical, height + 40);
}

void TipViewLogic::StartFlight() {
  engine::Image* bg = TipBg.Get();
  const float duration = Data->duration;
  if (!bg) {
    CloseView(false);
    return;
  }
  // A duration of 2 fades over 1.9 seconds; one below 0.1 gives 0 instead of a negative time.
  if (auto* group = bg->GetComponent<engine::CanvasGroup>())
    tw::DOFade(*group, 0, std::max(0.0f, duration - 0.1f)).SetEase(tw::Ease::InSine);
  engine::Transform& t = bg->transform();
  // startY wins over the other placements and sets the transform's own height, while the others
  // line up an edge of the background.
  if (Data->startY) {
    engine::Vector3 at = t.position();
    at.y = *Data->startY;
    t.set_position(at);
  } else if ((Data->startBottom || Data->startTop || Data->chooseTop) && bg->rectTransform()) {
    engine::Vector3 c[4];
    bg->rectTransform()->GetWorldCorners(c);
    // startBottom takes precedence over chooseTop, and chooseTop replaces a given startTop. It
    // receives the background's world rectangle, already at its fitted size.
    if (Data->chooseTop && !Data->startBottom)
      Data->startTop = Data->chooseTop(engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[1].y - c[0].y});
    engine::Vector3 at = t.position();
    // Shifts by the distance from the edge to its goal: a bottom edge at 1 with startBottom 3
    // moves the toast up by 2, wherever its pivot lies.
    at.y += Data->startBottom ? *Data->startBottom - c[0].y : *Data->startTop - c[1].y;
    t.set_position(at);
  }
  // The goal is computed from the position just set, so the placement has to come before this
  // tween.
  tw::DOMoveY(t, t.position().y + kRise, duration).OnComplete(engine::Action::Owned(this, "TipViewLogic.Landed", [this] {
    if (Data && Data->endCallback) Data->endCallback();
    CloseView(false);
  }));
}

}  // namespace Orv
