#pragma once
// The home screen's event icons. The value is the icon's place in its column; the name's ending
// (_Left, _Right, _Fixed) its column, the name without the ending its layout asset.
#include <string>

enum class MainUIButtonType : int {
  None = 0,
  PuzzlePassIcon_Left = 1,
  MoneyForSkinIconUIView_Left = 2,
  WheelPosition_Left = 3,
  SlotMachineIcon_Left = 4,
  ExchangeIconView_Left = 5,
  WeekendGoLevelIcon_Left = 6,
  DiningCarIconView_Left = 7,
  ChallengeLevelIconView_Left = 8,
  TakeawayIconUIView_Left = 9,
  RichmanIconUIView_Left = 10,
  PiggyBankIconUIView_Right = 11,
  HotUpdate_position_Right = 12,
  IceGiftIconUIView_Right = 13,
  FurnitureGiftIconUIView_Right = 14,
  MailBtn_position_Right = 15,
  CommonGiftIconUIView_Right = 100,
  CommonGiftIconUIView1_Right = 101,
  CommonGiftIconUIView2_Right = 102,
  CommonGiftIconUIView3_Right = 103,
  BigEventIconUIView_Fixed = 104,
  UIMainMapBtn_Fixed = 105,
  FacebookFansBtn_Fixed = 106,
  ChallengeIconUIView_Fixed = 107,
  CommonStrategyGiftIconGoldUIView_Right = 108,
  CommonStrategyGiftIconGemUIView_Right = 109,
  ExchangeDoubleIconView_Right = 110,
  ExchangeFurnitureIconView_Right = 111,
  ExchangeLeafGiftIconView_Right = 112,
  NoAdsLimitedGiftIcon_Right = 113,
};

// The type's name ("" for an unknown value) and its layout asset (the name without its column).
std::string MainUIButtonTypeName(MainUIButtonType type);
std::string MainUIButtonAssetName(MainUIButtonType type);
