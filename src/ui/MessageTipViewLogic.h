#pragma once
// A text with a close button. Opened by layout name with a MessageTipData, or with a plain text
// (BoxViewData(std::string)); without data the layout's text stays. The close button (bound to
// "onClickBtnClose" in the layout) closes at once, then runs the data's action.
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

namespace Orv {

class MessageTipViewLogic : public BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Common/MessageTipView")

  engine::Handle<engine::Text> tip;

  void OnEnter() override;
  void onClickBtnClose();

  YELVO_FIELDS(MessageTipViewLogic, BaseViewLogic, tip)
};

}  // namespace Orv
