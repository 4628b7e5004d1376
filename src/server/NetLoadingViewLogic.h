#pragma once
// The wait view shown while a request runs: a loading icon turning a full turn a second, closed by
// CLOSE_NET_LOADING_VIEW (1073) or EVENT_PURCHASE_COMPLETE (90000009), or by itself after its wait
// time. A view of type None closes on either event; a view of another type only on an event whose
// payload text is its type's name ("FBBind", "FBUnbind").
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

enum class NetLoadingType : int { None = 0, FBBind = 1, FBUnbind = 2 };

class NetLoadingViewData : public Orv::ViewData {
 public:
  NetLoadingViewData() = default;
  NetLoadingViewData(float wait, NetLoadingType type) : waitLoadingTime(wait), loadingType(type) {}
  float waitLoadingTime = 30.0f;
  NetLoadingType loadingType = NetLoadingType::None;
};

class NetLoadingViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Common/NetLoadingView")
  static const char* TypeName(NetLoadingType type);
  // Opens the view on the MESSAGE layer without animation.
  static void Open(const NetLoadingViewData& data);

  engine::Handle<engine::Image> imgLoadingIcon;

  void OnEnter() override;
  void OnExit() override;
  void OnLoadingEvent(int tag, const engine::EventData& payload);
  void OnWaitOver(float elapsed);

  std::shared_ptr<NetLoadingViewData> data;

  YELVO_FIELDS(NetLoadingViewLogic, Orv::BaseViewLogic, imgLoadingIcon)
};

// The network notice: a layout without behaviour; nothing opens it.
class NetworkInfoViewData : public Orv::ViewData {};

class NetworkInfoViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Common/NetworkInfoView")

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Button> CancelBtn, ConfirmBtn;

  // Keeps its opening data (an empty one when none was given).
  void OnEnter() override;

  std::shared_ptr<NetworkInfoViewData> data;

  YELVO_FIELDS(NetworkInfoViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CancelBtn, ConfirmBtn)
};
