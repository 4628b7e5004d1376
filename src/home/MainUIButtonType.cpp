/*
 * Turns an icon type into its name and, by cutting off the column ending, into the name of its
 * layout asset. The names are made from the enumerators themselves, so renaming one also changes
 * the asset name, and one missing from the list has an empty name in both functions.
 */
#include "home/MainUIButtonType.h"

std::string MainUIButtonTypeName(MainUIButtonType type) {
  using T = MainUIButtonType;
  switch (type) {
#define YELVO_ICON(n) \
  case T::n:          \
    return #n;
    YELVO_ICON(PuzzlePassIcon_Left) YELVO_ICON(MoneyForSkinIconUIView_Left) YELVO_ICON(WheelPosition_Left)
    YELVO_ICON(SlotMachineIcon_Left) YELVO_ICON(ExchangeIconView_Left) YELVO_ICON(WeekendGoLevelIcon_Left)
    YELVO_ICON(DiningCarIconView_Left) YELVO_ICON(ChallengeLevelIconView_Left) YELVO_ICON(TakeawayIconUIView_Left)
    YELVO_ICON(RichmanIconUIView_Left) YELVO_ICON(PiggyBankIconUIView_Right) YELVO_ICON(HotUpdate_position_Right)
    YELVO_ICON(IceGiftIconUIView_Right) YELVO_ICON(FurnitureGiftIconUIView_Right) YELVO_ICON(MailBtn_position_Right)
    YELVO_ICON(CommonGiftIconUIView_Right) YELVO_ICON(CommonGiftIconUIView1_Right) YELVO_ICON(CommonGiftIconUIView2_Right)
    YELVO_ICON(CommonGiftIconUIView3_Right) YELVO_ICON(BigEventIconUIView_Fixed) YELVO_ICON(UIMainMapBtn_Fixed)
    YELVO_ICON(FacebookFansBtn_Fixed) YELVO_ICON(ChallengeIconUIView_Fixed)
    YELVO_ICON(CommonStrategyGiftIconGoldUIView_Right) YELVO_ICON(CommonStrategyGiftIconGemUIView_Right)
    YELVO_ICON(ExchangeDoubleIconView_Right) YELVO_ICON(ExchangeFurnitureIconView_Right)
    YELVO_ICON(ExchangeLeafGiftIconView_Right) YELVO_ICON(NoAdsLimitedGiftIcon_Right)
#undef YELVO_ICON
    default:
      return "";
  }
}

std::string MainUIButtonAssetName(MainUIButtonType type) {
  std::string name = MainUIButtonTypeName(type);
  for (const char* column : {"_Left", "_Right", "_Fixed"}) {
    // HotUpdate_position_Right loses only its ending and becomes HotUpdate_position; the empty
    // name of an unknown value holds no ending and comes back empty.
    const size_t at = name.find(column);
    if (at != std::string::npos) name.erase(at, std::string(column).size());
  }
  return name;
}
