/*
 * Numbers the origins of an item change so that the value can serve as a row index in the code
 * table of InfoReport.
 */
#pragma once

// Where an item change comes from (analytics).
enum class InfoReportSource : int {
  // The values run from 0 to 52 without a gap. Give a new source the next number and add its row
  // at the end of kRows; a number in the middle would shift the codes of later sources.
  None = 0, UISign = 1, UIResult = 2, UIGame = 3, UIGuid = 4, TaskRewardBox = 5, Shop = 6, ExtraBox = 7,
  CosplayBox = 8, TaskUse = 9, CosplayUse = 10, UIMail = 11, UIWheel = 12, UIGameWheel = 13, HotReward = 14,
  QuickBuild = 15, Exchange = 16, UINpcStoryDialog = 17, UINpcStoryEat = 18, UINpcStoryAnswer = 19,
  EnergyGetBuy = 20, EnergyGetVideo = 21, EnergyGetSuccess = 22, VersionUpdate = 23, UINpcEmploy = 24,
  Prosperity = 25, Notice = 26, UseMoneyGetEnergy = 27, SceneEventUse = 28, SceneEventGet = 29,
  SceneSubEventUse = 30, UICosplay = 31, WeekendActivity = 32, DiningCar = 33, NewYearActivity = 34,
  FacebookFansView = 35, Ranking = 36, FacebookBind = 37, MoneyForSkin = 38, PuzzlePass = 39, MonthCard = 40,
  PuzzlePass2 = 41, PrivacyTrack = 42, ChallengeAd = 43, ChallengeCoin = 44, ChallengeNatural = 45,
  BuyChallengeTicket = 46, EnterChallenge = 47, Takeaway = 48, StarGift_Video = 49, StarGift_IAP = 50,
  BuyRoleCloth = 51, RichMan = 52,
};
