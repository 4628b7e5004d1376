#pragma once
// The exchange event's main view, in its least form: opened on the NORMAL layer (from the home icon, the
// pop-up queue, or by the model when the skin chooser or the town preview opened from it ends), it keeps
// its opening data, reports its open type and closes on its close button or the back key. The skin list,
// progress, boxes and play button come with the event. It owns the event's analytics ("g_ExchangeSkin").
#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "seasonevents/NoviceExchangeViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"

class NoviceExchangeViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Exchange/NoviceExchangeView")

 public:
  // The dot types of EventDotMethod.
  static constexpr int kOpenKind = 0, kCloseKind = 1, kEnterLevelKind = 2, kRewardKind = 3, kGiftKind = 4,
                       kPreviewOpenKind = 5, kPreviewCloseKind = 6;
  // "g_ExchangeSkin" with the keys of the dot type: 0 "g_open_type" = type; 1 "g_close_type" = type and
  // "g_end_schedule" = parameter1; 2 "g_enter_level" = type; 3 "g_reward_skin" (type 1) or
  // "g_reward_stage_id" (type 0) = parameter1, then "g_reward_skin_num" = parameter2; 4 by type "g_gift_num",
  // "g_gift_preview", "g_gift_open", "g_gift_close" = parameter1; 5 "g_preview_type_open" = type;
  // 6 "g_preview_type_close" = type. Other dot types and gift types send no key.
  static void EventDotMethod(int dotType, int type, int parameter1 = 0, int parameter2 = 0);

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::RectTransform> ContentNode;
  engine::Handle<engine::Button> CloseBtn;
  std::shared_ptr<NoviceExchangeViewData> Data;

  void OnEnter() override;
  bool OnBackPressed() override;
  void OnClickClose();

  YELVO_FIELDS(NoviceExchangeViewLogic, Orv::BaseViewLogic, GrayBg, ContentNode, CloseBtn)
};
