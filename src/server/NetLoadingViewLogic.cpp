/*
 * Shows a wait view and decides when it closes. Open wraps the caller's settings in shared view
 * data, and OnEnter reads them back to start the icon's spin, one timer and two event listeners.
 * The timer and the listeners all end in CloseView, and OnExit takes the listeners off again.
 */
#include "server/NetLoadingViewLogic.h"

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/tween/Tweens.h"
#include "ui/ViewManager.h"

const char* NetLoadingViewLogic::TypeName(NetLoadingType type) {
  switch (type) {
    case NetLoadingType::FBBind: return "FBBind";
    case NetLoadingType::FBUnbind: return "FBUnbind";
    default: return "None";
  }
}

void NetLoadingViewLogic::Open(const NetLoadingViewData& data) {
  // Without a view manager the call does nothing, so a caller can't count on a view being up.
  if (!Orv::ViewManager::Exists()) return;
  Orv::ViewManager::Instance().ShowView<NetLoadingViewLogic>(std::make_shared<NetLoadingViewData>(data),
                                                             Orv::ViewManager::ViewLayer::MESSAGE, false);
}

void NetLoadingViewLogic::OnEnter() {
  data = GetViewData<NetLoadingViewData>();
  // A view shown without data waits the default 30 seconds and, being of type None, closes on
  // either event.
  if (!data) data = std::make_shared<NetLoadingViewData>();
  if (engine::Image* icon = imgLoadingIcon.Get())
    engine::tween::DOLocalRotate(icon->transform(), {0, 0, 360}, 1.0f, engine::tween::RotateMode::FastBeyond360)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1)
        .SetLink(&icon->gameObject());
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &NetLoadingViewLogic::OnWaitOver),
                                        data->waitLoadingTime, 1, -1);
  auto& bus = Orv::EventManager::Instance();
  bus.AddEventListener(Orv::EventManager::EVENT_PURCHASE_COMPLETE, engine::Bind(this, &NetLoadingViewLogic::OnLoadingEvent));
  bus.AddEventListener(UserEventType::CLOSE_NET_LOADING_VIEW, engine::Bind(this, &NetLoadingViewLogic::OnLoadingEvent));
}

void NetLoadingViewLogic::OnExit() {
  auto& bus = Orv::EventManager::Instance();
  // Both removals name the same event, object and method as OnEnter's registrations, so the two
  // lists must change together.
  bus.RemoveEventListener(Orv::EventManager::EVENT_PURCHASE_COMPLETE,
                          engine::Bind(this, &NetLoadingViewLogic::OnLoadingEvent));
  bus.RemoveEventListener(UserEventType::CLOSE_NET_LOADING_VIEW, engine::Bind(this, &NetLoadingViewLogic::OnLoadingEvent));
  Orv::BaseViewLogic::OnExit();
}

void NetLoadingViewLogic::OnLoadingEvent(int, const engine::EventData& payload) {
  // A view opened for FBBind stays up on an empty payload or on "FBUnbind" and closes on "FBBind".
  // The timer does not pass through this check.
  if (data && data->loadingType != NetLoadingType::None) {
    if (payload.IsNone() || payload.ToString() != TypeName(data->loadingType)) return;
  }
  CloseView();
}

void NetLoadingViewLogic::OnWaitOver(float) { CloseView(); }

void NetworkInfoViewLogic::OnEnter() {
  data = GetViewData<NetworkInfoViewData>();
  if (!data) data = std::make_shared<NetworkInfoViewData>();
}
