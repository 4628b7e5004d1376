#include "home/MainPopFirstMoment.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "home/MainPopManager.h"
#include "ui/BaseViewLogic.h"
#include "ui/ClickBeneath.h"
#include "ui/FitScreen.h"
#include "ui/ViewManager.h"

namespace {
engine::Handle<MainPopFirstMoment> current;

// A pop-up whose opening never ends (a view that keeps its animation flag) is taken as seen by then.
constexpr float kLongestMoment = 1.5f;

// Whether a group has another group of the view above it (its fade is part of that one's).
bool UnderAnotherGroup(const engine::CanvasGroup& group, const engine::GameObject& view) {
  for (const engine::Transform* t = group.gameObject().transform().parent(); t; t = t->parent()) {
    if (const engine::CanvasGroup* g = t->gameObject().GetComponent<engine::CanvasGroup>(); g && g->enabled()) return true;
    if (&t->gameObject() == &view) break;
  }
  return false;
}
// Whether a panel of the view is still fading in (its own group, not one inside another's fade).
bool StillFadingIn(const engine::GameObject& view) {
  for (const engine::CanvasGroup* group : view.GetComponentsInChildren<engine::CanvasGroup>())
    if (group->enabled() && !UnderAnotherGroup(*group, view) && group->alpha < MainPopFirstMoment::kSeenOpacity) return true;
  return false;
}

// Whether a view's own backdrop is an opaque picture pushed out to the screen's edges (a page of its own
// rather than a panel over a dimmed home).
bool CoversTheScreen(const engine::GameObject& view) {
  const engine::Transform& root = view.transform();
  for (size_t i = 0; i < root.childCount(); ++i) {
    const engine::GameObject& child = root.GetChild(i)->gameObject();
    const auto* fit = child.GetComponent<Orv::FitScreen>();
    const auto* image = child.GetComponent<engine::Image>();
    if (child.activeSelf() && fit && fit->FitType == Orv::EFitType::OUT && image && image->enabled() &&
        image->color.a >= 0.99f)
      return true;
  }
  return false;
}
}  // namespace

bool MainPopFirstMoment::PopUpUnseen() {
  const MainPopFirstMoment* moment = current.Get();
  return moment && !moment->over_;
}

bool MainPopFirstMoment::OpenedUnseen(const engine::GameObject& view) {
  if (!PopUpUnseen()) return false;
  const auto& views = current->views;
  return std::any_of(views.begin(), views.end(), [&](const auto& h) { return h.Get() && &h->gameObject() == &view; });
}

bool MainPopFirstMoment::StandsWholeOverTheHome(const engine::GameObject& view) {
  if (!OpenedUnseen(view) || current->cameIn_ || current->fadesWithoutOpening) return false;
  const auto* logic = view.GetComponent<Orv::BaseViewLogic>();
  if (!logic || logic->isPlayAnimation || logic->IsClosed()) return false;
  return !StillFadingIn(view) && (logic->isFullScene || CoversTheScreen(view));
}

void MainPopFirstMoment::Start(MainPopId popId, std::vector<engine::Handle<Orv::BaseViewLogic>> views) {
  std::vector<engine::Handle<Orv::BaseViewLogic>> opened = views;
  Start(std::move(views), [popId, opened] { MainPopManager::Instance().WithdrawUnseenPopUp(popId, opened); });
  if (MainPopFirstMoment* moment = current.Get(); moment && moment->views == opened) {
    moment->popId = popId;
    moment->fadesWithoutOpening = false;
  }
}

void MainPopFirstMoment::Start(std::vector<engine::Handle<Orv::BaseViewLogic>> views, std::function<void()> withdraw) {
  engine::Canvas* canvas = Orv::ViewManager::Instance().canvas.Get();
  engine::GameObject* blocker = engine::Layout::Load(Orv::ViewManager::kTouchMaskTemplate);
  if (!canvas || !blocker) return;
  if (MainPopFirstMoment* earlier = current.Get()) earlier->End();
  engine::GameObject& shield = engine::Instantiate(*blocker, &canvas->transform(), false);
  shield.set_name("PopUpFirstMoment");
  MainPopFirstMoment& moment = shield.AddComponent<MainPopFirstMoment>();
  moment.views = std::move(views);
  moment.withdraw = std::move(withdraw);
  moment.fadesWithoutOpening = true;
  moment.openedAt = engine::Time::unscaledTime();
  current = engine::Handle<MainPopFirstMoment>(&moment);
  moment.HoldTheCover(true);
}

// A full-scene window hides the home beneath it at once: in its first moment it leaves the home up and
// its buttons taking taps, as the player is at work on that.
void MainPopFirstMoment::HoldTheCover(bool hold) {
  if (coverHeld_ == hold) return;
  coverHeld_ = hold;
  for (const auto& h : views)
    if (Orv::BaseViewLogic* view = h.Get()) view->coverHeld = hold;
  if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().ResetViewListState();
}

bool MainPopFirstMoment::Seen() const {
  for (const auto& h : views) {
    const Orv::BaseViewLogic* view = h.Get();
    if (!view || view->IsClosed()) continue;                       // gone
    if (!view->isPlayAnimation && !fadesWithoutOpening) continue;  // standing as it stays
    if (StillFadingIn(view->gameObject())) return false;           // a panel fading in is not seen yet
  }
  return true;
}

void MainPopFirstMoment::End() {
  if (over_) return;
  over_ = true;
  HoldTheCover(false);
  engine::Destroy(&gameObject());
}

void MainPopFirstMoment::OnDestroy() { HoldTheCover(false); }

void MainPopFirstMoment::Update() {
  if (pressed_ && !engine::Input::PressHeldOrEnding()) pressed_ = false;
  if (over_) return;
  const bool seen = Seen();
  cameIn_ = cameIn_ || !seen;  // an opening motion or a fade the player watches
  if (pressed_) return;
  const float elapsed = engine::Time::unscaledTime() - openedAt;
  const float least = cameIn_ ? kUnseenSeconds : kWholeAtOnceSeconds;
  if (elapsed >= kLongestMoment || (elapsed >= least && seen)) End();
}

void MainPopFirstMoment::OnPointerDown(engine::PointerEventData&) { pressed_ = !over_; }

void MainPopFirstMoment::OnPointerClick(engine::PointerEventData& eventData) {
  pressed_ = false;
  if (over_) return;
  const engine::GameObject* mask = Orv::ViewManager::Instance().GetTouchMaskObject();
  const engine::GameObject& shield = gameObject();
  const auto popUpOrBlocker = [&](const engine::GameObject& hit) {
    if (hit.transform().IsChildOf(shield.transform())) return true;
    if (mask && hit.transform().IsChildOf(mask->transform())) return true;
    return std::any_of(views.begin(), views.end(), [&](const auto& h) {
      return h.Get() && hit.transform().IsChildOf(h->gameObject().transform());
    });
  };
  const engine::Handle<engine::GameObject> target(Orv::ClickHandlerBeneath(eventData, popUpOrBlocker));
  if (!target.Get()) return;  // nothing of the home there: the tap is dropped, the pop-up comes on
  End();
  const bool queued = popId != MainPopId::None && withdraw;
  if (withdraw) std::exchange(withdraw, nullptr)();
  if (engine::GameObject* button = target.Get())
    engine::ExecuteEvents::Execute(button, eventData, engine::ExecuteEvents::pointerClickHandler);
  MainPopManager& queue = MainPopManager::Instance();
  queue.ServeWhatThePlayerOpened();
  if (queued && Orv::ViewManager::Instance().GetOpenViewIdx() > 0) queue.AskAgainOnceTheTappedWindowsClose(popId);
}
