#include "activities/CommonActivityGiftBaseModel.h"

bool CommonActivityGiftBaseModel::InitStrategyGiftLocalData() {
  if (!CheckCanInitStrategyGiftLocalData()) return false;
  giftSysOpen = true;
  return true;
}
