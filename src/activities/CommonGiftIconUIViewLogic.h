#pragma once
// The home icon of a gift pack: the pack's picture and its count-down, refreshed every second while
// enabled and at once when it comes back from being put away; hidden while the pack is not on sale; a tap opens the pack's offer view (state 2).
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainPopId.h"
#include "home/MainUIButtonLogic.h"

class CommonActivityGiftBaseModel;

class CommonGiftIconUIViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TextTime;
  engine::Handle<engine::GameObject> BtnIcon;
  engine::Handle<engine::Image> ImageIcon;
  int activityType = -1;
  CommonActivityGiftBaseModel* dataModel = nullptr;
  std::string iconPath;

  void SetData(CommonActivityGiftBaseModel* model);
  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  virtual void OnClickUI();

  YELVO_FIELDS(CommonGiftIconUIViewLogic, MainUIButtonLogic, TextTime, BtnIcon, ImageIcon)

 protected:
  virtual std::string IconSprite(int type) const;
  // The home queue's id of a pack's or a strategy gift's offer (None for any other model).
  static MainPopId PopIdOf(const CommonActivityGiftBaseModel* model);
};
