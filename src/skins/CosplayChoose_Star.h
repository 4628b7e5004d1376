#pragma once
// The chooser of the decoration shop: its skin on sale is listed at the shop's price even though not
// owned (the price is this opening's overlay, the table row stays), reports its purchase as the shop's
// "g_newExchange", and in preview mode answers OK on that skin with the "Decoration_title" tip.
#include <cstdint>

#include "skins/CosplayChoseViewLogic.h"
#include "town/ITownCosplayItem.h"

class CosplayChoose_Star : public CosplayChoseViewData {
 public:
  static constexpr int kReportKind = 6;  // the decoration shop's purchase report

  int32_t curCosplayId = 0;
  CosplayConsumeType curConsumeType = CosplayConsumeType::CCT_NONE;
  int32_t curConsumeNum = 0;
  bool isPreview = false;
  int32_t groupId = 0;
  int32_t unlockCount = 0;
  const ITownCosplayItem* curCosplayItem = nullptr;  // the overlay row of the skin on sale

  void OnEnter(CosplayChoseViewLogic& chooser) override;
  void OnExit() override;
  int InitTableview(std::vector<const ITownCosplayItem*>& list) override;
  int OnClickOk() override;
  void DotEventFail(int skinId) override;
  void DotEventSuccess(int skinId) override;

 private:
  int ReportedType() const;
};
