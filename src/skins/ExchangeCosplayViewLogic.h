#pragma once
// One station of the exchange skin road: the reward's skin picture (or the final reward's bubble), its price,
// and by state the preview buttons, the confirm button (the next skin to trade for) or the done mark. Its
// buttons open the skin chooser in the exchange context on the reward's slot and skin.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "seasonevents/ExchangeRewardData.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class ExchangeCosplayViewData : public Orv::ViewData {};

class ExchangeCosplayViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Skins/ExchangeCosplayItemNewView")

 public:
  static constexpr const char* kGuideName = "NewExchangeGuideItem";
  enum State : int { Later = 0, Next = 1, Owned = 2 };

  engine::Handle<engine::Transform> ContentNode;
  std::vector<engine::Handle<engine::Transform>> BubleArr;  // 0 the last station's bubble, 1 the skin's
  std::vector<engine::Handle<engine::Image>> AwardIconArr;  // 1 the skin's picture
  std::vector<engine::Handle<engine::Button>> PreviewBtnArr;
  engine::Handle<engine::Button> ConfirmButton;
  engine::Handle<engine::Image> ConfirmIcon;
  engine::Handle<engine::Text> ConfirmText;
  engine::Handle<engine::Image> PointIcon;
  engine::Handle<engine::Image> CompleteImg;

  std::shared_ptr<ExchangeCosplayViewData> Data;
  ExchangeRewardData mData;
  bool mIsLast = false;
  ResLoader* curResLoader = nullptr;  // the road's, for a station the road made
  int32_t mState = Later;

  void OnEnter() override;
  void SetLocalization(int, const engine::EventData&) override {}
  void UpdateCosplayInfo(const ExchangeRewardData& reward, bool isLast, int state, bool isGuide);
  void OnClickPreview() { CosplayChange(true); }
  void OnClickPreviewBig() { CosplayChange(mState != Next); }
  void OnClickBuy() { CosplayChange(false); }
  void CosplayChange(bool isPreview);
  ResLoader* Loader() const { return curResLoader ? curResLoader : resLoader.get(); }

  YELVO_FIELDS(ExchangeCosplayViewLogic, Orv::BaseViewLogic, ContentNode, BubleArr, AwardIconArr, PreviewBtnArr,
               ConfirmButton, ConfirmIcon, ConfirmText, PointIcon, CompleteImg)
};
