/*
 * Puts one skin up for sale inside the shared chooser. InitTableview shows that skin on the slot
 * and writes the sale's price into an overlay copy of its row; when OK is pressed the chooser
 * charges from that copy and then calls DotEventSuccess or DotEventFail here. The sale's fields
 * have to be filled before the chooser opens, because the list is built from them.
 */
#include "skins/CosplayChoose_Star.h"

#include "core/StoryDataManager.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "town/TownSlotManager.h"

namespace {
const std::vector<TopUIInfoType> kStarChooserTop = {TopUIInfoType::MONEY, TopUIInfoType::STAR};
}

void CosplayChoose_Star::OnEnter(CosplayChoseViewLogic& chooser) {
  PushTop(chooser, kStarChooserTop, true);
}

void CosplayChoose_Star::OnExit() {
  // The shop's price was this opening's overlay: the table row never changed, nothing to restore.
  curCosplayItem = nullptr;
  if (view && view->isClose && closeCallBack) closeCallBack(closeParamsTag);
}

int CosplayChoose_Star::InitTableview(std::vector<const ITownCosplayItem*>& list) {
  TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(slotId, curCosplayId, {}, false);
  const auto* rows = StoryDataManager::GetInstance().GetCosplayListBySlotId(slotId);
  // The returns for no rows or no sale row leave list as the caller filled it, while the answer
  // still names the sale skin to select.
  if (!rows || rows->empty()) return curCosplayId;
  const ITownCosplayItem* sale = nullptr;
  for (const ITownCosplayItem* r : *rows)
    if (r && r->id == curCosplayId) sale = r;
  if (!sale) return curCosplayId;
  // The copy is priced before filterList runs: the filter swaps overlay rows in and would drop an
  // unowned skin whose isShowNoOwn is 0.
  ITownCosplayItem& priced = Overlay(*sale);
  priced.consumeType = isPreview ? CosplayConsumeType::CCT_NONE : curConsumeType;
  priced.consumeNum = curConsumeNum;
  priced.isShowNoOwn = 1;
  curCosplayItem = &priced;
  if (view) list = view->filterList(std::vector<const ITownCosplayItem*>(rows->begin(), rows->end()));
  return curCosplayId;
}

int CosplayChoose_Star::OnClickOk() {
  // The -1 answers let the chooser go on to its normal confirm; 2 makes it stop there, so a
  // preview takes no payment.
  if (!isPreview || !view || !view->m_table) return -1;
  const ITownCosplayItem* row = view->m_table->getDataByIndex(view->m_table->m_selectIndex);
  if (!row || row->id != curCosplayId) return -1;
  CosplayChoseViewLogic::ShowTip("Decoration_title");
  return 2;
}

int CosplayChoose_Star::ReportedType() const {
  return curConsumeType == CosplayConsumeType::CCT_Star ? 3 : static_cast<int>(curConsumeType);
}

void CosplayChoose_Star::DotEventSuccess(int skinId) {
  if (skinId != curCosplayId) return;
  MoneyForSkinItemLogic::EventDotMoneyForSkinItem(kReportKind, 0, "",
                                                  {{"newExchange_buy_type", ReportedType()},
                                                   {"newExchange_buy_state", 0},
                                                   {"newExchange_buy_succes", 1},
                                                   {"newExchange_buy_id", groupId},
                                                   {"newExchange_buy_count", unlockCount + 1}});
}

void CosplayChoose_Star::DotEventFail(int skinId) {
  if (skinId != curCosplayId) return;
  MoneyForSkinItemLogic::EventDotMoneyForSkinItem(
      kReportKind, 0, "", {{"newExchange_buy_type", ReportedType()}, {"newExchange_buy_state", 2}});
}
