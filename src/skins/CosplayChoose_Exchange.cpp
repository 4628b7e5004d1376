/*
 * Opens the chooser on the exchange skin, with either the event's price or no price in preview
 * mode. InitTableview sets the price on an overlay row before asking the view to preview the skin,
 * and InitBtn stores the camera position that OnClickClose hands back. CloseSelf and OnExit share
 * isCloseExchangeUI, which decides whether the close callback runs.
 */
#include "skins/CosplayChoose_Exchange.h"

#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "platform/InfoReport.h"
#include "restaurant/CookBookManager.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "town/ITownCosplayItem.h"
#include "town/TownModel.h"

const std::vector<TopUIInfoType> CosplayChoose_Exchange::TopSubExchange = {TopUIInfoType::COLLECTION};

void CosplayChoose_Exchange::OnEnter(CosplayChoseViewLogic& chooser) {
  PushTop(chooser, TopSubExchange, false);
}

void CosplayChoose_Exchange::OnExit() {
  if (view && view->isClose && !isCloseExchangeUI && closeCallBack) closeCallBack(0);
}

int CosplayChoose_Exchange::InitTableview(std::vector<const ITownCosplayItem*>& list) {
  cosplayCount = static_cast<int>(list.size());
  const int skin = PreviewRequestSkin(slotId, previewCosplayId, list, cosplayCount);
  if (skin < 0) return -1;
  // Without a table row the skin is still returned, but nothing is priced, reported or previewed.
  const ITownCosplayItem* row = StoryDataManager::GetInstance().GetCosplayItemByCoplayId(slotId, skin);
  if (!row) return skin;
  InfoReport::ReportExchagnePreviewOpen(2, CookBookManager::MainStage());
  // This opening's price; the loaded row keeps the table's (a later chooser must not find it free).
  ITownCosplayItem& priced = Overlay(*row);
  if (isPreview) {
    priced.consumeType = CosplayConsumeType::CCT_NONE;
  } else {
    priced.consumeType = CosplayConsumeType::CCT_EXCHANGE;
    priced.consumeNum = exchangePrice;
    priced.exchangeIcon = exchangeIcon;
  }
  if (view) view->Preview(0, skin);
  return skin;
}

void CosplayChoose_Exchange::InitBtn() {
  if (previewCosplayId >= 1) RememberCamera(cameraPos);
}

void CosplayChoose_Exchange::CloseSelf() {
  // Set before the view closes, so that OnExit skips closeCallBack when the close came from here
  // and not from the player.
  isCloseExchangeUI = true;
  if (view) view->OnClickClose();
  NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kEnterLevelKind, 3);
}

int CosplayChoose_Exchange::OnClickClose() { return CloseToCurrentSkin(cameraPos, true); }

int CosplayChoose_Exchange::OnClickOk() {
  // Only a look at a given skin, up to 9999, is stopped with the tip; a request of 10000 passes
  // even in preview mode.
  if (isPreview && previewCosplayId <= 9999) {
    CosplayChoseViewLogic::ShowTip("Exchange_Preview_text");
    return 2;
  }
  return -1;
}

float CosplayChoose_Exchange::DoOkLogic() {
  if (previewCosplayId > 0) ObjectManager::GetInstance().townModel->SetSlotVoStatus(slotId, SlotBuildStatus::SBS_COSPLAYED);
  return 0;
}
